/*
 * Keeps, per link, the latest node list and board records the MC reported, and runs the polls that
 * refresh them. A node poll's answer replaces the list and starts the slot, sub-type, analogue and
 * mobile polls for its nodes; a mobile answer that reports a board starts the module poll. Answers
 * are handled under the sequence-number lock and stored under the link's own mutex, in that order.
 * A poll carries the link's clear count, so an answer that crosses a clear is dropped. Readers
 * wait on the link's condition variable until their record is marked ready.
 */
#include "runtime/brdcache.h"
#include "runtime/evtmgr.h"

#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/requestpath.h"
#include "runtime/tls.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

// ---- The cache ---------------------------------------------------------------------

struct NodeRecs {
    BRD_SLOT_REC slot;
    BRD_EX_REC ex;
    BRD_AG_REC ag;
    BRD_MOB_REC mob;
};

// mu guards tab, node and gen. It is the inner lock, since answers take it while they hold the
// sequence-number lock, so code that runs under mu must not send a poll or look up an answer.
struct LinkRec {
    BRD_NODE_TAB tab;
    NodeRecs node[BRD_CACHE_NODES];
    uint32_t gen = 0;  // bumped by every clear: answers to older polls are dropped
    std::mutex mu;
    std::condition_variable cv;
};

void LoadState(BRD_SLOT_REC &r)
{
    std::memset(&r, 0xFF, sizeof r);
    // The fill covers ready as well, so it has to be cleared afterwards: left at 0xFF it would
    // tell WaitCopy that an answer had arrived.
    r.ready = 0;
}

void LoadState(BRD_EX_REC &r)
{
    std::memset(&r, 0xFF, sizeof r);
    r.ready = 0;
}

// brdnum is set apart from the fill, so a record without an answer counts no boards instead of a
// huge number.
void LoadState(BRD_AG_REC &r)
{
    std::memset(r.analog, 0xFF, sizeof r.analog);
    r.brdnum = 0;
    r.ready = 0;
}

// modnum starts at 0, not 0xFFFF: a reader never sees a count it was not given.
void LoadState(BRD_MOB_REC &r)
{
    std::memset(&r, 0xFF, sizeof r);
    r.ready = 0;
    r.modsReady = 0;
    r.mods.modnum = 0;
}

struct Cache {
    LinkRec links[BRD_CACHE_LINKS];

    Cache()
    {
        for (LinkRec &l : links) {
            std::memset(&l.tab, 0, sizeof l.tab);
            for (NodeRecs &n : l.node) {
                LoadState(n.slot);
                LoadState(n.ex);
                LoadState(n.ag);
                LoadState(n.mob);
            }
        }
    }
};

Cache &TheCache()
{
    // Never destroyed: the dispatcher may still write while the process exits.
    static Cache *const cache = new Cache;
    return *cache;
}

// Link numbers start at 1: link 1 uses entry 0, and link 0 has no record. The caller must keep
// link at or below BRD_CACHE_LINKS.
LinkRec *Link(uint8_t link)
{
    if (link == 0)
        return nullptr;
    return &TheCache().links[link - 1];
}

// One of a node's records, or null for a bad link or node.
template <auto Field>
auto *NodeRec(LinkRec *l, uint8_t node)
{
    return l && node < BRD_CACHE_NODES ? &(l->node[node].*Field) : nullptr;
}

// Copies get(link record) into out once ready(record) holds, waiting at most waitMs.
template <class Rec, class Get, class Ready>
bool WaitCopy(uint8_t link, Get get, Ready ready, Rec &out, int32_t waitMs)
{
    LinkRec *l = Link(link);
    if (!l)
        return false;
    std::unique_lock<std::mutex> lock(l->mu);
    // rec points into the link's record, so it still shows the current content after the wait,
    // during which mu is released and Store may write.
    const Rec *rec = get(*l);
    if (!rec)
        return false;
    const auto wait = std::chrono::milliseconds(waitMs > 0 ? waitMs : 0);
    // The condition is tested before any waiting, so a wait of 0 or less only asks whether the
    // record is ready now. A timeout leaves out untouched.
    if (!l->cv.wait_for(lock, wait, [&] { return ready(*rec); }))
        return false;
    out = *rec;
    return true;
}

uint32_t LinkGen(uint8_t link)
{
    LinkRec *l = Link(link);
    if (!l)
        return 0;
    std::lock_guard<std::mutex> lock(l->mu);
    return l->gen;
}

// Writes an answer into link's records unless the link was cleared since its
// poll went out; wakes the readers.
template <class Fill>
bool Store(uint8_t link, uint32_t gen, Fill fill)
{
    LinkRec *l = Link(link);
    if (!l)
        return false;
    {
        std::lock_guard<std::mutex> lock(l->mu);
        // Example: a poll leaves with gen 4, a clear makes it 5, and the late answer stops here
        // instead of refilling the cleared records. The false result also tells the handler to
        // start no follow-up polls.
        if (l->gen != gen)
            return false;
        fill(*l);
    }
    // Signalled after mu is released, so a woken reader need not wait for this thread. All are
    // woken because readers of different records share the one condition variable.
    l->cv.notify_all();
    return true;
}

