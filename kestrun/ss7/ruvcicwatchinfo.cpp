/*
 * Polls the circuit states of the listed boards' spans on a worker thread and turns them into
 * counts, cell pictures and cell states. The watch fills request_ under requestMutex_; runPass()
 * copies it into table_, the same table that pollCicGroupStatus() is registered to work on. A pass
 * stores each span's local and then remote reply and counts once at its end, and the table goes
 * out as a copy through polled(). The process-wide g_groupsChanged makes the next pass of each
 * thread ask the spans marked noGroup again.
 */
#include "ruvcicwatchinfo.h"

#include <QThread>

#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "ss7/ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvrefreshpassguard.h"

namespace {

using SpanWatch = RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg;

constexpr int kSlots = 32;
constexpr int kSpans = 8;

// How often the console wrote or read CIC groups (groupsChanged()).
std::atomic<unsigned> g_groupsChanged{0};

// The watch closed, hid or went: the rest of the pass is left.
bool stopAsked()
{
    return QThread::currentThread()->isInterruptionRequested() || RuvMcGate::passAbandoned();
}

}  // namespace

CIC_WATCH_SPAN::CIC_WATCH_SPAN() { forgetStates(); }

// Fills both arrays with 0x01, so every slot reads as not set up. noGroup and readError stay as
// they are; callers set those themselves.
void CIC_WATCH_SPAN::forgetStates()
{
    localValid = 0;
    remoteFailed = 0;
    std::memset(local, kCicNotSetUp, sizeof local);
    std::memset(remote, kCicNotSetUp, sizeof remote);
}

CIC_WATCH_BOARD::CIC_WATCH_BOARD()
{
    for (int s = 0; s < kSpans; ++s)
        spans[s].spanNo = static_cast<unsigned char>(s);
}

int CIC_WATCH_INFO::entryOf(int board)
{
    if (board >= 0 && board <= 15)
        return board;
    // Numbers 16 to 18 belong to no entry: 19 maps to 16, 32 to 29, and 33 falls through to -1.
    if (board >= 19 && board < kEntries + 3)
        return board - 3;
    return -1;
}

void storeCicStates(unsigned char states[32], const unsigned char reply[32], unsigned char timeSlot,
                    unsigned char tsNum)
{
    // Slots outside the range asked for keep their other bits and only gain bit 0. With timeSlot 1
    // and tsNum 31, reply[0] lands in slot 1, reply[30] in slot 31, and slot 0 is just marked.
    for (int t = 0; t < kSlots; ++t)
        states[t] |= kCicNotSetUp;
    // The reply holds 32 states from timeSlot on; nothing lands past slot 31.
    for (int j = 0; j < tsNum && j < kSlots && timeSlot + j < kSlots; ++j)
        states[timeSlot + j] = reply[j];
}

void countCicWatch(CIC_WATCH_INFO *info)
{
    int32_t *n = info->counts;
    std::memset(n, 0, sizeof info->counts);
    for (const CIC_WATCH_BOARD &board : info->boards) {
        if (board.brdNo == CIC_WATCH_BOARD::kFree)
            continue;
        for (const CIC_WATCH_SPAN &span : board.spans) {
            // A span whose last local query failed, or that has no group, adds nothing to any
            // count.
            if (!span.localValid)
                continue;
            for (int t = 0; t < kSlots; ++t) {
                const unsigned char l = span.local[t];
                const unsigned char r = span.remote[t];
                if ((l & kCicNotSetUp) && (r & kCicNotSetUp))
                    continue;
                // Hardware blocks win over maintenance blocks, and a local one over a remote one,
                // so such a circuit is counted once.
                if (l & kCicHardwareBlock) {
                    ++n[CIC_WATCH_INFO::kLocalBlock];
                } else if (r & kCicHardwareBlock) {
                    ++n[CIC_WATCH_INFO::kRemoteBlock];
                } else if ((l | r) & kCicMaintenanceBlock) {
                    // Seen from here: our own block locally, the far end's remotely.
                    if ((l & kCicRmb) || (r & kCicLmb))
                        ++n[CIC_WATCH_INFO::kRemoteBlock];
                    // Not an else: local 0x30 raises both block counts, while local 0x10 with
                    // remote 0x20 is one block seen from both ends and raises only kLocalBlock.
                    if ((l & kCicLmb) || (r & kCicRmb))
                        ++n[CIC_WATCH_INFO::kLocalBlock];
                } else {
                    // Only the local side decides the call state; 0x0C is counted nowhere.
                    switch (l & kCicCallMask) {
                    case 0x00: ++n[CIC_WATCH_INFO::kIdle]; break;
                    case 0x04: ++n[CIC_WATCH_INFO::kCallIn]; break;
                    case 0x08: ++n[CIC_WATCH_INFO::kCallOut]; break;
                    default: break;
                    }
                }
            }
        }
    }
}

