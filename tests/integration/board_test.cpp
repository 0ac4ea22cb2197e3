// Board control against the stand-in MC: request bytes, set-then-get round
// trips, argument refusals, MC refusals, route answers larger than the
// caller's room, the asynchronous status read, and the long operations
// holding their board until their end, failure or link loss.
#include "runtime/evtmgr.h"
#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/requestpath.h"
#include "runtime/tls.h"
#include "runtime/wtresptab.h"

#include "board_model.h"
#include "families.h"
#include "lib_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

using Bytes = std::vector<uint8_t>;
using rig::Msg;

using rig::Text;

// The boards the tests use.
constexpr int kBoardNode = 0;
constexpr int kBoardDsp = 3;   // C-slot 3, type 1
constexpr int kBoardDsp2 = 4;  // C-slot 4, type 1
constexpr int kBoardSip = 1;   // R-slot 1, type 6
constexpr int kBoardPri = 2;   // R-slot 2, type 3

// The event just taken: its head and its tag.
struct BoardEvt {
    OAM_EVT_DATA head{};
    int32_t tag = 0;
};

std::optional<BoardEvt> TakeEvent(int type, std::chrono::milliseconds timeout = 5s)
{
    if (!rig::WaitEvent(type, timeout))
        return std::nullopt;
    const auto *head = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
    const auto *cur = static_cast<const THREAD_EVT *>(OApi_CurEvtGet());
    if (!head || !cur)
        return std::nullopt;
    return BoardEvt{*head, cur->item.tag};
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("board", 1000));
        rig::LogEveryModule();
        for (uint8_t n : {0, 1}) {
            mcsim::Node node;
            node.number = n;
            node.ip = "10.2.0." + std::to_string(n + 1);
            for (mcsim::BoardOpEnd &e : node.boardCtl.ends)
                e.delayMs = 10;
            // The DSP boards hold the image the updates name, fetched before.
            for (int b : {kBoardDsp, kBoardDsp2})
                mcsim::BoardSettingsOf(node.boardCtl, n, mcsim::kBrdDsp, static_cast<uint8_t>(b)).files.insert("fw.bin");
            ASSERT_TRUE(lib_.mc.network().putNode(node));
        }
        mcsim::Network &net = lib_.mc.network();
        ASSERT_TRUE(net.putBoard(0, {mcsim::SlotGroup::C, kBoardDsp}, {mcsim::kBrdDsp, mcsim::kBrdWorking, 0}));
        ASSERT_TRUE(net.putBoard(0, {mcsim::SlotGroup::C, kBoardDsp2}, {mcsim::kBrdDsp, mcsim::kBrdWorking, 0}));
        ASSERT_TRUE(net.putBoard(0, {mcsim::SlotGroup::R, kBoardSip}, {mcsim::kBrdSip, mcsim::kBrdWorking, 0}));
        ASSERT_TRUE(net.putBoard(0, {mcsim::SlotGroup::R, kBoardPri}, {mcsim::kBrdPri, mcsim::kBrdWorking, 0}));
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }
    void TearDown() override
    {
        OAM_sr_SetFuncAsyncExt(ASYNC_FUNC_GETBRDSTATUS, nullptr, 0, 0);
        LOG_FILTER defaults{};
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
        lib_.Finish();
    }

    size_t Requests(uint16_t mt) const { return lib_.mc.recorder().count(rig::Received(mt)); }

    // The last request of type mt, its SN zeroed.
    Bytes LastRequest(uint16_t mt) const
    {
        const auto found = lib_.mc.recorder().find(rig::Received(mt));
        if (found.empty())
            return {};
        Bytes b = found.back().bytes;
        if (b.size() >= 8)
            std::fill(b.begin() + 4, b.begin() + 8, 0);
        return b;
    }

    // How the long operation of kind ends on node n.
    void SetEnd(uint8_t n, uint8_t kind, mcsim::BoardOpEnd end)
    {
        ASSERT_TRUE(lib_.mc.network().updateNode(n, [&](mcsim::Node &node) { node.boardCtl.ends[kind] = end; }));
    }

    template <class Fn>
    void EditBoard(uint8_t bt, uint8_t b, Fn fn)
    {
        ASSERT_TRUE(lib_.mc.network().updateNode(
            kBoardNode, [&](mcsim::Node &node) { fn(mcsim::BoardSettingsOf(node.boardCtl, kBoardNode, bt, b)); }));
    }

    std::string LogNow() { return lib_.LogNow(); }

    mutable rig::LibRig lib_;
};

