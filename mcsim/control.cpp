/*
 * Runs one-line text commands against the simulated network and carries them over standard input
 * or a local socket. ControlChannel reads bytes, Lines cuts them into lines, and Control::execute
 * looks a line up in the command table, checks its word count and calls its function with a Ctx.
 * The functions read their arguments through helpers that throw Refusal on bad text; execute turns
 * that into an "error: " reply, where success begins with "ok". Quit travels back through a flag
 * that the serving loop tests between reads.
 */
#include "control.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "alarms.h"
#include "families.h"
#include "net_model.h"
#include "params_model.h"
#include "scenario.h"
#include "server.h"

namespace mcsim {

namespace {

// A command that cannot run; its text follows "error: ".
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;  // the words after the command's own

// What a command may touch while it runs. execute builds one for each call; quit refers to the
// Control's own flag, so setting it here is what serve later sees.
struct Ctx {
    Server &server;
    Network &net;
    bool &quit;
};

// A row of the command table. execute checks the word count against minArgs and maxArgs before it
// calls run, so a run function may index its first minArgs words untested but has to test size()
// for the optional ones. An empty run marks help, which execute answers itself.
struct Command {
    std::string name;   // its own words, "node add"
    std::string args;   // what follows, "N MODEL IP"
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    std::string about;
    std::function<std::string(Ctx &, const Args &)> run;
};

// As maxArgs this means no upper limit, for commands that take a list of words.
constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();
constexpr uint8_t kUnitLinkFailed = 1;  // a unit the MC knows but cannot reach

// ---- Reading arguments -----------------------------------------------------------

std::string Quoted(const std::string &text) { return "\"" + text + "\""; }

// Reads a whole decimal number within min and max, both included, or refuses. The bounds let
// callers narrow the result with a plain cast.
long long Number(const std::string &text, long long min, long long max, const char *what)
{
    long long v = 0;
    const char *end = text.data() + text.size();
    // from_chars stops at the first character that does not belong, so "12x" reads as 12 with at
    // short of end; that is why at is compared below. Empty text, a leading '+' and a number too
    // large for long long come back as an error in ec.
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || at != end || v < min || v > max)
        throw Refusal(std::string(what) + " " + Quoted(text) + " is not a number from " + std::to_string(min) +
                      " to " + std::to_string(max));
    return v;
}

uint8_t Byte(const std::string &text, const char *what) { return static_cast<uint8_t>(Number(text, 0, 255, what)); }
// Tests the range only. Whether the node exists is found out by the model call that follows, or by
// NodeOrRefuse.
uint8_t NodeNo(const std::string &text) { return static_cast<uint8_t>(Number(text, 0, kMaxNodes - 1, "node")); }
uint8_t UnitNo(const std::string &text) { return static_cast<uint8_t>(Number(text, 0, kMaxUnits - 1, "unit")); }

// Message types are written in hex, with or without 0x.
uint16_t MessageType(const std::string &text, uint16_t max)
{
    // from_chars knows no "0x" prefix, even in base 16: it would read the 0 and stop at the x. The
    // prefix is therefore cut off first, and a bare "0x" leaves no digits and is refused. So is
    // type 0.
    std::string_view digits(text);
    if (digits.starts_with("0x") || digits.starts_with("0X"))
        digits.remove_prefix(2);
    unsigned v = 0;
    const auto [at, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    if (digits.empty() || ec != std::errc() || at != digits.data() + digits.size() || v == 0 || v > max) {
        char range[32];
        std::snprintf(range, sizeof range, "1 to %X", unsigned{max});
        throw Refusal("message type " + Quoted(text) + " is not a hex number from " + range);
    }
    return static_cast<uint16_t>(v);
}

// Hex digits, in as many words as the writer likes ("0001 12" or "00 01 12").
Bytes HexBody(Args::const_iterator from, Args::const_iterator to)
{
    // The words are joined before they are cut into pairs, so spaces may fall anywhere: "0001 12"
    // and "00 01 12" both become 000112 and give the bytes 00, 01, 12. No words at all give an
    // empty body.
    std::string digits;
    for (auto it = from; it != to; ++it)
        digits += *it;
    if (digits.size() % 2 != 0)
        throw Refusal("the body has an odd number of hex digits");
    Bytes out;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        uint8_t b = 0;
        const auto [at, ec] = std::from_chars(digits.data() + i, digits.data() + i + 2, b, 16);
        // The position is compared as well because "1g" would otherwise pass as 1, read from its
        // first digit alone.
        if (ec != std::errc() || at != digits.data() + i + 2)
            throw Refusal("the body " + Quoted(digits.substr(i, 2)) + " is not hex");
        out.push_back(b);
    }
    // Head and body together have to fit a 16-bit length, so the head's size comes off the limit.
    if (out.size() > UINT16_MAX - kHeadSize)
        throw Refusal("the body is longer than a message can be");
    return out;
}

std::string IpAddress(const std::string &text)
{
    // inet_pton takes the full four-part decimal form only, so "10.1" is refused. The text is kept
    // as typed, and it has to be shorter than kNodeIpSize.
    in_addr a{};
    if (text.size() >= kNodeIpSize || inet_pton(AF_INET, text.c_str(), &a) != 1)
        throw Refusal(Quoted(text) + " is not a dotted IPv4 address");
    return text;
}

// Names as the scenario files have them, in any case, '_' for a space ("link_failure").
bool SameName(std::string_view name, std::string_view text)
{
    // Equal length is required, so an abbreviation does not match. The two parameters are not
    // interchangeable: name is the known word and text the typed one, and '_' stands for a space
    // on the typed side alone.
    if (name.size() != text.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (text[i] == '_' && name[i] == ' ')
            continue;
        if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// Spaces are shown as '_' because the command line is split at white space; a name with a space in
// it could not be typed as one argument. What is listed here can be typed back as it stands.
std::string KnownNames(CodeTable table)
{
    std::string out;
    for (const CodeName &n : CodeNames(table)) {
        std::string name(n.name);
        std::replace(name.begin(), name.end(), ' ', '_');
        out += (out.empty() ? "" : ", ") + name + " (" + std::to_string(n.code) + ")";
    }
    return out;
}

// Takes a name or the code's decimal number, but a number has to be in the table too. Numbers are
// compared as text, so "4" matches code 4 and "04" does not.
uint8_t Code(CodeTable table, const std::string &text, const char *what)
{
    const auto &names = CodeNames(table);
    for (const CodeName &n : names)
        if (SameName(n.name, text) || text == std::to_string(n.code))
            return n.code;
    throw Refusal("unknown " + std::string(what) + " " + Quoted(text) + "; known: " + KnownNames(table));
}

// The reverse of Code. A code without a name is shown as its number, so a listing does not fail on
// a value the table lacks.
std::string NameOf(CodeTable table, uint8_t code)
{
    for (const CodeName &n : CodeNames(table))
        if (n.code == code)
            return std::string(n.name);
    return std::to_string(code);
}

// A slot of a node, or its mother board ("mb").
struct Slot {
    bool mb = false;
    SlotAddr addr{};
};

// Turns typed text into a slot: "c3" becomes group C with index 3. "mb" and "slot2" are tried
// first because they do not follow the pattern of a letter and an index.
Slot SlotOf(const std::string &text)
{
    if (SameName("mb", text))
        return {true, {}};
    if (SameName("slot2", text))
        return {false, {SlotGroup::Slot2, 0}};
    static constexpr std::pair<char, SlotGroup> kGroups[] = {{'C', SlotGroup::C}, {'R', SlotGroup::R}, {'T', SlotGroup::T}};
    for (const auto &[letter, group] : kGroups) {
        if (text.size() < 2 || std::toupper(static_cast<unsigned char>(text[0])) != letter)
            continue;
        unsigned index = 0;
        const char *end = text.data() + text.size();
        const auto [at, ec] = std::from_chars(text.data() + 1, end, index);
        const SlotAddr addr{group, static_cast<uint8_t>(index)};
        // The test on index itself is needed beside the one on addr: the cast to a byte turns 256
        // into 0, and "C256" would otherwise pass as C0.
        if (ec == std::errc() && at == end && index < 256 && Network::slotInRange(addr))
            return {false, addr};
    }
    throw Refusal(Quoted(text) + " is not a slot (C0-C15, R0-R3, T0-T7, slot2 or mb)");
}

std::string SlotName(SlotAddr a)
{
    // Indexed by the numeric value of the group, so the letters have to stand in the order of
    // SlotGroup's values. Slot2 has no letter and is sorted out before the array is read.
    static constexpr const char *kLetters[] = {"C", "R", "T"};
    return a.group == SlotGroup::Slot2 ? "slot2" : kLetters[static_cast<int>(a.group)] + std::to_string(a.index);
}

// "always" for ever, else a count of at least 1.
int32_t Times(const Args &a, std::size_t at)
{
    // The count is optional, and a missing one means a single request. "always" becomes -1, which
    // TimesText reads as every request.
    if (a.size() <= at)
        return 1;
    if (SameName("always", a[at]))
        return -1;
    return static_cast<int32_t>(Number(a[at], 1, INT32_MAX, "count"));
}

std::string TimesText(int32_t times)
{
    return times < 0 ? "every request" : times == 1 ? "the next request" : "the next " + std::to_string(times) + " requests";
}


std::string HexMt(uint16_t mt)
{
    // Six characters and the closing null need 7 bytes, so a 16-bit value fits.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", unsigned{mt});
    return text;
}

// Forms the shared reply of refuse and silence. With id 3, two requests of type 0x1406 and silence
// it reads "ok script 3: the next 2 requests of 0x1406 left unanswered".
std::string ScriptText(uint32_t id, const Script &s, const std::string &what)
{
    const std::string type = s.everyRequest ? std::string("any type") : HexMt(s.mt);
    return "ok script " + std::to_string(id) + ": " + TimesText(s.times) + " of " + type + " " + what;
}

std::string Sent(std::size_t messages) { return "sent " + std::to_string(messages) + " message(s)"; }

// Hands out a copy. Changing it does not change the network; a change has to go through updateNode
// or one of the set and put calls.
Node NodeOrRefuse(Ctx &c, uint8_t n)
{
    auto node = c.net.node(n);
    if (!node)
        throw Refusal("there is no node " + std::to_string(n));
    return *node;
}

void SetMbStatus(Ctx &c, uint8_t n, uint8_t status)
{
    if (!c.net.updateNode(n, [&](Node &node) { node.boardCtl.mbStatus = status; }))
        throw Refusal("there is no node " + std::to_string(n));
}

// ---- Commands --------------------------------------------------------------------

std::string ListNodes(Ctx &c, const Args &)
{
    const std::vector<Node> nodes = c.net.nodes();
    std::string out = "ok " + std::to_string(nodes.size()) + " node(s)";
    // The first item follows a colon and later ones a semicolon, so an empty network gives just
    // "ok 0 node(s)". The other listings use the same pattern.
    const char *sep = ": ";
    for (const Node &n : nodes) {
        out += sep + std::to_string(n.number) + " " + NameOf(CodeTable::Model, n.type) + " " + n.ip + " state " +
               std::to_string(n.state) + " mb " + std::to_string(n.boardCtl.mbStatus) + " boards " +
               std::to_string(n.boards.size());
        sep = "; ";
    }
    return out;
}

std::string ListBoards(Ctx &c, const Args &a)
{
    const Node n = NodeOrRefuse(c, NodeNo(a[0]));
    std::string out = "ok node " + std::to_string(n.number) + ": mb " + std::to_string(n.boardCtl.mbStatus);
    for (const auto &[slot, b] : n.boards)
        out += "; " + SlotName(slot) + " " + NameOf(CodeTable::BoardType, b.type) + " " + std::to_string(b.status);
    return out;
}

std::string AddNode(Ctx &c, const Args &a)
{
    // All three arguments are read before the network is asked or changed, so a refused line
    // leaves nothing half done.
    Node n;
    n.number = NodeNo(a[0]);
    n.type = Code(CodeTable::Model, a[1], "model");
    n.ip = IpAddress(a[2]);
    if (c.net.node(n.number))
        throw Refusal("node " + a[0] + " is there already");
    c.net.putNode(std::move(n));
    return "ok node " + a[0] + " added";
}

std::string RemoveNode(Ctx &c, const Args &a)
{
    if (!c.net.removeNode(NodeNo(a[0])))
        throw Refusal("there is no node " + a[0]);
    return "ok node " + a[0] + " removed";
}

// The changes of a node's or a unit's state, by command word.
struct StateChange {
    // One word for nodes and units alike, with a different effect on each: for a node the function
    // is called, for a unit unitState is stored. "fail" thus sets a node's mother-board status and
    // leaves the node's own state as it is, while a unit's state becomes 1.
    const char *word;
    const char *aboutNode;
    const char *aboutUnit;
    std::function<void(Ctx &, uint8_t)> node;
    uint8_t unitState;
};

// The list is static and not changed after its first use. Commands() keeps references to its
// elements inside the command functions, so it has to outlive them and its elements must not move.
const std::vector<StateChange> &StateChanges()
{
    const auto nodeState = [](uint8_t st) {
        return [st](Ctx &c, uint8_t n) {
            if (!c.net.setNodeState(n, st))
                throw Refusal("there is no node " + std::to_string(n));
        };
    };
    // Like nodeState, this makes a function with the status built in. st is captured by value
    // because the outer call has ended by the time the command runs.
    const auto mb = [](uint8_t st) { return [st](Ctx &c, uint8_t n) { SetMbStatus(c, n, st); }; };
    static const std::vector<StateChange> kChanges = {
        {"activate", "state 2 (active)", "state 2 (working)", nodeState(kNodeActive), kNodeActive},
        {"deactivate", "state 0 (deactivated)", "state 0 (deactivated)", nodeState(kNodeDeactivated),
         kNodeDeactivated},
        {"fail", "its mother board goes down (status 1, link failure)", "state 1 (link failed)", mb(kBrdLinkFailure),
         kUnitLinkFailed},
        {"recover", "its mother board works again (status 4)", "state 2 (working)", mb(kBrdWorking), kNodeActive},
    };
    return kChanges;
}

// The mother board is not among the node's slots; its status lives in boardCtl, which is why "mb"
// takes its own way through SetMbStatus.
std::string SetBoard(Ctx &c, const Args &a)
{
    const uint8_t n = NodeNo(a[0]);
    const Slot slot = SlotOf(a[1]);
    const uint8_t status = Code(CodeTable::BoardStatus, a[2], "board status");
    if (slot.mb)
        SetMbStatus(c, n, status);
    else if (!c.net.setBoardStatus(n, slot.addr, status))
        throw Refusal("node " + a[0] + " has no board in " + a[1]);
    return "ok node " + a[0] + " " + a[1] + " status " + std::to_string(status);
}

std::string AddBoard(Ctx &c, const Args &a)
{
    const uint8_t n = NodeOrRefuse(c, NodeNo(a[0])).number;
    const Slot slot = SlotOf(a[1]);
    if (slot.mb)
        throw Refusal("the mother board is always there");
    Board b;
    b.type = Code(CodeTable::BoardType, a[2], "board type");
    if (a.size() > 3)
        b.status = Code(CodeTable::BoardStatus, a[3], "board status");
    // An occupied slot is refused rather than overwritten; the old board has to be taken out with
    // "board remove" first.
    if (c.net.board(n, slot.addr))
        throw Refusal(a[1] + " of node " + a[0] + " holds a board already");
    c.net.putBoard(n, slot.addr, b);
    return "ok node " + a[0] + " " + a[1] + " " + NameOf(CodeTable::BoardType, b.type) + " added";
}

std::string RemoveBoard(Ctx &c, const Args &a)
{
    const uint8_t n = NodeNo(a[0]);
    const Slot slot = SlotOf(a[1]);
    if (slot.mb)
        throw Refusal("the mother board cannot be removed");
    if (!c.net.removeBoard(n, slot.addr))
        throw Refusal("node " + a[0] + " has no board in " + a[1]);
    // captureBoards holds bare C-slot numbers without a group. Without this test, removing the
    // board in T3 would clear the mark of C3.
    if (slot.addr.group == SlotGroup::C)  // a board put there later starts as a DSP board
        c.net.updateNode(n, [&](Node &node) { node.stats.captureBoards.erase(slot.addr.index); });
    return "ok node " + a[0] + " " + a[1] + " removed";
}

// A DSP board of a C-slot answers its statistics as a capture board (on) or
// as a DSP board (off).
std::string CaptureBoard(Ctx &c, const Args &a)
{
    const uint8_t n = NodeOrRefuse(c, NodeNo(a[0])).number;
    const Slot slot = SlotOf(a[1]);
    const bool on = SameName("on", a[2]);
    if (!on && !SameName("off", a[2]))
        throw Refusal("board capture takes on or off, not " + Quoted(a[2]));
    // "mb" is turned into "no board" here, so the mother board, an empty slot, another board type
    // and a slot outside group C all meet the same refusal below. The group matters because the
    // mark is stored by index alone.
    const std::optional<Board> b = slot.mb ? std::nullopt : c.net.board(n, slot.addr);
    if (!b || b->type != kBrdDsp || slot.addr.group != SlotGroup::C)
        throw Refusal(a[1] + " of node " + a[0] + " holds no DSP board");
    c.net.updateNode(n, [&](Node &node) {
        if (on)
            node.stats.captureBoards.insert(slot.addr.index);
        else
            node.stats.captureBoards.erase(slot.addr.index);
    });
    return "ok node " + a[0] + " " + a[1] + (on ? " answers as a capture board" : " answers as a DSP board");
}

// ---- Firmware steps and resets ---------------------------------------------------

// The board a slot holds: board type and number (the mother board for "mb").
std::pair<uint8_t, uint8_t> BoardIn(Ctx &c, uint8_t n, const std::string &slotText)
{
    // Returns the key under which BoardCtl keeps a board's settings: its type and number, not its
    // slot. A DSP board in C3 gives the DSP type and 3, the mother board kBrdMb and 0. A board of
    // another type put into the same slot therefore has settings of its own.
    const Slot slot = SlotOf(slotText);
    if (slot.mb)
        return {kBrdMb, 0};
    const std::optional<Board> b = c.net.board(n, slot.addr);
    if (!b)
        throw Refusal("node " + std::to_string(n) + " has no board in " + slotText);
    return {b->type, slot.addr.index};
}

// Outcome also indexes this table by the operation's number to name it in the reply, so the rows
// have to stay in the order of BoardOp.
constexpr std::pair<const char *, BoardOp> kOpNames[] = {
    {"transfer", kOpFileTransfer}, {"update", kOpFirmware}, {"format", kOpFlashFormat}};

BoardOp OpOf(const std::string &text)
{
    for (const auto &[name, op] : kOpNames)
        if (SameName(name, text))
            return op;
    throw Refusal(Quoted(text) + " is not transfer, update or format");
}

std::string EndText(const std::optional<BoardOpEnd> &end)
{
    if (!end)
        return "as the node's";
    if (end->never)
        return "never";
    return "after " + std::to_string(end->delayMs) + " ms with " + std::to_string(end->ret);
}

// outcome N SLOT OP MS RESULT | never | node
std::string Outcome(Ctx &c, const Args &a)
{
    // Sets how one kind of operation ends on one board. The choice goes into the board's own ends
    // entry, which EndOf prefers to the node's.
    const uint8_t n = NodeOrRefuse(c, NodeNo(a[0])).number;
    // Named copies: lambdas below take them (clang 14 captures no structured bindings).
    const std::pair<uint8_t, uint8_t> at = BoardIn(c, n, a[1]);
    const uint8_t type = at.first, board = at.second;
    const BoardOp op = OpOf(a[2]);
    // Stays empty for "node", and storing the empty value removes the board's own choice, so that
    // EndOf falls back to the node's.
    std::optional<BoardOpEnd> end;
    // execute lets 4 or 5 words through. Five mean a delay and a result; with four the last has to
    // be the word never or node, so a delay without its result is refused.
    if (a.size() == 5) {
        end = BoardOpEnd{static_cast<uint32_t>(Number(a[3], 0, 3600000, "delay")),
                         static_cast<int16_t>(Number(a[4], INT16_MIN, INT16_MAX, "result")), false};
    } else if (SameName("never", a[3])) {
        // With never set, EndText does not show the delay and the result; the zeros only fill the
        // fields.
        end = BoardOpEnd{0, 0, true};
    } else if (!SameName("node", a[3])) {
        throw Refusal("outcome takes MS RESULT, never or node, not " + Quoted(a[3]));
    }
    c.net.updateNode(n, [&](Node &node) { BoardSettingsOf(node.boardCtl, n, type, board).ends[op] = end; });
    return "ok node " + a[0] + " " + a[1] + " " + kOpNames[op].first + " ends " + EndText(end);
}

// firmware N SLOT: version, files held, operations under way, cancels.
std::string Firmware(Ctx &c, const Args &a)
{
    const uint8_t n = NodeOrRefuse(c, NodeNo(a[0])).number;
    // Named copies: lambdas below take them (clang 14 captures no structured bindings).
    const std::pair<uint8_t, uint8_t> at = BoardIn(c, n, a[1]);
    const uint8_t type = at.first, board = at.second;
    std::string out;
    // Goes through updateNode although it only reads: BoardSettingsOf needs the node's stored
    // state and makes the settings with their defaults on first use. The reply is put together
    // inside, while the reference is valid.
    c.net.updateNode(n, [&](Node &node) {
        const BoardSettings &s = BoardSettingsOf(node.boardCtl, n, type, board);
        out = "ok node " + a[0] + " " + a[1] + " " + NameOf(CodeTable::BoardType, type) + " fw " + s.fwVer + " files";
        for (const std::string &f : s.files)
            out += " " + f;
        out += " running";
        for (const auto &[name, op] : kOpNames)
            if (s.running[op].id != 0)
                out += std::string(" ") + name;
        out += " cancels " + std::to_string(s.cancels);
    });
    return out;
}

std::string ResetTime(Ctx &c, const Args &a)
{
    const uint8_t n = NodeNo(a[0]);
    const auto ms = static_cast<uint32_t>(Number(a[1], 0, 3600000, "time"));
    // Stored in the node for later resets; the limit of 3600000 ms is one hour.
    if (!c.net.updateNode(n, [&](Node &node) { node.mb.resetDownMs = ms; }))
        throw Refusal("there is no node " + a[0]);
    return "ok node " + a[0] + " reset components show link failure for " + a[1] + " ms";
}

std::string ListUnits(Ctx &c, UnitKind kind)
{
    const std::vector<Unit> units = kind == UnitKind::Prd ? c.net.prds() : c.net.m3gcs();
    std::string out = "ok " + std::to_string(units.size()) + " unit(s)";
    const char *sep = ": ";
    for (const Unit &u : units) {
        out += sep + std::to_string(u.number) + " " + u.ip + ":" + std::to_string(u.port) + " state " +
               std::to_string(u.state);
        sep = "; ";
    }
    return out;
}

// Looks through a copy of the list, in the set of that kind: a prd unit and an m3gc unit may have
// the same number.
bool HasUnit(Ctx &c, UnitKind kind, uint8_t n)
{
    const std::vector<Unit> units = kind == UnitKind::Prd ? c.net.prds() : c.net.m3gcs();
    return std::any_of(units.begin(), units.end(), [n](const Unit &u) { return u.number == n; });
}

std::string AddUnit(Ctx &c, UnitKind kind, const Args &a)
{
    Unit u;
    u.number = UnitNo(a[0]);
    u.ip = IpAddress(a[1]);
    // Without a third word the port stays at the default that Unit gives it.
    if (a.size() > 2)
        u.port = static_cast<uint32_t>(Number(a[2], 0, 65535, "port"));
    if (HasUnit(c, kind, u.number))
        throw Refusal("unit " + a[0] + " is there already");
    c.net.putUnit(kind, std::move(u));
    return "ok unit " + a[0] + " added";
}

std::string Inject(Ctx &c, const Args &a)
{
    // Unlike refuse and silence, which stop at 0x7FFF, an indication may have type 0x8000 too.
    const uint16_t mt = MessageType(a[0], 0x8000);
    const Bytes body = HexBody(a.begin() + 1, a.end());
    const Indication ind{mt, body};
    // The message is sent as it stands and nothing is stored in the network here, so later answers
    // do not reflect it.
    return "ok " + HexMt(mt) + " " + Sent(SendToAll(c.server, std::span(&ind, 1)));
}

std::string Span(Ctx &c, const Args &a)
{
    const uint8_t n = NodeNo(a[0]);
    const SpanAlarm item{Byte(a[1], "board"), Byte(a[2], "span"),
                         static_cast<uint16_t>(Number(a[3], 0, UINT16_MAX, "alarm"))};
    // The value is stored before the alarm goes out, so whoever asks after receiving the alarm
    // finds it in the network already. For an unknown node nothing is sent.
    if (!c.net.setSpanAlarm(n, {item.board, item.span}, item.alarm))
        throw Refusal("there is no node " + a[0]);
    return "ok span alarm " + Sent(SendToAll(c.server, EncodeSpanAlarms(n, std::span(&item, 1))));
}

std::string SpanActive(Ctx &c, const Args &a)
{
    const uint8_t n = NodeNo(a[0]);
    const SpanAddr at{static_cast<uint8_t>(Number(a[1], 0, 29, "board")), static_cast<uint8_t>(Number(a[2], 0, 7, "span"))};
    const uint8_t flag = Byte(a[3], "active flag");
    if (!c.net.updateNode(n, [&](Node &node) { node.mb.spans[at].active = flag; }))
        throw Refusal("there is no node " + a[0]);
    return "ok span active flag " + std::to_string(flag);
}

// A circuit-state byte, decimal or hex with 0x ("0x10").
uint8_t StateByte(const std::string &text, const char *what)
{
    // "10" is ten and "0x10" sixteen. A leading zero does not mean octal: "010" is ten as well.
    std::string_view digits(text);
    int base = 10;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
        base = 16;
    }
    unsigned v = 0;
    const auto [at, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    if (digits.empty() || ec != std::errc() || at != digits.data() + digits.size() || v > 255)
        throw Refusal(std::string(what) + " " + Quoted(text) + " is not a byte (0 to 255, or 0x00 to 0xFF)");
    return static_cast<uint8_t>(v);
}

std::string Circuit(Ctx &c, const Args &a)
{
    const uint8_t n = NodeNo(a[0]);
    const SpanAddr at{Byte(a[1], "board"), static_cast<uint8_t>(Number(a[2], 0, 7, "span"))};
    // Indexes the local and remote state arrays of the span, so the range 0 to 31 must not be
    // wider than those arrays.
    const auto slot = static_cast<std::size_t>(Number(a[3], 0, 31, "time slot"));
    // Both states are read before updateNode is called, so a bad remote state does not leave the
    // local one changed.
    const uint8_t local = StateByte(a[4], "local state");
    const uint8_t remote = StateByte(a[5], "remote state");
    if (!c.net.updateNode(n, [&](Node &node) {
            Ss7SpanStates &st = node.ss7.spans[{at.board, at.span}];
            st.local[slot] = local;
            st.remote[slot] = remote;
        }))
        throw Refusal("there is no node " + a[0]);
    return "ok circuit " + a[3] + " of span " + a[1] + "." + a[2] + " local " + std::to_string(local) + " remote " +
           std::to_string(remote);
}

std::string Dch(Ctx &c, const Args &a)
{
    const uint8_t n = NodeNo(a[0]);
    const uint8_t pri = Byte(a[1], "board");
    // The node number goes into the item as well as into the message, so the trunk named here is
    // on the same node as the PRI board. This command sends only; it stores nothing in the
    // network.
    const DchAlarm item{n, Byte(a[2], "trunk board"), Byte(a[3], "span"), Byte(a[4], "time slot"),
                        Byte(a[5], "D-channel id"), Byte(a[6], "state")};
    return "ok D-channel state " + Sent(SendToAll(c.server, EncodeDchAlarms(n, pri, std::span(&item, 1))));
}

std::string S7Link(Ctx &c, const Args &a)
{
    const uint8_t n = NodeNo(a[0]);
    // The command puts link and state last, but they form the item, while board, stack and link
    // set apply to the message as a whole.
    const S7LinkAlarm item{Byte(a[4], "link"), Byte(a[5], "state")};
    const auto ind = EncodeS7LinkAlarms(n, Byte(a[1], "board"), Byte(a[2], "stack"), Byte(a[3], "link set"),
                                        std::span(&item, 1));
    return "ok link state " + Sent(SendToAll(c.server, ind));
}

std::string Gateway(Ctx &c, const Args &a)
{
    const uint8_t n = NodeNo(a[0]);
    const uint8_t board = Byte(a[1], "board");
    const uint8_t type = Code(CodeTable::BoardType, a[2], "board type");
    const auto index = static_cast<std::size_t>(Number(a[3], 0, 63, "gateway index"));
    const std::string ip = IpAddress(a[4]);
    if (!SetGatewayState(c.server, n, board, type, index, ip, Byte(a[5], "state")))
        throw Refusal("there is no node " + a[0]);
    return "ok gateway state sent";
}

std::string Signal(Ctx &c, const Args &a)
{
    const auto sns = SendMobileSignal(c.server, NodeNo(a[0]), static_cast<uint16_t>(Number(a[1], 0, 65535, "module")),
                                      Byte(a[2], "channel"), static_cast<int8_t>(Number(a[3], -128, 127, "RSSI")),
                                      Byte(a[4], "BER"));
    return "ok signal quality " + Sent(sns.size());
}

// Serves both temp and fan; the flag fan selects which kind of detector is set.
std::string Detector(Ctx &c, const Args &a, bool fan)
{
    const int32_t value = static_cast<int32_t>(Number(a[2], INT32_MIN, INT32_MAX, "value"));
    if (!SetDetectorValue(c.server, NodeNo(a[0]), fan, Byte(a[1], "detector"), value))
        throw Refusal("there is no node " + a[0]);
    return "ok detector value set";
}

std::string M3gConn(Ctx &c, const Args &a)
{
    const uint8_t unit = UnitNo(a[0]);
    const auto sent = SetM3gConnState(c.server, unit, NodeNo(a[1]), static_cast<uint8_t>(Number(a[2], 0, 15, "board")),
                                      static_cast<uint8_t>(Number(a[3], 0, 2, "state")));
    // An empty result means the unit does not control that board. A result of 0 messages is a
    // success, for instance with no connection open, so the optional is tested and not the number.
    if (!sent)
        throw Refusal("unit " + a[0] + " controls no 3G board " + a[1] + ":" + a[2]);
    return "ok connection state " + a[3] + " " + Sent(*sent);
}

std::string Refuse(Ctx &c, const Args &a)
{
    Script s;
    s.ret = static_cast<int16_t>(Number(a[1], INT16_MIN, INT16_MAX, "result"));
    if (SameName("all", a[0])) {
        // Every request refused; the link's own still answer, so it stays up.
        s.everyRequest = true;
        // The default differs by form: "refuse 1406 -291" covers one request, while "refuse all
        // -291" holds until unscript.
        s.times = a.size() > 2 ? Times(a, 2) : -1;
    } else {
        s.mt = MessageType(a[0], 0x7FFF);
        s.times = Times(a, 2);
    }
    return ScriptText(c.server.script(s), s, "answered with " + std::to_string(*s.ret));
}

std::string Silence(Ctx &c, const Args &a)
{
    Script s;
    s.silent = true;
    if (SameName("all", a[0])) {
        // A connected but silent MC: the link's keep-alive still answers.
        s.everyRequest = true;
        // The count is the second word here, not the third as in Refuse, because silence takes no
        // result.
        s.times = a.size() > 1 ? Times(a, 1) : -1;
    } else {
        s.mt = MessageType(a[0], 0x7FFF);
        s.times = Times(a, 1);
    }
    return ScriptText(c.server.script(s), s, "left unanswered");
}

std::string Connections(Ctx &c, const Args &)
{
    const auto conns = c.server.connections();
    std::string out = "ok " + std::to_string(conns.size()) + " connection(s)";
    const char *sep = ": ";
    for (ConnId id : conns) {
        out += sep + std::to_string(id);
        sep = " ";
    }
    return out;
}

// Counts the connections that closeNow reports as closed, so one that went away after the list was
// taken is not counted.
std::size_t DropAll(Ctx &c)
{
    std::size_t n = 0;
    for (ConnId id : c.server.connections())
        n += c.server.closeNow(id) ? 1 : 0;
    return n;
}

std::string Register(Ctx &c, const Args &a)
{
    // "accept" leaves this at its defaults, so a single accept undoes an earlier refuse whatever
    // its node type and result were.
    RegisterAnswer answer;
    if (SameName("refuse", a[0])) {
        // An MC refuses a console by the node type of a well-formed answer, not by a bare header.
        answer.nodeType = a.size() > 1 ? Byte(a[1], "node type") : 2;
        // Node type 1 is what marks an accepted registration, both to the console and in the reply
        // below, so it cannot stand for a refusal.
        if (answer.nodeType == 1)
            throw Refusal("node type 1 accepts the link; refuse takes another");
        if (a.size() > 2)
            answer.ret = static_cast<int16_t>(Number(a[2], INT16_MIN, INT16_MAX, "result"));
    } else if (!SameName("accept", a[0]) || a.size() > 1) {
        throw Refusal("register takes accept, or refuse with an optional node type and result, not " + Quoted(a[0]));
    }
    c.server.setRegisterAnswer(answer);
    if (answer.nodeType == 1)
        return "ok registrations accepted";
    return "ok registrations answered with node type " + std::to_string(answer.nodeType) + " and result " +
           std::to_string(answer.ret);
}

std::string Link(Ctx &c, const Args &a)
{
    const bool down = SameName("down", a[0]);
    // Compared with both words, so that a misspelt "down" is refused and does not open the link.
    if (!down && !SameName("up", a[0]))
        throw Refusal("link takes down or up, not " + Quoted(a[0]));
    // Refused first, so the library's reconnect finds the door shut.
    if (!c.server.refuseConnections(down))
        throw Refusal(down ? "the listener would not close" : "the listener would not open again");
    if (!down)
        return "ok link up: connections are accepted";
    return "ok link down: " + std::to_string(DropAll(c)) + " connection(s) dropped, new ones refused";
}

// The parameter lists by the names the commands take.
constexpr std::pair<const char *, ParamList> kParamLists[] = {
    {"mc-immediate", ParamList::McImm},
    {"mc-deferred", ParamList::McDef},
    {"node", ParamList::Node},
    {"prd-deferred", ParamList::PrdDef},
};

ParamList ParamListOf(const std::string &text)
{
    // Collects the names passed over. It is complete when no name matched, which is the one case
    // where it is used.
    std::string known;
    for (const auto &[name, list] : kParamLists) {
        if (SameName(name, text))
            return list;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    throw Refusal("unknown parameter list " + Quoted(text) + "; known: " + known);
}

// "ID:RESULT" words: the item of that ParmId answers RESULT (a 16-bit
// result, negative numbers as the wire carries them).
std::string RefuseParams(Ctx &c, const Args &a)
{
    // Nothing is armed until all words have been read, so one bad word leaves the next write
    // unaffected.
    const ParamList list = ParamListOf(a[0]);
    const std::size_t ids = ParamsModel::Types(list).size();
    ParamResults results;
    std::string told;
    for (auto it = a.begin() + 1; it != a.end(); ++it) {
        const auto colon = it->find(':');
        if (colon == std::string::npos)
            throw Refusal(Quoted(*it) + " is not ID:RESULT");
        // The valid ids run from 0 to one less than the number of types in the list, hence the -
        // 1.
        const auto id = static_cast<uint16_t>(Number(it->substr(0, colon), 0, static_cast<long long>(ids) - 1, "ParmId"));
        // Signed and unsigned spellings are both taken: -1 and 65535 end up as the same 16-bit
        // value. For an id given twice the last result counts.
        const auto result = Number(it->substr(colon + 1), INT16_MIN, UINT16_MAX, "result");
        results[id] = static_cast<uint16_t>(result);
        told += " " + std::to_string(id) + ":" + std::to_string(result);
    }
    c.net.params().refuseNextWrite(list, std::move(results));
    return "ok the next write of " + a[0] + " answers" + told;
}

// Every command; help and --help list them in this order.
const std::vector<Command> &Commands()
{
    // Built once and then left alone. execute holds a pointer into it while a command runs, so it
    // must not grow later.
    static const std::vector<Command> kCommands = [] {
        std::vector<Command> t = {
            {"help", "", 0, 0, "the command list", nullptr},
            {"nodes", "", 0, 0, "each node: number, model, address, state, mother-board status, board count",
             ListNodes},
            {"boards", "N", 1, 1, "the boards of node N: slot, type, status", ListBoards},
            {"node add", "N MODEL IP", 3, 3, "a new node, active, without boards (MODEL RUV1000, RUV4000, RUV6000, "
                                             "RUV300 or 0-3)", AddNode},
            {"node remove", "N", 1, 1, "removes node N with its boards", RemoveNode},
        };
        for (const StateChange &s : StateChanges())
            t.push_back({std::string("node ") + s.word, "N", 1, 1, s.aboutNode,
                         [&s](Ctx &c, const Args &a) {
                             s.node(c, NodeNo(a[0]));
                             return "ok node " + a[0] + " " + s.word;
                         }});
        t.insert(t.end(), {
            {"board set", "N SLOT STATUS", 3, 3,
             "the status of a board (SLOT C0-C15, R0-R3, T0-T7, slot2, mb for the mother board; STATUS a name "
             "such as working or link_failure, or 0-9)", SetBoard},
            {"board add", "N SLOT TYPE [STATUS]", 3, 4, "a board into an empty slot (TYPE a name such as DSP or "
                                                        "TRUNK, or its number; working unless STATUS)", AddBoard},
            {"board remove", "N SLOT", 2, 2, "empties a slot", RemoveBoard},
            {"board capture", "N SLOT on|off", 3, 3,
             "a DSP board of a C-slot answers its statistics as a capture board (on) or as a DSP board (off)",
             CaptureBoard},
            {"outcome", "N SLOT transfer|update|format MS RESULT|never|node", 4, 5,
             "how the board's next operations of that kind end: after MS with RESULT (0 success), never, or "
             "as the node's",
             Outcome},
            {"firmware", "N SLOT", 2, 2,
             "the board's firmware version, the files it holds, its operations under way and its cancels",
             Firmware},
            {"reset time", "N MS", 2, 2, "how long a reset component of node N shows link failure before it works",
             ResetTime},
        });
        for (const auto &[word, kind] : {std::pair{"prd", UnitKind::Prd}, std::pair{"m3gc", UnitKind::M3gc}}) {
            // The functions below outlive this loop, so they hold copies of the kind; s may be
            // held by reference because StateChanges() keeps its list for good.
            const std::string w = word;
            const UnitKind k = kind;
            t.push_back({w + " list", "", 0, 0, "each " + w + " unit: number, address:port, state",
                         [k](Ctx &c, const Args &) { return ListUnits(c, k); }});
            t.push_back({w + " add", "N IP [PORT]", 2, 3, "a new " + w + " unit, active (N 0-31)",
                         [k](Ctx &c, const Args &a) { return AddUnit(c, k, a); }});
            if (k == UnitKind::M3gc)
                t.push_back({"m3gc conn", "N NODE BOARD STATE", 4, 4,
                             "sets the connection state of a 3G board (C-slot BOARD of NODE) that unit N controls "
                             "(0 stopped, 1 link failed, 2 working) and sends it",
                             M3gConn});
            t.push_back({w + " remove", "N", 1, 1, "removes the unit", [k](Ctx &c, const Args &a) {
                             if (!c.net.removeUnit(k, UnitNo(a[0])))
                                 throw Refusal("there is no unit " + a[0]);
                             return "ok unit " + a[0] + " removed";
                         }});
            for (const StateChange &s : StateChanges())
                t.push_back({w + " " + s.word, "N", 1, 1, s.aboutUnit, [k, &s](Ctx &c, const Args &a) {
                                 if (!c.net.setUnitState(k, UnitNo(a[0]), s.unitState))
                                     throw Refusal("there is no unit " + a[0]);
                                 return "ok unit " + a[0] + " " + s.word;
                             }});
        }
        t.insert(t.end(), {
            {"inject", "MT [HEX...]", 1, kAnyCount,
             "sends an indication of type MT (hex) with that body on every connection", Inject},
            {"span", "N BOARD SPAN ALARM", 4, 4, "sets a span's alarm word (0 clears) and sends the span alarm", Span},
            {"span active", "N BOARD SPAN FLAG", 4, 4,
             "sets the active flag a span's status reads (0 deactive, 1 active with error, 2 active)", SpanActive},
            {"cic", "N BOARD SPAN SLOT LOCAL REMOTE", 6, 6,
             "sets the local and remote state bytes of one circuit of trunk span BOARD.SPAN of node N (0x10 "
             "locally blocked, 0x04 incoming busy, ...)",
             Circuit},
            {"dch", "N BOARD TRUNK SPAN TS ID STATE", 7, 7,
             "sends the state of a D-channel of PRI board BOARD (0 out of service)", Dch},
            {"s7link", "N BOARD STACK LINKSET LINK STATE", 6, 6, "sends the state of an SS7 link (1 working)", S7Link},
            {"gateway", "N BOARD TYPE INDEX IP STATE", 6, 6, "sets a board's gateway state and sends it", Gateway},
            {"signal", "N MODULE CHANNEL RSSI BER", 5, 5, "sends a mobile module's signal quality", Signal},
            {"temp", "N DETECTOR VALUE", 3, 3,
             "sets a temperature detector's value; its alarm goes out when the alarm flag changes",
             [](Ctx &c, const Args &a) { return Detector(c, a, false); }},
            {"fan", "N DETECTOR VALUE", 3, 3, "the same for a fan detector",
             [](Ctx &c, const Args &a) { return Detector(c, a, true); }},
            {"refuse", "MT|all RESULT [COUNT|always]", 2, 3,
             "answers the next COUNT (1) requests of type MT (hex) with RESULT, applying none of them; all: "
             "every request but the link's own, until unscript",
             Refuse},
            {"silence", "MT|all [COUNT|always]", 1, 2,
             "leaves the next COUNT (1) requests of type MT unanswered; all: every request but the link's own, "
             "until unscript",
             Silence},
            {"params refuse", "LIST ID:RESULT...", 2, kAnyCount,
             "the next write of a parameter list (mc-immediate, mc-deferred, node, prd-deferred) answers the "
             "items of these ParmIds with RESULT and keeps none of them; the other items are kept as usual",
             RefuseParams},
            {"unscript", "", 0, 0, "forgets every refuse (params refuse too) and silence still pending",
             [](Ctx &c, const Args &) {
                 // Pending refusals live in two places, request scripts in the server and item
                 // results in the parameter model, so both have to be emptied.
                 c.server.clearScripts();
                 c.net.params().clearRefusals();
                 return std::string("ok scripts cleared");
             }},
            {"conns", "", 0, 0, "the open connections", Connections},
            {"drop", "", 0, 0, "closes every connection (the library connects again)",
             [](Ctx &c, const Args &) { return "ok " + std::to_string(DropAll(c)) + " connection(s) dropped"; }},
            {"register", "accept|refuse [NODETYPE [RESULT]]", 1, 3,
             "how the next registrations are answered: accept (node type 1), or refuse with a well-formed answer "
             "of node type NODETYPE (2) and result RESULT (0), as an MC refuses a console it does not serve",
             Register},
            {"link", "down|up", 1, 1, "down: drops every connection and refuses new ones; up: accepts again", Link},
            {"quit", "", 0, 0, "ends mcsim", [](Ctx &c, const Args &) {
                 // Sets the flag only. The reply still goes out, because serve tests the flag
                 // after the lines it has read are dealt with.
                 c.quit = true;
                 return std::string("ok bye");
             }},
        });
        return t;
    }();
    return kCommands;
}

std::string Syntax(const Command &c) { return c.args.empty() ? c.name : c.name + " " + c.args; }

std::string Help()
{
    // Stays on one line, since a command is answered with exactly one; usage() has the form with a
    // line for each command.
    std::string out = "ok commands:";
    const char *sep = " ";
    for (const Command &c : Commands()) {
        out += sep + Syntax(c);
        sep = "; ";
    }
    return out;
}

std::vector<std::string> Words(const std::string &line)
{
    // Splits at white space without any quoting, so an argument cannot contain a space.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

}  // namespace

Control::Control(Server &server) : server_(server) {}

// Runs one line and returns its reply without a newline. Bad input is answered with text; an
// exception other than Refusal passes through to the caller.
std::string Control::execute(const std::string &line)
{
    const std::vector<std::string> words = Words(line);
    if (words.empty())
        return "error: no command; try help";
    // The command with the most words that the line begins with.
    const Command *found = nullptr;
    std::size_t used = 0;
    for (const Command &c : Commands()) {
        const std::vector<std::string> own = Words(c.name);
        // Names may begin alike: "span active 1 2 3 2" matches both "span" and "span active", and
        // the longer one has to win or "active" would be read as a node number. The size test
        // comes before equal, which reads as many words as the name has. Command words are
        // compared exactly, case included.
        if (own.size() <= words.size() && own.size() > used && std::equal(own.begin(), own.end(), words.begin())) {
            found = &c;
            used = own.size();
        }
    }
    if (!found)
        return "error: unknown command " + Quoted(line.substr(line.find_first_not_of(" \t"))) + "; try help";
    const Args args(words.begin() + static_cast<std::ptrdiff_t>(used), words.end());
    // The run functions rely on this test when they index their arguments.
    if (args.size() < found->minArgs || args.size() > found->maxArgs)
        return "error: usage: " + Syntax(*found);
    if (!found->run)
        return Help();
    Ctx ctx{server_, server_.network(), quit_};
    try {
        return found->run(ctx, args);
    } catch (const Refusal &e) {
        return std::string("error: ") + e.what();
    }
}

std::string Control::usage()
{
    std::size_t width = 0;
    for (const Command &c : Commands())
        width = std::max(width, Syntax(c).size());
    // Takes a second pass because the width of the longest syntax has to be known first. With a
    // width of 20, a syntax of 4 characters gets 18 spaces, so the descriptions start in one
    // column.
    std::string out;
    for (const Command &c : Commands()) {
        const std::string syntax = Syntax(c);
        out += "  " + syntax + std::string(width + 2 - syntax.size(), ' ') + c.about + "\n";
    }
    return out;
}

// ---- The channel -----------------------------------------------------------------------

std::optional<ControlSource> ParseControlSource(std::string_view text)
{
    if (text == "stdin")
        return ControlSource{};
    // The prefix has 5 characters. The path has to be shorter than sun_path, not equal to it, to
    // leave a byte for the closing null.
    if (text.starts_with("unix:") && text.size() > 5 && text.size() - 5 < sizeof(sockaddr_un::sun_path))
        return ControlSource{false, std::string(text.substr(5))};
    return std::nullopt;
}

namespace {

[[noreturn]] void ThrowErrno(const std::string &what)
{
    // Reads errno, so it has to be called before another library call can change it.
    throw std::system_error(errno, std::generic_category(), what);
}

// A body stays under 65535 bytes, that is under 131070 hex digits; even with a space after each
// byte it comes to less than 196605 characters, below the 262144 allowed here.
constexpr std::size_t kMaxLine = 256 * 1024;  // an inject of the largest body fits

// Cuts bytes into lines; a line too long is reported once and skipped to its end.
class Lines {
public:
    // Calls fn(line, tooLong) for each whole line in bytes.
    template <class Fn>
    void feed(std::string_view bytes, Fn &&fn)
    {
        // The state is kept between calls, so a line that arrives in several reads is put
        // together, and one read may hold several lines.
        for (char ch : bytes) {
            if (ch == '\n') {
                fn(pending_, skipping_);
                pending_.clear();
                skipping_ = false;
            } else if (!skipping_ && pending_.size() >= kMaxLine) {
                // A line of exactly kMaxLine bytes still passes; the next byte brings it here. The
                // text is dropped at once, so memory stays bounded however long the line goes on,
                // and at its newline fn gets an empty line with tooLong set.
                skipping_ = true;
                pending_.clear();
            } else if (!skipping_) {
                pending_ += ch;
            }
        }
    }
    // The last line when its newline never came.
    template <class Fn>
    void finish(Fn &&fn)
    {
        // While skipping, the pending text is empty, so the flag has to be tested too or an
        // unfinished overlong line would go unreported. The reset lets the next client start with
        // an empty line.
        if (!pending_.empty() || skipping_)
            fn(pending_, skipping_);
        pending_.clear();
        skipping_ = false;
    }

private:
    std::string pending_;
    bool skipping_ = false;
};

}  // namespace

ControlChannel::ControlChannel(Control &control, ControlSource source)
    : control_(control), source_(std::move(source))
{
    // Standard input needs no setup; the rest of the constructor makes the listening socket.
    if (source_.stdinput)
        return;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (source_.path.empty() || source_.path.size() >= sizeof addr.sun_path)
        throw std::system_error(ENAMETOOLONG, std::generic_category(), "control socket " + source_.path);
    // Copies the closing null as well; the size test above makes sure that it fits.
    std::memcpy(addr.sun_path, source_.path.c_str(), source_.path.size() + 1);
    // A socket left by an earlier run goes; anything else at the path stays.
    struct stat st{};
    // lstat does not follow a symbolic link, so a link at the path counts as something other than
    // a socket and is refused, whatever it points to.
    if (::lstat(source_.path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode))
            throw std::system_error(EEXIST, std::generic_category(), "control socket " + source_.path);
        ::unlink(source_.path.c_str());
    }
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        ThrowErrno("control socket");
    // 0777 without the bits of 0177 is 0600. The mask belongs to the whole process, so it is put
    // back right after bind, whether that worked or not.
    const mode_t old = ::umask(0177);  // born 0600: no moment open to others
    const int bound = ::bind(listenFd_, reinterpret_cast<const sockaddr *>(&addr), sizeof addr);
    ::umask(old);
    if (bound != 0 || ::chmod(source_.path.c_str(), 0600) != 0 || ::listen(listenFd_, 4) != 0) {
        // Kept first, because close and unlink may overwrite errno. A constructor that throws gets
        // no destructor call, so the cleanup has to happen here.
        const int err = errno;
        ::close(listenFd_);
        listenFd_ = -1;
        // The path is removed only if this bind created it; after a failed bind, whatever is there
        // belongs to someone else.
        if (bound == 0)
            ::unlink(source_.path.c_str());
        throw std::system_error(err, std::generic_category(), "control socket " + source_.path);
    }
}

ControlChannel::~ControlChannel()
{
    // The descriptor is open only when a socket was bound, so the path is left alone when commands
    // come from standard input.
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(source_.path.c_str());
    }
}

void ControlChannel::reply(int fd, const std::string &line) const
{
    const std::string out = line + "\n";
    std::size_t at = 0;
    while (at < out.size()) {
        // send works on sockets only, so standard output needs write. MSG_NOSIGNAL turns a client
        // that has gone into an error return; without it SIGPIPE would by default end the process.
        const ssize_t n = source_.stdinput ? ::write(fd, out.data() + at, out.size() - at)
                                           : ::send(fd, out.data() + at, out.size() - at, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;  // the reader went away; the command ran all the same
        // Either call may take just a part of the text, so the loop goes on from where it stopped.
        at += static_cast<std::size_t>(n);
    }
}

// Serves until quit is requested or stopFd becomes ready, one client at a time and in the calling
// thread. A command therefore runs to its end before the next line is looked at.
ControlEnd ControlChannel::serve(int stopFd)
{
    int in = source_.stdinput ? STDIN_FILENO : -1;  // stdin, or the client
    const int out = source_.stdinput ? STDOUT_FILENO : -1;
    Lines lines;
    // Makes the function that Lines calls for each line, with the descriptor for the replies built
    // in by value.
    const auto run = [&](int replyFd) {
        return [this, replyFd](const std::string &line, bool tooLong) {
            if (tooLong) {
                reply(replyFd, "error: line longer than " + std::to_string(kMaxLine) + " bytes");
                return;
            }
            const auto start = line.find_first_not_of(" \t\r");
            if (start == std::string::npos || line[start] == '#')
                return;  // blank lines and comments get no reply
            std::string command = line;
            // For lines ending in "\r\n". Splitting into words would drop the '\r' anyway, but the
            // reply to an unknown command repeats the line and would carry it along.
            if (!command.empty() && command.back() == '\r')
                command.pop_back();
            // Lines that arrived together with quit, but after it, are neither run nor answered.
            if (!control_.quitRequested())
                reply(replyFd, control_.execute(command));
        };
    };
    const auto closeClient = [&] {
        // Comes before the close, because a last line without its newline is run here and its
        // reply still goes to this client.
        lines.finish(run(in));
        ::close(in);
        in = -1;
    };
    for (;;) {
        // Tested at the top of each round, so it also catches a quit that came as an unfinished
        // last line. Standard input is left open.
        if (control_.quitRequested()) {
            if (!source_.stdinput && in >= 0)
                ::close(in);
            return ControlEnd::Quit;
        }
        // poll passes over a negative descriptor. Once standard input has ended, in is -1 and only
        // stopFd can wake the loop.
        pollfd p[2] = {{stopFd, POLLIN, 0}, {-1, POLLIN, 0}};
        // Standard input after its end is no longer watched; a socket takes
        // the next client only once the current one has gone.
        p[1].fd = source_.stdinput || in >= 0 ? in : listenFd_;
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno("control poll");
        }
        // Looked at before the input, so a stop wins over commands still waiting to be read. An
        // error or hang-up on stopFd counts as a stop too.
        if (p[0].revents != 0) {
            if (!source_.stdinput && in >= 0)
                ::close(in);
            return ControlEnd::Stopped;
        }
        if (p[1].revents == 0)
            continue;
        // Without a client it was the listener that became ready. If accept fails, in stays at -1
        // and the next round waits on the listener again.
        if (!source_.stdinput && in < 0) {
            in = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            continue;
        }
        char buf[4096];
        const ssize_t n = ::read(in, buf, sizeof buf);
        // Neither case means the end of the input, so the loop just waits again. Other read errors
        // are treated below like an end of input.
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        const int replyFd = source_.stdinput ? out : in;
        if (n <= 0) {
            if (source_.stdinput) {
                // Runs a last line that came without a newline, then stops watching the input. If
                // that line was quit, the test at the top ends the loop.
                lines.finish(run(replyFd));
                in = -1;  // no more input; the server goes on until quit or a signal
            } else {
                closeClient();
            }
            continue;
        }
        // The buffer's size does not limit a line, since Lines keeps the unfinished rest. The
        // replies go out in the order of the lines, before the next poll.
        lines.feed(std::string_view(buf, static_cast<std::size_t>(n)), run(replyFd));
    }
}

}  // namespace mcsim
