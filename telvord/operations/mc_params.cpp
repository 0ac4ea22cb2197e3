// Parameter lists of the MC (immediate and deferred), of a node and of a
// PRD unit: the caller's records become a list of typed items on the wire
// and come back from it. One table of item types and one table of lists
// drive the two workers (set, get) and the two answers (results, list).
//
// Requests are written straight in network order and answers are read
// through the bounded reader: a list is never swapped in place, so a
// hostile item length can neither move a write nor a read outside the
// message. Every item of an answer is checked against the message and its
// type before anything reaches the caller.
#include "operations/mc_config.h"
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_print.h"

#include "runtime/producers.h"
#include "runtime/framing.h"
#include "runtime/log.h"
#include "runtime/requestpath.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string.h>

namespace {

constexpr uint32_t kMaxParams = OAM_MAX_PARAMS;  // counts of 512 and more are refused both ways
constexpr size_t kPwd = OAM_AUTH_PWD_SIZE;
constexpr uint32_t kHead = sizeof(MSG_HEAD);

// ---- Item types ------------------------------------------------------------------------

// How an item's value is held: by the caller (host order, at the start of
// the record's value area) and on the wire (big-endian).
enum class Val : uint8_t { U8, U16, Pair, Auth };

struct ItemType {
    uint16_t type;
    uint16_t len;  // the item's Len: Type and value
    Val val;
    const char *name;
};

// One space of types across the four lists.
constexpr ItemType kTypes[] = {
    {3, 3, Val::U8, "AutoCgb"},
    {4, 3, Val::U8, "StackConfigClean"},
    {5, 3, Val::U8, "SyncSpanStatusToSignalStatus"},
    {6, 3, Val::U8, "MaxNodeNum"},
    {7, 3, Val::U8, "BrdsDbgFlag"},
    {8, 3, Val::U8, "PlayBufSize"},
    {9, 3, Val::U8, "RecBufSize"},
    {10, 4, Val::U16, "FDMaxSize"},
    {11, 3, Val::U8, "MaxReConnectNum"},
    {12, 3, Val::U8, "LogStatisticPeriod"},
    {13, 10, Val::Pair, "RestTime"},
    {14, 2 + sizeof(OAM_USER_AUTH), Val::Auth, "UserInfo"},
};

const ItemType *FindType(uint16_t type)
{
    for (const ItemType &t : kTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

// Offsets of the two passwords (and enables) inside OAM_USER_AUTH.
constexpr size_t kGuestEnable = offsetof(OAM_USER_AUTH, guest.Enable);
constexpr size_t kGuestPwd = offsetof(OAM_USER_AUTH, guest.Password);
constexpr size_t kAdminEnable = offsetof(OAM_USER_AUTH, admin.Enable);
constexpr size_t kAdminPwd = offsetof(OAM_USER_AUTH, admin.Password);

void AuthText(TextBuf &t, uint8_t guestEnable, uint8_t adminEnable)
{
    t.item("%s<guest<Enable=%d, Password='********'> admin<Enable=%d, Password='********'> >", "UserInfo",
           guestEnable, adminEnable);
}

uint16_t Be16(const uint8_t *p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
int32_t Be32(const uint8_t *p)
{
    return static_cast<int32_t>(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]);
}

// ---- Lists -------------------------------------------------------------------------------

// Whose list it is: a unit-number byte follows the header for nodes and PRD units.
enum class Unit : uint8_t { None, Node, Prd };

struct ListKind {
    std::span<const uint16_t> types;  // wire Type by ParmId
    const OpFamily *family;
    Unit unit;
    bool getdefault;   // the read asks for values in force or defaults
    bool immStyle;     // the MC immediate dump ("params<", " i<ParmId=.. u<")
    const char *dumpTail;
    size_t recSize;
    size_t valOffset;
    const char *setName, *getName;        // the exports' names
    const char *setResp, *getResp;        // the answers' names
    const char *invalidText;              // the set calls' "invalid param." tail
    uint32_t respModule;
    uint16_t mtSet, mtGet;
};

constexpr uint16_t kMcImmTypes[] = {3, 4, 5, 11, 12, 13, 14};
constexpr uint16_t kMcDefTypes[] = {6};
constexpr uint16_t kNodeTypes[] = {7};
constexpr uint16_t kPrdDefTypes[] = {6, 8, 9, 10};

constexpr char kInvalid[] = "param_num==0 || param_num>=%d || param_array==NULL \r\n";
constexpr char kInvalidNode[] = "param_num==0 || param_num>=%d || param_array == NULL \r\n";

const ListKind kMcImm{kMcImmTypes, &kOpMc, Unit::None, true, true, " >>",
                      sizeof(MC_IMMEDIATE_PARAM), offsetof(MC_IMMEDIATE_PARAM, u),
                      "mc_setimmediateparms", "mc_getimmediateparms", "mc_setimmediateparms", "mc_getimmediateparms",
                      kInvalid, LOG_MOD_MC, 0x1487, 0x1488};
const ListKind kMcDef{kMcDefTypes, &kOpMc, Unit::None, true, false, ">>",
                      sizeof(MC_DEFERRED_PARAM), offsetof(MC_DEFERRED_PARAM, Values),
                      "mc_setdeferredparms", "mc_getdeferredparms", "mc_setdeferredparms", "mc_getdeferredparms",
                      kInvalid, LOG_MOD_MC, 0x1489, 0x148A};
const ListKind kNode{kNodeTypes, &kOpMc, Unit::Node, false, false, " >",
                     sizeof(RUVNODE_PARAM), offsetof(RUVNODE_PARAM, Values),
                     "mc_setnodeparms", "mc_getnodeparms", "com_setruvnodeparms", "com_getruvnodeparms",
                     kInvalidNode, LOG_MOD_COM, 0x1485, 0x1486};
const ListKind kPrdDef{kPrdDefTypes, &kOpPrd, Unit::Prd, true, false, ">>",
                       sizeof(PRD_DEFERRED_PARAM), offsetof(PRD_DEFERRED_PARAM, Values),
                       "prd_setdeferredparms", "prd_getdeferredparms", "prd_setdeferredparms", "prd_getdeferredparms",
                       kInvalid, LOG_MOD_PRD, 0x1494, 0x1495};

static_assert(offsetof(MC_IMMEDIATE_PARAM, ParmId) == 0 && offsetof(MC_DEFERRED_PARAM, ParmId) == 0 &&
              offsetof(RUVNODE_PARAM, ParmId) == 0 && offsetof(PRD_DEFERRED_PARAM, ParmId) == 0);

const ItemType *TypeOfParm(const ListKind &k, uint16_t parmId)
{
    return parmId < k.types.size() ? FindType(k.types[parmId]) : nullptr;
}

// The ParmId a Type has in a list, or -1 when the Type is not the list's.
int ParmOfType(const ListKind &k, uint16_t type)
{
    for (size_t i = 0; i < k.types.size(); ++i)
        if (k.types[i] == type)
            return static_cast<int>(i);
    return -1;
}

// What a call leaves for its answer beside the output pointer(s).
struct ParamsCtx {
    const ListKind *kind;
    uint16_t count;  // set calls: the parameters sent
    uint8_t unit;
    uint8_t getdefault;
};

// A read's outputs: the count and the caller's first record.
using GetOut = OpOutputs<uint16_t, uint8_t>;

// "n=5, ", "prdno=4, getdefault=1, " and the like, as the lines put them.
struct UnitText {
    char s[48];
    UnitText(const ListKind &k, uint8_t unit, uint8_t getdefault, bool withDefault)
    {
        const bool d = withDefault && k.getdefault;
        switch (k.unit) {
        case Unit::None:
            if (d)
                std::snprintf(s, sizeof s, "getdefault=%d, ", getdefault);
            else
                s[0] = '\0';
            break;
        case Unit::Node: std::snprintf(s, sizeof s, "n=%d, ", unit); break;
        case Unit::Prd:
            if (d)
                std::snprintf(s, sizeof s, "prdno=%d, getdefault=%d, ", unit, getdefault);
            else
                std::snprintf(s, sizeof s, "prdno=%d, ", unit);
            break;
        }
    }
};

const uint8_t *Record(const ListKind &k, const void *array, size_t i)
{
    return static_cast<const uint8_t *>(array) + i * k.recSize;
}

uint16_t ParmIdAt(const ListKind &k, const void *array, size_t i)
{
    uint16_t id;
    std::memcpy(&id, Record(k, array, i), sizeof id);
    return id;
}

// ---- Building a list --------------------------------------------------------------------

// Appends big-endian fields into a fixed buffer; the caller sized it.
class BeWriter {
public:
    BeWriter(uint8_t *buf, size_t cap) : p_(buf), cap_(cap) {}
    void U8(uint8_t v) { Put(&v, 1); }
    void U16(uint16_t v)
    {
        const uint8_t b[2] = {uint8_t(v >> 8), uint8_t(v)};
        Put(b, 2);
    }
    void U32(uint32_t v)
    {
        const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        Put(b, 4);
    }
    void Put(const void *src, size_t n)
    {
        if (!ok_ || n > cap_ - pos_) {
            ok_ = false;
            return;
        }
        std::memcpy(p_ + pos_, src, n);
        pos_ += n;
    }
    size_t Pos() const { return pos_; }
    bool Ok() const { return ok_; }

private:
    uint8_t *p_;
    size_t cap_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// The user-auth value as sent: each password replaced by the hex MD5 of its
// text (and a NUL); the rest of each field as the caller left it.
void PutAuth(BeWriter &w, const uint8_t *area)
{
    uint8_t copy[sizeof(OAM_USER_AUTH)];
    std::memcpy(copy, area, sizeof copy);
    for (size_t off : {kGuestPwd, kAdminPwd}) {
        const char *pwd = reinterpret_cast<const char *>(area + off);
        char hex[33];
        OApi_Md5Hex(pwd, strnlen(pwd, kPwd), hex);
        std::memcpy(copy + off, hex, sizeof hex);
        explicit_bzero(hex, sizeof hex);
    }
    w.Put(copy, sizeof copy);
    explicit_bzero(copy, sizeof copy);
}

void PutItem(BeWriter &w, const ItemType &t, const uint8_t *area)
{
    w.U16(t.len);
    w.U16(t.type);
    switch (t.val) {
    case Val::U8: w.U8(area[0]); break;
    case Val::U16: {
        uint16_t v;
        std::memcpy(&v, area, sizeof v);
        w.U16(v);
        break;
    }
    case Val::Pair: {
        int32_t v[2];
        std::memcpy(v, area, sizeof v);
        w.U32(static_cast<uint32_t>(v[0]));
        w.U32(static_cast<uint32_t>(v[1]));
        break;
    }
    case Val::Auth: PutAuth(w, area); break;
    }
}

// The value text of one record of a set call's dump (passwords masked).
void SetValueText(TextBuf &t, const ItemType *type, const uint8_t *area)
{
    if (!type)
        return;
    switch (type->val) {
    case Val::U8: t.item("%s=%d>>", type->name, area[0]); break;
    case Val::U16: {
        uint16_t v;
        std::memcpy(&v, area, sizeof v);
        t.item("%s=%d>>", type->name, v);
        break;
    }
    case Val::Pair: {
        int32_t v[2];
        std::memcpy(v, area, sizeof v);
        t.item("RestTime=%d AlarmDuration=%d>>", v[0], v[1]);
        break;
    }
    case Val::Auth: AuthText(t, area[kGuestEnable], area[kAdminEnable]); break;
    }
}

void SetDump(TextBuf &t, const ListKind &k, uint16_t num, const void *array)
{
    if (k.immStyle)
        t.item("%s<param_num=%d, params<", "param_array", num);
    else
        t.item("%s<param_num=%d ", "param_array", num);
    for (size_t i = 0; i < num && !t.full(); ++i) {
        const uint16_t id = ParmIdAt(k, array, i);
        if (k.immStyle)
            t.item(" %d<ParmId=%d u<", static_cast<int>(i), id);
        else
            t.item("%d<ParmId=%d Values<", static_cast<int>(i), id);
        SetValueText(t, TypeOfParm(k, id), Record(k, array, i) + k.valOffset);
    }
    t.item("%s", k.dumpTail);
}

int SetWorker(const ListKind &k, uint8_t unit, uint16_t num, const void *array, uint16_t *results)
{
    OpCall c(*k.family, k.setName);
    if (k.unit == Unit::Node && unit >= OAM_MAX_NODES)
        return c.fail(OAM_ERR_NODENO, "invalid param. see nodeno. \r\n");
    if (num == 0 || num >= kMaxParams + 1 || !array)
        return c.invalid(k.invalidText, static_cast<int>(kMaxParams + 1));
    // Every record needs an item form, and the whole list one message.
    uint32_t total = kHead + (k.unit == Unit::None ? 0 : 1) + 2;
    for (size_t i = 0; i < num; ++i) {
        const uint16_t id = ParmIdAt(k, array, i);
        const ItemType *t = TypeOfParm(k, id);
        if (!t)
            return c.invalid("param_array[%d].ParmId=%d unknown \r\n", static_cast<int>(i), id);
        total += 2u + t->len;
    }
    if (total > SEND_MAX_LEN)
        return c.invalid("param list of %u bytes > %u \r\n", total, SEND_MAX_LEN);
    if (!c.linkOk())
        return -1;
    if (c.wanted()) {
        TextBuf t;
        SetDump(t, k, num, array);
        c.params("%sparam_num=%d, result_array=0x%x, %s \r\n", UnitText(k, unit, 0, false).s, num, P32(results),
                 t.c_str());
    }

    std::array<uint8_t, SEND_MAX_LEN> buf{};
    BeWriter w(buf.data(), buf.size());
    w.U16(static_cast<uint16_t>(total - MSG_LEN_FIELD_SIZE));
    w.U16(k.mtSet);
    w.U32(0);  // SN: the request path's
    w.U32(0);
    if (k.unit != Unit::None)
        w.U8(unit);
    w.U16(num);
    for (size_t i = 0; i < num; ++i)
        PutItem(w, *TypeOfParm(k, ParmIdAt(k, array, i)), Record(k, array, i) + k.valOffset);
    if (!w.Ok() || w.Pos() != total)
        return c.invalid("param list does not fit \r\n");

    c.outputs(results);
    OpCtx_Put(c.ctx(), ParamsCtx{&k, num, unit, 0});
    const int rc = c.exchange(k.mtSet, nullptr, buf.data(), total);
    explicit_bzero(buf.data(), total);
    return rc;
}

int GetWorker(const ListKind &k, uint8_t unit, uint8_t getdefault, uint16_t *nump, void *array, unsigned char logflag)
{
    OpCall c(*k.family, k.getName, OpLogFlag(logflag));
    c.params("%sparam_nump=0x%x, param_array=0x%x \r\n", UnitText(k, unit, getdefault, true).s, P32(nump),
             P32(array));
    if (k.unit == Unit::Node && unit >= OAM_MAX_NODES)
        return c.fail(OAM_ERR_NODENO, "invalid param. see nodeno. \r\n");
    if (!nump || !array)
        return c.invalid("param_nump==NULL || param_array==NULL \r\n");
    if (!c.linkOk())
        return -1;
    std::array<uint8_t, kHead + 2> buf{};
    BeWriter w(buf.data(), buf.size());
    w.U16(0);
    w.U16(k.mtGet);
    w.U32(0);
    w.U32(0);
    if (k.unit != Unit::None)
        w.U8(unit);
    if (k.getdefault)
        w.U8(getdefault);
    const uint32_t total = static_cast<uint32_t>(w.Pos());
    buf[0] = static_cast<uint8_t>((total - MSG_LEN_FIELD_SIZE) >> 8);
    buf[1] = static_cast<uint8_t>(total - MSG_LEN_FIELD_SIZE);
    GetOut out{nump, static_cast<uint8_t *>(array)};
    c.outputs(&out);
    OpCtx_Put(c.ctx(), ParamsCtx{&k, 0, unit, getdefault});
    return c.exchange(k.mtGet, nullptr, buf.data(), total);
}

// ---- Answers -------------------------------------------------------------------------------

uint32_t RespLevel(const ListKind &k, uint8_t link, const WAIT_CTX &ctx, bool err)
{
    return k.respModule | LOG_LINK(link) | (ctx.logMute & LOG_MUTE) | (err ? uint32_t{LOG_ERR} : 0u);
}

// The waited-for slot of an answer with result 0, its context in x; or null.
WAIT_SLOT *AnsweredSlot(COWtRespTab &tab, uint8_t link, const MsgReader &r, ParamsCtx &x)
{
    if (r.Ret() != 0 || tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return nullptr;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    if (!slot)
        return nullptr;
    x = OpCtx_Get<ParamsCtx>(slot->ctx);
    return x.kind ? slot : nullptr;
}

// 0x9485, 0x9487, 0x9489, 0x9494: one result per parameter sent.
int ResultsHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    ParamsCtx x{};
    WAIT_SLOT *slot = AnsweredSlot(tab, link, r, x);
    if (!slot)
        return 0;
    const ListKind &k = *x.kind;
    r.SkipRespHead();
    const uint16_t count = r.U16();
    const uint32_t lvlErr = RespLevel(k, link, slot->ctx, true);
    // A count of 512 or more is the MC's own list fault, not a broken answer:
    // nothing is copied and the call keeps the MC's result.
    if (count > kMaxParams) {
        OLog_Printf(&g_OamLog, lvlErr, "%s>>>[RESP] TLVNum error, %d >= %d.\r\n", k.setResp, count,
                    static_cast<int>(kMaxParams + 1));
        return 0;
    }
    if (!r.Has(2u * count))
        return WAIT_RET_MALFORMED;
    if (count != x.count) {
        if (k.unit == Unit::Node)
            OLog_Printf(&g_OamLog, lvlErr, "%s>>>[RESP] n=%d, TLVNum error, %d != %d(param_num).\r\n", k.setResp,
                        x.unit, count, x.count);
        else
            OLog_Printf(&g_OamLog, lvlErr, "%s>>>[RESP] TLVNum error, %d != %d(param_num).\r\n", k.setResp, count,
                        x.count);
        return 0;
    }
    auto *results = static_cast<uint16_t *>(slot->ctx.pOut);
    const uint32_t lvl = RespLevel(k, link, slot->ctx, false);
    const bool logIt = OLog_Wanted(lvl);
    TextBuf t;
    if (logIt) {
        t.item("%s<", "SetParmResp");
        t.item("%s<", "result_array");
        t.item("num=%d array<index<retval> ", count);
    }
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t v = r.U16();
        if (results)
            results[i] = v;
        if (logIt)
            t.item("%d<0x%x> ", i, v);
    }
    if (!logIt)
        return 0;
    t.item(">>");
    t.item(">");
    if (k.unit == Unit::None)
        OLog_Printf(&g_OamLog, lvl, "%s>>>[RESP] Ret=0x%x, %s\r\n", k.setResp, 0u, t.c_str());
    else
        OLog_Printf(&g_OamLog, lvl, "%s>>>[RESP] Ret=0x%x, %s%s\r\n", k.setResp, 0u,
                    UnitText(k, x.unit, 0, false).s, t.c_str());
    return 0;
}

// One item of a received list, checked to lie inside the message.
struct Item {
    uint16_t len;
    uint16_t type;
    const uint8_t *val;  // len - 2 bytes
};

void ItemText(TextBuf &t, const Item &it)
{
    const ItemType *d = FindType(it.type);
    if (!d) {
        t.item("Unknown TLVType: 0x%x", it.type);
        return;
    }
    switch (d->val) {
    case Val::U8: t.item("Len=%d Type=%d Val<%s=%d>", it.len, it.type, d->name, it.val[0]); break;
    case Val::U16: t.item("Len=%d Type=%d Val<%s=%d>", it.len, it.type, d->name, Be16(it.val)); break;
    case Val::Pair:
        t.item("Len=%d Type=%d Val<RestTime=%d, AlarmDuration=%d>", it.len, it.type, Be32(it.val), Be32(it.val + 4));
        break;
    case Val::Auth: AuthText(t, it.val[kGuestEnable], it.val[kAdminEnable]); break;
    }
}

// The value in host order at the start of the caller's value area.
void StoreValue(uint8_t *area, const ItemType &d, const uint8_t *val)
{
    switch (d.val) {
    case Val::U8: area[0] = val[0]; break;
    case Val::U16: {
        const uint16_t v = Be16(val);
        std::memcpy(area, &v, sizeof v);
        break;
    }
    case Val::Pair: {
        const int32_t v[2] = {Be32(val), Be32(val + 4)};
        std::memcpy(area, v, sizeof v);
        break;
    }
    case Val::Auth: std::memcpy(area, val, sizeof(OAM_USER_AUTH)); break;
    }
}

// 0x9486, 0x9488, 0x948A, 0x9495: a list of items.
int ListHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    ParamsCtx x{};
    WAIT_SLOT *slot = AnsweredSlot(tab, link, r, x);
    if (!slot)
        return 0;
    const ListKind &k = *x.kind;
    r.SkipRespHead();
    const uint16_t count = r.U16();
    const uint32_t lvlErr = RespLevel(k, link, slot->ctx, true);
    // As for the results: the list is not read and the call returns the MC's 0.
    if (count > kMaxParams) {
        OLog_Printf(&g_OamLog, lvlErr, "%s>>>[RESP] TLVNum error, %d >= %d.\r\n", k.getResp, count,
                    static_cast<int>(kMaxParams + 1));
        return 0;
    }
    // The whole list is checked before anything is copied.
    std::array<Item, kMaxParams> items;
    for (uint16_t i = 0; i < count; ++i) {
        Item &it = items[i];
        it.len = r.Has(2) ? r.U16() : 0;
        bool good = it.len >= 2 && r.Has(it.len);
        if (good) {
            it.type = r.U16();
            const ItemType *d = FindType(it.type);
            good = !d || d->len == it.len;
            it.val = r.Raw(it.len - 2u);
        }
        if (!good || !r.Ok()) {
            OLog_Printf(&g_OamLog, lvlErr, "%s>>>[RESP] TLV item %d of %d malformed (Len=%d).\r\n", k.getResp, i,
                        count, it.len);
            return WAIT_RET_MALFORMED;
        }
    }

    const uint32_t lvl = RespLevel(k, link, slot->ctx, false);
    if (OLog_Wanted(lvl)) {
        TextBuf t;
        t.item("%s<", "GetParmResp");
        t.item("%s<", "param_array");
        t.item("num=%d array<", count);
        for (uint16_t i = 0; i < count && !t.full(); ++i) {
            t.item("%d<", i);
            ItemText(t, items[i]);
            t.item("> ");
        }
        t.item(">>");
        t.item(">");
        OLog_Printf(&g_OamLog, lvl, "%s>>>[RESP] Ret=0x%x, %s%s\r\n", k.getResp, 0u,
                    UnitText(k, x.unit, x.getdefault, true).s, t.c_str());
    }

    const GetOut *out = OpCtx_Out<GetOut>(slot->ctx);
    if (!out || !out->get<0>() || !out->get<1>())
        return 0;
    *out->get<0>() = count;
    uint8_t *array = out->get<1>();
    for (uint16_t i = 0; i < count; ++i) {
        const int parm = ParmOfType(k, items[i].type);
        if (parm < 0)
            continue;  // another list's item: the record stays as it was
        uint8_t *rec = array + i * k.recSize;
        const uint16_t id = static_cast<uint16_t>(parm);
        std::memcpy(rec, &id, sizeof id);
        StoreValue(rec + k.valOffset, *FindType(items[i].type), items[i].val);
    }
    return 0;
}

constexpr uint16_t kRespMin = sizeof(RESP_MSG_HEAD) + 2;

const MSG_HANDLER_ENTRY kParamRows[] = {
    {MsgRespType(0x1485), kRespMin, ResultsHandler}, {MsgRespType(0x1487), kRespMin, ResultsHandler},
    {MsgRespType(0x1489), kRespMin, ResultsHandler}, {MsgRespType(0x1494), kRespMin, ResultsHandler},
    {MsgRespType(0x1486), kRespMin, ListHandler},    {MsgRespType(0x1488), kRespMin, ListHandler},
    {MsgRespType(0x148A), kRespMin, ListHandler},    {MsgRespType(0x1495), kRespMin, ListHandler},
};

}  // namespace

extern const MSG_HANDLER_TABLE g_McParamHandlers;  // registered in the dispatcher
const MSG_HANDLER_TABLE g_McParamHandlers = {kParamRows, std::size(kParamRows)};

extern "C" {

OAM_EXPORT int OAM_mc_setimmediateparms(uint16_t param_num, const MC_IMMEDIATE_PARAM *param_array,
                                        uint16_t *result_array)
{
    return SetWorker(kMcImm, 0, param_num, param_array, result_array);
}

OAM_EXPORT int OAM_mc_getimmediateparms(unsigned char getdefault, uint16_t *param_nump,
                                        MC_IMMEDIATE_PARAM *param_array, unsigned char logflag)
{
    return GetWorker(kMcImm, 0, getdefault, param_nump, param_array, logflag);
}

OAM_EXPORT int OAM_mc_setdeferredparms(uint16_t param_num, const MC_DEFERRED_PARAM *param_array,
                                       uint16_t *result_array)
{
    return SetWorker(kMcDef, 0, param_num, param_array, result_array);
}

OAM_EXPORT int OAM_mc_getdeferredparms(unsigned char getdefault, uint16_t *param_nump, MC_DEFERRED_PARAM *param_array,
                                       unsigned char logflag)
{
    return GetWorker(kMcDef, 0, getdefault, param_nump, param_array, logflag);
}

OAM_EXPORT int OAM_mc_setnodeparms(unsigned char n, uint16_t param_num, const RUVNODE_PARAM *param_array,
                                   uint16_t *result_array)
{
    return SetWorker(kNode, n, param_num, param_array, result_array);
}

OAM_EXPORT int OAM_mc_getnodeparms(unsigned char n, uint16_t *param_nump, RUVNODE_PARAM *param_array,
                                   unsigned char logflag)
{
    return GetWorker(kNode, n, 0, param_nump, param_array, logflag);
}

OAM_EXPORT int OAM_prd_setdeferredparms(unsigned char prdno, uint16_t param_num, const PRD_DEFERRED_PARAM *param_array,
                                        uint16_t *result_array)
{
    return SetWorker(kPrdDef, prdno, param_num, param_array, result_array);
}

OAM_EXPORT int OAM_prd_getdeferredparms(unsigned char prdno, unsigned char getdefault, uint16_t *param_nump,
                                        PRD_DEFERRED_PARAM *param_array, unsigned char logflag)
{
    return GetWorker(kPrdDef, prdno, getdefault, param_nump, param_array, logflag);
}

}  // extern "C"
