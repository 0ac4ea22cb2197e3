// The SS7 page's tree. The page fills it with its model's items; the tree
// never creates or deletes items. It remembers the item and stack pressed
// last, which the page clears at the start of every full load because the
// load may delete them. A right-button release opens the menu of the
// pressed item's kind; its entries add entities through the tree's own
// dialogs, activate, deactivate, delete, block, unblock or reset the
// selected entities, and reload the page when they are done.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKTREEWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKTREEWIDGET_H

#include <QTreeWidget>

#include <initializer_list>
#include <utility>
#include <vector>

class CRuvDevManager;
class QAction;
class QCheckBox;
class QMenu;
class RuvHDLC_StateDlg;
class RuvSS7BrdSignalStackAddWidget;
class RuvSS7BrdSignalStackBatchCICGroupConfigWidget;
class RuvSS7BrdSignalStackCICGroupAddWidget;
class RuvSS7BrdSignalStackCfgTabPage;
class RuvSS7BrdSignalStackLinkAddWidget;
class RuvSS7BrdSignalStackLinkSetAddWidget;
class RuvSS7BrdSignalStackRouteAddWidget;
class RuvSS7BrdSignalStackRouteSetAddWidget;
class RuvSS7BrdSignalStackTreeWidgetItem;
struct SS7_STACK_INFO;

class RuvSS7BrdSignalStackTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackTreeWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackTreeWidget() override;

    RuvSS7BrdSignalStackCfgTabPage *stackPage() const { return stackPage_; }
    SS7_STACK_INFO *pressedStack() const { return pressedStack_; }
    RuvSS7BrdSignalStackTreeWidgetItem *pressedItem() const { return pressedItem_; }
    void clearPressed();

    // The device model the add dialogs read (null: the main window's).
    void setDevManager(CRuvDevManager *manager);

    // The entries that add, change or delete open only while the tree shows
    // the stacks of a board as the MC answered them.
    void setWritesOpen(bool open);
    bool writesOpen() const { return writesOpen_; }

    // An entity as the boxes name it: "stack[0]", "link set [0.1]", ...
    // (ids in the order of the records' own ids).
    static QString entityName(int itemType, const std::vector<int> &ids);

    // The menu of an itemType (0: empty space); null for another kind.
    QMenu *contextMenu(int itemType) const;
    bool treeExpanded() const { return treeExpanded_; }

    RuvSS7BrdSignalStackAddWidget *stackAddDlg() const { return stackAddDlg_; }
    RuvSS7BrdSignalStackLinkSetAddWidget *linkSetAddDlg() const { return linkSetAddDlg_; }
    RuvSS7BrdSignalStackLinkAddWidget *linkAddDlg() const { return linkAddDlg_; }
    RuvHDLC_StateDlg *hdlcStateDlg() const { return hdlcStateDlg_; }
    RuvSS7BrdSignalStackRouteSetAddWidget *routeSetAddDlg() const { return routeSetAddDlg_; }
    RuvSS7BrdSignalStackRouteAddWidget *routeAddDlg() const { return routeAddDlg_; }
    RuvSS7BrdSignalStackCICGroupAddWidget *cicGroupAddDlg() const { return cicGroupAddDlg_; }
    RuvSS7BrdSignalStackBatchCICGroupConfigWidget *batchCicGroupDlg() const { return batchCicGroupDlg_; }

signals:
    // The item that became current, or the current item pressed again.
    void clickedSS7BrdSignalStackItem(const RuvSS7BrdSignalStackTreeWidgetItem *item);
    void propagateCurrentStackID(int stackId);
    void batchCICGroupConfigEvent(const RuvSS7BrdSignalStackCfgTabPage *page);

