#include "ruvmcgate.h"

#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>

#include "base/ruvconsolehost.h"
#include "ruv.h"
#include "ruvformreads.h"
#include "ruvwritehold.h"

#include <QtCore/private/qobject_p.h>

#include <atomic>
#include <functional>
#include <unordered_map>
#include <vector>

#include "telvord.h"

// The gate reads the library's own last error.
#undef OAM_sr_lasterr

namespace {

// A read a pass made: the unit's index and the sequence it began at.
struct PassRead {
    int unit;
    quint64 at;
};

struct Pass {
    Pass(RuvMcGate::Kind k, bool t, bool j, std::function<bool()> a)
        : kind(k), timedOut(t), joined(j), abandoned(std::move(a))
    {
    }
    RuvMcGate::Kind kind;
    bool timedOut;
    bool joined;  // an explicit pass inside another shares its state
    // A worker's pass: true once its owner wants it abandoned.
    std::function<bool()> abandoned;
    // Where the changes stood when the action began (a joined pass: its
    // open pass's), the reads made meanwhile, a worker's window.
    quint64 startedAt = 0;
    // Names the action (a joined pass: its open pass's).
    quint64 token = 0;
    std::vector<PassRead> reads;
    const QWidget *owner = nullptr;
};

std::atomic<bool> mcSilent_{false};
std::atomic<quint64> nextToken_{1};
// Each thread's open passes (on a worker only explicit ones).
thread_local std::vector<Pass> passes_;
// GUI thread only: calls outside every pass.
Pass outside_(RuvMcGate::Kind::Operator, false, false, {});
RuvMcGate::GuiCalls guiCalls_;
// The thread's last call was left out by the gate (-4096), or a write it
// refused (kUnitChanged, kUnitGone): the error it reads as. 0: none.
thread_local int ownError_ = 0;
std::atomic<RuvMcGate::CallWatch *> callWatch_{nullptr};

// What each window shown so far read: from when it counts as read of every
// unit, and the sequence of its last read of each unit it read.
struct WindowReads {
    // Null once the window is gone (whatever its signals' connections).
    QPointer<QWidget> alive;
    quint64 baseline = 0;
    QHash<int, quint64> units;
};
QMutex windowsMutex_;
std::unordered_map<const QWidget *, WindowReads> windows_;

// The record of a window still alive (windowsMutex_ held); a record of a
// window gone is dropped.
WindowReads *recordOf(const QWidget *w)
{
    const auto it = windows_.find(w);
    if (it == windows_.end())
        return nullptr;
    if (it->second.alive.isNull()) {
        windows_.erase(it);
        return nullptr;
    }
    return &it->second;
}

// GUI thread: the windows of the receivers and senders being handled,
// innermost last (null where none is known).
std::vector<const QWidget *> contexts_;

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// A window that only serves another (a menu, a message box, a question):
// its calls are the other window's.
bool serves(const QWidget *w)
{
    return qobject_cast<const QMenu *>(w) || qobject_cast<const QMessageBox *>(w) ||
           qobject_cast<const QInputDialog *>(w) || qobject_cast<const QFileDialog *>(w) ||
           qobject_cast<const QProgressDialog *>(w) || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip;
}

// The console window an object belongs to: its own, or that of the widget
// it hangs from (an action, a timer, a model), past the windows that serve
// another; null when none.
const QWidget *windowOf(const QObject *o)
{
    while (o && !o->isWidgetType())
        o = o->parent();
    if (!o)
        return nullptr;
    const QWidget *w = static_cast<const QWidget *>(o)->window();
    while (w && serves(w)) {
        const QWidget *parent = w->parentWidget();
        w = parent ? parent->window() : nullptr;
    }
    return w;
}

// The pass whose start a write is held to: the innermost one that is not
// joined (the operator's action, the tick, the worker's run). Calls made
// outside every event (start-up, tests) belong to no action.
const Pass *actionPass()
{
    for (auto it = passes_.rbegin(); it != passes_.rend(); ++it)
        if (!it->joined)
            return &*it;
    return nullptr;
}

void refuse(int code, RuvUnit unit)
{
    ownError_ = code;
    RuvNetworkChanges::setRefused(unit);
}

// Signals emitted on the GUI thread: each sender's window is a context
// while its slots run. QObject's own destroyed signals (0, 1) are left:
// their sender is half gone.
thread_local bool guiThreadKnown_ = false;
thread_local bool guiThread_ = false;
bool cheapOnGuiThread()
{
    if (!guiThreadKnown_ && QCoreApplication::instance()) {
        guiThread_ = QThread::currentThread() == QCoreApplication::instance()->thread();
        guiThreadKnown_ = true;
    }
    return guiThread_;
}
void signalBegins(QObject *sender, int signal, void **)
{
    if (signal > 1 && cheapOnGuiThread())
        contexts_.push_back(windowOf(sender));
}
void signalEnds(QObject *, int signal)
{
    if (signal > 1 && cheapOnGuiThread() && !contexts_.empty())
        contexts_.pop_back();
}
QSignalSpyCallbackSet signalWatch_{&signalBegins, nullptr, &signalEnds, nullptr};

// ---- what a window shows of the units it read that changed ----------------------------

// The mark a window's title carries while units it read changed since: a
// window of a node that left the MC says so, and nothing is written to it.
const char kMarkProperty[] = "ruvChangedMark";

QString markText(const QList<RuvUnit> &units)
{
    QStringList parts;
    for (const RuvUnit &u : units)
        parts << (RuvNetworkChanges::gone(u)
                      ? QCoreApplication::translate("QObject", "%1 is no longer at the MC").arg(u.text())
                      : QCoreApplication::translate("QObject", "%1 changed: read it again").arg(u.text()));
    return parts.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(parts.join(clauseSeparator()));
}

void markWindow(QWidget *w)
{
    // A window whose writes are held to its forms' reads shows what they hold.
    const QString mark = markText(RuvFormReads::hasForms(w) ? RuvFormReads::changedIn(w)
                                                              : RuvMcGate::unitsChangedSinceRead(w));
    const QString old = w->property(kMarkProperty).toString();
    QString title = w->windowTitle();
    // A title set since (a language change) carries no mark of ours.
    if (!old.isEmpty() && title.endsWith(old))
        title.chop(old.size());
    w->setProperty(kMarkProperty, mark);
    if (title + mark != w->windowTitle())
        w->setWindowTitle(title + mark);
}

std::atomic<bool> marksPosted_{false};

void updateMarks()
{
    marksPosted_.store(false);
    std::vector<QPointer<QWidget>> shown;
    {
        QMutexLocker lock(&windowsMutex_);
        for (auto it = windows_.begin(); it != windows_.end();) {
            if (it->second.alive.isNull()) {
                it = windows_.erase(it);
                continue;
            }
            shown.push_back(it->second.alive);
            ++it;
        }
    }
    for (const QPointer<QWidget> &w : shown)
        if (w)
            markWindow(w);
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

const QWidget *RuvMcGate::callWindow()
{
    if (onGuiThread()) {
        for (auto it = contexts_.rbegin(); it != contexts_.rend(); ++it)
            if (*it)
                return *it;
        return nullptr;
    }
    for (auto it = passes_.rbegin(); it != passes_.rend(); ++it)
        if (it->owner)
            return it->owner;
    return nullptr;
}

void RuvMcGate::contextBegins(QObject *receiverOrSender)
{
    if (cheapOnGuiThread())
        contexts_.push_back(windowOf(receiverOrSender));
}

void RuvMcGate::contextEnds()
{
    if (cheapOnGuiThread() && !contexts_.empty())
        contexts_.pop_back();
}

void RuvMcGate::watchSignals()
{
    qt_register_signal_spy_callbacks(&signalWatch_);
    RuvNetworkChanges::setListener([] { postMarks(); });
}

void RuvMcGate::postMarks()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && !marksPosted_.exchange(true))
        QMetaObject::invokeMethod(app, [] { updateMarks(); }, Qt::QueuedConnection);
}