void pollCicGroupStatus(void *arg)
{
    auto *info = static_cast<CIC_WATCH_INFO *>(arg);
    RuvRefreshPassGuard pass;
    const auto log = static_cast<uint8_t>(log2FileFlag);
    for (CIC_WATCH_BOARD &board : info->boards) {
        if (board.brdNo == CIC_WATCH_BOARD::kFree)
            continue;
        for (int s = 0; s < kSpans; ++s) {
            if (stopAsked())
                return;
            // The same low bytes go into the request and into storeCicStates(), so replies land on
            // the slots that were really asked for.
            const auto timeSlot = static_cast<unsigned char>(info->timeSlot);
            const auto tsNum = static_cast<unsigned char>(info->tsNum);
            const SpanChRange range{info->node, board.brdNo, static_cast<uint8_t>(s), timeSlot, tsNum};
            CIC_WATCH_SPAN &span = board.spans[s];
            if (span.noGroup)
                continue;
            SpanChCicStatus reply;
            std::memset(&reply, 0, sizeof reply);
            const int local = pass.call([&] { return OAM_ss7_get_local_cicgrp(&range, &reply, log); });
            if (local != 0) {
                // What was read before no longer holds. Only the MC's "no
                // group" marks the span so; another refusal, or a call it
                // did not answer, says nothing of its groups.
                span.forgetStates();
                // Read before the next call through pass, while it still belongs to the local
                // query.
                const int error = pass.lastError();
                if (error == CIC_WATCH_SPAN::kNoGroupRefusal && RuvMcGate::answered(local, error)) {
                    span.noGroup = 1;
                    span.readError = 0;
                } else {
                    // Error 0 becomes -1 so that a failed query never looks like a good one;
                    // noGroup stays 0 and the span is asked again.
                    span.readError = error != 0 ? error : -1;
                }
                continue;
            }
            span.spanNo = static_cast<unsigned char>(s);
            span.localValid = 1;
            span.readError = 0;
            storeCicStates(span.local, reply.cic_status, timeSlot, tsNum);
            // Cleared again so that nothing of the local reply is left in the buffer for the
            // remote query.
            std::memset(&reply, 0, sizeof reply);
            if (stopAsked())
                return;
            if (pass.call([&] { return OAM_ss7_get_remote_cicgrp(&range, &reply, log); }) != 0) {
                // No remote state read: none from before is counted.
                std::memset(span.remote, kCicNotSetUp, sizeof span.remote);
                // localValid stays 1, so the span is still counted, by its local states alone.
                span.remoteFailed = 1;
                continue;
            }
            storeCicStates(span.remote, reply.cic_status, timeSlot, tsNum);
            span.remoteFailed = 0;
        }
    }
    // Reached only by a pass that ran through all boards; an early return leaves the counts as
    // they were.
    countCicWatch(info);
}

