// Construction, context menus, presses and releases, refresh and expand.
#include "ruvss7brdsignalstacktreewidget.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <utility>
#include <vector>

#include "ss7/ruvhdlc_statedlg.h"
#include "ss7/ruvss7brdsignalstackaddwidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidget.h"
#include "ss7/ruvss7brdsignalstacklinkaddwidget.h"
#include "ss7/ruvss7brdsignalstacklinksetaddwidget.h"
#include "ss7/ruvss7brdsignalstackrouteaddwidget.h"
#include "ss7/ruvss7brdsignalstackroutesetaddwidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"

namespace {

using Tree = RuvSS7BrdSignalStackTreeWidget;
using Slot = void (Tree::*)(bool);

// One action shows either the expand or the collapse text, chosen by treeExpanded_.
const char *const kExpandText = QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Ex&pand ALL");
const char *const kCollapseText = QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Collapse All");
const char *const kBatchText = QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Batch Circuit Group Config");

// One menu line: an entry with its slot, a separator (no text), the shared
// refresh and expand entries, or a batch entry (present, disabled, and
// unconnected until the batch dialog exists).
struct Entry {
    enum Kind { Action, Separator, Refresh, Expand, Batch } kind;
    const char *text = nullptr;
    Slot slot = nullptr;
};

constexpr Entry Sep{Entry::Separator};
constexpr Entry Refresh{Entry::Refresh};
constexpr Entry Expand{Entry::Expand};
constexpr Entry BatchEntry{Entry::Batch, kBatchText};
// The caller has to wrap the text in QT_TRANSLATE_NOOP: it reaches tr() later through a pointer,
// where the translation tools cannot see the literal.
constexpr Entry Act(const char *text, Slot slot)
{
    return Entry{Entry::Action, text, slot};
}

// Indexed by Menu, and item types are used as the same index, so the order of the blocks matters:
// root, stack, link set, link, route set, route, CIC group. menu has to lie between 0 and Menus -
// 1. The table is built at the first call and kept, so the returned reference stays valid.
const std::vector<Entry> &MenuEntries(int menu)
{
    static const std::vector<Entry> kMenus[] = {
        {Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Add Stack"), &Tree::addStackActionProc), BatchEntry,
         Sep, Refresh, Expand},
        {Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Add &Link Set"), &Tree::addLinkSetActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Add Ro&ute Set"), &Tree::addRouteSetActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Add C&IC Group"), &Tree::addCICGroupActionProc),
         BatchEntry, Sep,
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Active Stack"), &Tree::activeStackActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "D&eactive Stack"), &Tree::deactiveStackActionProc),
         Sep, Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Delete Stack"), &Tree::deleteStackActionProc),
         Sep, Refresh, Expand},
        {Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Add &Link"), &Tree::addLinkActionProc), Sep,
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Activate Link Set"), &Tree::activeLinkSetActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "D&eactivate Link Set"),
             &Tree::deactiveLinkSetActionProc),
         Sep,
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Delete Link Set"), &Tree::deleteLinkSetActionProc),
         Sep, Refresh, Expand},
        {Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Activate Link"), &Tree::activeLinkActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "D&eactivate Link"), &Tree::deactiveLinkActionProc),
         Sep, Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Delete Link"), &Tree::deleteLinkActionProc),
         Sep, Refresh, Expand, Sep,
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&OK HDLC State"), &Tree::okHDLCStatusActionProc)},
        {Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Add Signal Rou&te"), &Tree::addSignalRouteActionProc),
         Sep,
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Activate Signal Route Set"),
             &Tree::activateSignalRouteSetActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "D&eactivate Signal Route Set"),
             &Tree::deactivateSignalRouteSetActionProc),
         Sep,
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Delete Signal Route Set"),
             &Tree::deleteSignalRouteSetActionProc),
         Sep, Refresh, Expand},
        {Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Activate Signal Route"),
             &Tree::activateSignalRouteActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "D&eactivate Signal Route"),
             &Tree::deactivateSignalRouteActionProc),
         Sep,
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Delete Signal Route"),
             &Tree::deleteSignalRouteActionProc),
         Sep, Refresh, Expand},
        {Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Activate CIC Group"),
             &Tree::activateCICGroupActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "D&eactivate CIC Group"),
             &Tree::deactivateCICGroupActionProc),
         Sep,
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Block Circuit Group"),
             &Tree::blockCircuitGroupActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Unblock Circuit Group"),
             &Tree::unblockCircuitGroupActionProc),
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Re&set Circuit Group"),
             &Tree::resetCircuitGroupActionProc),
         Sep,
         Act(QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Delete Circuit Group"),
             &Tree::deleteCICGroupActionProc),
         Sep, Refresh, Expand},
    };
    return kMenus[menu];
}

}  // namespace