void RuvMcGate::windowShown(QWidget *window)
{
    // The main window draws the device model live: it reads nothing to hold.
    if (!window || !window->isWindow() || serves(window) || qobject_cast<RuvConsoleHost *>(window))
        return;
    // The action that shows it began before its reads were made; what the
    // passes open read is its own.
    const Pass *action = actionPass();
    const quint64 began = action ? action->startedAt : RuvNetworkChanges::now();
    QMutexLocker lock(&windowsMutex_);
    WindowReads *record = recordOf(window);
    if (!record) {
        record = &windows_[window];
        record->alive = window;
        record->baseline = began;
        QObject::connect(window, &QObject::destroyed, [window] {
            QMutexLocker gone(&windowsMutex_);
            windows_.erase(window);
        });
    }
    const auto take = [&](const Pass &p) {
        for (const PassRead &r : p.reads) {
            quint64 &at = record->units[r.unit];
            at = std::max(at, r.at);
        }
    };
    take(outside_);
    for (const Pass &p : passes_)
        take(p);
    lock.unlock();
    markWindow(window);
}

bool RuvMcGate::mayWrite(const RuvUnit *units, int count)
{
    for (int i = 0; i < count; ++i)
        if (!mayWrite(units[i]))
            return false;
    return true;
}

bool RuvMcGate::mayWrite(RuvUnit unit)
{
    ownError_ = 0;
    if (!unit.valid())
        return true;
    if (RuvNetworkChanges::gone(unit)) {
        refuse(kUnitGone, unit);
        return false;
    }
    const quint64 changed = RuvNetworkChanges::changedAt(unit);
    if (const Pass *action = actionPass(); action && changed > action->startedAt) {
        refuse(kUnitChanged, unit);
        return false;
    }
    if (const RuvFormReads::Stamp *hold = RuvWriteHold::current()) {
        if (hold->changedSince(unit)) {
            refuse(kUnitChanged, unit);
            return false;
        }
        return true;
    }
    if (const QWidget *w = callWindow()) {
        QMutexLocker lock(&windowsMutex_);
        const WindowReads *record = recordOf(w);
        if (record && changed > record->units.value(unit.index(), record->baseline)) {
            refuse(kUnitChanged, unit);
            return false;
        }
    }
    return true;
}