// ---- Poll switches -------------------------------------------------------------------

// The node poll's switch, and its count per link: links share the timer's
// visits, so one count for all could keep sending for the same link only.
constinit std::atomic<bool> g_nodePollOn{false};
constinit std::atomic<uint32_t> g_nodePollCount[BRD_CACHE_LINKS] = {};
constinit std::atomic<bool> g_mobPollOn{false};
constinit std::atomic<bool> g_mobQueried{false};

// Keep this a power of two, so that it divides 2^32. With 6, the send at count 4294967292 would be
// followed by one at the wrap to 0, only 4 calls later.
constexpr uint32_t kNodePollEvery = 8;

}  // namespace

// ---- Accessors --------------------------------------------------------------------------

BRD_NODE_TAB *BrdStatusTab_GetNodeTab(uint8_t link)
{
    // The Get accessors hand out pointers into the cache without taking mu. The polls use them for
    // log texts and the request context; whoever wants the content takes a copy through the Read
    // calls.
    LinkRec *l = Link(link);
    return l ? &l->tab : nullptr;
}

BRD_SLOT_REC *BrdStatusTab_GetSlotRec(uint8_t link, uint8_t node) { return NodeRec<&NodeRecs::slot>(Link(link), node); }

BRD_EX_REC *BrdStatusTab_GetExRec(uint8_t link, uint8_t node) { return NodeRec<&NodeRecs::ex>(Link(link), node); }

BRD_AG_REC *BrdStatusTab_GetAgRec(uint8_t link, uint8_t node) { return NodeRec<&NodeRecs::ag>(Link(link), node); }

BRD_MOB_REC *BrdStatusTab_GetMobRec(uint8_t link, uint8_t node) { return NodeRec<&NodeRecs::mob>(Link(link), node); }

bool BrdStatusTab_ReadNodeTab(uint8_t link, BRD_NODE_TAB &out, int32_t waitMs)
{
    // The table has no ready mark of its own. A count above 0 serves as one, so an empty node list
    // keeps readers waiting just as no list does.
    return WaitCopy(
        link, [](LinkRec &l) { return &l.tab; }, [](const BRD_NODE_TAB &t) { return t.nodenum != 0; }, out,
        waitMs);
}

bool BrdStatusTab_ReadSlot(uint8_t link, uint8_t node, BRD_SLOT_REC &out, int32_t waitMs)
{
    return WaitCopy(
        link, [node](LinkRec &l) { return NodeRec<&NodeRecs::slot>(&l, node); },
        [](const BRD_SLOT_REC &r) { return r.ready != 0; }, out, waitMs);
}

bool BrdStatusTab_ReadEx(uint8_t link, uint8_t node, BRD_EX_REC &out, int32_t waitMs)
{
    return WaitCopy(
        link, [node](LinkRec &l) { return NodeRec<&NodeRecs::ex>(&l, node); },
        [](const BRD_EX_REC &r) { return r.ready != 0; }, out, waitMs);
}

bool BrdStatusTab_ReadAg(uint8_t link, uint8_t node, BRD_AG_REC &out, int32_t waitMs)
{
    return WaitCopy(
        link, [node](LinkRec &l) { return NodeRec<&NodeRecs::ag>(&l, node); },
        [](const BRD_AG_REC &r) { return r.ready != 0; }, out, waitMs);
}

bool BrdStatusTab_ReadMob(uint8_t link, uint8_t node, MobMark mark, BRD_MOB_REC &out, int32_t waitMs)
{
    // Board and module answers arrive separately, so the record has two marks: after the first
    // mobile answer ready can be 1 while modsReady is still 0.
    return WaitCopy(
        link, [node](LinkRec &l) { return NodeRec<&NodeRecs::mob>(&l, node); },
        [mark](const BRD_MOB_REC &r) { return (mark == MobMark::Board ? r.ready : r.modsReady) != 0; }, out,
        waitMs);
}

void BrdStatusTab_ClearLink(uint8_t link)
{
    LinkRec *l = Link(link);
    if (!l)
        return;
    std::lock_guard<std::mutex> lock(l->mu);
    // The count moves in the same locked step as the reset, so no answer to an earlier poll can be
    // stored after it.
    ++l->gen;
    std::memset(&l->tab, 0, sizeof l->tab);
    // The slot, sub-type and analogue records go back to their load state, while the mobile
    // records keep their values and marks. Nobody is woken, since a clear makes no record ready.
    for (NodeRecs &n : l->node) {
        LoadState(n.slot);
        LoadState(n.ex);
        LoadState(n.ag);
    }
}

void BrdStatusTab_ZeroAll()
{
    for (LinkRec &l : TheCache().links) {
        std::lock_guard<std::mutex> lock(l.mu);
        ++l.gen;
        std::memset(&l.tab, 0, sizeof l.tab);
        // Entries read 0 after this, not the 255 of the load state; the ready marks become 0 as
        // well. Only the records are wiped: the mutex and the condition variable of the link must
        // stay intact.
        std::memset(static_cast<void *>(l.node), 0, sizeof l.node);
    }
}

