// Context menus of the node icons of the work view: one menu per node family
// (RUV4000, RUV6000, and RUV1000 with a second instance for RUV300 icons).
// A menu serves every node of its family and acts on the view's current
// module, which the view sets before it calls popupMenu().
#ifndef KESTRUN_RUVNODECONTEXTMENU_H
#define KESTRUN_RUVNODECONTEXTMENU_H

#include <QMenu>
#include <QString>

#include <array>
#include <memory>

#include "nodes/ruvchassisnodedialog.h"
#include "widgets/ruvformreads.h"
#include "ruvmenudialogkeeper.h"
#include "ruvresourcemodule.h"

class QAction;
class QEvent;
class Ruv1000NodePropertyDlg;
class Ruv4000NodePropertyDlg;
class Ruv6000NodePropertyDlg;
class RuvResWorkView;
class Ruv4000WatchAllSpanStatusDialog;
class RuvSS7BatchConfigCicGrp;
class RuvSS7BrdSignalStackWatchAllCICGroupWidget;
class RuvUpdateFirmwareManageDlg;
struct RuvNodeCicGroupEntries;
template <class Dlg>
class RuvMenuDialogKeeper;

// What the three node menus share: the entries laid out from one table per
// family, the enabled states at popup, and the node state actions
// (activate, deactivate, delete, reset) on the MC.
class RuvNodeContextMenu : public QMenu {
    Q_OBJECT
public:
    // Every entry a node menu may have; a family lacks some (action() null).
    enum Entry {
        EntryProperty,
        EntryActivate,
        EntryDeactivate,
        EntryReset,
        EntryDelete,
        EntrySetNodeParameter,
        EntrySetConnectIp,
        EntryUpgradeFirmware,
        EntryResetComponents,
        EntryStopBoards,
        EntryNet2Gateway,
        EntryMotherBoardConfig,
        EntryDspXoipConfig,
        EntryTrunkConfig,
        EntrySignalingConfig,
        EntryFiberConfig,
        EntryWatchAllSpan,
        EntryWatchAllCic,
        EntryScheme,  // the submenu, through its menu action
        EntryPriLoopBackE1,
        EntryPriE1,
        EntrySs7LoopBackE1,
        EntrySs7E1,
        EntryBatchCicGroup,
        EntryGetAllBoardInfo,
        EntryCount
    };

    ~RuvNodeContextMenu() override;

    // The entry's action (the Scheme submenu's menu action for EntryScheme),
    // or null when the family has no such entry.
    QAction *action(Entry entry) const { return actions_[entry]; }
    QMenu *schemeMenu() const { return schemeMenu_; }

    // An entry whose dialog is not built yet stays disabled whatever the
    // node's state; the part that brings the dialog connects the entry and
    // marks it available. The four state actions are available from the start.
    bool isAvailable(Entry entry) const { return available_[entry]; }
    void setEntryAvailable(Entry entry, bool available);

    // Sets the enabled states from the current module's flags, as each popup
    // does; with no current module nothing changes. The menu's state
    // actions then act on what it shows now: their writes are held to it.
    void applyPopupStates();
    // applyPopupStates(), then pops up at the mouse cursor.
    void popupMenu();

    void retranslateUi();

    // The span status window kept for node, or null before its first use.
    Ruv4000WatchAllSpanStatusDialog *watchAllSpanStatusDialog(int node) const;
    // The CIC group watch and the batch CIC group file window kept for node,
    // or null (ruvnodecicgroupentries.cpp).
    RuvSS7BrdSignalStackWatchAllCICGroupWidget *watchAllCicGroupWidget(int node) const;
    RuvSS7BatchConfigCicGrp *batchCicGroupDlg(int node) const;
    // The firmware manager kept for node, or null (ruvfirmwaremanagerentry.cpp).
    RuvUpdateFirmwareManageDlg *firmwareManageDlg(int node) const;

public slots:
    // Watch All Span Status: the current node's window, made on first use
    // and shown (refreshed) again on every later one.
    void watchAllSpanStatusActionProc(bool checked = false);

signals:
    // The node property dialog of this node is wanted (Property, double-click);
    // the node property dialogs attach here when they are built.
    void nodePropertyWanted(int node, RUVMODULETYPE type);

protected:
    enum class Family { Ruv4000, Ruv6000, Ruv1000 };

