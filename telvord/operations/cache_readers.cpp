// The exports that answer from the board-status cache of the current link
// instead of asking the MC: the operation frame's course without a request.
#include "operations/op_frame.h"

#include "runtime/brdcache.h"
#include "runtime/netcom.h"

#include <cstdio>
#include <cstring>

namespace {

// Upper bound on node numbers, so valid ones run from 0 to kNodes - 1. It is an int because the
// refusal texts print it with %d.
constexpr int kNodes = OAM_MAX_NODES;

// The cache had nothing within the wait: -1 with last error 0.
int NoData(OpCall &c) { return c.fail(0, "fail. invalid status \r\n"); }

// "v," per entry; the readers print board types signed (255 shows as -1).
void SignedList(char *out, size_t cap, const uint8_t *v, size_t n)
{
    size_t at = 0;
    out[0] = '\0';
    // snprintf returns the length it wanted to write, not what fitted, so at can pass cap after a
    // cut entry. Testing at < cap here keeps cap - at from wrapping round to a huge size on the
    // next pass.
    for (size_t i = 0; i < n && at < cap; ++i) {
        const int w = std::snprintf(out + at, cap - at, "%d,", int{static_cast<int8_t>(v[i])});
        if (w < 0)
            break;
        at += static_cast<size_t>(w);
    }
}

// Room for 32 entries of up to four characters such as "127,", plus the NUL. A longer list is cut
// by the bound in SignedList rather than overrunning.
constexpr size_t kListText = 4 * 32 + 1;

// A node dump: head, then one piece per node while the text has room.
template <class Piece>
void NodeDump(char (&text)[kLogDumpBufMin], const char *head, const I_NODE_INFO_EX *nodes, uint32_t count,
              Piece piece)
{
    std::snprintf(text, sizeof text, "%s", head);
    char one[160];
    for (uint32_t k = 0; k < count; ++k) {
        piece(one, sizeof one, k, nodes[k]);
        // A nonzero result ends the dump early. The text built so far is still logged, so a long
        // node table shortens the log line without affecting what the caller receives.
        if (OLog_AppendTextN(text, sizeof text, one) != 0)
            break;
    }
}

}  // namespace