// ---- Poll switches -----------------------------------------------------------------------

void BrdPoll_NodePollOn() { g_nodePollOn.store(true); }

void BrdPoll_FirstMobQuery()
{
    // The exchange lets exactly one caller through, even when several arrive together. Later ones
    // must not reset the counts, or each query would force another node poll.
    if (g_mobQueried.exchange(true))
        return;
    // Mobile polls are started by node answers, so this switch is set before the node poll is made
    // to send: its answer then finds the switch on.
    g_mobPollOn.store(true);
    // On, and every link's next call sends.
    for (std::atomic<uint32_t> &count : g_nodePollCount)
        count.store(0);
    g_nodePollOn.store(true);
}

bool BrdPoll_NodePollIsOn() { return g_nodePollOn.load(); }
bool BrdPoll_MobPollIsOn() { return g_mobPollOn.load(); }

// ---- Polls ----------------------------------------------------------------------------------

namespace {

#pragma pack(push, 1)
// The checks below tie the packed size to both rows that the polls name, so one record serves all
// of them. A field added here has to appear in those rows too.
struct POLL_REQ {
    MSG_HEAD Head;
    uint8_t n;  // node number, 255 for all nodes
};
#pragma pack(pop)
static_assert(sizeof(POLL_REQ) == H2N_RowSize("GET_NODE"));
static_assert(sizeof(POLL_REQ) == H2N_RowSize("CHK_BRD_EXIST"));

// What a poll leaves in the request context's spare bytes for its answer.
struct PollCtx {
    uint8_t logFlag;  // the poll's log flag: 0 silences the chain
    uint8_t all;      // node poll: all nodes asked for
    uint8_t link;     // the polled link
    uint8_t rsv;
    uint32_t gen;     // the link's clear count when the poll went out
};

constexpr uint32_t Mute(uint8_t logFlag) { return logFlag ? 0u : uint32_t{LOG_MUTE}; }

// Gives the low 32 bits of an address, because the log texts print pointers as 0x%x.
unsigned P32(const volatile void *p) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)); }

// Sends one poll on link without waiting for the link; 0 when queued.
int SendPoll(uint8_t link, uint16_t mt, const char *row, uint8_t body, void *record, uint8_t node,
             uint8_t logFlag, uint8_t all)
{
    POLL_REQ req{};
    MsgInitRecord(req, mt);
    req.n = body;
    WAIT_SLOT w{};
    w.ctx.pOut = record;
    // The board answers are read without a node number, so OnNodeAnswer takes the node from here.
    w.ctx.node = node;
    w.ctx.logMute = static_cast<uint8_t>(Mute(logFlag));
    // The clear count is read before the send. Read afterwards, it could already include a clear
    // that came in between, and the outdated answer would pass as current.
    w.ctx.PutSpare(PollCtx{logFlag, all, link, 0, LinkGen(link)});
    // The answer comes back through the handler table. Not waiting matters, because follow-up
    // polls are sent from inside answer handlers that hold the sequence-number lock.
    return OApi_SendAndWait(link, mt, row, &req, sizeof req, &w, SEND_ASYNC | SEND_NOWAIT, 0);
}

// The four board polls differ in their type, texts and record only.
struct BoardPoll {
    uint16_t mt;
    bool paramsFirst;        // the analogue poll logs its parameters before its node test
    const char *badNodeFmt;  // with 8
    void (*params)(uint32_t level, uint8_t link, uint8_t node);
    // Untyped because each kind of poll has its own record type; the pointer only goes into the
    // request context.
    void *(*record)(uint8_t link, uint8_t node);
};

void SlotParams(uint32_t level, uint8_t link, uint8_t node)
{
    BRD_SLOT_REC *r = BrdStatusTab_GetSlotRec(link, node);
    OLog_Printf(&g_OamLog, level,
                "com_chkbrdexist (timer)>>> params: n=%d, cslotbrdp=0x%x, rslotbrdp=0x%x, tslotbrdp=0x%x, "
                "slot2p=0x%x \r\n",
                node, r ? P32(r->cslotbrd) : 0u, r ? P32(r->rslotbrd) : 0u, r ? P32(r->tslotbrd) : 0u,
                r ? P32(&r->slot2) : 0u);
}

void ExParams(uint32_t level, uint8_t, uint8_t node)
{
    OLog_Printf(&g_OamLog, level, "com_chkbrdexistEx (timer)>>> params: n=%d \r\n", node);
}

void AgParams(uint32_t level, uint8_t link, uint8_t node)
{
    // r can be null here: this poll logs its parameters before PollArgsOk has refused a bad link
    // or node.
    BRD_AG_REC *r = BrdStatusTab_GetAgRec(link, node);
    OLog_Printf(&g_OamLog, level, "com_chkbrdexist_ag (timer)>>> params: n=%d, brdnump=0x%x, analogp=0x%x \r\n", node,
                r ? P32(&r->brdnum) : 0u, r ? P32(r->analog) : 0u);
}

void MobParams(uint32_t level, uint8_t, uint8_t node)
{
    OLog_Printf(&g_OamLog, level, "mob_brdquery (timer)>>> params: n=%d \r\n", node);
}

