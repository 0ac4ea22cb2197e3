// SS7 entity operations: stacks, link sets, links, route sets, routes and
// CIC groups with their CLLI codes (configure, read, delete), the entity
// ids under an owner, activation state, activation and deactivation; and
// the handlers of their answers.
#include "operations/ss7.h"

#include <cstdio>
#include <iterator>

namespace {

// Configures, reads, deletes, activates and deactivates the SS7 entities of a board, from stacks
// down to CIC groups and their CLLI codes. Writers build an Ss7Req field by field and take back
// just the MC's result; a delete is the matching write with a reserved value in one field. Readers
// put the caller's pointers into an output block, register it and run the exchange, in which the
// handler found by the answer's type fills them; a pointer's position in the block has to be the
// same on both sides. Link sets, links, route sets and routes share one worker and one handler,
// steered by SetKind.
enum : uint16_t {
    kMtSetStack = 0x14A0,
    kMtGetStack = 0x14A1,
    kMtSetLinkSet = 0x14A2,
    kMtGetLinkSet = 0x14A3,
    kMtSetLink = 0x14A4,
    kMtGetLink = 0x14A5,
    kMtSetCic = 0x14A8,
    kMtGetCic = 0x14A9,
    kMtSetClli = 0x14AA,
    kMtGetClli = 0x14AB,
    kMtActive = 0x14AC,
    kMtDeactive = 0x14AD,
    kMtGetActiveStatus = 0x14B0,
    kMtGetModuleId = 0x14B1,
    kMtSetRouteSet = 0x14B2,
    kMtGetRouteSet = 0x14B3,
    kMtSetRoute = 0x14B4,
    kMtGetRoute = 0x14B5,
};

constexpr int kNodes = kSs7Nodes;
// As the last id of a get it asks for all members. Two deletes reuse it: as the link set of a link
// and as the SID of a route.
constexpr uint8_t kAll = OAM_SS7_ALL;
// Stands in opc, apc or dpc for a delete. On the wire it is FF FF FF FF, so that value cannot be
// configured as a real code for a stack, link set, route set or CIC group.
constexpr int32_t kDeleteMark = -1;
constexpr uint32_t kModulesPerReq = OAM_SS7_MODULE_MAX;
constexpr uint8_t kLastEntityType = SS7_ENTITY_CICGRP;
constexpr uint16_t kRespHead = 14;

bool NodeBad(BRD_VALUE b) { return b.nodeno >= kNodes; }

Ss7Req BrdReq(uint16_t mt, BRD_VALUE b)
{
    Ss7Req req(mt);
    req.brd(b);
    return req;
}

// "ss7brd<n=%d, b=%d>" as every params line starts.
struct BrdText {
    // The longest text, ss7brd<n=255, b=255>, has 20 characters and its NUL.
    char s[32];
    // Used as a temporary, as in BrdText(b).s: it lives until the end of the full expression, so
    // the pointer will do as a call's argument but must not be kept.
    explicit BrdText(BRD_VALUE b) { std::snprintf(s, sizeof s, "ss7brd<n=%d, b=%d>", b.nodeno, b.brdno); }
};

// ---- Record printers ------------------------------------------------------------

constexpr const char *kEntityNames[] = {"Stack", "LinkSet", "Link", "RouteSet", "Route", "CicGrp"};

// Prints as many parts of the id as the type has: stack 3 reads Stack<3>, and link 2 of set 1 in
// that stack reads Link<3:1:2>.
void PrintEntity(TextBuf &t, const char *label, uint8_t type, SS7_ENTITY_ID id)
{
    char ids[24];
    switch (type) {
    case SS7_ENTITY_STACK:
        std::snprintf(ids, sizeof ids, "%d", id.stackid);
        break;
    case SS7_ENTITY_LINKSET:
    case SS7_ENTITY_ROUTESET:
        std::snprintf(ids, sizeof ids, "%d:%d", id.stackid, id.u.sub.setid);
        break;
    case SS7_ENTITY_LINK:
    case SS7_ENTITY_ROUTE:
        std::snprintf(ids, sizeof ids, "%d:%d:%d", id.stackid, id.u.sub.setid, id.u.sub.id);
        break;
    case SS7_ENTITY_CICGRP:
        std::snprintf(ids, sizeof ids, "%d:%d", id.stackid, SS7_ENTITY_CicGrpId(id));
        break;
    // Returning here keeps an unknown type from indexing kEntityNames, whose six names have to
    // follow the numeric order of the SS7_ENTITY_ values.
    default:
        t.item("%s<UNKNOWN>", label);
        return;
    }
    t.item("%s<%s<%s>>", label, kEntityNames[type], ids);
}

void PrintModType(TextBuf &t, const ModType &m) { t.item("%s<Type=%d,Vari=%d>", "ModType", m.Type, m.Vari); }

// "%d(ModType<...>) " per module.
void PrintModules(TextBuf &t, const ModType *m, uint32_t n)
{
    // t.full() ends the loop early, so a large count costs no more than the text has room for.
    for (uint32_t i = 0; i < n && !t.full(); ++i) {
        t.item("%u(", i);
        PrintModType(t, m[i]);
        t.item(") ");
    }
}

void PrintLinkSet(TextBuf &t, const SS7_LINKSET_ITEM &r)
{
    t.item("%s<ID=%d,st=%d,apc=%d>", "linkset", r.ID, r.st, r.apc);
}

// Takes a bare pointer because it is given both the configuration record and the item of a read,
// which has to begin with the fields of SS7_ROUTESET_CFG. PrintRoute works the same way for
// routes.
void PrintRouteSet(TextBuf &t, const void *p)
{
    SS7_ROUTESET_CFG r;
    std::memcpy(&r, p, sizeof r);
    t.item("%s<ID=%d,dpc=%d,rta=%d>", "routeset", r.ID, r.dpc, r.rta);
}

void PrintRoute(TextBuf &t, const void *p)
{
    SS7_ROUTE_CFG r;
    std::memcpy(&r, p, sizeof r);
    t.item("%s<ID=%d,SID=%d,Priority=%d>", "route", r.ID, r.SID, r.Priority);
}

void PrintLink(TextBuf &t, const SS7_LINK &l)
{
    t.item("%s< ", "Link");
    t.item("LinkId=%d LssuLen=%d <", l.LinkId, l.LssuLen);
    // LssuLen decides what the other bytes mean. For a host link the text shows ErrorType, LinkSLC
    // and LinkProri as the three bracketed numbers and takes its own LinkSLC and LinkProri from
    // sdTie and sdTin.
    if (l.LssuLen == SS7_LSSU_HOST_LINK)
        t.item("PhyLink<[%d:%d:%d] LinkSLC=%d,LinkProri=%d>>", l.ErrorType, l.LinkSLC, l.LinkProri, l.sdTie,
               l.sdTin);
    else
        t.item("ErrorType=%d LinkSLC=%d LinkProri=%d sdTie=%d sdTin=%d sdN1=%d sdT=%d sdN2=%d "
               "SignalCh(%d:%d:%d:%d)>",
               l.ErrorType, l.LinkSLC, l.LinkProri, l.sdTie, l.sdTin, l.sdN1, l.sdT, l.sdN2, l.SignalCh[0],
               l.SignalCh[1], l.SignalCh[2], l.SignalCh[3]);
    t.item(" >");
}

// ---- Answers: simple records -------------------------------------------------------

using IdsOut = OpOutputs<int32_t, uint16_t>;
using StatusOut = OpOutputs<uint8_t>;
using StackOut = OpOutputs<int32_t, uint8_t, uint8_t, int32_t, ModType>;
using CicOut = OpOutputs<int32_t, uint16_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t>;
using ClliOut = OpOutputs<char, char, char>;

// Lets a handler read the fields in wire order and drop those without a place: the value has been
// taken off the message before the null test is reached.
template <class T>
void Put(T *p, T v)
{
    if (p)
        *p = v;
}

int OnEntityIds(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return Ss7OnAnswer<IdsOut>(link, msg, len, [](MsgReader &r, IdsOut &o, const WAIT_CTX &) {
        // Limited to the ids present and to the room: a count of 5 with 6 bytes left gives 3. The
        // caller's array has to hold OAM_SS7_ENTITYID_MAX ids.
        const uint32_t count = r.Clamp(r.U16(), 2, OAM_SS7_ENTITYID_MAX);
        uint16_t *ids = o.get<1>();
        for (uint32_t i = 0; i < count; ++i) {
            const uint16_t id = r.U16();
            if (ids)
                ids[i] = id;
        }
        Put(o.get<0>(), static_cast<int32_t>(count));
    });
}

int OnActiveStatus(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return Ss7OnAnswer<StatusOut>(link, msg, len,
                                  [](MsgReader &r, StatusOut &o, const WAIT_CTX &) { Put(o.get<0>(), r.U8()); });
}

int OnStack(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return Ss7OnAnswer<StackOut>(link, msg, len, [](MsgReader &r, StackOut &o, const WAIT_CTX &) {
        r.Skip(1);  // stack id
        Put(o.get<0>(), r.I32());
        Put(o.get<1>(), r.U8());
        Put(o.get<2>(), r.U8());
        // The caller passes no array size, so OAM_SS7_MODULE_MAX is what its array has to have
        // room for.
        const uint32_t count = r.Clamp(r.U8(), sizeof(ModType), OAM_SS7_MODULE_MAX);
        if (o.get<4>())
            r.Bytes(o.get<4>(), count * sizeof(ModType));
        // The limited count is stored and not the one the answer announced, so it does not exceed
        // what the answer had bytes for.
        Put(o.get<3>(), static_cast<int32_t>(count));
    });
}

int OnCic(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return Ss7OnAnswer<CicOut>(link, msg, len, [](MsgReader &r, CicOut &o, const WAIT_CTX &ctx) {
        r.Skip(3);  // stack id, CIC group id
        // The places follow the order of the wire, which is also the order in which
        // OAM_ss7_getcicgrp passes its pointers. The last eight have the same type, so a swap
        // would compile unnoticed.
        Put(o.get<0>(), r.I32());
        Put(o.get<1>(), r.U16());
        Put(o.get<2>(), r.U8());
        Put(o.get<3>(), r.U8());
        Put(o.get<4>(), r.U8());
        Put(o.get<5>(), r.U8());
        Put(o.get<6>(), r.U8());
        Put(o.get<7>(), r.U8());
        Put(o.get<8>(), r.U8());
        Put(o.get<9>(), r.U8());
        // May be null, as OAM_ss7_getcicgrp does not demand the circuit states. They are the last
        // field, so leaving them unread shifts nothing else.
        uint8_t *states = OpCtx_Get<uint8_t *>(ctx);
        if (states)
            r.Bytes(states, OAM_SS7_CIC_STATES);
    });
}

// strncpy of a fixed-width field: up to its NUL, the rest NUL-filled.
void TakeFixedText(MsgReader &r, char *dst, uint32_t width)
{
    // Taken off the reader before the null test, so that the next text starts at its own offset
    // even when this one has no place.
    const uint8_t *src = r.Raw(width);
    if (!src || !dst)
        return;
    // In a width of 8, AB becomes two characters and six NULs, while a text of eight characters
    // fills the field and gets no NUL.
    const size_t n = strnlen(reinterpret_cast<const char *>(src), width);
    std::memcpy(dst, src, n);
    std::memset(dst + n, 0, width - n);
}

int OnClli(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return Ss7OnAnswer<ClliOut>(link, msg, len, [](MsgReader &r, ClliOut &o, const WAIT_CTX &) {
        r.Skip(3);
        TakeFixedText(r, o.get<0>(), OAM_SS7_TRUNKNO_SIZE);
        TakeFixedText(r, o.get<1>(), OAM_SS7_CLLI_SIZE);
        TakeFixedText(r, o.get<2>(), OAM_SS7_CLLI_SIZE);
    });
}

// ---- Link sets, links, route sets, routes: one shape for the four ----------------------

// Count pointer (null for a single get), then the caller's records.
using SetsOut = OpOutputs<int32_t, uint8_t>;

// One record from the wire into the caller's layout.
using ReadItem = void (*)(MsgReader &r, uint8_t *dst);
// One entry of the Ok line.
using PrintItem = void (*)(TextBuf &t, uint32_t index, const uint8_t *rec);

// Read field by field because apc arrives in network order. The record is put together in a local
// and copied as bytes, since dst is a plain byte buffer with no promised alignment.
void ReadLinkSet(MsgReader &r, uint8_t *dst)
{
    SS7_LINKSET_ITEM v;
    v.ID = r.U8();
    v.st = r.U8();
    v.apc = r.I32();
    std::memcpy(dst, &v, sizeof v);
}

void ReadLinkRecord(MsgReader &r, SS7_LINK &l)
{
    // The first eight bytes are taken as they are. LssuLen is among them and has to be known
    // before bytes 8 to 11 can be read.
    r.Bytes(&l, 8);
    if (l.LssuLen == SS7_LSSU_HOST_LINK) {
        // A host link's bytes 8-11 are not numbers: they travel as they are.
        r.Bytes(reinterpret_cast<uint8_t *>(&l) + 8, 4);
    } else {
        // For other links the same four bytes are two 16-bit numbers in network order: 01 F4 reads
        // as 500.
        l.sdT = r.U16();
        l.sdN2 = r.U16();
    }
    r.Bytes(l.SignalCh, sizeof l.SignalCh);
}

void ReadLink(MsgReader &r, uint8_t *dst)
{
    SS7_LINK_ITEM v;
    ReadLinkRecord(r, v.link);
    v.st = r.U8();
    v.cnt = r.I32();
    std::memcpy(dst, &v, sizeof v);
}

void ReadRouteSet(MsgReader &r, uint8_t *dst)
{
    SS7_ROUTESET_ITEM v;
    v.ID = r.U8();
    v.dpc = r.I32();
    v.rta = r.U8();
    v.dpcst = r.U8();
    std::memcpy(dst, &v, sizeof v);
}

// The item is taken as it lies on the wire, with no byte-order step; a multi-byte field added to
// it would need a reader like the other three.
void ReadRoute(MsgReader &r, uint8_t *dst) { r.Bytes(dst, sizeof(SS7_ROUTE_ITEM)); }

void PrintLinkSetItem(TextBuf &t, uint32_t i, const uint8_t *rec)
{
    SS7_LINKSET_ITEM v;
    std::memcpy(&v, rec, sizeof v);
    // The record's text is made in a buffer of its own, so that index, brackets and text join the
    // list in a single item() call.
    TextBuf one;
    PrintLinkSet(one, v);
    t.item("%u(%s) ", i, one.c_str());
}

void PrintLinkItem(TextBuf &t, uint32_t i, const uint8_t *rec)
{
    SS7_LINK_ITEM v;
    std::memcpy(&v, rec, sizeof v);
    TextBuf one;
    PrintLink(one, v.link);
    t.item("%u(%s,st=%d,cnt=%d) ", i, one.c_str(), v.st, v.cnt);
}

void PrintRouteSetItem(TextBuf &t, uint32_t i, const uint8_t *rec)
{
    SS7_ROUTESET_ITEM v;
    std::memcpy(&v, rec, sizeof v);
    TextBuf one;
    PrintRouteSet(one, &v);
    t.item("%u(%s,dpcst=%d) ", i, one.c_str(), v.dpcst);
}

void PrintRouteItem(TextBuf &t, uint32_t i, const uint8_t *rec)
{
    SS7_ROUTE_ITEM v;
    std::memcpy(&v, rec, sizeof v);
    TextBuf one;
    PrintRoute(one, &v);
    t.item("%u(%s,st=%d) ", i, one.c_str(), v.st);
}

// Holds what differs between the four kinds, for the request and the log in GetSets and for the
// answer in OnSets. A new kind also needs a place in KindOf and a row in kRows.
struct SetKind {
    const char *getName;
    const char *getAllName;
    uint16_t getMt;
    const char *idNames[2];  // the ids after stackid; the last is the member (255: all)
    uint8_t idCount;
    const char *countName;   // the get-all count pointer
    const char *infoName;    // the records pointer
    // The stack id, and for links and routes the id of the owning set as well. With the count byte
    // this makes the 2 or 3 bytes that kRows adds to the head.
    uint32_t unread;         // answer bytes before the count
    // Used both as the length of an item on the wire and as the step in the caller's array, so the
    // two sizes have to agree.
    uint32_t itemSize;
    // The most records OnSets stores, and so the room the caller's array needs for a get-all.
    uint32_t room;
    ReadItem read;
    PrintItem print;
    const char *listName;    // "linksetinfo" ...
    const char *check;       // first check (node, records pointer, maybe the count pointer)
    const char *allCheck;    // the count-pointer check on its own, or null when check covers it
};

// check is used as a format and has one %d, for the node limit that GetSets passes with it.
// allCheck is printed through %s and takes no number.
const SetKind kLinkSets = {"ss7_getlinkset", "ss7_getalllinkset", kMtGetLinkSet, {"linksetid", nullptr}, 1,
                           "linksetnump", "linksetinfop", 1, sizeof(SS7_LINKSET_ITEM), OAM_SS7_LINKSET_MAX,
                           &ReadLinkSet, &PrintLinkSetItem, "linksetinfo", "ss7brd.nodeno >= %d \r\n",
                           "linksetid == 0xff && linksetnump == NULL \r\n"};
const SetKind kLinks = {"ss7_getlink", "ss7_getalllink", kMtGetLink, {"linksetid", "linkid"}, 2, "linknump",
                        "linkinfop", 2, sizeof(SS7_LINK_ITEM), OAM_SS7_LINK_MAX, &ReadLink, &PrintLinkItem,
                        "linkinfo", "ss7brd.nodeno >= %d || linkinfop == NULL \r\n",
                        "linkid == 0xff && linknump == NULL \r\n"};
const SetKind kRouteSets = {"ss7_getrouteset", "ss7_getallrouteset", kMtGetRouteSet, {"routesetid", nullptr}, 1,
                            "routesetnump", "routesetinfop", 1, sizeof(SS7_ROUTESET_ITEM), OAM_SS7_ROUTESET_MAX,
                            &ReadRouteSet, &PrintRouteSetItem, "routesetinfo",
                            "ss7brd.nodeno >= %d || routesetinfop == NULL || (routesetid == 0xff && routesetnump == "
                            "NULL) \r\n",
                            nullptr};
const SetKind kRoutes = {"ss7_getroute", "ss7_getallroute", kMtGetRoute, {"routesetid", "routeid"}, 2, "routenump",
                         "routeinfop", 2, sizeof(SS7_ROUTE_ITEM), OAM_SS7_ROUTE_MAX, &ReadRoute, &PrintRouteItem,
                         "routeinfo",
                         "ss7brd.nodeno >= %d || routeinfop == NULL || (routeid == 0xff && routenump == NULL) \r\n",
                         nullptr};

// Finds the kind by the answer's type. The four types that kRows gives to OnSets have to be the
// answers to the four getMt values: 0x94A3 answers 0x14A3, and so on.
const SetKind *KindOf(uint16_t respMt)
{
    for (const SetKind *k : {&kLinkSets, &kLinks, &kRouteSets, &kRoutes})
        if (MsgRespType(k->getMt) == respMt)
            return k;
    return nullptr;
}

int OnSets(uint8_t link, const uint8_t *msg, uint32_t len)
{
    // The type is read from the message because one function serves four rows and is not told
    // which of them matched.
    const SetKind *k = KindOf(MsgReader(msg, len).MT());
    if (!k)
        return 0;
    return Ss7OnAnswer<SetsOut>(link, msg, len, [k](MsgReader &r, SetsOut &o, const WAIT_CTX &) {
        r.Skip(k->unread);
        const uint32_t count = r.Clamp(r.U8(), k->itemSize, k->room);
        // Scratch space for any of the four kinds, so SS7_LINK_ITEM has to remain the largest of
        // the item types.
        uint8_t rec[sizeof(SS7_LINK_ITEM)];
        for (uint32_t i = 0; i < count; ++i) {
            k->read(r, rec);
            if (o.get<1>())
                std::memcpy(o.get<1>() + i * k->itemSize, rec, k->itemSize);
        }
        Put(o.get<0>(), static_cast<int32_t>(count));
    });
}

// A get of one member (id) or of all (id 255, count pointer required).
int GetSets(const SetKind &k, bool all, BRD_VALUE b, uint8_t stackid, const uint8_t *ids, int32_t *nump, void *infop,
            uint8_t logflag)
{
    // The flag all picks the wording of the log only. Whether all members are asked for follows
    // from the last id, in wantAll below.
    OpCall c(kOpSs7, all ? k.getAllName : k.getName, OpLogFlag(logflag));
    if (c.wanted()) {
        // The get-all names its count pointer where the get names its member.
        char text[256];
        int at = std::snprintf(text, sizeof text, "%s, stackid=%d", BrdText(b).s, stackid);
        // Stops before the last id, which is the member: for links, linksetid is printed here and
        // then linkid or the count pointer below.
        for (uint8_t i = 0; i + 1 < k.idCount; ++i)
            at += std::snprintf(text + at, sizeof text - at, ", %s=%d", k.idNames[i], ids[i]);
        if (all)
            std::snprintf(text + at, sizeof text - at, ", %s=0x%x, %s=0x%x", k.countName, P32(nump), k.infoName,
                          P32(infop));
        else
            std::snprintf(text + at, sizeof text - at, ", %s=%d, %s=0x%x", k.idNames[k.idCount - 1],
                          ids[k.idCount - 1], k.infoName, P32(infop));
        c.params("%s \r\n", text);
    }
    // Decided by the id itself, so OAM_ss7_getlink with linkid 255 also counts as a get-all and,
    // having no count pointer, is refused.
    const bool wantAll = ids[k.idCount - 1] == kAll;
    // Kinds without a separate text for the count pointer have it tested here; the others get
    // their own message just below. Either way nothing has been sent yet.
    if (NodeBad(b) || !infop || (!k.allCheck && wantAll && !nump))
        return c.invalid(k.check, kNodes);
    if (wantAll && !nump)
        return c.invalid("%s", k.allCheck);
    Ss7Req req = BrdReq(k.getMt, b);
    req.u8(stackid).bytes(ids, k.idCount);
    SetsOut out(nump, static_cast<uint8_t *>(infop));
    c.outputs(&out);
    if (req.exchange(c) != 0)
        return -1;
    if (!c.wanted())
        return 0;
    // nump is null in a single get, whose Ok line therefore reads num=0 with an empty list.
    const uint32_t num = nump ? static_cast<uint32_t>(*nump) : 0;
    TextBuf t;
    t.item("num=%u, %s<", num, k.listName);
    for (uint32_t i = 0; i < num && !t.full(); ++i)
        k.print(t, i, static_cast<const uint8_t *>(infop) + i * k.itemSize);
    t.item(">]");
    return c.ok("Ret[%s \r\n", t.c_str());
}

// ---- Shared workers -------------------------------------------------------------------

// A set or delete whose answer is the MC's result alone; only the node is checked.
int Ss7Set(OpCall &c, BRD_VALUE b, Ss7Req &req)
{
    // The callers build their request before this check. Building only fills a local buffer, and
    // nothing leaves before exchange().
    if (NodeBad(b))
        return c.invalid("ss7brd.nodeno >= %d \r\n", kNodes);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok();
}

int SetStack(const char *name, BRD_VALUE b, uint8_t stackid, int32_t opc, uint8_t dpclen, uint8_t ssf,
             uint32_t modulenum, const ModType *moduletypep)
{
    OpCall c(kOpSs7, name);
    if (c.wanted()) {
        TextBuf t;
        if (moduletypep)
            PrintModules(t, moduletypep, modulenum);
        c.params("%s, stackid=%d, opc=%d, dpclen=%d, ssf=%d, modulenum=%u, moduletype<%s> \r\n", BrdText(b).s,
                 stackid, opc, dpclen, ssf, modulenum, t.c_str());
    }
    // moduletypep may be missing only when opc is the delete mark, since OAM_ss7_delstack has no
    // modules to pass.
    if (NodeBad(b) || (opc != kDeleteMark && !moduletypep))
        return c.invalid("ss7brd.nodeno >= %d || (opc != 0xFFffFFff && moduletypep == NULL) \r\n", kNodes);
    // Each request repeats the stack's fields and carries the next share of the modules. Without
    // modules Ss7SendChunks still makes one request, with a count of 0, and that is how a delete
    // gets out.
    const int r = Ss7SendChunks(c, modulenum, kModulesPerReq, [&](uint32_t first, uint32_t n) {
        Ss7Req req = BrdReq(kMtSetStack, b);
        req.u8(stackid).u32(static_cast<uint32_t>(opc)).u8(dpclen).u8(ssf).u8(static_cast<uint8_t>(n));
        if (n)
            req.bytes(moduletypep + first, n * sizeof(ModType));
        return req;
    });
    // On failure Ss7SendChunks has already set the last error to that of the first request that
    // failed.
    return r == 0 ? c.ok() : -1;
}

int SetLinkSet(const char *name, BRD_VALUE b, uint8_t stackid, uint8_t linksetid, int32_t apc)
{
    OpCall c(kOpSs7, name);
    c.params("%s, stackid=%d, linksetid=%d, apc=%d \r\n", BrdText(b).s, stackid, linksetid, apc);
    Ss7Req req = BrdReq(kMtSetLinkSet, b);
    req.u8(stackid).u8(linksetid).u32(static_cast<uint32_t>(apc));
    return Ss7Set(c, b, req);
}

int SetLink(const char *name, BRD_VALUE b, uint8_t stackid, uint8_t linksetid, const SS7_LINK &link)
{
    OpCall c(kOpSs7, name);
    if (c.wanted()) {
        TextBuf t;
        PrintLink(t, link);
        c.params("%s, stackid=%d, linksetid=%d, %s \r\n", BrdText(b).s, stackid, linksetid, t.c_str());
    }
    Ss7Req req = BrdReq(kMtSetLink, b);
    // The mirror of ReadLinkRecord: the same split at byte 8 and the same test on LssuLen, so a
    // change to one has to be made in the other.
    req.u8(stackid).u8(linksetid).bytes(&link, 8);
    if (link.LssuLen == SS7_LSSU_HOST_LINK)
        req.bytes(reinterpret_cast<const uint8_t *>(&link) + 8, 4);
    else
        req.u16(link.sdT).u16(link.sdN2);
    req.bytes(link.SignalCh, sizeof link.SignalCh);
    return Ss7Set(c, b, req);
}

int SetRouteSet(const char *name, BRD_VALUE b, uint8_t stackid, const SS7_ROUTESET_CFG &rs)
{
    OpCall c(kOpSs7, name);
    if (c.wanted()) {
        TextBuf t;
        PrintRouteSet(t, &rs);
        c.params("%s, stackid=%d, %s \r\n", BrdText(b).s, stackid, t.c_str());
    }
    Ss7Req req = BrdReq(kMtSetRouteSet, b);
    // ID, dpc and rta go out in the order in which ReadRouteSet takes them back.
    req.u8(stackid).u8(rs.ID).u32(static_cast<uint32_t>(rs.dpc)).u8(rs.rta);
    return Ss7Set(c, b, req);
}

int SetRoute(const char *name, BRD_VALUE b, uint8_t stackid, uint8_t routesetid, const SS7_ROUTE_CFG &rt)
{
    OpCall c(kOpSs7, name);
    if (c.wanted()) {
        TextBuf t;
        PrintRoute(t, &rt);
        c.params("%s, stackid=%d, routesetid=%d, %s \r\n", BrdText(b).s, stackid, routesetid, t.c_str());
    }
    Ss7Req req = BrdReq(kMtSetRoute, b);
    // Single bytes throughout; SID is the field that OAM_ss7_delroute sets to 255.
    req.u8(stackid).u8(routesetid).u8(rt.ID).u8(rt.SID).u8(rt.Priority);
    return Ss7Set(c, b, req);
}

struct CicValues {
    int32_t dpc;
    uint16_t basecic;
    // Kept as one array in wire order, so that SetCic can send the eight bytes in one go; its
    // checks and its log go by index.
    uint8_t v[8];  // trunk node, trunk board, span, time slot, count, user part, type control, continuity check
};

int SetCic(const char *name, BRD_VALUE b, uint8_t stackid, uint16_t cicgrpid, const CicValues &v)
{
    OpCall c(kOpSs7, name);
    c.params("%s, stackid=%d, cicgrpid=%d, dpc=%d, basecic=%d, trunknodeno=%d, trunkbrdno=%d, spanno=%d, "
             "timeslot=%d, tsnum=%d, userpart=%d, typecontrol=%d, contcheckreq=%d \r\n",
             BrdText(b).s, stackid, cicgrpid, v.dpc, v.basecic, v.v[0], v.v[1], v.v[2], v.v[3], v.v[4], v.v[5],
             v.v[6], v.v[7]);
    // Indexes 0, 1 and 2 are trunk node, trunk board and span. The zeros of a delete pass these
    // limits, so OAM_ss7_delcicgrp needs no way round them.
    if (NodeBad(b) || v.v[0] >= kNodes || v.v[1] >= OAM_SS7_TRUNK_BRD_NUM || v.v[2] >= OAM_SS7_SPAN_NUM)
        return c.invalid("ss7brd.nodeno >= %d || trunknodeno >= %d || trunkbrdno >= %d || spanno >= %d \r\n", kNodes,
                         kNodes, OAM_SS7_TRUNK_BRD_NUM, OAM_SS7_SPAN_NUM);
    Ss7Req req = BrdReq(kMtSetCic, b);
    req.u8(stackid).u16(cicgrpid).u32(static_cast<uint32_t>(v.dpc)).u16(v.basecic).bytes(v.v, sizeof v.v);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok();
}

// The entity in a request: type, stack, then two bytes; a CIC group's id
// goes big-endian where cicBigEndian says so, else the bytes as they are.
void PutEntity(Ss7Req &req, uint8_t type, SS7_ENTITY_ID id, bool cicBigEndian)
{
    req.u8(type).u8(id.stackid);
    // CIC group 300 is 0x012C and goes out as 01 2C when big-endian is asked for. Otherwise the
    // two bytes travel in the order in which the caller's struct holds them.
    if (cicBigEndian && type == SS7_ENTITY_CICGRP)
        req.u16(SS7_ENTITY_CicGrpId(id));
    else
        req.bytes(&id.u, sizeof id.u);
}

int Activate(const char *name, uint16_t mt, BRD_VALUE b, uint8_t type, SS7_ENTITY_ID id)
{
    // Activation and deactivation differ in message type and log name alone. An entity type
    // outside the known ones is logged as UNKNOWN and still sent.
    OpCall c(kOpSs7, name);
    if (c.wanted()) {
        TextBuf t;
        PrintEntity(t, "entityid", type, id);
        c.params("%s, entitytype=%d, %s \r\n", BrdText(b).s, type, t.c_str());
    }
    if (NodeBad(b))
        return c.invalid("ss7brd.nodeno >= %d \r\n", kNodes);
    Ss7Req req = BrdReq(mt, b);
    PutEntity(req, type, id, true);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok();
}

}  // namespace

