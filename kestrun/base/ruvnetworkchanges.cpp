/*
 * Keeps two separate records for each unit, in arrays of atomics indexed by RuvUnit::index(): the
 * number of its latest change, and what the last list or the console itself said of its presence.
 * A change draws a number from the shared sequence, stores it for the unit and then runs the
 * listener. The listing and move marks touch neither the sequence nor the listener, so whoever
 * sets them must report a change separately. Invalid units are ignored on writing and read as 0 or
 * false.
 */
#include "ruvnetworkchanges.h"

#include <QCoreApplication>
#include <QMutex>

#include <atomic>

namespace {

// kNodes + 2 * kUnits must stay equal to RuvUnit::count() (8 + 32 + 32 = 72), which sizes the
// arrays.
constexpr int kNodes = 8;
constexpr int kUnits = 32;

std::atomic<quint64> sequence_{0};
std::atomic<quint64> changedAt_[RuvUnit::count()];
// 0 unknown, 1 listed, 2 not listed, 3 created here and not listed yet.
std::atomic<unsigned char> listed_[RuvUnit::count()];
// The console moved the unit to another address; its next list is awaited.
std::atomic<bool> moveExpected_[RuvUnit::count()];

thread_local RuvUnit refused_;

QMutex &listenerMutex()
{
    static QMutex m;
    return m;
}
std::function<void()> &listener()
{
    static std::function<void()> l;
    return l;
}

void tell()
{
    // The listener is copied under the lock and called after it is released, so it may call
    // setListener() itself without deadlocking.
    std::function<void()> l;
    {
        QMutexLocker lock(&listenerMutex());
        l = listener();
    }
    if (l)
        l();
}

}  // namespace

bool RuvUnit::valid() const { return index() >= 0; }

int RuvUnit::index() const
{
    // The kinds lie one after another: PRD 3 is 8 + 3 = 11 and M3GC 0 is 8 + 32 = 40; fromIndex()
    // undoes this.
    switch (kind) {
    case Node:
        return number >= 0 && number < kNodes ? number : -1;
    case Prd:
        return number >= 0 && number < kUnits ? kNodes + number : -1;
    case M3gc:
        return number >= 0 && number < kUnits ? kNodes + kUnits + number : -1;
    case None:
        break;
    }
    return -1;
}

RuvUnit RuvUnit::fromIndex(int index)
{
    if (index < 0 || index >= count())
        return {};
    if (index < kNodes)
        return {Node, index};
    if (index < kNodes + kUnits)
        return {Prd, index - kNodes};
    return {M3gc, index - kNodes - kUnits};
}

QString RuvUnit::text() const
{
    switch (kind) {
    case Node:
        return QCoreApplication::translate("QObject", "node %1").arg(number);
    case Prd:
        return QCoreApplication::translate("QObject", "PRD %1").arg(number);
    case M3gc:
        return QCoreApplication::translate("QObject", "M3GC %1").arg(number);
    case None:
        break;
    }
    return QString();
}

void RuvNetworkChanges::setRefused(RuvUnit unit) { refused_ = unit; }

RuvUnit RuvNetworkChanges::refused() { return refused_; }

quint64 RuvNetworkChanges::now() { return sequence_.load(); }

quint64 RuvNetworkChanges::changedAt(RuvUnit unit)
{
    const int i = unit.index();
    return i < 0 ? 0 : changedAt_[i].load();
}

void RuvNetworkChanges::changed(RuvUnit unit)
{
    const int i = unit.index();
    if (i < 0)
        return;
    // fetch_add returns the old value, so the first change stores 1 and 0 keeps meaning "never".
    changedAt_[i].store(sequence_.fetch_add(1) + 1);
    tell();
}

void RuvNetworkChanges::allChanged()
{
    const quint64 at = sequence_.fetch_add(1) + 1;
    for (auto &c : changedAt_)
        c.store(at);
    tell();
}

void RuvNetworkChanges::setListed(RuvUnit unit, bool listed)
{
    const int i = unit.index();
    if (i < 0)
        return;
    // A list read before the console's own add came back does not undo it.
    unsigned char was = listed_[i].load();
    // A failed exchange reloads was, so the test for 3 runs again on the present value and a
    // created() that slips in between is not overwritten by "not listed".
    while (!(was == 3 && !listed) && !listed_[i].compare_exchange_weak(was, listed ? 1 : 2)) {
    }
}

void RuvNetworkChanges::created(RuvUnit unit)
{
    const int i = unit.index();
    if (i >= 0)
        listed_[i].store(3);
}

bool RuvNetworkChanges::arrivalExpected(RuvUnit unit)
{
    const int i = unit.index();
    return i >= 0 && listed_[i].load() == 3;
}

void RuvNetworkChanges::moved(RuvUnit unit)
{
    const int i = unit.index();
    if (i >= 0)
        moveExpected_[i].store(true);
}

bool RuvNetworkChanges::takeMoveExpected(RuvUnit unit)
{
    const int i = unit.index();
    // Reading and clearing are one step, so two callers cannot both take the same move.
    return i >= 0 && moveExpected_[i].exchange(false);
}

void RuvNetworkChanges::forgetListed()
{
    for (auto &l : listed_)
        l.store(0);
    for (auto &m : moveExpected_)
        m.store(false);
}

bool RuvNetworkChanges::gone(RuvUnit unit)
{
    const int i = unit.index();
    return i >= 0 && listed_[i].load() == 2;
}

void RuvNetworkChanges::setListener(std::function<void()> l)
{
    QMutexLocker lock(&listenerMutex());
    listener() = std::move(l);
}

void RuvNetworkChanges::reset()
{
    sequence_.store(0);
    for (auto &c : changedAt_)
        c.store(0);
    forgetListed();
}