TEST_F(BoardTest, RequestBytesFollowTheMessageTables)
{
    const std::string server31(31, 's'), remote99(99, 'r'), local49(49, 'l');
    uint8_t status = 0;
    char text[OAM_BRD_TEXT_SIZE], mask[OAM_BRD_TEXT_SIZE];
    int32_t value = 0;
    COM_BOARD_INFO info{};
    ROUTE_ENTRY routes[OAM_ROUTE_MAX]{};
    const Bytes dsp{0, kBoardDsp, 1};
    const Bytes sip{0, kBoardSip, 6};
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes expected;
    };
    const Case cases[] = {
        {"stop", 0x1401, [] { return OAM_com_stopbrd(kBoardNode, kBoardDsp, 1); }, Msg(0x1401, {dsp})},
        {"status", 0x1402, [&] { return OAM_com_getbrdstatus(kBoardNode, kBoardDsp, 1, &status, 1); }, Msg(0x1402, {dsp})},
        {"set sntp", 0x1403, [] { return OAM_com_setsntpparm(kBoardNode, kBoardDsp, 1, "10.1.2.3", 0x01020304); },
         Msg(0x1403, {dsp, Text("10.1.2.3", 32), {1, 2, 3, 4}})},
        {"get sntp", 0x1404, [&] { return OAM_com_getsntpparm(kBoardNode, kBoardDsp, 1, text, &value, 1); },
         Msg(0x1404, {dsp})},
        {"file transfer", 0x1405,
         [&] {
             return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, "192.168.1.9", 0x0849, 2, remote99.c_str(), local49.c_str(),
                                         "ninechars", "abc", 7, 0);
         },
         Msg(0x1405, {dsp, Text("192.168.1.9", 32), {0, 0, 0x08, 0x49}, {2}, Text(remote99, 100), Text(local49, 50),
                      Text("ninechars", 10), {0x90, 0x71, 0x97, 0, 0, 0, 0, 0}, {7}})},
        {"file transfer, no user, 7-char password", 0x1405,
         [&] {
             return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, server31.c_str(), 21, 0, "a", "b", nullptr, "seven77", 1, 0);
         },
         Msg(0x1405, {dsp, Text(server31, 32), {0, 0, 0, 21}, {0}, Text("a", 100), Text("b", 50), Bytes(10, 0),
                      {0xA0, 0x5A, 0xEC, 0xAB, 0xED, 0x7A, 0xCE, 0}, {1}})},
        {"cancel", 0x140C, [] { return OAM_com_cancelfiletransfer(kBoardNode, kBoardDsp, 1); }, Msg(0x140C, {dsp})},
        {"update firmware", 0x1406, [&] { return OAM_com_updatefirmware(kBoardNode, kBoardDsp, 1, local49.c_str(), 0); },
         Msg(0x1406, {dsp, Text(local49, 50)})},
        {"format flash", 0x140D, [] { return OAM_com_formatflash(kBoardNode, kBoardDsp, 1, 0); }, Msg(0x140D, {dsp})},
        {"board info", 0x1407, [&] { return OAM_com_getbrdinfo(kBoardNode, kBoardDsp, 1, &info, 1); }, Msg(0x1407, {dsp})},
        {"route count", 0x1408, [&] { return OAM_com_getroutetabsize(kBoardNode, kBoardDsp, 1, &value, 1); },
         Msg(0x1408, {dsp})},
        {"routes 0..20", 0x1409, [&] { return OAM_com_getroute(kBoardNode, kBoardDsp, 1, 0, 20, routes, 1); },
         Msg(0x1409, {dsp, {0, 20}})},
        {"add route", 0x140A, [] { return OAM_com_appendroute(kBoardNode, kBoardDsp, 1, "10.9.0.0", "10.0.0.254"); },
         Msg(0x140A, {dsp, Text("10.9.0.0", 32), Text("10.0.0.254", 32)})},
        {"add route, 31-char texts", 0x140A,
         [&] { return OAM_com_appendroute(kBoardNode, kBoardDsp, 1, server31.c_str(), server31.c_str()); },
         Msg(0x140A, {dsp, Text(server31, 32), Text(server31, 32)})},
        {"delete routes", 0x140B, [] { return OAM_com_delroute(kBoardNode, kBoardDsp, 1, 0, 5); }, Msg(0x140B, {dsp, {0, 5}})},
        {"set second port", 0x1420, [] { return OAM_com_setnet2cfg(kBoardNode, kBoardSip, 6, "172.16.0.2", "255.255.0.0"); },
         Msg(0x1420, {sip, Text("172.16.0.2", 32), Text("255.255.0.0", 32)})},
        {"get second port", 0x1421, [&] { return OAM_com_getnet2cfg(kBoardNode, kBoardSip, 6, text, mask, 1); },
         Msg(0x1421, {sip})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        EXPECT_EQ(mcsim::HexText(LastRequest(k.mt)), mcsim::HexText(k.expected));
    }
    // The getroute above pre-filled its 15 entries and found no route to write.
    EXPECT_EQ(routes[0].i, 255);
    EXPECT_EQ(routes[OAM_ROUTE_MAX - 1].i, 255);
}