// stackPage_ is null when the parent is not the configuration page; presses, Refresh and reload()
// test for that and do without the page. The dialogs are children of the tree and are deleted with
// it.
RuvSS7BrdSignalStackTreeWidget::RuvSS7BrdSignalStackTreeWidget(QWidget *parent)
    : QTreeWidget(parent),
      stackPage_(qobject_cast<RuvSS7BrdSignalStackCfgTabPage *>(parent)),
      stackAddDlg_(new RuvSS7BrdSignalStackAddWidget(this)),
      linkSetAddDlg_(new RuvSS7BrdSignalStackLinkSetAddWidget(this)),
      linkAddDlg_(new RuvSS7BrdSignalStackLinkAddWidget(this)),
      hdlcStateDlg_(new RuvHDLC_StateDlg(this)),
      routeSetAddDlg_(new RuvSS7BrdSignalStackRouteSetAddWidget(this)),
      routeAddDlg_(new RuvSS7BrdSignalStackRouteAddWidget(this)),
      cicGroupAddDlg_(new RuvSS7BrdSignalStackCICGroupAddWidget(this))
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Whatever moves the current item (a click, the arrow keys, a re-layout),
    // the page's pane follows it; under a held mouse button it follows at
    // the release, so that no pane swapped in or out moves the rows while
    // the button is down.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        // A null current item, as when the tree is emptied, emits nothing; under a held button it
        // also takes back a pane that was due.
        auto *item = dynamic_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(current);
        if (mouseHeld_)
            paneDue_ = item != nullptr;
        else if (item)
            emit clickedSS7BrdSignalStackItem(item);
    });
    connect(linkAddDlg_, &RuvSS7BrdSignalStackLinkAddWidget::isChangeChannelSig, this, &Tree::removeAddLinkChannelNo);
    connect(linkAddDlg_, &RuvSS7BrdSignalStackLinkAddWidget::removeLinkSS7LinkId, this,
            &Tree::removeModifyLinkSS7LinkId);
    // Has to come first: it fills actionTexts_ and writeActions_, which retranslateMenus() and
    // setWritesOpen() walk.
    buildContextMenus();
    retranslateMenus();
    attachBatchDialog();
    setWritesOpen(false);  // until a board's stacks were read
}

RuvSS7BrdSignalStackTreeWidget::~RuvSS7BrdSignalStackTreeWidget() = default;

// Clears both together, because pressedStack_ is found through pressedItem_.
void RuvSS7BrdSignalStackTreeWidget::clearPressed()
{
    pressedItem_ = nullptr;
    pressedStack_ = nullptr;
}

