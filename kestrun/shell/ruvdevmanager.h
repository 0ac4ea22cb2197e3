// The console's picture of the managed network: nodes, PRD and M3GC units,
// the boards in each node's slots, temperatures and thresholds. Two polling
// threads refresh it once a second from Telvord; every other part of the
// console reads it through OamMainWindow::devManager->nodeInfo.
//
// Sharing: the node thread's records are guarded by CRuvNodeInfo::recordsMutex,
// the board tables by CRuvBoardInfo::tablesMutex. Pollers build a copy outside
// the lock (Telvord calls may block for seconds) and publish it under the
// lock. Readers either take the snapshot accessors (a copy made under the
// lock) or hold the mutex while they read through the pointer accessors.
#ifndef KESTRUN_RUVDEVMANAGER_H
#define KESTRUN_RUVDEVMANAGER_H

#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <iterator>

#include "telvord.h"

class QReadWriteLock;

// One node, PRD unit or M3GC unit.
struct MODULE_INFO {
    unsigned char exist;    // 1 while the MC reports the unit
    unsigned char type;     // nodes: MC node type (255 reset); M3GC 3; PRD 4
    QReadWriteLock *lock;   // one per record, made with it; the model never takes it
    unsigned char st;       // state as the MC reports it (255 reset)
    char ip[35];            // address text
    int port;               // PRD and M3GC port; 0 for nodes
};

// The board table of one node.
struct NODE_BOARD_INFO {
    unsigned char exist;            // 1 while the node's record exists
    unsigned char mbStatus;         // mother-board status
    unsigned char cNode;
    unsigned char cSlotType[16];    // BRD_TYPE per C-slot, 255 empty
    unsigned char cSlotStatus[16];
    unsigned char m3gSubType[16];   // 255 where the slot holds no M3G board
    unsigned char rNode;
    unsigned char rSlotType[4];
    unsigned char rSlotStatus[4];
    unsigned char tNode;
    unsigned char tSlotType[8];     // no statuses for T-slots
    unsigned char sqNode;           // written with each signal level
    signed char signalLevel[30][4]; // dBm per mobile module and channel
    unsigned char slot2Type;
};

struct NODE_TEMP_INFO {
    unsigned char valid;    // 1 when the last read succeeded
    unsigned char count;    // values held, at most 4
    TEMPDET_VALUE values[4];
};

struct NODE_TEMP_ALARM_CFG {
    unsigned char valid;
    unsigned char count;    // threshold records the MC reported
    TEMPDET_ALARM_CFG cfgs[4];
};

// Shared by both pollers: the poll period, and a sleep that a stop request
// cuts short.
class RuvPollerClock {
public:
    // A new period applies to a sleep already under way.
    void setPeriodMs(int ms);
    int periodMs() const { return periodMs_.load(); }
    // Sleeps one period; returns early (false) once stop() was called.
    bool sleepPeriod();
    void stop();
    void rearm();
    bool stopped() const { return stop_.load(); }

private:
    std::atomic<int> periodMs_{1000};
    std::atomic<bool> stop_{false};
    QMutex mu_;
    QWaitCondition wake_;
};

class CRuvNodeInfo;

// The board thread: each present node's slots once a period.
class CRuvBoardInfo : public QThread {
    Q_OBJECT
public:
    explicit CRuvBoardInfo(QObject *parent = nullptr);
    ~CRuvBoardInfo() override;

    std::atomic<unsigned char> stopRequested{0};
    const MODULE_INFO *nodeRecords = nullptr;  // the node thread's nodes[8]
    NODE_BOARD_INFO tables[8];

    // Guards tables; held only for copies.
    mutable QMutex tablesMutex;

    void refreshNodeBoards(unsigned char node, unsigned char nodeType);
    // The PRI and SS7 boards an RUV1000 or RUV300 has in fixed C-slots.
    static void placeFixedSignallingBoards(unsigned char nodeType, unsigned char cSlotTypes[16]);
    void resetAllTables();
    void setSignalQuality(unsigned char node, unsigned char board, unsigned char channel, signed char level);
    // The 4 levels of a mobile module; null for node > 7 or board > 29.
    const signed char *signalQuality(unsigned char node, unsigned char board);

    // Copy of a node's table made under the lock (node > 7 gives node 0's).
    NODE_BOARD_INFO tableSnapshot(unsigned char node) const;

    static void resetTable(NODE_BOARD_INFO &table);

    RuvPollerClock clock;
    // Telvord calls made by this object (for the polling-cost figure).
    std::atomic<unsigned long> telvordCalls{0};

public slots:
    void stopThread();
    void start(QThread::Priority priority);
    void start();

protected:
    void run() override;

private:
    friend class CRuvNodeInfo;
    // Counts resets, so a refresh that raced a reset does not publish.
    std::atomic<unsigned> resetGeneration_{0};
    CRuvNodeInfo *owner_ = nullptr;
    // The boards each node's last published table listed (this thread
    // only): a board leaving or arriving is a change of the node.
    struct KnownSlots {
        bool known = false;
        unsigned char c[16], r[4], t[8], slot2;
    };
    KnownSlots knownSlots_[8];
    void noteSlots(unsigned char node, const NODE_BOARD_INFO &t);
};

// The node thread: nodes, PRD and M3GC units once a period.
class CRuvNodeInfo : public QThread {
    Q_OBJECT
public:
    explicit CRuvNodeInfo(QObject *parent = nullptr);
    ~CRuvNodeInfo() override;

