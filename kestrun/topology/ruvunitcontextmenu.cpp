/*
 * Runs the context menus of the PRD, M3GC and MC icons, and carries out the activate, deactivate
 * and delete of a PRD or M3GC on the MC. PRD and M3GC share one base menu driven by a table of
 * entries and a record of texts and calls, which each subclass fills in. A popup first sets the
 * entries from the view's current module; a chosen entry then asks the operator, checks that the
 * unit is still there, sends the call and, on success, brings icon, lines and entries into line.
 * The MC menu stands apart, with a single Property entry.
 */
#include "ruvunitcontextmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMessageBox>

#include <telvord.h>

#include "ruv.h"
#include "ruvresourcemodule.h"
#include "ruvresworkview.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// When an entry is enabled at a popup.
enum class Gate { Always, Working, NotActive, Active };

// One menu entry: its untranslated text, its state while no popup has judged a unit yet, and the
// condition checked against the unit at each popup.
struct EntryRow {
    RuvUnitContextMenu::Entry entry;
    const char *text;
    bool enabledAtStart;
    Gate gate;
};

// Top to bottom; the texts are translated in the menu's own context. Property's gate is Always for the PRD and Working for the
// M3GC menu (UnitKind::propertyNeedsWorking).
// The M3GC menu's entries in its own context, for the translation tools.
[[maybe_unused]] constexpr const char *kM3gcEntryTexts[] = {
    QT_TRANSLATE_NOOP("RuvM3gcContextMenu", "&Property"), QT_TRANSLATE_NOOP("RuvM3gcContextMenu", "&Active"),
    QT_TRANSLATE_NOOP("RuvM3gcContextMenu", "D&eactive"), QT_TRANSLATE_NOOP("RuvM3gcContextMenu", "&Delete")};

// Every Entry value needs a row here: the constructor creates actions only for the rows, and the
// accessors would return null for a missing one. The row order is also the order in the menu.
constexpr EntryRow kEntries[] = {
    {RuvUnitContextMenu::EntryProperty, QT_TRANSLATE_NOOP("RuvPrdContextMenu", "&Property"), true, Gate::Always},
    {RuvUnitContextMenu::EntryActive, QT_TRANSLATE_NOOP("RuvPrdContextMenu", "&Active"), false, Gate::NotActive},
    {RuvUnitContextMenu::EntryDeactive, QT_TRANSLATE_NOOP("RuvPrdContextMenu", "D&eactive"), true, Gate::Active},
    {RuvUnitContextMenu::EntryDelete, QT_TRANSLATE_NOOP("RuvPrdContextMenu", "&Delete"), false, Gate::NotActive},
};

// Turns a gate into the enabled state for one unit. NotActive and Active are exact opposites, so
// Active and Deactive are never both enabled after a popup.
bool gateOpen(Gate gate, const RuvResourceModule &unit)
{
    switch (gate) {
    case Gate::Always: return true;
    case Gate::Working: return unit.isWorking();
    case Gate::NotActive: return !unit.isActive();
    case Gate::Active: return unit.isActive();
    }
    return false;
}

// Fills %d, %s and %1 of a finished (translated) text in one pass, so a
// value that itself holds a placeholder is never filled again, and no text
// is ever used as a printf format.
QString fillFailureText(const QString &text, int number, const QString &ip, const QString &reason)
{
    QString out;
    out.reserve(text.size() + ip.size() + reason.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        // A '%' at the very end has no following character and is copied as it stands. With number
        // 7 and reason "%1", "prd:[%d] failed [%1]" becomes "prd:[7] failed [%1]", the inserted
        // "%1" not being looked at again.
        if (text.at(i) == QLatin1Char('%') && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == QLatin1Char('d')) {
                out += QString::number(number);
                ++i;
                continue;
            }
            if (next == QLatin1Char('s')) {
                out += ip;
                ++i;
                continue;
            }
            if (next == QLatin1Char('1')) {
                out += reason;
                ++i;
                continue;
            }
        }
        // Any other character is copied, including a '%' before an unknown letter. In "%%d" the
        // first '%' is copied and the second starts the placeholder, so 5 gives "%5".
        out += text.at(i);
    }
    return out;
}

}  // namespace

// ---- shared PRD / M3GC menu ------------------------------------------------------

RuvUnitContextMenu::RuvUnitContextMenu(RuvResWorkView *view, const UnitKind &kind)
    : QMenu(view), view_(view), kind_(kind)
{
    // All actions must exist before initMenu(), which adds and connects them. The menu is their
    // parent and deletes them.
    for (const EntryRow &row : kEntries)
        actions_[row.entry] = new QAction(this);
    initMenu();
    retranslateUi();
}

