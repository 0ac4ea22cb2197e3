// SIP stacks and gateway addresses against the stand-in MC: the request
// bytes of every call (the configuration's fields big-endian, the allow
// list cut to its items, the board type in the gateway requests' reserved
// word), settings written and read back through mcsim's model, the MC's
// -530 read as state 255, answers copied whatever their result, the
// refusals, the stack's indication and the log lines.
#include "operations/xoip.h"

#include "runtime/netcom.h"

#include "voip_rig.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace voip;
using rig::Msg;

// The expected log lines further down spell these two out as n=1, b=2 and n=1, b=15, so a change
// to the node or board numbers must be carried into those texts as well.
const BRD_VALUE kSipBrd = Brd(kNode, kSip);
const BRD_VALUE kXoipBrd = Brd(kNode, kXoip);

// Big-endian pieces of the expected bytes, written from the message tables.
struct Be {
    Bytes b;
    Be &u8(uint8_t v)
    {
        b.push_back(v);
        return *this;
    }
    // The high byte goes first whatever the host's own order: 0x13C4 is appended as 13 C4. u32
    // builds on this, so 0x01020304 becomes 01 02 03 04.
    Be &u16(uint16_t v) { return u8(uint8_t(v >> 8)).u8(uint8_t(v)); }
    Be &u32(uint32_t v) { return u16(uint16_t(v >> 16)).u16(uint16_t(v)); }
    Be &text(const char *s, size_t width = 32)
    {
        const size_t n = std::strlen(s);
        for (size_t i = 0; i < width; ++i)
            b.push_back(i < n ? static_cast<uint8_t>(s[i]) : 0);
        return *this;
    }
};

// The whole field is cleared before the copy because the round-trip tests compare structures byte
// by byte, so the bytes behind the text count too. At most 32 characters are taken, and a text of
// that length leaves no room for a terminator.
void Put(char (&field)[32], const char *s)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, s, strnlen(s, sizeof field));
}

// A configuration whose every number differs, and its wire form.
SIP_CONFIG SampleConfig()
{
    // The wide numbers are made of unequal bytes, such as 0x13C4 or 0x01020304, so a field sent in
    // the wrong byte order cannot match by chance. SampleConfigWire spells out the same values by
    // hand, and the two must be changed together.
    SIP_CONFIG c{};
    c.udp.port = 0x13C4;
    Put(c.udp.ip, "10.1.1.1");
    c.proxy.bUse = 1;
    c.proxy.Trans = 1;
    c.proxy.Port = 0x1234;
    Put(c.proxy.Ip, "10.1.1.2");
    Put(c.proxy.HostName, "proxy.example");
    c.tcp.bTcpEnable = 1;
    c.tcp.Level = 2;
    c.tcp.Port = 0x2345;
    Put(c.tcp.Ip, "10.1.1.3");
    c.tcp.Timeout = 0x01020304;
    for (int i = 0; i < 4; ++i) {
        c.tcp.remote_addr[i].port = static_cast<uint16_t>(0x3000 + i);
        Put(c.tcp.remote_addr[i].ip, ("10.2.0." + std::to_string(i)).c_str());
    }
    c.tls.bTlsEnable = 1;
    c.tls.Port = 0x4567;
    Put(c.tls.Ip, "10.1.1.4");
    // The timers are filled as one array of eleven values, 0x0A0B0C00 to 0x0A0B0C0A, and copied
    // over the structure in one go. This rests on the members being eleven 32-bit numbers without
    // gaps; the static_assert catches a change of the total size, but not a change of their order.
    int32_t timers[11];  // rT1 .. SE in their order
    for (int i = 0; i < 11; ++i)
        timers[i] = 0x0A0B0C00 + i;
    static_assert(sizeof timers == sizeof c.timer);
    std::memcpy(&c.timer, timers, sizeof timers);
    c.ack.Ack = 1;
    c.ack.Prack = 0;
    Put(c.dns.Domain, "example.org");
    Put(c.dns.SiteId, "site-7");
    SIP_DNS_SERVER *dns[] = {&c.dns.DNS1, &c.dns.DNS2, &c.dns.DNS3};
    for (int i = 0; i < 3; ++i) {
        Put(dns[i]->ip, ("10.3.0." + std::to_string(i)).c_str());
        dns[i]->trans = static_cast<uint16_t>(i);
        dns[i]->port = static_cast<uint16_t>(0x3500 + i);
    }
    return c;
}

