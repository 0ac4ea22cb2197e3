// The add entries: each presets its dialog with the free ids and the
// context of the pressed item, runs it and reloads the page when it was
// accepted with "Refresh" ticked. Also the HDLC counters of a selected
// link and the add-link dialog's lists that depend on other links.
#include "ruvss7brdsignalstacktreewidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <vector>

#include <telvord.h>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "ruv.h"
#include "ss7/ruvhdlc_statedlg.h"
#include "ss7/ruvss7brdsignalstackaddwidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidget.h"
#include "ss7/ruvss7brdsignalstacklinkaddwidget.h"
#include "ss7/ruvss7brdsignalstacklinksetaddwidget.h"
#include "ss7/ruvss7brdsignalstackrouteaddwidget.h"
#include "ss7/ruvss7brdsignalstackroutesetaddwidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ruvss7linkchoices.h"
#include "ss7/ss7itempath.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"

namespace {

constexpr int kDialogX = 300, kDialogY = 200;
constexpr int kMaxStackId = 3;
constexpr int kMaxSetId = 31;
constexpr int kMaxLinkId = 63;
constexpr int kAddMaxSlc = 15;
constexpr int kMaxRouteId = 15;
constexpr int kMaxCicGroupId = 1023;
constexpr int kSpansPerBoard = 8;

// The ids the MC lists under owner; false when the query failed.
bool IdsInUse(SS7_BRD brd, unsigned char type, const SS7_ENTITY_ID &owner, std::vector<int> *ids)
{
    int32_t count = 0;
    uint16_t list[OAM_SS7_ENTITYID_MAX] = {};
    if (OAM_ss7_getentityids(brd.value(), type, owner, &count, list, static_cast<uint8_t>(log2FileFlag)) != 0)
        return false;
    ids->assign(list, list + std::clamp<int32_t>(count, 0, OAM_SS7_ENTITYID_MAX));
    return true;
}

int LowestFree(const std::vector<int> &used)
{
    int id = 0;
    while (std::find(used.begin(), used.end(), id) != used.end())
        ++id;
    return id;
}

// The entry carrying number, else the first (a preset, not an MC value).
void SelectOrFirst(RuvCodeCombo *list, int number)
{
    if (!list->selectCode(number))
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

// The record of kind behind the tree's pressed item.
Ss7ItemPath Pressed(const RuvSS7BrdSignalStackTreeWidget *tree, int kind)
{
    return tree->stackPage() ? Ss7FindItem(tree->stackPage()->stackList(), tree->pressedItem(), kind) : Ss7ItemPath{};
}

// Link sets and route sets: the pressed stack's free set ids and its id;
// the stack, or null when there is none or the MC's list cannot be read.
const SS7_STACK_INFO *PresetSetIds(const RuvSS7BrdSignalStackTreeWidget *tree, unsigned char type, Ss7SetForm &form)
{
    const Ss7ItemPath p = Pressed(tree, kSs7ItemStack);
    std::vector<int> used;
    if (!p.found || !IdsInUse(p.stack->ss7Brd, type, Ss7Entity(p.stack->stackId), &used))
        return nullptr;
    RuvSS7LinkChoices::fillIds(form.idList, 0, kMaxSetId, used);
    form.stackIdEdit->setText(QString::number(p.stack->stackId));
    form.setFormat(p.stack->dpcLen);
    return p.stack;
}

// The name of an unread stack, for the box that tells why an add waits.
QString UnreadStack(const SS7_STACK_INFO *s)
{
    return s && s->unread ? RuvSS7BrdSignalStackTreeWidget::entityName(kSs7ItemStack, {s->stackId}) : QString();
}

const char *const kKindNames[] = {
    nullptr,
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "link set"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "link"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "route set"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "route"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "cic group"),
};

}  // namespace

bool RuvSS7BrdSignalStackTreeWidget::readForAdd(const QString &unreadOwner, std::initializer_list<unsigned char> kinds)
{
    if (!writesOpen_ || !stackPage_)
        return false;
    if (!unreadOwner.isEmpty()) {
        errorMsgBoxText(tr("Error: %1 could not be read: refresh the tree, then add again!").arg(unreadOwner));
        return false;
    }
    for (const unsigned char kind : kinds) {
        if (stackPage_->allRead(kind))
            continue;
        const SS7_BRD brd = stackPage_->ss7Brd();
        errorMsgBoxText(tr("Error: not every %1 of SS7 board[%2:%3] could be read: refresh the tree, then add again!")
                            .arg(tr(kKindNames[kind]), QString::number(brd.nodeNo), QString::number(brd.brdNo)));
        return false;
    }
    return true;
}

