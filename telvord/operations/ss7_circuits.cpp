// SS7 circuit and alarm operations: circuit group reset, blocking and
// unblocking lists, the alarm switches and text of an SS7 board, the
// circuit states of a span range and a node's blocked spans; and the
// handlers of their answers.
#include "operations/ss7.h"

#include <cstdio>
#include <iterator>

namespace {

// Resets, blocks and unblocks SS7 circuit groups, switches and reads a board's alarms, and reads
// circuit states and blocked spans. The list calls share one worker that checks every entry and
// then lets Ss7SendChunks cut the list into requests; a ListKind tells it how wide an entry is and
// how the log names it. The reading calls register the caller's own buffer as the output block,
// and the handler bound to the answer's type copies into it. Their Ok line comes after the
// exchange, once that buffer has been filled.
enum : uint16_t {
    kMtCgu = 0x14A6,
    kMtCgb = 0x14AE,
    kMtGrs = 0x14AF,
    kMtEnbAlarm = 0x14B6,
    kMtGetAlarm = 0x14B7,
    kMtGetRemoteCic = 0x14B9,
    kMtGetLocalCic = 0x14BA,
    kMtGetBlockSpan = 0x14BB,
};

constexpr int kNodes = kSs7Nodes;
constexpr uint16_t kRespHead = 14;
constexpr uint32_t kAlarmTextSize = OAM_SS7_ALARMTXT_SIZE;

bool NodeBad(BRD_VALUE b) { return b.nodeno >= kNodes; }

// ---- Circuit group lists ------------------------------------------------------------------

struct ListKind {
    const char *name;     // the call
    const char *msgName;  // the request, as its text names it
    uint16_t mt;
    // The step between entries, in the caller's list and in the request alike. ListText also tells
    // the two entry types apart by it, so they have to differ in size.
    uint32_t entrySize;   // CIC_GROUP, or CIC_GROUP_SUP with its indicator
    const char *grp;      // how the checks name an entry's group: "" or "grp."
};

constexpr ListKind kGrs = {"ss7_grs", "S7_GRS", kMtGrs, sizeof(CIC_GROUP), ""};
constexpr ListKind kCgb = {"ss7_cgb", "S7_CGB", kMtCgb, sizeof(CIC_GROUP_SUP), "grp."};
constexpr ListKind kCgu = {"ss7_cgu", "S7_CGU", kMtCgu, sizeof(CIC_GROUP_SUP), "grp."};

// The text of one request: its name, board and count, then each entry.
void ListText(TextBuf &t, const ListKind &k, BRD_VALUE b, const uint8_t *entries, uint32_t first, uint32_t n)
{
    // Each request replaces the text of the one before, so the Ok line of SendList shows the last
    // request only.
    t.clear();
    t.add("%s<ss7brd<n=%d, b=%d> cicgrpnum=%u ", k.msgName, b.nodeno, b.brdno, n);
    // i counts through the caller's whole list, not through the request: with 48 entries per
    // request, the text of the second one starts at 48.
    for (uint32_t i = first; i < first + n && !t.full(); ++i) {
        CIC_GROUP g;
        // Both entry types begin with the group, so one copy serves either; the indicator is the
        // byte right behind it.
        std::memcpy(&g, entries + i * k.entrySize, sizeof g);
        if (k.entrySize == sizeof(CIC_GROUP)) {
            t.add("%u<n=%d,b=%d,s=%d,ch=(%d-%d)> ", i, g.ucNodeNo, g.ucTrunkBrdNo, g.ucSpan, g.ucFirstCh, g.ucLastCh);
        } else {
            t.add("%u<", i);
            t.add("%s<n=%d,b=%d,s=%d,ch=(%d-%d)> ", "grp", g.ucNodeNo, g.ucTrunkBrdNo, g.ucSpan, g.ucFirstCh,
                  g.ucLastCh);
            t.add("SupMTypInd=%d> ", entries[i * k.entrySize + sizeof(CIC_GROUP)]);
        }
    }
    t.add("> ");
}

int SendList(const ListKind &k, BRD_VALUE b, uint32_t num, const void *list)
{
    OpCall c(kOpSs7, k.name);
    const auto *entries = static_cast<const uint8_t *>(list);
    if (NodeBad(b) || !entries)
        return c.invalid("ss7brd.nodeno >= %d || cicgrpp == NULL \r\n", kNodes);
    // An empty list would send nothing at all: refused rather than reported as a time-out.
    if (num == 0)
        return c.invalid("cicgrpnum == 0 \r\n");
    // Every entry is checked before the first request leaves. Otherwise a bad entry at index 60
    // would be found with the first 48 already sent.
    for (uint32_t i = 0; i < num; ++i) {
        CIC_GROUP g;
        std::memcpy(&g, entries + static_cast<size_t>(i) * k.entrySize, sizeof g);
        if (g.ucNodeNo >= kNodes || g.ucTrunkBrdNo >= OAM_SS7_TRUNK_BRD_NUM || g.ucSpan >= OAM_SS7_SPAN_NUM)
            return c.invalid("cicgrpp[%u].%sucNodeNo >= %d || cicgrpp[%u].%sucTrunkBrdNo >= %d || "
                             "cicgrpp[%u].%sucSpan >= %d \r\n",
                             i, k.grp, kNodes, i, k.grp, OAM_SS7_TRUNK_BRD_NUM, i, k.grp, OAM_SS7_SPAN_NUM);
    }
    TextBuf text;
    const bool wanted = c.wanted();
    // A list of 100 entries goes out as 48, 48 and 4. A full request of the wider entries takes 12
    // + 2 + 1 + 48 * 6 = 303 bytes of Ss7Req's 320; a higher limit would need more room there,
    // since Ss7Req drops what does not fit.
    const int r = Ss7SendChunks(c, num, OAM_SS7_LIST_PER_REQ, [&](uint32_t first, uint32_t n) {
        Ss7Req req(k.mt);
        req.brd(b).u8(static_cast<uint8_t>(n)).bytes(entries + static_cast<size_t>(first) * k.entrySize,
                                                     static_cast<size_t>(n) * k.entrySize);
        if (wanted)
            ListText(text, k, b, entries, first, n);
        return req;
    });
    if (r != 0)
        return -1;
    return c.ok("params: %s \r\n", text.c_str());
}

// ---- Answers -----------------------------------------------------------------------------------

int OnAlarmText(uint8_t link, const uint8_t *msg, uint32_t len)
{
    // The block type is a bare char because the caller's text buffer itself is registered; out is
    // its first byte.
    return Ss7OnAnswer<char>(link, msg, len, [](MsgReader &r, char &out, const WAIT_CTX &) {
        // Up to its NUL, at most the room less one, never beyond the bytes received.
        const uint32_t field = std::min(r.Remaining(), kAlarmTextSize);
        // An answer without text leaves an empty string, so OAM_ss7_getalarmtxt has something
        // terminated to print.
        if (r.Len() <= sizeof(MSG_HEAD) || field == 0) {
            out = '\0';
            return;
        }
        r.Text(&out, kAlarmTextSize, field);
    });
}

int OnCicStates(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return Ss7OnAnswer<SpanChCicStatus>(link, msg, len, [](MsgReader &r, SpanChCicStatus &out, const WAIT_CTX &) {
        // Read aside first, so that a short answer leaves the caller's states as they were and not
        // half replaced.
        uint8_t body[sizeof(SpanChCicStatus)];
        if (r.Bytes(body, sizeof body))
            std::memcpy(&out, body, sizeof body);
    });
}

int OnBlockSpans(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return Ss7OnAnswer<BlockSpanGrp>(link, msg, len, [](MsgReader &r, BlockSpanGrp &out, const WAIT_CTX &ctx) {
        // Only a success for a node that exists is copied.
        if (r.Ret() != 0 || ctx.node >= kNodes)
            return;
        // first is a number and is read in network order, while the data bytes are taken as they
        // come. The caller gets both or neither.
        BlockSpanGrp v;
        v.first = r.U16();
        if (r.Bytes(v.data, sizeof v.data))
            std::memcpy(&out, &v, sizeof v);
    });
}

// The alarm text row lists the head alone because the text varies in length. Remote and local
// states have the same form and share a handler.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {0x94B7, kRespHead, &OnAlarmText},
    {0x94B9, kRespHead + sizeof(SpanChCicStatus), &OnCicStates},
    {0x94BA, kRespHead + sizeof(SpanChCicStatus), &OnCicStates},
    {0x94BB, kRespHead + sizeof(BlockSpanGrp), &OnBlockSpans},
};

