#include "ruvdevmanager.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <QMutexLocker>
#include <QReadWriteLock>

#include <algorithm>
#include <cstring>

#include "ruv.h"
#include "ruvnetworkchanges.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvrefreshpassguard.h"

namespace {

constexpr unsigned char kNodeTypeReset = 255;
constexpr unsigned char kM3gcType = 3;
constexpr unsigned char kPrdType = 4;
constexpr unsigned char kEmpty = 255;
constexpr unsigned char kBrdPri = 3;
constexpr unsigned char kBrdSs7 = 4;
constexpr unsigned char kBrdM3g = 14;
constexpr unsigned char kBoardWorking = 4;
constexpr unsigned char kNodeRuv1000 = 0;
constexpr unsigned char kNodeRuv300 = 3;
constexpr int kMaxNodes = 8;
constexpr int kMaxUnits = 32;
constexpr int kMobileModules = 30;
constexpr int kMobileChannels = 4;
constexpr int kTempValues = 4;

unsigned char logFlag()
{
    return static_cast<unsigned char>(log2FileFlag);
}

// Reset value of a record; the record's lock object stays.
void resetModule(MODULE_INFO &m, unsigned char type)
{
    QReadWriteLock *const lock = m.lock;
    m = MODULE_INFO{};
    m.lock = lock;
    m.type = type;
    m.st = 255;
}

// Publishes a record built elsewhere, keeping the destination's lock object.
void publishModule(MODULE_INFO &dst, const MODULE_INFO &src)
{
    QReadWriteLock *const lock = dst.lock;
    dst = src;
    dst.lock = lock;
}

void makeLocks(MODULE_INFO *records, int count, unsigned char type)
{
    for (int i = 0; i < count; ++i) {
        records[i].lock = new QReadWriteLock;
        resetModule(records[i], type);
    }
}

void freeLocks(MODULE_INFO *records, int count)
{
    for (int i = 0; i < count; ++i) {
        delete records[i].lock;
        records[i].lock = nullptr;
    }
}

// Copies an address text of at most `width` characters (the source may
// lack a terminator when it uses them all).
template <std::size_t N>
void copyAddress(char (&dst)[N], const char *src, std::size_t width)
{
    const std::size_t n = std::min({width, N - 1, strnlen(src, width)});
    std::memset(dst, 0, N);
    std::memcpy(dst, src, n);
}

// A unit the MC's list now holds as `fresh`, where `known` held it before:
// tells a change (left, entered, another model or address) and what the
// list says.
template <class Known>
void noteListed(RuvUnit unit, Known &known, const MODULE_INFO &fresh)
{
    // The console's own add arriving is no change of anything it read, nor
    // the new address it gave a node.
    const bool ownArrival = !known.exist && fresh.exist && RuvNetworkChanges::arrivalExpected(unit);
    const bool moved = known.exist && fresh.exist &&
                       (std::strncmp(known.ip, fresh.ip, sizeof known.ip) != 0 || known.port != fresh.port);
    const bool ownMove = moved && RuvNetworkChanges::takeMoveExpected(unit);
    if (known.known && !ownArrival &&
        (known.exist != fresh.exist || (fresh.exist && known.type != fresh.type) || (moved && !ownMove)))
        RuvNetworkChanges::changed(unit);
    known.known = true;
    known.exist = fresh.exist;
    known.type = fresh.type;
    std::memcpy(known.ip, fresh.ip, sizeof known.ip);
    known.port = fresh.port;
    RuvNetworkChanges::setListed(unit, fresh.exist != 0);
}

int nodeIndex(unsigned char node)
{
    return node < kMaxNodes ? node : 0;
}

int unitIndex(unsigned char unit)
{
    return unit < kMaxUnits ? unit : 0;
}

// Publishes a board table built by the board thread. The signal levels are
// written by the GUI thread in between, so they are kept.
void publishTable(NODE_BOARD_INFO &dst, const NODE_BOARD_INFO &src)
{
    const unsigned char sqNode = dst.sqNode;
    signed char levels[kMobileModules][kMobileChannels];
    std::memcpy(levels, dst.signalLevel, sizeof levels);
    dst = src;
    dst.sqNode = sqNode;
    std::memcpy(dst.signalLevel, levels, sizeof levels);
}

// Node threads (each with its board thread) that stopThreads had to leave
// inside a Telvord call; owned here until they end.
QMutex &detachedMutex()
{
    static QMutex m;
    return m;
}

QList<CRuvNodeInfo *> &detachedPollers()
{
    static QList<CRuvNodeInfo *> list;
    return list;
}

}  // namespace

