// The M3GC unit requests (settings, H.324M settings, board assignment and
// connection states) and the video configuration of a 3G board, kept in the
// network's M3gModel so that a write is seen by the next read; and the
// reporter that sends the boards' connection and statistics indications.
#include "families.h"
#include "m3g_model.h"
#include "server.h"

#include <algorithm>

namespace mcsim {

// ---- Model ------------------------------------------------------------------------

std::optional<M3gUnitState> M3gModel::unit(uint8_t number) const
{
    std::lock_guard<std::mutex> lock(mu_);
    const auto it = units_.find(number);
    if (it == units_.end())
        return std::nullopt;
    // The caller gets a copy, so it can go on reading the state after the lock is released, but
    // won't see later changes.
    return it->second;
}

// A board without stored settings gets the defaults below; they are not written to the map, so it
// holds only what was set.
M3gVideo M3gModel::video(M3gAddr addr) const
{
    std::lock_guard<std::mutex> lock(mu_);
    const auto it = video_.find(addr);
    if (it != video_.end())
        return it->second;
    // Receive slots and buffers per format, largest format last.
    return M3gVideo{32, 16, 8, 4, 2, 64, 32, 16, 8, 4};
}

void M3gModel::setVideo(M3gAddr addr, const M3gVideo &video)
{
    std::lock_guard<std::mutex> lock(mu_);
    video_[addr] = video;
}

// False means an unknown unit or a board not assigned to it. Setting the state a board already has
// succeeds but leaves stCnt alone, so the count tells real transitions: 2, 2, 1 on a board in
// state 0 adds two.
bool M3gModel::setConn(uint8_t unit, M3gAddr addr, uint8_t st)
{
    std::lock_guard<std::mutex> lock(mu_);
    const auto u = units_.find(unit);
    if (u == units_.end())
        return false;
    const auto b = u->second.boards.find(addr);
    if (b == u->second.boards.end())
        return false;
    if (b->second.st != st) {
        b->second.st = st;
        ++b->second.stCnt;
    }
    return true;
}

// Each call moves the simulated statistics on one step, whoever makes it, and returns copies that
// can be sent without the lock. Statistics are keyed by board address alone, so a board assigned
// to two units advances twice per call.
std::vector<M3gReport> M3gModel::advance()
{
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<M3gReport> out;
    for (const auto &[number, unit] : units_)
        for (const auto &[addr, conn] : unit.boards) {
            // A board seen for the first time gets its statistics entry here.
            M3gStats &s = stats_[addr];
            // CPU load wanders, throughput steady, frame counters rise.
            s[0] = 10 + (s[0] + 7) % 60;
            // The load stays within 10 to 69 once stepped: from 17 it goes to 34, 51, 68, then 10
            // + 75 % 60 = 25.
            s[1] = 2048;
            s[2] = 1024;
            s[3] = 512;
            for (std::size_t i = 4; i < kM3gStatFields; ++i)
                s[i] += static_cast<int32_t>(i);
            // Field i grows by i per step, so field 4 gains 4 and field 5 gains 5, which keeps the
            // counters distinguishable.
            out.push_back(M3gReport{number, addr, conn, s});
        }
    return out;
}

void M3gModel::clear()
{
    std::lock_guard<std::mutex> lock(mu_);
    units_.clear();
    video_.clear();
    stats_.clear();
}

// ---- Reporter ---------------------------------------------------------------------

M3gReporter::M3gReporter(Server &server, std::chrono::milliseconds period)
    : server_(server), period_(period), thread_([this] { run(); })
{
}

// The flag is set under the mutex so that run() can't miss it between testing its predicate and
// going to sleep. The join waits for a round of sending already under way.
M3gReporter::~M3gReporter()
{
    {
        std::lock_guard<std::mutex> lock(mu_);
        stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

// Wakes the thread so a new period takes effect at once instead of after the old wait; setting the
// same period again does not restart the wait.
void M3gReporter::setPeriod(std::chrono::milliseconds period)
{
    {
        std::lock_guard<std::mutex> lock(mu_);
        period_ = period;
    }
    cv_.notify_all();
}

std::size_t M3gReporter::sendNow()
{
    std::size_t sent = 0;
    // Taken once, before the connection loop, so every connection is told the same figures. The
    // statistics advance even when nobody is connected.
    const std::vector<M3gReport> reports = server_.network().m3g().advance();
    for (ConnId conn : server_.connections())
        for (const M3gReport &r : reports) {
            Writer st;
            st.u8(r.unit).u8(r.addr.node).u8(r.addr.board).u8(0).u8(r.conn.st).u32(r.conn.stCnt);
            Writer stats;
            stats.u8(r.unit).u8(r.addr.node).u8(r.addr.board).u8(0);
            for (int32_t v : r.stats)
                stats.i32(v);
            // Counts indications accepted, not boards: two connections and three boards give at
            // most 12.
            sent += server_.injectIndication(conn, kMtM3gcConnInd, st.data()).has_value();
            sent += server_.injectIndication(conn, kMtM3gcStatInd, stats.data()).has_value();
        }
    return sent;
}

std::optional<std::size_t> SetM3gConnState(Server &server, uint8_t unit, uint8_t node, uint8_t board, uint8_t st)
{
    M3gModel &model = server.network().m3g();
    const M3gAddr addr{node, board};
    // The model changes first, so a client that queries on receiving the indication finds the new
    // state.
    if (!model.setConn(unit, addr, st))
        return std::nullopt;
    const auto state = model.unit(unit);
    const M3gConn conn = state ? state->boards.at(addr) : M3gConn{};
    Writer w;
    w.u8(unit).u8(node).u8(board).u8(0).u8(conn.st).u32(conn.stCnt);
    std::size_t sent = 0;
    // The indication goes out even if the state was the same as before; its count then simply
    // repeats.
    for (ConnId id : server.connections())
        sent += server.injectIndication(id, kMtM3gcConnInd, w.data()).has_value();
    return sent;
}

void M3gReporter::run()
{
    std::unique_lock<std::mutex> lock(mu_);
    while (!stop_) {
        // The copy lets the predicate notice a change of period_ while waiting.
        const auto period = period_;
        if (cv_.wait_for(lock, period, [&] { return stop_ || period_ != period; }))
            continue;  // stopped, or a new period starts counting now
        // Sending happens without the mutex, so setPeriod() isn't held up by it; the loop tests
        // stop_ again after relocking.
        lock.unlock();
        sendNow();
        lock.lock();
    }
}

// ---- Requests ---------------------------------------------------------------------

namespace {

// True only if the body was long enough and fully used, so call it after the last read; trailing
// bytes are refused too.
bool Done(const Reader &r) { return r.ok() && r.remaining() == 0; }

// Looks in the network's configured units, not in the model's own map.
bool UnitKnown(Network &net, uint8_t number)
{
    const auto units = net.m3gcs();
    return std::any_of(units.begin(), units.end(), [&](const Unit &u) { return u.number == number; });
}

bool IsM3g(Network &net, M3gAddr a)
{
    const auto b = net.board(a.node, SlotAddr{SlotGroup::C, a.board});
    return b && b->type == kBrdM3g;
}

M3gAddr ReadAddr(Reader &r)
{
    M3gAddr a;
    a.node = r.u8();
    a.board = r.u8();
    r.u8();  // sub-number: 0 from the library
    return a;
}

// A unit request: the unit must be one of the MC's; fn reads the rest of the
// body, changes or reads the unit and writes the answer's body.
template <class Fn>
void OnUnit(Call &call, Fn &&fn)
{
    // Handlers share these checks; what fn returns becomes the result code of the answer.
    Reader r(call.request.body());
    const uint8_t number = r.u8();
    if (!r.ok()) {
        call.reply.ret = kRetM3gBadArg;
        return;
    }
    if (!UnitKnown(call.network, number)) {
        call.reply.ret = kRetM3gNoUnit;
        return;
    }
    call.reply.ret = call.network.m3g().withUnit(number, [&](M3gUnitState &u) { return fn(r, u); });
}

void SetCfg(Call &call)
{
    OnUnit(call, [](Reader &r, M3gUnitState &u) -> int16_t {
        const uint8_t console = r.u8();
        const uint8_t level = r.u8();
        // Tested before anything is stored, so a malformed request leaves both settings as they
        // were.
        if (!Done(r))
            return kRetM3gBadArg;
        u.consoleOut = console;
        u.logLevel = level;
        return 0;
    });
}

void GetCfg(Call &call)
{
    Writer &w = call.reply.body;
    OnUnit(call, [&](Reader &r, M3gUnitState &u) -> int16_t {
        if (!Done(r))
            return kRetM3gBadArg;
        w.u8(u.consoleOut).u8(u.logLevel).text(u.softwareVer, kM3gVerSize).text(u.libVer, kM3gVerSize);
        return 0;
    });
}

void SetH324(Call &call)
{
    OnUnit(call, [](Reader &r, M3gUnitState &u) -> int16_t {
        const auto b = r.bytes(kH324Size);
        if (!Done(r))
            return kRetM3gBadArg;
        // Copied only after the length check has passed.
        std::copy(b.begin(), b.end(), u.h324.begin());
        return 0;
    });
}

void GetH324(Call &call)
{
    Writer &w = call.reply.body;
    OnUnit(call, [&](Reader &r, M3gUnitState &u) -> int16_t {
        if (!Done(r))
            return kRetM3gBadArg;
        w.bytes(u.h324);
        return 0;
    });
}

void Assign(Call &call, bool add)
{
    Network &net = call.network;
    OnUnit(call, [&](Reader &r, M3gUnitState &u) -> int16_t {
        const M3gAddr a = ReadAddr(r);
        if (!Done(r))
            return kRetM3gBadArg;
        if (!IsM3g(net, a))
            return kRetM3gNotM3g;
        const bool has = u.boards.count(a) != 0;
        // Adding needs the board absent and deleting needs it present, so equality is the error in
        // both cases: has and add both true means already assigned.
        if (has == add)
            return add ? kRetM3gAssigned : kRetM3gNotAssigned;
        // A new assignment starts from a default connection state and count, while statistics kept
        // by address survive a removal.
        if (add)
            u.boards[a] = M3gConn{};
        else
            u.boards.erase(a);
        return 0;
    });
}

void GetBrdStatus(Call &call)
{
    Writer &w = call.reply.body;
    OnUnit(call, [&](Reader &r, M3gUnitState &u) -> int16_t {
        const M3gAddr want = ReadAddr(r);
        if (!Done(r))
            return kRetM3gBadArg;
        // Items are collected apart because the count goes ahead of them in the answer.
        Writer items;
        uint8_t count = 0;
        for (const auto &[a, conn] : u.boards) {
            // Either half of the address may be the wildcard on its own: wildcard node with board
            // 3 lists board 3 of every node. No match is still a success, with count 0.
            if ((want.node != kM3gWildcard && want.node != a.node) ||
                (want.board != kM3gWildcard && want.board != a.board))
                continue;
            items.u8(a.node).u8(a.board).u8(0).u8(conn.st).u32(conn.stCnt);
            ++count;
        }
        w.u8(count).bytes(items.data());
        return 0;
    });
}

void GetVideo(Call &call)
{
    Reader r(call.request.body());
    const M3gAddr a = ReadAddr(r);
    if (!Done(r)) {
        call.reply.ret = kRetM3gBadArg;
        return;
    }
    // The request names no unit, so the board only has to be a 3G board; it need not be assigned.
    if (!IsM3g(call.network, a)) {
        call.reply.ret = kRetM3gNotM3g;
        return;
    }
    for (int32_t v : call.network.m3g().video(a))
        call.reply.body.i32(v);
}

}  // namespace

void InstallM3gFamily(Server &server)
{
    server.on(kMtM3gcSetCfg, SetCfg);
    server.on(kMtM3gcGetCfg, GetCfg);
    server.on(kMtM3gcSetH324, SetH324);
    server.on(kMtM3gcGetH324, GetH324);
    // Adding and deleting share one handler body, told apart by the flag.
    server.on(kMtM3gcAddBrd, [](Call &c) { Assign(c, true); });
    server.on(kMtM3gcDelBrd, [](Call &c) { Assign(c, false); });
    server.on(kMtM3gcGetBrdStatus, GetBrdStatus);
    server.on(kMtM3gGetVideo, GetVideo);
}

}  // namespace mcsim
