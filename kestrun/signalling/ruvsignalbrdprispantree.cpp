/*
 * Keeps three fixed pools of tree items, built once in the constructor, and lends them to the
 * page's tree as they are needed. Filling chooses which pooled items stand at the top level and
 * writes node, board number and type into the trunk records. Updating then takes those records as
 * its input, so it reads the boards the last fill named: it creates missing trunk spans, refreshes
 * their state, then their configuration and label. Virtual items are only placed and stamped; no
 * span state is read for them. Taking an item out of the tree does not delete it, since the pools
 * own it until the destructor.
 */
#include "ruvsignalbrdprispantree.h"

#include <algorithm>
#include <cstring>

#include "nodes/ruvchassisrules.h"
#include "ruv.h"
#include "ruvprid_channeltreewidget.h"
#include "ruvprid_channeltreewidgetitem.h"
#include "ruvsignalbrdpridchannelcfgtabpage.h"
#include "spans/ruvspanstatusreader.h"
#include "telvord.h"
#include "widgets/ruvrefreshpassguard.h"
#include "widgets/ruvtreeitems.h"

namespace {

// Board type of a slot without a board; updateSpans tests for it to drop the slot's span items
// instead of reading them.
constexpr unsigned char kNoBoard = 255;
// The span of virtual board 7 that does not exist: the first eight virtual
// boards carry 63 spans.
constexpr int kMissingVirtualSpan = 63;

using Item = RuvPriD_ChannelTreeWidgetItem;

// The picture of a trunk board kind; null for anything else.
const char *trunkPicture(unsigned char type)
{
    const RuvChassisRules::SlotPicture picture = RuvChassisRules::spanPicture(type);
    // A picture counts only when keepsType is set. Null makes the callers choose the empty picture
    // and the "Uninstall" label.
    return picture.keepsType ? picture.path : nullptr;
}

// The item starts without parent or tree, so the caller must put it in a pool or under a board, or
// nothing will delete it.
Item *makeItem(const QString &text, unsigned char kind)
{
    auto *item = new Item(nullptr, {text});
    item->setKind(kind);
    return item;
}

}  // namespace

// Virtual boards are indexed after the eight trunk boards: i = 8 is looked up as 16, which is
// board number 19.
int RuvSignalBrdPriSpanTree::virtualBoardNo(int i) { return RuvSpanStatusReader::virtualBoardNumber(kTrunkBoards + i); }

RuvSignalBrdPriSpanTree::RuvSignalBrdPriSpanTree(RuvSignalBrdPriDChannelCfgTabPage *page) : page_(page)
{
    const QIcon spanIcon = RuvSpanStatusReader::icon(":/images/pri_d_channel.bmp");
    for (QIcon &icon : spanIcons_)
        icon = spanIcon;
    for (int t = 0; t < kTrunkBoards; ++t) {
        Item *item = makeItem(QStringLiteral("[%1]Uninstall").arg(t), Item::BoardItem);
        // No board until the first fill: nothing is read for it.
        item->info()->spanBrd.brdNo = static_cast<unsigned char>(t);
        item->info()->spanBrd.brdType = kNoBoard;
        trunkItems_.append(item);
    }
    const QIcon boardIcon = RuvSpanStatusReader::icon(":/images/RIO_BRD-4000.bmp");
    for (int i = 0; i < kVirtualBoards; ++i) {
        // Spans carry their board's number, as the board items show it.
        const auto boardNo = static_cast<unsigned char>(virtualBoardNo(i));
        Item *board = makeItem(QString(), Item::BoardItem);
        board->setIcon(0, boardIcon);
        board->info()->spanBrd.brdNo = boardNo;
        virtualBoardItems_.append(board);
        for (int s = 0; s < kSpans; ++s) {
            Item *span = makeItem(QString(), Item::SpanItem);
            span->setIcon(0, spanIcon);
            span->info()->span = static_cast<unsigned char>(s);
            span->info()->spanBrd.brdNo = boardNo;
            // Appending board by board fixes the index that addVirtualBoards relies on: span 3 of
            // board 2 is item 8 * 2 + 3 = 19. The span gets its parent only when its board is
            // first shown.
            virtualSpanItems_.append(span);
        }
    }
    // Gives the virtual items their first text. The trunk items are not in a tree yet and keep the
    // text set above.
    retranslate();
}

