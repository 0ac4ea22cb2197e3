/*
 * Builds the context menu of a node in the work view from a static table per family and carries
 * out the node's activate, deactivate, delete and reset through OAM calls. The base constructor
 * creates untitled actions and lets the attach functions switch their entries on; each concrete
 * constructor then fills in the texts, because the translation context is the class name. At popup
 * the states are set from the view's current module and a stamp is taken, under which the state
 * actions later run. Chassis menus also keep one property dialog per node, which hosts the board
 * configuration dialogs as well.
 */
#include "ruvnodecontextmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeySequence>
#include <QMessageBox>

#include <iterator>

#include <telvord.h>

#include "mythread.h"
#include "nodes/ruv4000nodepropertydlg.h"
#include "nodes/ruv6000nodepropertydlg.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "ruvresworkview.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

// One entry of a family's menu, in menu order.
struct RuvNodeContextMenu::Row {
    // Index into actions_ and available_; an entry without a row in a family's table gets no
    // action in that family's menu.
    Entry entry;
    // Source text, translated only in retranslateUi. The ampersand marks the mnemonic, so it is
    // part of the translation key and has to match the translators' entry exactly.
    const char *text;
    const char *comment;       // the translator's comment giving the shortcut; null: no shortcut
    const char *keySource;     // source text of the shortcut ("" for most)
    bool gated;                // follows the board-reachable condition at popup
    // The separator goes into the menu that receives the entry: before EntrySs7LoopBackE1 of the
    // chassis table it divides the Scheme submenu, not the main menu.
    bool separatorBefore;
    bool inScheme;             // an entry of the Scheme submenu
};

// The family's questions and failure texts, and how its state actions treat
// Reset.
struct RuvNodeContextMenu::Texts {
    // The three questions are source texts; the callers pass them through trText before showing
    // them.
    const char *askDeactivate;
    const char *askDelete;
    const char *askReset;
    bool activateEnablesReset;   // when the node works
    // When false, deactivating leaves Reset as the last popup set it, that is by whether the board
    // was reachable.
    bool deactivateDisablesReset;
};