Bytes SampleConfigWire()
{
    // Written out field by field instead of being derived from SampleConfig, so that a mistake in
    // the library's encoder is not repeated here. The parts add up to 531 bytes: 34 for udp, 68
    // for proxy, 176 for tcp, 35 for tls, 44 for the timers, 2 for ack and 172 for dns.
    Be w;
    w.u16(0x13C4).text("10.1.1.1");
    w.u8(1).u8(1).u16(0x1234).text("10.1.1.2").text("proxy.example");
    w.u8(1).u8(2).u16(0x2345).text("10.1.1.3").u32(0x01020304);
    for (int i = 0; i < 4; ++i)
        w.u16(uint16_t(0x3000 + i)).text(("10.2.0." + std::to_string(i)).c_str());
    w.u8(1).u16(0x4567).text("10.1.1.4");
    for (int i = 0; i < 11; ++i)
        w.u32(uint32_t(0x0A0B0C00 + i));
    w.u8(1).u8(0);
    w.text("example.org").text("site-7");
    // A DNS server goes out as address, transport, port, while the udp, tcp and tls parts put the
    // port before the address. Each of the three entries takes 32 + 2 + 2 = 36 bytes.
    for (int i = 0; i < 3; ++i)
        w.text(("10.3.0." + std::to_string(i)).c_str()).u16(uint16_t(i)).u16(uint16_t(0x3500 + i));
    return w.b;
}

SIP_CONFIG_EX SampleConfigEx()
{
    SIP_CONFIG_EX c{};
    c.WSConfig.Valid = 1;
    c.WSConfig.port = 0x1F90;
    Put(c.WSConfig.ip, "10.4.0.1");
    c.WSSConfig.Valid = 0;
    c.WSSConfig.port = 0x20FB;
    Put(c.WSSConfig.ip, "10.4.0.2");
    c.TraceConfig.traceTLS = 1;
    c.TraceConfig.traceWSS = 2;
    return c;
}

Bytes SampleConfigExWire()
{
    // Both the WS and the WSS part take 1 + 2 + 32 = 35 bytes, and the two trace levels one byte
    // each, 72 in all. The WSS part is sent in full although its Valid is 0.
    Be w;
    w.u8(1).u16(0x1F90).text("10.4.0.1").u8(0).u16(0x20FB).text("10.4.0.2").u8(1).u8(2);
    return w.b;
}

// The count goes into ucItemNum and nowhere else: all OAM_SIP_ALLOWIP_MAX entries are filled in
// any case. That lets a test ask for a list of 16 to provoke the refusal without writing beyond
// the array, and gives short lists further entries that must not be sent.
SIP_ALLOWIP_LIST AllowList(uint8_t count)
{
    SIP_ALLOWIP_LIST l;
    std::memset(&l, 0, sizeof l);
    l.ucItemNum = count;
    for (int i = 0; i < OAM_SIP_ALLOWIP_MAX; ++i) {
        Put(l.IpList[i].ip, ("192.0.2." + std::to_string(i)).c_str());
        Put(l.IpList[i].netmask, "255.255.255.0");
    }
    return l;
}

// The wire form of the first count items of AllowList, 64 bytes each: a 32-byte address and a
// 32-byte netmask. The count byte itself is not included; callers put it in front.
Bytes AllowItems(uint8_t count)
{
    Be w;
    for (int i = 0; i < count; ++i)
        w.text(("192.0.2." + std::to_string(i)).c_str()).text("255.255.255.0");
    return w.b;
}

// A message with the board type in the reserved word.
Bytes WithType(Bytes m, uint8_t type)
{
    // Index 11 is the last byte of the 12-byte message head, so the message must have at least its
    // head. Msg leaves the type out, which is why the gateway cases pass their expected bytes
    // through here.
    m[11] = type;
    return m;
}