bool RuvSS7BrdSignalStackTreeWidget::runAddDialog(QDialog *dialog, const QCheckBox *refresh)
{
    if (!writesOpen_)
        return false;
    dialog->move(kDialogX, kDialogY);
    return dialog->exec() == QDialog::Accepted && refresh->isChecked();
}

void RuvSS7BrdSignalStackTreeWidget::addStackActionProc(bool)
{
    if (!writesOpen_ || !stackPage_ || !stackPage_->boardItem() || stackPage_->boardItem()->brdInfo.brdType != BRD_TYPE_SS7)
        return;
    const RUVBOARD &b = stackPage_->boardItem()->brdInfo;
    const SS7_BRD brd{b.nodeNo, b.brdNo};
    std::vector<int> used;
    if (!IdsInUse(brd, SS7_ENTITY_STACK, Ss7Entity(0), &used))
        return;
    RuvSS7BrdSignalStackAddWidget *d = stackAddDlg_;
    const int lowest = LowestFree(used);
    RuvSS7LinkChoices::fillIds(d->form.stackIdList, 0, kMaxStackId, used, lowest);
    d->entityInfo->stackId = static_cast<uint8_t>(lowest);
    d->entityInfo->ss7brd = brd;
    if (runAddDialog(d, d->options.refreshCheckBox))
        reload();
}

void RuvSS7BrdSignalStackTreeWidget::addLinkSetActionProc(bool)
{
    // The point code typed goes out in the stack's format.
    const Ss7ItemPath p = Pressed(this, kSs7ItemStack);
    if (!p.found || !readForAdd(UnreadStack(p.stack), {}))
        return;
    RuvSS7BrdSignalStackLinkSetAddWidget *d = linkSetAddDlg_;
    const SS7_STACK_INFO *s = PresetSetIds(this, SS7_ENTITY_LINKSET, d->form);
    if (!s)
        return;
    d->entityInfo->dpclen = s->dpcLen;
    d->entityInfo->stackid = s->stackId;
    d->entityInfo->ss7brd = s->ss7Brd;
    if (runAddDialog(d, d->refreshCheckBox))
        reload();
}

void RuvSS7BrdSignalStackTreeWidget::addRouteSetActionProc(bool)
{
    // The stack's format, and its link sets' adjacent point codes.
    const Ss7ItemPath p = Pressed(this, kSs7ItemStack);
    if (!p.found || !readForAdd(UnreadStack(p.stack), {SS7_ENTITY_LINKSET}))
        return;
    RuvSS7BrdSignalStackRouteSetAddWidget *d = routeSetAddDlg_;
    const SS7_STACK_INFO *s = PresetSetIds(this, SS7_ENTITY_ROUTESET, d->form);
    if (!s)
        return;
    *d->entityInfo = Ss7RouteSetContext(*s);
    if (runAddDialog(d, d->refreshCheckBox))
        reload();
}

void RuvSS7BrdSignalStackTreeWidget::addLinkActionProc(bool)
{
    const Ss7ItemPath p = Pressed(this, kSs7ItemLinkSet);
    // A link the MC listed but whose read failed may hold any id, SLC or
    // channel: none is offered as free then.
    if (!p.found || !readForAdd(QString(), {SS7_ENTITY_LINK}))
        return;
    const SS7_LINKSET_INFO &ls = *p.linkSet;
    RuvSS7BrdSignalStackLinkAddWidget *d = linkAddDlg_;
    RuvSS7LinkForm &form = *d->form();
    form.stackIdEdit->setText(QString::number(ls.stackId));
    form.linkSetIdEdit->setText(QString::number(ls.linkSetId));

    std::vector<int> slcs;
    for (const auto &l : ls.links)
        slcs.push_back(RuvSS7LinkChoices::slcOf(l->linkInfo.link));
    RuvSS7LinkChoices::fillIds(form.slcCombo, 0, kAddMaxSlc, slcs);

    form.nodeCombo->setNumbers(RuvSS7LinkChoices::presentNodes(devManager_));
    SelectOrFirst(form.nodeCombo, ls.ss7Brd.nodeNo);
    removeAddLinkChannelNo();

    // Link ids are unique on the SS7 board, whatever the stack.
    std::vector<int> linkIds;
    Ss7ForEachLink(stackPage_->stackList(), [&](const SS7_LINK_INFO &l) { linkIds.push_back(l.linkId); });
    RuvSS7LinkChoices::fillIds(static_cast<RuvCodeCombo *>(form.linkIdField), 0, kMaxLinkId, linkIds);

    d->entityInfo->stackId = ls.stackId;
    d->entityInfo->linkSetId = ls.linkSetId;
    d->entityInfo->ss7BrdNode = ls.ss7Brd.nodeNo;
    d->entityInfo->ss7BrdNo = ls.ss7Brd.brdNo;
    d->changeLinkType(RuvSS7LinkForm::kSs7);
    if (runAddDialog(d, d->refreshBox()))
        reload();
}