TEST_F(BoardTest, SetThenGetRoundTrips)
{
    // SNTP, with a server text cut to the 32-byte field and no NUL in it.
    ASSERT_EQ(OAM_com_setsntpparm(kBoardNode, kBoardDsp, 1, "pool.example", 3600), 0);
    char server[OAM_BRD_TEXT_SIZE + 1];
    int32_t interval = 0;
    ASSERT_EQ(OAM_com_getsntpparm(kBoardNode, kBoardDsp, 1, server, &interval, 1), 0);
    EXPECT_STREQ(server, "pool.example");
    EXPECT_EQ(interval, 3600);
    const std::string longServer = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    ASSERT_EQ(OAM_com_setsntpparm(kBoardNode, kBoardDsp, 1, longServer.c_str(), 1), 0);
    server[OAM_BRD_TEXT_SIZE] = 0x5A;
    ASSERT_EQ(OAM_com_getsntpparm(kBoardNode, kBoardDsp, 1, server, &interval, 1), 0);
    EXPECT_EQ(std::string(server, OAM_BRD_TEXT_SIZE), longServer.substr(0, OAM_BRD_TEXT_SIZE));
    EXPECT_EQ(server[OAM_BRD_TEXT_SIZE], 0x5A);

    // Second network port.
    ASSERT_EQ(OAM_com_setnet2cfg(kBoardNode, kBoardSip, 6, "172.16.0.2", "255.255.0.0"), 0);
    char ip[OAM_BRD_TEXT_SIZE], mask[OAM_BRD_TEXT_SIZE];
    ASSERT_EQ(OAM_com_getnet2cfg(kBoardNode, kBoardSip, 6, ip, mask, 1), 0);
    EXPECT_STREQ(ip, "172.16.0.2");
    EXPECT_STREQ(mask, "255.255.0.0");

    // Routes: add three, read a range, delete one.
    const char *to[] = {"10.1.0.0", "10.2.0.0", "10.3.0.0"};
    const char *gw[] = {"10.0.0.1", "10.0.0.2", "10.0.0.3"};
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(OAM_com_appendroute(kBoardNode, kBoardDsp, 1, to[k], gw[k]), 0);
    int32_t size = 0;
    ASSERT_EQ(OAM_com_getroutetabsize(kBoardNode, kBoardDsp, 1, &size, 1), 0);
    EXPECT_EQ(size, 3);
    ROUTE_ENTRY routes[3];
    std::memset(routes, 0xA5, sizeof routes);
    ASSERT_EQ(OAM_com_getroute(kBoardNode, kBoardDsp, 1, 1, 2, routes, 1), 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(routes[k].i, k);
        EXPECT_STREQ(routes[k].to, to[k + 1]);
        EXPECT_STREQ(routes[k].gw, gw[k + 1]);
    }
    EXPECT_EQ(routes[2].i, 0xA5) << "only the two asked for are touched";
    ASSERT_EQ(OAM_com_delroute(kBoardNode, kBoardDsp, 1, 0, 0), 0);
    ASSERT_EQ(OAM_com_getroutetabsize(kBoardNode, kBoardDsp, 1, &size, 1), 0);
    EXPECT_EQ(size, 2);

    // Version texts as the board has them; a serial number that fills its field.
    const std::string serial(32, '7');
    EditBoard(1, kBoardDsp, [&](mcsim::BoardSettings &s) {
        s.fwVer = "FW9.9.9";
        s.serial = serial;
    });
    COM_BOARD_INFO info;
    std::memset(&info, 0xEE, sizeof info);
    ASSERT_EQ(OAM_com_getbrdinfo(kBoardNode, kBoardDsp, 1, &info, 1), 0);
    EXPECT_STREQ(info.FWVer, "FW9.9.9");
    EXPECT_STREQ(info.HDVer, "HD1.1");
    EXPECT_EQ(std::string(info.SerialNo, sizeof info.SerialNo), serial);

    // Status: the network's, and "user stopped" after a stop.
    uint8_t status = 0;
    ASSERT_TRUE(lib_.mc.network().setBoardStatus(kBoardNode, {mcsim::SlotGroup::C, kBoardDsp}, mcsim::kBrdLinkFailure));
    ASSERT_EQ(OAM_com_getbrdstatus(kBoardNode, kBoardDsp, 1, &status, 1), 0);
    EXPECT_EQ(status, mcsim::kBrdLinkFailure);
    ASSERT_EQ(OAM_com_stopbrd(kBoardNode, kBoardDsp, 1), 0);
    ASSERT_EQ(OAM_com_getbrdstatus(kBoardNode, kBoardDsp, 1, &status, 1), 0);
    EXPECT_EQ(status, 2);
    ASSERT_EQ(OAM_com_getbrdstatus(kBoardNode, 0, 0, &status, 1), 0);
    EXPECT_EQ(status, mcsim::kBrdWorking);

    const std::string log = LogNow();
    EXPECT_NE(log.find("com_getroute >>> Ok. n=0, b=3, bt=1, Ret[num=2, route<0(i=0,to=10.2.0.0,gw=10.0.0.2) "
                       "1(i=1,to=10.3.0.0,gw=10.0.0.3) ] > \r\n"),
              std::string::npos);
    EXPECT_NE(log.find("com_getbrdinfo >>> Ok. n=0, b=3, bt=1, Ret[brdinfo<HDVer=HD1.1, BRVer=BR2.0, FWVer=FW9.9.9, "
                       "SerialNo=" + serial + ">] \r\n"),
              std::string::npos);
    EXPECT_NE(log.find("com_getbrdstatus >>> Ok. n=0, b=3, bt=1, oi=0x0, async=0, Ret[status=2] \r\n"),
              std::string::npos);
}