// ---- RuvPollerClock ---------------------------------------------------------

void RuvPollerClock::setPeriodMs(int ms)
{
    QMutexLocker lock(&mu_);
    periodMs_.store(ms > 0 ? ms : 1);
    wake_.wakeAll();
}

bool RuvPollerClock::sleepPeriod()
{
    QElapsedTimer slept;
    slept.start();
    QMutexLocker lock(&mu_);
    while (!stop_.load()) {
        const qint64 left = periodMs_.load() - slept.elapsed();
        if (left <= 0)
            return true;
        wake_.wait(&mu_, QDeadlineTimer(left));
    }
    return false;
}

void RuvPollerClock::stop()
{
    QMutexLocker lock(&mu_);
    stop_.store(true);
    wake_.wakeAll();
}

void RuvPollerClock::rearm()
{
    QMutexLocker lock(&mu_);
    stop_.store(false);
}

// ---- CRuvBoardInfo ----------------------------------------------------------

CRuvBoardInfo::CRuvBoardInfo(QObject *parent) : QThread(parent)
{
    for (auto &t : tables)
        resetTable(t);
}

CRuvBoardInfo::~CRuvBoardInfo()
{
    stopThread();
    wait(QDeadlineTimer(2000));
}

void CRuvBoardInfo::resetTable(NODE_BOARD_INFO &t)
{
    std::memset(&t, kEmpty, sizeof t);
    t.exist = 0;
    std::memset(t.signalLevel, 0, sizeof t.signalLevel);
}

void CRuvBoardInfo::stopThread()
{
    stopRequested.store(1);
    clock.stop();
}

void CRuvBoardInfo::start(QThread::Priority priority)
{
    stopRequested.store(0);
    clock.rearm();
    QThread::start(priority);
}

void CRuvBoardInfo::start()
{
    start(QThread::InheritPriority);
}

void CRuvBoardInfo::resetAllTables()
{
    QMutexLocker lock(&tablesMutex);
    for (auto &t : tables)
        resetTable(t);
    resetGeneration_.fetch_add(1);
}

NODE_BOARD_INFO CRuvBoardInfo::tableSnapshot(unsigned char node) const
{
    QMutexLocker lock(&tablesMutex);
    return tables[nodeIndex(node)];
}

void CRuvBoardInfo::setSignalQuality(unsigned char node, unsigned char board, unsigned char channel,
                                     signed char level)
{
    if (node >= kMaxNodes || board >= kMobileModules || channel >= kMobileChannels)
        return;
    QMutexLocker lock(&tablesMutex);
    tables[node].sqNode = node;
    tables[node].signalLevel[board][channel] = level;
}

const signed char *CRuvBoardInfo::signalQuality(unsigned char node, unsigned char board)
{
    if (node >= kMaxNodes || board >= kMobileModules)
        return nullptr;
    return tables[node].signalLevel[board];
}

void CRuvBoardInfo::placeFixedSignallingBoards(unsigned char nodeType, unsigned char cSlotTypes[16])
{
    // These models carry their PRI and SS7 boards in fixed C-slots, whatever
    // the MC reports there.
    if (nodeType == kNodeRuv1000) {
        cSlotTypes[4] = kBrdPri;
        cSlotTypes[5] = kBrdSs7;
    } else if (nodeType == kNodeRuv300) {
        cSlotTypes[5] = kBrdPri;
        cSlotTypes[6] = kBrdSs7;
    }
}