void RuvSS7BrdSignalStackTreeWidget::removeAddLinkChannelNo()
{
    if (stackPage_)
        RuvSS7LinkChoices::rebuildChannels(*linkAddDlg_->form(), stackPage_->stackList(), nullptr);
}

void RuvSS7BrdSignalStackTreeWidget::removeModifyLinkSS7LinkId()
{
    if (stackPage_)
        RuvSS7LinkChoices::pruneHostLinkIds(*linkAddDlg_->form(), stackPage_->stackList(), nullptr);
}

void RuvSS7BrdSignalStackTreeWidget::addSignalRouteActionProc(bool)
{
    const Ss7ItemPath p = Pressed(this, kSs7ItemRouteSet);
    // The route ids and link sets in use, and the link sets to offer.
    if (!p.found || !readForAdd(QString(), {SS7_ENTITY_ROUTE, SS7_ENTITY_LINKSET}))
        return;
    const SS7_ROUTESET_INFO &rs = *p.routeSet;
    RuvSS7BrdSignalStackRouteAddWidget *d = routeAddDlg_;
    std::vector<int> routeIds, usedLinkSets;
    for (const auto &r : rs.routes) {
        routeIds.push_back(r->routeId);
        usedLinkSets.push_back(r->routeInfo.SID);
    }
    RuvSS7LinkChoices::fillIds(d->form.routeIdList, 0, kMaxRouteId, routeIds);
    d->form.stackIdEdit->setText(QString::number(rs.stackId));
    d->form.routeSetIdEdit->setText(QString::number(rs.routeSetId));
    // A link set that a route of this route set already uses is not offered again.
    QVector<int> linkSets;
    for (const auto &ls : p.stack->linkSets)
        if (std::find(usedLinkSets.begin(), usedLinkSets.end(), ls->linkSetId) == usedLinkSets.end())
            linkSets << ls->linkSetId;
    d->form.linkSetList->setNumbers(linkSets);
    d->form.linkSetList->setCurrentIndex(linkSets.isEmpty() ? -1 : 0);
    d->form.priority->setText(tr("0"));
    d->entityInfo->stackid = rs.stackId;
    d->entityInfo->routesetid = rs.routeSetId;
    d->entityInfo->ss7brd = rs.ss7Brd;
    if (runAddDialog(d, d->refreshCheckBox))
        reload();
}