namespace {

using M = RuvNodeContextMenu;

// RUV4000 and RUV6000 nodes.
constexpr M::Row kChassisRows[] = {
    {M::EntryProperty, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Property"), "P", "", false, false, false},
    {M::EntryActivate, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Activate"), "A", "", false, true, false},
    {M::EntryDeactivate, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Deacti&vate"), "V", "", false, false, false},
    {M::EntryReset, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Reset"), "R", "", true, false, false},
    {M::EntryDelete, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Delete"), "D", "", false, true, false},
    {M::EntrySetNodeParameter, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Set N&ode Parameter..."), "O", "", false, true, false},
    {M::EntrySetConnectIp, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Set Conn&ectIP..."), "E", "", false, false, false},
    {M::EntryUpgradeFirmware, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Upgrade Firmware..."), "U", "", true, true, false},
    {M::EntryResetComponents, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Re&set Components..."), "S", "", true, false, false},
    {M::EntryStopBoards, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "S&top Boards..."), "T", "", true, false, false},
    {M::EntryNet2Gateway, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Net2 And &Gateway Manage..."), "G", "", true, false, false},
    {M::EntryMotherBoardConfig, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Mother Board Config..."), "M", "", true, true, false},
    {M::EntryDspXoipConfig, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "DSP/&XOIP Daughter Board Config..."), "X", "", true, false, false},
    {M::EntryTrunkConfig, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Tru&nk Interface Daughter Board Config..."), "N", "", true, false, false},
    {M::EntrySignalingConfig, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "PR&I/SS7/SIP Signaling Board Config..."), "I", "", true, false, false},
    {M::EntryFiberConfig, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Fiber Interface Board Config..."), "F", "", true, false, false},
    {M::EntryWatchAllSpan, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Watch All Span Status..."), "W", "", false, true, false},
    {M::EntryWatchAllCic, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Wat&ch All CIC Groups Status..."), "C", "", true, false, false},
    {M::EntryScheme, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Sc&heme"), nullptr, "", true, true, false},
    // The scheme actions keep their own state at popup: only the submenu is gated.
    {M::EntryPriLoopBackE1, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&PRI(LoopBack)-E1"), "P", "", false, false, true},
    {M::EntryPriE1, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "P&RI-E1"), "R", "", false, false, true},
    {M::EntrySs7LoopBackE1, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&SS7(LoopBack)-E1"), "S", "", false, true, true},
    {M::EntrySs7E1, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "SS&7-E1"), "&", "", false, false, true},
    {M::EntryBatchCicGroup, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Batch Circuit Group Config..."), "B", "", true, false, false},
    {M::EntryGetAllBoardInfo, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "GetTing ALL Borad Info"), nullptr, "", true, false, false},
};

// RUV1000 and RUV300 nodes.
constexpr M::Row kSmallRows[] = {
    {M::EntryProperty, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Property"), "P", "", false, false, false},
    {M::EntryActivate, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Active"), "A", "", false, true, false},
    {M::EntryDeactivate, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Deacti&ve"), "V", "", false, false, false},
    {M::EntryReset, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Reset"), "R", "", true, false, false},
    {M::EntryDelete, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Delete"), "D", "", false, true, false},
    {M::EntrySetNodeParameter, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Set N&ode Parameter..."), "O", "", false, true, false},
    {M::EntrySetConnectIp, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Set Conn&ectIP..."), "E", "", false, false, false},
    {M::EntryUpgradeFirmware, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Update Firmware..."), "U", "", true, true, false},
    {M::EntryResetComponents, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Re&set Components..."), "S", "", true, false, false},
    {M::EntryStopBoards, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "S&top Boards..."), "T", "", true, false, false},
    {M::EntryNet2Gateway, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Net2 And &Gateway Manage..."), "G", "", true, false, false},
    {M::EntryMotherBoardConfig, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Mother Board Config..."), "M", "", true, true, false},
    {M::EntryDspXoipConfig, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "DSP/&XOIP/PRI/SS7 Board Config..."), "X", "", true, false, false},
    {M::EntryTrunkConfig, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Tru&nk Interface Daughter Board Config..."), "N", "", true, false, false},
    {M::EntryWatchAllSpan, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Watch All Span Status..."), "S", "", true, false, false},
    {M::EntryWatchAllCic, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Watch All &CIC Group Status..."), "C", "", true, false, false},
    {M::EntryGetAllBoardInfo, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "GetTing ALL Borad Info"), nullptr, "", true, false, false},
    {M::EntryScheme, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Sc&heme"), nullptr, "", true, true, false},
    {M::EntryPriLoopBackE1, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&PRI(LoopBack)-E1"), "P", "", true, false, true},
    // The one entry whose shortcut has a source of its own: C.
    {M::EntryPriE1, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "P&RI-E1"), "R", "C", true, false, true},
    {M::EntrySs7LoopBackE1, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&SS7(LoopBack)-E1"), "S", "", true, false, true},
    {M::EntrySs7E1, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "SS&7-E1"), "7", "", true, false, true},
    {M::EntryBatchCicGroup, QT_TRANSLATE_NOOP("RuvNodeContextMenu", "&Batch Circuit Group Config..."), "B", "", true, false, false},
};

// The questions hold the full-width colon U+FF1A right after "Warning",
// except the RUV1000 reset question.
constexpr M::Texts kChassisTexts = {
    QT_TRANSLATE_NOOP("RuvNodeContextMenu",
                      "Warning：stop this ruv node, all functions of this node will be disabled! Do you continue ?"),
    QT_TRANSLATE_NOOP("RuvNodeContextMenu",
                      "Warning：delete this ruv node, all the configure data on it will be lost foreever! Do you continue ?"),
    QT_TRANSLATE_NOOP("RuvNodeContextMenu",
                      "Warning：reset this RUV node, all connections with MC and and PRD will be lost and all commands to "
                      "this RUV node will fail. The mother board, expand board and all daughter boards will be reset !Do you "
                      "continue ?"),
    true,
    true,
};

// Both Reset switches are off here: for this family only the popup condition decides about Reset,
// not a successful activation or deactivation.
constexpr M::Texts kSmallTexts = {
    QT_TRANSLATE_NOOP("RuvNodeContextMenu",
                      "Warning：Stop this RUV Node, all functions of this node will be disabled! Do you continue?"),
    QT_TRANSLATE_NOOP("RuvNodeContextMenu",
                      "Warning：Delete this RUV Node, all the config data on it will be lost forever! Do you continue?"),
    QT_TRANSLATE_NOOP("RuvNodeContextMenu",
                      "Warning: Reset this RUV Node, all connection with MC and PRD will be lost and all commands to this RUV "
                      "Node will fail. The mother board, expand board and all daugther boards will be reset! Do you continue?"),
    false,
    false,
};

// These four are connected by initMenu itself and their enabled state depends on the node.
// setEntryAvailable asks here so that it does not switch on an entry such as Delete while no
// inactive node is selected.
bool isStateEntry(M::Entry entry)
{
    return entry == M::EntryActivate || entry == M::EntryDeactivate || entry == M::EntryReset ||
           entry == M::EntryDelete;
}

// Fills the printf conversions %d and %s of a finished format in order, so a
// translated text never reaches printf.
QString fillConversions(const QString &format, const QStringList &values)
{
    // Values are taken by position and %d and %s are treated alike, so a translation has to keep
    // their order. Example: "node:[%d] ip:[%s] failed [%1]" with the values 5 and X gives
    // "node:[5] ip:[X] failed [%1]". The result is built apart from the format, so a percent sign
    // inside a value is not interpreted.
    QString out;
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size()) {
            const QChar k = format.at(i + 1);
            // A doubled percent sign becomes a single one; skipping the second keeps it from
            // starting a conversion of its own, so "%%d" gives "%d" and uses up no value.
            if (k == QLatin1Char('%')) {
                out += c;
                ++i;
                continue;
            }
            // With the values used up, a further %d or %s is copied as it stands instead of
            // reading past the end of the list.
            if ((k == QLatin1Char('d') || k == QLatin1Char('s')) && next < values.size()) {
                out += values.at(next++);
                ++i;
                continue;
            }
        }
        // Reached by ordinary characters, by a percent sign at the very end and by unknown
        // conversions; this is how "%1" survives for a later arg().
        out += c;
    }
    return out;
}

}  // namespace

// Stop Boards and Net2 And Gateway Manage (ruvnodeboardmanageentries.cpp).
void attachBoardManageEntries(RuvNodeContextMenu *menu);

// ---- construction ----------------------------------------------------------------

RuvNodeContextMenu::RuvNodeContextMenu(QWidget *parent, Family family)
    : QMenu(parent), view_(qobject_cast<RuvResWorkView *>(parent)), family_(family)
{
    // Has to come before initMenu: setAfterConstruction, which runs in there, enables an entry
    // only if it is available. The other entries become available when the part that brings their
    // dialog calls setEntryAvailable.
    for (Entry entry : {EntryActivate, EntryDeactivate, EntryReset, EntryDelete})
        available_[entry] = true;
    // The texts come from the concrete class's constructor (its context).
    initMenu();
    // The attach functions look up the actions that initMenu has created, so they can only run
    // after it. They find an entry missing from this family's table as a null action and leave it
    // out.
    attachWatchAllSpan();
    attachCicGroupEntries();
    attachAllBoardReport();
    attachFirmwareManager();
    attachBoardManageEntries(this);
}

RuvNodeContextMenu::~RuvNodeContextMenu() = default;

// Returns the family's table and writes its length to count, which must not be null. Both tables
// are static, so the pointer stays valid. RUV300 menus are built with Family::Ruv1000 and share
// its table.
const RuvNodeContextMenu::Row *RuvNodeContextMenu::rows(int *count) const
{
    if (family_ == Family::Ruv1000) {
        *count = int(std::size(kSmallRows));
        return kSmallRows;
    }
    *count = int(std::size(kChassisRows));
    return kChassisRows;
}

const RuvNodeContextMenu::Texts &RuvNodeContextMenu::texts() const
{
    return family_ == Family::Ruv1000 ? kSmallTexts : kChassisTexts;
}

QString RuvNodeContextMenu::trText(const char *source, const char *comment) const
{
    // The model's own context first; the texts all models share are kept in
    // the base class's context.
    const QString own = QCoreApplication::translate(metaObject()->className(), source, comment);
    // translate() hands back the source when it finds nothing, so equality is taken as "no entry
    // in this context". A translation that equals its source therefore also falls through to the
    // shared context. The comparison decodes UTF-8 because some sources contain the full-width
    // colon.
    if (own != QString::fromUtf8(source))
        return own;
    return QCoreApplication::translate("RuvNodeContextMenu", source, comment);
}

// Creates one action per table row, sets the starting states and connects the state actions. The
// actions stay without text here: inside the base constructor metaObject() still names the base
// class, so trText could not reach the concrete class's context.
void RuvNodeContextMenu::initMenu()
{
    // Made before the loop, since rows of the submenu and the Scheme row itself both refer to it.
    schemeMenu_ = new QMenu(this);
    int count = 0;
    const Row *table = rows(&count);
    for (int i = 0; i < count; ++i) {
        const Row &row = table[i];
        QMenu *into = row.inScheme ? schemeMenu_ : static_cast<QMenu *>(this);
        if (row.separatorBefore)
            into->addSeparator();
        // The submenu brings its own action; keeping it in actions_ lets setEntryState treat
        // Scheme like the other entries. Its separator has already gone into the main menu, as the
        // Scheme row is not itself inScheme.
        if (row.entry == EntryScheme) {
            actions_[EntryScheme] = addMenu(schemeMenu_);
            continue;
        }
        auto *act = new QAction(this);
        into->addAction(act);
        actions_[row.entry] = act;
    }
    setAfterConstruction();
    // The state actions' slots; the other entries are connected by the parts
    // that bring their dialogs.
    // An entry acts on what the menu showed when it opened: a node changed
    // since (a board gone, another node at its number) is not written to.
    connect(actions_[EntryActivate], &QAction::triggered, this, [this] {
        // shown_ is the stamp applyPopupStates took when the menu opened. The hold is a local
        // object, so it lasts until the slot returns and covers the whole action.
        RuvWriteHold hold(shown_);
        activateNode();
    });
    connect(actions_[EntryDeactivate], &QAction::triggered, this, [this] {
        // Here the hold also spans the time in which the question box is open.
        RuvWriteHold hold(shown_);
        deactivateNode();
    });
    connect(actions_[EntryDelete], &QAction::triggered, this, [this] {
        RuvWriteHold hold(shown_);
        deleteNode();
    });
    connect(actions_[EntryReset], &QAction::triggered, this, [this] {
        RuvWriteHold hold(shown_);
        resetNode();
    });
    connectMaintenanceEntries();
    connectNodeParameterEntry();
    connectSchemeEntries();
}

// Sole place where an entry is switched: it is enabled only if the caller wants it and a part has
// made it available. A gated entry nobody has attached therefore stays grey even when the board is
// reachable.
void RuvNodeContextMenu::setEntryState(Entry entry, bool wanted)
{
    QAction *act = actions_[entry];
    // Entries such as EntryFiberConfig have no row in the RUV1000 table, yet setAfterConstruction
    // walks through the whole enumeration and comes by here with them.
    if (!act)
        return;
    const bool on = wanted && available_[entry];
    if (entry == EntryScheme)
        schemeMenu_->setEnabled(on);  // the menu passes it on to its action
    act->setEnabled(on);
}

// The state for "no node chosen": available entries are on, Activate and Delete are off.
// deleteNode returns to it once the current module is gone. The two exceptions have to follow the
// loop, which would otherwise enable them again.
void RuvNodeContextMenu::setAfterConstruction()
{
    for (int e = 0; e < EntryCount; ++e)
        setEntryState(Entry(e), true);
    setEntryState(EntryActivate, false);
    setEntryState(EntryDelete, false);
}

// Called by a part once it has connected its entry. A gated entry is enabled at once as well; the
// next popup with a current module then sets it by the board's state.
void RuvNodeContextMenu::setEntryAvailable(Entry entry, bool available)
{
    // The Scheme flag is derived afterwards from its four entries, so a value passed for
    // EntryScheme itself is overwritten. Example: only EntryPriE1 available makes Scheme
    // available; withdrawing EntryPriE1 again greys the submenu too.
    available_[entry] = available;
    // The submenu opens once any of its entries does something.
    available_[EntryScheme] = available_[EntryPriLoopBackE1] || available_[EntryPriE1] ||
                              available_[EntrySs7LoopBackE1] || available_[EntrySs7E1];
    // The state entries keep what the node's state gave them; only their availability flag changes
    // here.
    if (!isStateEntry(entry))
        setEntryState(entry, true);
    setEntryState(EntryScheme, true);
}

// Sets titles and shortcuts anew from the table, so it can run any number of times. The concrete
// constructors call it for the first texts, changeEvent after a change of language.
void RuvNodeContextMenu::retranslateUi()
{
    int count = 0;
    const Row *table = rows(&count);
    for (int i = 0; i < count; ++i) {
        const Row &row = table[i];
        if (row.entry == EntryScheme) {
            schemeMenu_->setTitle(trText(row.text));
            continue;
        }
        QAction *act = actions_[row.entry];
        act->setText(trText(row.text));
        // The comment serves as the disambiguation of the lookup, so entries with the same key
        // source can still get different keys. A null comment leaves the action without a
        // shortcut.
        if (row.comment)
            act->setShortcut(QKeySequence(trText(row.keySource, row.comment)));
    }
}

void RuvNodeContextMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The event still goes to QMenu, which has its own work to do on changes of style, font or
    // enabled state.
    QMenu::changeEvent(event);
}

// Knows only the two chassis types: a family other than Ruv4000 counts as RUV6000.
// Ruv1000ContextMenu therefore has to override it.
bool RuvNodeContextMenu::servesType(int moduleType) const
{
    return moduleType == (family_ == Family::Ruv4000 ? RUV_MODULE_RUV4000 : RUV_MODULE_RUV6000);
}

// ---- popup ---------------------------------------------------------------------------

void RuvNodeContextMenu::applyPopupStates()
{
    // Taken before the early return, so the write holds refer to this opening of the menu even
    // when no module is current.
    shown_ = RuvFormReads::Stamp::now();
    const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
    if (!item)
        return;
    // Activate and Delete go together and against Deactivate: an active node has to be deactivated
    // before it can be deleted.
    const bool active = item->isActive();
    setEntryState(EntryActivate, !active);
    setEntryState(EntryDeactivate, active);
    setEntryState(EntryDelete, !active);
    // A node whose boot failed still counts as reachable. Example: inactive with a boot failure
    // gives Activate and Delete on, Deactivate off, and the gated entries on as far as they are
    // available.
    const bool reachable = item->isWorking() || item->isBootFailure();
    int count = 0;
    // Reset is gated in both tables, so each popup decides it by reachability, whatever an earlier
    // activation or deactivation had set.
    const Row *table = rows(&count);
    for (int i = 0; i < count; ++i)
        if (table[i].gated)
            setEntryState(table[i].entry, reachable);
}

// The states have to be set before the menu appears. popup() returns at once; the chosen entry
// arrives later through its triggered signal.
void RuvNodeContextMenu::popupMenu()
{
    applyPopupStates();
    popup(QCursor::pos());
}

// ---- node state actions ----------------------------------------------------------------

bool RuvNodeContextMenu::stillCurrent(const RuvResourceModule *item, int node) const
{
    // The order matters: item may already be deleted, so it is compared and looked up as a bare
    // pointer first and dereferenced only when the view still lists it. The number is checked last
    // because a new module may have been created at the same address.
    return view_ && item && view_->currentModule() == item && view_->moduleList().contains(view_->currentModule()) &&
           item->nodeNo() == node;
}

// source must hold %d for the node before %s for the address.
QString RuvNodeContextMenu::failureText(const char *source, int node, const QString &ip) const
{
    // The reason's "%1" is left for the outcome piece.
    return fillConversions(trText(source), {QString::number(node), ip});
}

// A negative node means the view's current module, whatever its type. Otherwise the first listed
// module with that number and a type this menu serves is taken, so a module of another family with
// the same number is passed over. Null when there is none.
RuvResourceModule *RuvNodeContextMenu::targetModule(int node) const
{
    if (!view_)
        return nullptr;
    if (node < 0)
        return view_->currentModule();
    for (RuvResourceModule *item : view_->moduleList())
        if (item->nodeNo() == node && servesType(item->moduleType()))
            return item;
    return nullptr;
}

// With current set, the module must also still be the selected one. For a fixed node, as with a
// property dialog's buttons, the selection may have moved on; it is enough that the view still
// lists the module under its number.
bool RuvNodeContextMenu::stillTarget(const RuvResourceModule *item, int node, bool current) const
{
    if (current)
        return stillCurrent(item, node);
    // The cast only matches the element type of the list; the module is not changed. As in
    // stillCurrent, the lookup comes before the pointer is dereferenced.
    return view_ && item && view_->moduleList().contains(const_cast<RuvResourceModule *>(item)) &&
           item->nodeNo() == node;
}

// Activates without asking. Module, entries and lines change only after OAM has accepted the call;
// a failure is reported and leaves them as they were.
void RuvNodeContextMenu::activateNode(int target)
{
    RuvResourceModule *item = targetModule(target);
    if (!item)
        return;
    const int node = item->nodeNo();
    const QString ip = item->ipAddress();
    const int result = OAM_mc_activenode(static_cast<unsigned char>(node));
    if (result != 0) {
        RuvWriteReport::tellOne(
            result, failureText(QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Error: active node:[%d] ip:[%s] failed [%1]!\n"), node, ip),
            QString());
        return;
    }
    // The call does not run the event loop, so the item is still there.
    const bool working = item->isWorking();
    // working was read before this call, and that one reading decides both the Reset entry and the
    // pen colour below.
    item->setActive();
    // Sets the three entries as applyPopupStates would for an active node, since the call can also
    // come from a property dialog without a popup in between.
    setEntryState(EntryActivate, false);
    setEntryState(EntryDeactivate, true);
    setEntryState(EntryDelete, false);
    if (texts().activateEnablesReset && working)
        setEntryState(EntryReset, true);
    // Green stands for active and working, red for active but not working; deactivateNode paints
    // the lines grey.
    for (RuvResLineItem *line : item->lines()) {
        if (working)
            line->setGreenPen();
        else
            line->setRedPen();
    }
}

// Asks first, then checks that the module is still there, then sends. Only a successful call
// changes the view, so a refusal or failure leaves the module active.
void RuvNodeContextMenu::deactivateNode(int target)
{
    RuvResourceModule *item = targetModule(target);
    if (!item)
        return;
    // Number and address are copied before the question, so the messages below need not touch an
    // item that may have been deleted meanwhile.
    const int node = item->nodeNo();
    const QString ip = item->ipAddress();
    if (warningMsgBoxText(trText(texts().askDeactivate)) != QMessageBox::Ok)
        return;
    // The item may have gone while the question was open (synchronisation
    // or link loss): then the answer no longer refers to a node on view.
    // Nothing is sent, and the operator learns why.
    const char *failure = QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Error: deactive node:[%d] ip:[%s] failed [%1]!\n");
    // A negative target came from the menu, so the module must still be the selected one; a given
    // node number only has to be on view still.
    if (!stillTarget(item, node, target < 0)) {
        RuvMcGate::refuseUnitLeft({RuvUnit::Node, node});
        // Nothing was sent, so there is no OAM result to report; -1 takes its place as a failure.
        RuvWriteReport::tellOne(-1, failureText(failure, node, ip), QString());
        return;
    }
    const int result = OAM_mc_deactivenode(static_cast<unsigned char>(node));
    if (result != 0) {
        RuvWriteReport::tellOne(result, failureText(failure, node, ip), QString());
        return;
    }
    for (RuvResLineItem *line : item->lines())
        line->setGreyPen();
    item->setInactive();
    setEntryState(EntryDeactivate, false);
    // On chassis nodes Reset stays off until the next popup, which sets it again by reachability.
    if (texts().deactivateDisablesReset)
        setEntryState(EntryReset, false);
    setEntryState(EntryActivate, true);
    setEntryState(EntryDelete, true);
}

// Works on the current module only. The question lets other events run, so afterwards the module
// must still be current and inactive before anything is sent.
void RuvNodeContextMenu::deleteNode()
{
    RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
    if (!item)
        return;
    const int node = item->nodeNo();
    const QString ip = item->ipAddress();
    if (warningMsgBoxText(trText(texts().askDelete)) != QMessageBox::Ok)
        return;
    // Gone during the question (synchronisation or link loss): nothing on
    // view to delete any more.
    if (!stillCurrent(item, node) || item->isActive())
        return;
    // The check above calls stillCurrent before isActive, because only stillCurrent establishes
    // that item may be dereferenced.
    const int result = OAM_mc_delnode(static_cast<unsigned char>(node));
    if (result != 0) {
        RuvWriteReport::tellOne(
            result, failureText(QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Error: delete node:[%d] ip:[%s] failed [%1]!\n"), node, ip),
            QString());
        return;
    }
    // Fetched before the item is removed, as item must not be used after removal.
    RuvResLineItem *line = item->lines().isEmpty() ? nullptr : item->lines().first();
    // Both removals come before any box, so no box holds a pointer to them.
    const bool itemRemoved = view_->removePixmapFromPixmapItem(item);
    const bool lineRemoved = line && view_->removeLineFromLineItem(line);
    // The view must not go on naming the removed module and line as current; the next popup or
    // action would pick them up. With nothing chosen, the menu returns to its starting states.
    view_->setCurrentModule(nullptr);
    view_->setCurrentLine(nullptr);
    setAfterConstruction();
    if (!itemRemoved)
        errorMsgBoxText(trText(QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Error:failed to removePixmapFromPixmapItem !")));
    if (!lineRemoved)
        errorMsgBoxText(trText(QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Error:failed to removeLineFromLineItem !")));
}

void RuvNodeContextMenu::resetNode()
{
    RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
    if (!item)
        return;
    const int node = item->nodeNo();
    // The second test runs only after the box has closed with Ok, so it sees the view as the
    // question left it. If the module has gone or is no longer selected, nothing is sent and
    // nothing is said.
    if (warningMsgBoxText(trText(texts().askReset)) != QMessageBox::Ok || !stillCurrent(item, node))
        return;
    const int result = OAM_mb_resetcomponent(node, 0);
    // Registered only when the command was accepted, so a failed reset leaves no entry behind.
    if (result == 0)
        addResetMotherBoardInfo(static_cast<unsigned char>(node));
    // Called for both outcomes, hence with a failure and a success text; the state actions above
    // speak up only on failure.
    RuvWriteReport::tellOne(result, trText(QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Error: reset failure [%1]!")),
                            trText(QT_TRANSLATE_NOOP("RuvNodeContextMenu", "Info: reset success !")));
}

// Only announces the wish by signal and opens no window itself. A module of a type this menu does
// not serve is passed over silently.
void RuvNodeContextMenu::openNodeProperty()
{
    const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
    if (!item || !servesType(item->moduleType()))
        return;
    emit nodePropertyWanted(item->nodeNo(), item->moduleType());
}

// ---- RUV4000 and RUV6000 ------------------------------------------------------------------

RuvChassisNodeContextMenu::RuvChassisNodeContextMenu(QWidget *parent, Family family)
    : RuvNodeContextMenu(parent, family),
      nodePropertyDlgs_(
          this, [](const RuvChassisNodeDialog &dlg) { return dlg.nodeNo(); },
          [this](int node) { return createNodePropertyDialog(node, createParent_); }, RuvKeepPolicy::KeepOnClose)
{
    // The dialog stays for the next opening; only its tick thread stops.
    nodePropertyDlgs_.setOnClosed([](RuvChassisNodeDialog *dlg) {
        // Run by the keeper's closed() for a dialog it knows. A dialog without a thread has
        // nothing to stop.
        if (dlg->myThread())
            dlg->myThread()->stopMyself();
    });
    // Runs each time obtain finds a kept dialog, also when it is still open; the isRunning test
    // keeps a live thread from being started a second time.
    nodePropertyDlgs_.setOnReuse([](RuvChassisNodeDialog *dlg) {
        if (dlg->myThread() && !dlg->myThread()->isRunning())
            dlg->myThread()->startMyself();
    });
    connect(action(EntryProperty), &QAction::triggered, this, &RuvChassisNodeContextMenu::resourceModuleProperty);
    // Follows the connection, so the entry is enabled only once it leads somewhere; the entries
    // below keep the same order.
    setEntryAvailable(EntryProperty, true);
    connect(action(EntryDspXoipConfig), &QAction::triggered, this,
            &RuvChassisNodeContextMenu::DSP_XOIP_DaughterBoardConfigActionModule);
    setEntryAvailable(EntryDspXoipConfig, true);
    connect(action(EntryTrunkConfig), &QAction::triggered, this,
            &RuvChassisNodeContextMenu::trunkInterfaceDaughterBoardConfigActionModule);
    setEntryAvailable(EntryTrunkConfig, true);
    connect(action(EntryMotherBoardConfig), &QAction::triggered, this,
            &RuvChassisNodeContextMenu::motherBoardConfigureActionModule);
    setEntryAvailable(EntryMotherBoardConfig, true);
    connect(action(EntrySignalingConfig), &QAction::triggered, this,
            &RuvChassisNodeContextMenu::signalingBoardConfigActionModule);
    setEntryAvailable(EntrySignalingConfig, true);
    connectFiberEntry();
}

RuvChassisNodeContextMenu::~RuvChassisNodeContextMenu() = default;

// These slots match the signature of triggered and ignore its checked flag; the work is done in
// the base class.
void RuvChassisNodeContextMenu::activeResourceModule(bool) { activateNode(); }
void RuvChassisNodeContextMenu::deactiveModule(bool) { deactivateNode(); }
void RuvChassisNodeContextMenu::deleteResourceModule(bool) { deleteNode(); }
void RuvChassisNodeContextMenu::resetActionMotherBoard(bool) { resetNode(); }

// Returns the current node's dialog, kept or new, without showing it. created must not be null, as
// it is read below. Returns null without a current module of this menu's type.
RuvChassisNodeDialog *RuvChassisNodeContextMenu::currentNodeDialog(QWidget *parent, bool *created)
{
    const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
    if (!item || !servesType(item->moduleType()))
        return nullptr;
    // The keeper's create function takes only a node number, so the parent travels in this member
    // and is cleared right after, lest a later creation use an old one. A kept dialog ignores it:
    // whichever entry made the dialog has settled its parent. Without a parent the keeper deletes
    // it in its destructor.
    createParent_ = parent;
    RuvChassisNodeDialog *dlg = nodePropertyDlgs_.obtain(item->nodeNo(), created);
    createParent_ = nullptr;
    // Connected once, at creation. Doing so at every use would add connections, and one click
    // would then send the command several times.
    if (dlg && *created) {
        // Whichever entry made it, the dialog's Activate and Deactivate act
        // on its own node, not on whatever the operator clicked since.
        connect(dlg, &RuvChassisNodeDialog::activeResourceModuleSignals, this,
                [this, dlg] { activateNode(dlg->nodeNo()); });
        connect(dlg, &RuvChassisNodeDialog::deactiveResourceModuleSignals, this,
                [this, dlg] { deactivateNode(dlg->nodeNo()); });
    }
    return dlg;
}

// The node property dialog serves as host here: it is fetched but not executed itself, and opens
// the board dialog for its node. If it is new, its tick thread is already running.
void RuvChassisNodeContextMenu::DSP_XOIP_DaughterBoardConfigActionModule(bool)
{
    bool created = false;
    if (RuvChassisNodeDialog *dlg = currentNodeDialog(nullptr, &created))
        dlg->executeRuvSubResourceBrdCfgDlg(0);
}

void RuvChassisNodeContextMenu::trunkInterfaceDaughterBoardConfigActionModule(bool)
{
    bool created = false;
    if (RuvChassisNodeDialog *dlg = currentNodeDialog(nullptr, &created))
        dlg->executeRuvSubSpanBrdCfgDlg(0);
}

void RuvChassisNodeContextMenu::signalingBoardConfigActionModule(bool)
{
    bool created = false;
    if (RuvChassisNodeDialog *dlg = currentNodeDialog(nullptr, &created))
        dlg->executeRuvSubSignalBrdCfgDlg(0);
}

void RuvChassisNodeContextMenu::motherBoardConfigureActionModule(bool)
{
    // Unlike the three board entries above, this one gives a new dialog the view as its parent.
    bool created = false;
    if (RuvChassisNodeDialog *dlg = currentNodeDialog(view_, &created))
        dlg->executeMainBrdCfgDlg(dlg->nodeNo());
}

// Reached from the menu entry and from the view's property signal. The type test makes the menu
// ignore the current module when it belongs to another family.
void RuvChassisNodeContextMenu::resourceModuleProperty(bool)
{
    const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
    if (!item || !servesType(item->moduleType()))
        return;
    // The receivers of the signal run before the dialog is fetched; currentNodeDialog reads the
    // current module anew instead of relying on item.
    openNodeProperty();
    bool created = false;
    RuvChassisNodeDialog *dlg = currentNodeDialog(view_, &created);
    if (!dlg)
        return;
    dlg->execute();
}

// The closing path of the property dialogs: no close signal is set on this keeper, so the concrete
// menus' slots report here. Under KeepOnClose a known dialog stays in the list and only its thread
// is stopped; an unknown one is deleted later.
void RuvChassisNodeContextMenu::nodePropertyDialogDone(const RuvChassisNodeDialog *dlg)
{
    nodePropertyDlgs_.closed(const_cast<RuvChassisNodeDialog *>(dlg));
}

namespace {

// A node property dialog of a family with its started tick thread.
template <class Dlg, class Menu, class Slot>
Dlg *makeNodeDialog(Menu *menu, int node, QWidget *parent, QPointer<QObject> MyThread::*target,
                    void (MyThread::*tickSignal)(), Slot destroySlot)
{
    // Number, thread target and period are set before the thread starts, so that it does not run
    // with a half-prepared dialog.
    auto *dlg = new Dlg(parent);
    dlg->updateNodeNo(node);
    auto *thread = new MyThread;
    // The member pointer selects the thread's slot for this family's dialog. It is a QPointer, so
    // it turns null by itself if the dialog is deleted.
    thread->*target = dlg;
    dlg->setMyThread(thread);
    thread->period = 1000;
    thread->startMyself();
    QObject::connect(thread, tickSignal, dlg, &Dlg::myTimeOutProc);
    // The dialog announces its closing to the menu, whose slot passes it on to
    // nodePropertyDialogDone and so to the keeper.
    QObject::connect(dlg, &Dlg::destroySelf, menu, destroySlot);
    return dlg;
}

}  // namespace

Ruv4000ContextMenu::Ruv4000ContextMenu(QWidget *parent) : RuvChassisNodeContextMenu(parent, Family::Ruv4000)
{
    retranslateUi();  // in this class's translation context
    // view_ is null when the parent is not a RuvResWorkView; the menu then has no property signal
    // to follow.
    if (view_)
        connect(view_, &RuvResWorkView::ruv4000PropertyProcess, this, &Ruv4000ContextMenu::resourceModuleProperty);
}

// Called by the keeper when it holds no dialog for the node. The family's thread member, tick
// signal and closing slot must belong together, since makeNodeDialog wires whatever it is given.
RuvChassisNodeDialog *Ruv4000ContextMenu::createNodePropertyDialog(int node, QWidget *parent)
{
    return makeNodeDialog<Ruv4000NodePropertyDlg>(this, node, parent, &MyThread::ruv4000Dlg,
                                                  &MyThread::Ruv4000TimeOutSignals,
                                                  &Ruv4000ContextMenu::destroyRuv4000NodePropertyDialog);
}

void Ruv4000ContextMenu::destroyRuv4000NodePropertyDialog(const Ruv4000NodePropertyDlg *dlg)
{
    nodePropertyDialogDone(dlg);
}

Ruv6000ContextMenu::Ruv6000ContextMenu(QWidget *parent) : RuvChassisNodeContextMenu(parent, Family::Ruv6000)
{
    // Called here rather than in the base constructor, because only now does metaObject() name
    // this class.
    retranslateUi();
    if (view_)
        connect(view_, &RuvResWorkView::ruv6000PropertyProcess, this, &Ruv6000ContextMenu::resourceModuleProperty);
}

RuvChassisNodeDialog *Ruv6000ContextMenu::createNodePropertyDialog(int node, QWidget *parent)
{
    return makeNodeDialog<Ruv6000NodePropertyDlg>(this, node, parent, &MyThread::ruv6000Dlg,
                                                  &MyThread::Ruv6000TimeOutSignals,
                                                  &Ruv6000ContextMenu::destroyRuv6000NodePropertyDialog);
}

void Ruv6000ContextMenu::destroyRuv6000NodePropertyDialog(const Ruv6000NodePropertyDlg *dlg)
{
    nodePropertyDialogDone(dlg);
}

// ---- RUV1000 and RUV300 -----------------------------------------------------------------

Ruv1000ContextMenu::Ruv1000ContextMenu(QWidget *parent, RUVMODULETYPE ownType)
    : RuvNodeContextMenu(parent, Family::Ruv1000), ownType_(ownType)
{
    attachNodeDialogs();
    retranslateUi();
    if (view_)
        connect(view_, &RuvResWorkView::ruv1000PropertyProcess, this, &Ruv1000ContextMenu::resourceModuleProperty);
}

// RUV1000 and RUV300 menus share one family, so the family cannot tell them apart; the type given
// at construction does.
bool Ruv1000ContextMenu::servesType(int moduleType) const
{
    return moduleType == ownType_;
}

void Ruv1000ContextMenu::activeActionProc(bool) { activateNode(); }
void Ruv1000ContextMenu::deactiveActionProc(bool) { deactivateNode(); }
void Ruv1000ContextMenu::deleteActionProc(bool) { deleteNode(); }
void Ruv1000ContextMenu::resetActionProc(bool) { resetNode(); }

void Ruv1000ContextMenu::resourceModuleProperty(bool)
{
    const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
    if (!item)
        return;
    const int type = item->moduleType();
    // Both instances follow the same view signal, so each lets the other's type pass here. For a
    // RUV300 node, openNodeProperty in the RUV1000 instance then finds that servesType says no and
    // emits nothing.
    if (type != RUV_MODULE_RUV1000 && type != RUV_MODULE_RUV300) {
        // Only the instance of the RUV1000 icons says so, not both.
        if (ownType_ == RUV_MODULE_RUV1000)
            errorMsgBoxText(tr("Node Type:%1 Error!").arg(type));
        return;
    }
    openNodeProperty();
    openNodeDialog();
}