    std::atomic<unsigned char> stopRequested{0};
    std::atomic<unsigned char> linkUp{0};
    MODULE_INFO nodes[8];
    MODULE_INFO m3gcs[32];
    MODULE_INFO prds[32];
    NODE_TEMP_INFO temperatures[8];
    CRuvBoardInfo *boardInfo = nullptr;
    std::atomic<unsigned char> tempRefreshRequested{0};
    NODE_TEMP_ALARM_CFG tempAlarmCfgs[8];
    // Why each node's last temperature and threshold read failed: the
    // console's code, 0 after a read that worked or was not made (no node,
    // mother board not working).
    int temperatureErrors[8] = {};
    int tempAlarmCfgErrors[8] = {};
    // Temperature reads of all nodes begun and ended so far: a request is
    // served by the first read begun after it.
    std::atomic<unsigned> temperatureReadsBegun{0};
    std::atomic<unsigned> temperatureReadsEnded{0};

    // Guards nodes, m3gcs, prds, temperatures, tempAlarmCfgs and their errors.
    mutable QMutex recordsMutex;

    // Pointers into the records; an index out of range gives entry 0.
    MODULE_INFO *nodeRecord(unsigned char node);
    NODE_BOARD_INFO *boardRecord(unsigned char node);
    MODULE_INFO *prdRecord(unsigned char prd);
    MODULE_INFO *m3gcRecord(unsigned char m3gc);

    // Copies made under the lock; same index rule.
    MODULE_INFO nodeSnapshot(unsigned char node) const;
    MODULE_INFO prdSnapshot(unsigned char prd) const;
    MODULE_INFO m3gcSnapshot(unsigned char m3gc) const;
    // Every record of a kind copied under one lock: the list one poll
    // published, never part of it and part of the next.
    std::array<MODULE_INFO, 8> nodeSnapshots() const;
    std::array<MODULE_INFO, 32> prdSnapshots() const;
    std::array<MODULE_INFO, 32> m3gcSnapshots() const;
    NODE_BOARD_INFO boardSnapshot(unsigned char node) const;
    NODE_TEMP_INFO temperatureSnapshot(unsigned char node) const;
    NODE_TEMP_ALARM_CFG tempAlarmCfgSnapshot(unsigned char node) const;
    int temperatureError(unsigned char node) const;
    int tempAlarmCfgError(unsigned char node) const;

    void refreshNodes();
    void refreshPrds();
    void refreshM3gcs();
    void refreshAll();
    NODE_TEMP_ALARM_CFG *refreshTempAlarmCfgs();
    void resetAllRecords();

    RuvPollerClock clock;
    std::atomic<unsigned long> telvordCalls{0};

public slots:
    void stopThread();
    void start(QThread::Priority priority);
    void start();
    void GetCurrtempdetvalue();

protected:
    void run() override;

private:
    void refreshUnits(bool prd);
    // What the last answered lists held (this thread only): a unit leaving
    // or entering a list, or changing model or address, is a change of it.
    struct KnownUnit {
        bool known = false;
        unsigned char exist = 0, type = 0;
        // Where it was: one of the same model at another address is another.
        char ip[35] = {};
        int port = 0;
    };
    KnownUnit knownNodes_[8];
    KnownUnit knownPrds_[32];
    KnownUnit knownM3gcs_[32];
    // A record copied under recordsMutex.
    template <class Record>
    Record lockedCopy(const Record &record) const
    {
        QMutexLocker lock(&recordsMutex);
        return record;
    }
    template <std::size_t N>
    std::array<MODULE_INFO, N> lockedCopies(const MODULE_INFO (&records)[N]) const
    {
        std::array<MODULE_INFO, N> copies;
        QMutexLocker lock(&recordsMutex);
        std::copy(std::begin(records), std::end(records), copies.begin());
        return copies;
    }
};

class CRuvDevManager : public QObject {
    Q_OBJECT
public:
    explicit CRuvDevManager(QObject *parent = nullptr);
    // Stops and joins both pollers (stopThreads), so closing never aborts.
    ~CRuvDevManager() override;

    char mcIp[32];
    unsigned short mcPort = 0;
    std::atomic<unsigned char> apiInitialised{0};
    std::atomic<unsigned char> mcConnected{0};
    CRuvNodeInfo *nodeInfo = nullptr;

    void setMcAddress(const char *ip, int port);
    // 1 on success, else the negative result of OAM_Api_Init.
    int connectToMc(unsigned char keepAlive);
    int disconnectFromMc();
    // 0 and *status set, or -1 with *status untouched.
    int lookupBoardStatus(unsigned char node, unsigned char slot, signed char boardType, unsigned char *status);
    // Linked, and the node list last read lacks node (a node number 0 to 7).
    bool nodeRemoved(unsigned char node) const;
    void requestTemperatureRefresh();
    NODE_TEMP_INFO *temperatureData();
    NODE_TEMP_ALARM_CFG *refreshTempAlarmCfgs();
    void refreshAll();

    // Sets both stop requests, wakes the sleeping pollers and joins them
    // within boundMs. A poller still inside a Telvord call is detached from
    // this object and kept among the detached pollers until
    // reapDetachedPollers deletes it (never while it runs). Returns true when
    // both threads ended. Safe to call twice.
    bool stopThreads(int boundMs = 2000);
    // Deletes the detached pollers that have ended, waiting up to boundMs
    // for them; with endCalls, OAM_Api_Uninit first ends the Telvord calls
    // they are still in (at exit). The number still running.
    static int reapDetachedPollers(int boundMs, bool endCalls = false);
    // Poll period of both threads (1000 ms unless a test shortens it).
    void setPollPeriodMs(int ms);
    // Telvord calls both pollers (and refreshes on other threads) made so far.
    unsigned long telvordCallCount() const;

public slots:
    void SetMcConnectFlg(bool bFlg);
};

#endif