constexpr BoardPoll kSlotPoll{0x1443, false, "com_chkbrdexist (timer)>>> invalid param. nodeno >= %d", &SlotParams,
                              [](uint8_t l, uint8_t n) -> void * { return BrdStatusTab_GetSlotRec(l, n); }};
constexpr BoardPoll kExPoll{0x14E0, false, "com_chkbrdexistEx (timer)>>> invalid param. nodeno >= %d \r\n",
                            &ExParams, [](uint8_t l, uint8_t n) -> void * { return BrdStatusTab_GetExRec(l, n); }};
constexpr BoardPoll kAgPoll{
    0x14F1, true,
    "com_chkbrdexist_ag (timer)>>> invalid param. nodeno >= %d || brdnump == NULL || analogp == NULL \r\n",
    &AgParams, [](uint8_t l, uint8_t n) -> void * { return BrdStatusTab_GetAgRec(l, n); }};
constexpr BoardPoll kMobPoll{0x1550, false, "mob_brdquery (timer)>>> invalid param. nodeno >= %d \r\n", &MobParams,
                             [](uint8_t l, uint8_t n) -> void * { return BrdStatusTab_GetMobRec(l, n); }};

// False, with the last error set and logged, for a node outside the cache or link 0.
bool PollArgsOk(uint32_t level, uint8_t link, uint8_t node, const char *badNodeFmt)
{
    // Link 0 fails as well and gets the same line. Past this test the record lookups of the polls
    // find a link and a node.
    if (node < BRD_CACHE_NODES && link != 0)
        return true;
    OApi_SetLastErr(OAM_ERR_PARAM);
    OLog_Printf(&g_OamLog, level | LOG_ERR, badNodeFmt, int{BRD_CACHE_NODES});
    return false;
}

int RunBoardPoll(const BoardPoll &p, uint8_t link, uint8_t node, uint8_t logFlag)
{
    const uint32_t level = LOG_MOD_SYS | LOG_LINK(link) | Mute(logFlag);
    // The last error is cleared either before the argument test or after it has passed, so the
    // OAM_ERR_PARAM of a failed test survives in both orders.
    if (p.paramsFirst) {
        OApi_SetLastErr(0);
        p.params(level, link, node);
    }
    if (!PollArgsOk(level, link, node, p.badNodeFmt))
        return -1;
    if (!p.paramsFirst) {
        OApi_SetLastErr(0);
        p.params(level, link, node);
    }
    // Every send result other than 0 becomes -1, so the caller can't tell a timeout from another
    // failure.
    return SendPoll(link, p.mt, "CHK_BRD_EXIST", node, p.record(link, node), node, logFlag, 0) == 0 ? 0 : -1;
}

}  // namespace

int BrdPoll_NodeList(uint8_t link, uint8_t node, uint8_t all, uint8_t logFlag)
{
    // Once on, every 8th call for a link sends (the first one does); the
    // count wraps at a multiple of 8, so the rhythm holds for ever.
    if (!g_nodePollOn.load() || link == 0)
        return 0;
    // fetch_add gives the count before this call: 0 sends, 1 to 7 return here, 8 sends again.
    // Calls made while the poll is off are not counted.
    if (g_nodePollCount[link - 1].fetch_add(1) % kNodePollEvery != 0)
        return 0;

    BRD_NODE_TAB *tab = BrdStatusTab_GetNodeTab(link);
    if (!tab) {
        OApi_SetLastErr(OAM_ERR_PARAM);
        return -1;
    }
    OApi_SetLastErr(0);
    OLog_Printf(&g_OamLog, LOG_MOD_MC | LOG_LINK(link) | Mute(logFlag),
                "mc_getallnode (timer)>>> params: nodenump=0x%x, nodeinfop=0x%x \r\n", P32(&tab->nodenum),
                P32(tab->node));
    return SendPoll(link, 0x1473, "GET_NODE", node, tab, node, logFlag, all) == 0 ? 0 : -1;
}

int BrdPoll_Slots(uint8_t link, uint8_t node, uint8_t logFlag) { return RunBoardPoll(kSlotPoll, link, node, logFlag); }
int BrdPoll_SubTypes(uint8_t link, uint8_t node, uint8_t logFlag) { return RunBoardPoll(kExPoll, link, node, logFlag); }
int BrdPoll_Analog(uint8_t link, uint8_t node, uint8_t logFlag) { return RunBoardPoll(kAgPoll, link, node, logFlag); }

int BrdPoll_Mobile(uint8_t link, uint8_t node, uint8_t logFlag)
{
    // Off counts as success, since the node answer calls this for its nodes whatever the switch
    // says.
    if (!g_mobPollOn.load())
        return 0;
    return RunBoardPoll(kMobPoll, link, node, logFlag);
}