RuvSignalBrdPriSpanTree::~RuvSignalBrdPriSpanTree()
{
    QList<QTreeWidgetItem *> all;
    for (const QList<Item *> *pool : {&trunkItems_, &virtualBoardItems_, &virtualSpanItems_})
        for (Item *item : *pool)
            all << item;
    // The page must drop its references while the items still exist.
    if (page_)
        page_->forgetSpanTreeItems(all);
    // Out of the tree and away from their parents first, so each is deleted once.
    for (Item *board : std::as_const(virtualBoardItems_))
        board->takeChildren();
    // Trunk spans are in no pool, so they are deleted here; the virtual spans were only detached,
    // because the list of all items holds them too.
    for (Item *board : std::as_const(trunkItems_))
        qDeleteAll(board->takeChildren());
    for (QTreeWidgetItem *item : std::as_const(all))
        if (QTreeWidget *tree = item->treeWidget(); tree && !item->parent())
            tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
    qDeleteAll(all);
}

void RuvSignalBrdPriSpanTree::fill(int node, const QList<RUVBOARD *> &tSlots, const RUVBOARD &current,
                                   RuvRefreshPassGuard &guard)
{
    if (!page_)
        return;
    RuvPriD_ChannelTreeWidget *tree = page_->spanTreeWidget();
    const bool showAll = page_->isShowAllSpanChecked();
    showTrunkBoards(node, tSlots, showAll);
    if (showAll) {
        addVirtualBoards(kVirtualBoards, node, current);
        return;
    }

    const auto logFlag = static_cast<unsigned char>(log2FileFlag);
    uint8_t fiber = 0;
    // If this read or the next one fails, the virtual boards in the tree stay as they were.
    if (guard.call([&] { return OAM_com_chkbrdexistEx(node, &fiber, logFlag); }) != 0)
        return;
    FIBER_BRD_INFO info;
    std::memset(&info, 0, sizeof info);
    if (guard.call([&] { return OAM_opt_getfiberbrdinfo(static_cast<unsigned char>(node), &info, logFlag); }) != 0)
        return;
    // Counted before any board is added, so the loop at the end looks only at rows that were there
    // already. With 24 rows and one fibre, keep is 8 + 8 = 16 and rows 23 down to 16 are taken
    // out.
    const int count = tree->topLevelItemCount();
    int keep = kTrunkBoards;
    if (fiber == BRD_TYPE_FIBERTRUNK && count > 0) {
        // Eight boards for each fibre, capped at two: one fibre gives 8, three give 16, which is
        // the whole pool.
        const int boards = kSpans * std::min<int>(info.FiberNum, kMaxFibres);
        addVirtualBoards(boards, node, current);
        keep += boards;
    }
    for (int i = count - 1; i >= keep; --i)
        tree->takeTopLevelItem(i);
}

void RuvSignalBrdPriSpanTree::fillTrunkBoards(const QList<RUVBOARD *> &tSlots)
{
    // Node 0 has no effect here, as the node is used only when all spans are shown.
    if (page_)
        showTrunkBoards(0, tSlots, false);
}