TEST_F(BoardTest, RefusalsSendNothing)
{
    uint8_t status = 0;
    char text[OAM_BRD_TEXT_SIZE];
    ROUTE_ENTRY routes[OAM_ROUTE_MAX];
    const std::string s32(32, 's'), s100(100, 'r'), s50(50, 'l'), s10(10, 'u'), s8(8, 'p');
    struct Case {
        const char *what;
        std::function<int()> call;
        int32_t err;
    };
    const Case cases[] = {
        {"node 8", [&] { return OAM_com_getbrdstatus(8, 0, 0, &status, 1); }, OAM_ERR_NODENO},
        {"DSP board 16", [] { return OAM_com_formatflash(kBoardNode, 16, 1, 0); }, OAM_ERR_BRDNO},
        {"board type 8", [] { return OAM_com_stopbrd(kBoardNode, 0, 8); }, OAM_ERR_BRDTYPE},
        {"status null", [] { return OAM_com_getbrdstatus(kBoardNode, kBoardDsp, 1, nullptr, 1); }, OAM_ERR_PARAM},
        {"sntp null server", [] { return OAM_com_setsntpparm(kBoardNode, kBoardDsp, 1, nullptr, 1); }, OAM_ERR_PARAM},
        {"sntp null interval", [&] { return OAM_com_getsntpparm(kBoardNode, kBoardDsp, 1, text, nullptr, 1); }, OAM_ERR_PARAM},
        {"ft null server", [] { return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, nullptr, 21, 0, "r", "l", "u", "p", 0, 0); },
         OAM_ERR_PARAM},
        {"ft null remote", [] { return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, "s", 21, 0, nullptr, "l", "u", "p", 0, 0); },
         OAM_ERR_PARAM},
        {"ft null local", [] { return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, "s", 21, 0, "r", nullptr, "u", "p", 0, 0); },
         OAM_ERR_PARAM},
        {"ft 32-char server",
         [&] { return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, s32.c_str(), 21, 0, "r", "l", "u", "p", 0, 0); },
         OAM_ERR_PARAM},
        {"ft 100-char remote",
         [&] { return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, "s", 21, 0, s100.c_str(), "l", "u", "p", 0, 0); },
         OAM_ERR_PARAM},
        {"ft 50-char local",
         [&] { return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, "s", 21, 0, "r", s50.c_str(), "u", "p", 0, 0); },
         OAM_ERR_PARAM},
        {"ft 10-char user",
         [&] { return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, "s", 21, 0, "r", "l", s10.c_str(), "p", 0, 0); },
         OAM_ERR_PARAM},
        {"ft 8-char password",
         [&] { return OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, "s", 21, 0, "r", "l", "u", s8.c_str(), 0, 0); },
         OAM_ERR_PARAM},
        {"firmware null", [] { return OAM_com_updatefirmware(kBoardNode, kBoardDsp, 1, nullptr, 0); }, OAM_ERR_PARAM},
        {"firmware 50-char file", [&] { return OAM_com_updatefirmware(kBoardNode, kBoardDsp, 1, s50.c_str(), 0); },
         OAM_ERR_PARAM},
        {"info null", [] { return OAM_com_getbrdinfo(kBoardNode, kBoardDsp, 1, nullptr, 1); }, OAM_ERR_PARAM},
        {"route count null", [] { return OAM_com_getroutetabsize(kBoardNode, kBoardDsp, 1, nullptr, 1); }, OAM_ERR_PARAM},
        {"routes null", [] { return OAM_com_getroute(kBoardNode, kBoardDsp, 1, 0, 1, nullptr, 1); }, OAM_ERR_PARAM},
        {"routes end < start", [&] { return OAM_com_getroute(kBoardNode, kBoardDsp, 1, 3, 2, routes, 1); }, OAM_ERR_PARAM},
        {"add route 32-char destination", [&] { return OAM_com_appendroute(kBoardNode, kBoardDsp, 1, s32.c_str(), "g"); },
         OAM_ERR_PARAM},
        {"add route null gateway", [] { return OAM_com_appendroute(kBoardNode, kBoardDsp, 1, "d", nullptr); }, OAM_ERR_PARAM},
        {"delete start > end", [] { return OAM_com_delroute(kBoardNode, kBoardDsp, 1, 1, 0); }, OAM_ERR_PARAM},
        {"second port on a PRI board", [] { return OAM_com_setnet2cfg(kBoardNode, kBoardPri, 3, "1.2.3.4", "255.0.0.0"); },
         OAM_ERR_NOTSUPPORT},
        {"second port, texts judged first", [&] { return OAM_com_setnet2cfg(kBoardNode, kBoardPri, 3, s32.c_str(), "m"); },
         OAM_ERR_PARAM},
        {"second port read on a trunk board", [&] { return OAM_com_getnet2cfg(kBoardNode, 2, 5, text, text, 1); },
         OAM_ERR_NOTSUPPORT},
        {"second port read null", [&] { return OAM_com_getnet2cfg(kBoardNode, kBoardSip, 6, text, nullptr, 1); },
         OAM_ERR_PARAM},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), k.err);
    }
    for (uint16_t mt = 0x1401; mt <= 0x1421; ++mt)
        EXPECT_EQ(Requests(mt), 0u) << std::hex << mt;
    const std::string log = LogNow();
    EXPECT_NE(log.find("com_setnet2cfg >>> not support. \r\n"), std::string::npos);
    EXPECT_NE(log.find("com_getroute >>> invalid param. routep == NULL || endindex < startindex \r\n"),
              std::string::npos);
}

