// The whole library brought up through its exports against an in-process
// mcsim, with a log directory of its own per test.
//
//   class MyTest : public ::testing::Test {
//   protected:
//       void SetUp() override
//       {
//           ASSERT_NO_FATAL_FAILURE(lib_.Prepare("mytest"));
//           lib_.mc.start();                       // after any mc.on(...) / network set-up
//           ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
//       }
//       void TearDown() override { lib_.Finish(); }
//       rig::LibRig lib_;
//   };
#pragma once

#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/requestpath.h"
#include "runtime/sysparam.h"

#include "families.h"
#include "server.h"
#include "wait_rig.h"  // WaitUntil, Received, Sent

#include <telvord.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace rig {

// Takes events until one of type arrives: its link number, or nothing.
inline std::optional<int> WaitEvent(int type, std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        if (OAM_sr_waitevt(static_cast<int>(left)) == 0 && OAM_sr_getevttype() == type)
            return OAM_sr_getevtmcno();
    }
}

class LibRig {
public:
    mcsim::Server mc;

    // Default system parameters, a fresh log directory /tmp/telvord_<tag>_XXXXXX
    // and the send time-out (0 leaves it as it is). mc is not started.
    void Prepare(const char *tag, int32_t timeoutMs = 2000)
    {
        OSys_ResetDefaults();
        std::string dir = std::string("/tmp/telvord_") + tag + "_XXXXXX";
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        logDir_ = dir;
        ASSERT_EQ(OAM_sr_SetLogDir(logDir_.c_str()), 0);
        if (timeoutMs > 0) {
            ASSERT_EQ(OAM_sr_settimeout(timeoutMs), 0);
        }
    }

    int Init(uint8_t keepAlive = 1) { return OAM_Api_Init(mc.host().c_str(), mc.port(), keepAlive); }

    // Init, then the link-up event of link 1 (other events before it are dropped).
    void InitUntilLinkOk(uint8_t keepAlive = 1)
    {
        ASSERT_EQ(Init(keepAlive), 0);
        ASSERT_EQ(WaitEvent(EVT_MC_LINKOK), 1);
    }

    // Uninit (expected to succeed), mc stopped, the default time-out back,
    // the log directory removed.
    void Finish()
    {
        EXPECT_EQ(OAM_Api_Uninit(), 0);
        mc.stop();
        OAM_sr_settimeout(SEND_DEFAULT_TIMEOUT_MS);
        std::error_code ec;
        if (!logDir_.empty())
            std::filesystem::remove_all(logDir_, ec);
    }

    const std::string &LogDir() const { return logDir_; }

    // Everything the log writer wrote (complete once the library is shut down).
    std::string LogText() const
    {
        std::string all;
        for (const auto &e : std::filesystem::directory_iterator(logDir_)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            all += s.str();
        }
        return all;
    }

    // Everything logged up to now: a forced marker line shows the writer got
    // that far.
    std::string LogNow()
    {
        const std::string marker = "rig-mark " + std::to_string(++marks_) + " \r\n";
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE, "%s", marker.c_str());
        std::string text;
        EXPECT_TRUE(WaitUntil(
            [&] {
                text = LogText();
                return text.find(marker) != std::string::npos;
            },
            std::chrono::seconds(3)));
        return text;
    }

private:
    std::string logDir_;
    int marks_ = 0;
};

// A whole message in network order: head with SN 0, then the body pieces.
// Big-endian 32-bit value; pieces joined in order.
inline std::vector<uint8_t> Be32(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }
inline std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const std::vector<uint8_t> &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

inline std::vector<uint8_t> Msg(uint16_t mt, std::initializer_list<std::vector<uint8_t>> parts)
{
    size_t total = 12;
    for (const auto &p : parts)
        total += p.size();
    std::vector<uint8_t> m;
    m.reserve(total);
    for (uint8_t b : {uint8_t((total - 2) >> 8), uint8_t(total - 2), uint8_t(mt >> 8), uint8_t(mt)})
        m.push_back(b);
    m.resize(12, 0);
    for (const auto &p : parts)
        m.insert(m.end(), p.begin(), p.end());
    return m;
}

// A text field of the wire: the text cut or padded with zeros to width.
inline std::vector<uint8_t> Text(const std::string &s, size_t width)
{
    std::vector<uint8_t> b(width, 0);
    std::memcpy(b.data(), s.data(), std::min(s.size(), width));
    return b;
}

// The board-existence polls the library sends on its own once any test of
// the process switched its node poll on: never a request of the call under
// test.
inline bool IsLibrarysOwnPoll(uint16_t mt)
{
    return mt == mcsim::kMtChkBrdExist || mt == mcsim::kMtChkBrdExistEx || mt == mcsim::kMtChkBrdExistAg;
}

// Every module's ordinary lines written at once, so tests can read them.
inline void LogEveryModule()
{
    const int32_t on = 1;
    OAM_sr_SetSysParam(OAM_PARMID_IMMEDIA_PRINT_LOG, &on);
    LOG_FILTER all{};
    for (unsigned i = 0; i < 16; ++i)
        all.sw[i] = i == LOG_FLT_ERR_ONLY ? 0 : 1;
    OAM_sr_SetLogFilter(&all);
}

}  // namespace rig
