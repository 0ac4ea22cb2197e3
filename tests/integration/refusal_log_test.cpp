// A refusal from the MC in the library's log: the call's own failure line,
// under the call's module with the MC's result, and nothing else; a frame
// that is really too short for its answer stays a dispatcher error.
#include "lib_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

class RefusalLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("refusallog", 1000));
        mcsim::Node node;
        node.number = 2;
        node.ip = "10.7.0.3";
        ASSERT_TRUE(lib_.mc.network().putNode(node));
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
        Take();
    }
    void TearDown() override { lib_.Finish(); }

    // The lines written since the last take, without time stamp and link: the
    // four-character module tag, "$E" or blanks, then the message.
    std::vector<std::string> Take()
    {
        const std::string text = lib_.LogNow();
        std::vector<std::string> out;
        size_t pos = consumed_;
        for (size_t eol; (eol = text.find('\n', pos)) != std::string::npos; pos = eol + 1) {
            const std::string line = text.substr(pos, eol + 1 - pos);
            if (line.find("rig-mark ") != std::string::npos)
                continue;
            // "[hh:mm:ss.mmm] ", then "ONetCom[nn] " on a line of a link.
            size_t at = line.find("] ");
            at = at == std::string::npos ? 8 : at + 2;
            if (line.compare(at, 8, "ONetCom[") == 0)
                at = line.find("] ", at) + 2;
            out.push_back(line.substr(0, 8) + line.substr(at));
        }
        consumed_ = pos;
        return out;
    }

    rig::LibRig lib_;
    size_t consumed_ = 0;
};

const SpanChRange kRange = {2, 29, 7, 2, 4};

int CicStates(uint8_t logflag)
{
    SpanChCicStatus out{};
    return OAM_ss7_get_local_cicgrp(&kRange, &out, logflag);
}

int SpanStatus(uint8_t logflag)
{
    uint16_t alarm = 0;
    uint8_t active = 0;
    int32_t sslip = 0, rslip = 0;
    return OAM_mb_getspanstatus(2, 0, 3, &alarm, &active, &sslip, &rslip, logflag);
}

int BoardInfo(uint8_t logflag)
{
    COM_BOARD_INFO info{};
    return OAM_com_getbrdinfo(2, 1, 1, &info, logflag);
}

TEST_F(RefusalLogTest, ARefusalIsLoggedOnceAsTheCallsFailure)
{
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int(uint8_t)> call;
        const char *line;  // the one line a refused call writes
    };
    const std::vector<Case> cases = {
        {"SS7 circuit states", 0x14BA, CicStates, " SS7$E  ss7_get_local_cicgrp >>> fail. ret from mc is: 0xffd2 \r\n"},
        {"span status", 0x143B, SpanStatus, "  MB$E  mb_getspanstatus >>> fail. ret from mc is: 0xffd2 \r\n"},
        {"board information", 0x1407, BoardInfo, " COM$E  com_getbrdinfo >>> fail. ret from mc is: 0xffd2 \r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A bare refusal: head and result, no body.
        const uint32_t script = lib_.mc.script({.mt = c.mt, .ret = -46});
        for (uint8_t logflag : {1, 0}) {
            SCOPED_TRACE(int{logflag});
            ASSERT_EQ(c.call(logflag), -1);
            std::vector<std::string> errors;
            for (const std::string &line : Take())
                if (line.compare(4, 2, "$E") == 0)
                    errors.push_back(line);
            // Log flag 0 mutes the call's lines: the refusal writes none.
            EXPECT_EQ(errors, logflag ? std::vector<std::string>{c.line} : std::vector<std::string>{})
                << ::testing::PrintToString(errors);
        }
        lib_.mc.removeScript(script);
    }

    // A frame cut inside its body, with result 0, is a short frame.
    const uint32_t script = lib_.mc.script({.mt = 0x14BA, .ret = 0, .body = std::vector<uint8_t>(40, 0), .truncateTo = 20});
    ASSERT_EQ(CicStates(0), -1);
    const std::vector<std::string> lines = Take();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0].substr(0, 8), " SYS$E  ");
    EXPECT_NE(lines[0].find("(MT=0x94ba, SN="), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("response too short: 20 bytes, at least 51."), std::string::npos) << lines[0];
    lib_.mc.removeScript(script);
}

}  // namespace