    RuvNodeContextMenu(QWidget *parent, Family family);

    void changeEvent(QEvent *event) override;

    // The node state actions behind the families' slots, on the current
    // module, or (node >= 0) on the module of that node.
    void activateNode(int node = -1);
    void deactivateNode(int node = -1);
    void deleteNode();
    void resetNode();
    // Property: hands the current node on to its property dialog.
    void openNodeProperty();

    // Module types this menu serves (the RUV1000 class sets one).
    virtual bool servesType(int moduleType) const;

    RuvResWorkView *view_;
    Family family_;

public:
    // Layout row of an entry and the family's texts (defined with the tables).
    struct Row;
    struct Texts;

private:
    const Row *rows(int *count) const;
    const Texts &texts() const;
    // Translation in the context of the concrete menu class.
    QString trText(const char *source, const char *comment = nullptr) const;
    void initMenu();
    // Connects the component reset and Net1 entries (their own file).
    void connectMaintenanceEntries();
    // Connects "Set N&ode Parameter..." (its own file).
    void connectNodeParameterEntry();
    // Connects the four Scheme entries (their own file).
    void connectSchemeEntries();
    void setAfterConstruction();
    // Sets an entry enabled when wanted and its dialog exists.
    void setEntryState(Entry entry, bool wanted);
    // The current module when it is still the item the slot started with:
    // modal boxes let the 1-second synchronisation delete items.
    bool stillCurrent(const RuvResourceModule *item, int node) const;
    // The module an action addresses: the current one, or the one of node.
    RuvResourceModule *targetModule(int node) const;
    // The addressed module is still on view after a modal box.
    bool stillTarget(const RuvResourceModule *item, int node, bool current) const;
    QString failureText(const char *source, int node, const QString &ip) const;

    void attachWatchAllSpan();
    void attachCicGroupEntries();
    void attachAllBoardReport();  // its own file
    void attachFirmwareManager();  // its own file

    std::shared_ptr<RuvMenuDialogKeeper<Ruv4000WatchAllSpanStatusDialog>> watchAllSpanStatusDlgs_;
    std::shared_ptr<RuvNodeCicGroupEntries> cicGroupEntries_;
    std::shared_ptr<RuvMenuDialogKeeper<RuvUpdateFirmwareManageDlg>> firmwareManageDlgs_;
    std::array<QAction *, EntryCount> actions_{};
    std::array<bool, EntryCount> available_{};
    // The network as the menu last showed the node (at its popup).
    RuvFormReads::Stamp shown_ = RuvFormReads::Stamp::now();
    QMenu *schemeMenu_ = nullptr;
};

// RUV4000 and RUV6000 nodes: the same menu and the same state-action slots.
// The menu keeps one node property dialog per node for its lifetime: its
// tick thread stops when the dialog's last window closes and starts again
// when the dialog is opened anew.
class RuvChassisNodeContextMenu : public RuvNodeContextMenu {
    Q_OBJECT
public:
    ~RuvChassisNodeContextMenu() override;

    // The kept node property dialogs, in the order of creation.
    QList<RuvChassisNodeDialog *> nodePropertyDlgs() const { return nodePropertyDlgs_.dialogs(); }
    RuvChassisNodeDialog *nodePropertyDlg(int node) const { return nodePropertyDlgs_.find(node); }

public slots:
    void activeResourceModule(bool checked = false);
    void deactiveModule(bool checked = false);
    void deleteResourceModule(bool checked = false);
    void resetActionMotherBoard(bool checked = false);
    void resourceModuleProperty(bool checked = false);
    void DSP_XOIP_DaughterBoardConfigActionModule(bool checked = false);
    void trunkInterfaceDaughterBoardConfigActionModule(bool checked = false);
    void motherBoardConfigureActionModule(bool checked = false);
    void signalingBoardConfigActionModule(bool checked = false);

protected:
    RuvChassisNodeContextMenu(QWidget *parent, Family family);

