// A stand-in node property dialog for board-dialog tests: the refresh hold
// the real node dialogs use, slot records like theirs (node number, slot
// index, type 255, kind 5/6/7) and board dialogs a test hands in. It counts
// destroySelf where a node dialog would emit it. It is a widget, so a board
// dialog under test can take it as its parent as it takes a node dialog.
#ifndef KESTRUN_TESTS_FAKE_NODE_CONTEXT_H
#define KESTRUN_TESTS_FAKE_NODE_CONTEXT_H

#include <QList>
#include <QObject>
#include <QWidget>

#include <array>

#include "nodes/ruvboarddialog.h"
#include "nodes/ruvnodedialogcontext.h"
#include "nodes/ruvrefreshhold.h"

namespace krig {

class FakeNodeContext : public QWidget, public RuvNodeDialogContext {
public:
    explicit FakeNodeContext(int node = 1) : node_(node)
    {
        QObject::connect(&hold, &RuvRefreshHold::lastReleased, this, [this] { ++destroySelfCount; });
        fill(cSlots, 5);
        fill(rSlots, 6);
        fill(tSlots, 7);
    }

    int nodeNo() const override { return node_; }
    void acquireRefreshTimer(int intervalMs) override { hold.acquire(intervalMs); }
    void releaseRefreshTimer() override { hold.release(); }
    QList<RUVBOARD *> cSlotBoards() override { return list(cSlots); }
    QList<RUVBOARD *> rSlotBoards() override { return list(rSlots); }
    QList<RUVBOARD *> tSlotBoards() override { return list(tSlots); }
    RuvBoardDialog *spanSubBoardDialog() override { return spanDialog; }
    RuvBoardDialog *signalBoardDialog() override { return signalDialog; }
    RuvBoardDialog *subResourceBoardDialog() override { return resourceDialog; }

    RuvRefreshHold hold;
    int destroySelfCount = 0;
    std::array<RUVBOARD, 16> cSlots{};
    std::array<RUVBOARD, 4> rSlots{};
    std::array<RUVBOARD, 8> tSlots{};
    RuvBoardDialog *spanDialog = nullptr;
    RuvBoardDialog *signalDialog = nullptr;
    RuvBoardDialog *resourceDialog = nullptr;

private:
    template <size_t N>
    void fill(std::array<RUVBOARD, N> &records, int kind)
    {
        for (size_t i = 0; i < N; ++i) {
            records[i].iconKind = kind;
            records[i].nodeNo = static_cast<unsigned char>(node_);
            records[i].brdNo = static_cast<unsigned char>(i);
            records[i].brdType = 255;
        }
    }
    template <size_t N>
    static QList<RUVBOARD *> list(std::array<RUVBOARD, N> &records)
    {
        QList<RUVBOARD *> out;
        for (RUVBOARD &b : records)
            out.append(&b);
        return out;
    }

    int node_;
};

}  // namespace krig

#endif
