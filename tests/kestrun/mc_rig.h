// The stand-in MC for console tests: an in-process mcsim serving the demo
// network on a free loopback port, plus a wait that keeps Qt's event loop
// turning. Each console test runs in its own process (CTest runs them one by
// one), so one Telvord connection per test is fine.
#ifndef KESTRUN_TESTS_MC_RIG_H
#define KESTRUN_TESTS_MC_RIG_H

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QString>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <telvord.h>

#include <gtest/gtest.h>

#include "oameventprocessor.h"
#include "ruv.h"
#include "control.h"
#include "server.h"

namespace krig {

// The demo network's node 0 and its SS7 board.
constexpr uint8_t kDemoNode = 0, kDemoSs7Board = 1;

// How long a test waits for what it expects: long enough for a loaded
// machine, paid only when the expected never comes.
constexpr int kDeadlineMs = 20000;

// Pumps Qt events until cond() holds or timeoutMs passed; returns cond().
inline bool waitFor(const std::function<bool()> &cond, int timeoutMs = kDeadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!cond()) {
        if (clock.elapsed() > timeoutMs)
            return cond();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs refresh() and checks cond() about every 100 ms until cond() holds or
// timeoutMs passed; returns cond(). For a refresh that asks the MC: called
// back to back it would flood the link and starve the pollers it waits on.
inline bool waitRefreshing(const std::function<void()> &refresh, const std::function<bool()> &cond,
                           int timeoutMs = kDeadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        refresh();
        if (cond())
            return true;
        if (clock.elapsed() > timeoutMs)
            return false;
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// A script that lets `skip` requests of type mt pass, then answers the
// next one with ret, applying nothing.
inline mcsim::Script refusal(uint16_t mt, int16_t ret, uint32_t skip = 0)
{
    mcsim::Script script;
    script.mt = mt;
    script.skip = skip;
    script.times = 1;
    script.ret = ret;
    return script;
}

// Records every message box instead of showing it and gives answer as its
// result; onBox runs inside the "box", as a timer firing in a modal loop would.
class BoxRecorder {
public:
    struct Shown {
        MsgBoxKind kind;
        QString text;
    };
    BoxRecorder()
    {
        setMsgBoxHook([this](MsgBoxKind kind, const QString &text) {
            shown.push_back({kind, text});
            if (onBox)
                onBox();
            return answer;
        });
    }
    ~BoxRecorder() { setMsgBoxHook({}); }
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    int count(const QString &text) const
    {
        int n = 0;
        for (const auto &box : shown)
            n += box.text == text ? 1 : 0;
        return n;
    }

    std::vector<Shown> shown;
    int answer = QMessageBox::Ok;
    std::function<void()> onBox;
};

class McRig {
public:
    mcsim::Server mc;

    // demo: load the demo network; start: listen at once.
    explicit McRig(bool demo = true, bool start = true)
    {
        if (demo)
            mc.network().loadDemo();
        if (start)
            mc.start();
    }
    ~McRig() { mc.stop(); }

    // The MC's operator accounts: admin and guest, each with its own name as
    // password (the MC keeps the MD5 digest).
    void addDemoOperators()
    {
        for (const char *user : {"admin", "guest"})
            mc.network().mc().setOperator(
                user, QCryptographicHash::hash(user, QCryptographicHash::Md5).toHex().toStdString());
    }

    // Runs an mcsim control command; its reply starts "ok" when it worked.
    std::string control(const std::string &line)
    {
        mcsim::Control c(mc);
        return c.execute(line);
    }

    // Whole messages of type mt the MC has received so far.
    size_t received(uint16_t mt) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return mc.recorder().count(match);
    }

    const char *host() const { return mc.host().c_str(); }
    unsigned short port() const { return mc.port(); }

    // A private log directory for Telvord, so tests never share one.
    static void useFreshLogDir(const char *tag)
    {
        std::string dir = std::string("/tmp/kestrun_") + tag + "_XXXXXX";
        if (mkdtemp(dir.data()))
            OAM_sr_SetLogDir(dir.c_str());
    }
};

// Waits for Telvord's link-OK event after OAM_Api_Init, which returns
// before the MC has answered the registration.
inline bool waitLinkOk()
{
    return waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; });
}

// Telvord linked to a rig's MC with the console's event thread running, for
// pages that take their answers as events; stop() undoes it in reverse.
class LinkedConsole {
public:
    void start(McRig &rig, const char *tag, QWidget *parent)
    {
        setMainWindowParent(parent);
        McRig::useFreshLogDir(tag);
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(waitLinkOk());
        events = OamEventProcessor::instance();
        events->start();
    }

    void stop()
    {
        if (events) {
            events->quiesce();
            OAM_Api_Uninit();
            EXPECT_TRUE(events->stopThread());
            events->resume();
            OamEventProcessor::releaseInstance();
            events = nullptr;
        }
        setMainWindowParent(nullptr);
    }

    OamEventProcessor *events = nullptr;
};

}  // namespace krig

#endif