RuvUnitContextMenu::~RuvUnitContextMenu() = default;

void RuvUnitContextMenu::initMenu()
{
    for (const EntryRow &row : kEntries) {
        addAction(actions_[row.entry]);
        if (row.entry == EntryProperty && kind_.separatorAfterProperty)
            addSeparator();
    }
    setAfterConstruction();
    // The slot is virtual, so the entry reaches the subclass's override although it is connected
    // here, while the base class is still being constructed.
    connect(propertyAction(), &QAction::triggered, this, &RuvUnitContextMenu::resourceModuleProperty);
    // An entry acts on what the menu showed when it opened.
    connect(activeAction(), &QAction::triggered, this, [this] {
        // The hold lives until the lambda ends, so it covers the question as well as the call that
        // follows. The same applies to the two entries below.
        RuvWriteHold hold(shown_);
        activeResourceModule();
    });
    connect(deactiveAction(), &QAction::triggered, this, [this] {
        RuvWriteHold hold(shown_);
        stopResourceModule();
    });
    connect(deleteAction(), &QAction::triggered, this, [this] {
        RuvWriteHold hold(shown_);
        deleteResourceModule();
    });
}

// Gives the entries the states they have with no unit judged: Deactive on, Active and Delete off,
// Property on only if available. It runs at construction and again after a delete, when the menu
// has no unit left.
void RuvUnitContextMenu::setAfterConstruction()
{
    for (const EntryRow &row : kEntries)
        actions_[row.entry]->setEnabled(row.enabledAtStart);
    // Has to follow the loop, which would otherwise switch Property on for a menu without a
    // property dialog.
    if (!propertyAvailable_)
        propertyAction()->setEnabled(false);
}

// Takes effect at once without looking at the gate; the next popup with a current unit applies the
// gate again.
void RuvUnitContextMenu::setPropertyAvailable(bool available)
{
    propertyAvailable_ = available;
    propertyAction()->setEnabled(available);
}

// The table holds source texts only, so a language change just looks them up again. The context
// comes from kind_, which lets both menus share the same rows.
void RuvUnitContextMenu::retranslateUi()
{
    for (const EntryRow &row : kEntries)
        actions_[row.entry]->setText(QCoreApplication::translate(kind_.context, row.text));
}

void RuvUnitContextMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMenu::changeEvent(event);
}

// For an M3GC that is neither active nor working, this leaves Property and Deactive off, and
// Active and Delete on.
void RuvUnitContextMenu::updateEntries()
{
    // Taken before the unit is looked up, so the stamp is renewed even when no module is current.
    shown_ = RuvFormReads::Stamp::now();
    const RuvResourceModule *unit = view_ ? view_->currentModule() : nullptr;
    if (!unit)
        return;
    for (const EntryRow &row : kEntries) {
        Gate gate = row.gate;
        // The shared table says Always for Property; a kind that needs a working unit overrides
        // that here.
        if (row.entry == EntryProperty && kind_.propertyNeedsWorking)
            gate = Gate::Working;
        actions_[row.entry]->setEnabled(gateOpen(gate, *unit));
    }
    if (!propertyAvailable_)
        propertyAction()->setEnabled(false);
}

// popup() returns at once, so the choice arrives later through triggered, and the current module
// is looked up afresh then.
void RuvUnitContextMenu::popupMenu()
{
    updateEntries();
    popup(QCursor::pos());
}

void RuvUnitContextMenu::resourceModuleProperty(bool) {}

// The three slots ignore their argument: the true passed on the Delete key's path changes nothing.
// Each only names the action for the shared routine.
void RuvUnitContextMenu::activeResourceModule(bool) { runStateAction(Action::Activate); }
void RuvUnitContextMenu::stopResourceModule(bool) { runStateAction(Action::Deactivate); }
void RuvUnitContextMenu::deleteResourceModule(bool) { runStateAction(Action::Delete); }

// Compares pointers and never dereferences item, which may already have been deleted. Being the
// current module is not enough; the item must also still be in the view's list.
bool RuvUnitContextMenu::stillCurrent(RuvResourceModule *item) const
{
    return view_ && item && view_->currentModule() == item && view_->moduleList().contains(item);
}