int BrdPoll_Modules(uint8_t link, uint8_t node, uint8_t logFlag)
{
    static const char *const kName = "mob_getmodules";
    const uint32_t level = LOG_MOD_SYS | LOG_LINK(link) | Mute(logFlag);
    if (!PollArgsOk(level, link, node, "mob_getmodules (timer)>>> invalid param. nodeno >= %d \r\n"))
        return -1;
    char params[32];
    std::snprintf(params, sizeof params, "params: n=%d ", node);
    // The module request has the same one-byte body as the board polls and so uses their row.
    const int rc =
        SendPoll(link, 0x1551, "CHK_BRD_EXIST", node, BrdStatusTab_GetMobRec(link, node), node, logFlag, 0);
    if (rc != 0) {
        // Only a timeout sets the last error here; after other failures it stays as it was left.
        if (rc == SEND_TIMEUP)
            OApi_SetLastErr(OAM_ERR_TIMEOUT);
        OLog_Printf(&g_OamLog, level | LOG_ERR, "%s (timer)>>> time out. %s \r\n", kName, params);
        return -1;
    }
    OLog_Printf(&g_OamLog, LOG_MOD_COM | LOG_LINK(link) | Mute(logFlag), "%s (timer)>>> %s \r\n", kName, params);
    return 0;
}

// ---- Printer ---------------------------------------------------------------------------------

int OApi_PrintMobileModules(const MOBILE_MODULES &rec, char *text, size_t capacity, const char *label)
{
    char piece[64];
    std::snprintf(piece, sizeof piece, "%s<modnum=%d [", label ? label : "MOBILE_MODULES", rec.modnum);
    // Pieces are added behind what text already holds, so the caller has to pass a terminated
    // string.
    if (OLog_AppendTextN(text, capacity, piece) != 0)
        return -1;
    // The head of the text shows modnum as it stands, but the list stops at the room of the array,
    // so a larger count can't read past type.
    const unsigned n = rec.modnum < OAM_MOB_MODULES_ROOM ? rec.modnum : OAM_MOB_MODULES_ROOM;
    for (unsigned i = 0; i < n; ++i) {
        std::snprintf(piece, sizeof piece, "%d ", rec.type[i]);
        if (OLog_AppendTextN(text, capacity, piece) != 0)
            return -1;
    }
    return OLog_AppendTextN(text, capacity, "]>");
}

// ---- Answers -----------------------------------------------------------------------------------

namespace {

// A poll's answer after its checks: the request context and the MC's result.
struct PollAnswer {
    WAIT_CTX ctx;
    PollCtx pc;
    int16_t ret;
};

// The sequence-number check under its lock and the context of the poll;
// false when the answer is not one we wait for.
bool TakeAnswer(uint8_t link, const uint8_t *msg, uint32_t len, PollAnswer &a)
{
    const MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    // Both users of this function already hold an SnLockGuard, so the lock is taken a second time
    // by the same thread and has to allow that.
    SnLockGuard lock(tab);
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return false;
    const WAIT_SLOT *slot = tab.GetSlot(r.SN());
    if (!slot)
        return false;
    // Copied out while the lock is held, so the handler works on its own context and not on the
    // slot.
    a.ctx = slot->ctx;
    a.pc = a.ctx.GetSpare<PollCtx>();
    a.ret = r.Ret();
    // The link noted at the send must be the one the answer came in on, because the answer is
    // stored under the noted link.
    return a.pc.link == link;
}

uint32_t OkLevel(uint8_t link, const PollAnswer &a) { return LOG_MOD_SYS | LOG_LINK(link) | a.ctx.logMute; }

// "v," per entry; 255 prints as -1 when asSigned.
void ListText(char *out, size_t cap, const uint8_t *v, size_t n, bool asSigned)
{
    size_t at = 0;
    out[0] = '\0';
    for (size_t i = 0; i < n && at < cap; ++i) {
        const int x = asSigned ? int{static_cast<int8_t>(v[i])} : int{v[i]};
        // snprintf returns the length it wanted, so at can pass cap; the loop then ends with a cut
        // but terminated text. With cap 5, "255," takes four bytes, a second "255," moves at to 8,
        // and the text stays "255,".
        const int w = std::snprintf(out + at, cap - at, "%d,", x);
        if (w < 0)
            break;
        at += static_cast<size_t>(w);
    }
}

// Unsigned entries take at most four characters, as in "255,", so 32 of them and the terminator
// need 129 bytes.
constexpr size_t kListText = 4 * 32 + 1;  // "-1," per entry at most

// The texts of a record's three slot groups.
struct GroupTexts {
    char c[kListText], r[kListText], t[kListText];

