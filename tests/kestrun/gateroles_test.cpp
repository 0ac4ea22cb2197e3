// The MC gate classes each operation by its name (kestrun/CMakeLists.txt):
// a write, an add, or a read. The stand-in MC names the requests that
// change what it holds (mcsim/writes.h). Each operation of the gate's table
// is called against the stand-in MC, every request refused so that nothing
// changes, and what it sent is held to its role: a write or an add sends a
// request the MC counts as a write, a read never does.
#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "gate_rig.h"
#include "writes.h"

#include KESTRUN_GATE_OPS_HEADER

namespace {

// What an operation is given: every number one value, every text one
// address (short enough for a user name and a password too), every buffer zeroed and
// large enough for any answer, every structure zeroed.
struct Given {
    int number;
    const char *text;
};

constexpr std::size_t kRoom = 1 << 16;

template <class T>
T givenArg(const Given &g, std::vector<std::unique_ptr<unsigned char[]>> &buffers)
{
    if constexpr (std::is_same_v<T, const char *>) {
        return g.text;
    } else if constexpr (std::is_pointer_v<T>) {
        buffers.emplace_back(new unsigned char[kRoom]());
        return reinterpret_cast<T>(buffers.back().get());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(g.number);
    } else {
        return T{};
    }
}

template <auto Fn>
struct GivenCall;

// The buffers outlive the call: an asynchronous one fills them later.
using Buffers = std::vector<std::unique_ptr<unsigned char[]>>;

template <class... P, int (*Fn)(P...)>
struct GivenCall<Fn> {
    static void call(const Given &g, Buffers &buffers) { Fn(givenArg<P>(g, buffers)...); }
};

struct Op {
    const void *address;
    const char *name;
    void (*call)(const Given &, Buffers &);
};

#define KRIG_GATE_OP(op) {reinterpret_cast<const void *>(&op), #op, &GivenCall<&op>::call},
const Op kOps[] = {RUV_MC_GATE_OPS(KRIG_GATE_OP)};
#undef KRIG_GATE_OP

// Operations the library answers from what it holds, never asking the MC
// (the board-status cache, its node list): nothing to hold them to.
const std::set<std::string> kNeverSent = {
    "OAM_com_chkbrdexist",   "OAM_com_chkbrdexistEx",  "OAM_com_chkbrdexist_ag", "OAM_com_getbrdsubtype",
    "OAM_mob_brdquery",      "OAM_mob_chksubbrdexist", "OAM_mc_getnode",         "OAM_mc_getallnode",
};

class GateRolesTest : public krig::GateTest {
public:
    GateRolesTest() : krig::GateTest("gateroles") {}

    // The requests op sent: every one the MC received until a read of ours
    // behind them on the same link came back (an asynchronous call's too).
    std::vector<mcsim::Record> sentBy(const Op &op, const Given &g)
    {
        const size_t at = rig.mc.recorder().size();
        op.call(g, buffers_);
        COM_BOARD_INFO info{};
        OAM_com_getbrdinfo(0, 0, 0, &info, 0);
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.from = at;
        std::vector<mcsim::Record> out = rig.mc.recorder().find(m);
        // Our own read is the last board-information request.
        for (auto it = out.rbegin(); it != out.rend(); ++it)
            if (it->mt == 0x1407) {
                out.erase(std::next(it).base());
                break;
            }
        return out;
    }

private:
    Buffers buffers_;  // freed once the library stopped (after TearDown)
};

bool writes(const mcsim::Record &r)
{
    const std::span<const uint8_t> body(r.bytes.data() + std::min(r.bytes.size(), mcsim::kHeadSize),
                                        r.bytes.size() - std::min(r.bytes.size(), mcsim::kHeadSize));
    return mcsim::IsWrite(r.mt, body);
}

QString typeText(uint16_t mt) { return QStringLiteral("%1").arg(mt, 4, 16, QLatin1Char('0')); }

TEST_F(GateRolesTest, WhatEachOperationSendsMatchesItsRole)
{
    // Nothing the calls send changes the MC (a delete, a reset, a transfer).
    ASSERT_EQ(rig.control("refuse all -11").rfind("ok", 0), 0u);
    OAM_sr_settimeout(3000);
    // Numbers 0 then 1 (a count, a size of 0 is refused before anything is sent).
    const Given tries[] = {{0, "1.2.3.4"}, {1, "1.2.3.4"}};
    QStringList wrong, unjudged, stale;
    size_t judged = 0;
    for (const Op &op : kOps) {
        const RuvMcOpName *named = RuvMcGate::opNamed(op.address);
        ASSERT_NE(named, nullptr) << op.name;
        const bool never = kNeverSent.count(op.name) > 0;
        std::set<uint16_t> sent, written;
        for (const Given &g : tries) {
            for (const mcsim::Record &r : sentBy(op, g)) {
                // The link's own and the library's cache polls come in beside.
                if (r.mt < 0x1400 && r.mt != 0x0122)
                    continue;
                sent.insert(r.mt);
                if (writes(r))
                    written.insert(r.mt);
            }
            if (!written.empty())
                break;
        }
        QStringList types;
        for (uint16_t mt : sent)
            types << typeText(mt);
        const QString what = QStringLiteral("%1 sent %2").arg(QLatin1String(op.name), types.join(QLatin1Char(',')));
        if (never) {
            if (!written.empty())
                stale << what;
            continue;
        }
        if (named->role == RuvMcRole::Read) {
            if (!written.empty())
                wrong << what + QStringLiteral(": a read, yet the MC counts it a write");
            ++judged;
            continue;
        }
        if (sent.empty()) {
            unjudged << QLatin1String(op.name);
            continue;
        }
        ++judged;
        if (written.empty())
            wrong << what + QStringLiteral(": classed %1, yet the MC counts none of it a write")
                                .arg(named->role == RuvMcRole::Create ? QStringLiteral("an add")
                                                                      : QStringLiteral("a write"));
    }
    EXPECT_EQ(wrong.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(unjudged.join(QLatin1Char('\n')).toStdString(), "") << "writes that sent nothing to judge by";
    EXPECT_EQ(stale.join(QLatin1Char('\n')).toStdString(), "") << "named as never sent, yet they wrote";
    EXPECT_GT(judged, 150u);
}

}  // namespace
