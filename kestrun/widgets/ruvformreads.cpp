/*
 * Keeps, for each form, the change number every unit was read at, and compares it with the
 * network's latest change to tell which values are stale. A Filling puts itself on a list of its
 * own thread; readAnswered() finds the innermost one there and stamps its form. Stamps are guarded
 * by each form's mutex, the list of living forms by a global one, since the gate may call from any
 * thread.
 */
#include "ruvformreads.h"

#include <QWidget>

#include <algorithm>
#include <vector>

#include "ruvmcgate.h"

namespace {

// Every form alive, for the title marks (GUI thread and gate, any thread).
QMutex &openFormsMutex()
{
    static QMutex m;
    return m;
}
std::vector<RuvFormReads *> &openForms()
{
    static std::vector<RuvFormReads *> f;
    return f;
}

// The fills open on this thread, innermost last.
thread_local std::vector<RuvFormReads::Filling *> fillings_;

}  // namespace

// ---- Stamp ------------------------------------------------------------------------------

RuvFormReads::Stamp RuvFormReads::Stamp::now()
{
    Stamp s;
    s.setBase(RuvNetworkChanges::now());
    return s;
}

quint64 RuvFormReads::Stamp::readAt(RuvUnit unit) const
{
    const int i = unit.index();
    if (i < 0)
        return base_;
    // Stored one higher so that 0 can mean not read on its own: a read at 7 is kept as 8 and given
    // back as 7, and a read at 0 is kept as 1.
    return at_[i] ? at_[i] - 1 : base_;
}

bool RuvFormReads::Stamp::changedSince(RuvUnit unit) const
{
    if (!unit.valid())
        return false;
    if (RuvNetworkChanges::gone(unit) || !any_)
        return true;
    // Strictly later: with a read at 7, a change at 7 is already in the values, a change at 8 is
    // not.
    return RuvNetworkChanges::changedAt(unit) > readAt(unit);
}

void RuvFormReads::Stamp::setRead(RuvUnit unit, quint64 at)
{
    const int i = unit.index();
    if (i < 0)
        return;
    // The later read wins: after a read at 9, an answer sent at 6 leaves the stored 10 as it is.
    at_[i] = std::max(at_[i], at + 1);
    any_ = true;
}

void RuvFormReads::Stamp::setBase(quint64 base)
{
    base_ = base;
    any_ = true;
}

// ---- RuvFormReads ------------------------------------------------------------------------

RuvFormReads::RuvFormReads(QWidget *owner) : owner_(owner)
{
    QMutexLocker lock(&openFormsMutex());
    openForms().push_back(this);
}

RuvFormReads::~RuvFormReads()
{
    // Waits for a running changedIn() or hasForms(), which use the listed forms under this lock.
    QMutexLocker lock(&openFormsMutex());
    auto &f = openForms();
    f.erase(std::remove(f.begin(), f.end(), this), f.end());
}

RuvFormReads::Filling::Filling(RuvFormReads &reads) : reads_(reads), token_(RuvMcGate::actionToken())
{
    // What the fill does not read one by one it shows as of now.
    QMutexLocker lock(&reads_.mutex_);
    reads_.stamp_.setBase(RuvNetworkChanges::now());
    lock.unlock();
    fillings_.push_back(this);
}

RuvFormReads::Filling::~Filling()
{
    // Taken out by value, so it need not be the last on the list.
    fillings_.erase(std::remove(fillings_.begin(), fillings_.end(), this), fillings_.end());
    RuvMcGate::postMarks();
}

void RuvFormReads::stampRead(RuvUnit unit, quint64 at)
{
    if (!unit.valid())
        return;
    bool wasChanged = false;
    {
        QMutexLocker lock(&mutex_);
        // Asked before setRead(), which would hide the change. The marks are posted only when a
        // stale unit became fresh, and after the lock is released.
        wasChanged = read_[unit.index()] && stamp_.changedSince(unit);
        stamp_.setRead(unit, at);
        read_[unit.index()] = true;
    }
    if (wasChanged)
        RuvMcGate::postMarks();
}

bool RuvFormReads::fill(const std::function<bool()> &read)
{
    bool ok = false;
    {
        // The scope ends before forget(), so the fill is off the thread's list when the stamp is
        // cleared.
        Filling filling(*this);
        ok = read();
    }
    if (!ok)
        forget();
    return ok;
}

void RuvFormReads::markRead(RuvUnit unit) { stampRead(unit, RuvNetworkChanges::now()); }

void RuvFormReads::markRead(RuvUnit unit, quint64 at) { stampRead(unit, at); }

void RuvFormReads::forget()
{
    {
        QMutexLocker lock(&mutex_);
        // A default stamp has any_ false, so each valid unit counts as changed until the next fill
        // or markRead().
        stamp_ = Stamp();
        read_.fill(false);
    }
    RuvMcGate::postMarks();
}

RuvFormReads::Stamp RuvFormReads::stamp() const
{
    QMutexLocker lock(&mutex_);
    return stamp_;
}

QList<RuvUnit> RuvFormReads::changedSinceRead() const
{
    QList<RuvUnit> out;
    QMutexLocker lock(&mutex_);
    for (int i = 0; i < RuvUnit::count(); ++i) {
        const RuvUnit unit = RuvUnit::fromIndex(i);
        if (read_[i] && stamp_.changedSince(unit))
            out << unit;
    }
    return out;
}

bool RuvFormReads::everRead() const
{
    QMutexLocker lock(&mutex_);
    return std::any_of(read_.begin(), read_.end(), [](bool r) { return r; });
}

QList<RuvUnit> RuvFormReads::changedIn(const QWidget *window)
{
    QList<RuvUnit> out;
    QMutexLocker lock(&openFormsMutex());
    // The list's lock is held while changedSinceRead() takes each form's own. Keep this order:
    // taking the list's lock under a form's mutex could deadlock.
    for (const RuvFormReads *f : openForms()) {
        const QWidget *owner = f->owner_.data();
        if (!owner || owner->window() != window)
            continue;
        // Two forms of one window may have read the same unit; it is listed once.
        for (const RuvUnit &u : f->changedSinceRead())
            if (!out.contains(u))
                out << u;
    }
    std::sort(out.begin(), out.end(), [](const RuvUnit &a, const RuvUnit &b) { return a.index() < b.index(); });
    return out;
}

bool RuvFormReads::hasForms(const QWidget *window)
{
    QMutexLocker lock(&openFormsMutex());
    return std::any_of(openForms().begin(), openForms().end(), [window](const RuvFormReads *f) {
        const QWidget *owner = f->owner_.data();
        return owner && owner->window() == window;
    });
}

void RuvFormReads::readAnswered(RuvUnit unit, quint64 at, int result)
{
    // A failed read renews nothing, so the unit keeps its earlier stamp.
    if (result != 0 || !unit.valid() || fillings_.empty())
        return;
    Filling *filling = fillings_.back();
    // A read in a box's event loop opened during the fill is not the fill's.
    if (filling->token_ != RuvMcGate::actionToken())
        return;
    filling->reads_.stampRead(unit, at);
}