TEST_F(BoardTest, McRefusalsLeaveOutputsAlone)
{
    uint8_t status = 0x77;
    COM_BOARD_INFO info;
    std::memset(&info, 0xEE, sizeof info);
    char text[OAM_BRD_TEXT_SIZE] = "untouched";
    int32_t value = -5;
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"status", 0x1402, [&] { return OAM_com_getbrdstatus(kBoardNode, kBoardDsp, 1, &status, 1); }},
        {"info", 0x1407, [&] { return OAM_com_getbrdinfo(kBoardNode, kBoardDsp, 1, &info, 1); }},
        {"sntp", 0x1404, [&] { return OAM_com_getsntpparm(kBoardNode, kBoardDsp, 1, text, &value, 1); }},
        {"route count", 0x1408, [&] { return OAM_com_getroutetabsize(kBoardNode, kBoardDsp, 1, &value, 1); }},
        {"stop", 0x1401, [] { return OAM_com_stopbrd(kBoardNode, kBoardDsp, 1); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        mcsim::Script s;
        s.mt = k.mt;
        s.ret = -298;
        s.times = 1;
        lib_.mc.script(s);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OApi_MapMcRet(-298));
    }
    EXPECT_EQ(status, 0x77);
    EXPECT_EQ(reinterpret_cast<const uint8_t *>(&info)[0], 0xEE);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(value, -5);
    const std::string log = LogNow();
    EXPECT_NE(log.find("com_getbrdstatus >>> fail. n=0, b=3, bt=1, oi=0x0, async=0, ret from mc is: 0xfed6 \r\n"),
              std::string::npos);
    EXPECT_NE(log.find("com_getbrdinfo >>> fail. ret from mc is: 0xfed6 \r\n"), std::string::npos);
}

// More routes in the answer than the caller's array holds, or fewer than it says.
TEST_F(BoardTest, RouteAnswersStayWithinTheCallersRoom)
{
    struct Case {
        const char *what;
        uint8_t claimed;  // count byte of the answer
        uint8_t present;  // items really there
        uint8_t start, end;
        uint32_t room;     // entries pre-filled
        uint32_t written;  // entries with their position set
    };
    const Case cases[] = {
        {"20 routes for 3 places", 20, 20, 0, 2, 3, 3},
        {"20 routes for 0..20", 20, 20, 0, 20, OAM_ROUTE_MAX, OAM_ROUTE_MAX},
        {"count 9, two there", 9, 2, 4, 9, 6, 2},
        {"count 3 whatever the start", 3, 3, 7, 30, OAM_ROUTE_MAX, 3},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Bytes body{k.claimed};
        for (int i = 0; i < k.present; ++i) {
            const Bytes to = Text("d" + std::to_string(i), 32), gw = Text("g" + std::to_string(i), 32);
            body.insert(body.end(), to.begin(), to.end());
            body.insert(body.end(), gw.begin(), gw.end());
        }
        mcsim::Script s;
        s.mt = 0x1409;
        s.body = body;
        s.times = 1;
        lib_.mc.script(s);
        ROUTE_ENTRY routes[OAM_ROUTE_MAX + 1];
        std::memset(routes, 0xA5, sizeof routes);
        ASSERT_EQ(OAM_com_getroute(kBoardNode, kBoardDsp, 1, k.start, k.end, routes, 1), 0) << OAM_sr_lasterr();
        for (uint32_t i = 0; i < k.room; ++i) {
            SCOPED_TRACE(i);
            if (i < k.written) {
                EXPECT_EQ(routes[i].i, i);
                EXPECT_EQ(std::string(routes[i].to), "d" + std::to_string(i));
                EXPECT_EQ(std::string(routes[i].gw), "g" + std::to_string(i));
            } else {
                EXPECT_EQ(routes[i].i, 255);
                EXPECT_EQ(routes[i].to[0], '\0');
            }
        }
        const auto *guard = reinterpret_cast<const uint8_t *>(&routes[k.room]);
        for (size_t b = 0; b < sizeof(ROUTE_ENTRY); ++b)
            ASSERT_EQ(guard[b], 0xA5) << "byte " << b << " behind the room";
    }
    EXPECT_NE(LogNow().find("com_getroute >>> answer holds 20 routes, 3 kept. \r\n"), std::string::npos);
}