class SipTest : public VoipTest {};

TEST_F(SipTest, RequestBytesFollowTheMessageTables)
{
    SIP_CONFIG cfg{};
    SIP_CONFIG_EX cfgEx{};
    SIP_ALLOWIP_LIST list{};
    uint8_t flag = 0;
    int32_t status = 0;
    char gw[OAM_XOIP_GW_SIZE];
    // The two lists are named variables, not temporaries, because the cases hold lambdas that take
    // their addresses and run later in the loop.
    const SIP_ALLOWIP_LIST two = AllowList(2);
    const SIP_ALLOWIP_LIST fifteen = AllowList(15);
    const Bytes board = {kNode, kSip};
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes expected;
    };
    const Case cases[] = {
        {"stack on", 0x14D1, [] { return OAM_sip_activestack(kSipBrd); }, Msg(0x14D1, {board})},
        {"stack off", 0x14D0, [] { return OAM_sip_deactivestack(kSipBrd); }, Msg(0x14D0, {board})},
        {"filter on", 0x14D7, [] { return OAM_sip_activeipfilter(kSipBrd); }, Msg(0x14D7, {board})},
        {"filter off", 0x14D8, [] { return OAM_sip_deactiveipfilter(kSipBrd); }, Msg(0x14D8, {board})},
        {"configuration", 0x14D2, [] { return OAM_sip_config(kSipBrd, SampleConfig()); },
         Msg(0x14D2, {board, SampleConfigWire()})},
        {"extended configuration", 0x14DA, [] { return OAM_sip_config_ex(kSipBrd, SampleConfigEx()); },
         Msg(0x14DA, {board, SampleConfigExWire()})},
        {"read configuration", 0x14D3, [&] { return OAM_sip_queryconfig(kSipBrd, &cfg, 1); }, Msg(0x14D3, {board})},
        {"read extended", 0x14DB, [&] { return OAM_sip_queryconfig_ex(kSipBrd, &cfgEx, 1); }, Msg(0x14DB, {board})},
        {"stack state", 0x14D4, [&] { return OAM_sip_getstackstatus(kSipBrd, &flag, 1); }, Msg(0x14D4, {board})},
        {"filter state", 0x14D9, [&] { return OAM_sip_getipfilterstatus(kSipBrd, &status, 1); },
         Msg(0x14D9, {board})},
        {"allow list of 2", 0x14D5, [&] { return OAM_sip_setipallowlist(kSipBrd, &two); },
         Msg(0x14D5, {board, {2}, AllowItems(2)})},
        {"allow list of 15", 0x14D5, [&] { return OAM_sip_setipallowlist(kSipBrd, &fifteen); },
         Msg(0x14D5, {board, {15}, AllowItems(15)})},
        {"read allow list", 0x14D6, [&] { return OAM_sip_getipallowlist(kSipBrd, &list, 1); }, Msg(0x14D6, {board})},
        {"xoip gateway", 0x14C0, [] { return OAM_xoip_setgw(Brd(kNode, kXoip), "10.0.0.1"); },
         WithType(Msg(0x14C0, {{kNode, kXoip}, Be().text("10.0.0.1").b}), BRD_TYPE_XOIP)},
        {"read xoip gateway", 0x14C1, [&] { return OAM_xoip_getgw(Brd(kNode, kXoip), gw, 1); },
         WithType(Msg(0x14C1, {{kNode, kXoip}}), BRD_TYPE_XOIP)},
        {"3G gateway through the shared worker", 0x14C0,
         [] { return XoipGw_SetCall("m3g_setgw", "m3gbrd", BRD_TYPE_M3G, kNode, kM3g, "10.9.9.9"); },
         WithType(Msg(0x14C0, {{kNode, kM3g}, Be().text("10.9.9.9").b}), BRD_TYPE_M3G)},
        {"read 3G gateway through the shared worker", 0x14C1,
         [&] { return XoipGw_GetCall("m3g_getgw", "m3gbrd", BRD_TYPE_M3G, kNode, kM3g, gw, 1); },
         WithType(Msg(0x14C1, {{kNode, kM3g}}), BRD_TYPE_M3G)},
    };
    // The request is looked up by message type right after its call. Several cases share a type,
    // as the two allow lists share 0x14D5, so checking them all after the loop would compare the
    // last request alone. HexText turns both sides into text, which makes a mismatch readable.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        EXPECT_EQ(mcsim::HexText(LastRequest(k.mt)), mcsim::HexText(k.expected));
    }
    // Sizes the tables give: length field 13 + 64 x items.
    EXPECT_EQ(Msg(0x14D2, {board, SampleConfigWire()}).size(), 545u);
    // 86 = 12 bytes of head + 2 for node and board + 72 of configuration.
    EXPECT_EQ(Msg(0x14DA, {board, SampleConfigExWire()}).size(), 86u);
    // 143 = 12 + 2 + 1 count byte + 2 x 64. The length field leaves out its own two bytes, hence
    // 141 = 13 + 128 by the formula above; for 15 items the same sum gives 975.
    EXPECT_EQ(Msg(0x14D5, {board, {2}, AllowItems(2)}).size(), 143u);
    EXPECT_EQ(Msg(0x14D5, {board, {15}, AllowItems(15)}).size(), 975u);
    EXPECT_EQ(Msg(0x14C0, {{kNode, kXoip}, Be().text("").b}).size(), 46u);
}

