// The span tree of a signal board dialog's D-channel tab: one item per
// trunk board slot with its eight spans (state, line type, alias), and the
// virtual trunk boards an SDH fibre board carries (or all of them when the
// tab's "Show All Span" is ticked) with their virtual spans. It owns every
// item; the tab's tree only shows those it was given. Each item's record
// names the span and the PRI board the dragged spans are to serve.
#ifndef KESTRUN_RUVSIGNALBRDPRISPANTREE_H
#define KESTRUN_RUVSIGNALBRDPRISPANTREE_H

#include <QCoreApplication>
#include <QIcon>
#include <QList>

#include "boards/ruvboard.h"

class RuvPriD_ChannelTreeWidgetItem;
class RuvRefreshPassGuard;
class RuvSignalBrdPriDChannelCfgTabPage;

class RuvSignalBrdPriSpanTree {
    Q_DECLARE_TR_FUNCTIONS(RuvSignalBrdPriSpanTree)

public:
    static constexpr int kTrunkBoards = 8;
    static constexpr int kSpans = 8;
    static constexpr int kVirtualBoards = 16;
    // At most two fibres are shown, eight virtual trunk boards each.
    static constexpr int kMaxFibres = 2;

    explicit RuvSignalBrdPriSpanTree(RuvSignalBrdPriDChannelCfgTabPage *page);
    ~RuvSignalBrdPriSpanTree();
    RuvSignalBrdPriSpanTree(const RuvSignalBrdPriSpanTree &) = delete;
    RuvSignalBrdPriSpanTree &operator=(const RuvSignalBrdPriSpanTree &) = delete;

    // The top level of the tab's tree: the trunk board slots of the node
    // (all eight as plain trunk boards while "Show All Span" is ticked),
    // then the virtual trunk boards shown. current: the dialog's board.
    void fill(int node, const QList<RUVBOARD *> &tSlots, const RUVBOARD &current, RuvRefreshPassGuard &guard);
    // The top level as the node's trunk boards alone: item t shows and keeps
    // tSlots[t] (at most eight); nothing is read from the MC.
    void fillTrunkBoards(const QList<RUVBOARD *> &tSlots);
    // Re-reads the spans of every trunk board (an empty slot loses its span
    // items) and stamps pri into every record.
    void updateSpans(const RUVBOARD &pri, RuvRefreshPassGuard &guard);
    // The board labels in the language now installed (spans show numbers).
    void retranslate();

    RuvPriD_ChannelTreeWidgetItem *trunkItem(int t) const { return trunkItems_.value(t); }
    RuvPriD_ChannelTreeWidgetItem *virtualBoardItem(int i) const { return virtualBoardItems_.value(i); }
    // Virtual span s of virtual board i is item 8i + s.
    RuvPriD_ChannelTreeWidgetItem *virtualSpanItem(int k) const { return virtualSpanItems_.value(k); }
    // Board number of virtual board i: 8..15, then 19..26.
    static int virtualBoardNo(int i);

private:
    static QString trunkLabel(int t, unsigned char brdType);
    void showTrunkBoards(int node, const QList<RUVBOARD *> &tSlots, bool showAll);
    void addVirtualBoards(int count, int node, const RUVBOARD &current);
    void refreshTrunkSpans(RuvPriD_ChannelTreeWidgetItem *board, const RUVBOARD &pri, RuvRefreshPassGuard &guard);
    void readSpanConfigs(RuvPriD_ChannelTreeWidgetItem *board, RuvRefreshPassGuard &guard);
    void removeSpanItems(RuvPriD_ChannelTreeWidgetItem *board);

    RuvSignalBrdPriDChannelCfgTabPage *page_;
    QList<RuvPriD_ChannelTreeWidgetItem *> trunkItems_;
    QList<RuvPriD_ChannelTreeWidgetItem *> virtualBoardItems_;
    QList<RuvPriD_ChannelTreeWidgetItem *> virtualSpanItems_;
    QIcon spanIcons_[kTrunkBoards * kSpans];
};

#endif