// Makes the menus in one pass over the table. Refresh and expand are single actions added to every
// menu, so a new text or state shows in all of them at once; the other entries get an action of
// their own in each menu.
void RuvSS7BrdSignalStackTreeWidget::buildContextMenus()
{
    refreshAction_ = new QAction(this);
    expandCollapseAction_ = new QAction(this);
    connect(refreshAction_, &QAction::triggered, this, &Tree::refreshActionProc);
    connect(expandCollapseAction_, &QAction::triggered, this, &Tree::expandOrCollapseTreeActionProc);
    // The expand action stays out of this list because its text depends on treeExpanded_;
    // retranslateMenus() sets it separately.
    actionTexts_.emplace_back(refreshAction_, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "&Refresh"));
    for (int m = 0; m < Menus; ++m) {
        menus_[m] = new QMenu(this);
        for (const Entry &e : MenuEntries(m)) {
            switch (e.kind) {
            case Entry::Separator:
                menus_[m]->addSeparator();
                break;
            case Entry::Refresh:
                menus_[m]->addAction(refreshAction_);
                break;
            case Entry::Expand:
                menus_[m]->addAction(expandCollapseAction_);
                break;
            case Entry::Batch:
            case Entry::Action: {
                auto *a = new QAction(this);
                menus_[m]->addAction(a);
                actionTexts_.emplace_back(a, e.text);
                // Batch entries carry no slot and are left unconnected here.
                if (e.slot)
                    connect(a, &QAction::triggered, this, e.slot);
                // Collects the entries that setWritesOpen() switches. The HDLC state entry is left
                // out, so it remains usable while writes are closed, as do refresh and expand.
                if (e.kind == Entry::Action && e.slot != &Tree::okHDLCStatusActionProc)
                    writeActions_.push_back(a);
                if (e.kind == Entry::Batch) {
                    // The table has a batch entry in the root and stack menus alone, so a menu
                    // other than the root one must be the stack menu here. A batch entry in a
                    // third menu would overwrite stackBatchAction_.
                    a->setEnabled(false);
                    (m == RootMenu ? rootBatchAction_ : stackBatchAction_) = a;
                }
                break;
            }
            }
        }
    }
}

// Starts from the stored source texts each time, never from the text now shown, so languages can
// be switched in any order.
void RuvSS7BrdSignalStackTreeWidget::retranslateMenus()
{
    for (const auto &[action, text] : actionTexts_)
        action->setText(tr(text));
    expandCollapseAction_->setText(tr(treeExpanded_ ? kCollapseText : kExpandText));
}

void RuvSS7BrdSignalStackTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateMenus();
    QTreeWidget::changeEvent(event);
}

// Batch entries are not in the list, so opening the writes does not enable them.
void RuvSS7BrdSignalStackTreeWidget::setWritesOpen(bool open)
{
    writesOpen_ = open;
    for (QAction *a : writeActions_)
        a->setEnabled(open);
}

// The CIC group type is mapped by name, while the other types serve directly as the index. A type
// outside the range gives null, so the caller has to check.
QMenu *RuvSS7BrdSignalStackTreeWidget::contextMenu(int itemType) const
{
    if (itemType == kSs7ItemCicGroup)
        return menus_[CicGroupMenu];
    return itemType >= 0 && itemType < Menus ? menus_[itemType] : nullptr;
}

// The link form and the CIC group form keep the pointer for themselves, so a new manager has to
// come through here to reach them.
void RuvSS7BrdSignalStackTreeWidget::setDevManager(CRuvDevManager *manager)
{
    devManager_ = manager;
    linkAddDlg_->form()->devManager = manager;
    cicGroupAddDlg_->generalTab()->setDevManager(manager);
}

// Records what was pressed before the base class handles the event, because the release uses it to
// choose the menu.
void RuvSS7BrdSignalStackTreeWidget::mousePressEvent(QMouseEvent *event)
{
    pressedItem_ = dynamic_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(itemAt(event->pos()));
    if (pressedItem_ && stackPage_) {
        // Null when the pressed item is not the one a stack in the list points to, as for a link;
        // then no stack id is sent.
        pressedStack_ =
            Ss7Find(stackPage_->stackList(), [this](const SS7_STACK_INFO &s) { return s.item == pressedItem_; });
        if (pressedStack_)
            emit propagateCurrentStackID(pressedStack_->stackId);
    }
    // The item is told by the current-item change the press makes, at the
    // release, so that the pane shows the item the tree highlights. A press
    // on the current item changes nothing: its pane shows again, as when it
    // was chosen.
    QTreeWidgetItem *const before = currentItem();
    // Set before the base class runs, because its change of current item calls the handler
    // connected in the constructor. That handler must already see the button as held, so that it
    // marks the pane as due and does not emit.
    mouseHeld_ = true;
    paneDue_ = false;
    QTreeWidget::mousePressEvent(event);
    // Pressing the item that is already current brings no currentItemChanged, so the pane is
    // marked as due by hand. A press on empty space has no pressed item and marks nothing.
    if (pressedItem_ && currentItem() == before && before == pressedItem_)
        paneDue_ = true;
}