// The common course of all three actions: ask, check that the unit is still the current one, call
// the MC, then update the view. The view changes only after the call has returned 0, so a refusal
// or failure leaves icon, lines and entries as they were.
void RuvUnitContextMenu::runStateAction(Action action)
{
    RuvResourceModule *unit = view_ ? view_->currentModule() : nullptr;
    if (!unit)
        return;
    // Copied before the first box: the synchronisation may delete the item
    // while a box waits.
    const int number = unit->nodeNo();
    const QString ip = unit->ipAddress();

    const char *question = action == Action::Activate     ? kind_.askActivate
                           : action == Action::Deactivate ? kind_.askDeactivate
                                                          : kind_.askDelete;
    // The question is passed as an argument, not as the format, so a '%' in it would not be
    // interpreted. Any answer but Ok ends here with nothing sent.
    if (warningMsgBox("%s", question) != QMessageBox::Ok)
        return;
    const char *failure = action == Action::Activate     ? kind_.activateFailed
                          : action == Action::Deactivate ? kind_.deactivateFailed
                                                         : kind_.deleteFailed;
    if (!stillCurrent(unit)) {
        // The icon went while the question was open (synchronisation or a
        // link lost and back): the answer no longer refers to what is on
        // view. Nothing is sent, and the operator learns why.
        const int error = RuvMcGate::refuseUnitLeft({kind_.unit, number});
        // Should the gate give 0, -1 is passed instead so that the outcome still counts as a
        // failure. The lambda ignores the code it is handed and takes the text from the gate's own
        // value.
        RuvWriteReport::tellOne(error != 0 ? error : -1, 0,
                                fillFailureText(QCoreApplication::translate(kind_.context, failure), number, ip, QStringLiteral("%1")),
                                QString(), [error](int) { return errorText(error); });
        return;
    }
    // The Delete entry is off for active units; the Delete key ends here too.
    if (action == Action::Delete && unit->isActive())
        return;

    // The kind supplies the function for its unit type, which keeps this routine free of any PRD
    // or M3GC case.
    int (*call)(unsigned char) = action == Action::Activate     ? kind_.activate
                                 : action == Action::Deactivate ? kind_.deactivate
                                                                : kind_.remove;
    // The calls take an unsigned char, so the node number has to lie within 0 to 255. A result of
    // 0 means success.
    const int result = call(static_cast<unsigned char>(number));
    // The reason's "%1" is left for the outcome piece.
    const QString failed = fillFailureText(QCoreApplication::translate(kind_.context, failure), number, ip, QStringLiteral("%1"));
    if (result != 0) {
        RuvWriteReport::tellOne(result, failed, QString());
        return;
    }

    switch (action) {
    case Action::Activate:
        // An active unit's lines show whether it works: green if it does, red if it does not.
        for (RuvResLineItem *line : unit->lines()) {
            if (unit->isWorking())
                line->setGreenPen();
            else
                line->setRedPen();
        }
        unit->setActive();
        // Sets the entries to what the gates would give for an active unit, without waiting for
        // the next popup. Property is left alone.
        activeAction()->setEnabled(false);
        deactiveAction()->setEnabled(true);
        deleteAction()->setEnabled(false);
        RuvWriteReport::tellOne(result, failed, QCoreApplication::translate("QObject", kind_.activated));
        break;
    case Action::Deactivate:
        // Grey stands for inactive, whether or not the unit is working.
        for (RuvResLineItem *line : unit->lines())
            line->setGreyPen();
        unit->setInactive();
        deactiveAction()->setEnabled(false);
        activeAction()->setEnabled(true);
        deleteAction()->setEnabled(true);
        RuvWriteReport::tellOne(result, failed, QCoreApplication::translate("QObject", kind_.deactivated));
        break;
    case Action::Delete: {
        // Fetched before the removals because unit is not to be used after them. A unit without
        // lines gives null, which then counts as a line not removed.
        RuvResLineItem *line = unit->lines().isEmpty() ? nullptr : unit->lines().first();
        // Both removals run before any box, so no pointer is held across one.
        const bool itemRemoved = view_->removePixmapFromPixmapItem(unit);
        const bool lineRemoved = line && view_->removeLineFromLineItem(line);
        // With the current module cleared next, updateEntries() would return early and keep the
        // old states, so the entries are reset here.
        setAfterConstruction();
        // Drops the view's references to the removed icon and line, so that later menu or key
        // actions find no unit.
        view_->setCurrentModule(nullptr);
        view_->setCurrentLine(nullptr);
        // The MC has already deleted the unit by now; these messages concern the view alone. Each
        // removal is reported separately, and a complete success shows no box.
        if (!itemRemoved)
            errorMsgBox(QT_TRANSLATE_NOOP("QObject", "Error:failed to removePixmapFromPixmapItem !"));
        if (!lineRemoved)
            errorMsgBox(QT_TRANSLATE_NOOP("QObject", "Error:failed to removeLineFromLineItem !"));
        break;
    }
    }
}

// ---- PRD ----------------------------------------------------------------------