// ---- Handler table ------------------------------------------------------------------------

namespace {
// The second column adds the fixed part of the body to the head. A stack has 1 + 4 + 1 + 1 + 1 = 8
// bytes before its modules, and a CIC group has 3 + 4 + 2 + 8 = 17 before its circuit states.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {0x94B1, kRespHead + 2, &OnEntityIds},
    {0x94B0, kRespHead + 1, &OnActiveStatus},
    {0x94A1, kRespHead + 8, &OnStack},
    {0x94A3, kRespHead + 2, &OnSets},
    {0x94A5, kRespHead + 3, &OnSets},
    {0x94B3, kRespHead + 2, &OnSets},
    {0x94B5, kRespHead + 3, &OnSets},
    {0x94A9, kRespHead + 17 + OAM_SS7_CIC_STATES, &OnCic},
    {0x94AB, kRespHead + 3 + OAM_SS7_TRUNKNO_SIZE + 2 * OAM_SS7_CLLI_SIZE, &OnClli},
};
}  // namespace

const MSG_HANDLER_TABLE g_Ss7EntityHandlers = {kRows, std::size(kRows)};

// ---- Exports ------------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_ss7_getentityids(BRD_VALUE ss7brd, uint8_t entitytype, SS7_ENTITY_ID ownerid,
                                    int32_t *entityidnump, uint16_t *entityidsp, uint8_t logflag)
{
    OpCall c(kOpSs7, "ss7_getentityids", OpLogFlag(logflag));
    if (c.wanted()) {
        TextBuf t;
        PrintEntity(t, "ownerid", entitytype, ownerid);
        c.params("%s, entitytype=%d, %s, entityidnump=0x%x, entityidsp=0x%x \r\n", BrdText(ss7brd).s, entitytype,
                 t.c_str(), P32(entityidnump), P32(entityidsp));
    }
    if (NodeBad(ss7brd) || !entityidsp || !entityidnump)
        return c.invalid("ss7brd.nodeno >= %d || entityidsp == NULL || entityidnump == NULL \r\n", kNodes);
    // PrintEntity copes with an unknown type, so the logging could come first; here such a type
    // ends the call unsent. The lower bound appears in the text only, as a uint8_t is never below
    // 0.
    if (entitytype > kLastEntityType)
        return c.invalid("entitytype < %d || entitytype > %d \r\n", 0, kLastEntityType);
    Ss7Req req = BrdReq(kMtGetModuleId, ss7brd);
    // The owner's bytes go out as they are, whereas the state and activation calls ask for a
    // big-endian CIC group id.
    PutEntity(req, entitytype, ownerid, false);
    IdsOut out(entityidnump, entityidsp);
    c.outputs(&out);
    if (req.exchange(c) != 0)
        return -1;
    // An answer with no ids leaves entityidsp[0] unwritten, hence the test before it is printed.
    return c.ok("Ret[entityidnum=%d, entityids=%d] \r\n", *entityidnump, *entityidnump > 0 ? entityidsp[0] : 0);
}