QString cicCellPicture(unsigned char local, unsigned char remote, bool remoteFailed)
{
    // A remote side that did not answer has no say.
    const unsigned char r = remoteFailed ? 0 : remote;
    // With both sides known, both must lack the circuit: local 0x01 with remote 0x00 is still
    // drawn by its blocks and call bits.
    const bool notSetUp = remoteFailed ? (local & kCicNotSetUp) : (local & kCicNotSetUp) && (r & kCicNotSetUp);
    if (notSetUp)
        return SpanWatch::iconPath(SpanWatch::kCall, kCicNotSetUp);
    if ((local | r) & kCicHardwareBlock)
        return SpanWatch::iconPath(SpanWatch::kLocalBlock, kCicLhb);
    if ((local | r) & kCicMaintenanceBlock)
        return SpanWatch::iconPath(SpanWatch::kLocalBlock, kCicLmb);
    // By the call bits; 12 has no picture of its own and shows as not set up.
    return SpanWatch::iconPath(SpanWatch::kCall, static_cast<unsigned char>(local & ~kCicNotSetUp));
}

unsigned char cicCellState(unsigned char local, unsigned char remote, bool remoteFailed)
{
    const bool notSetUp = remoteFailed ? (local & kCicNotSetUp) : (local & kCicNotSetUp) && (remote & kCicNotSetUp);
    // Block and call bits survive, only the transient bit goes: local 0x07 is reported as 0x05.
    if (notSetUp)
        return static_cast<unsigned char>((local | kCicNotSetUp) & ~kCicTransient);
    return local;
}

// ---- The poll thread ------------------------------------------------------------

RuvCicGroupPollThread::RuvCicGroupPollThread(QObject *parent) : RuvThread(parent)
{
    // A queued signal can carry the table across threads only once its type is registered.
    qRegisterMetaType<CIC_WATCH_INFO>();
    callback() = pollCicGroupStatus;
    setCallbackArg(&table_);
}

void RuvCicGroupPollThread::setRequest(const CIC_WATCH_INFO &info)
{
    // Copies board numbers only, so the watch's tree items and states never reach the thread's
    // table.
    QMutexLocker lock(&requestMutex_);
    request_.node = info.node;
    request_.timeSlot = info.timeSlot;
    request_.tsNum = info.tsNum;
    for (int k = 0; k < CIC_WATCH_INFO::kEntries; ++k)
        request_.boards[k].brdNo = info.boards[k].brdNo;
}

void RuvCicGroupPollThread::relearn()
{
    QMutexLocker lock(&requestMutex_);
    relearnAsked_ = true;
}

void RuvCicGroupPollThread::groupsChanged() { ++g_groupsChanged; }

void RuvCicGroupPollThread::runPass()
{
    // Loaded once, before any query: a change made during this pass differs from groupsSeen_ next
    // time and causes another learning.
    const unsigned groups = g_groupsChanged.load();
    // With a limit of 120, the 120th pass after a learning learns again.
    bool relearnAll = groups != groupsSeen_ || ++passesSinceLearning_ >= relearnPasses_.load();
    {
        QMutexLocker lock(&requestMutex_);
        // Must be compared before table_.node is overwritten below; the same holds for brdNo in
        // the loop.
        const bool nodeChanged = table_.node != request_.node;
        relearnAll = relearnAll || relearnAsked_ || nodeChanged;
        relearnAsked_ = false;
        table_.node = request_.node;
        table_.timeSlot = request_.timeSlot;
        table_.tsNum = request_.tsNum;
        for (int k = 0; k < CIC_WATCH_INFO::kEntries; ++k) {
            CIC_WATCH_BOARD &board = table_.boards[k];
            const bool otherBoard = board.brdNo != request_.boards[k].brdNo || nodeChanged;
            if (relearnAll || otherBoard)
                for (CIC_WATCH_SPAN &span : board.spans) {
                    // Once cleared, the mark returns only with a new refusal, so a learning pass
                    // that is cut short loses nothing: spans not reached are still asked later.
                    span.noGroup = 0;
                    // Another board's (or node's) states are not this one's.
                    if (otherBoard) {
                        span.forgetStates();
                        span.readError = 0;
                    }
                }
            board.brdNo = request_.boards[k].brdNo;
        }
    }
    if (relearnAll) {
        groupsSeen_ = groups;
        passesSinceLearning_ = 0;
    }
    // Runs after the lock is released, so setRequest() and relearn() never wait for the MC's
    // answers.
    RuvThread::runPass();
    // A pass cut short by a stop or pause is not passed on.
    if (!passAbandoned())
        emit polled(table_);
}
