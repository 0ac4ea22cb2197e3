// The MC's own settings: configuration records of the MC and the PRD
// units, the MC log (size, lifetime, text in pieces), NET1 connection
// settings per board, and operator authentication by password digest.
#include "families.h"
#include "mc_model.h"
#include "server.h"

#include <algorithm>
#include <cstdio>

namespace mcsim {

// ---- Model ---------------------------------------------------------------------------

const std::vector<uint8_t> &CfgWidths(CfgKind kind)
{
    // Each list gives the byte widths of a record's fields in wire order. The set and get handlers
    // walk the same list, so it fixes both layouts: McImm takes 9 bytes, McDef 34, PrdImm 8 and
    // PrdDef 36. The lists are static because callers receive a reference.
    static const std::vector<uint8_t> kMcImm{1, 1, 1, 2, 2, 2};
    static const std::vector<uint8_t> kMcDef{4, 4, 4, 2, 2, 2, 4, 4, 4, 4};
    static const std::vector<uint8_t> kPrdImm{1, 1, 2, 2, 2};
    static const std::vector<uint8_t> kPrdDef{4, 4, 4, 2, 2, 4, 4, 4, 4, 4};
    switch (kind) {
    case CfgKind::McImm: return kMcImm;
    case CfgKind::McDef: return kMcDef;
    case CfgKind::PrdImm: return kPrdImm;
    case CfgKind::PrdDef: return kPrdDef;
    }
    return kMcImm;
}

// Each default row needs one value per entry in CfgWidths. Sets go to cfgs_ and leave these rows
// alone, so a read of the defaults still finds them later.
McModel::McModel()
    : defaults_{
          {CfgKind::McImm, {1, 0, 1, 10, 3, 22}},
          {CfgKind::McDef, {4096, 9002, 9001, 8, 4, 2, 65536, 1024, 65536, 1024}},
          {CfgKind::PrdImm, {1, 1, 10, 3, 22}},
          {CfgKind::PrdDef, {4096, 9102, 9101, 8, 2, 9200, 65536, 1024, 65536, 1024}},
      },
      mcVersion_(0x02001A07),  // 2.0.26.7
      prdVersion_(0x01020005), // 1.2.0.5
      logLife_(30)
{
}

namespace {

bool IsPrd(CfgKind kind) { return kind == CfgKind::PrdImm || kind == CfgKind::PrdDef; }
// The constructor starts logLife_ at the same number; change both together, or an unset lifetime
// will differ from its reported default.
constexpr int32_t kDefaultLogLife = 30;

}  // namespace

// Returns a copy, because the lock is released on return and another thread may then replace the
// record.
CfgValues McModel::cfg(CfgKind kind, uint8_t prd, bool defaults) const
{
    std::lock_guard lock(mu_);
    if (!defaults) {
        // The MC's own kinds are filed under unit 0 whatever prd says; only PRD kinds have a
        // record per unit. setCfg builds its key the same way.
        const auto it = cfgs_.find({kind, IsPrd(kind) ? prd : uint8_t{0}});
        if (it != cfgs_.end())
            return it->second;
    }
    // Reached for a defaults read and for a record not set yet. at() throws for a kind without a
    // row in the constructor.
    return defaults_.at(kind);
}

void McModel::setCfg(CfgKind kind, uint8_t prd, CfgValues values)
{
    // Forces one value per field: a short list is filled with zeros, a long one is cut. For
    // PrdImm, {1, 0} becomes {1, 0, 0, 0, 0}.
    values.resize(CfgWidths(kind).size());
    std::lock_guard lock(mu_);
    cfgs_[{kind, IsPrd(kind) ? prd : uint8_t{0}}] = std::move(values);
}

// One version serves all PRD units; it is not kept per unit.
uint32_t McModel::version(bool prd) const
{
    std::lock_guard lock(mu_);
    return prd ? prdVersion_ : mcVersion_;
}

void McModel::setVersion(bool prd, uint32_t rvr)
{
    std::lock_guard lock(mu_);
    (prd ? prdVersion_ : mcVersion_) = rvr;
}

int32_t McModel::logLife(bool defaults) const
{
    std::lock_guard lock(mu_);
    return defaults ? kDefaultLogLife : logLife_;
}

void McModel::setLogLife(int32_t days)
{
    std::lock_guard lock(mu_);
    logLife_ = days;
}

namespace {

// Packs the date into decimal digits: 2024, 3, 7 gives 20240307. The largest year still fits in 32
// bits.
uint32_t DayKey(uint16_t year, uint8_t month, uint8_t day) { return uint32_t{year} * 10000 + month * 100u + day; }

// A day's log when none was set: numbered lines stamped with the date.
std::string GeneratedLog(uint16_t year, uint8_t month, uint8_t day)
{
    // Depends on the date alone, so the size request and later text requests, which each build the
    // text anew, agree with one another.
    std::string text;
    for (unsigned i = 0; i < 60; ++i) {
        char line[96];
        // With i below 60 the hour stays 00 and the minute equals i. For an ordinary date a line
        // is 50 bytes with its line end, so the whole text is 3000 bytes.
        std::snprintf(line, sizeof line, "%04u-%02u-%02u %02u:%02u:00 MC event %04u: link check ok\r\n", unsigned{year},
                      unsigned{month}, unsigned{day}, i / 60 % 24, i % 60, i);
        text += line;
    }
    return text;
}

}  // namespace

// The lock covers only the lookup; generating the text needs no shared state and runs outside it.
// A stored text wins even when it is empty.
std::string McModel::logText(uint16_t year, uint8_t month, uint8_t day) const
{
    {
        std::lock_guard lock(mu_);
        const auto it = logs_.find(DayKey(year, month, day));
        if (it != logs_.end())
            return it->second;
    }
    return GeneratedLog(year, month, day);
}

void McModel::setLogText(uint16_t year, uint8_t month, uint8_t day, std::string text)
{
    std::lock_guard lock(mu_);
    logs_[DayKey(year, month, day)] = std::move(text);
}

std::optional<Net1Conn> McModel::net1(BoardKey board) const
{
    std::lock_guard lock(mu_);
    const auto it = net1_.find(board);
    if (it == net1_.end())
        return std::nullopt;
    return it->second;
}

void McModel::setNet1(BoardKey board, Net1Conn conn)
{
    std::lock_guard lock(mu_);
    net1_[board] = std::move(conn);
}

void McModel::setOperator(const std::string &user, const std::string &md5Hex)
{
    std::lock_guard lock(mu_);
    operators_[user] = md5Hex;
}

void McModel::removeOperator(const std::string &user)
{
    std::lock_guard lock(mu_);
    operators_.erase(user);
}

// An exact comparison, so the case of the hex digits matters. An unknown user and a wrong digest
// both give false.
bool McModel::checkOperator(const std::string &user, const std::string &md5Hex) const
{
    std::lock_guard lock(mu_);
    const auto it = operators_.find(user);
    return it != operators_.end() && it->second == md5Hex;
}

// ---- Answers ----------------------------------------------------------------------------

namespace {

// A configuration record's set and get requests.
struct CfgMts {
    CfgKind kind;
    uint16_t set, get;
    bool versioned;  // the get answer's Rvr carries the version
};
// InstallCfg registers a set and a get handler for each row. A new kind also needs its widths in
// CfgWidths and its defaults in the constructor.
constexpr CfgMts kCfgMts[] = {
    {CfgKind::McImm, kMtSetMcImm, kMtGetMcImm, true},
    {CfgKind::McDef, kMtSetMcDef, kMtGetMcDef, false},
    {CfgKind::PrdImm, kMtSetPrdImm, kMtGetPrdImm, true},
    {CfgKind::PrdDef, kMtSetPrdDef, kMtGetPrdDef, false},
};

// Widths other than 1 and 2 count as four bytes, as in WriteWidth; the two must stay in step.
uint32_t ReadWidth(Reader &r, uint8_t width)
{
    switch (width) {
    case 1: return r.u8();
    case 2: return r.u16();
    default: return r.u32();
    }
}

// Narrow fields keep the low bytes: 0x12345 written with width 2 becomes 0x2345.
void WriteWidth(Writer &w, uint8_t width, uint32_t v)
{
    switch (width) {
    case 1: w.u8(static_cast<uint8_t>(v)); break;
    case 2: w.u16(static_cast<uint16_t>(v)); break;
    default: w.u32(v); break;
    }
}

void InstallCfg(Server &server, const CfgMts &m)
{
    const CfgKind kind = m.kind;
    const bool prd = IsPrd(kind);
    server.on(m.set, [kind, prd](Call &call) {
        Reader r(call.request.body());
        // Only PRD requests begin with a unit number; for the MC's records no byte is consumed
        // here.
        const uint8_t n = prd ? r.u8() : 0;
        CfgValues values;
        for (uint8_t w : CfgWidths(kind))
            values.push_back(ReadWidth(r, w));
        // One check after all the reads is enough, and it comes before the store, so a short
        // request leaves the old record whole.
        if (!r.ok()) {
            call.reply.ret = kRetRefused;
            return;
        }
        call.network.mc().setCfg(kind, n, std::move(values));
    });
    const bool versioned = m.versioned;
    server.on(m.get, [kind, prd, versioned](Call &call) {
        Reader r(call.request.body());
        const uint8_t n = prd ? r.u8() : 0;
        const uint8_t getdefault = r.u8();
        if (!r.ok()) {
            call.reply.ret = kRetRefused;
            return;
        }
        McModel &mc = call.network.mc();
        const CfgValues values = mc.cfg(kind, n, getdefault != 0);
        const auto &widths = CfgWidths(kind);
        // The widths drive the loop, not the values, so the answer has its full length even if
        // fewer values are held.
        for (std::size_t i = 0; i < widths.size(); ++i)
            WriteWidth(call.reply.body, widths[i], i < values.size() ? values[i] : 0);
        if (versioned)
            call.reply.rvr = mc.version(prd);
    });
}

struct Day {
    uint16_t year;
    uint8_t month, day;
};

// The order of the reads is the wire order, four bytes in all. The caller must check r.ok() before
// using the result.
Day ReadDay(Reader &r)
{
    Day d;
    d.year = r.u16();
    d.month = r.u8();
    d.day = r.u8();
    return d;
}

BoardKey ReadBoard(Reader &r)
{
    BoardKey b;
    b.node = r.u8();
    b.board = r.u8();
    b.type = r.u8();
    return b;
}

}  // namespace

void InstallMcFamily(Server &server)
{
    for (const CfgMts &m : kCfgMts)
        InstallCfg(server, m);

    server.on(kMtGetLogSize, [](Call &call) {
        Reader r(call.request.body());
        const Day d = ReadDay(r);
        if (!r.ok()) {
            call.reply.ret = kRetRefused;
            return;
        }
        call.reply.body.i32(static_cast<int32_t>(call.network.mc().logText(d.year, d.month, d.day).size()));
    });
    // The text of [start, end), cut at the log's end and at one piece.
    server.on(kMtGetLogText, [](Call &call) {
        Reader r(call.request.body());
        const Day d = ReadDay(r);
        const uint32_t start = r.u32();
        const uint32_t end = r.u32();
        // Without the order test, end - start would wrap to a huge unsigned length. Equal bounds
        // are allowed and give an empty answer.
        if (!r.ok() || end < start) {
            call.reply.ret = kRetRefused;
            return;
        }
        const std::string text = call.network.mc().logText(d.year, d.month, d.day);
        // A start at or beyond the end of the log is answered with an empty body, not refused; the
        // test also keeps text.size() - start from wrapping.
        if (start < text.size()) {
            // For a 3000-byte log, start 2990 and end 4000 ask for 1010 bytes; 10 remain, so at
            // most 10 are sent.
            const std::size_t n = std::min<std::size_t>({end - start, text.size() - start, kLogPiece});
            call.reply.body.bytes({reinterpret_cast<const uint8_t *>(text.data()) + start, n});
        }
    });
    server.on(kMtSetLogLife, [](Call &call) {
        Reader r(call.request.body());
        const int32_t days = r.i32();
        if (!r.ok()) {
            call.reply.ret = kRetRefused;
            return;
        }
        call.network.mc().setLogLife(days);
    });
    server.on(kMtGetLogLife, [](Call &call) {
        Reader r(call.request.body());
        const uint8_t getdefault = r.u8();
        if (!r.ok()) {
            call.reply.ret = kRetRefused;
            return;
        }
        call.reply.body.i32(call.network.mc().logLife(getdefault != 0));
    });

    server.on(kMtSetNet1Conn, [](Call &call) {
        Reader r(call.request.body());
        const BoardKey b = ReadBoard(r);
        Net1Conn conn;
        conn.ip = r.text(kNodeIpSize);
        conn.port = r.i32();
        if (!r.ok()) {
            call.reply.ret = kRetRefused;
            return;
        }
        call.network.mc().setNet1(b, std::move(conn));
    });
    server.on(kMtGetNet1Conn, [](Call &call) {
        Reader r(call.request.body());
        const BoardKey b = ReadBoard(r);
        if (!r.ok()) {
            call.reply.ret = kRetRefused;
            return;
        }
        // A stored setting comes first, then the node's own address with a port offset by the
        // board number, so board 3 gets kNet1DefaultPort + 3. For an unknown node the answer is a
        // default Net1Conn, not a refusal.
        Net1Conn conn;
        if (const auto stored = call.network.mc().net1(b))
            conn = *stored;
        else if (const auto node = call.network.node(b.node))
            conn = {node->ip, kNet1DefaultPort + b.board};
        call.reply.body.text(conn.ip, kNodeIpSize).i32(conn.port);
    });

    // The digest is compared as text: the MC never sees the password.
    server.on(kMtUserAuth, [](Call &call) {
        Reader r(call.request.body());
        const std::string user = r.text(32);
        const std::string digest = r.text(48);
        // A short request, an unknown user and a wrong digest share one return code, so the client
        // cannot tell them apart.
        if (!r.ok() || !call.network.mc().checkOperator(user, digest))
            call.reply.ret = kRetAuthRefused;
    });
}

}  // namespace mcsim