OAM_EXPORT int OAM_ss7_getactivestatus(BRD_VALUE ss7brd, uint8_t entitytype, SS7_ENTITY_ID entityid,
                                       uint8_t *statusp, uint8_t logflag)
{
    OpCall c(kOpSs7, "ss7_getactivestatus", OpLogFlag(logflag));
    if (c.wanted()) {
        TextBuf t;
        PrintEntity(t, "entityid", entitytype, entityid);
        c.params("%s, entitytype=%d, %s, statusp=0x%x \r\n", BrdText(ss7brd).s, entitytype, t.c_str(), P32(statusp));
    }
    if (NodeBad(ss7brd) || !statusp)
        return c.invalid("ss7brd.nodeno >= %d || statusp==NULL \r\n", kNodes);
    Ss7Req req = BrdReq(kMtGetActiveStatus, ss7brd);
    PutEntity(req, entitytype, entityid, true);
    StatusOut out(statusp);
    c.outputs(&out);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok("Ret[status=%d] \r\n", *statusp);
}

OAM_EXPORT int OAM_ss7_activeentity(BRD_VALUE ss7brd, uint8_t entitytype, SS7_ENTITY_ID entityid)
{
    return Activate("ss7_activeentity", kMtActive, ss7brd, entitytype, entityid);
}

