// Board control: status (polled by the console every second), versions,
// SNTP, routes, the second network port, and the long operations (file
// transfer, firmware update, flash format) whose completion comes after a
// delay set per board or per node in the model, with the result set there
// too, and changes the board (see board_model.h).
#include "board_model.h"
#include "families.h"
#include "server.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <optional>

namespace mcsim {

BoardSettings &BoardSettingsOf(BoardCtl &ctl, uint8_t node, uint8_t bt, uint8_t b)
{
    auto [it, made] = ctl.boards.try_emplace({bt, b});
    if (made) {
        BoardSettings &s = it->second;
        s.hdVer = "HD1." + std::to_string(bt);
        s.brVer = "BR2.0";
        s.fwVer = "FW3.4." + std::to_string(b);
        // A DSP board's serial follows its capture mark (see SerialOf).
        if (bt != kBrdDsp)
            s.serial = "TV" + std::to_string(node) + "-" + std::to_string(bt) + "-" + std::to_string(b) + "-0001";
        // A time server and a second port of its own, so every board shows
        // values until a scenario or a setting gives others.
        s.sntpServer = "192.0.2.123";
        s.sntpInterval = 60;
        s.net2Ip = "10." + std::to_string(node) + "." + std::to_string(bt) + "." + std::to_string(b + 1);
        s.net2Mask = "255.255.255.0";
    }
    return it->second;
}

std::string NextFirmwareVersion(const std::string &version)
{
    constexpr std::size_t kField = 12;
    std::size_t digits = version.size();
    while (digits > 0 && version[digits - 1] >= '0' && version[digits - 1] <= '9')
        --digits;
    if (digits == version.size())
        return version.substr(0, kField - 2) + ".1";
    uint64_t number = 0;
    const auto [end, ec] = std::from_chars(version.data() + digits, version.data() + version.size(), number);
    std::string next = version.substr(0, digits) + (ec == std::errc() ? std::to_string(number + 1) : "0");
    // Past the field the number starts again rather than being cut.
    return next.size() <= kField ? next : version.substr(0, digits) + "0";
}

namespace {

// The slot a board of type bt and number b sits in on a node of type
// nodeType; nothing for the mother board and for numbers beyond the slot
// group.
std::optional<SlotAddr> SlotOf(uint8_t nodeType, uint8_t bt, uint8_t b)
{
    SlotAddr at;
    switch (bt) {
    case kBrdDsp:
    case kBrdXoip:
    case kBrdM3g:
        at = {SlotGroup::C, b};
        break;
    case kBrdPri:
    case kBrdSs7:
    case kBrdSip:
        at = {SignallingGroup(nodeType), b};
        break;
    case kBrdTrunk:
    case 9:   // trunk law
    case 12:  // trunk mix
    case 13:  // trunk law mix
    case 15:  // trunk high-impedance mix
        at = {SlotGroup::T, b};
        break;
    case 127:
        at = {SlotGroup::Slot2, 0};
        break;
    default:
        return std::nullopt;
    }
    if (!Network::slotInRange(at))
        return std::nullopt;
    return at;
}

struct BoardAt {
    uint8_t node = 0;
    uint8_t board = 0;
    uint8_t type = 0;
};

BoardAt ReadBoard(Reader &r)
{
    BoardAt a;
    a.node = r.u8();
    a.board = r.u8();
    a.type = r.u8();
    return a;
}

// Runs change(node, settings, reader) on the request's board under the
// model's lock, the reader standing behind the board address; Ret is
// kRetNoSuchNode for an unknown node and -1 for a body too short.
template <class Change>
void OnBoard(Call &call, Change change)
{
    Reader r(call.request.body());
    const BoardAt at = ReadBoard(r);
    const bool known = call.network.updateNode(at.node, [&](Node &node) {
        BoardSettings &s = BoardSettingsOf(node.boardCtl, at.node, at.type, at.board);
        change(node, s, r);
    });
    if (!known)
        call.reply.ret = kRetNoSuchNode;
    else if (!r.ok())
        call.reply.ret = kRetRefused;
}

void StopHd(Call &call)
{
    Reader r(call.request.body());
    const BoardAt at = ReadBoard(r);
    const std::optional<Node> node = call.network.node(at.node);
    const auto slot = node ? SlotOf(node->type, at.type, at.board) : std::nullopt;
    bool known = false;
    if (slot)
        known = call.network.setBoardStatus(at.node, *slot, 2);
    else
        known = call.network.updateNode(at.node, [](Node &node) { node.boardCtl.mbStatus = 2; });
    if (!known)
        call.reply.ret = kRetNoSuchNode;
}

// Mother board: the model's status; a slot board: the network's, 0
// (uninstalled) when the slot is empty or holds another type.
void GetHdStatus(Call &call)
{
    Reader r(call.request.body());
    const BoardAt at = ReadBoard(r);
    const std::optional<Node> node = call.network.node(at.node);
    if (!node || !r.ok()) {
        call.reply.ret = kRetNoSuchNode;
        return;
    }
    uint8_t status = node->boardCtl.mbStatus;
    if (at.type != kBrdMb) {
        const auto slot = SlotOf(node->type, at.type, at.board);
        const auto it = slot ? node->boards.find(*slot) : node->boards.end();
        status = it != node->boards.end() && it->second.type == at.type ? it->second.status : uint8_t{kBrdUninstalled};
    }
    call.reply.body.u8(status);
}

void SetSntp(Call &call)
{
    OnBoard(call, [](Node &, BoardSettings &s, Reader &r) {
        std::string server = r.text(kBrdTextSize);
        const uint32_t interval = r.u32();
        if (!r.ok())
            return;
        s.sntpServer = std::move(server);
        s.sntpInterval = interval;
    });
}

void GetSntp(Call &call)
{
    OnBoard(call, [&](Node &, BoardSettings &s, Reader &) {
        call.reply.body.text(s.sntpServer, kBrdTextSize).u32(s.sntpInterval);
    });
}

// The serial a board answers: the one set for it, else for a DSP board one
// beginning with "DSP", or with "CAP" while it answers as a capture board
// (the console picks the statistics view by that prefix).
std::string SerialOf(const Node &node, const BoardAt &at, const BoardSettings &s)
{
    if (!s.serial.empty() || at.type != kBrdDsp)
        return s.serial;
    const bool capture = node.stats.captureBoards.count(at.board) != 0;
    return std::string(capture ? "CAP" : "DSP") + std::to_string(at.node) + "-" + std::to_string(at.board) + "-0001";
}

void GetBrdInfo(Call &call)
{
    Reader peek(call.request.body());
    const BoardAt at = ReadBoard(peek);
    OnBoard(call, [&](Node &node, BoardSettings &s, Reader &) {
        call.reply.body.text(s.hdVer, 12).text(s.brVer, 12).text(s.fwVer, 12).text(SerialOf(node, at, s), 32).fill(
            4, 0);
    });
}

void GetRouteSize(Call &call)
{
    OnBoard(call, [&](Node &, BoardSettings &s, Reader &) {
        call.reply.body.u8(static_cast<uint8_t>(s.routes.size()));
    });
}

void GetRoute(Call &call)
{
    OnBoard(call, [&](Node &, BoardSettings &s, Reader &r) {
        const std::size_t start = r.u8();
        const std::size_t end = r.u8();
        if (!r.ok())
            return;
        const std::size_t last = std::min({end + 1, s.routes.size(), start + kRoutesPerAnswer});
        const std::size_t count = last > start ? last - start : 0;
        call.reply.body.u8(static_cast<uint8_t>(count));
        for (std::size_t i = start; i < start + count; ++i)
            call.reply.body.text(s.routes[i].to, kBrdTextSize).text(s.routes[i].gw, kBrdTextSize);
    });
}

void AddRoute(Call &call)
{
    OnBoard(call, [&](Node &, BoardSettings &s, Reader &r) {
        Route route{r.text(kBrdTextSize), r.text(kBrdTextSize)};
        if (!r.ok())
            return;
        if (s.routes.size() >= kMaxRoutes) {
            call.reply.ret = kRetRoutesFull;
            return;
        }
        s.routes.push_back(std::move(route));
    });
}

void DelRoute(Call &call)
{
    OnBoard(call, [&](Node &, BoardSettings &s, Reader &r) {
        const std::size_t start = r.u8();
        const std::size_t end = r.u8();
        if (!r.ok())
            return;
        if (start >= s.routes.size() || end < start) {
            call.reply.ret = kRetNoSuchRoute;
            return;
        }
        const std::size_t last = std::min(end + 1, s.routes.size());
        s.routes.erase(s.routes.begin() + static_cast<std::ptrdiff_t>(start),
                       s.routes.begin() + static_cast<std::ptrdiff_t>(last));
    });
}

void SetNet2(Call &call)
{
    OnBoard(call, [](Node &, BoardSettings &s, Reader &r) {
        std::string ip = r.text(kBrdTextSize);
        std::string mask = r.text(kBrdTextSize);
        if (!r.ok())
            return;
        s.net2Ip = std::move(ip);
        s.net2Mask = std::move(mask);
    });
}

void GetNet2(Call &call)
{
    OnBoard(call, [&](Node &, BoardSettings &s, Reader &) {
        call.reply.body.text(s.net2Ip, kBrdTextSize).text(s.net2Mask, kBrdTextSize);
    });
}

// ---- Long operations: file transfer, firmware update, flash format ----------

// A board the node has: the mother board (type 0, board 0), or the board in
// the slot that a board of this type and number sits in.
bool HasBoard(const Node &node, const BoardAt &at)
{
    if (at.type == kBrdMb)
        return at.board == 0;
    const auto slot = SlotOf(node.type, at.type, at.board);
    const auto it = slot ? node.boards.find(*slot) : node.boards.end();
    return it != node.boards.end() && it->second.type == at.type;
}

uint64_t NextOpId()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// What an operation's good end changes on its board.
void ApplyGoodEnd(BoardOp op, BoardSettings &s, const RunningOp &ended)
{
    if (op == kOpFileTransfer)
        s.files.insert(ended.file);
    else if (op == kOpFirmware)
        s.fwVer = NextFirmwareVersion(s.fwVer);
}

// Ends the operation of kind op on the board with ret when it is still the
// one numbered id (a cancel or a newer request may have taken its place):
// the board changes, then the request's answer goes out.
void EndOp(Server &server, const BoardAt &at, BoardOp op, uint64_t id, int16_t ret)
{
    std::optional<RunningOp> ended;
    server.network().updateNode(at.node, [&](Node &node) {
        BoardSettings &s = BoardSettingsOf(node.boardCtl, at.node, at.type, at.board);
        if (s.running[op].id != id)
            return;
        ended = std::move(s.running[op]);
        s.running[op] = {};
        if (ret == 0)
            ApplyGoodEnd(op, s, *ended);
    });
    if (ended && !ended->silenced)
        server.send(ended->conn, EncodeResponse(static_cast<uint16_t>(ended->mt | 0x8000), ended->sn, ret, {}));
}

// A long operation: take reads the request's own fields into the board and
// gives a result that refuses it at once (0 to go on); the operation then
// runs until its end, after the board's or the node's delay, or never.
// The answer to the request is that end.
template <class Take>
void LongOp(Call &call, BoardOp op, Take take)
{
    Reader r(call.request.body());
    const BoardAt at = ReadBoard(r);
    std::optional<BoardOpEnd> end;
    uint64_t id = 0;
    int16_t refusal = 0;
    const bool known = call.network.updateNode(at.node, [&](Node &node) {
        if (!HasBoard(node, at)) {
            refusal = kRetNoSuchBoard;
            return;
        }
        BoardSettings &s = BoardSettingsOf(node.boardCtl, at.node, at.type, at.board);
        RunningOp running{NextOpId(), call.conn, call.request.sn, call.request.mt, {}, call.silenced};
        refusal = take(s, r, running);
        if (refusal != 0 || !r.ok())
            return;
        s.running[op] = std::move(running);
        id = s.running[op].id;
        end = EndOf(node.boardCtl, s, op);
    });
    if (!known) {
        call.reply.ret = kRetNoSuchNode;
        return;
    }
    if (refusal != 0 || !r.ok()) {
        call.reply.ret = refusal != 0 ? refusal : kRetRefused;
        return;
    }
    call.reply.silent = true;
    if (end->never)
        return;
    Server &server = call.server;
    const int16_t ret = end->ret;
    server.timeline().after(std::chrono::milliseconds(end->delayMs),
                            [&server, at, op, id, ret] { EndOp(server, at, op, id, ret); });
}

void ExecTft(Call &call)
{
    LongOp(call, kOpFileTransfer, [](BoardSettings &s, Reader &r, RunningOp &running) -> int16_t {
        FileTransfer ft;
        ft.server = r.text(32);
        ft.port = r.u32();
        ft.ftmode = r.u8();
        ft.remote = r.text(100);
        ft.local = r.text(50);
        ft.user = r.text(10);
        const auto pwd = r.bytes(ft.pwd.size());
        std::copy(pwd.begin(), pwd.end(), ft.pwd.begin());
        ft.protocol = r.u8();
        if (!r.ok())
            return 0;
        // The old copy is overwritten from now on.
        s.files.erase(ft.local);
        running.file = ft.local;
        s.transfers.push_back(std::move(ft));
        return 0;
    });
}

void UpdateFw(Call &call)
{
    LongOp(call, kOpFirmware, [](BoardSettings &s, Reader &r, RunningOp &) -> int16_t {
        std::string file = r.text(50);
        if (!r.ok())
            return 0;
        s.firmware.push_back(file);
        return s.files.count(file) != 0 ? int16_t{0} : kRetNoSuchFile;
    });
}

void FormatFlash(Call &call)
{
    LongOp(call, kOpFlashFormat, [](BoardSettings &s, Reader &, RunningOp &) -> int16_t {
        ++s.formats;
        return 0;
    });
}

// Counted; a transfer under way ends at once with a failure.
void CancelTft(Call &call)
{
    Reader r(call.request.body());
    const BoardAt at = ReadBoard(r);
    std::optional<RunningOp> cancelled;
    int16_t refusal = 0;
    const bool known = call.network.updateNode(at.node, [&](Node &node) {
        if (!HasBoard(node, at)) {
            refusal = kRetNoSuchBoard;
            return;
        }
        BoardSettings &s = BoardSettingsOf(node.boardCtl, at.node, at.type, at.board);
        ++s.cancels;
        if (s.running[kOpFileTransfer].id != 0) {
            cancelled = std::move(s.running[kOpFileTransfer]);
            s.running[kOpFileTransfer] = {};
        }
    });
    if (!known || !r.ok())
        call.reply.ret = known ? kRetRefused : kRetNoSuchNode;
    else if (refusal != 0)
        call.reply.ret = refusal;
    if (cancelled && !cancelled->silenced)
        call.reply.sendLater(EncodeResponse(static_cast<uint16_t>(cancelled->mt | 0x8000), cancelled->sn,
                                            kRetCancelled, {}));
}

}  // namespace

void InstallBoardFamily(Server &server)
{
    server.on(kMtStopHd, StopHd);
    server.on(kMtGetHdStatus, GetHdStatus);
    server.on(kMtSetSntp, SetSntp);
    server.on(kMtGetSntp, GetSntp);
    server.on(kMtExecTft, ExecTft);
    server.on(kMtUpdateFw, UpdateFw);
    server.on(kMtGetBrdInfo, GetBrdInfo);
    server.on(kMtGetRouteSize, GetRouteSize);
    server.on(kMtGetRoute, GetRoute);
    server.on(kMtAddRoute, AddRoute);
    server.on(kMtDelRoute, DelRoute);
    server.on(kMtCancelTft, CancelTft);
    server.on(kMtFormatFlash, FormatFlash);
    server.on(kMtSetNet2Cfg, SetNet2);
    server.on(kMtGetNet2Cfg, GetNet2);
}

}  // namespace mcsim