// A circuit-state query of either side.
int GetCicStates(const char *name, uint16_t mt, const SpanChRange *spanchp, SpanChCicStatus *cicstatep,
                 uint8_t logflag)
{
    OpCall c(kOpSs7, name, OpLogFlag(logflag));
    // The parameters are logged before the null check, so a null range is logged as zeros from
    // this copy.
    const SpanChRange s = spanchp ? *spanchp : SpanChRange{};
    c.params("spanchp<n=%d,b=%d,s=%d,timeslot=%d,tsnum=%d>, cicstatep=0x%x \r\n", s.n, s.b, s.s, s.timeslot, s.tsnum,
             P32(cicstatep));
    if (!spanchp || !cicstatep)
        return c.invalid("spanchp == NULL || cicstatep == NULL \r\n");
    Ss7Req req(mt);
    // The range goes out byte for byte as the struct holds it, without a byte-order step.
    req.bytes(&s, sizeof s);
    c.outputs(cicstatep);
    if (req.exchange(c) != 0)
        return -1;
    const SpanChRange &a = cicstatep->spanch;
    return c.ok("Ret[spanch<n=%d,b=%d,s=%d,timeslot=%d,tsnum=%d>, cic_status<0x%x...>] \r\n", a.n, a.b, a.s,
                a.timeslot, a.tsnum, cicstatep->cic_status[0]);
}

}  // namespace