void RuvSignalBrdPriSpanTree::showTrunkBoards(int node, const QList<RUVBOARD *> &tSlots, bool showAll)
{
    RuvPriD_ChannelTreeWidget *tree = page_->spanTreeWidget();
    const int slotCount = showAll ? kTrunkBoards : std::min<int>(tSlots.size(), kTrunkBoards);
    for (int t = 0; t < slotCount; ++t) {
        Item *item = trunkItems_[t];
        RUVBOARD &b = item->info()->spanBrd;
        // The record is copied, so the list's boards need not outlive this call; its pointers must
        // not be null.
        b = t < tSlots.size() ? *tSlots[t] : RUVBOARD{};
        // Every slot now passes for a trunk board, so updateSpans will read all eight.
        if (showAll) {
            b.nodeNo = static_cast<unsigned char>(node);
            b.brdNo = static_cast<unsigned char>(t);
            b.brdType = BRD_TYPE_TRUNK;
        }
        const char *picture = trunkPicture(b.brdType);
        item->setIcon(0, RuvSpanStatusReader::icon(picture ? picture : ":/images/Null.bmp"));
        item->setText(0, trunkLabel(t, b.brdType));
        item->setSizeHint(0, QSize(100, 18));
        if (!item->treeWidget())
            tree->addTopLevelItem(item);
    }
}

QString RuvSignalBrdPriSpanTree::trunkLabel(int t, unsigned char brdType)
{
    // The label follows the picture, not the presence of a board: a board of a kind without a
    // trunk picture also reads "Uninstall".
    return trunkPicture(brdType) ? tr("[%1] Trunk interface board").arg(t) : tr("[%1] Uninstall").arg(t);
}

void RuvSignalBrdPriSpanTree::retranslate()
{
    // Trunk items outside the tree are skipped; showTrunkBoards labels them when it adds them.
    for (int t = 0; t < trunkItems_.size(); ++t)
        if (trunkItems_[t]->treeWidget())
            trunkItems_[t]->setText(0, trunkLabel(t, trunkItems_[t]->info()->spanBrd.brdType));
    for (Item *board : std::as_const(virtualBoardItems_))
        board->setText(0, RuvSpanStatusReader::virtualBoardText(board->info()->spanBrd.brdNo));
    for (Item *span : std::as_const(virtualSpanItems_))
        span->setText(0, tr("[%1]Virtual Trunk span").arg(span->info()->span));
}

void RuvSignalBrdPriSpanTree::addVirtualBoards(int count, int node, const RUVBOARD &current)
{
    RuvPriD_ChannelTreeWidget *tree = page_->spanTreeWidget();
    // Only adds boards and updates their records; taking away surplus ones is left to fill.
    for (int i = 0; i < count && i < kVirtualBoards; ++i) {
        Item *board = virtualBoardItems_[i];
        board->info()->spanBrd.nodeNo = static_cast<unsigned char>(node);
        board->info()->priBrd = current;
        if (!board->treeWidget())
            tree->addTopLevelItem(board);
        for (int k = kSpans * i; k < kSpans * (i + 1); ++k) {
            // 8 * 7 + 7 = 63 is the last span of virtual board 7. It never gets a parent, but
            // keeps its place in the pool so that later indices still hold.
            if (k == kMissingVirtualSpan)
                continue;
            Item *span = virtualSpanItems_[k];
            span->info()->spanBrd.nodeNo = static_cast<unsigned char>(node);
            span->info()->priBrd = current;
            // Keeps a repeated fill from adding the same span twice.
            if (!span->parent())
                board->addChild(span);
        }
    }
}

void RuvSignalBrdPriSpanTree::updateSpans(const RUVBOARD &pri, RuvRefreshPassGuard &guard)
{
    for (Item *board : std::as_const(trunkItems_)) {
        if (board->info()->spanBrd.brdType == kNoBoard) {
            removeSpanItems(board);
            continue;
        }
        board->info()->priBrd = pri;
        // Must run before readSpanConfigs, which goes through the existing children and would find
        // none on a new board.
        refreshTrunkSpans(board, pri, guard);
        readSpanConfigs(board, guard);
    }
    for (const QList<Item *> *pool : {&virtualBoardItems_, &virtualSpanItems_})
        for (Item *item : *pool)
            if (item->info()->spanBrd.brdType != kNoBoard)
                item->info()->priBrd = pri;
}

