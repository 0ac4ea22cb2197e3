/*
 * Keeps a registry of recent component resets in four file-wide lists: mother boards, spans,
 * R-slot boards and C-slot boards. resetAndRegisterComponent sends a reset and, on success, adds
 * an entry stamped with now(). The queries search the lists without looking at an entry's age, so
 * it counts until a removeInfo pass deletes it. Those passes run from the timer of a
 * RuvResetBoardContext, which therefore has to exist, with an event loop running, for entries to
 * expire.
 */
#include "ruvresetboardcontext.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

#include "telvord.h"

namespace {
constexpr uint32_t kResetShowSeconds = 20;

ResetClock g_clock;

QList<RESET_MB_INFO *> g_mbList;
QList<RESET_SPAN_INFO *> g_spanList;
QList<RESET_BRD_INFO *> g_rSlotList;
QList<RESET_BRD_INFO *> g_cSlotList;

uint32_t now()
{
    return g_clock ? g_clock() : static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

template <typename T>
void expire(QList<T *> &list, uint32_t t)
{
    for (auto it = list.begin(); it != list.end();) {
        // With 20 seconds, an entry stamped 100 stays from t = 100 through 120 and goes at 121. It
        // also goes at t = 99, so setting the clock back does not prolong an entry.
        const uint32_t stamp = (*it)->time;
        // 64-bit sum: a stamp near the end of the 32-bit range must not wrap.
        if (stamp <= t && uint64_t(t) <= uint64_t(stamp) + kResetShowSeconds) {
            ++it;
        } else {
            delete *it;
            it = list.erase(it);
        }
    }
}

template <typename T>
void freeAll(QList<T *> &list)
{
    qDeleteAll(list);
    list.clear();
}
}  // namespace

// Entries already listed keep their old stamps, so after a switch to a clock that reads earlier
// the next pass drops them.
void setResetClock(ResetClock clock) { g_clock = std::move(clock); }

// Duplicates are not checked: a mother board reset twice has two entries and counts as resetting
// until the later one expires.
void addResetMotherBoardInfo(unsigned char node) { g_mbList.append(new RESET_MB_INFO{node, now()}); }

void addResetSpanInfo(unsigned char node, unsigned char board, unsigned char span)
{
    g_spanList.append(new RESET_SPAN_INFO{node, board, span, now()});
}

void addResetRslotBoardInfo(unsigned char node, unsigned char slot)
{
    g_rSlotList.append(new RESET_BRD_INFO{node, slot, now()});
}

void addResetCslotBoardInfo(unsigned char node, unsigned char slot)
{
    g_cSlotList.append(new RESET_BRD_INFO{node, slot, now()});
}

int boardResetComponent(unsigned char brdType, unsigned char brdNo, int slotBase, unsigned char nodeType)
{
    switch (brdType) {
    case BRD_TYPE_DSP:
    case BRD_TYPE_XOIP:
    case BRD_TYPE_M3G: return kResetCslotBase + brdNo;
    // PRI board 2 gets 32 + 2 = 34 on a node with signalling in C-slots and 16 + 2 = 18 elsewhere,
    // also when the node type is unknown.
    case BRD_TYPE_PRI:
    case BRD_TYPE_SS7:
    case BRD_TYPE_SIP: return (signallingInCSlots(nodeType) ? kResetCslotBase : kResetRslotBase) + brdNo;
    default:
        if (slotBase >= 0)
            return slotBase + brdNo;
        return brdType == BRD_TYPE_MB ? 0 : -1;
    }
}

int nodeBoardResetComponent(unsigned char node, unsigned char brdType, unsigned char brdNo)
{
    return boardResetComponent(brdType, brdNo, -1, modelNodeType(node));
}

// Reverses the numbering: 34 becomes C-slot 2, and 147 becomes board (147 - 128) / 8 = 2, span 147
// % 8 = 3. The plain remainder works because the span base 128 is itself a multiple of 8.
void registerComponentReset(unsigned char node, int component)
{
    constexpr int kSpanBase = 128;
    constexpr int kSpansPerBoard = 8;
    if (component == 0)
        addResetMotherBoardInfo(node);
    else if (component >= kResetRslotBase && component < kResetRslotBase + 4)
        addResetRslotBoardInfo(node, static_cast<unsigned char>(component - kResetRslotBase));
    else if (component >= kResetCslotBase && component < kResetCslotBase + 16)
        addResetCslotBoardInfo(node, static_cast<unsigned char>(component - kResetCslotBase));
    else if (component >= kSpanBase && component < kSpanBase + 8 * kSpansPerBoard)
        addResetSpanInfo(node, static_cast<unsigned char>((component - kSpanBase) / kSpansPerBoard),
                         static_cast<unsigned char>(component % kSpansPerBoard));
}

int resetAndRegisterComponent(unsigned char node, int component)
{
    const int rc = OAM_mb_resetcomponent(node, component);
    // Only result 0 makes an entry; otherwise a component whose reset failed would be shown as
    // resetting.
    if (rc == 0)
        registerComponentReset(node, component);
    return rc;
}

QList<RESET_MB_INFO *> resetMotherBoardInfoList() { return g_mbList; }
QList<RESET_SPAN_INFO *> resetSpanInfoList() { return g_spanList; }
QList<RESET_BRD_INFO *> resetRslotBoardInfoList() { return g_rSlotList; }
QList<RESET_BRD_INFO *> resetCslotBoardInfoList() { return g_cSlotList; }

namespace {
template <typename T, typename Match>
bool anyEntry(const QList<T *> &list, Match match)
{
    return std::any_of(list.begin(), list.end(), [&](const T *e) { return match(*e); });
}

bool slotIn(const QList<RESET_BRD_INFO *> &list, unsigned char node, unsigned char slot)
{
    return anyEntry(list, [&](const RESET_BRD_INFO &e) { return e.node == node && e.slot == slot; });
}
}  // namespace

bool motherBoardResetting(unsigned char node)
{
    return anyEntry(g_mbList, [&](const RESET_MB_INFO &e) { return e.node == node; });
}

bool cslotBoardResetting(unsigned char node, unsigned char slot) { return slotIn(g_cSlotList, node, slot); }

bool rslotBoardResetting(unsigned char node, unsigned char slot) { return slotIn(g_rSlotList, node, slot); }

bool componentResetting(unsigned char node, int component)
{
    // An entry for the node's mother board answers for each of its components, whatever the
    // number.
    if (motherBoardResetting(node))
        return true;
    if (component >= kResetRslotBase && component < kResetRslotBase + 4)
        return rslotBoardResetting(node, static_cast<unsigned char>(component - kResetRslotBase));
    if (component >= kResetCslotBase && component < kResetCslotBase + 16)
        return cslotBoardResetting(node, static_cast<unsigned char>(component - kResetCslotBase));
    return false;
}

bool spanResetting(unsigned char node, unsigned char board, unsigned char span)
{
    return anyEntry(g_spanList, [&](const RESET_SPAN_INFO &e) {
        return e.node == node && e.board == board && e.span == span;
    });
}

RuvResetBoardContext::RuvResetBoardContext(QWidget *parent) : QWidget(parent), timer(new QTimer(this))
{
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &RuvResetBoardContext::removeInfo);
    timer->start();
}

// The lists are globals that outlive this object, so they are cleared as well as freed. Pointers
// taken from the copied lists are invalid afterwards.
RuvResetBoardContext::~RuvResetBoardContext()
{
    freeAll(g_cSlotList);
    freeAll(g_rSlotList);
    freeAll(g_spanList);
    freeAll(g_mbList);
}

void RuvResetBoardContext::removeInfo()
{
    const uint32_t t = now();
    expire(g_cSlotList, t);
    expire(g_rSlotList, t);
    expire(g_spanList, t);
    expire(g_mbList, t);
}