    template <size_t C, size_t R, size_t T>
    GroupTexts(const uint8_t (&cv)[C], const uint8_t (&rv)[R], const uint8_t (&tv)[T])
    {
        // The entry counts come from the array types of the record fields, so the lists follow a
        // change of those sizes.
        ListText(c, sizeof c, cv, C, false);
        ListText(r, sizeof r, rv, R, false);
        ListText(t, sizeof t, tv, T, false);
    }
};

// The shared course of a board poll's answer: under the sequence-number lock,
// one we wait for, for a node in range and (unless failures are taken) with
// result 0; body(answer, reader) then reads what follows the response head.
template <class Body>
int OnNodeAnswer(uint8_t link, const uint8_t *msg, uint32_t len, bool takeFailures, Body body)
{
    // Held until body returns, which includes the store, the log lines and any follow-up poll.
    SnLockGuard snLock;
    PollAnswer a{};
    // The node indexes the link's records later, hence the range test. Answers that are unknown,
    // failed or out of range end with 0; the malformed code is kept for bodies that are too short.
    if (!TakeAnswer(link, msg, len, a) || (a.ret != 0 && !takeFailures) || a.ctx.node >= BRD_CACHE_NODES)
        return 0;
    MsgReader r(msg, len);
    r.SkipRespHead();
    return body(a, r);
}

// Stores rec as the answered node's record of its kind.
template <auto Field, class Rec>
bool StoreRec(const PollAnswer &a, const Rec &rec)
{
    // The whole record is replaced, so rec must be complete, with ready already set.
    return Store(a.pc.link, a.pc.gen, [&](LinkRec &l) { l.node[a.ctx.node].*Field = rec; });
}

// The Ok line is written when the poll's log flag and the filter ask for it.
bool OkWanted(uint8_t link, const PollAnswer &a) { return a.pc.logFlag != 0 && OLog_Wanted(OkLevel(link, a)); }

int OnNodeListResp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    // This handler doesn't go through OnNodeAnswer: a poll for all nodes has 255 as its node,
    // which the range test there would drop.
    SnLockGuard snLock;
    PollAnswer a{};
    if (!TakeAnswer(link, msg, len, a) || a.ret != 0)
        return 0;
    MsgReader r(msg, len);
    r.SkipRespHead();
    const uint32_t count = r.U8();
    if (!r.Ok())
        return WAIT_RET_MALFORMED;
    // The older MCs answer with 34-byte records; the length tells which.
    const bool legacy = r.Len() == 13 + sizeof(I_NODE_INFO) * count;
    // Len() is two less than the whole message, so the 13 above covers the 14-byte response head
    // and the count byte. Two old records give 13 + 2 * 34 = 81; any length that doesn't match is
    // read as the longer form.
    const uint32_t size = legacy ? sizeof(I_NODE_INFO) : sizeof(I_NODE_INFO_EX);
    const uint32_t kept = r.Clamp(count, size, BRD_CACHE_NODES);

    BRD_NODE_TAB tab{};
    for (uint32_t k = 0; k < kept; ++k) {
        I_NODE_INFO_EX &e = tab.node[k];
        e.n = r.U8();
        e.st = r.U8();
        r.Text(e.ip, sizeof e.ip, sizeof e.ip);  // cut to 31 and terminated
        if (legacy) {
            // The short record has neither field: nt gets 1, and extp keeps the zeros from tab{}.
            e.nt = 1;
        } else {
            e.nt = r.U8();
            r.Bytes(e.extp, sizeof e.extp);
        }
    }
    tab.nodenum = kept;
    // A cut list is still stored and polled; only this line tells that records were left out.
    if (kept < count)
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(link) | a.ctx.logMute,
                    "mc_getallnode (timer)>>> node answer cut: count=%u, records kept %u \r\n", count, kept);
    bool listedBefore[LONGOP_NODES] = {};
    const bool stored = Store(a.pc.link, a.pc.gen, [&](LinkRec &l) {
        // The old list has to be read before the copy below overwrites it, and in the same locked
        // step, so that the comparison is made against exactly the list being replaced.
        for (uint32_t k = 0; k < l.tab.nodenum && k < BRD_CACHE_NODES; ++k)
            if (l.tab.node[k].n < LONGOP_NODES)
                listedBefore[l.tab.node[k].n] = true;
        // Entries past the answer keep what they held; nobody reads them.
        std::memcpy(l.tab.node, tab.node, sizeof(I_NODE_INFO_EX) * kept);
        l.tab.nodenum = kept;
    });
    // The link was cleared in the meantime, so this list must neither end operations nor start
    // polls.
    if (!stored)
        return 0;

    // A node gone from the list answers none of its board operations: they
    // end now, as at link loss, not at the cap.
    bool listedNow[LONGOP_NODES] = {};
    for (uint32_t k = 0; k < kept; ++k)
        if (tab.node[k].n < LONGOP_NODES)
            listedNow[tab.node[k].n] = true;
    // Example: with nodes 1, 2 and 3 listed before and 1 and 3 now, only the operations of node 2
    // end. This runs after Store has released mu. Node numbers from LONGOP_NODES on are left out
    // of both sets.
    for (uint8_t n = 0; n < LONGOP_NODES; ++n)
        if (listedBefore[n] && !listedNow[n])
            OApi_EvtMgr().EndNodeBrdOps(link, n, OAM_ERR_NODENO);

    // The results are ignored on purpose: a poll that fails for one node must not keep the others
    // from being sent. The log flag is handed on, so a silent node poll has silent followers.
    for (uint32_t k = 0; k < kept; ++k) {
        const uint8_t n = tab.node[k].n;
        BrdPoll_Slots(link, n, a.pc.logFlag);
        BrdPoll_SubTypes(link, n, a.pc.logFlag);
        BrdPoll_Analog(link, n, a.pc.logFlag);
        BrdPoll_Mobile(link, n, a.pc.logFlag);
    }

    if (a.pc.logFlag != 0 && OLog_Wanted(LOG_MOD_SYS | LOG_LINK(link))) {
        char text[kLogDumpBufMin];
        char piece[128];
        std::snprintf(text, sizeof text, "num=%u nodeinfo<", kept);
        for (uint32_t k = 0; k < kept; ++k) {
            const I_NODE_INFO_EX &e = tab.node[k];
            std::snprintf(piece, sizeof piece, "%u(n=%d,nt=%d,st=%d,ip=%.32s) ", k, e.n, e.nt, e.st, e.ip);
            // A failed append ends the list, and the line is still written with the nodes gathered
            // so far.
            if (OLog_AppendTextN(text, sizeof text, piece) != 0)
                break;
        }
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_LINK(link), "mc_getallnode (timer)>>> Ok. Ret[%s>] \r\n", text);
    }
    return 0;
}