int RuvMcGate::refuseUnitLeft(RuvUnit unit)
{
    if (mayWrite(unit))
        refuse(kUnitGone, unit);
    return ownError_;
}

void RuvMcGate::readMade(RuvUnit unit, quint64 at, int result)
{
    if (result != 0 || !unit.valid())
        return;
    RuvFormReads::readAnswered(unit, at, result);
    if (!passes_.empty())
        passes_.back().reads.push_back({unit.index(), at});
    else if (onGuiThread())
        outside_.reads.push_back({unit.index(), at});
    if (const QWidget *w = callWindow()) {
        QMutexLocker lock(&windowsMutex_);
        if (WindowReads *record = recordOf(w)) {
            quint64 &last = record->units[unit.index()];
            // A read of a unit that had changed takes the window's mark off.
            if (RuvNetworkChanges::changedAt(unit) > last)
                postMarks();
            last = std::max(last, at);
        }
    }
}

void RuvMcGate::writeMade()
{
    if (onGuiThread())
        noteWriteMade();
}

void RuvMcGate::createMade(RuvUnit unit, int result)
{
    if (result != 0 || !unit.valid())
        return;
    RuvNetworkChanges::created(unit);
    readMade(unit, RuvNetworkChanges::now(), 0);
}

void RuvMcGate::markRead(const QWidget *window, RuvUnit unit)
{
    if (!window || !unit.valid())
        return;
    const quint64 at = RuvNetworkChanges::now();
    QMutexLocker lock(&windowsMutex_);
    WindowReads *record = recordOf(window);
    if (!record) {
        // Not shown yet: it takes the mark when the action shows it, as it
        // takes the reads its constructor made.
        if (onGuiThread())
            (passes_.empty() ? outside_ : passes_.back()).reads.push_back({unit.index(), at});
        return;
    }
    quint64 &last = record->units[unit.index()];
    if (RuvNetworkChanges::changedAt(unit) > last)
        postMarks();
    last = std::max(last, at);
}

QList<RuvUnit> RuvMcGate::unitsChangedSinceRead(const QWidget *window)
{
    QList<RuvUnit> out;
    QMutexLocker lock(&windowsMutex_);
    const WindowReads *record = recordOf(window);
    if (!record)
        return out;
    for (auto u = record->units.cbegin(); u != record->units.cend(); ++u) {
        const RuvUnit unit = RuvUnit::fromIndex(u.key());
        if (RuvNetworkChanges::gone(unit) || RuvNetworkChanges::changedAt(unit) > u.value())
            out << unit;
    }
    std::sort(out.begin(), out.end(), [](const RuvUnit &a, const RuvUnit &b) { return a.index() < b.index(); });
    return out;
}

QList<RuvMcOpName> RuvMcGate::ops()
{
    QList<RuvMcOpName> out;
    for (const RuvMcOpName &o : kRuvMcOpTable)
        out << o;
    return out;
}