void RuvSignalBrdPriSpanTree::refreshTrunkSpans(Item *board, const RUVBOARD &pri, RuvRefreshPassGuard &guard)
{
    const RUVBOARD &b = board->info()->spanBrd;
    // Span items are created only when there are none and are updated in place afterwards, so
    // pointers to them stay good from one pass to the next.
    if (board->childCount() == 0)
        for (int s = 0; s < kSpans; ++s) {
            Item *span = makeItem(QStringLiteral("[%1]").arg(s), Item::SpanItem);
            span->info()->spanBrd = b;
            board->addChild(span);
        }
    const RuvSpanStatusReader reader(b.nodeNo, &guard);
    for (int s = 0; s < kSpans && s < board->childCount(); ++s) {
        auto *span = static_cast<Item *>(board->child(s));
        // A resetting span is not asked; a failed read gives zeros.
        const RuvTrunkSpanStatus status =
            reader.spanResetting(b.brdNo, s) ? RuvTrunkSpanStatus{} : reader.readTrunkSpan(b.brdNo, s);
        // Only boards 0..7 have span icons.
        if (status.read && b.brdNo < kTrunkBoards)
            span->setIcon(0, spanIcons_[kSpans * b.brdNo + s]);
        PRI_SPAN_TREE_ITEM_INFO &rec = *span->info();
        rec.priBrd = pri;
        rec.spanBrd.nodeNo = b.nodeNo;
        rec.spanBrd.brdNo = b.brdNo;
        rec.span = static_cast<unsigned char>(s);
        // Written after a failed read too, so the record does not keep the state of an earlier
        // pass.
        rec.active = status.active;
        rec.alarm = status.alarm;
        rec.sslip = status.txSlip;
        rec.rslip = status.rxSlip;
    }
}

void RuvSignalBrdPriSpanTree::readSpanConfigs(Item *board, RuvRefreshPassGuard &guard)
{
    const RUVBOARD &b = board->info()->spanBrd;
    const auto logFlag = static_cast<unsigned char>(log2FileFlag);
    for (int s = 0; s < board->childCount(); ++s) {
        SPAN_CFG cfg;
        std::memset(&cfg, 0, sizeof cfg);
        // On failure the span keeps its earlier label and configuration, and the next span is
        // still tried.
        if (guard.call([&] { return OAM_mb_getspancfg(b.nodeNo, b.brdNo, s, &cfg, logFlag); }) != 0)
            continue;
        auto *span = static_cast<Item *>(board->child(s));
        QString text = span->text(0);
        // Cuts the label back to its number before rebuilding it: "[3]E1:abc" has its first
        // bracket at 2, so three characters stay, "[3]". Without this each pass would append the
        // type and alias again.
        text.truncate(text.indexOf(QLatin1Char(']')) + 1);
        static const char *const kLineTypes[] = {"E1", "T1", "J1"};
        // The type is an index into the table, 0 giving E1 and 2 giving J1; a larger value adds no
        // type.
        if (cfg.spantype <= 2)
            text += QLatin1String(kLineTypes[cfg.spantype]);
        char alias[OAM_MB_ALIAS_ROOM];
        std::memset(alias, 0, sizeof alias);
        // The result is not checked, because the alias is optional: an empty buffer just leaves it
        // out of the label.
        guard.call([&] { return OAM_mb_getspanalias(b.nodeNo, b.brdNo, s, alias, logFlag); });
        // Ends the text even when the alias fills the whole buffer.
        alias[sizeof alias - 1] = '\0';
        if (alias[0] != '\0')
            text += QLatin1Char(':') + fromConsole(alias);
        // The length is that of the record's field, so SPAN_CFG must be at least as large.
        std::memcpy(span->info()->spanCfg, &cfg, sizeof span->info()->spanCfg);
        span->setText(0, text);
    }
}

// With the children gone, refreshTrunkSpans builds a new set once the slot has a board again.
void RuvSignalBrdPriSpanTree::removeSpanItems(Item *board)
{
    // Nobody may keep a span item past this point.
    RuvTreeItems::deleteChildren(board,
                                 [this](const QList<QTreeWidgetItem *> &gone) { page_->forgetSpanTreeItems(gone); });
}