public slots:
    void addStackActionProc(bool);
    void refreshActionProc(bool);
    void expandOrCollapseTreeActionProc(bool);
    void addLinkSetActionProc(bool);
    void addRouteSetActionProc(bool);
    void addCICGroupActionProc(bool);
    void activeStackActionProc(bool);
    void deactiveStackActionProc(bool);
    void deleteStackActionProc(bool);
    void addLinkActionProc(bool);
    void activeLinkSetActionProc(bool);
    void deactiveLinkSetActionProc(bool);
    void deleteLinkSetActionProc(bool);
    void activeLinkActionProc(bool);
    void deactiveLinkActionProc(bool);
    void deleteLinkActionProc(bool);
    void okHDLCStatusActionProc(bool);
    void addSignalRouteActionProc(bool);
    void activateSignalRouteSetActionProc(bool);
    void deactivateSignalRouteSetActionProc(bool);
    void deleteSignalRouteSetActionProc(bool);
    void activateSignalRouteActionProc(bool);
    void deactivateSignalRouteActionProc(bool);
    void deleteSignalRouteActionProc(bool);
    void activateCICGroupActionProc(bool);
    void deactivateCICGroupActionProc(bool);
    void blockCircuitGroupActionProc(bool);
    void unblockCircuitGroupActionProc(bool);
    void resetCircuitGroupActionProc(bool);
    void deleteCICGroupActionProc(bool);
    void batchAddCircuitGroupActionProc(bool);
    void removeAddLinkChannelNo();
    void removeModifyLinkSS7LinkId();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum Menu { RootMenu, StackMenu, LinkSetMenu, LinkMenu, RouteSetMenu, RouteMenu, CicGroupMenu, Menus };
    void buildContextMenus();
    void retranslateMenus();
    void popupMenu(Menu menu);
    // The mouse button is up again (or its release will not come): the
    // current item's pane shows, when a change of it waited for this.
    void mouseLetGo();
    void setTreeExpanded(bool expanded);

    // Activate, deactivate, delete (one row of the state table) over the selection.
    void runStateAction(int action);
    // Block, unblock or reset the selected CIC groups and sets.
    void runCircuitAction(int action);
    // Runs an add dialog at its place; true when it was accepted with "Refresh" ticked.
    bool runAddDialog(QDialog *dialog, const QCheckBox *refresh);
    // An add presets its dialog from what the last load read: true when it
    // read all of it (unreadOwner empty, every entity of kinds read); else
    // the operator is told what was not read, and nothing opens.
    bool readForAdd(const QString &unreadOwner, std::initializer_list<unsigned char> kinds);

    void reload();
    // Makes the batch CIC group dialog and connects the stack menu's entry.
    void attachBatchDialog();

    RuvSS7BrdSignalStackCfgTabPage *stackPage_;
    SS7_STACK_INFO *pressedStack_ = nullptr;
    RuvSS7BrdSignalStackTreeWidgetItem *pressedItem_ = nullptr;
    CRuvDevManager *devManager_ = nullptr;
    bool treeExpanded_ = false;
    bool mouseHeld_ = false;  // a mouse button is down in the tree
    bool paneDue_ = false;    // the current item's pane shows at the release

    RuvSS7BrdSignalStackAddWidget *stackAddDlg_;
    RuvSS7BrdSignalStackLinkSetAddWidget *linkSetAddDlg_;
    RuvSS7BrdSignalStackLinkAddWidget *linkAddDlg_;
    RuvHDLC_StateDlg *hdlcStateDlg_;
    RuvSS7BrdSignalStackRouteSetAddWidget *routeSetAddDlg_;
    RuvSS7BrdSignalStackRouteAddWidget *routeAddDlg_;
    RuvSS7BrdSignalStackCICGroupAddWidget *cicGroupAddDlg_;
    RuvSS7BrdSignalStackBatchCICGroupConfigWidget *batchCicGroupDlg_ = nullptr;

    QMenu *menus_[Menus] = {};
    QAction *refreshAction_ = nullptr;
    QAction *expandCollapseAction_ = nullptr;
    QAction *rootBatchAction_ = nullptr;
    QAction *stackBatchAction_ = nullptr;
    std::vector<std::pair<QAction *, const char *>> actionTexts_;  // every action but expand/collapse
    std::vector<QAction *> writeActions_;  // entries that send a change (not the HDLC counters, a read)
    bool writesOpen_ = false;
};

#endif