OAM_EXPORT int OAM_ss7_deactiveentity(BRD_VALUE ss7brd, uint8_t entitytype, SS7_ENTITY_ID entityid)
{
    return Activate("ss7_deactiveentity", kMtDeactive, ss7brd, entitytype, entityid);
}

OAM_EXPORT int OAM_ss7_setstack(BRD_VALUE ss7brd, uint8_t stackid, int32_t opc, uint8_t dpclen, uint8_t ssf,
                                uint32_t modulenum, const ModType *moduletypep)
{
    return SetStack("ss7_setstack", ss7brd, stackid, opc, dpclen, ssf, modulenum, moduletypep);
}

OAM_EXPORT int OAM_ss7_delstack(BRD_VALUE ss7brd, uint8_t stackid)
{
    return SetStack("ss7_delstack", ss7brd, stackid, kDeleteMark, 0, 0, 0, nullptr);
}

OAM_EXPORT int OAM_ss7_getstack(BRD_VALUE ss7brd, uint8_t stackid, int32_t *opcp, uint8_t *dpclenp, uint8_t *ssfp,
                                int32_t *modulenump, ModType *moduletypep, uint8_t logflag)
{
    OpCall c(kOpSs7, "ss7_getstack", OpLogFlag(logflag));
    c.params("%s, stackid=%d, opcp=0x%x, dpclenp=0x%x, ssfp=0x%x, modulenump=0x%x, moduletypep=0x%x \r\n",
             BrdText(ss7brd).s, stackid, P32(opcp), P32(dpclenp), P32(ssfp), P32(modulenump), P32(moduletypep));
    // All five pointers are demanded because the Ok line reads them back, although OnStack itself
    // would cope with a missing one.
    if (NodeBad(ss7brd) || !opcp || !dpclenp || !ssfp || !modulenump || !moduletypep)
        return c.invalid("ss7brd.nodeno >= %d || opcp == NULL || dpclenp == NULL || ssfp == NULL || modulenump == NULL "
                         "|| moduletypep == NULL \r\n",
                         kNodes);
    Ss7Req req = BrdReq(kMtGetStack, ss7brd);
    req.u8(stackid);
    StackOut out(opcp, dpclenp, ssfp, modulenump, moduletypep);
    c.outputs(&out);
    if (req.exchange(c) != 0)
        return -1;
    if (!c.wanted())
        return 0;
    TextBuf t;
    t.item("modulenum=%d, moduletype<", *modulenump);
    PrintModules(t, moduletypep, static_cast<uint32_t>(*modulenump));
    t.item(">");
    return c.ok("Ret[opc=%d, dpclen=%d, ssf=%d, %s] \r\n", *opcp, *dpclenp, *ssfp, t.c_str());
}

