// Context menus of the PRD, M3GC and MC icons of the work view. One menu of
// each class serves every icon of its type and acts on the view's current
// module, which the view sets before it calls popupMenu().
#ifndef KESTRUN_RUVUNITCONTEXTMENU_H
#define KESTRUN_RUVUNITCONTEXTMENU_H

#include <QMenu>
#include <QPointer>
#include <QString>

#include <array>

#include "base/ruvnetworkchanges.h"
#include "widgets/ruvformreads.h"

class M3gcPropertyDlg;
class McPropertyDlg;
class PrdPropertyDlg;
class QAction;
class QEvent;
class RuvResWorkView;
class RuvResourceModule;

// What the PRD and M3GC menus share: the Property, Active, Deactive and
// Delete entries and the activate, deactivate and delete of the current unit
// on the MC. The subclasses give the texts and the Telvord calls.
class RuvUnitContextMenu : public QMenu {
    Q_OBJECT
public:
    enum Entry { EntryProperty, EntryActive, EntryDeactive, EntryDelete, EntryCount };

    ~RuvUnitContextMenu() override;

    QAction *entryAction(Entry entry) const { return actions_[entry]; }
    QAction *propertyAction() const { return actions_[EntryProperty]; }
    QAction *activeAction() const { return actions_[EntryActive]; }
    QAction *deactiveAction() const { return actions_[EntryDeactive]; }
    QAction *deleteAction() const { return actions_[EntryDelete]; }

    // Sets the entries' enabled states from the current module (what every
    // popup does first); with no current module they keep their states.
    void updateEntries();
    // updateEntries(), then pops up at the mouse cursor.
    void popupMenu();

    // The entries' text sources, in the context of the class (tr()).
    void retranslateUi();

    // Property is enabled (at popups as its gate says) once the menu has
    // the unit's property dialog; each menu says so when it attaches its own.
    bool isPropertyAvailable() const { return propertyAvailable_; }
    void setPropertyAvailable(bool available);

public slots:
    void activeResourceModule(bool checked = false);
    void stopResourceModule(bool checked = false);
    void deleteResourceModule(bool checked = false);
    // Opens the unit's property sheet: a menu that has one overrides this
    // and makes Property available; here it opens nothing.
    virtual void resourceModuleProperty(bool checked = false);

protected:
    // Texts and calls of one unit kind. The texts are sources, translated in
    // the context given; failure texts keep their %d, %s and %1.
    struct UnitKind {
        const char *context;
        RuvUnit::Kind unit;
        int (*activate)(unsigned char);
        int (*deactivate)(unsigned char);
        int (*remove)(unsigned char);
        bool propertyNeedsWorking;  // M3GC: Property only while working
        bool separatorAfterProperty;
        const char *askActivate;
        const char *askDeactivate;
        const char *askDelete;
        const char *activateFailed;
        const char *deactivateFailed;
        const char *deleteFailed;
        const char *activated;
        const char *deactivated;
    };

    // Builds the entries, adds them (initMenu) and sets their texts.
    RuvUnitContextMenu(RuvResWorkView *view, const UnitKind &kind);

    void changeEvent(QEvent *event) override;

    RuvResWorkView *view_;

private:
    void initMenu();
    enum class Action { Activate, Deactivate, Delete };
    void runStateAction(Action action);
    // The view's current module, when it is still the item the slot began
    // with (a modal box lets the synchronisation delete items).
    bool stillCurrent(RuvResourceModule *item) const;
    void setAfterConstruction();

    UnitKind kind_;
    std::array<QAction *, EntryCount> actions_{};
    bool propertyAvailable_ = false;
    // The network as the menu last showed the unit (at its popup): the
    // entries' writes are held to it.
    RuvFormReads::Stamp shown_ = RuvFormReads::Stamp::now();
};

class RuvPrdContextMenu : public RuvUnitContextMenu {
    Q_OBJECT
public:
    explicit RuvPrdContextMenu(RuvResWorkView *parent);
    ~RuvPrdContextMenu() override;

    PrdPropertyDlg *propertyDlg() const;

public slots:
    // Feeds the property dialog the current unit, then shows it.
    void resourceModuleProperty(bool checked = false) override;

signals:
    void updatePrdNo(int no);
    void updatePrdIp(QString ip);
    void updatePrdPort(int port);
    void loadPrdImmediateCfg(int getflag);
    void loadPrdDeferredCfg(int flag);

private:
    // Makes the property dialog and connects the signals to its pages (ruvunitpropertyentries.cpp).
    void attachPropertyDialog();
    QPointer<PrdPropertyDlg> propertyDlg_;
};

class RuvM3gcContextMenu : public RuvUnitContextMenu {
    Q_OBJECT
public:
    explicit RuvM3gcContextMenu(RuvResWorkView *parent);
    ~RuvM3gcContextMenu() override;

    M3gcPropertyDlg *propertyDlg() const;

public slots:
    // Feeds the statistics tab of the property sheet (board 0, device type 2).
    void updateM3gcNodeNo(int No);
    // Feeds the property dialog the current unit, has its pages read, then shows it.
    void resourceModuleProperty(bool checked = false) override;

signals:
    void updateM3gcNo(int No);
    void loadM3gcCFG();
    void loadM3gcH324mCfg();
    void loadM3gcResourceBoardInfo();

private:
    // Makes the property dialog and connects the signals to its pages (ruvunitpropertyentries.cpp).
    void attachPropertyDialog();
    QPointer<M3gcPropertyDlg> propertyDlg_;
};

class RuvMcContextMenu : public QMenu {
    Q_OBJECT
public:
    explicit RuvMcContextMenu(RuvResWorkView *parent);
    ~RuvMcContextMenu() override;

    McPropertyDlg *propertyDlg() const;

    QAction *propertyAction() const { return propertyAction_; }
    void popupMenu();
    void retranslateUi();

public slots:
    // Feeds the property dialog the MC's address and values, then shows it.
    void resourceModuleProperty(bool checked = false);

signals:
    void updateMcIp(QString ip);
    void updateMcPort(int port);
    void loadMcImmediateCfg(int flag);
    void loadMcDeferredCfg(int flag);

protected:
    void changeEvent(QEvent *event) override;

private:
    void attachPropertyDialog();

    RuvResWorkView *view_;
    QAction *propertyAction_;
    QPointer<McPropertyDlg> propertyDlg_;
};

#endif