void CRuvBoardInfo::refreshNodeBoards(unsigned char node, unsigned char nodeType)
{
    if (node >= kMaxNodes)
        return;
    const unsigned generation = resetGeneration_.load();
    NODE_BOARD_INFO t = tableSnapshot(node);
    const unsigned char flag = logFlag();
    bool slotsRead = false;
    auto publish = [&] {
        QMutexLocker lock(&tablesMutex);
        // A reset (link loss) while this refresh ran wins over its results.
        if (generation != resetGeneration_.load())
            return;
        publishTable(tables[node], t);
        // A change of the slots counts once the table shows it, never
        // before: a window that marks the node read and then takes its
        // table cannot hold the old boards as read after the change.
        if (slotsRead)
            noteSlots(node, t);
    };
    auto stopping = [&] { return stopRequested.load() != 0; };

    ++telvordCalls;
    unsigned char mb = 0;
    if (OAM_com_getbrdstatus(node, 0, 0, &mb, flag) != 0)
        return;
    t.mbStatus = mb;

    unsigned char c[16] = {}, r[4] = {}, tt[8] = {}, slot2 = 0;
    ++telvordCalls;
    if (stopping() || OAM_com_chkbrdexist(node, c, r, tt, &slot2, flag) != 0) {
        publish();
        return;
    }
    placeFixedSignallingBoards(nodeType, c);
    t.cNode = node;
    std::memcpy(t.cSlotType, c, sizeof c);
    for (int slot = 0; slot < 16; ++slot) {
        if (c[slot] == kBrdM3g) {
            ++telvordCalls;
            OAM_com_getbrdsubtype(node, slot, kBrdM3g, &t.m3gSubType[slot], flag);
        } else {
            t.m3gSubType[slot] = kEmpty;
        }
    }
    t.rNode = node;
    std::memcpy(t.rSlotType, r, sizeof r);
    t.tNode = node;
    std::memcpy(t.tSlotType, tt, sizeof tt);
    t.slot2Type = slot2;
    slotsRead = true;

    // A failed status query leaves the slot's previous status.
    struct Group {
        const unsigned char *types;
        unsigned char *status;
        int count;
    };
    const Group groups[] = {{c, t.cSlotStatus, 16}, {r, t.rSlotStatus, 4}};
    for (const Group &g : groups) {
        for (int slot = 0; slot < g.count; ++slot) {
            if (g.types[slot] == kEmpty)
                continue;
            if (stopping())
                return;
            ++telvordCalls;
            unsigned char st = 0;
            if (OAM_com_getbrdstatus(node, slot, g.types[slot], &st, flag) == 0)
                g.status[slot] = st;
        }
    }
    publish();
}

void CRuvBoardInfo::noteSlots(unsigned char node, const NODE_BOARD_INFO &t)
{
    KnownSlots &k = knownSlots_[node];
    const bool same = std::memcmp(k.c, t.cSlotType, sizeof k.c) == 0 && std::memcmp(k.r, t.rSlotType, sizeof k.r) == 0 &&
                      std::memcmp(k.t, t.tSlotType, sizeof k.t) == 0 && k.slot2 == t.slot2Type;
    if (k.known && !same)
        RuvNetworkChanges::changed({RuvUnit::Node, node});
    k.known = true;
    std::memcpy(k.c, t.cSlotType, sizeof k.c);
    std::memcpy(k.r, t.rSlotType, sizeof k.r);
    std::memcpy(k.t, t.tSlotType, sizeof k.t);
    k.slot2 = t.slot2Type;
}

void CRuvBoardInfo::run()
{
    while (!stopRequested.load()) {
        if (!clock.sleepPeriod() || stopRequested.load())
            break;
        if (!nodeRecords)
            continue;
        for (unsigned char n = 0; n < kMaxNodes && !stopRequested.load(); ++n) {
            MODULE_INFO rec;
            if (owner_) {
                rec = owner_->nodeSnapshot(n);
            } else {
                rec = nodeRecords[n];
            }
            if (rec.exist) {
                {
                    QMutexLocker lock(&tablesMutex);
                    tables[n].exist = 1;
                }
                refreshNodeBoards(n, rec.type);
            } else {
                QMutexLocker lock(&tablesMutex);
                resetTable(tables[n]);
            }
        }
    }
}

// ---- CRuvNodeInfo -----------------------------------------------------------