// The base class finishes first, then the pane follows, and the menu opens last, over rows that
// have already settled.
void RuvSS7BrdSignalStackTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    // With two buttons down the first release changes nothing here; the pane waits until the last
    // one is up.
    if (event->buttons() == Qt::NoButton)
        mouseLetGo();
    if (event->button() == Qt::RightButton) {
        // A right click beside the items opens the root menu. On an item the type selects the
        // menu, and min() brings a type above CicGroupMenu down to that menu, in line with
        // contextMenu().
        if (!pressedItem_)
            popupMenu(RootMenu);
        else if (pressedItem_->itemType >= kSs7ItemStack && pressedItem_->itemType <= kSs7ItemCicGroup)
            popupMenu(static_cast<Menu>(std::min<int>(pressedItem_->itemType, CicGroupMenu)));
    }
}

void RuvSS7BrdSignalStackTreeWidget::mouseLetGo()
{
    // Cleared before the signal goes out, so a change of current item made by a receiver is told
    // at once and not held back.
    mouseHeld_ = false;
    // The highlighted item, wherever a move with the button down took it.
    auto *current = dynamic_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(currentItem());
    // exchange() resets the flag before the signal, so a nested call does not emit a second time.
    // It stands first in the condition, so the flag is cleared even when there is no current item.
    if (std::exchange(paneDue_, false) && current)
        emit clickedSS7BrdSignalStackItem(current);
}

// Once the focus is gone the release may not arrive here. Without this the button would count as
// held and the pane would stop following the arrow keys. If the release does come later, paneDue_
// is already false unless the current item moved in between.
void RuvSS7BrdSignalStackTreeWidget::focusOutEvent(QFocusEvent *event)
{
    if (mouseHeld_)
        mouseLetGo();
    QTreeWidget::focusOutEvent(event);
}

// The same for a tree hidden under a held button, for instance by a change of tab.
void RuvSS7BrdSignalStackTreeWidget::hideEvent(QHideEvent *event)
{
    if (mouseHeld_)
        mouseLetGo();
    QTreeWidget::hideEvent(event);
}

// popup() returns at once, so the release handler ends while the menu is still open; the choice
// arrives later through the action's triggered signal.
void RuvSS7BrdSignalStackTreeWidget::popupMenu(Menu menu)
{
    if (menu == RootMenu)
        rootBatchAction_->setEnabled(false);
    menus_[menu]->popup(QCursor::pos());
}

// The one place here that changes tree, flag and text together. After expanding, the flag is true
// and the entry offers to collapse.
void RuvSS7BrdSignalStackTreeWidget::setTreeExpanded(bool expanded)
{
    expanded ? expandAll() : collapseAll();
    treeExpanded_ = expanded;
    expandCollapseAction_->setText(tr(expanded ? kCollapseText : kExpandText));
}

// The reload comes first, so that expanding covers the items it brought in.
void RuvSS7BrdSignalStackTreeWidget::refreshActionProc(bool)
{
    if (!stackPage_)
        return;
    stackPage_->reloadSS7SignalStack();
    setTreeExpanded(true);
}

void RuvSS7BrdSignalStackTreeWidget::expandOrCollapseTreeActionProc(bool)
{
    setTreeExpanded(!treeExpanded_);
}

// Unlike the menu's Refresh, this does not expand the tree afterwards and leaves treeExpanded_ as
// it is.
void RuvSS7BrdSignalStackTreeWidget::reload()
{
    if (stackPage_)
        stackPage_->reloadSS7SignalStack();
}