OAM_EXPORT int OAM_ss7_setlinkset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid, int32_t apc)
{
    return SetLinkSet("ss7_setlinkset", ss7brd, stackid, linksetid, apc);
}

OAM_EXPORT int OAM_ss7_dellinkset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid)
{
    return SetLinkSet("ss7_dellinkset", ss7brd, stackid, linksetid, kDeleteMark);
}

OAM_EXPORT int OAM_ss7_getlinkset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid,
                                  SS7_LINKSET_ITEM *linksetinfop, uint8_t logflag)
{
    // The parameter's address serves as an id list of one, which matches the idCount of 1 in
    // kLinkSets.
    return GetSets(kLinkSets, false, ss7brd, stackid, &linksetid, nullptr, linksetinfop, logflag);
}

OAM_EXPORT int OAM_ss7_getalllinkset(BRD_VALUE ss7brd, uint8_t stackid, int32_t *linksetnump,
                                     SS7_LINKSET_ITEM *linksetinfop, uint8_t logflag)
{
    // The id 255 in the member's position, not the true passed below, is what asks the board for
    // all link sets.
    const uint8_t ids[] = {kAll};
    return GetSets(kLinkSets, true, ss7brd, stackid, ids, linksetnump, linksetinfop, logflag);
}

OAM_EXPORT int OAM_ss7_setlink(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid, SS7_LINK link)
{
    return SetLink("ss7_setlink", ss7brd, stackid, linksetid, link);
}