int OnSlotsResp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnNodeAnswer(link, msg, len, false, [&](const PollAnswer &a, MsgReader &r) -> int {
        BRD_SLOT_REC rec{};
        r.Bytes(rec.cslotbrd, sizeof rec.cslotbrd);
        r.Bytes(rec.rslotbrd, sizeof rec.rslotbrd);
        r.Bytes(rec.tslotbrd, sizeof rec.tslotbrd);
        rec.slot2 = r.U8();
        // One test after all the reads is enough, since the reader remembers having run past the
        // end. It comes before ready is set, so a short answer never replaces a good record.
        if (!r.Ok())
            return WAIT_RET_MALFORMED;
        rec.ready = 1;
        if (!StoreRec<&NodeRecs::slot>(a, rec) || !OkWanted(link, a))
            return 0;
        // The lists are built only now, when the line is known to be wanted.
        const GroupTexts g(rec.cslotbrd, rec.rslotbrd, rec.tslotbrd);
        OLog_Printf(&g_OamLog, OkLevel(link, a),
                    "com_chkbrdexist (timer)>>> Ok. Ret[nodeno<%d>, cslotbrd<%s>, rslotbrd<%s>, tslotbrd<%s>, "
                    "slot2<%d>] \r\n",
                    a.ctx.node, g.c, g.r, g.t, rec.slot2);
        return 0;
    });
}

int OnSubTypesResp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnNodeAnswer(link, msg, len, false, [&](const PollAnswer &a, MsgReader &r) -> int {
        BRD_EX_REC rec{};
        const uint8_t *fiber = r.Raw(32);
        const uint8_t *sub = r.Raw(64);
        // Raw gives pointers into the message, which must be tested before the bytes behind them
        // are copied.
        if (!r.Ok() || !fiber || !sub)
            return WAIT_RET_MALFORMED;
        // Only the first of the 32 fiber bytes is kept. In the 64 bytes after them csub starts at
        // 0, rsub at 16 and tsub at 20, and slot2sub is byte 28; what follows is not stored.
        rec.fiber = fiber[0];
        std::memcpy(rec.csub, sub, sizeof rec.csub);
        std::memcpy(rec.rsub, sub + 16, sizeof rec.rsub);
        std::memcpy(rec.tsub, sub + 20, sizeof rec.tsub);
        rec.slot2sub = sub[28];
        rec.ready = 1;
        if (!StoreRec<&NodeRecs::ex>(a, rec) || !OkWanted(link, a))
            return 0;
        const GroupTexts g(rec.csub, rec.rsub, rec.tsub);
        OLog_Printf(&g_OamLog, OkLevel(link, a),
                    "com_chkbrdexistEx (timer)>>> Ok. Ret[nodeno<%d> fiber<%d>, cslotbrd_sub<%s>, rslotbrd_sub<%s>, "
                    "tslotbrd_sub<%s>] \r\n",
                    a.ctx.node, rec.fiber, g.c, g.r, g.t);
        return 0;
    });
}

// Wire kinds to board types: analogue boards and mobile modules.
constexpr uint8_t kAgTypes[] = {10, 11, 16};      // AG_FXO, AG_FXS, AG_AHR
constexpr uint8_t kModTypes[] = {17, 18, 19, 20};  // MOBILE_GSM, _CDMA, _WCDMA, _4GLTE

// kind is the index into the table: analogue kind 2 gives 16, while kind 3 lies past its end and
// gives 255, the same value that unused entries hold.
template <size_t N>
uint8_t KindToType(const uint8_t (&types)[N], uint8_t kind)
{
    return kind < N ? types[kind] : 255;
}

int OnAnalogResp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnNodeAnswer(link, msg, len, false, [&](const PollAnswer &a, MsgReader &r) -> int {
        const uint16_t count = r.U16();
        if (!r.Ok())
            return WAIT_RET_MALFORMED;
        BRD_AG_REC rec{};
        // rec{} leaves zeros, so this fill is needed to make the entries behind the reported ones
        // read 255, as in the load state.
        std::memset(rec.analog, 0xFF, sizeof rec.analog);
        // n and not the claimed count is read and stored as brdnum, so readers can use brdnum as
        // the bound of the analog array.
        const uint32_t n = r.Clamp(count, 1, BRD_AG_ROOM);
        for (uint32_t i = 0; i < n; ++i)
            rec.analog[i] = KindToType(kAgTypes, r.U8());
        rec.brdnum = n;
        rec.ready = 1;
        if (!StoreRec<&NodeRecs::ag>(a, rec) || !OkWanted(link, a))
            return 0;
        char list[kListText];
        ListText(list, sizeof list, rec.analog, n, false);
        OLog_Printf(&g_OamLog, OkLevel(link, a),
                    "com_chkbrdexist_ag (timer)>>> Ok. Ret[nodeno<%d> brdnum<%u>, analog<%s>] \r\n", a.ctx.node, n,
                    list);
        return 0;
    });
}