void RuvSS7BrdSignalStackTreeWidget::addCICGroupActionProc(bool)
{
    const Ss7ItemPath p = Pressed(this, kSs7ItemStack);
    // The stack's format; the ids and spans the groups of the board hold.
    if (!p.found || !readForAdd(UnreadStack(p.stack), {SS7_ENTITY_CICGRP}))
        return;
    const SS7_STACK_INFO &s = *p.stack;
    RuvSS7BrdSignalStackCICGroupAddWidget *d = cicGroupAddDlg_;
    RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage *tab = d->generalTab();
    QWidget *const *fields = tab->fieldWidgets();
    const auto combo = [fields](RuvSS7CicGroupForm::Field f) { return static_cast<RuvCodeCombo *>(fields[f]); };
    const auto edit = [fields](RuvSS7CicGroupForm::Field f) { return static_cast<QLineEdit *>(fields[f]); };
    const unsigned char node = s.ss7Brd.nodeNo;

    // The dialog's own node and board slots stay quiet while it is preset:
    // the chosen board's spans are read once at the end.
    tab->beginPreset();
    RuvCodeCombo *nodes = combo(RuvSS7CicGroupForm::kNode);
    nodes->setNumbers(RuvSS7LinkChoices::presentNodes(devManager_));
    SelectOrFirst(nodes, node);

    // Boards by the numbers they are listed with: T-slots 0-7, then the
    // fibres' virtual boards 8-15 and 19-26.
    const QVector<int> boards = RuvSS7CicGroupForm::trunkBoards(node, RuvConsoleWindow::devManager(devManager_));
    RuvCodeCombo *boardList = combo(RuvSS7CicGroupForm::kBoard);
    boardList->setNumbers(boards);

    // The first listed board with a span free, and its lowest free span.
    int board = -1, span = 0;
    for (const int b : boards) {
        std::vector<int> spans;
        Ss7ForEachCicGroup(stackPage_->stackList(), [&](const SS7_CICGRP_INFO &g) {
            if (g.trunkBrdNo == b)
                spans.push_back(g.spanNo);
        });
        if (spans.size() < kSpansPerBoard) {
            board = b;
            span = LowestFree(spans);
            break;
        }
    }

    edit(RuvSS7CicGroupForm::kStackId)->setText(QString::number(s.stackId));
    std::vector<int> ids;
    Ss7ForEachCicGroup(stackPage_->stackList(), [&](const SS7_CICGRP_INFO &g) {
        if (g.stackId == s.stackId)
            ids.push_back(g.cicGrpId);
    });
    RuvSS7LinkChoices::fillIds(combo(RuvSS7CicGroupForm::kCicGroupId), 0, kMaxCicGroupId, ids);
    if (board >= 0) {
        edit(RuvSS7CicGroupForm::kBaseCic)->setText(QString::number(32 * (8 * board + span) + 1));
        SelectOrFirst(boardList, board);
    } else {
        boardList->setCurrentIndex(boardList->count() > 0 ? 0 : -1);
    }

    tab->entityInfo.stackId = s.stackId;
    tab->entityInfo.dpcLen = s.dpcLen;
    tab->entityInfo.ss7Brd = s.ss7Brd;
    tab->entityInfo.stackPage = stackPage_;
    // A new group starts without the CLLI texts typed for the one before.
    d->clliTab()->clearTexts();
    d->move(kDialogX, kDialogY);
    tab->endPreset();
    SelectOrFirst(combo(RuvSS7CicGroupForm::kSpan), board >= 0 ? span : -1);
    if (runAddDialog(d, d->refreshCheck()))
        reload();
}

void RuvSS7BrdSignalStackTreeWidget::okHDLCStatusActionProc(bool)
{
    if (!stackPage_)
        return;
    // The links whose counters could not be read, each with the MC's reason.
    QStringList failures;
    const auto tellFailures = [&failures] {
        if (!failures.isEmpty())
            errorMsgBoxText(failures.join(QLatin1Char('\n')));
    };
    for (QTreeWidgetItem *selected : selectedItems()) {
        pressedItem_ = dynamic_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(selected);
        const Ss7ItemPath p = Ss7FindItem(stackPage_->stackList(), pressedItem_, kSs7ItemLink);
        // A host link has no signalling channel of its own.
        if (!p.found || RuvSS7LinkChoices::isHost(p.link->linkInfo.link))
            continue;
        const SS7_LINK_INFO &l = *p.link;
        const QString node = QString::number(l.ss7Brd.nodeNo), board = QString::number(l.ss7Brd.brdNo),
                      link = QString::number(l.linkId);
        HM_HDLC_STAT stat;
        std::memset(&stat, 0, sizeof stat);
        if (OAM_com_hdlcstat(l.ss7Brd.nodeNo, l.ss7Brd.brdNo, BRD_TYPE_SS7, l.linkInfo.link.SignalCh[2], &stat,
                             static_cast<uint8_t>(log2FileFlag)) != 0) {
            failures << tr("Error: failed to read the HDLC state @SS7(%1.%2.%3) [%4]!")
                            .arg(node, board, link, errorText(OAM_sr_lasterr()));
            continue;
        }
        // Those not read are told before the one shown.
        tellFailures();
        hdlcStateDlg_->showCounters(tr("Signal Channel HDLC State @SS7(%1.%2.%3)").arg(node, board, link), stat);
        hdlcStateDlg_->move(kDialogX, kDialogY);
        hdlcStateDlg_->exec();
        return;
    }
    tellFailures();
}