OAM_EXPORT int OAM_ss7_dellink(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linkid)
{
    // The mark for a delete is here the link set 255, not a code of -1. The link is zeroed except
    // for its id, so bytes 8 to 11 are zero whichever way SetLink writes them.
    SS7_LINK only{};
    only.LinkId = linkid;
    return SetLink("ss7_dellink", ss7brd, stackid, kAll, only);
}

OAM_EXPORT int OAM_ss7_getlink(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid, uint8_t linkid,
                               SS7_LINK_ITEM *linkinfop, uint8_t logflag)
{
    // The order is that of kLinks, owning set first and member last; the other way round, GetSets
    // would compare the wrong id with 255.
    const uint8_t ids[] = {linksetid, linkid};
    return GetSets(kLinks, false, ss7brd, stackid, ids, nullptr, linkinfop, logflag);
}

OAM_EXPORT int OAM_ss7_getalllink(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid, int32_t *linknump,
                                  SS7_LINK_ITEM *linkinfop, uint8_t logflag)
{
    const uint8_t ids[] = {linksetid, kAll};
    return GetSets(kLinks, true, ss7brd, stackid, ids, linknump, linkinfop, logflag);
}

OAM_EXPORT int OAM_ss7_setrouteset(BRD_VALUE ss7brd, uint8_t stackid, SS7_ROUTESET_CFG routeset)
{
    return SetRouteSet("ss7_setrouteset", ss7brd, stackid, routeset);
}