TEST_F(SipTest, SettingsWrittenAreReadBack)
{
    const SIP_CONFIG cfg = SampleConfig();
    ASSERT_EQ(OAM_sip_config(kSipBrd, cfg), 0);
    SIP_CONFIG back;
    // The result is filled with 0xEE before the read, so a byte the library leaves unwritten shows
    // up in the comparison of the whole structure. The reads below do the same.
    std::memset(&back, 0xEE, sizeof back);
    ASSERT_EQ(OAM_sip_queryconfig(kSipBrd, &back, 1), 0);
    EXPECT_EQ(std::memcmp(&back, &cfg, sizeof cfg), 0);

    const SIP_CONFIG_EX ex = SampleConfigEx();
    ASSERT_EQ(OAM_sip_config_ex(kSipBrd, ex), 0);
    SIP_CONFIG_EX exBack;
    std::memset(&exBack, 0xEE, sizeof exBack);
    ASSERT_EQ(OAM_sip_queryconfig_ex(kSipBrd, &exBack, 1), 0);
    EXPECT_EQ(std::memcmp(&exBack, &ex, sizeof ex), 0);

    // The list read writes the items that count and no more.
    const SIP_ALLOWIP_LIST three = AllowList(3);
    ASSERT_EQ(OAM_sip_setipallowlist(kSipBrd, &three), 0);
    SIP_ALLOWIP_LIST listBack;
    std::memset(&listBack, 0xEE, sizeof listBack);
    ASSERT_EQ(OAM_sip_getipallowlist(kSipBrd, &listBack, 1), 0);
    EXPECT_EQ(listBack.ucItemNum, 3);
    // Just the three items that count are compared. The fourth must still hold the 0xEE it was
    // filled with, although AllowList had put an address into that entry of the list that was
    // sent.
    EXPECT_EQ(std::memcmp(listBack.IpList, three.IpList, 3 * sizeof(SIP_ALLOWIP_ITEM)), 0);
    EXPECT_EQ(static_cast<uint8_t>(listBack.IpList[3].ip[0]), 0xEE);

    // Pairs a switch with the read that shows its effect. The stack state is read into a byte and
    // the filter state into a 32-bit number, so the stack rows carry a small adapter that widens
    // the byte. The rows run in order, on before off, and leave the board switched off.
    struct Flag {
        const char *what;
        std::function<int()> set;
        std::function<int(int32_t &)> get;
        int32_t want;
    };
    const Flag flags[] = {
        {"stack on", [] { return OAM_sip_activestack(kSipBrd); },
         [](int32_t &v) {
             uint8_t f = 0xEE;
             const int r = OAM_sip_getstackstatus(kSipBrd, &f, 1);
             v = f;
             return r;
         },
         2},
        {"stack off", [] { return OAM_sip_deactivestack(kSipBrd); },
         [](int32_t &v) {
             uint8_t f = 0xEE;
             const int r = OAM_sip_getstackstatus(kSipBrd, &f, 1);
             v = f;
             return r;
         },
         0},
        {"filter on", [] { return OAM_sip_activeipfilter(kSipBrd); },
         [](int32_t &v) { return OAM_sip_getipfilterstatus(kSipBrd, &v, 1); }, 1},
        {"filter off", [] { return OAM_sip_deactiveipfilter(kSipBrd); },
         [](int32_t &v) { return OAM_sip_getipfilterstatus(kSipBrd, &v, 1); }, 0},
    };
    for (const Flag &k : flags) {
        SCOPED_TRACE(k.what);
        ASSERT_EQ(k.set(), 0);
        // No row expects -7, so a read that reports success without storing a value is caught.
        int32_t v = -7;
        ASSERT_EQ(k.get(v), 0);
        EXPECT_EQ(v, k.want);
    }

    // The gateway text comes back padded with zero bytes to 32.
    for (const auto &[type, brd] : {std::pair{BRD_TYPE_XOIP, kXoip}, std::pair{BRD_TYPE_M3G, kM3g}}) {
        SCOPED_TRACE(int{type});
        const std::string text = "10.0.0." + std::to_string(brd);
        ASSERT_EQ(XoipGw_SetCall("gw_set", "brd", type, kNode, brd, text.c_str()), 0);
        char gw[OAM_XOIP_GW_SIZE];
        std::memset(gw, 0xEE, sizeof gw);
        ASSERT_EQ(XoipGw_GetCall("gw_get", "brd", type, kNode, brd, gw, 1), 0);
        // Starts as all zeros and receives the text without a terminator of its own, so the
        // comparison over the full size also checks each padding byte behind the address.
        std::array<char, OAM_XOIP_GW_SIZE> want{};
        std::memcpy(want.data(), text.data(), text.size());
        EXPECT_EQ(std::memcmp(gw, want.data(), sizeof gw), 0);
    }
    // A gateway request whose board type does not match the board is the MC's refusal.
    EXPECT_EQ(XoipGw_SetCall("gw_set", "brd", BRD_TYPE_M3G, kNode, kXoip, "10.0.0.1"), -1);
}