RuvPrdContextMenu::RuvPrdContextMenu(RuvResWorkView *parent)
    : RuvUnitContextMenu(parent,
                         {"RuvPrdContextMenu", RuvUnit::Prd, OAM_mc_activeprd, OAM_mc_deactiveprd, OAM_mc_delprd, false, false,
                          QT_TRANSLATE_NOOP("QObject", "Warning：Confirm to do this?"),
                          QT_TRANSLATE_NOOP("QObject", "Warning：Stop this PRD, all functions of this PRD will be disabled! Do you continue?"),
                          QT_TRANSLATE_NOOP("QObject", "Warning：Delete this PRD, all the config data with it will be "
                                                      "lost forever! Do you continue?"),
                          QT_TRANSLATE_NOOP("RuvPrdContextMenu", "Error: active prd:[%d] ip:[%s] failed [%1]!\n"),
                          QT_TRANSLATE_NOOP("RuvPrdContextMenu", "Error: deactive prd:[%d] ip:[%s] failed [%1]!\n"),
                          QT_TRANSLATE_NOOP("RuvPrdContextMenu", "Error: delete prd:[%d] ip:[%s] failed [%1]!\n"),
                          QT_TRANSLATE_NOOP("QObject", "Info: Active PRD Success!"), QT_TRANSLATE_NOOP("QObject", "Info: Deactive PRD Success!")})
{
    // Lets the view open the property sheet by signal, through the same slot as the menu entry.
    // Without a parent there is no view to listen to.
    if (parent)
        connect(parent, &RuvResWorkView::prdPropertyProcess, this, &RuvPrdContextMenu::resourceModuleProperty);
    attachPropertyDialog();
}

// ---- M3GC ---------------------------------------------------------------------

RuvM3gcContextMenu::RuvM3gcContextMenu(RuvResWorkView *parent)
    : RuvUnitContextMenu(
          parent,
          {"RuvM3gcContextMenu", RuvUnit::M3gc, OAM_mc_activem3gc, OAM_mc_deactivem3gc, OAM_mc_delm3gc, true, true,
           QT_TRANSLATE_NOOP("QObject", "Warning: Confirm to do this?"),
           QT_TRANSLATE_NOOP("QObject", "Warning: Stop this M3GC, all of functions of this M3GC will be disabled! Do you continue?"),
           QT_TRANSLATE_NOOP("QObject", "Warning: Delete this M3GC, all of the config data with it will be lost forever! Do you continue?"),
           QT_TRANSLATE_NOOP("RuvM3gcContextMenu", "Error: active m3gc:[%d] ip:[%s] failed [%1]!\n"),
           QT_TRANSLATE_NOOP("RuvM3gcContextMenu", "Error: deactive m3gc:[%d] ip:[%s] failed [%1]!\n"),
           QT_TRANSLATE_NOOP("RuvM3gcContextMenu", "Error: delete m3gc:[%d] ip:[%s] failed [%1]!\n"),
           QT_TRANSLATE_NOOP("QObject", "Info: Active M3GC success!"), QT_TRANSLATE_NOOP("QObject", "Info: Deactive M3GC success!")})
{
    // The menu listens to its own signal, so emitting the node number also runs the slot that
    // feeds the statistics tab.
    connect(this, &RuvM3gcContextMenu::updateM3gcNo, this, &RuvM3gcContextMenu::updateM3gcNodeNo);
    if (parent)
        connect(parent, &RuvResWorkView::m3gcPropertyProcess, this, &RuvM3gcContextMenu::resourceModuleProperty);
    // Comes after the base constructor has built the entries, since making Property available acts
    // on its action.
    attachPropertyDialog();
}

// ---- MC -------------------------------------------------------------------------

RuvMcContextMenu::RuvMcContextMenu(RuvResWorkView *parent)
    : QMenu(parent), view_(parent), propertyAction_(new QAction(this))
{
    addAction(propertyAction_);
    // The menu entry and the view's signal below end in the same slot, so both ways open the same
    // sheet.
    connect(propertyAction_, &QAction::triggered, this, &RuvMcContextMenu::resourceModuleProperty);
    if (parent)
        connect(parent, &RuvResWorkView::mcPropertyProcess, this, &RuvMcContextMenu::resourceModuleProperty);
    attachPropertyDialog();
    // The action is created without a text and gets its first one here; later language changes go
    // through the same method.
    retranslateUi();
}

void RuvMcContextMenu::retranslateUi() { propertyAction_->setText(tr("&Property")); }

void RuvMcContextMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMenu::changeEvent(event);
}

// Needs no update beforehand, unlike the unit menus, because its one entry does not depend on the
// module's state.
void RuvMcContextMenu::popupMenu() { popup(QCursor::pos()); }