OAM_EXPORT int OAM_ss7_delrouteset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid)
{
    SS7_ROUTESET_CFG mark{};
    mark.ID = routesetid;
    // dpc alone marks the delete; rta stays 0 from the braces above.
    mark.dpc = kDeleteMark;
    return SetRouteSet("ss7_delrouteset", ss7brd, stackid, mark);
}

OAM_EXPORT int OAM_ss7_getrouteset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid,
                                   SS7_ROUTESET_ITEM *routesetinfop, uint8_t logflag)
{
    return GetSets(kRouteSets, false, ss7brd, stackid, &routesetid, nullptr, routesetinfop, logflag);
}

OAM_EXPORT int OAM_ss7_getallrouteset(BRD_VALUE ss7brd, uint8_t stackid, int32_t *routesetnump,
                                      SS7_ROUTESET_ITEM *routesetinfop, uint8_t logflag)
{
    const uint8_t ids[] = {kAll};
    return GetSets(kRouteSets, true, ss7brd, stackid, ids, routesetnump, routesetinfop, logflag);
}

OAM_EXPORT int OAM_ss7_setroute(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid, SS7_ROUTE_CFG route)
{
    return SetRoute("ss7_setroute", ss7brd, stackid, routesetid, route);
}

OAM_EXPORT int OAM_ss7_delroute(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid, uint8_t routeid)
{
    // Filled by position, so it depends on SS7_ROUTE_CFG declaring ID, SID and Priority in that
    // order.
    const SS7_ROUTE_CFG mark = {routeid, kAll, 0};
    return SetRoute("ss7_delroute", ss7brd, stackid, routesetid, mark);
}

OAM_EXPORT int OAM_ss7_getroute(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid, uint8_t routeid,
                                SS7_ROUTE_ITEM *routeinfop, uint8_t logflag)
{
    const uint8_t ids[] = {routesetid, routeid};
    return GetSets(kRoutes, false, ss7brd, stackid, ids, nullptr, routeinfop, logflag);
}

OAM_EXPORT int OAM_ss7_getallroute(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid, int32_t *routenump,
                                   SS7_ROUTE_ITEM *routeinfop, uint8_t logflag)
{
    const uint8_t ids[] = {routesetid, kAll};
    return GetSets(kRoutes, true, ss7brd, stackid, ids, routenump, routeinfop, logflag);
}

OAM_EXPORT int OAM_ss7_setcicgrp(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid, int32_t dpc, uint16_t basecic,
                                 uint8_t trunknodeno, uint8_t trunkbrdno, uint8_t spanno, uint8_t timeslot,
                                 uint8_t tsnum, uint8_t userpart, uint8_t typecontrol, uint8_t contcheckreq)
{
    // The inner braces follow the order of CicValues::v and thus of the wire. All eight are
    // uint8_t, so the compiler would not notice a swap.
    const CicValues v = {dpc, basecic, {trunknodeno, trunkbrdno, spanno, timeslot, tsnum, userpart, typecontrol,
                                        contcheckreq}};
    return SetCic("ss7_setcicgrp", ss7brd, stackid, cicgrpid, v);
}