CRuvNodeInfo::CRuvNodeInfo(QObject *parent) : QThread(parent)
{
    makeLocks(nodes, kMaxNodes, kNodeTypeReset);
    makeLocks(m3gcs, kMaxUnits, kM3gcType);
    makeLocks(prds, kMaxUnits, kPrdType);
    std::memset(temperatures, 0, sizeof temperatures);
    std::memset(tempAlarmCfgs, 0, sizeof tempAlarmCfgs);
    boardInfo = new CRuvBoardInfo(this);
    boardInfo->owner_ = this;
    boardInfo->nodeRecords = nodes;
}

CRuvNodeInfo::~CRuvNodeInfo()
{
    stopThread();
    wait(QDeadlineTimer(2000));
    // The board thread reads the records until it ends.
    delete boardInfo;
    boardInfo = nullptr;
    freeLocks(nodes, kMaxNodes);
    freeLocks(m3gcs, kMaxUnits);
    freeLocks(prds, kMaxUnits);
}

MODULE_INFO *CRuvNodeInfo::nodeRecord(unsigned char node)
{
    return &nodes[nodeIndex(node)];
}

NODE_BOARD_INFO *CRuvNodeInfo::boardRecord(unsigned char node)
{
    return &boardInfo->tables[nodeIndex(node)];
}

MODULE_INFO *CRuvNodeInfo::prdRecord(unsigned char prd)
{
    return &prds[unitIndex(prd)];
}

MODULE_INFO *CRuvNodeInfo::m3gcRecord(unsigned char m3gc)
{
    return &m3gcs[unitIndex(m3gc)];
}

MODULE_INFO CRuvNodeInfo::nodeSnapshot(unsigned char node) const
{
    return lockedCopy(nodes[nodeIndex(node)]);
}

MODULE_INFO CRuvNodeInfo::prdSnapshot(unsigned char prd) const
{
    return lockedCopy(prds[unitIndex(prd)]);
}

MODULE_INFO CRuvNodeInfo::m3gcSnapshot(unsigned char m3gc) const
{
    return lockedCopy(m3gcs[unitIndex(m3gc)]);
}

std::array<MODULE_INFO, 8> CRuvNodeInfo::nodeSnapshots() const
{
    return lockedCopies(nodes);
}

std::array<MODULE_INFO, 32> CRuvNodeInfo::prdSnapshots() const
{
    return lockedCopies(prds);
}

std::array<MODULE_INFO, 32> CRuvNodeInfo::m3gcSnapshots() const
{
    return lockedCopies(m3gcs);
}

NODE_BOARD_INFO CRuvNodeInfo::boardSnapshot(unsigned char node) const
{
    return boardInfo->tableSnapshot(node);
}

NODE_TEMP_INFO CRuvNodeInfo::temperatureSnapshot(unsigned char node) const
{
    return lockedCopy(temperatures[nodeIndex(node)]);
}

NODE_TEMP_ALARM_CFG CRuvNodeInfo::tempAlarmCfgSnapshot(unsigned char node) const
{
    return lockedCopy(tempAlarmCfgs[nodeIndex(node)]);
}

int CRuvNodeInfo::temperatureError(unsigned char node) const
{
    return lockedCopy(temperatureErrors[nodeIndex(node)]);
}

int CRuvNodeInfo::tempAlarmCfgError(unsigned char node) const
{
    return lockedCopy(tempAlarmCfgErrors[nodeIndex(node)]);
}

void CRuvNodeInfo::stopThread()
{
    stopRequested.store(1);
    clock.stop();
    if (boardInfo)
        boardInfo->stopThread();
}

void CRuvNodeInfo::start(QThread::Priority priority)
{
    stopRequested.store(0);
    clock.rearm();
    QThread::start(priority);
    boardInfo->start(QThread::InheritPriority);
}

void CRuvNodeInfo::start()
{
    start(QThread::InheritPriority);
}