// The extern declaration in ss7.h gives this constant external linkage; without it, a const at
// this level would be private to the file.
const MSG_HANDLER_TABLE g_Ss7CircuitHandlers = {kRows, std::size(kRows)};

// ---- Exports ------------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_ss7_grs(BRD_VALUE ss7brd, uint32_t cicgrpnum, const CIC_GROUP *cicgrpp)
{
    return SendList(kGrs, ss7brd, cicgrpnum, cicgrpp);
}

OAM_EXPORT int OAM_ss7_cgb(BRD_VALUE ss7brd, uint32_t cicgrpnum, const CIC_GROUP_SUP *cicgrpp)
{
    return SendList(kCgb, ss7brd, cicgrpnum, cicgrpp);
}

OAM_EXPORT int OAM_ss7_cgu(BRD_VALUE ss7brd, uint32_t cicgrpnum, const CIC_GROUP_SUP *cicgrpp)
{
    return SendList(kCgu, ss7brd, cicgrpnum, cicgrpp);
}

OAM_EXPORT int OAM_ss7_enbalarm(BRD_VALUE ss7brd, uint8_t MTP2Enable, uint8_t MTP3Enable, uint8_t ISUPEnable)
{
    OpCall c(kOpSs7, "ss7_enbalarm");
    c.params("ss7brd<n=%d, b=%d>, MTP2Enable=%d, MTP3Enable=%d, ISUPEnable=%d \r\n", ss7brd.nodeno, ss7brd.brdno,
             MTP2Enable, MTP3Enable, ISUPEnable);
    if (NodeBad(ss7brd))
        return c.invalid("ss7brd.nodeno >= %d \r\n", kNodes);
    Ss7Req req(kMtEnbAlarm);
    req.brd(ss7brd).u8(MTP2Enable).u8(MTP3Enable).u8(ISUPEnable);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok();
}

OAM_EXPORT int OAM_ss7_getalarmtxt(BRD_VALUE ss7brd, char *alarmtxtp, uint8_t logflag)
{
    OpCall c(kOpSs7, "ss7_getalarmtxt", OpLogFlag(logflag));
    c.params("ss7brd<n=%d, b=%d>, alarmtxtp=0x%x \r\n", ss7brd.nodeno, ss7brd.brdno, P32(alarmtxtp));
    // Without a place for the text the Ok line would print nothing real: refused before sending.
    if (NodeBad(ss7brd) || !alarmtxtp)
        return c.invalid("ss7brd.nodeno >= %d || alarmtxtp == NULL \r\n", kNodes);
    Ss7Req req(kMtGetAlarm);
    req.brd(ss7brd);
    // The buffer has to hold OAM_SS7_ALARMTXT_SIZE bytes: OnAlarmText writes up to that limit, and
    // no size is passed in.
    c.outputs(alarmtxtp);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok("ss7brd<n=%d, b=%d>, Ret[alarmtxt<%s>] \r\n", ss7brd.nodeno, ss7brd.brdno, alarmtxtp);
}

OAM_EXPORT int OAM_ss7_get_remote_cicgrp(const SpanChRange *spanchp, SpanChCicStatus *cicstatep, uint8_t logflag)
{
    return GetCicStates("ss7_get_remote_cicgrp", kMtGetRemoteCic, spanchp, cicstatep, logflag);
}

OAM_EXPORT int OAM_ss7_get_local_cicgrp(const SpanChRange *spanchp, SpanChCicStatus *cicstatep, uint8_t logflag)
{
    return GetCicStates("ss7_get_local_cicgrp", kMtGetLocalCic, spanchp, cicstatep, logflag);
}

OAM_EXPORT int OAM_ss7_get_local_blockspangrp(uint8_t nodeno, BlockSpanGrp *blockspanp, uint32_t reserved,
                                              uint8_t logflag)
{
    (void)reserved;
    OpCall c(kOpSs7, "ss7_get_local_blockspangrp", OpLogFlag(logflag));
    c.params("nodeno=%d, blockspanp=0x%x \r\n", nodeno, P32(blockspanp));
    if (!blockspanp)
        return c.invalid("blockspanp == NULL \r\n");
    Ss7Req req(kMtGetBlockSpan);
    // The node is not checked here. With one out of range the request still goes out, and
    // OnBlockSpans leaves blockspanp untouched.
    req.u8(nodeno);
    // The handler copies only for a node below 8: it finds the node here.
    c.board(nodeno, 0, 0);
    c.outputs(blockspanp);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok("Ret[n=%d, blockspanp<%s>] \r\n", nodeno, "");
}

}  // extern "C"