    // Makes the family's dialog for node with its tick thread and connects
    // its destroy signal to the family's destroy slot.
    virtual RuvChassisNodeDialog *createNodePropertyDialog(int node, QWidget *parent) = 0;
    // The family's destroy slots land here.
    void nodePropertyDialogDone(const RuvChassisNodeDialog *dlg);

private:
    RuvMenuDialogKeeper<RuvChassisNodeDialog> nodePropertyDlgs_;
    QWidget *createParent_ = nullptr;

    // The current node's property dialog, found or made (with parent as its
    // parent argument); null without a current node of the family.
    RuvChassisNodeDialog *currentNodeDialog(QWidget *parent, bool *created);
    // Connects "&Fiber Interface Board Config..." (its own file).
    void connectFiberEntry();
};

class Ruv4000ContextMenu : public RuvChassisNodeContextMenu {
    Q_OBJECT
public:
    explicit Ruv4000ContextMenu(QWidget *parent);

public slots:
    void destroyRuv4000NodePropertyDialog(const Ruv4000NodePropertyDlg *dlg);

protected:
    RuvChassisNodeDialog *createNodePropertyDialog(int node, QWidget *parent) override;
};

class Ruv6000ContextMenu : public RuvChassisNodeContextMenu {
    Q_OBJECT
public:
    explicit Ruv6000ContextMenu(QWidget *parent);

public slots:
    void destroyRuv6000NodePropertyDialog(const Ruv6000NodePropertyDlg *dlg);

protected:
    RuvChassisNodeDialog *createNodePropertyDialog(int node, QWidget *parent) override;
};

// RUV1000 and RUV300 nodes, one instance each: an instance acts only on
// icons of its own module type, so a double-click opens one path, not two.
class Ruv1000ContextMenu : public RuvNodeContextMenu {
    Q_OBJECT
public:
    explicit Ruv1000ContextMenu(QWidget *parent, RUVMODULETYPE ownType = RUV_MODULE_RUV1000);
    RUVMODULETYPE ownType() const { return ownType_; }

    // The kept node property dialogs (one per node, for the menu's life),
    // in the order of creation.
    QList<Ruv1000NodePropertyDlg *> nodePropertyDlgs() const;
    Ruv1000NodePropertyDlg *nodePropertyDlg(int node) const;

public slots:
    void activeActionProc(bool checked = false);
    void deactiveActionProc(bool checked = false);
    void deleteActionProc(bool checked = false);
    void resetActionProc(bool checked = false);
    void resourceModuleProperty(bool checked = false);
    void motherBrdCfgActionProc(bool checked = false);
    void dsp_xoip_pri_ss7_CfgActionProc(bool checked = false);
    void trunkInterfaceBrdCfgActionProc(bool checked = false);
    void destroyRuv1000NodePropertyDialog(Ruv1000NodePropertyDlg *dlg);

protected:
    bool servesType(int moduleType) const override;

private:
    // Keeps the node property dialogs and connects the entries that open
    // them (their own file).
    void attachNodeDialogs();
    // The current node's dialog, found or made, when the current module is
    // of this instance's type; shown by the Property path.
    Ruv1000NodePropertyDlg *currentNodeDialog();
    Ruv1000NodePropertyDlg *findOrCreateNodePropertyDialog(int node, int moduleType);
    Ruv1000NodePropertyDlg *createNodePropertyDialog(int node, int moduleType);
    void openNodeDialog();

    RUVMODULETYPE ownType_;
    std::shared_ptr<RuvMenuDialogKeeper<Ruv1000NodePropertyDlg>> nodePropertyDlgs_;
    int createType_ = 0;
};

#endif
