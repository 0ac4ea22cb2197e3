/*
 * Keeps the history of records and the counters under one mutex, and lets callers block until the
 * history holds what they look for. An add numbers the record, counts it, keeps it if the recorder
 * was made to, and then wakes the waiters, who test their condition again under the same lock.
 * Readers hand out copies, so a result stays as it was while further records come in.
 */
#include "recorder.h"

#include <algorithm>
#include <iterator>

#include "runtime/framing.h"

namespace mcsim {

namespace {

// Each kind's name and the counter its records count in.
struct KindRow {
    RecordKind kind;
    const char *name;
    uint32_t Counters::*count;
};

constexpr KindRow kKinds[] = {
    {RecordKind::Connect, "connect", &Counters::connections},
    {RecordKind::Disconnect, "disconnect", &Counters::disconnects},
    {RecordKind::Received, "received", &Counters::received},
    {RecordKind::Sent, "sent", &Counters::sent},
    {RecordKind::Violation, "violation", &Counters::violations},
};

const KindRow *FindKind(RecordKind kind)
{
    const auto *row =
        std::find_if(std::begin(kKinds), std::end(kKinds), [kind](const KindRow &k) { return k.kind == kind; });
    return row == std::end(kKinds) ? nullptr : row;
}

}  // namespace

const char *RecordKindName(RecordKind kind)
{
    const KindRow *row = FindKind(kind);
    return row ? row->name : "?";
}

bool Match::operator()(const Record &r) const
{
    return r.index >= from && (!kind || r.kind == *kind) && (conn == kAnyConn || r.conn == conn) &&
           (!mt || r.mt == *mt) && (!sn || r.sn == *sn);
}

void Recorder::add(Record r)
{
    {
        std::lock_guard lock(mu_);
        r.index = next_++;
        Counters &c = state_.counters;
        // A kind without a row in the table raises no counter, but the record still takes an
        // index.
        if (const KindRow *row = FindKind(r.kind))
            ++(c.*row->count);
        if (r.kind == RecordKind::Received) {
            c.registers += r.mt == MT_API_REGISTER;
            c.keepAlives += r.mt == MT_API_KEEP_ALIVE;
            c.unregs += r.mt == MT_API_UNREG;
        }
        // With keep_ false the record ends here: searches find nothing, while the counters and
        // size() go on.
        if (keep_)
            state_.records.push_back(std::move(r));
    }
    // The lock is released by now, so a woken waiter does not run straight into it.
    cv_.notify_all();
}

void Recorder::clear()
{
    std::lock_guard lock(mu_);
    state_ = State{};
    next_ = 0;
}

bool Recorder::waitFor(const std::function<bool(const State &)> &pred, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, timeout, [&] { return pred(state_); });
}

std::optional<Record> Recorder::waitForRecord(const Match &m, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mu_);
    std::optional<Record> found;
    // Kept outside the predicate so that a wake-up goes on where the last one stopped: with
    // records 0 to 4 tested, the next one starts at 5.
    std::size_t scanned = m.from;
    cv_.wait_for(lock, timeout, [&] {
        for (; scanned < state_.records.size(); ++scanned) {
            if (m(state_.records[scanned])) {
                found = state_.records[scanned];
                return true;
            }
        }
        return false;
    });
    return found;
}

std::vector<Record> Recorder::records() const
{
    std::lock_guard lock(mu_);
    return state_.records;
}

std::vector<Record> Recorder::find(const Match &m) const
{
    std::lock_guard lock(mu_);
    std::vector<Record> out;
    std::copy_if(state_.records.begin(), state_.records.end(), std::back_inserter(out), m);
    return out;
}

std::size_t Recorder::count(const Match &m) const
{
    std::lock_guard lock(mu_);
    return static_cast<std::size_t>(std::count_if(state_.records.begin(), state_.records.end(), m));
}

Counters Recorder::counters() const
{
    std::lock_guard lock(mu_);
    return state_.counters;
}

std::size_t Recorder::size() const
{
    std::lock_guard lock(mu_);
    // The next index, not the length of the vector, so records that were not kept count too.
    return next_;
}

std::vector<std::string> Recorder::violations() const
{
    std::lock_guard lock(mu_);
    std::vector<std::string> out;
    for (const Record &r : state_.records)
        if (r.kind == RecordKind::Violation)
            out.push_back("conn " + std::to_string(r.conn) + ": " + r.note);
    return out;
}

}  // namespace mcsim
