// The circuit states of every span of one node's trunk and virtual span
// boards, as the CIC group watch shows them, and the poll that fetches them
// off the GUI thread.
//
// The poll thread keeps a table of its own: the watch hands it what to ask
// (node, time-slot range, board numbers) and gets each finished pass back
// by a queued signal as a copy, so neither thread ever writes what the other
// reads, and the watch can go while a pass runs.
#ifndef KESTRUN_RUVCICWATCHINFO_H
#define KESTRUN_RUVCICWATCHINFO_H

#include <QMetaType>
#include <QMutex>
#include <QString>

#include <atomic>
#include <cstdint>

#include "ss7/ruvthread.h"

class RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem;

// Bits of a circuit state byte.
enum CicStateBits : unsigned char {
    kCicNotSetUp = 0x01,   // circuit locally unequipped; also "no data yet"
    kCicTransient = 0x02,
    kCicCallMask = 0x0C,   // 0 idle, 4 incoming busy, 8 outgoing busy
    kCicLmb = 0x10,
    kCicRmb = 0x20,
    kCicLhb = 0x40,
    kCicRhb = 0x80,
    kCicHardwareBlock = 0xC0,
    kCicMaintenanceBlock = 0x30,
};

struct CIC_WATCH_SPAN {
    // The MC's answer to the local query of a span no CIC group covers.
    static constexpr int kNoGroupRefusal = -1;

    unsigned char spanNo = 0;
    unsigned char localValid = 0;    // the last local query of this span succeeded
    unsigned char remoteFailed = 0;  // the last remote query failed
    // The MC answered the local query that no CIC group covers the span. It
    // is not asked again until the poll learns the groups anew.
    unsigned char noGroup = 0;
    // Why the last local query failed otherwise (another refusal, no
    // answer); 0 when it did not. Such a span shows no states and is asked
    // again at the next pass.
    int readError = 0;
    unsigned char local[32];
    unsigned char remote[32];
    CIC_WATCH_SPAN();

    // Nothing of the span is known: its states as before any query.
    void forgetStates();
    // Its states come from a query that succeeded, or from the MC's word
    // that no group covers it.
    bool read() const { return localValid || noGroup; }
};

struct CIC_WATCH_BOARD {
    static constexpr unsigned char kFree = 255;
    unsigned char brdNo = kFree;
    // The watch's tree item of the board; null in the poll's own table.
    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *treeItem = nullptr;
    CIC_WATCH_SPAN spans[8];
    CIC_WATCH_BOARD();
};

struct CIC_WATCH_INFO {
    static constexpr int kEntries = 30;
    // Entries the watch lists: T-slots 0-7, then two fibres of 8 virtual boards.
    static constexpr int kListedEntries = 24;
    enum Count { kIdle, kLocalBlock, kRemoteBlock, kCallIn, kCallOut, kCounts };

    unsigned char node = 0;
    int32_t counts[kCounts] = {};
    int32_t timeSlot = 1;
    int32_t tsNum = 31;
    CIC_WATCH_BOARD boards[kEntries];

    // Board number of entry k (k up to 15 as is, 19-26 for entries 16-23)
    // and the entry of a board number; -1 for a number no entry holds.
    static int boardNumberOf(int entry) { return entry <= 15 ? entry : entry + 3; }
    static int entryOf(int board);
};
Q_DECLARE_METATYPE(CIC_WATCH_INFO)

// Stores a successful query's reply into one span's states (local or
// remote): bit 0 set in all 32, then one byte per slot of the range asked
// for, as the request carried it (low bytes); slots past 31 are dropped.
void storeCicStates(unsigned char states[32], const unsigned char reply[32], unsigned char timeSlot,
                    unsigned char tsNum);

// Rebuilds the five counts from the listed boards' spans.
void countCicWatch(CIC_WATCH_INFO *info);

// One poll pass over the CIC_WATCH_INFO at arg: fetch every listed span's
// local and remote states, then count. A span the MC says no group covers
// is marked so and left out of later passes; one whose query failed
// otherwise keeps no states and is asked again. After the first time-out
// the rest of the pass asks nothing; a stop or pause (the watch closed or
// hid) ends it before its next call.
void pollCicGroupStatus(void *arg);

// The grid's picture of a circuit from its local and remote state bytes.
QString cicCellPicture(unsigned char local, unsigned char remote, bool remoteFailed);
// The state byte a clicked cell reports: the local one; for a circuit not
// set up its own bits with "not set up" marked.
unsigned char cicCellState(unsigned char local, unsigned char remote, bool remoteFailed);

// The poll thread of one watch with its own table. What to ask is handed
// over under a lock and taken at the start of each pass; each finished
// pass goes out as a copy through polled() (connect it queued).
//
// Spans without a CIC group are learned once and then left out, also across
// the watch's closing and opening; they are asked again (learned anew) when
// the watch asks for it (a new range), when the console wrote or read CIC
// groups (groupsChanged()), when the node or an entry's board changes, and
// every kRelearnPasses passes, so a group added elsewhere, or a refusal that
// passed, shows in time.
class RuvCicGroupPollThread : public RuvThread {
    Q_OBJECT
public:
    static constexpr int kRelearnPasses = 120;  // 10 minutes at the pass period

    explicit RuvCicGroupPollThread(QObject *parent = nullptr);

    // Node, range and board numbers of `info` for the next pass.
    void setRequest(const CIC_WATCH_INFO &info);
    // The next pass asks every listed span again.
    void relearn();
    // CIC groups may have changed: every watch's next pass asks every span.
    static void groupsChanged();
    // Tests shorten the passes between two learnings.
    void setRelearnPasses(int passes) { relearnPasses_ = passes; }

signals:
    void polled(const CIC_WATCH_INFO &result);

protected:
    void runPass() override;

private:
    QMutex requestMutex_;
    CIC_WATCH_INFO request_;
    bool relearnAsked_ = false;  // under requestMutex_
    CIC_WATCH_INFO table_;  // touched by the thread only
    unsigned groupsSeen_ = 0;        // the thread's: groupsChanged() count it learned at
    int passesSinceLearning_ = 0;    // the thread's
    std::atomic<int> relearnPasses_{kRelearnPasses};
};

#endif