TEST_F(SipTest, StateReadsTakeTheMcsNoStateAs255)
{
    struct Case {
        const char *what;
        uint16_t mt;
        int16_t ret;
        Bytes body;
        bool filter;
        int result;
        int32_t value;
        int err;
    };
    // A return of -530 counts as success with the value 255, and the body is not looked at: the 2
    // and the 1 sent along do not come through. In the filter's normal answer the byte is signed,
    // so 0xFF widens to -1 and stays distinct from 255. Another refusal such as -145 fails the
    // call, yet its byte 2 is still stored.
    const Case cases[] = {
        {"stack, -530", 0x14D4, -530, {2}, false, 0, 255, 0},
        {"filter, -530", 0x14D9, -530, {1}, true, 0, 255, 0},
        {"filter, -530 without a body", 0x14D9, -530, {}, true, 0, 255, 0},
        {"filter state byte 0xFF reads -1", 0x14D9, 0, {0xFF}, true, 0, -1, 0},
        {"stack, another refusal", 0x14D4, -145, {2}, false, -1, 2, OAM_ERR_PARAM},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        mcsim::Script s;
        s.mt = k.mt;
        // Limits the script to one answer, so it is used up by this row's call and cannot reach
        // the next row.
        s.times = 1;
        s.ret = k.ret;
        s.body = k.body;
        lib_.mc.script(s);
        int32_t value = -7;
        int r;
        if (k.filter) {
            r = OAM_sip_getipfilterstatus(kSipBrd, &value, 1);
        } else {
            uint8_t flag = 0x77;
            r = OAM_sip_getstackstatus(kSipBrd, &flag, 1);
            value = flag;
        }
        EXPECT_EQ(r, k.result);
        EXPECT_EQ(OAM_sr_lasterr(), k.err);
        EXPECT_EQ(value, k.value);
    }
    const auto lines = Lines("sip_get");
    // Index 0 is the call's parameter line and index 1 its result. For both functions the first
    // call of the table is a -530 case, so the log must show 255 there as a plain success.
    EXPECT_EQ(Only(lines, "sip_getstackstatus")[1],
              " SIP   L sip_getstackstatus >>> Ok. sipbrd<n=1, b=2>, Ret[ActiveFlag=255] ");
    EXPECT_EQ(Only(lines, "sip_getipfilterstatus")[1],
              " SIP   L sip_getipfilterstatus >>> Ok. sipbrd<n=1, b=2>, Ret[status=255] ");
}