int OnMobileResp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnNodeAnswer(link, msg, len, false, [&](const PollAnswer &a, MsgReader &r) -> int {
        const uint8_t mobbrd = r.U8();
        if (!r.Ok())
            return WAIT_RET_MALFORMED;
        const uint8_t node = a.ctx.node;
        // Only the board half is written, in place. Storing a fresh record through StoreRec would
        // wipe the modules and their mark from an earlier answer.
        if (!Store(a.pc.link, a.pc.gen, [&](LinkRec &l) {
                l.node[node].mob.mobbrd = mobbrd;
                l.node[node].mob.ready = 1;
            }))
            return 0;
        OLog_Printf(&g_OamLog, OkLevel(link, a), "mob_brdquery (timer)>>> Ok. Ret[nodeno=%d, mobbrd=%d] \r\n", node,
                    mobbrd);
        // Modules are asked for only where a mobile board was reported, and only after the store
        // succeeded, so a cleared link doesn't continue the chain.
        if (mobbrd != 0)
            BrdPoll_Modules(link, node, a.pc.logFlag);
        return 0;
    });
}

int OnModulesResp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    static const char *const kName = "mob_getmodules";
    return OnNodeAnswer(link, msg, len, true, [&](const PollAnswer &a, MsgReader &r) -> int {
        const uint8_t node = a.ctx.node;
        // A failure leaves the cached modules and their mark as they were. The error line carries
        // the poll's mute bit, so a silent poll stays silent here too.
        if (a.ret != 0) {
            // The cast to 16 bits keeps a negative result short: -1 prints as 0xffff and not as
            // 0xffffffff.
            OLog_Printf(&g_OamLog, OkLevel(link, a) | LOG_ERR,
                        "[MOB][Resp] %s (timer)>>> fail. n=%d, ret from mc is: 0x%x \r\n", kName, node,
                        static_cast<uint16_t>(a.ret));
            return 0;
        }
        const uint16_t count = r.U16();
        if (!r.Ok())
            return WAIT_RET_MALFORMED;
        MOBILE_MODULES mods{};
        std::memset(mods.type, 0xFF, sizeof mods.type);
        const uint32_t n = r.Clamp(count, 1, OAM_MOB_MODULES_ROOM);
        for (uint32_t i = 0; i < n; ++i)
            mods.type[i] = KindToType(kModTypes, r.U8());
        mods.modnum = static_cast<uint16_t>(n);
        // The modules and their mark change in one locked step, so a reader waiting for the mark
        // gets the list that belongs to it. The board half stays untouched.
        if (!Store(a.pc.link, a.pc.gen, [&](LinkRec &l) {
                l.node[node].mob.mods = mods;
                l.node[node].mob.modsReady = 1;
            }))
            return 0;
        if (OLog_Wanted(OkLevel(link, a))) {
            // Starts as an empty string because the printer appends to it.
            char text[kLogDumpBufMin] = "";
            OApi_PrintMobileModules(mods, text, sizeof text, "Modules");
            OLog_Printf(&g_OamLog, OkLevel(link, a), "[MOB][Resp] %s (timer)>>> n=%d, Ret[%s] \r\n", kName, node,
                        text);
        }
        return 0;
    });
}

constexpr uint16_t kRespHead = 14;

// An answer's type is the request's type with the top bit set, as in 0x1473 and 0x9473. The
// lengths are the least the dispatcher asks for; the handlers check the variable parts themselves.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {0x9473, static_cast<uint16_t>(H2N_RowSize("GET_NODE_RESP")), &OnNodeListResp},
    {0x9443, static_cast<uint16_t>(H2N_RowSize("CHK_BRD_EXIST_RESP")), &OnSlotsResp},
    {0x94E0, static_cast<uint16_t>(H2N_RowSize("CHK_BRD_EXIST_EX_RESP")), &OnSubTypesResp},
    {0x94F1, static_cast<uint16_t>(H2N_RowSize("CHK_BRD_EXIST_AG_RESP")), &OnAnalogResp},
    {0x9550, kRespHead + 1, &OnMobileResp},
    // Its error answers carry no body and are logged: the handler checks the length itself.
    {0x9551, kRespHead, &OnModulesResp},
};

// The poll hook of the wait table is set at load: it is a constant-initialised atomic.
[[maybe_unused]] const bool g_pollHookSet = (WtResp_SetNodePoll(&BrdPoll_NodeList), true);

}  // namespace

const MSG_HANDLER_TABLE g_BrdCacheHandlers = {kRows, std::size(kRows)};