OAM_EXPORT int OAM_ss7_delcicgrp(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid)
{
    const CicValues mark = {kDeleteMark, 0, {}};
    return SetCic("ss7_delcicgrp", ss7brd, stackid, cicgrpid, mark);
}

OAM_EXPORT int OAM_ss7_getcicgrp(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid, int32_t *dpcp,
                                 uint16_t *basecicp, uint8_t *trunknodenop, uint8_t *trunkbrdnop, uint8_t *spannop,
                                 uint8_t *timeslotp, uint8_t *tsnump, uint8_t *userpartp, uint8_t *typecontrolp,
                                 uint8_t *contcheckreqp, uint8_t *circuitstatesp, uint8_t logflag)
{
    OpCall c(kOpSs7, "ss7_getcicgrp", OpLogFlag(logflag));
    c.params("%s, stackid=%d, cicgrpid=%d, dpcp=0x%x, basecicp=0x%x, trunknodenop=0x%x, trunkbrdnop=0x%x, "
             "spannop=0x%x, timeslotp=0x%x, tsnump=0x%x, userpartp=0x%x, typecontrolp=0x%x, contcheckreqp=0x%x, "
             "circuitstatesp=0x%x \r\n",
             BrdText(ss7brd).s, stackid, cicgrpid, P32(dpcp), P32(basecicp), P32(trunknodenop), P32(trunkbrdnop),
             P32(spannop), P32(timeslotp), P32(tsnump), P32(userpartp), P32(typecontrolp), P32(contcheckreqp),
             P32(circuitstatesp));
    // circuitstatesp is not tested because it may be null: OnCic then leaves the states out. When
    // given, it has to hold OAM_SS7_CIC_STATES bytes.
    if (NodeBad(ss7brd) || !dpcp || !basecicp || !trunknodenop || !trunkbrdnop || !spannop || !timeslotp || !tsnump ||
        !userpartp || !typecontrolp || !contcheckreqp)
        return c.invalid("ss7brd.nodeno >= %d || dpcp == NULL || basecicp == NULL || trunknodenop == NULL || "
                         "trunkbrdnop == NULL || spannop == NULL || timeslotp == NULL || tsnump == NULL || "
                         "userpartp == NULL || typecontrolp == NULL || contcheckreqp == NULL \r\n",
                         kNodes);
    Ss7Req req = BrdReq(kMtGetCic, ss7brd);
    req.u8(stackid).u16(cicgrpid);
    CicOut out(dpcp, basecicp, trunknodenop, trunkbrdnop, spannop, timeslotp, tsnump, userpartp, typecontrolp,
               contcheckreqp);
    c.outputs(&out);
    // The block has ten places; the state bytes' pointer rides in the context.
    OpCtx_Put(c.ctx(), circuitstatesp);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok("Ret[dpc=%d, basecic=%d, trunknodeno=%d, trunkbrdno=%d, spanno=%d, timeslot=%d, tsnum=%d, "
                "userpart=%d, typecontrol=%d, contcheckreq=%d] \r\n",
                *dpcp, *basecicp, *trunknodenop, *trunkbrdnop, *spannop, *timeslotp, *tsnump, *userpartp,
                *typecontrolp, *contcheckreqp);
}

OAM_EXPORT int OAM_ss7_setclli(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid, const char *trunknumberp,
                               const char *localcllip, const char *remotecllip)
{
    OpCall c(kOpSs7, "ss7_setclli");
    // The texts are fixed-width fields: printed no further than their width.
    c.params("%s, stackid=%d, cicgrpid=%d, trunknumberp=%.8s, localcllip=%.16s, remotecllip=%.16s \r\n",
             BrdText(ss7brd).s, stackid, cicgrpid, OpStr(trunknumberp), OpStr(localcllip), OpStr(remotecllip));
    if (NodeBad(ss7brd) || !trunknumberp || !localcllip || !remotecllip)
        return c.invalid("ss7brd.nodeno >= %d || trunknumberp == NULL || localcllip == NULL || remotecllip == NULL "
                         "\r\n",
                         kNodes);
    Ss7Req req = BrdReq(kMtSetClli, ss7brd);
    req.u8(stackid).u16(cicgrpid);
    // The texts take 8, 16 and 16 bytes. Shorter ones are padded with NULs and longer ones cut at
    // the width, so each field starts at a fixed offset.
    req.text(trunknumberp, OAM_SS7_TRUNKNO_SIZE).text(localcllip, OAM_SS7_CLLI_SIZE).text(remotecllip, OAM_SS7_CLLI_SIZE);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok();
}

OAM_EXPORT int OAM_ss7_getclli(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid, char *trunknumberp,
                               char *localcllip, char *remotecllip, uint8_t logflag)
{
    OpCall c(kOpSs7, "ss7_getclli", OpLogFlag(logflag));
    c.params("%s, stackid=%d, cicgrpid=%d, trunknumberp=0x%x, localcllip=0x%x, remotecllip=0x%x \r\n",
             BrdText(ss7brd).s, stackid, cicgrpid, P32(trunknumberp), P32(localcllip), P32(remotecllip));
    if (NodeBad(ss7brd) || !trunknumberp || !localcllip || !remotecllip)
        return c.invalid("ss7brd.nodeno >= %d || trunknumberp == NULL || localcllip == NULL || remotecllip == NULL "
                         "\r\n",
                         kNodes);
    Ss7Req req = BrdReq(kMtGetClli, ss7brd);
    req.u8(stackid).u16(cicgrpid);
    // Each buffer has to hold its full field width, since TakeFixedText fills it to the end. A
    // text as long as its field has no NUL, hence the precisions in the Ok line.
    ClliOut out(trunknumberp, localcllip, remotecllip);
    c.outputs(&out);
    if (req.exchange(c) != 0)
        return -1;
    return c.ok("Ret[trunknumber=%.8s, localclli=%.16s, remoteclli=%.16s] \r\n", trunknumberp, localcllip,
                remotecllip);
}

}  // extern "C"