TEST_F(SipTest, ReadsCopyWhatAFailedAnswerCarries)
{
    const Bytes wire = SampleConfigWire();
    struct Case {
        const char *what;
        Bytes body;
        bool copied;
    };
    // What decides is whether the body holds the full 531 bytes, not the return code. With a whole
    // configuration the caller's structure is filled although the call returns -1; with none, or
    // with the first 200 bytes, it stays as it was, with no partial copy.
    const Case cases[] = {
        {"refused with a whole configuration", wire, true},
        {"refused with a head alone", {}, false},
        {"refused with half a configuration", Bytes(wire.begin(), wire.begin() + 200), false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        mcsim::Script s;
        s.mt = 0x14D3;
        s.times = 1;
        s.ret = -145;
        s.body = k.body;
        lib_.mc.script(s);
        SIP_CONFIG cfg;
        std::memset(&cfg, 0xEE, sizeof cfg);
        EXPECT_EQ(OAM_sip_queryconfig(kSipBrd, &cfg, 1), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
        const SIP_CONFIG want = SampleConfig();
        SIP_CONFIG untouched;
        std::memset(&untouched, 0xEE, sizeof untouched);
        EXPECT_EQ(std::memcmp(&cfg, k.copied ? &want : &untouched, sizeof cfg), 0);
    }

    // An allow list that claims 20 items is cut to 15; one that claims more than it carries to those there.
    struct ListCase {
        uint8_t count;
        uint8_t carried;
        uint8_t stored;
    };
    // The number stored is the smallest of the claimed count, the items present and the array's
    // 15. So 20 claimed with 15 carried gives 15, and 9 claimed with 4 carried gives 4, which is
    // also what ucItemNum must report.
    for (const ListCase k : {ListCase{20, 15, 15}, ListCase{9, 4, 4}}) {
        SCOPED_TRACE(int{k.count});
        mcsim::Script s;
        s.mt = 0x14D6;
        s.times = 1;
        Bytes body = {k.count};
        const Bytes items = AllowItems(k.carried);
        body.insert(body.end(), items.begin(), items.end());
        s.body = body;
        lib_.mc.script(s);
        SIP_ALLOWIP_LIST l;
        std::memset(&l, 0xEE, sizeof l);
        ASSERT_EQ(OAM_sip_getipallowlist(kSipBrd, &l, 1), 0);
        EXPECT_EQ(l.ucItemNum, k.stored);
        // The wire bytes can be compared with the array directly because an item is two
        // 32-character texts, with no numbers whose byte order could differ.
        EXPECT_EQ(std::memcmp(l.IpList, items.data(), items.size()), 0);
        // A full list has no entry behind the last one, so looking at IpList[15] would read
        // outside the array.
        if (k.stored < OAM_SIP_ALLOWIP_MAX) {
            EXPECT_EQ(static_cast<uint8_t>(l.IpList[k.stored].ip[0]), 0xEE);
        }
    }
}

TEST_F(SipTest, RefusalsSendNothing)
{
    const BRD_VALUE node8 = Brd(8, kSip);
    SIP_CONFIG cfg{};
    SIP_CONFIG_EX ex{};
    SIP_ALLOWIP_LIST list = AllowList(3);
    const SIP_ALLOWIP_LIST sixteen = AllowList(16);
    uint8_t flag = 0;
    int32_t status = 0;
    char gw[OAM_XOIP_GW_SIZE];
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"stack on, node 8", 0x14D1, [&] { return OAM_sip_activestack(node8); }},
        {"stack off, node 8", 0x14D0, [&] { return OAM_sip_deactivestack(node8); }},
        {"filter on, node 8", 0x14D7, [&] { return OAM_sip_activeipfilter(node8); }},
        {"filter off, node 8", 0x14D8, [&] { return OAM_sip_deactiveipfilter(node8); }},
        {"configuration, node 8", 0x14D2, [&] { return OAM_sip_config(node8, cfg); }},
        {"extended, node 8", 0x14DA, [&] { return OAM_sip_config_ex(node8, ex); }},
        {"read configuration, null", 0x14D3, [] { return OAM_sip_queryconfig(kSipBrd, nullptr, 1); }},
        {"read configuration, node 8", 0x14D3, [&] { return OAM_sip_queryconfig(node8, &cfg, 1); }},
        {"read extended, null", 0x14DB, [] { return OAM_sip_queryconfig_ex(kSipBrd, nullptr, 1); }},
        {"stack state, null", 0x14D4, [] { return OAM_sip_getstackstatus(kSipBrd, nullptr, 1); }},
        {"stack state, node 8", 0x14D4, [&] { return OAM_sip_getstackstatus(node8, &flag, 1); }},
        {"filter state, null", 0x14D9, [] { return OAM_sip_getipfilterstatus(kSipBrd, nullptr, 1); }},
        {"filter state, node 8", 0x14D9, [&] { return OAM_sip_getipfilterstatus(node8, &status, 1); }},
        {"allow list, null", 0x14D5, [] { return OAM_sip_setipallowlist(kSipBrd, nullptr); }},
        {"allow list of 16", 0x14D5, [&] { return OAM_sip_setipallowlist(kSipBrd, &sixteen); }},
        {"allow list, node 8", 0x14D5, [&] { return OAM_sip_setipallowlist(node8, &list); }},
        {"read allow list, null", 0x14D6, [] { return OAM_sip_getipallowlist(kSipBrd, nullptr, 1); }},
        {"gateway, board 16", 0x14C0, [] { return OAM_xoip_setgw(Brd(kNode, 16), "10.0.0.1"); }},
        {"gateway, node 8", 0x14C0, [] { return OAM_xoip_setgw(Brd(8, kXoip), "10.0.0.1"); }},
        {"gateway, null text", 0x14C0, [] { return OAM_xoip_setgw(kXoipBrd, nullptr); }},
        {"read gateway, board 16", 0x14C1, [&] { return OAM_xoip_getgw(Brd(kNode, 16), gw, 1); }},
        {"read gateway, node 8", 0x14C1, [&] { return OAM_xoip_getgw(Brd(8, kXoip), gw, 1); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The number of requests of this type is taken before and after the call. Equal counts
        // prove that the refusal came from the library's own check and not from an answer of the
        // MC, which the return value alone could not tell apart.
        const size_t before = Requests(k.mt);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
        EXPECT_EQ(Requests(k.mt), before);
    }
    const auto lines = Lines("sip_setipallowlist");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], " SIP   L sip_setipallowlist >>> params: sipbrd<n=1, b=2>, AllowIpList<NULL>, ");
    EXPECT_EQ(lines[1], " SIP E L sip_setipallowlist >>> invalid param. sipbrd.nodeno >= 8 || pAllowIpList == NULL || "
                        "pAllowIpList->ucItemNum > 15 ");
}

