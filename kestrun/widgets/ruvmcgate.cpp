#include "ruvmcgate.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <functional>
#include <vector>

#include "telvord.h"

// The gate reads the library's own last error.
#undef OAM_sr_lasterr

namespace {

struct Pass {
    RuvMcGate::Kind kind;
    bool timedOut;
    bool joined;  // an explicit pass inside another shares its state
    // A worker's pass: true once its owner wants it abandoned.
    std::function<bool()> abandoned;
};

std::atomic<bool> mcSilent_{false};
// Each thread's open passes (on a worker only explicit ones).
thread_local std::vector<Pass> passes_;
// GUI thread only: calls outside every pass.
Pass outside_{RuvMcGate::Kind::Operator, false, false, {}};
RuvMcGate::GuiCalls guiCalls_;
// The thread's last call was left out by the gate.
thread_local bool skipped_ = false;
std::atomic<RuvMcGate::CallWatch *> callWatch_{nullptr};

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// The pass a call belongs to: a worker's calls outside every pass belong
// to none (nothing ends them but the worker's own stop flag).
Pass *current()
{
    if (!passes_.empty())
        return &passes_.back();
    return onGuiThread() ? &outside_ : nullptr;
}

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
    const Pass *pass = current();
    if (!pass)
        return true;
    // A worker's pass asks even while the GUI counts the MC silent; it ends
    // at its own first time-out or when its owner abandons it.
    const bool gui = onGuiThread();
    if (pass->timedOut || (gui && pass->kind == Kind::Periodic && mcSilent_.load()) ||
        (!gui && pass->abandoned && pass->abandoned())) {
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
        if (Pass *pass = current())
            pass->timedOut = true;
        if (gui) {
            ++guiCalls_.timedOut;
            mcSilent_.store(true);
        }
        return;
    }
    // A queued request says nothing of the MC; a refusal of one does.
    if (mcAnswered(result, error) && !(mayQueue && result >= 0))
        mcSilent_.store(false);
}

bool RuvMcGate::answered(int result, int error) { return mcAnswered(result, error); }

void RuvMcGate::madeWithoutGate() { skipped_ = false; }

int RuvMcGate::lastError() { return skipped_ ? OAM_ERR_TIMEOUT : OAM_sr_lasterr(); }

bool RuvMcGate::mcSilent() { return mcSilent_.load(); }

bool RuvMcGate::periodicSkipped() { return onGuiThread() && current()->kind == Kind::Periodic && mcSilent_.load(); }

bool RuvMcGate::passTimedOut()
{
    const Pass *pass = current();
    return pass && pass->timedOut;
}

bool RuvMcGate::passAbandoned()
{
    const Pass *pass = current();
    return pass && pass->abandoned && pass->abandoned();
}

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

void RuvMcGate::beginPass(Kind kind, bool joinOpenPass, std::function<bool()> abandoned)
{
    skipped_ = false;
    if (joinOpenPass && !passes_.empty()) {
        // The operator's kind wins: a periodic refresh run by an operator's
        // Refresh asks, and deferred work that declares itself the operator's
        // (a load its timer carries out) asks too.
        const Pass &open = passes_.back();
        const Kind joined = open.kind == Kind::Operator || kind == Kind::Operator ? Kind::Operator : Kind::Periodic;
        passes_.push_back({joined, open.timedOut, true, abandoned ? std::move(abandoned) : open.abandoned});
        return;
    }
    passes_.push_back({kind, false, false, std::move(abandoned)});
}

void RuvMcGate::endPass()
{
    if (passes_.empty())
        return;
    const Pass ended = passes_.back();
    passes_.pop_back();
    if (ended.joined && !passes_.empty())
        passes_.back().timedOut = passes_.back().timedOut || ended.timedOut;
    if (passes_.empty() && onGuiThread())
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
    outside_ = {Kind::Operator, false, false, {}};
    skipped_ = false;
}

void RuvMcGate::setCallWatch(CallWatch *watch) { callWatch_.store(watch); }

RuvMcGate::CallWatch *RuvMcGate::guiCallWatch()
{
    CallWatch *watch = callWatch_.load(std::memory_order_relaxed);
    return watch && onGuiThread() ? watch : nullptr;
}