void CRuvNodeInfo::resetAllRecords()
{
    {
        QMutexLocker lock(&recordsMutex);
        for (auto &m : nodes)
            resetModule(m, kNodeTypeReset);
        for (auto &m : m3gcs)
            resetModule(m, kM3gcType);
        for (auto &m : prds)
            resetModule(m, kPrdType);
        // Nothing read before the link went is a reading now.
        std::memset(temperatures, 0, sizeof temperatures);
        std::memset(temperatureErrors, 0, sizeof temperatureErrors);
    }
    boardInfo->resetAllTables();
}

void CRuvNodeInfo::refreshNodes()
{
    I_NODE_INFO_EX list[kMaxNodes];
    std::memset(list, 0, sizeof list);
    int32_t count = 0;
    ++telvordCalls;
    const int rc = OAM_mc_getallnode(&count, list, logFlag());
    const int listed = rc == 0 ? std::clamp<int32_t>(count, 0, kMaxNodes) : 0;

    MODULE_INFO fresh[kMaxNodes];
    for (int n = 0; n < kMaxNodes; ++n) {
        fresh[n].lock = nullptr;
        resetModule(fresh[n], kNodeTypeReset);
        for (int i = 0; i < listed; ++i) {
            if (list[i].n != n)
                continue;
            fresh[n].exist = 1;
            fresh[n].st = list[i].st;
            fresh[n].type = list[i].nt;
            copyAddress(fresh[n].ip, list[i].ip, sizeof list[i].ip);
            break;
        }
    }
    {
        QMutexLocker lock(&recordsMutex);
        for (int n = 0; n < kMaxNodes; ++n)
            publishModule(nodes[n], fresh[n]);
    }
    // Only an answered list says what left or came: a failed one is no news.
    if (rc == 0 && linkUp.load())
        for (int n = 0; n < kMaxNodes; ++n) {
            noteListed({RuvUnit::Node, n}, knownNodes_[n], fresh[n]);
        }
    // Taken before the read, so a request made during it is not lost.
    if (tempRefreshRequested.exchange(0))
        GetCurrtempdetvalue();
}

void CRuvNodeInfo::refreshUnits(bool prd)
{
    I_PRD_INFO list[kMaxUnits];
    std::memset(list, 0, sizeof list);
    int32_t count = 0;
    ++telvordCalls;
    const int rc = prd ? OAM_mc_getallprd(&count, list, logFlag()) : OAM_mc_getallm3gc(&count, list, logFlag());
    if (rc != 0)
        return;  // a failed list keeps the records
    const int listed = std::clamp<int32_t>(count, 0, kMaxUnits);
    const unsigned char type = prd ? kPrdType : kM3gcType;

    MODULE_INFO fresh[kMaxUnits];
    for (int u = 0; u < kMaxUnits; ++u) {
        fresh[u].lock = nullptr;
        resetModule(fresh[u], type);
        for (int i = 0; i < listed; ++i) {
            if (list[i].n != u)
                continue;
            fresh[u].exist = 1;
            copyAddress(fresh[u].ip, list[i].ip, sizeof list[i].ip);
            fresh[u].port = list[i].port;
            fresh[u].st = list[i].st;
            break;
        }
    }
    {
        QMutexLocker lock(&recordsMutex);
        MODULE_INFO *table = prd ? prds : m3gcs;
        for (int u = 0; u < kMaxUnits; ++u)
            publishModule(table[u], fresh[u]);
    }
    if (!linkUp.load())
        return;
    KnownUnit *known = prd ? knownPrds_ : knownM3gcs_;
    for (int u = 0; u < kMaxUnits; ++u)
        noteListed({prd ? RuvUnit::Prd : RuvUnit::M3gc, u}, known[u], fresh[u]);
}

void CRuvNodeInfo::refreshPrds()
{
    refreshUnits(true);
}

void CRuvNodeInfo::refreshM3gcs()
{
    refreshUnits(false);
}

void CRuvNodeInfo::refreshAll()
{
    refreshNodes();
    refreshM3gcs();
    refreshPrds();
}