extern "C" {

OAM_EXPORT int OAM_mc_getnode(unsigned char n, I_NODE_INFO_EX *nodeinfop, unsigned char logflag)
{
    // Comes before the argument checks, so node polling is requested even by a call that is then
    // refused.
    BrdPoll_NodePollOn();
    OpCall c(kOpMc, "mc_getnode", OpLogFlag(logflag));
    if (n >= kNodes)
        return c.invalid("nodeno >= %d \r\n", kNodes);
    if (!nodeinfop)
        return c.invalid("nodeinfop == NULL \r\n");
    if (!c.linkOk())
        return -1;
    BRD_NODE_TAB tab;
    // The wait is 0 here, whereas OAM_mc_getallnode passes BRD_READ_WAIT_MS. This lookup answers
    // from what the cache holds now, and an empty cache ends in NoData.
    if (!BrdStatusTab_ReadNodeTab(OApi_CurrentMc(), tab, 0))
        return NoData(c);
    // The count is limited to the size of the table, because the loop below indexes tab.node with
    // it. A stored nodenum above BRD_CACHE_NODES therefore cannot lead past the array.
    const uint32_t count = tab.nodenum < BRD_CACHE_NODES ? tab.nodenum : BRD_CACHE_NODES;
    for (uint32_t k = 0; k < count; ++k) {
        // Entries are matched by their n field, since a node's position in the table need not
        // equal its number. The first match wins and ends the call.
        if (tab.node[k].n != n)
            continue;
        *nodeinfop = tab.node[k];
        if (c.wanted()) {
            char text[kLogDumpBufMin];
            NodeDump(text, "nodeinfo<", nodeinfop, 1, [](char *out, size_t cap, uint32_t, const I_NODE_INFO_EX &e) {
                std::snprintf(out, cap, "n=%d,nt=%d,st=%d,ip=%.32s ", e.n, e.nt, e.st, e.ip);
            });
            c.ok("Ret[%s>] \r\n", text);
        }
        return 0;
    }
    // The cache was readable but has no entry for this node. The call returns -1 and leaves
    // *nodeinfop untouched, and the log line goes through ok rather than fail.
    c.ok("Ret[not find node <%d>] \r\n", n);
    return -1;
}

OAM_EXPORT int OAM_mc_getallnode(int32_t *nodenump, I_NODE_INFO_EX *nodeinfop, unsigned char logflag)
{
    BrdPoll_NodePollOn();
    OpCall c(kOpMc, "mc_getallnode", OpLogFlag(logflag));
    if (!nodenump)
        return c.invalid("nodenump == NULL \r\n");
    if (!nodeinfop)
        return c.invalid("nodeinfop == NULL \r\n");
    if (!c.linkOk())
        return -1;
    BRD_NODE_TAB tab;
    // When the cache stays empty for the whole wait, the count is set to 0 before failing, so a
    // caller that loops over the count reads no entries. The node array itself is not written.
    if (!BrdStatusTab_ReadNodeTab(OApi_CurrentMc(), tab, BRD_READ_WAIT_MS)) {
        *nodenump = 0;
        return NoData(c);
    }
    const uint32_t count = tab.nodenum < BRD_CACHE_NODES ? tab.nodenum : BRD_CACHE_NODES;
    // Copies count entries and no more. The caller passes no capacity, so its array must have room
    // for up to BRD_CACHE_NODES entries.
    std::memcpy(nodeinfop, tab.node, sizeof(I_NODE_INFO_EX) * count);
    *nodenump = static_cast<int32_t>(count);
    // The dump needs a nonzero logflag as well as an interested log, which is stricter than the
    // c.wanted() test alone in OAM_mc_getnode.
    if (logflag != 0 && c.wanted()) {
        char text[kLogDumpBufMin];
        char head[32];
        std::snprintf(head, sizeof head, "num=%u nodeinfo<", count);
        NodeDump(text, head, tab.node, count, [](char *out, size_t cap, uint32_t k, const I_NODE_INFO_EX &e) {
            std::snprintf(out, cap, "%u(n=%d,nt=%d,st=%d,ip=%.32s) ", k, e.n, e.nt, e.st, e.ip);
        });
        c.ok("Ret[%s>] \r\n", text);
    }
    return 0;
}

OAM_EXPORT int OAM_com_chkbrdexist(int n, uint8_t *cslotbrdp, uint8_t *rslotbrdp, uint8_t *tslotbrdp,
                                   uint8_t *slot2p, unsigned char logflag)
{
    OpCall c(kOpCom, "com_chkbrdexist", OpLogFlag(logflag));
    // The range check, the cache lookup and the log all use this one byte, so they agree on the
    // node whatever the int parameter held.
    const uint8_t node = OpByte(n);
    c.params("n=%d, cslotbrdp=0x%x, rslotbrdp=0x%x, tslotbrdp=0x%x, slot2p=0x%x \r\n", node, P32(cslotbrdp),
             P32(rslotbrdp), P32(tslotbrdp), P32(slot2p));
    if (node >= kNodes || !cslotbrdp || !rslotbrdp || !tslotbrdp || !slot2p)
        return c.invalid(
            "nodeno >= %d|| cslotbrdp == NULL || rslotbrdp == NULL || tslotbrdp == NULL || slot2p == NULL \r\n",
            kNodes);
    if (!c.linkOk())
        return -1;
    BRD_SLOT_REC rec;
    if (!BrdStatusTab_ReadSlot(OApi_CurrentMc(), node, rec, BRD_READ_WAIT_MS)) {
        // On a cache miss the outputs are filled with 255, which the log shows as -1, so stale
        // values from an earlier call do not survive. Refused arguments and a lost link return
        // earlier and leave the buffers as they were.
        std::memset(cslotbrdp, 0xFF, OAM_CSLOT_NUM);
        std::memset(rslotbrdp, 0xFF, OAM_RSLOT_NUM);
        std::memset(tslotbrdp, 0xFF, OAM_TSLOT_NUM);
        *slot2p = 255;
        return NoData(c);
    }
    // Whole slot groups are copied, with no count handed back. The three buffers must hold
    // OAM_CSLOT_NUM, OAM_RSLOT_NUM and OAM_TSLOT_NUM bytes.
    std::memcpy(cslotbrdp, rec.cslotbrd, OAM_CSLOT_NUM);
    std::memcpy(rslotbrdp, rec.rslotbrd, OAM_RSLOT_NUM);
    std::memcpy(tslotbrdp, rec.tslotbrd, OAM_TSLOT_NUM);
    *slot2p = rec.slot2;
    if (c.wanted()) {
        char cs[kListText], rs[kListText], ts[kListText];
        SignedList(cs, sizeof cs, rec.cslotbrd, OAM_CSLOT_NUM);
        SignedList(rs, sizeof rs, rec.rslotbrd, OAM_RSLOT_NUM);
        SignedList(ts, sizeof ts, rec.tslotbrd, OAM_TSLOT_NUM);
        c.ok("n=%d, Ret[cslotbrd<%s>, rslotbrd<%s>, tslotbrd<%s>, slot2=%d] \r\n", node, cs, rs, ts, rec.slot2);
    }
    return 0;
}

OAM_EXPORT int OAM_com_chkbrdexistEx(int n, uint8_t *fiberp, unsigned char logflag)
{
    OpCall c(kOpCom, "com_chkbrdexistEx", OpLogFlag(logflag));
    const uint8_t node = OpByte(n);
    c.params("n=%d, fiberp=0x%x \r\n", node, P32(fiberp));
    if (node >= kNodes || !fiberp)
        return c.invalid("nodeno >= %d || fiberp == NULL \r\n", kNodes);
    if (!c.linkOk())
        return -1;
    // The same record also holds the sub-types that OAM_com_getbrdsubtype reads; this export takes
    // just the fiber byte from it.
    BRD_EX_REC rec;
    if (!BrdStatusTab_ReadEx(OApi_CurrentMc(), node, rec, BRD_READ_WAIT_MS)) {
        *fiberp = 255;
        return NoData(c);
    }
    *fiberp = rec.fiber;
    return c.ok("n=%d, Ret[fiber=%d] \r\n", node, rec.fiber);
}

OAM_EXPORT int OAM_com_chkbrdexist_ag(int n, int32_t *brdnump, uint8_t *analogp, unsigned char logflag)
{
    OpCall c(kOpCom, "com_chkbrdexist_ag", OpLogFlag(logflag));
    const uint8_t node = OpByte(n);
    c.params("n=%d, brdnump=0x%x, analogp=0x%x \r\n", node, P32(brdnump), P32(analogp));
    if (node >= kNodes || !brdnump || !analogp)
        return c.invalid("nodeno >= %d || brdnump == NULL || analogp == NULL \r\n", kNodes);
    if (!c.linkOk())
        return -1;
    BRD_AG_REC rec;
    if (!BrdStatusTab_ReadAg(OApi_CurrentMc(), node, rec, BRD_READ_WAIT_MS)) {
        *brdnump = 0;
        std::memset(analogp, 0xFF, OAM_AG_BRD_MAX);
        return NoData(c);
    }
    // The reported count is limited to OAM_AG_BRD_MAX, so a caller may use it directly as a loop
    // bound over analogp.
    const uint32_t count = rec.brdnum < OAM_AG_BRD_MAX ? rec.brdnum : OAM_AG_BRD_MAX;
    *brdnump = static_cast<int32_t>(count);
    // The full array is copied even when count is smaller, so analogp needs OAM_AG_BRD_MAX bytes
    // whatever the number of boards. The log lists the first count entries.
    std::memcpy(analogp, rec.analog, OAM_AG_BRD_MAX);
    if (c.wanted()) {
        char list[kListText];
        SignedList(list, sizeof list, rec.analog, count);
        c.ok("n=%d, Ret[brdnum=%u, analog<%s>] \r\n", node, count, list);
    }
    return 0;
}

OAM_EXPORT int OAM_com_getbrdsubtype(int n, int b, int bt, uint8_t *subtypep, unsigned char logflag)
{
    OpCall c(kOpCom, "com_getbrdsubtype", OpLogFlag(logflag));
    const uint8_t node = OpByte(n);
    const uint8_t brd = OpByte(b);
    const uint8_t type = OpByte(bt);
    c.params("n=%d, b=%d, bt=%d, subtypep=0x%x \r\n", node, brd, type, P32(subtypep));
    if (node >= kNodes)
        return c.invalid("nodeno >= %d \r\n", kNodes);
    if (!subtypep)
        return c.invalid("subtypep == NULL \r\n");
    if (!c.linkOk())
        return -1;
    *subtypep = 255;
    BRD_EX_REC rec;
    // Reads without waiting. The output was set to 255 just before, so a miss, an unlisted type
    // and a refused board number all leave 255 there.
    if (!BrdStatusTab_ReadEx(OApi_CurrentMc(), node, rec, 0)) {
        c.line("fail. invalid status. \r\n");
        return -1;
    }
    // Which slot group a board type sits in.
    struct Group {
        const uint8_t *sub;
        int room;
    };
    Group g{nullptr, 0};
    switch (type) {
    case BRD_TYPE_DSP:
    case BRD_TYPE_XOIP:
    case BRD_TYPE_M3G:
        g = {rec.csub, OAM_CSLOT_NUM};
        break;
    case BRD_TYPE_PRI:
    case BRD_TYPE_SS7:
    case BRD_TYPE_SIP:
        g = {rec.rsub, OAM_RSLOT_NUM};
        break;
    case BRD_TYPE_TRUNK:
        g = {rec.tsub, OAM_TSLOT_NUM};
        break;
    // This type has a single sub-type value, so the board number is neither used nor checked.
    // g.sub stays null and the indexed lookup below is skipped.
    case BRD_TYPE_SLOT2:
        *subtypep = rec.slot2sub;
        break;
    default:
        break;  // no sub-type: 255, and still a success
    }
    if (g.sub) {
        // The limit depends on the board type, so this check has to come after the switch and
        // after the cache read. A number equal to room is already one past the last slot.
        if (brd >= g.room)
            return c.invalid("brdno >= %d \r\n", g.room);
        *subtypep = g.sub[brd];
    }
    return c.ok("n=%d, b=%d, bt=%d, Ret[subtype=%d] \r\n", node, brd, type, *subtypep);
}

OAM_EXPORT int OAM_mob_brdquery(int n, uint8_t *ucBoard1, uint8_t *ucBoard2, unsigned char logflag)
{
    (void)ucBoard2;
    // Runs ahead of the argument checks and the link test, so even a refused query reaches the
    // poller.
    BrdPoll_FirstMobQuery();
    OpCall c(kOpMob, "mob_brdquery", OpLogFlag(logflag));
    const uint8_t node = OpByte(n);
    c.params("n=%d, ucBoard1=0x%x \r\n", node, P32(ucBoard1));
    if (ucBoard1)
        *ucBoard1 = 255;  // what every failure leaves
    if (node >= kNodes || !ucBoard1)
        return c.invalid("nodeno(%d) >= %d || ucBoard1 == NULL \r\n", node, kNodes);
    if (!c.linkOk())
        return -1;
    BRD_MOB_REC rec;
    // MobMark::Board selects the board part of the mobile record; OAM_mob_chksubbrdexist reads the
    // same record type with MobMark::Modules. No reset is needed on a miss, as the output already
    // holds 255.
    if (!BrdStatusTab_ReadMob(OApi_CurrentMc(), node, MobMark::Board, rec, BRD_READ_WAIT_MS))
        return NoData(c);
    *ucBoard1 = rec.mobbrd;
    return c.ok("n=%d, Ret[mobbrd=%d] \r\n", node, rec.mobbrd);
}

OAM_EXPORT int OAM_mob_chksubbrdexist(int n, int32_t *brdnump, uint8_t *brdbufp, unsigned char logflag)
{
    OpCall c(kOpMob, "mob_chksubbrdexist", OpLogFlag(logflag));
    const uint8_t node = OpByte(n);
    c.params("n=%d, brdnump=0x%x, brdbufp=0x%x \r\n", node, P32(brdnump), P32(brdbufp));
    if (node >= kNodes || !brdnump || !brdbufp)
        return c.invalid("nodeno >= %d || brdnump == NULL || brdbufp == NULL \r\n", kNodes);
    if (!c.linkOk())
        return -1;
    BRD_MOB_REC rec;
    if (!BrdStatusTab_ReadMob(OApi_CurrentMc(), node, MobMark::Modules, rec, BRD_READ_WAIT_MS)) {
        *brdnump = 0;
        std::memset(brdbufp, 0xFF, OAM_MOB_MODULE_MAX);
        return NoData(c);
    }
    // The caller has room for 30 types: the count never promises more.
    const uint16_t count = rec.mods.modnum < OAM_MOB_MODULE_MAX ? rec.mods.modnum : OAM_MOB_MODULE_MAX;
    *brdnump = count;
    // Copies the whole type array and not just count entries, so brdbufp must have room for
    // OAM_MOB_MODULE_MAX bytes. The miss path above fills the same length.
    std::memcpy(brdbufp, rec.mods.type, OAM_MOB_MODULE_MAX);
    if (c.wanted()) {
        char text[kLogDumpBufMin] = "";
        OApi_PrintMobileModules(rec.mods, text, sizeof text, "Modules");
        c.ok("n=%d, Ret[%s] \r\n", node, text);
    }
    return 0;
}

}  // extern "C"