TEST_F(BoardTest, AsynchronousStatusComesAsEventWithTheTag)
{
    ASSERT_EQ(OAM_sr_SetFuncAsyncExt(ASYNC_FUNC_GETBRDSTATUS, nullptr, OAM_MODE_ASYNC, 0x5A5A1234u), 0);
    ASSERT_TRUE(lib_.mc.network().setBoardStatus(kBoardNode, {mcsim::SlotGroup::R, kBoardSip}, 7));
    struct Case {
        const char *what;
        std::optional<int16_t> ret;
        int32_t result;
        uint8_t status;
    };
    const Case cases[] = {
        {"answered", std::nullopt, 0, 7},
        // The MC's own result, not the API code it maps to.
        {"refused", int16_t{-298}, -298, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        if (k.ret) {
            mcsim::Script s;
            s.mt = 0x1402;
            s.ret = k.ret;
            s.times = 1;
            lib_.mc.script(s);
        }
        // No output pointer: the status goes to the event.
        ASSERT_EQ(OAM_com_getbrdstatus(kBoardNode, kBoardSip, 6, nullptr, 1), 0);
        const auto evt = TakeEvent(EVT_COM_GETBRDSTATUS);
        ASSERT_TRUE(evt.has_value());
        EXPECT_EQ(evt->tag, 0x5A5A1234);
        EXPECT_EQ(evt->head.nodeNo, kBoardNode);
        EXPECT_EQ(evt->head.brdNo, kBoardSip);
        EXPECT_EQ(evt->head.brdType, 6);
        EXPECT_EQ(evt->head.index, 255);
        EXPECT_EQ(evt->head.result, k.result);
        uint8_t inPayload = 0;
        std::memcpy(&inPayload, &evt->head.payload, 1);
        EXPECT_EQ(inPayload, k.status);
    }
    EXPECT_NE(LogNow().find("com_getbrdstatus >>> params: n=0, b=1, bt=6, statusp=0x0, mode=0x8000, oi=0x5a5a1234 \r\n"),
              std::string::npos);
}

// One table row per kind of long operation.
struct LongOpKind {
    const char *name;
    uint8_t kind;
    uint16_t mt;
    int evt;
    std::function<int(int b, int mode)> start;
};

const LongOpKind kLongOps[] = {
    {"com_filetransfer", 0, 0x1405, EVT_FT_COM,
     [](int b, int mode) { return OAM_com_filetransfer(kBoardNode, b, 1, "10.0.0.9", 21, 0, "r", "l", "u", "p", 0, mode); }},
    {"com_updatefirmware", 1, 0x1406, EVT_UPDATEFM_COM,
     [](int b, int mode) { return OAM_com_updatefirmware(kBoardNode, b, 1, "fw.bin", mode); }},
    {"com_formatflash", 2, 0x140D, EVT_FMTFLASH_COM,
     [](int b, int mode) { return OAM_com_formatflash(kBoardNode, b, 1, mode); }},
};

TEST_F(BoardTest, LongOperationHoldsItsBoardUntilItsEnd)
{
    const size_t kinds = std::size(kLongOps);
    for (size_t k = 0; k < kinds; ++k) {
        const LongOpKind &op = kLongOps[k];
        SCOPED_TRACE(op.name);
        const size_t before = Requests(op.mt);
        ASSERT_NO_FATAL_FAILURE(SetEnd(kBoardNode, op.kind, {10, 0, true}));
        ASSERT_EQ(op.start(kBoardDsp, 1), 0) << OAM_sr_lasterr();
        ASSERT_TRUE(rig::WaitUntil([&] { return Requests(op.mt) == before + 1; }, 3s));

        // Busy: refused before anything is sent, in both modes.
        EXPECT_EQ(op.start(kBoardDsp, 1), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_BUSY);
        EXPECT_EQ(op.start(kBoardDsp, 0), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_BUSY);
        EXPECT_EQ(Requests(op.mt), before + 1);
        // Another board, and another kind on the same board, are free.
        ASSERT_NO_FATAL_FAILURE(SetEnd(kBoardNode, op.kind, {10, 0, false}));
        EXPECT_EQ(op.start(kBoardDsp2, 0), 0) << OAM_sr_lasterr();
        EXPECT_EQ(kLongOps[(k + 1) % kinds].start(kBoardDsp, 0), 0) << OAM_sr_lasterr();

        // The MC reports the held one done, with a failure.
        const mcsim::Record held = lib_.mc.recorder().find(rig::Received(op.mt)).at(before);
        lib_.mc.send(held.conn, mcsim::EncodeResponse(static_cast<uint16_t>(op.mt | 0x8000), held.sn, -298, {}));
        const auto evt = TakeEvent(op.evt);
        ASSERT_TRUE(evt.has_value());
        EXPECT_EQ(evt->head.nodeNo, kBoardNode);
        EXPECT_EQ(evt->head.brdNo, kBoardDsp);
        EXPECT_EQ(evt->head.brdType, 1);
        EXPECT_EQ(evt->head.result, OApi_MapMcRet(-298));

        // Free again: a synchronous run ends with the MC's completion.
        EXPECT_EQ(op.start(kBoardDsp, 0), 0) << OAM_sr_lasterr();
    }
    const std::string log = LogNow();
    for (const LongOpKind &op : kLongOps) {
        EXPECT_NE(log.find(std::string(op.name) + " >>> invalid status. \r\n"), std::string::npos) << op.name;
        EXPECT_NE(log.find(std::string(op.name) + " >>> fail. ret from mc is: 0xfed6 \r\n"), std::string::npos);
        EXPECT_NE(log.find(std::string(op.name) + " >>> Ok. \r\n"), std::string::npos);
    }
}

TEST_F(BoardTest, SynchronousLongOperationReportsTheMcFailure)
{
    for (const LongOpKind &op : kLongOps) {
        SCOPED_TRACE(op.name);
        ASSERT_NO_FATAL_FAILURE(SetEnd(kBoardNode, op.kind, {10, -301, false}));
        EXPECT_EQ(op.start(kBoardDsp, 0), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OApi_MapMcRet(-301));
        // The failure freed the board.
        ASSERT_NO_FATAL_FAILURE(SetEnd(kBoardNode, op.kind, {10, 0, false}));
        EXPECT_EQ(op.start(kBoardDsp, 0), 0) << OAM_sr_lasterr();
    }
}

TEST_F(BoardTest, LinkLossEndsRunningOperations)
{
    for (const LongOpKind &op : kLongOps)
        ASSERT_NO_FATAL_FAILURE(SetEnd(kBoardNode, op.kind, {10, 0, true}));
    // An asynchronous format on one board, a synchronous transfer waiting on another.
    ASSERT_EQ(OAM_com_formatflash(kBoardNode, kBoardDsp, 1, 1), 0);
    int syncRc = 0;
    int32_t syncErr = 0;
    std::thread waiter([&] {
        syncRc = kLongOps[0].start(kBoardDsp2, 0);
        syncErr = OAM_sr_lasterr();
    });
    ASSERT_TRUE(rig::WaitUntil([&] { return Requests(0x140D) == 1 && Requests(0x1405) == 1; }, 3s));
    for (mcsim::ConnId conn : lib_.mc.connections())
        lib_.mc.closeNow(conn);
    waiter.join();
    EXPECT_EQ(syncRc, -1);
    EXPECT_EQ(syncErr, OAM_ERR_LINKLOST);
    const auto evt = TakeEvent(EVT_FMTFLASH_COM);
    ASSERT_TRUE(evt.has_value());
    EXPECT_EQ(evt->head.brdNo, kBoardDsp);
    EXPECT_EQ(evt->head.result, OAM_ERR_LINKLOST);

    // Back on the link, both boards are free.
    ASSERT_TRUE(rig::WaitEvent(EVT_MC_LINKOK).has_value());
    for (const LongOpKind &op : kLongOps)
        ASSERT_NO_FATAL_FAILURE(SetEnd(kBoardNode, op.kind, {10, 0, false}));
    EXPECT_EQ(OAM_com_formatflash(kBoardNode, kBoardDsp, 1, 0), 0) << OAM_sr_lasterr();
    EXPECT_EQ(kLongOps[0].start(kBoardDsp2, 0), 0) << OAM_sr_lasterr();
}

// A node that leaves the MC's node list will answer none of its board
// operations: they end at once with the node's reason, and the board takes
// a new run when the node is back, not after the cap.
TEST_F(BoardTest, ANodeLeavingTheNodeListEndsItsBoardOperations)
{
    constexpr uint8_t kNode = 1;
    // The node list polled often, so its change shows in time.
    struct FastNodePoll {
        FastNodePoll() { WtRespTab().SetPollEvery(2); }
        ~FastNodePoll() { WtRespTab().SetPollEvery(50); }
    } fastPoll;
    mcsim::Network &net = lib_.mc.network();
    ASSERT_TRUE(net.putBoard(kNode, {mcsim::SlotGroup::C, kBoardDsp}, {mcsim::kBrdDsp, mcsim::kBrdWorking, 0}));
    const std::optional<mcsim::Node> kept = net.node(kNode);
    ASSERT_TRUE(kept.has_value());
    const auto listed = [](uint8_t node) {
        int32_t count = 0;
        I_NODE_INFO_EX nodes[OAM_MAX_NODES] = {};
        if (OAM_mc_getallnode(&count, nodes, 0) != 0)
            return false;
        for (int32_t i = 0; i < count && i < OAM_MAX_NODES; ++i)
            if (nodes[i].n == node)
                return true;
        return false;
    };
    const auto transfer = [](int mode) {
        return OAM_com_filetransfer(kNode, kBoardDsp, 1, "10.0.0.9", 21, 0, "r", "l", "u", "p", 0, mode);
    };
    ASSERT_TRUE(rig::WaitUntil([&] { return listed(kNode); }, 3s));
    ASSERT_NO_FATAL_FAILURE(SetEnd(kNode, BRDOP_FT, {10, 0, true}));
    // A format on node 0 runs on: only the removed node's operations end.
    ASSERT_NO_FATAL_FAILURE(SetEnd(kBoardNode, BRDOP_FMT, {10, 0, true}));
    ASSERT_EQ(OAM_com_formatflash(kBoardNode, kBoardDsp, 1, 1), 0) << OAM_sr_lasterr();
    ASSERT_EQ(transfer(1), 0) << OAM_sr_lasterr();
    ASSERT_TRUE(rig::WaitUntil([&] { return Requests(0x1405) == 1 && Requests(0x140D) == 1; }, 3s));
    ASSERT_EQ(transfer(1), -1);
    ASSERT_EQ(OAM_sr_lasterr(), OAM_ERR_BUSY);

    ASSERT_TRUE(net.removeNode(kNode));
    const auto evt = TakeEvent(EVT_FT_COM);
    ASSERT_TRUE(evt.has_value()) << "the removed node's transfer never ended";
    EXPECT_EQ(evt->head.nodeNo, kNode);
    EXPECT_EQ(evt->head.brdNo, kBoardDsp);
    EXPECT_EQ(evt->head.brdType, 1);
    EXPECT_EQ(evt->head.result, OAM_ERR_NODENO);
    EXPECT_TRUE(OApi_EvtMgr().BrdOpBusy(1, kBoardNode, kBoardDsp, 1, BRDOP_FMT));

    // The node comes back under its number: its board takes a new run.
    mcsim::Node back = *kept;
    back.boardCtl.ends[BRDOP_FT] = {10, 0, false};
    ASSERT_TRUE(net.putNode(back));
    ASSERT_TRUE(rig::WaitUntil([&] { return listed(kNode); }, 3s));
    EXPECT_EQ(transfer(0), 0) << OAM_sr_lasterr();
}

TEST_F(BoardTest, PasswordNeverReachesTheLog)
{
    ASSERT_EQ(OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, "10.0.0.9", 21, 1, "/r/a.bin", "a.bin", "ftp", "Zq9xK2w", 0, 0),
              0);
    EXPECT_EQ(OAM_com_filetransfer(kBoardNode, kBoardDsp, 1, "10.0.0.9", 21, 1, "/r/a.bin", "a.bin", "ftp", "Lp3Wq7eX", 0, 0),
              -1);  // refused: too long, still masked
    // What reached the MC is the scrambled field, which mcsim keeps as it came.
    std::array<uint8_t, 8> sent{};
    EditBoard(1, kBoardDsp, [&](mcsim::BoardSettings &s) { sent = s.transfers.back().pwd; });
    EXPECT_EQ(std::string(sent.begin(), sent.end()).find("Zq9xK2w"), std::string::npos);
    EXPECT_NE(sent[0], 0);
    const std::string log = LogNow();
    EXPECT_NE(log.find("com_filetransfer >>> params: n=0, b=3, bt=1, serveripp=10.0.0.9, serverport=21, ftmode=1, "
                       "remotefilep=/r/a.bin, localfilep=a.bin, usernamep=ftp, passwordp=********, protocol=0, "
                       "mode=0x0\r\n"),
              std::string::npos);
    for (const char *secret : {"Zq9xK2w", "Lp3Wq7eX"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