void CRuvNodeInfo::GetCurrtempdetvalue()
{
    // One pass for all nodes: a silent MC costs one time-out, the nodes
    // after it are not asked (their readings fail as not asked).
    const RuvMcPass pass(RuvMcGate::Kind::Periodic, [this] { return stopRequested.load() != 0; });
    ++temperatureReadsBegun;
    for (unsigned char n = 0; n < kMaxNodes; ++n) {
        NODE_TEMP_INFO t = temperatureSnapshot(n);
        int error = 0;
        if (!nodeSnapshot(n).exist) {
            t.valid = 0;
        } else {
            TEMPDET_VALUE values[kTempValues];
            std::memset(values, 0, sizeof values);
            uint8_t count = 0;
            ++telvordCalls;
            if (OAM_mb_getcurrtempdetvalue(n, 255, kTempValues, values, &count, logFlag()) != 0) {
                t.valid = 0;
                error = RuvRefreshPassGuard::failureReason();
            } else {
                t.valid = 1;
                t.count = std::min<uint8_t>(count, kTempValues);
                std::memcpy(t.values, values, t.count * sizeof values[0]);
            }
        }
        QMutexLocker lock(&recordsMutex);
        temperatures[n] = t;
        temperatureErrors[n] = error;
    }
    ++temperatureReadsEnded;
}

NODE_TEMP_ALARM_CFG *CRuvNodeInfo::refreshTempAlarmCfgs()
{
    NODE_TEMP_ALARM_CFG fresh[kMaxNodes];
    std::memset(fresh, 0, sizeof fresh);
    int errors[kMaxNodes] = {};
    for (unsigned char n = 0; n < kMaxNodes; ++n) {
        if (!nodeSnapshot(n).exist || boardSnapshot(n).mbStatus != kBoardWorking)
            continue;
        NODE_TEMP_ALARM_CFG &c = fresh[n];
        c.valid = 1;
        ++telvordCalls;
        if (OAM_mb_gettempalarmcfg(n, kTempValues, c.cfgs, &c.count, logFlag()) != 0) {
            c.valid = 0;
            errors[n] = RuvRefreshPassGuard::failureReason();
        }
        // The MC may report more detectors than the block holds; readers
        // walk cfgs up to count.
        c.count = std::min<unsigned char>(c.count, kTempValues);
    }
    QMutexLocker lock(&recordsMutex);
    std::memcpy(tempAlarmCfgs, fresh, sizeof fresh);
    std::memcpy(tempAlarmCfgErrors, errors, sizeof errors);
    return tempAlarmCfgs;
}

void CRuvNodeInfo::run()
{
    while (!stopRequested.load()) {
        if (!clock.sleepPeriod() || stopRequested.load())
            break;
        if (!linkUp.load()) {
            resetAllRecords();
            continue;
        }
        refreshNodes();
        if (stopRequested.load())
            break;
        refreshPrds();
        if (stopRequested.load())
            break;
        refreshM3gcs();
    }
}

// ---- CRuvDevManager ---------------------------------------------------------

CRuvDevManager::CRuvDevManager(QObject *parent) : QObject(parent)
{
    std::memset(mcIp, 0, sizeof mcIp);
    nodeInfo = new CRuvNodeInfo(this);
    nodeInfo->start(QThread::InheritPriority);
}

CRuvDevManager::~CRuvDevManager()
{
    stopThreads();
}

void CRuvDevManager::setMcAddress(const char *ip, int port)
{
    std::memset(mcIp, 0, sizeof mcIp);
    if (ip)
        std::strncpy(mcIp, ip, sizeof mcIp - 1);
    mcPort = static_cast<unsigned short>(port);
}

int CRuvDevManager::connectToMc(unsigned char keepAlive)
{
    OAM_sr_SetFuncAsyncExt(3, nullptr, 0x8000, 0);
    const int rc = OAM_Api_Init(mcIp, mcPort, keepAlive);
    apiInitialised.store(rc >= 0 ? 1 : 0);
    mcConnected.store(0);
    return rc >= 0 ? 1 : rc;
}

int CRuvDevManager::disconnectFromMc()
{
    int rc = 0;
    if (apiInitialised.load())
        rc = OAM_Api_Uninit();
    std::memset(mcIp, 0, sizeof mcIp);
    mcPort = 0;
    apiInitialised.store(0);
    mcConnected.store(0);
    nodeInfo->resetAllRecords();
    // Another MC's units share no history with this one's.
    RuvNetworkChanges::forgetListed();
    RuvNetworkChanges::allChanged();
    return rc;
}