TEST_F(SipTest, GatewayLinesAndTheLogFlag)
{
    ASSERT_EQ(OAM_xoip_setgw(kXoipBrd, "10.0.0.1"), 0);
    char gw[OAM_XOIP_GW_SIZE];
    ASSERT_EQ(OAM_xoip_getgw(kXoipBrd, gw, 1), 0);
    ASSERT_EQ(OAM_xoip_getgw(kXoipBrd, gw, 0), 0);
    EXPECT_EQ(OAM_xoip_getgw(Brd(kNode, 16), gw, 0), -1);
    ASSERT_EQ(XoipGw_GetCall("m3g_getgw", "m3gbrd", BRD_TYPE_M3G, kNode, kM3g, gw, 1), 0);
    // The log prints the buffer's address with 0x%x, so it is cut to an unsigned int here in the
    // same way. Both reads that are logged use the same buffer, and therefore the two expected
    // parameter lines carry the same number.
    const unsigned ptr = static_cast<unsigned>(reinterpret_cast<uintptr_t>(gw));
    char params[128];
    std::snprintf(params, sizeof params, "XOIP   - xoip_getgw >>> params: xoipbrd<n=1, b=15>, gwip=0x%x ", ptr);
    char m3gParams[128];
    std::snprintf(m3gParams, sizeof m3gParams, "XOIP   - m3g_getgw >>> params: m3gbrd<n=1, b=3>, gwip=0x%x ", ptr);
    // All lines are fetched and then narrowed by function name, so the two calls made with log
    // flag 0 would appear as extra entries if they had written anything. The 3G read shows an
    // empty address because this test sets none for that board.
    const auto lines = Lines("");
    std::vector<std::string> gwLines;
    for (const std::string &l : lines)
        if (l.find("xoip_") != std::string::npos || l.find("m3g_getgw") != std::string::npos)
            gwLines.push_back(l);
    // Parameter lines without the MC number, the worker's lines with it; a
    // zero log flag keeps every line of the call out, its refusal too.
    EXPECT_EQ(gwLines, (std::vector<std::string>{
                           "XOIP   - xoip_setgw >>> params: xoipbrd<n=1, b=15>, gwip=10.0.0.1 ",
                           "XOIP   L xoip_setgw >>> Ok. ",
                           params,
                           "XOIP   L xoip_getgw >>> Ok. n=1, b=15, Ret[< gwip=10.0.0.1 >] ",
                           m3gParams,
                           " M3G   L m3g_getgw >>> Ok. n=1, b=3, Ret[< gwip= >] ",
                       }))
        << ::testing::PrintToString(gwLines);
}

