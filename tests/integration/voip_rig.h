// The library against mcsim with one node holding the voice boards of the
// PRI, SIP and gateway tests, every log line switched on, and readers of the
// requests mcsim received and of the lines a call wrote.
#pragma once

#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/sysparam.h"

#include "lib_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace voip {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t kNode = 1;
constexpr uint8_t kPri = 1;   // R-slot
constexpr uint8_t kSip = 2;   // R-slot
constexpr uint8_t kXoip = 15; // C-slot
constexpr uint8_t kM3g = 3;   // C-slot
constexpr int kTimeoutMs = 1000;

inline BRD_VALUE Brd(uint8_t node, uint8_t brd) { return BRD_VALUE{node, brd, {0, 0}}; }

class VoipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("voip", kTimeoutMs));
        const int32_t on = 1;
        OAM_sr_SetSysParam(OAM_PARMID_IMMEDIA_PRINT_LOG, &on);
        LOG_FILTER all{};
        for (unsigned i = 0; i < 16; ++i)
            all.sw[i] = i == LOG_FLT_ERR_ONLY ? 0 : 1;
        OAM_sr_SetLogFilter(&all);
        mcsim::Node n;
        n.number = kNode;
        n.ip = "10.22.0.2";
        n.boards[{mcsim::SlotGroup::R, kPri}] = mcsim::Board{mcsim::kBrdPri};
        n.boards[{mcsim::SlotGroup::R, kSip}] = mcsim::Board{mcsim::kBrdSip};
        n.boards[{mcsim::SlotGroup::C, kXoip}] = mcsim::Board{mcsim::kBrdXoip};
        n.boards[{mcsim::SlotGroup::C, kM3g}] = mcsim::Board{mcsim::kBrdM3g};
        ASSERT_TRUE(lib_.mc.network().putNode(n));
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
        while (OAM_sr_waitevt(0) == 0) {
        }
    }

    void TearDown() override
    {
        lib_.Finish();
        LOG_FILTER defaults{};
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
        OSys_ResetDefaults();
    }

    size_t Requests(uint16_t mt) const { return lib_.mc.recorder().count(rig::Received(mt)); }

    // The last request of type mt, its SN zeroed (the library's choice).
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

    // The lines written since the last call whose call name starts with
    // prefix ("" for all, "pri_", "sip_getstackstatus"), each as "<module tag> <E or
    // blank> <L with the MC number, - without> <text from the name on, line
    // end cut>". Each call takes every line written before it.
    std::vector<std::string> Lines(const std::string &prefix)
    {
        const std::string marker = "voip-test-mark " + std::to_string(++marks_) + " \r\n";
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE, "%s", marker.c_str());
        std::string text;
        EXPECT_TRUE(rig::WaitUntil(
            [&] {
                text = lib_.LogText();
                return text.find(marker) != std::string::npos;
            },
            3s));
        std::vector<std::string> out;
        const size_t end = text.find(marker);
        for (size_t pos = consumed_; pos < end;) {
            const size_t eol = text.find('\n', pos);
            if (eol == std::string::npos || eol > end)
                break;
            std::string line = text.substr(pos, eol + 1 - pos);
            pos = eol + 1;
            // The call's name follows the time stamp or the MC number: "] name >>> ".
            const size_t arrow = line.find(" >>> ");
            const size_t open = arrow == std::string::npos ? arrow : line.rfind("] ", arrow);
            if (open == std::string::npos || line.size() < 8)
                continue;
            const size_t at = open + 2;
            if (line.compare(at, prefix.size(), prefix) != 0)
                continue;
            const bool err = line.compare(4, 4, "$E  ") == 0;
            const bool link = line.find("ONetCom[") < at;
            std::string msg = line.substr(at);
            while (!msg.empty() && (msg.back() == '\n' || msg.back() == '\r'))
                msg.pop_back();
            out.push_back(line.substr(0, 4) + (err ? " E " : "   ") + (link ? "L " : "- ") + msg);
        }
        consumed_ = text.find('\n', end) + 1;
        return out;
    }

    // The lines of one call among those Lines gave.
    static std::vector<std::string> Only(const std::vector<std::string> &lines, const std::string &name)
    {
        std::vector<std::string> out;
        for (const std::string &l : lines)
            if (l.find(" " + name + " >>> ") != std::string::npos)
                out.push_back(l);
        return out;
    }

    mutable rig::LibRig lib_;
    size_t consumed_ = 0;
    int marks_ = 0;
};

}  // namespace voip