void CRuvDevManager::SetMcConnectFlg(bool bFlg)
{
    // The link lost: every unit may change before it is back, and nothing
    // is known of the lists until they are read again. What a window read
    // before the loss counts as old whatever the new link brings; a read
    // that works after it was made on the new link.
    const unsigned char was = mcConnected.exchange(bFlg ? 1 : 0);
    if (was != (bFlg ? 1 : 0))
        RuvNetworkChanges::forgetListed();
    if (was && !bFlg)
        RuvNetworkChanges::allChanged();
    nodeInfo->linkUp.store(bFlg && apiInitialised.load() ? 1 : 0);
}

int CRuvDevManager::lookupBoardStatus(unsigned char node, unsigned char slot, signed char boardType,
                                      unsigned char *status)
{
    if (!status || !nodeInfo->nodeSnapshot(node).exist)
        return -1;
    const NODE_BOARD_INFO t = nodeInfo->boardSnapshot(node);
    // Compared as numbers: a type of -1 never matches an empty slot (255).
    const int type = boardType;
    if (type == 0) {
        *status = t.mbStatus;
        return 0;
    }
    if (slot <= 15 && t.cSlotType[slot] == type) {
        *status = t.cSlotStatus[slot];
        return 0;
    }
    if (slot <= 3 && t.rSlotType[slot] == type) {
        *status = t.rSlotStatus[slot];
        return 0;
    }
    return -1;
}

bool CRuvDevManager::nodeRemoved(unsigned char node) const
{
    return node < kMaxNodes && nodeInfo && nodeInfo->linkUp.load() && !nodeInfo->nodeSnapshot(node).exist;
}

void CRuvDevManager::requestTemperatureRefresh()
{
    nodeInfo->tempRefreshRequested.store(1);
}

NODE_TEMP_INFO *CRuvDevManager::temperatureData()
{
    return nodeInfo->temperatures;
}

NODE_TEMP_ALARM_CFG *CRuvDevManager::refreshTempAlarmCfgs()
{
    return nodeInfo->refreshTempAlarmCfgs();
}

void CRuvDevManager::refreshAll()
{
    nodeInfo->refreshAll();
}

bool CRuvDevManager::stopThreads(int boundMs)
{
    CRuvNodeInfo *const node = nodeInfo;
    CRuvBoardInfo *const board = node->boardInfo;
    node->stopThread();
    const QDeadlineTimer deadline(std::max(boundMs, 0));
    const bool nodeDone = node->wait(deadline);
    const bool boardDone = board->wait(deadline);
    if (nodeDone && boardDone)
        return true;
    // One of them is inside a Telvord call, which ends at the latest with
    // its time-out, a link loss or OAM_Api_Uninit. Destroying a running
    // QThread aborts the process, so both are handed to the detached list:
    // the board thread stays a child of the node thread, whose records it
    // reads. nodeInfo keeps pointing at them so that late readers stay valid.
    if (node->parent() == this) {
        node->setParent(nullptr);
        QMutexLocker lock(&detachedMutex());
        detachedPollers().append(node);
    }
    return false;
}

int CRuvDevManager::reapDetachedPollers(int boundMs, bool endCalls)
{
    QMutexLocker lock(&detachedMutex());
    QList<CRuvNodeInfo *> &list = detachedPollers();
    if (endCalls && !list.isEmpty())
        OAM_Api_Uninit();
    const QDeadlineTimer deadline(std::max(boundMs, 0));
    for (auto it = list.begin(); it != list.end();) {
        CRuvNodeInfo *node = *it;
        if (node->wait(deadline) && node->boardInfo->wait(deadline)) {
            delete node;
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    return static_cast<int>(list.size());
}

void CRuvDevManager::setPollPeriodMs(int ms)
{
    nodeInfo->clock.setPeriodMs(ms);
    nodeInfo->boardInfo->clock.setPeriodMs(ms);
}

unsigned long CRuvDevManager::telvordCallCount() const
{
    return nodeInfo->telvordCalls.load() + nodeInfo->boardInfo->telvordCalls.load();
}