TEST_F(SipTest, StackSwitchReportsItsState)
{
    struct Step {
        bool on;
        uint8_t state;
    };
    // The indication and the state read use different numbers: a running stack is reported as 1 in
    // the event, while OAM_sip_getstackstatus gives 2 for it. Waiting inside the loop ties each
    // event to its own switch.
    for (const Step k : {Step{true, 1}, Step{false, 0}}) {
        SCOPED_TRACE(k.on);
        ASSERT_EQ(k.on ? OAM_sip_activestack(kSipBrd) : OAM_sip_deactivestack(kSipBrd), 0);
        ASSERT_EQ(rig::WaitEvent(EVT_SIPSTACK_STATUS), 1);
        const auto *head = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->brdType, BRD_TYPE_SIP);
        EXPECT_EQ(head->nodeNo, kNode);
        EXPECT_EQ(head->brdNo, kSip);
        uint8_t state;
        std::memcpy(&state, &head->payload, 1);
        EXPECT_EQ(state, k.state);
    }
}

TEST_F(SipTest, LinkDownWaitsOutTheTimeOut)
{
    ASSERT_EQ(OAM_sr_settimeout(300), 0);
    // New connections are refused before the existing ones are closed. In the other order the
    // library could link up again in between, and the call below would be answered instead of
    // timing out.
    lib_.mc.refuseConnections(true);
    for (mcsim::ConnId c : lib_.mc.connections())
        lib_.mc.closeNow(c);
    // Closing the connections does not show in the library at once, so the test waits until it
    // reports the link as down before it makes the call.
    ASSERT_TRUE(rig::WaitUntil([] { return OMcCom_IsLinkOk(1) == 0; }, 3s));
    Lines("");
    EXPECT_EQ(OAM_sip_activestack(kSipBrd), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_TIMEOUT);
    EXPECT_EQ(Lines("sip_activestack"), (std::vector<std::string>{
                                            " SIP   L sip_activestack >>> params: sipbrd<n=1, b=2> ",
                                            " SIP E L sip_activestack >>> time out. ",
                                        }));
}

}  // namespace
