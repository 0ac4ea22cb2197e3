// The pane of the entity the operator clicked: which one shows, and what
// the page writes into its record and fields. The link pane's time-slot
// and host-link-id lists leave out what the other links use.
#include "ruvss7brdsignalstackcfgtabpage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSplitter>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "ruv.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinksetmodifywidget.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutemodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutesetmodifywidget.h"
#include "ss7/ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ruvss7linkchoices.h"
#include "ss7/ss7itempath.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvnumberedit.h"

namespace {

using Page = RuvSS7BrdSignalStackCfgTabPage;
using Cic = RuvSS7CicGroupForm;

// The state value is the index into the table, so the order of the texts is their meaning: 0 shows
// "Link set unavailable", 3 "Transfer restricted". QT_TRANSLATE_NOOP just marks a text for the
// translation tools; ShowState translates it when it is shown, through Page::tr, whose context
// must be the class name written here.
const char *const kLinkSetStates[] = {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Link set unavailable"),
                                      QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Link set available"),
                                      QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Transfer prohibit"),
                                      QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Transfer restricted")};
const char *const kRouteSetStates[] = {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Destination Unaccessible"),
                                       QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Destination Accessible")};
const char *const kRouteStates[] = {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Route Unavailable"),
                                    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Route Available")};

// A value's text from its table; keep: leave the field as it was for a value
// outside the table (else it is emptied).
template <std::size_t N>
void ShowState(QLineEdit *field, unsigned value, const char *const (&texts)[N], bool keep)
{
    // N comes from the array itself, so a text added to a table widens the accepted range by one.
    // The parameter is unsigned, so a negative state turns into a huge number and counts as
    // outside the table.
    if (value < N)
        field->setText(Page::tr(texts[value]));
    else if (!keep)
        field->clear();
}

// Selects the entry carrying an MC value; a value the list does not hold
// selects nothing (never the first entry), and the pane's Set stays
// disabled.
bool Select(RuvCodeCombo *list, int number) { return list->selectCode(number); }

// Writes a point code as three parts, split according to format, which callers pass as the
// record's dpcLen. The array parameter is really a pointer, so the caller has to supply three
// valid fields; the compiler does not check the count.
void ShowPointCode(QLineEdit *const fields[3], int code, int format)
{
    QString texts[3];
    pointCodeToText(code, format, texts);
    RuvNumberEdit::limitPointCode(fields, format);
    for (int i = 0; i < 3; ++i)
        fields[i]->setText(texts[i]);
}

// The field array holds plain QWidget pointers and the cast is not checked at run time. f must
// name a field that is a line edit; a combo's field goes through CicCombo instead.
QLineEdit *CicEdit(QWidget *const *fields, Cic::Field f)
{
    return static_cast<QLineEdit *>(fields[f]);
}
RuvCodeCombo *CicCombo(QWidget *const *fields, Cic::Field f)
{
    return static_cast<RuvCodeCombo *>(fields[f]);
}

// Upper end of the time slots listed on a CIC group's status tab; fillCicGroupPane cuts a longer
// range off here.
constexpr int kLastTimeSlot = 31;
// The link pane offers the codes 0 to 15, sixteen in all, before those of the set's other links
// are taken out.
constexpr int kMaxSlc = 15;

}  // namespace

// Links the tree and the link pane's general tab to this page. Qt adds a new connection on each
// connect call, so running this twice would run every slot twice per signal.
void RuvSS7BrdSignalStackCfgTabPage::connectPanes()
{
    connect(treeWidget_, &RuvSS7BrdSignalStackTreeWidget::clickedSS7BrdSignalStackItem, this,
            &Page::clickedSS7BrdSignalStackItemProc);
    RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage *tab = linkPane_->generalTab();
    connect(tab, &RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::isChangeChannelSig, this,
            &Page::removeModifyLinkChannelNo);
    connect(tab, &RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::removeLinkSS7LinkId, this,
            &Page::removeModifyLinkSS7LinkId);
}

// Hands the same manager to the page, the link form, the CIC group tab and the tree. The fill
// methods build their node lists from devManager_, so a holder left out here would work from a
// different manager than the lists it shows.
void RuvSS7BrdSignalStackCfgTabPage::setDevManager(CRuvDevManager *manager)
{
    devManager_ = manager;
    linkPane_->generalTab()->form()->devManager = manager;
    cicGroupPane_->generalTab()->setDevManager(manager);
    treeWidget_->setDevManager(manager);
}

// Puts a pane below the tree and makes it usable again: it undoes both the hiding done by a click
// on another item and the disabling done by retirePane. It does not fill the pane.
void RuvSS7BrdSignalStackCfgTabPage::showPane(QWidget *pane)
{
    splitter_->addWidget(pane);  // a pane already there moves to the end
    pane->setEnabled(true);
    pane->show();
}

// Maps an item type to its pane, or to null for a type without one, such as a CIC group set. The
// click handler takes null as "show nothing", but followModel passes the result straight to
// retirePane, which dereferences it, so shown_ must not keep a type that is missing here.
QWidget *RuvSS7BrdSignalStackCfgTabPage::paneOf(int itemType) const
{
    switch (itemType) {
    case kSs7ItemStack:
        return stackPane_;
    case kSs7ItemLinkSet:
        return linkSetPane_;
    case kSs7ItemLink:
        return linkPane_;
    case kSs7ItemRouteSet:
        return routeSetPane_;
    case kSs7ItemRoute:
        return routePane_;
    case kSs7ItemCicGroup:
        return cicGroupPane_;
    default:
        return nullptr;
    }
}

// Reduces a path to board and ids, which can be looked up again after the records behind the path
// have been replaced. A link or route also needs the id of its set: link 3 of link set 2 gives
// setId 2 and id 3.
RuvSS7BrdSignalStackCfgTabPage::ShownEntity RuvSS7BrdSignalStackCfgTabPage::entityOf(int itemType,
                                                                                     const Ss7ItemPath &p)
{
    ShownEntity e;
    // This test has to come before the path's records are read. The untouched entity returned here
    // is the same value the page stores when no entity is shown.
    if (!p.found)
        return e;
    e.type = itemType;
    e.brd = p.stack->ss7Brd;
    e.stackId = p.stack->stackId;
    switch (itemType) {
    case kSs7ItemLinkSet:
        e.id = p.linkSet->linkSetId;
        break;
    case kSs7ItemLink:
        e.setId = p.linkSet->linkSetId;
        e.id = p.link->linkId;
        break;
    case kSs7ItemRouteSet:
        e.id = p.routeSet->routeSetId;
        break;
    case kSs7ItemRoute:
        e.setId = p.routeSet->routeSetId;
        e.id = p.route->routeId;
        break;
    case kSs7ItemCicGroup:
        e.id = p.cicGroup->cicGrpId;
        break;
    default:
        e.type = 0;  // the stack pane follows the current stack instead
        break;
    }
    return e;
}

// Goes from the remembered ids to the tree item and from there to a fresh path, so no record
// pointer is kept between calls. The path comes back empty when nothing is shown, when the entity
// has left the model, or when it is unread.
Ss7ItemPath RuvSS7BrdSignalStackCfgTabPage::findShown() const
{
    const QTreeWidgetItem *item = shownItem();
    const Ss7ItemPath p = item ? Ss7FindItem(stackList_, item, shown_.type) : Ss7ItemPath{};
    // An entity whose last read failed has no pane: it would write what was read before.
    return Ss7PathRead(p) ? p : Ss7ItemPath{};
}

// Looks the shown entity up by its ids alone, without asking whether its last read succeeded;
// findShown adds that check. Null means that nothing is shown or that the entity or one of its
// parents is gone.
QTreeWidgetItem *RuvSS7BrdSignalStackCfgTabPage::shownItem() const
{
    const ShownEntity &e = shown_;
    QTreeWidgetItem *item = nullptr;
    for (const auto &s : stackList_) {
        // A stack id is matched together with its board, so equal ids on two boards are told
        // apart. Once an item is found the remaining stacks are skipped and the first match
        // stands.
        if (item || s->ss7Brd != e.brd || s->stackId != e.stackId)
            continue;
        const auto linkSet = [&](int id) {
            return Ss7Find(s->linkSets, [id](const SS7_LINKSET_INFO &r) { return r.linkSetId == id; });
        };
        const auto routeSet = [&](int id) {
            return Ss7Find(s->routeSets, [id](const SS7_ROUTESET_INFO &r) { return r.routeSetId == id; });
        };
        switch (e.type) {
        case kSs7ItemLinkSet:
            if (const SS7_LINKSET_INFO *ls = linkSet(e.id))
                item = ls->item;
            break;
        case kSs7ItemLink:
            if (const SS7_LINKSET_INFO *ls = linkSet(e.setId))
                if (const SS7_LINK_INFO *l =
                        Ss7Find(ls->links, [&](const SS7_LINK_INFO &r) { return r.linkId == e.id; }))
                    item = l->item;
            break;
        case kSs7ItemRouteSet:
            if (const SS7_ROUTESET_INFO *rs = routeSet(e.id))
                item = rs->item;
            break;
        case kSs7ItemRoute:
            if (const SS7_ROUTESET_INFO *rs = routeSet(e.setId))
                if (const SS7_ROUTE_INFO *r =
                        Ss7Find(rs->routes, [&](const SS7_ROUTE_INFO &x) { return x.routeId == e.id; }))
                    item = r->item;
            break;
        case kSs7ItemCicGroup:
            // The remembered entity does not say which set a CIC group belongs to, so the stack's
            // sets are searched in turn, and the first group with the id is kept.
            for (const auto &set : s->cicGroupSets)
                if (const SS7_CICGRP_INFO *g =
                        Ss7Find(set->cicGroups, [&](const SS7_CICGRP_INFO &r) { return r.cicGrpId == e.id; }))
                    item = item ? item : g->item;
            break;
        default:
            break;
        }
    }
    return item;
}

void RuvSS7BrdSignalStackCfgTabPage::blankPane(QWidget *pane)
{
    // A pane without its entity shows no choice of one, nor defaults, nor
    // the values of the entity it showed.
    for (RuvCodeCombo *box : pane->findChildren<RuvCodeCombo *>())
        box->selectNone();
    // The line edit inside an editable combo box is also found by findChildren. It is left alone
    // because it belongs to the combo, whose choice was dealt with above.
    for (QLineEdit *edit : pane->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(edit->parentWidget()))
            edit->clear();
}

// Takes a pane out of use without deleting it or removing it from the splitter. Disabling it as
// well as hiding it keeps it unusable until showPane, or followModel for the stack pane, enables
// it again.
void RuvSS7BrdSignalStackCfgTabPage::retirePane(QWidget *pane)
{
    pane->hide();
    pane->setEnabled(false);
    blankPane(pane);
    if (pane == cicGroupPane_) {
        // Its circuit watch acts on the group too.
        if (QWidget *watch = cicGroupPane_->statusTab()->watchAllDlg())
            watch->close();
    }
}

// Brings the panes in line with the model after it has changed. For an entity that is still there
// it refreshes the state displays alone and does not refill the pane, so what the operator has
// typed but not yet set is kept.
void RuvSS7BrdSignalStackCfgTabPage::followModel()
{
    if (shown_.type) {
        const Ss7ItemPath p = findShown();
        if (p.found) {
            showStates(p);
        } else {
            // The pane has to be looked up before shown_ is reset, because the reset wipes the
            // type it is found by.
            retirePane(paneOf(shown_.type));
            shown_ = ShownEntity{};
        }
    }
    // Without a readable current stack there is nothing to fall back on, so the method ends here
    // and does not bring the stack pane up.
    if (!currentStack_ || currentStack_->unread) {
        retirePane(stackPane_);
        return;
    }
    stackPane_->setEnabled(true);
    // With no other pane left below the tree, the current stack's shows again.
    bool paneShown = false;
    // isHidden asks whether the pane itself was hidden, not whether it is on screen. A pane
    // therefore still counts as shown while the page around it is out of view, where isVisible
    // would say no.
    for (int i = 2; i < splitter_->count(); ++i)
        paneShown = paneShown || !splitter_->widget(i)->isHidden();
    if (!paneShown)
        showPane(stackPane_);
}

// Moves the tree's current row to what the panes show: the shown entity if there is one, else the
// current stack if its pane is up. With neither, the row stays where it is.
void RuvSS7BrdSignalStackCfgTabPage::alignTree()
{
    QTreeWidgetItem *item = shown_.type                                 ? shownItem()
                            : currentStack_ && !stackPane_->isHidden() ? currentStack_->item
                                                                         : nullptr;
    if (item && treeWidget_->currentItem() != item)
        treeWidget_->setCurrentItem(item);
}

// Refills the pane after a record was read again, provided it is the one on display. Records are
// compared by address, so the caller must pass the record in the model and not a scratch copy, and
// must have cleared its unread mark first, since findShown gives an empty path for an unread one.
void RuvSS7BrdSignalStackCfgTabPage::refillShown(int itemType, const void *record)
{
    if (!shown_.type || shown_.type != itemType)
        return;
    // The path of a link also carries its link set, and that of a route its route set, so the
    // inner record is tested first below. Testing linkSet first would compare a shown link's set
    // with the link and never match.
    const Ss7ItemPath p = findShown();
    // The deepest record of the path is the shown member itself.
    const void *shown = p.link ? static_cast<const void *>(p.link)
                        : p.route ? static_cast<const void *>(p.route)
                        : p.cicGroup ? static_cast<const void *>(p.cicGroup)
                        : p.linkSet ? static_cast<const void *>(p.linkSet)
                                    : static_cast<const void *>(p.routeSet);
    if (p.found && shown == record)
        fillPane(itemType, p);
}

// Updates just what the MC reports and leaves the editable fields alone. The path must be that of
// shown_, because the record for its type is dereferenced without a check.
void RuvSS7BrdSignalStackCfgTabPage::showStates(const Ss7ItemPath &p)
{
    switch (shown_.type) {
    case kSs7ItemLinkSet:
        // A link set state outside the table, such as 4, empties the field, while the route set
        // and route cases below keep the text already there. The fill methods pass the same flags,
        // so a refresh and a refill agree.
        ShowState(linkSetPane_->form.status, p.linkSet->linkSetInfo.st, kLinkSetStates, false);
        break;
    case kSs7ItemLink:
        linkPane_->statusTab()->showLinkState(p.link->linkInfo.st, p.link->linkInfo.cnt);
        break;
    case kSs7ItemRouteSet:
        ShowState(routeSetPane_->form.status, p.routeSet->routeSetInfo.dpcst, kRouteSetStates, true);
        break;
    case kSs7ItemRoute:
        ShowState(routePane_->form.status, p.route->routeInfo.st, kRouteStates, true);
        break;
    case kSs7ItemCicGroup: {
        RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage *status = cicGroupPane_->statusTab();
        // The tab decodes a slot from its own copy of the states, so the copy is renewed first.
        // The chosen slot has not changed and the combo has no change to report, hence the direct
        // call to its handler with the present index.
        status->statusRecord = SS7_CICGRP_STATUS(*p.cicGroup);
        status->currentIndexChangedProc(status->timeSlotCombo()->currentIndex());
        break;
    }
    default:
        break;
    }
}

// Resolves the clicked item to its records, remembers it as the shown entity, hides the other
// panes, then fills and shows the matching one. An item whose records are unread gets no pane.
void RuvSS7BrdSignalStackCfgTabPage::clickedSS7BrdSignalStackItemProc(const RuvSS7BrdSignalStackTreeWidgetItem *item)
{
    // A load moves the current item as it drops and reorders items; it
    // lines the tree up with the panes when it is done.
    if (treeQuiet_ || !item)
        return;
    const Ss7ItemPath p = Ss7FindItem(stackList_, item, item->itemType);
    // A CIC group set has no pane: none shows while it is current.
    shown_ = entityOf(item->itemType, p);
    // Index 0 is the tree, so the loop below stops at 1. Hiding a widget leaves it in the
    // splitter, and the count does not change while the loop runs.
    QWidget *pane = Ss7PathRead(p) ? paneOf(item->itemType) : nullptr;
    // The pane that stays is not taken out and put back: the tree keeps
    // its size and its rows where they are.
    for (int i = splitter_->count() - 1; i >= 1; --i)
        if (splitter_->widget(i) != pane)
            splitter_->widget(i)->hide();
    // shown_ was set above even for an item that gets no pane. It is reset so that followModel,
    // alignTree and refillShown do not act on an entity that is not on display.
    if (!pane) {
        shown_ = ShownEntity{};
        return;
    }
    // The current stack changes here on a click on a stack item alone. A click on a link or route
    // below another stack leaves it as it is.
    if (item->itemType == kSs7ItemStack)
        currentStack_ = p.stack;
    // This assignment replaces the whole edit record, so it has to come before fillPane, which
    // then puts the route set's ID, dpc and rta into it. The other way round those three would be
    // lost.
    if (item->itemType == kSs7ItemRouteSet)
        *routeSetPane_->entityInfo = Ss7RouteSetContext(*p.stack);
    // The CIC pane is shown before it is filled; the others after.
    if (pane == cicGroupPane_)
        showPane(pane);
    fillPane(item->itemType, p);
    showPane(pane);
}

// Shared by the click handler and refillShown. The path must hold the record that belongs to
// itemType: apart from the stack case, the fill methods dereference it unchecked.
void RuvSS7BrdSignalStackCfgTabPage::fillPane(int itemType, const Ss7ItemPath &p)
{
    switch (itemType) {
    case kSs7ItemStack:
        fillStackPane(p.stack);
        break;
    case kSs7ItemLinkSet:
        fillLinkSetPane(p.linkSet);
        break;
    case kSs7ItemLink:
        fillLinkPane(p.link);
        break;
    case kSs7ItemRouteSet:
        fillRouteSetPane(p.routeSet);
        break;
    case kSs7ItemRoute:
        fillRoutePane(p.route);
        break;
    case kSs7ItemCicGroup:
        fillCicGroupPane(p.cicGroup);
        break;
    default:
        break;
    }
}

// Also called after a single re-read of the current stack. A null or unread stack leaves the pane
// untouched, so old values are not loaded as if they had just been read.
void RuvSS7BrdSignalStackCfgTabPage::fillStackPane(const SS7_STACK_INFO *stack)
{
    if (stack && !stack->unread)
        stackPane_->loadStack(*stack);
}

// Fills two things that must agree: the edit record behind the pane, with the ids and board that
// identify the link set, and the visible fields. The point code is split by the set's own dpcLen.
void RuvSS7BrdSignalStackCfgTabPage::fillLinkSetPane(const SS7_LINKSET_INFO *ls)
{
    SS7_LINKSET_EDIT_INFO &rec = *linkSetPane_->entityInfo;
    const int32_t apc = ls->linkSetInfo.apc;
    rec.apc = apc;
    rec.dpclen = ls->dpcLen;
    rec.stackid = ls->stackId;
    rec.linksetid = ls->linkSetId;
    rec.ss7brd = ls->ss7Brd;
    Ss7SetForm &f = linkSetPane_->form;
    f.idEdit->setText(QString::number(ls->linkSetId));
    f.stackIdEdit->setText(QString::number(ls->stackId));
    ShowPointCode(f.pointCode, apc, ls->dpcLen);
    ShowState(f.status, ls->linkSetInfo.st, kLinkSetStates, false);
}

// Writes just the route set's own values. The rest of the edit record is the stack context set by
// the click handler, which a refill through refillShown leaves in place.
void RuvSS7BrdSignalStackCfgTabPage::fillRouteSetPane(const SS7_ROUTESET_INFO *rs)
{
    SS7_ROUTESET_EDIT_INFO &rec = *routeSetPane_->entityInfo;
    const int32_t dpc = rs->routeSetInfo.dpc;
    rec.routeset.ID = rs->routeSetInfo.ID;
    rec.routeset.dpc = dpc;
    rec.routeset.rta = rs->routeSetInfo.rta;
    Ss7SetForm &f = routeSetPane_->form;
    f.stackIdEdit->setText(QString::number(rs->stackId));
    f.idEdit->setText(QString::number(rs->routeSetId));
    ShowPointCode(f.pointCode, dpc, rs->dpcLen);
    ShowState(f.status, rs->routeSetInfo.dpcst, kRouteSetStates, true);
}

void RuvSS7BrdSignalStackCfgTabPage::fillRoutePane(const SS7_ROUTE_INFO *r)
{
    SS7_ROUTE_EDIT_INFO &rec = *routePane_->entityInfo;
    rec.stackid = r->stackId;
    rec.routesetid = r->routeSetId;
    rec.ss7brd = r->ss7Brd;
    rec.route.ID = r->routeInfo.ID;
    rec.route.SID = r->routeInfo.SID;
    rec.route.Priority = r->routeInfo.Priority;
    Ss7RouteForm &f = routePane_->form;
    f.stackIdEdit->setText(QString::number(r->stackId));
    f.routeSetIdEdit->setText(QString::number(r->routeSetId));
    f.routeIdEdit->setText(QString::number(r->routeId));
    // A route points at a link set of its stack by id, so these ids are the possible choices. If
    // the record has no list of link sets, the combo is emptied and no choice is made.
    QVector<int> linkSets;
    if (r->stackLinkSets)
        for (const auto &ls : *r->stackLinkSets)
            linkSets << ls->linkSetId;
    f.linkSetList->setNumbers(linkSets);
    // SID is looked up among the ids just listed, so the list has to be filled first. With link
    // sets 1 and 2 and a SID of 3, nothing is selected.
    Select(f.linkSetList, r->routeInfo.SID);
    f.priority->setText(QString::number(r->routeInfo.Priority));
    ShowState(f.status, r->routeInfo.st, kRouteStates, true);
}

// Fills the link pane for both kinds of link. An SS7 link is read through the fields of SS7_LINK,
// a host link through byte positions in the same record. In both branches a list is filled or
// pruned before its value is selected, since a value that is not listed selects nothing.
void RuvSS7BrdSignalStackCfgTabPage::fillLinkPane(const SS7_LINK_INFO *l)
{
    RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage *tab = linkPane_->generalTab();
    RuvSS7LinkForm &form = *tab->form();
    const SS7_LINK &link = l->linkInfo.link;
    const uint8_t *b = RuvSS7LinkChoices::bytes(link);
    const bool host = RuvSS7LinkChoices::isHost(link);

    SS7_LINK_EDIT_INFO &rec = *tab->entityInfo;
    rec.stackId = l->stackId;
    rec.linkSetId = l->linkSetId;
    rec.ss7BrdNode = l->ss7Brd.nodeNo;
    rec.ss7BrdNo = l->ss7Brd.brdNo;
    // The copy must be in place before the channel list is rebuilt further down:
    // removeModifyLinkChannelNo takes the link's own channel from this edit record, and would
    // otherwise use that of the link shown before.
    std::memcpy(&rec.link, &link, sizeof rec.link);
    static_cast<QLineEdit *>(form.linkIdField)->setText(QString::number(l->linkId));
    form.stackIdEdit->setText(QString::number(l->stackId));
    form.linkSetIdEdit->setText(QString::number(l->linkSetId));
    // A host link has no LSSU length of its own (its row is hidden).
    Select(form.lssuCombo, link.LssuLen);

    form.nodeCombo->setNumbers(RuvSS7LinkChoices::presentNodes(devManager_));
    QVector<int> slcs;
    // Lists the codes from 15 down to 0; pruneSlcs then removes the ones taken.
    for (int slc = kMaxSlc; slc >= 0; --slc)
        slcs << slc;
    form.slcCombo->setNumbers(slcs);

    // SLCs of the link set's other links (the edited one known by its id);
    // the edited link keeps its own, whatever kind a link sharing it is.
    const auto pruneSlcs = [&] {
        const SS7_STACK_INFO *s =
            Ss7Find(stackList_, [l](const SS7_STACK_INFO &st) { return st.stackId == l->stackId; });
        const SS7_LINKSET_INFO *ls =
            s ? Ss7Find(s->linkSets, [l](const SS7_LINKSET_INFO &x) { return x.linkSetId == l->linkSetId; }) : nullptr;
        // If the link set is no longer in the model there is nothing to compare with, and the list
        // keeps all sixteen codes.
        if (!ls)
            return;
        const int own = RuvSS7LinkChoices::slcOf(link);
        for (const auto &other : ls->links) {
            const int slc = RuvSS7LinkChoices::slcOf(other->linkInfo.link);
            // With own code 2 and other links on 0, 1 and 2, codes 0 and 1 are removed. Code 2
            // stays, so that the link's present value can still be selected.
            if (other->linkId != l->linkId && slc != own)
                form.slcCombo->removeCode(slc);
        }
    };

    if (host) {
        using H = RuvSS7LinkChoices;
        Select(form.nodeCombo, b[H::kHostNode]);
        tab->changeLinkType(RuvSS7LinkForm::kHost, true);  // rows only: the lists follow
        // The link ids are the borrowed board's, listed before its id is chosen.
        form.rebuildSs7Boards(b[H::kHostNode], false);
        Select(form.ss7BoardCombo, b[H::kHostBoard]);
        // The ids are listed for the node and board stored in the link, so the id can be selected
        // on the next line.
        tab->updateSS7LinkId(b[H::kHostNode], b[H::kHostBoard]);
        Select(form.ss7LinkIdCombo, b[H::kHostLinkId]);
        pruneSlcs();
        Select(form.slcCombo, b[H::kHostSlc]);
        form.priorityEdit->setText(QString::number(b[H::kHostPriority]));
    } else {
        pruneSlcs();
        Select(form.slcCombo, link.LinkSLC);
        form.priorityEdit->setText(QString::number(link.LinkProri));
        form.emergAermEdit->setText(QString::number(link.sdTie));
        form.normalAermEdit->setText(QString::number(link.sdTin));
        const uint16_t sdT = link.sdT;
        form.suermEdit->setText(QString::number(sdT));
        // SignalCh holds node, board, span and channel in that order, and they are chosen in that
        // order. The channel list is rebuilt from the form, so node, board and span must be set
        // before the rebuild and the channel after it.
        Select(form.nodeCombo, link.SignalCh[0]);
        tab->changeLinkType(RuvSS7LinkForm::kSs7, false);
        Select(form.boardCombo, link.SignalCh[1]);
        Select(form.spanCombo, link.SignalCh[2]);
        removeModifyLinkChannelNo();
        Select(form.chCombo, link.SignalCh[3]);
        // Select answers false for an error type the list does not hold; the tab's change handler
        // is then not run for it.
        if (Select(form.errorTypeCombo, link.ErrorType))
            tab->changeErrorTypeComboProc(link.ErrorType);
        if (link.ErrorType == 1) {
            const uint16_t sdN2 = link.sdN2;
            form.maxMsuEdit->setText(QString::number(link.sdN1));
            form.maxMsuOctetsEdit->setText(QString::number(sdN2));
        }
    }
    linkPane_->statusTab()->showLinkState(l->linkInfo.st, l->linkInfo.cnt);
}

// Runs when the tab signals a channel change and directly from fillLinkPane. The link's own
// channel comes from the edit record and not from the form, so it remains the stored one while the
// operator tries other boards or spans. A host link has none to pass, hence the null.
void RuvSS7BrdSignalStackCfgTabPage::removeModifyLinkChannelNo()
{
    const SS7_LINK &own = linkPane_->generalTab()->entityInfo->link;
    RuvSS7LinkChoices::rebuildChannels(*linkPane_->generalTab()->form(), stackList_,
                                       RuvSS7LinkChoices::isHost(own) ? nullptr : own.SignalCh);
}

// The counterpart for host links. The pointer passed starts at the node byte of the stored record;
// an SS7 link borrows no link id and passes null.
void RuvSS7BrdSignalStackCfgTabPage::removeModifyLinkSS7LinkId()
{
    const SS7_LINK &own = linkPane_->generalTab()->entityInfo->link;
    RuvSS7LinkChoices::pruneHostLinkIds(
        *linkPane_->generalTab()->form(), stackList_,
        RuvSS7LinkChoices::isHost(own) ? RuvSS7LinkChoices::bytes(own) + RuvSS7LinkChoices::kHostNode : nullptr);
}

// Fills the general, CLLI and status tabs from one group record. The values are copied into the
// tabs' own records, so edits made there do not reach the model record directly.
void RuvSS7BrdSignalStackCfgTabPage::fillCicGroupPane(const SS7_CICGRP_INFO *g)
{
    RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage *tab = cicGroupPane_->generalTab();
    SS7_CICGRP_EDIT_INFO &e = tab->entityInfo;
    e.stackId = g->stackId;
    e.cicGrpKey = g->cicGrpKey;
    e.cicGrpId = g->cicGrpId;
    e.dpcLen = g->dpcLen;
    e.dpc = g->dpc;
    e.baseCic = g->baseCic;
    e.trunkNodeNo = g->trunkNodeNo;
    e.trunkBrdNo = g->trunkBrdNo;
    e.spanNo = g->spanNo;
    e.timeSlot = g->timeSlot;
    e.tsNum = g->tsNum;
    e.userPart = g->userPart;
    e.typeControl = g->typeControl;
    e.contCheckReq = g->contCheckReq;
    e.ss7Brd = g->ss7Brd;
    e.stackPage = this;

    QWidget *const *f = tab->fieldWidgets();
    // The whole id: groups above 255 are as much the operator's as the others.
    CicEdit(f, Cic::kCicGroupId)->setText(QString::number(g->cicGrpId));
    CicEdit(f, Cic::kStackId)->setText(QString::number(g->stackId));
    QLineEdit *const dpc[3] = {CicEdit(f, Cic::kDpc0), CicEdit(f, Cic::kDpc1), CicEdit(f, Cic::kDpc2)};
    ShowPointCode(dpc, g->dpc, g->dpcLen);
    CicEdit(f, Cic::kBaseCic)->setText(QString::number(g->baseCic));
    // These three settings are selected by the code the MC holds. A code missing from its list
    // leaves that combo without a choice.
    const std::pair<Cic::Field, unsigned char> choices[] = {
        {Cic::kUserPart, g->userPart}, {Cic::kTypeControl, g->typeControl}, {Cic::kContCheck, g->contCheckReq}};
    for (const auto &[field, code] : choices)
        Select(CicCombo(f, field), code);

    RuvCodeCombo *nodes = CicCombo(f, Cic::kNode);
    // Cut before the node list is refilled, so that filling it here is not taken for a choice by
    // the operator. It also stops the connections from piling up with each group shown. On the
    // first fill the handle is empty and the call does nothing.
    disconnect(cicNodeConnection_);
    nodes->setNumbers(RuvSS7LinkChoices::presentNodes(devManager_));
    Select(nodes, g->trunkNodeNo);
    tab->acceptNode(true);  // the group's own node, as the MC holds it
    RuvCodeCombo *boards = CicCombo(f, Cic::kBoard);
    boards->setNumbers(Cic::trunkBoards(g->trunkNodeNo, RuvConsoleWindow::devManager(devManager_)));
    // The span list below holds the group's span alone; from now on a
    // board the operator picks refills it.
    disconnect(cicBoardConnection_);
    Select(boards, g->trunkBrdNo);
    // The handle is kept so the next fill can cut this connection, and with tab as context Qt
    // drops it when the tab is destroyed. When no board is chosen the handler gets an empty string
    // instead of a number.
    cicBoardConnection_ = connect(boards, &RuvCodeCombo::choiceChanged, tab, [tab, boards] {
        const std::optional<int> board = boards->code();
        tab->boardNumberComboCurrentIndexChanged(board ? QString::number(*board) : QString());
    });
    // Likewise a node the operator picks: its boards, and Modify only for the SS7 board's node.
    cicNodeConnection_ = connect(nodes, &RuvCodeCombo::choiceChanged, tab, [tab, nodes] {
        const std::optional<int> node = nodes->code();
        tab->ruvNodeNumberComboCurrentIndexChanged(node ? QString::number(*node) : QString());
    });
    RuvCodeCombo *spans = CicCombo(f, Cic::kSpan);
    spans->setNumbers({g->spanNo});
    spans->selectCode(g->spanNo);

    RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage *clli = cicGroupPane_->clliTab();
    // Each text travels with the size of its array, so the conversion knows where the field ends.
    // The order, trunk number, local CLLI, remote CLLI, has to match that of clliWidgets, as the
    // loop pairs them by index.
    const std::pair<const char *, std::size_t> texts[] = {{g->trunkNumber, sizeof g->trunkNumber},
                                                          {g->localClli, sizeof g->localClli},
                                                          {g->remoteClli, sizeof g->remoteClli}};
    for (int i = 0; i < 3; ++i)
        clli->clliWidgets()[i]->setText(fromConsoleField(texts[i].first, texts[i].second));
    clli->clliCfg.ss7Brd = g->ss7Brd;
    clli->clliCfg.stackId = g->stackId;
    clli->clliCfg.cicGrpId = g->cicGrpId;
    // The raw bytes are copied at the size of the source array, so the fields in clliCfg must be
    // at least as large as those of the group.
    std::memcpy(clli->clliCfg.trunkNumber, g->trunkNumber, sizeof g->trunkNumber);
    std::memcpy(clli->clliCfg.localClli, g->localClli, sizeof g->localClli);
    std::memcpy(clli->clliCfg.remoteClli, g->remoteClli, sizeof g->remoteClli);

    CicEdit(f, Cic::kStartTimeSlot)->setText(QString::number(g->timeSlot));
    CicEdit(f, Cic::kTimeSlotNumber)->setText(QString::number(g->tsNum));

    RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage *status = cicGroupPane_->statusTab();
    // Must precede filling the slot list, because selecting an entry there decodes its state from
    // this record.
    status->statusRecord = SS7_CICGRP_STATUS(*g);
    RuvCodeCombo *slotList = status->timeSlotCombo();
    QVector<int> timeSlots;
    // The range is cut at slot 31: a start of 16 with 20 slots gives min(35, 31) and lists 16 to
    // 31. With a count of 0 the last slot lies before the first, the loop does not run and the
    // list is empty.
    const int last = std::min(g->timeSlot + g->tsNum - 1, kLastTimeSlot);
    for (int t = g->timeSlot; t <= last; ++t)
        timeSlots << t;
    Cic::fillNumbers(slotList, timeSlots);  // each entry shown decodes its slot's state
    Select(slotList, g->timeSlot);
}
