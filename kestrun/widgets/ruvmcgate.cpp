#include "ruvmcgate.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <vector>

#include "telvord.h"

// The gate reads the library's own last error.
#undef OAM_sr_lasterr

namespace {

struct Pass {
    RuvMcGate::Kind kind;
    bool timedOut;
    bool joined;  // an explicit pass inside another shares its state
};

std::atomic<bool> mcSilent_{false};
// GUI thread only.
std::vector<Pass> passes_;
Pass outside_{RuvMcGate::Kind::Operator, false, false};  // calls outside every pass
RuvMcGate::GuiCalls guiCalls_;
// The thread's last call was left out by the gate.
thread_local bool skipped_ = false;

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

Pass &current() { return passes_.empty() ? outside_ : passes_.back(); }

// Did the MC answer? Refusals are answers; what the library decided on its
// own (time-out, lost link, no number, full queue, bad arguments, busy
// record) is not.
bool mcAnswered(int result, int error)
{
    if (result >= 0)
        return true;
    switch (error) {
    case OAM_ERR_TIMEOUT:
    case OAM_ERR_LINKLOST:
    case OAM_ERR_NOSN:
    case OAM_ERR_SENDQFULL:
    case OAM_ERR_NOTSUPPORT:
    case OAM_ERR_NODENO:
    case OAM_ERR_BRDNO:
    case -556:  // bad argument
    case -542:  // board type without records
    case -537:  // busy
        return false;
    default:
        return true;
    }
}

}  // namespace

bool RuvMcGate::admit()
{
    if (!onGuiThread())
        return true;
    const Pass &pass = current();
    if (pass.timedOut || (pass.kind == Kind::Periodic && mcSilent_.load())) {
        skipped_ = true;
        return false;
    }
    return true;
}

void RuvMcGate::settle(int result, bool mayQueue)
{
    skipped_ = false;
    const bool gui = onGuiThread();
    if (gui)
        ++guiCalls_.asked;
    const int error = result >= 0 ? 0 : OAM_sr_lasterr();
    if (result < 0 && error == OAM_ERR_TIMEOUT) {
        if (gui) {
            ++guiCalls_.timedOut;
            current().timedOut = true;
            mcSilent_.store(true);
        }
        return;
    }
    // A queued request says nothing of the MC; a refusal of one does.
    if (mcAnswered(result, error) && !(mayQueue && result >= 0))
        mcSilent_.store(false);
}

void RuvMcGate::madeWithoutGate() { skipped_ = false; }

int RuvMcGate::lastError() { return skipped_ ? OAM_ERR_TIMEOUT : OAM_sr_lasterr(); }

bool RuvMcGate::mcSilent() { return mcSilent_.load(); }

bool RuvMcGate::periodicSkipped() { return onGuiThread() && current().kind == Kind::Periodic && mcSilent_.load(); }

bool RuvMcGate::passTimedOut() { return onGuiThread() && current().timedOut; }

RuvMcGate::GuiCalls RuvMcGate::guiCalls() { return guiCalls_; }

std::optional<RuvMcGate::Kind> RuvMcGate::passKindOf(QEvent::Type type, bool spontaneous)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return Kind::Operator;
    case QEvent::Close:
        // The window's close button; a close() from code joins its pass.
        return spontaneous ? std::optional(Kind::Operator) : std::nullopt;
    case QEvent::Timer:
    case QEvent::MetaCall:
        return Kind::Periodic;
    default:
        return std::nullopt;
    }
}

void RuvMcGate::beginPass(Kind kind, bool joinOpenPass)
{
    if (!onGuiThread())
        return;
    skipped_ = false;
    if (joinOpenPass && !passes_.empty()) {
        // The operator's kind wins: a periodic refresh run by an operator's
        // Refresh asks, and deferred work that declares itself the operator's
        // (a load its timer carries out) asks too.
        const Pass &open = passes_.back();
        const Kind joined = open.kind == Kind::Operator || kind == Kind::Operator ? Kind::Operator : Kind::Periodic;
        passes_.push_back({joined, open.timedOut, true});
        return;
    }
    passes_.push_back({kind, false, false});
}

void RuvMcGate::endPass()
{
    if (!onGuiThread() || passes_.empty())
        return;
    const Pass ended = passes_.back();
    passes_.pop_back();
    if (ended.joined && !passes_.empty())
        passes_.back().timedOut = passes_.back().timedOut || ended.timedOut;
    if (passes_.empty())
        outside_.timedOut = false;
}

void RuvMcGate::endOutsidePass()
{
    if (onGuiThread())
        outside_.timedOut = false;
}

void RuvMcGate::reset()
{
    mcSilent_.store(false);
    passes_.clear();
    outside_ = {Kind::Operator, false, false};
    skipped_ = false;
}