const RuvMcOpName *RuvMcGate::opNamed(const void *op)
{
    for (const RuvMcOpName &o : kRuvMcOpTable)
        if (o.op == op)
            return &o;
    return nullptr;
}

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
        ownError_ = OAM_ERR_TIMEOUT;
        return false;
    }
    return true;
}

void RuvMcGate::settle(int result, bool mayQueue)
{
    ownError_ = 0;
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

void RuvMcGate::madeWithoutGate() { ownError_ = 0; }

int RuvMcGate::lastError() { return ownError_ != 0 ? ownError_ : OAM_sr_lasterr(); }

bool RuvMcGate::lastCallLeftOut() { return ownError_ == OAM_ERR_TIMEOUT; }

bool RuvMcGate::lastCallRefused() { return ownError_ == kUnitChanged || ownError_ == kUnitGone; }

bool RuvMcGate::mcSilent() { return mcSilent_.load(); }

bool RuvMcGate::periodicSkipped() { return onGuiThread() && current()->kind == Kind::Periodic && mcSilent_.load(); }

bool RuvMcGate::passTimedOut()
{
    const Pass *pass = current();
    return pass && pass->timedOut;
}

quint64 RuvMcGate::actionToken()
{
    if (const Pass *action = actionPass())
        return action->token;
    return onGuiThread() ? outside_.token : 0;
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
    case QEvent::Drop:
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

void RuvMcGate::beginPass(Kind kind, bool joinOpenPass, std::function<bool()> abandoned, const QWidget *owner)
{
    ownError_ = 0;
    if (joinOpenPass && !passes_.empty()) {
        // The operator's kind wins: a periodic refresh run by an operator's
        // Refresh asks, and deferred work that declares itself the operator's
        // (a load its timer carries out) asks too.
        const Pass &open = passes_.back();
        const Kind joined = open.kind == Kind::Operator || kind == Kind::Operator ? Kind::Operator : Kind::Periodic;
        Pass p(joined, open.timedOut, true, abandoned ? std::move(abandoned) : open.abandoned);
        p.startedAt = open.startedAt;
        p.token = open.token;
        p.owner = owner ? owner : open.owner;
        passes_.push_back(std::move(p));
        return;
    }
    // A new operator action on the GUI thread (not one inside a box's own
    // event loop) closes the box audit's window of the write before.
    if (kind == Kind::Operator && passes_.empty() && onGuiThread())
        noteOperatorActionBegins();
    // An explicit pass opened outside every event (start-up, a worker's
    // run, a test) is part of what runs there; an event's pass is an action
    // of its own.
    const bool outside = joinOpenPass && passes_.empty();
    Pass p(kind, false, false, std::move(abandoned));
    p.startedAt = RuvNetworkChanges::now();
    p.token = outside ? 0 : nextToken_.fetch_add(1);
    p.owner = owner;
    passes_.push_back(std::move(p));
}

void RuvMcGate::endPass()
{
    if (passes_.empty())
        return;
    Pass ended = std::move(passes_.back());
    passes_.pop_back();
    if (ended.joined && !passes_.empty()) {
        passes_.back().timedOut = passes_.back().timedOut || ended.timedOut;
        // A joined pass's reads are its open pass's (a window shown later in it takes them).
        auto &reads = passes_.back().reads;
        reads.insert(reads.end(), ended.reads.begin(), ended.reads.end());
    }
    if (passes_.empty() && onGuiThread())
        outside_.timedOut = false;
}

void RuvMcGate::endOutsidePass()
{
    if (onGuiThread()) {
        outside_.timedOut = false;
        outside_.reads.clear();
    }
}

void RuvMcGate::reset()
{
    mcSilent_.store(false);
    passes_.clear();
    outside_ = Pass(Kind::Operator, false, false, {});
    ownError_ = 0;
    RuvNetworkChanges::setRefused({});
    contexts_.clear();
}

void RuvMcGate::setCallWatch(CallWatch *watch) { callWatch_.store(watch); }

RuvMcGate::CallWatch *RuvMcGate::guiCallWatch()
{
    CallWatch *watch = callWatch_.load(std::memory_order_relaxed);
    return watch && onGuiThread() ? watch : nullptr;
}

RuvMcGate::CallWatch *RuvMcGate::callWatchHere()
{
    CallWatch *watch = callWatch_.load(std::memory_order_relaxed);
    return watch && (watch->everyThread() || onGuiThread()) ? watch : nullptr;
}

// The sources built after this one in the same unit call the console's.
#define OAM_sr_lasterr RuvMcGate::lastError
