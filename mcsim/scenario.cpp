/*
 * Turns a JSON scenario into nodes, PRD and M3GC units and operators, and loads them into a
 * network. The parser walks down the JSON tree and hands each method an element together with its
 * place, such as nodes[0].boards[2].slot, so that a fault can be reported where it stands. The
 * first fault throws a ScenarioError, and since the network is touched after the whole text has
 * been parsed, a bad scenario leaves it as it was. Inside a node the order of the sections
 * matters, because later ones look up the boards and the fibre type that earlier ones stored. The
 * name tables used for parsing are also given out through CodeNames.
 */
#include "scenario.h"

#include "alarms.h"
#include "families.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "runtime/scramble.h"

namespace mcsim {

namespace {

using Json = nlohmann::json;

// A code the file may give by name or by number.
struct Named {
    // The exact text the scenario must use; upper and lower case count. It views a string literal,
    // so it stays valid for the life of the program.
    std::string_view name;
    uint8_t code;
};

constexpr Named kModels[] = {
    {"RUV1000", kRuv1000},
    {"RUV4000", kRuv4000},
    {"RUV6000", kRuv6000},
    {"RUV300", kRuv300},
};

constexpr Named kNodeStates[] = {
    {"deactivated", kNodeDeactivated},
    {"active", kNodeActive},
};

// Every board type there is; NULL (255) is an empty slot, never a board.
constexpr Named kBoardTypes[] = {
    {"MB", 0},           {"DSP", 1},         {"XOIP", 2},           {"PRI", 3},          {"SS7", 4},
    {"TRUNK", 5},        {"SIP", 6},         {"FiberTrunk", 7},     {"FiberSwitch", 8},  {"TRUNK_LAW", 9},
    {"AG_FXO", 10},      {"AG_FXS", 11},     {"TRUNK_MIX", 12},     {"TRUNK_LAW_MIX", 13}, {"M3G", 14},
    {"TRUNK_HIIMP_MIX", 15}, {"AG_AHR", 16}, {"MOBILE_GSM", 17},    {"MOBILE_CDMA", 18}, {"MOBILE_WCDMA", 19},
    {"MOBILE_4GLTE", 20}, {"SLOT2", 127},
};

// The fibre type of a node: a board type, or none.
constexpr Named kFiberTypes[] = {
    {"FiberTrunk", 7},
    {"FiberSwitch", 8},
    {"NULL", kBrdNone},
};

// The texts are matched letter for letter, so a scenario must write "User stoped" and "Stoped" as
// they stand here, or give the number instead.
constexpr Named kBoardStatuses[] = {
    {"Uninstall", 0},
    {"Link failure", 1},
    {"User stoped", 2},
    {"Stoped", 3},
    {"Working", 4},
    {"Boot Failure[TFFS ER]", 5},
    {"Boot Failure[LOAD APP]", 6},
    {"Dsp chip fatal error", 7},
    {"Dsp chip read error", 8},
    {"Dsp chip read and fatal error", 9},
    {"no status", 255},
};

// A narrower table than the board types: a code that is a board type but not listed here, such as
// 3 for PRI, is refused in a node's "analog" list.
constexpr Named kAnalogKinds[] = {
    {"AG_FXO", kBrdAgFxo},
    {"AG_FXS", kBrdAgFxs},
    {"AG_AHR", kBrdAgAhr},
};

// The same numbers as the MOBILE rows of the board types, kept apart so that a module can be
// nothing else.
constexpr Named kModuleKinds[] = {
    {"MOBILE_GSM", 17},
    {"MOBILE_CDMA", 18},
    {"MOBILE_WCDMA", 19},
    {"MOBILE_4GLTE", 20},
};

// Used both as the range of a board number and, times the spans per board, as the longest list of
// spans: 30 x 8 = 240 entries.
constexpr std::size_t kSpanBoards = 30;  // span boards 0..29
constexpr std::size_t kSpansPerBoard = 8;

// Reads one scenario, throwing with the source and the place in it.
class Parser {
public:
    // The source is text for error messages, a file name for instance; nothing is opened here.
    explicit Parser(std::string source) : source_(std::move(source)) {}

    // Checks and converts in one pass. The Scenario is a local that is returned at the very end,
    // so a throw on the way leaves the caller with no half-filled result.
    Scenario parse(std::string_view text)
    {
        Json root;
        try {
            // The JSON library throws its own exception type on bad syntax; it is turned into a
            // ScenarioError so that the message carries the source like the others.
            root = Json::parse(text.begin(), text.end());
        } catch (const Json::parse_error &e) {
            throw ScenarioError(source_ + ": bad JSON: " + e.what());
        }
        if (!root.is_object())
            fail("", "the file must hold one JSON object");
        // "nodes" must be there but may be an empty array. "description" is accepted for the
        // reader of the file and its value is not looked at.
        keys(root, "", {"description", "nodes", "prd", "m3gc", "operators"}, {"nodes"});

        Scenario s;
        // Node number to the place that first used it. It lives outside the lambda, as the check
        // has to span the whole array.
        std::map<uint8_t, std::string> seen;
        forEach(root, "nodes", kMaxNodes, [&](const Json &j, const std::string &at) {
            Node n = node(j, at);
            unique(seen, n.number, at, "node");
            s.nodes.push_back(std::move(n));
        });
        s.prds = units(root, "prd");
        s.m3gcs = units(root, "m3gc");
        forEach(root, "operators", 64, [&](const Json &j, const std::string &at) {
            keys(j, at, {"user", "md5"}, {"user", "md5"});
            const Json &user = j["user"], &md5 = j["md5"];
            if (!user.is_string() || user.get<std::string>().empty() || user.get<std::string>().size() > 32)
                fail(join(at, "user"), "must be a text of 1 to 32 characters");
            // The type test comes first because get<std::string> throws the library's own
            // exception on a value that is no string. Finding no character outside the set means
            // that all 32 are digits; "AB..." fails, as capitals are not in it.
            const bool hex = md5.is_string() && md5.get<std::string>().size() == 32 &&
                             md5.get<std::string>().find_first_not_of("0123456789abcdef") == std::string::npos;
            if (!hex)
                fail(join(at, "md5"), "must be 32 lowercase hex digits");
            s.operators.emplace_back(user.get<std::string>(), md5.get<std::string>());
        });
        return s;
    }

private:
    // Marked noreturn so that methods with a result, such as code and slot, can end in a call of
    // it without a return after it. With source demo.json, place nodes[0].ip and text "must be a
    // string" the message is "demo.json: nodes[0].ip: must be a string"; an empty place is left
    // out with its colon.
    [[noreturn]] void fail(const std::string &at, const std::string &what) const
    {
        throw ScenarioError(source_ + ": " + (at.empty() ? "" : at + ": ") + what);
    }

    // Gives "nodes" for an empty place and the key nodes, and "nodes[0].ip" for the place nodes[0]
    // and the key ip.
    static std::string join(const std::string &at, std::string_view key)
    {
        return at.empty() ? std::string(key) : at + "." + std::string(key);
    }

    // Refuses keys not in allowed and missing keys of required.
    void keys(const Json &obj, const std::string &at, std::initializer_list<std::string_view> allowed,
              std::initializer_list<std::string_view> required) const
    {
        // Testing the type here spares the callers their own test: after keys() returns they may
        // index the element as an object.
        if (!obj.is_object())
            fail(at, "must be an object");
        for (const auto &[key, value] : obj.items()) {
            bool known = false;
            for (std::string_view k : allowed)
                known = known || key == k;
            if (!known)
                fail(join(at, key), "unknown key");
        }
        // Indexing a const JSON object with a key it lacks is undefined behaviour, so a key that a
        // caller reads without asking contains() first has to stand in this list.
        for (std::string_view k : required)
            if (!obj.contains(k))
                fail(at, std::string(1, '"').append(k).append("\" is missing"));
    }

    // Calls fn for each element of the optional array obj[key].
    template <typename Fn>
    void forEach(const Json &obj, std::string_view key, std::size_t max, Fn fn) const
    {
        // For arrays directly under the root, where the key alone is the place.
        const std::string at = join("", key);
        forEachAt(obj, key, at, max, fn);
    }

    // Takes the place of the array itself, not of its parent. A missing key means no calls and is
    // no error, so a list that must be present is also named as required in keys(). The length is
    // tested before the first call, which lets callbacks write into arrays of max elements without
    // a test of their own.
    template <typename Fn>
    void forEachAt(const Json &obj, std::string_view key, const std::string &at, std::size_t max, Fn fn) const
    {
        auto it = obj.find(key);
        if (it == obj.end())
            return;
        if (!it->is_array())
            fail(at, "must be an array");
        if (it->size() > max)
            fail(at, "holds " + std::to_string(it->size()) + " entries, at most " + std::to_string(max) +
                         " are allowed");
        // Elements are counted from 0 in the place text, so the third board of the first node is
        // nodes[0].boards[2].
        for (std::size_t i = 0; i < it->size(); ++i)
            fn((*it)[i], at + "[" + std::to_string(i) + "]");
    }

    // Returns a whole number within min and max, both included, so a caller that passes the limits
    // of a narrower type can cast the result without loss. A number written as 1.0 is a
    // floating-point value to the JSON library and is refused. As max is cast to unsigned below,
    // it must not be negative.
    long long integer(const Json &j, const std::string &at, long long min, long long max) const
    {
        const std::string range = std::to_string(min) + " to " + std::to_string(max);
        if (!j.is_number_integer())
            fail(at, "must be a whole number from " + range);
        // The library keeps numbers without a minus sign as unsigned. 18446744073709551615 read as
        // long long would turn into -1 and pass a range that starts below 0, so such a number is
        // compared with max as unsigned.
        const bool inRange = j.is_number_unsigned()
                                 ? j.get<unsigned long long>() <= static_cast<unsigned long long>(max)
                                 : j.get<long long>() >= min && j.get<long long>() <= max;
        if (!inRange)
            fail(at, j.dump() + " is out of range (" + range + ")");
        return j.get<long long>();
    }

    // The range 0 to 255 is tested before the cast, so 256 is an error and does not become 0.
    uint8_t byte(const Json &j, const std::string &at) const { return static_cast<uint8_t>(integer(j, at, 0, 255)); }

    // A code by name or number from its table.
    uint8_t code(const Json &j, const std::string &at, std::span<const Named> table, const char *what) const
    {
        // Put together up front because each of the three failures below ends with it; an entry
        // reads like "PRI (3)".
        std::string names;
        for (const Named &n : table)
            names += (names.empty() ? "" : ", ") + std::string(n.name) + " (" + std::to_string(n.code) + ")";
        if (j.is_string()) {
            const std::string text = j.get<std::string>();
            for (const Named &n : table)
                if (text == n.name)
                    return n.code;
            fail(at, std::string("unknown ") + what + " \"" + text + "\"; known: " + names);
        }
        // A number has to be in the table as well, so the board types 3 and "PRI" both give 3
        // while 21 is refused although it fits a byte.
        if (j.is_number_integer()) {
            for (const Named &n : table)
                if (j.get<long long>() == n.code)
                    return n.code;
            fail(at, std::string(what) + " " + j.dump() + " is not in the list; known: " + names);
        }
        fail(at, std::string(what) + " must be a name or a number; known: " + names);
    }

    std::string text(const Json &j, const std::string &at) const
    {
        if (!j.is_string())
            fail(at, "must be a string");
        return j.get<std::string>();
    }

    // Returns the text, not the binary address: the conversion serves as a check and its output is
    // dropped. inet_pton wants four decimal parts, so a short form such as "10.1" is refused, and
    // so is an empty text.
    std::string ipAddress(const Json &j, const std::string &at) const
    {
        std::string ip = text(j, at);
        in_addr a{};
        // The length is tested first: a text of kNodeIpSize characters or more is refused whatever
        // it holds. inet_pton returns 1 for a valid address and 0 for a malformed one, hence the
        // comparison with 1.
        if (ip.size() >= kNodeIpSize || inet_pton(AF_INET, ip.c_str(), &a) != 1)
            fail(at, "\"" + ip + "\" is not a dotted IPv4 address");
        return ip;
    }

    // Notes where a number was first used and refuses the second use. The caller owns the map and
    // with it the scope: one map per array makes numbers unique within that array, and the same
    // number in another array is no conflict.
    void unique(std::map<uint8_t, std::string> &seen, uint8_t number, const std::string &at,
                const char *what) const
    {
        // emplace leaves an existing entry alone, so on a repeat it->second is still the first
        // place and the message can name both.
        auto [it, fresh] = seen.emplace(number, at);
        if (!fresh)
            fail(at, std::string(what) + " " + std::to_string(number) + " is given twice (first at " + it->second +
                         ")");
    }

    // Reads a slot name: a letter for the group and a decimal index, or the whole word slot2,
    // which has no index and gets 0. "R3" gives group R with index 3.
    SlotAddr slot(const Json &j, const std::string &at) const
    {
        const std::string s = text(j, at);
        if (s == "slot2")
            return {SlotGroup::Slot2, 0};
        struct Group {
            char letter;
            SlotGroup group;
            std::size_t count;
        };
        static constexpr Group kGroups[] = {
            {'C', SlotGroup::C, kCSlots},
            {'R', SlotGroup::R, kRSlots},
            {'T', SlotGroup::T, kTSlots},
        };
        const std::string notSlot = "\"" + s + "\" is not a slot (C0-C15, R0-R3, T0-T7 or slot2)";
        for (const Group &g : kGroups) {
            if (s.empty() || s[0] != g.letter)
                continue;
            const std::string digits = s.substr(1);
            // One or two digits without a leading zero, so a slot has a single spelling: "C5" is
            // accepted, "C05" is not. With at most two digits, the std::stoul below can neither
            // throw nor overflow.
            if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0') ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                fail(at, notSlot);
            const unsigned index = static_cast<unsigned>(std::stoul(digits));
            // A well-formed name past the end of its group gets its own message, so "R4" is told
            // the range R0-R3 and not that it is no slot.
            if (index >= g.count)
                fail(at, "slot \"" + s + "\" is out of range (" + g.letter + "0-" + g.letter +
                             std::to_string(g.count - 1) + ")");
            return {g.group, static_cast<uint8_t>(index)};
        }
        fail(at, notSlot);
    }

    // Builds one node from its object. A key left out keeps the value the Node starts with, which
    // is why optional keys are tested with contains() before they are read. Sections are taken in
    // the order needed here, whatever their order in the JSON text.
    Node node(const Json &j, const std::string &at) const
    {
        keys(j, at,
             {"number", "model", "ip", "state", "ext", "fiber", "boards", "analog", "mobile", "spanAlarms",
              "lowPaths", "fibers", "ss7", "spans", "mb", "dChannels", "detectors"},
             {"number", "model", "ip"});
        Node n;
        // The upper limit is kMaxNodes - 1 because nodes are numbered from 0. That two nodes do
        // not share a number is checked by the caller, which sees the whole list.
        n.number = static_cast<uint8_t>(integer(j["number"], join(at, "number"), 0, kMaxNodes - 1));
        n.type = code(j["model"], join(at, "model"), kModels, "model");
        n.ip = ipAddress(j["ip"], join(at, "ip"));
        if (j.contains("state"))
            n.state = code(j["state"], join(at, "state"), kNodeStates, "node state");
        if (j.contains("ext")) {
            const Json &ext = j["ext"];
            // The array must fill the field exactly; a shorter one is refused and not padded.
            if (!ext.is_array() || ext.size() != n.ext.size())
                fail(join(at, "ext"), "must be an array of 4 bytes");
            for (std::size_t i = 0; i < n.ext.size(); ++i)
                n.ext[i] = byte(ext[i], join(at, "ext") + "[" + std::to_string(i) + "]");
        }
        // Has to come before the low-order paths and the fibres, which are refused as long as
        // n.fiber is still kBrdNone.
        if (j.contains("fiber"))
            n.fiber = code(j["fiber"], join(at, "fiber"), kFiberTypes, "fibre type");

        // The place of the entry that filled each slot. The boards' own map could tell that a slot
        // is taken, but not where in the file.
        std::map<SlotAddr, std::string> slots;
        // The longest list has one entry for each C, R and T slot and one more for slot2.
        forEachAt(j, "boards", join(at, "boards"), kCSlots + kRSlots + kTSlots + 1,
                  [&](const Json &b, const std::string &bat) {
                      keys(b, bat,
                           {"slot", "type", "status", "subtype", "capture", "routes", "sntp", "net2", "gateway", "versions"},
                           {"slot", "type"});
                      const SlotAddr where = slot(b["slot"], join(bat, "slot"));
                      auto [it, fresh] = slots.emplace(where, bat);
                      // The slot can be read as a string again without a test, since slot() has
                      // already refused anything else.
                      if (!fresh)
                          fail(join(bat, "slot"), "slot \"" + b["slot"].get<std::string>() +
                                                      "\" is given twice (first at " + it->second + ")");
                      Board board;
                      board.type = code(b["type"], join(bat, "type"), kBoardTypes, "board type");
                      if (b.contains("status"))
                          board.status = code(b["status"], join(bat, "status"), kBoardStatuses, "board status");
                      if (b.contains("subtype"))
                          board.subtype = byte(b["subtype"], join(bat, "subtype"));
                      if (b.contains("capture")) {
                          const std::string cat = join(bat, "capture");
                          if (!b["capture"].is_boolean())
                              fail(cat, "must be true or false");
                          // The position is tested even for "capture": false, so the key is an
                          // error on any board that is not a DSP in a C-slot, whatever its value.
                          // The node remembers capture boards by C-slot index alone, which would
                          // be ambiguous for other groups.
                          if (board.type != kBrdDsp || where.group != SlotGroup::C)
                              fail(cat, "only a DSP board in a C-slot answers as a capture board");
                          if (b["capture"].get<bool>())
                              n.stats.captureBoards.insert(where.index);
                      }
                      // Versions belong to the board's settings, not to the Board entry, and are
                      // found there by node number, board type and slot index. The type must
                      // therefore have been read by now.
                      if (b.contains("versions"))
                          versions(b["versions"], join(bat, "versions"),
                                   BoardSettingsOf(n.boardCtl, n.number, board.type, where.index));
                      // Stored for the SS7 and D-channel sections too, which look here for the
                      // board that is to carry them.
                      n.boards[where] = board;
                      boardSettings(b, bat, n, where, board.type);
                  });
        forEachAt(j, "analog", join(at, "analog"), kMaxAnalogBoards, [&](const Json &a, const std::string &aat) {
            n.analog.push_back(code(a, aat, kAnalogKinds, "analogue board"));
        });
        if (j.contains("mobile")) {
            const std::string mat = join(at, "mobile");
            const Json &m = j["mobile"];
            keys(m, mat, {"board", "modules"}, {"board"});
            n.mobileBoard = byte(m["board"], join(mat, "board"));
            forEachAt(m, "modules", join(mat, "modules"), kMaxMobileModules,
                      [&](const Json &k, const std::string &kat) {
                          n.mobileModules.push_back(code(k, kat, kModuleKinds, "mobile module"));
                      });
            // Board number 0 means that the node has no mobile board, so "board": 0 is accepted
            // with an empty or missing module list and refused with modules in it.
            if (n.mobileBoard == 0 && !n.mobileModules.empty())
                fail(mat, "modules without a mobile board (board 0)");
        }
        // A set of its own is needed to find repeats: an entry with alarm 0 leaves nothing in
        // n.spanAlarms, so a second entry for the same span would go unnoticed there.
        std::set<SpanAddr> spans;
        forEachAt(j, "spanAlarms", join(at, "spanAlarms"), kSpanBoards * kSpansPerBoard,
                  [&](const Json &a, const std::string &aat) {
                      keys(a, aat, {"board", "span", "alarm"}, {"board", "span", "alarm"});
                      const SpanAddr span{
                          static_cast<uint8_t>(integer(a["board"], join(aat, "board"), 0, kSpanBoards - 1)),
                          static_cast<uint8_t>(integer(a["span"], join(aat, "span"), 0, kSpansPerBoard - 1))};
                      const auto alarm = static_cast<uint16_t>(integer(a["alarm"], join(aat, "alarm"), 0, 0xFFFF));
                      if (!spans.insert(span).second)
                          fail(aat, "span " + std::to_string(span.board) + "." + std::to_string(span.span) +
                                        " is given twice");
                      if (alarm != 0)  // 0 is the clear state, kept as no entry
                          n.spanAlarms[span] = alarm;
                  });
        // These need what was read above: the fibre type for the first two, the boards for SS7 and
        // the D-channels. "spans" comes after "spanAlarms", so an alarm given in a "spans" entry
        // wins over one given there.
        lowPaths(j, at, n);
        fibers(j, at, n);
        ss7(j, at, n);
        dChannels(j, at, n);
        forEachAt(j, "spans", join(at, "spans"), kSpanBoards * kSpansPerBoard,
                  [&](const Json &a, const std::string &aat) { spanSettings(a, aat, n); });
        if (j.contains("mb"))
            motherBoard(j["mb"], join(at, "mb"), n);
        if (j.contains("detectors"))
            detectors(j["detectors"], join(at, "detectors"), n);
        return n;
    }

    // Temperature and fan detectors: number, value and both thresholds; the
    // alarm flag follows from them.
    void detectors(const Json &j, const std::string &at, Node &n) const
    {
        keys(j, at, {"temp", "fan"}, {});
        constexpr long long kMin = INT32_MIN;
        constexpr long long kMax = INT32_MAX;
        // One loop body serves both lists, the temperature detectors first. The map of used
        // numbers is made anew in each round, so a fan and a temperature detector may both be
        // number 1.
        for (const bool fan : {false, true}) {
            const char *kind = fan ? "fan" : "temp";
            std::vector<Detector> &dets = fan ? n.fanDets : n.tempDets;
            std::map<uint8_t, std::string> seen;
            forEachAt(j, kind, join(at, kind), 256, [&](const Json &d, const std::string &dat) {
                keys(d, dat, {"no", "value", "alarm", "normal"}, {"no"});
                Detector det;
                det.no = byte(d["no"], join(dat, "no"));
                unique(seen, det.no, join(dat, "no"), "detector");
                // Pairs each key with a pointer into det, so the three values share one range
                // check. The pointers are used up before det is copied into the list.
                const std::pair<const char *, int32_t *> fields[] = {
                    {"value", &det.value}, {"alarm", &det.alarmAt}, {"normal", &det.normalAt}};
                for (const auto &[key, into] : fields)
                    if (d.contains(key))
                        *into = static_cast<int32_t>(integer(d[key], join(dat, key), kMin, kMax));
                // Worked out after the loop because it depends on the value and the thresholds
                // just read; set any earlier it would reflect the defaults. The scenario has no
                // key for the flag itself.
                det.alarm = DetectorAlarmFlag(det, fan);
                dets.push_back(det);
            });
        }
    }

    // A board's version texts as OAM_com_getbrdinfo reads them; each fits
    // its field on the wire.
    void versions(const Json &j, const std::string &at, BoardSettings &s) const
    {
        keys(j, at, {"hd", "br", "fw", "serial"}, {});
        const struct {
            const char *key;
            std::string *into;
            std::size_t max;
        } fields[] = {{"hd", &s.hdVer, 12}, {"br", &s.brVer, 12}, {"fw", &s.fwVer, 12}, {"serial", &s.serial, 32}};
        // A text left out keeps what the settings already hold. The limit is inclusive: an "hd" of
        // 12 characters is taken, one of 13 is refused.
        for (const auto &f : fields) {
            if (!j.contains(f.key))
                continue;
            const std::string v = text(j[f.key], join(at, f.key));
            if (v.size() > f.max)
                fail(join(at, f.key), "holds more than " + std::to_string(f.max) + " characters");
            *f.into = v;
        }
    }

    // One "spans" entry: the settings of one span, or of all eight spans of
    // the board when "span" is left out; later entries override earlier ones.
    void spanSettings(const Json &a, const std::string &at, Node &n) const
    {
        keys(a, at, {"board", "span", "active", "alarm", "alias", "cfg", "sslip", "rslip"}, {"board"});
        const auto board = static_cast<uint8_t>(integer(a["board"], join(at, "board"), 0, kSpanBoards - 1));
        // The range starts as the whole board, spans 0 to 7. With "span": 3 both ends become 3 and
        // the loop below runs once.
        uint8_t first = 0, last = kSpansPerBoard - 1;
        if (a.contains("span"))
            first = last = static_cast<uint8_t>(integer(a["span"], join(at, "span"), 0, kSpansPerBoard - 1));
        // The array and the alias are checked and read once, before the loop, and then copied to
        // each span of the range.
        std::array<uint8_t, 8> cfg{};
        if (a.contains("cfg")) {
            const Json &c = a["cfg"];
            if (!c.is_array() || c.size() != cfg.size())
                fail(join(at, "cfg"), "must be an array of 8 bytes");
            for (std::size_t i = 0; i < cfg.size(); ++i)
                cfg[i] = byte(c[i], join(at, "cfg") + "[" + std::to_string(i) + "]");
        }
        std::string alias;
        if (a.contains("alias")) {
            alias = text(a["alias"], join(at, "alias"));
            if (alias.size() > 31)
                fail(join(at, "alias"), "holds more than 31 characters");
        }
        const long long kSlipMin = INT32_MIN, kSlipMax = INT32_MAX;
        for (uint8_t s = first; s <= last; ++s) {
            const SpanAddr addr{board, s};
            // A reference to the stored span, so a key that is absent here leaves what an earlier
            // entry set. A board-wide entry with "active" followed by one for span 2 with "alias"
            // gives span 2 both.
            MbSpan &span = n.mb.spans[addr];
            if (a.contains("active"))
                span.active = byte(a["active"], join(at, "active"));
            if (a.contains("cfg"))
                span.cfg = cfg;
            if (a.contains("alias"))
                span.alias = alias;
            if (a.contains("sslip"))
                span.sslip = static_cast<int32_t>(integer(a["sslip"], join(at, "sslip"), kSlipMin, kSlipMax));
            if (a.contains("rslip"))
                span.rslip = static_cast<int32_t>(integer(a["rslip"], join(at, "rslip"), kSlipMin, kSlipMax));
            if (a.contains("alarm")) {
                const auto alarm = static_cast<uint16_t>(integer(a["alarm"], join(at, "alarm"), 0, 0xFFFF));
                // 0 is the clear state and is kept as no entry. It has to erase, as an earlier
                // entry or "spanAlarms" may have put an alarm on this span: board-wide alarm 5,
                // then span 2 with alarm 0, leaves the alarm on seven spans.
                if (alarm != 0)
                    n.spanAlarms[addr] = alarm;
                else
                    n.spanAlarms.erase(addr);
            }
        }
    }


    // The mother board's clock sources, device users, SNTP server and
    // second port.
    void motherBoard(const Json &m, const std::string &at, Node &n) const
    {
        // Keys left out keep the mother board's defaults. Routes, gateway and versions are not
        // among the keys here, so boardSettings below finds none of them in this object.
        keys(m, at, {"rcs", "rcsConfigured", "rcspt", "users", "sntp", "net2"}, {});
        if (m.contains("rcs"))
            n.mb.rcs = byte(m["rcs"], join(at, "rcs"));
        if (m.contains("rcsConfigured"))
            n.mb.rcsConfigured = byte(m["rcsConfigured"], join(at, "rcsConfigured"));
        // The next place to fill. It stays within the array because forEachAt refuses a list
        // longer than rcspt; a shorter list leaves the remaining places as they were.
        std::size_t next = 0;
        forEachAt(m, "rcspt", join(at, "rcspt"), n.mb.rcspt.size(), [&](const Json &c, const std::string &cat) {
            n.mb.rcspt[next++] = byte(c, cat);
        });
        std::set<std::string> names;
        forEachAt(m, "users", join(at, "users"), kMaxUsers, [&](const Json &u, const std::string &uat) {
            keys(u, uat, {"name", "password", "priority"}, {"name"});
            DevUser user;
            user.name = text(u["name"], join(uat, "name"));
            if (user.name.empty() || user.name.size() > 9)
                fail(join(uat, "name"), "must have 1 to 9 characters");
            // Users are told apart by the whole name, upper and lower case included. The name is
            // tested before the user is added, so the list never gets the second one.
            if (!names.insert(user.name).second)
                fail(join(uat, "name"), "user \"" + user.name + "\" is given twice");
            if (u.contains("password")) {
                const std::string pwd = text(u["password"], join(uat, "password"));
                if (pwd.size() > pwdscramble::kMaxText)
                    fail(join(uat, "password"), "must have at most 7 characters");
                // The field starts as zeros, so a short password is padded before it is scrambled
                // in place. The user keeps the scrambled field and not the text; without a
                // "password" key user.pwd stays at its default.
                uint8_t field[pwdscramble::kFieldSize] = {};
                std::copy(pwd.begin(), pwd.end(), field);
                pwdscramble::Scramble(field);
                std::copy(std::begin(field), std::end(field), user.pwd.begin());
            }
            if (u.contains("priority"))
                user.priority = byte(u["priority"], join(uat, "priority"));
            n.users.push_back(std::move(user));
        });
        // The mother board's settings are kept like those of a board of type 0, which is MB in the
        // table of board types, in C-slot 0.
        if (m.contains("sntp") || m.contains("net2"))
            boardSettings(m, at, n, SlotAddr{SlotGroup::C, 0}, 0);
    }

    // What a board is set up with: its routes, SNTP server, second port
    // and (XOIP and M3G boards) default gateway.
    void boardSettings(const Json &b, const std::string &bat, Node &n, const SlotAddr &where, uint8_t type) const
    {
        // The gateway is left out of this test because it is not kept in the board settings but in
        // the node's own list.
        const bool any = b.contains("routes") || b.contains("sntp") || b.contains("net2");
        if (any && where.group == SlotGroup::Slot2)
            fail(bat, "slot2 keeps no routes, SNTP or second port");
        // Null when none of the three keys is present. Each use of s below stands behind one of
        // those keys, so a new setting that writes through s must be added to the test above.
        BoardSettings *s = any ? &BoardSettingsOf(n.boardCtl, n.number, type, where.index) : nullptr;
        forEachAt(b, "routes", join(bat, "routes"), kMaxRoutes, [&](const Json &r, const std::string &rat) {
            keys(r, rat, {"to", "gw"}, {"to", "gw"});
            s->routes.push_back({ipAddress(r["to"], join(rat, "to")), ipAddress(r["gw"], join(rat, "gw"))});
        });
        if (b.contains("sntp")) {
            const std::string sat = join(bat, "sntp");
            const Json &sntp = b["sntp"];
            keys(sntp, sat, {"server", "interval"}, {"server"});
            s->sntpServer = ipAddress(sntp["server"], join(sat, "server"));
            // An interval not given is 0, not the board's default.
            s->sntpInterval = sntp.contains("interval")
                                  ? static_cast<uint32_t>(integer(sntp["interval"], join(sat, "interval"), 0, 0xFFFFFFFF))
                                  : 0;
        }
        if (b.contains("net2")) {
            const std::string nat = join(bat, "net2");
            const Json &net2 = b["net2"];
            // Address and mask are both required, so the second port cannot be changed by half.
            keys(net2, nat, {"ip", "netmask"}, {"ip", "netmask"});
            s->net2Ip = ipAddress(net2["ip"], join(nat, "ip"));
            s->net2Mask = ipAddress(net2["netmask"], join(nat, "netmask"));
        }
        if (b.contains("gateway")) {
            const std::string gat = join(bat, "gateway");
            // The gateways are indexed by C-slot, so a board in another group has no place there.
            // A call for the mother board passes type 0 and would fail this test too.
            if ((type != kBrdXoip && type != kBrdM3g) || where.group != SlotGroup::C)
                fail(gat, "only an XOIP or M3G board in a C-slot has a default gateway");
            n.voip.gateways[where.index] = ipAddress(b["gateway"], gat);
        }
    }

    // Low-order paths of the fibre board: active flag and VC-12 alarm byte
    // (the second byte of the path's alarm record) per fibre and path.
    void lowPaths(const Json &j, const std::string &at, Node &n) const
    {
        // Tested before the entries are read, so even an empty "lowPaths" array is refused on a
        // node without a fibre board.
        if (j.contains("lowPaths") && n.fiber == kBrdNone)
            fail(join(at, "lowPaths"), "low-order paths without a fibre board (\"fiber\")");
        // Fibre and path together make the key, so path 5 may be given once on each fibre. Repeats
        // are errors here, unlike in "spans", where a later entry overrides.
        std::set<std::pair<std::size_t, std::size_t>> seen;
        const std::size_t fibers = n.opt.fibers.size();
        forEachAt(j, "lowPaths", join(at, "lowPaths"), fibers * kOptLoPaths,
                  [&](const Json &p, const std::string &pat) {
                      keys(p, pat, {"fiber", "path", "active", "alarm"}, {"fiber", "path"});
                      const auto f = static_cast<std::size_t>(
                          integer(p["fiber"], join(pat, "fiber"), 0, static_cast<long long>(fibers) - 1));
                      const auto path = static_cast<std::size_t>(
                          integer(p["path"], join(pat, "path"), 0, static_cast<long long>(kOptLoPaths) - 1));
                      if (!seen.insert({f, path}).second)
                          fail(pat, "path " + std::to_string(f) + "." + std::to_string(path) + " is given twice");
                      OptLoPath &lo = n.opt.fibers[f].lo[path];
                      if (p.contains("active"))
                          lo.active = byte(p["active"], join(pat, "active"));
                      if (p.contains("alarm"))
                          lo.alarm[1] = byte(p["alarm"], join(pat, "alarm"));
                  });
    }


    // A byte of a record by its field name, and the record's trace text.
    struct AlarmField {
        std::string_view name;
        // Counted from the start of the block the field belongs to; alarmFields adds the base of
        // that block.
        std::size_t offset;
    };
    static constexpr std::size_t kOptTraceSize = 16;

    // The named alarm bytes and the trace given in j, written into record
    // from offset base; the keys are the field names and the trace key.
    void alarmFields(const Json &j, const std::string &at, std::span<const AlarmField> fields,
                     std::string_view traceKey, std::size_t traceOffset, std::span<uint8_t> record,
                     std::size_t base) const
    {
        // Goes through the keys that were given, not through the table, so bytes without a key
        // stay as they are. A name the table lacks is passed over, as "path" is in a path entry;
        // the caller must have refused unknown keys with keys() before.
        for (const auto &[key, value] : j.items()) {
            if (key == traceKey) {
                textField(value, join(at, key), record.subspan(base + traceOffset, kOptTraceSize));
                continue;
            }
            const std::string &name = key;  // a lambda takes no structured binding (clang 14)
            const auto f = std::find_if(fields.begin(), fields.end(), [&](const AlarmField &a) { return a.name == name; });
            if (f != fields.end())
                record[base + f->offset] = byte(value, join(at, key));
        }
    }

    // Per fibre: the line multiplex type (of the configuration and of the
    // alarm record), the line alarms and the alarms of the high-order paths.
    void fibers(const Json &j, const std::string &at, Node &n) const
    {
        // The line block: nine alarm bytes at 0 to 8, then the J0 text at 9 to 24, as 9 + 16 = 25
        // is where the line type follows.
        static constexpr AlarmField kLine[] = {{"RDI", 0}, {"AIS", 1}, {"REI", 2}, {"LOS", 3}, {"LOF", 4},
                                               {"OOF", 5}, {"TIM", 6}, {"B1", 7},  {"B2", 8}};
        // One path block: eight alarm bytes at 0 to 7 and the J1 text at 8 to 23, together the 24
        // bytes of kPathSize.
        static constexpr AlarmField kPath[] = {{"RDI", 0}, {"AIS", 1}, {"LOP", 2}, {"LOM", 3},
                                               {"TIM", 4}, {"PSLM", 5}, {"B3", 6}, {"C2", 7}};
        // Path blocks follow the line type without gaps: path 0 starts at 26, path 1 at 50 and
        // path 2 at 74, ending at byte 97. The J1 text of path 1 is thus at 26 + 24 + 8 = 58.
        constexpr std::size_t kLineTypeAt = 25, kFirstPathAt = 26, kPathSize = 24;
        if (j.contains("fibers") && n.fiber == kBrdNone)
            fail(join(at, "fibers"), "fibres without a fibre board (\"fiber\")");
        std::set<std::size_t> seen;
        const std::size_t count = n.opt.fibers.size();
        forEachAt(j, "fibers", join(at, "fibers"), count, [&](const Json &f, const std::string &fat) {
            keys(f, fat, {"fiber", "lineType", "lineAlarm", "pathAlarms"}, {"fiber"});
            const auto fibre = static_cast<std::size_t>(
                integer(f["fiber"], join(fat, "fiber"), 0, static_cast<long long>(count) - 1));
            if (!seen.insert(fibre).second)
                fail(fat, "fibre " + std::to_string(fibre) + " is given twice");
            OptFiber &o = n.opt.fibers[fibre];
            if (f.contains("lineType")) {
                // The same byte is written to the configuration and to the alarm record, so that
                // the two agree on the type.
                o.hoCfg[0] = byte(f["lineType"], join(fat, "lineType"));
                o.hoAlarm[kLineTypeAt] = o.hoCfg[0];
            }
            if (f.contains("lineAlarm")) {
                const std::string lat = join(fat, "lineAlarm");
                keys(f["lineAlarm"], lat, {"RDI", "AIS", "REI", "LOS", "LOF", "OOF", "TIM", "B1", "B2", "J0"}, {});
                alarmFields(f["lineAlarm"], lat, kLine, "J0", 9, o.hoAlarm, 0);
            }
            std::set<std::size_t> paths;
            // One entry for each of the three high-order paths 0 to 2 at most; the set is made per
            // fibre, so path 0 can occur once on each.
            forEachAt(f, "pathAlarms", join(fat, "pathAlarms"), 3, [&](const Json &p, const std::string &pat) {
                keys(p, pat, {"path", "RDI", "AIS", "LOP", "LOM", "TIM", "PSLM", "B3", "C2", "J1"}, {"path"});
                const auto path = static_cast<std::size_t>(integer(p["path"], join(pat, "path"), 0, 2));
                if (!paths.insert(path).second)
                    fail(pat, "path " + std::to_string(path) + " is given twice");
                alarmFields(p, pat, kPath, "J1", 8, o.hoAlarm, kFirstPathAt + kPathSize * path);
            });
        });
    }

    // ---- SS7 configuration of a node's SS7 boards --------------------------------

    // An entity's activation state and the status that follows it: the
    // status is 1 (available) for an active entity unless given.
    void ss7State(const Json &j, const std::string &at, uint8_t &active, uint8_t *status) const
    {
        // A plain number here, unlike the "state" of a node or unit, which may also be given by
        // name. Left out, active keeps the value it came with.
        if (j.contains("state"))
            active = static_cast<uint8_t>(integer(j["state"], join(at, "state"), 0, 255));
        // Null is passed for stacks and circuit groups; their key lists have no "status" either,
        // so one given there has already been refused.
        if (!status)
            return;
        *status = active == kSs7Active ? 1 : 0;
        // Read last so that it wins over the derived value: an active link with "status": 0 is
        // kept as active but not available. Without it, the status follows active even if "state"
        // was left out too.
        if (j.contains("status"))
            *status = byte(j["status"], join(at, "status"));
    }

    // N is fixed by the caller and the array must have just that many elements, so missing bytes
    // are an error and not zeros.
    template <std::size_t N>
    std::array<uint8_t, N> bytesOf(const Json &j, const std::string &at) const
    {
        if (!j.is_array() || j.size() != N)
            fail(at, "must be an array of " + std::to_string(N) + " bytes");
        std::array<uint8_t, N> out{};
        for (std::size_t i = 0; i < N; ++i)
            out[i] = byte(j[i], at + "[" + std::to_string(i) + "]");
        return out;
    }

    // A fixed-width text field: at most size characters, NUL-padded.
    void textField(const Json &j, const std::string &at, std::span<uint8_t> field) const
    {
        const std::string t = text(j, at);
        // A text may fill the field completely, in which case no NUL follows it: 16 characters in
        // a trace of 16 bytes are accepted.
        if (t.size() > field.size())
            fail(at, "holds more than " + std::to_string(field.size()) + " characters");
        // Writes the characters and nothing more; the bytes after them keep what the field held
        // before.
        std::copy(t.begin(), t.end(), field.begin());
    }

    // Calls fn(id, element, place) for each element of obj[key], refusing an id given twice.
    template <typename Fn>
    void ss7List(const Json &obj, std::string_view key, const std::string &at, long long maxId, Fn fn) const
    {
        // Local to the call, so ids are unique within one parent: two link sets may each have a
        // link 0. The list can hold maxId + 1 entries because ids start at 0.
        std::map<long long, std::string> seen;
        forEachAt(obj, key, join(at, key), static_cast<std::size_t>(maxId) + 1,
                  [&](const Json &e, const std::string &eat) {
                      // Tested here and not left to the callback's keys(), because the id is read
                      // before the callback runs.
                      if (!e.is_object() || !e.contains("id"))
                          fail(eat, "must be an object with an \"id\"");
                      // Bounded by maxId, which lets callers cast the id to 8 bits for 255 and to
                      // 16 bits for 0xFFFF without loss.
                      const long long id = integer(e["id"], join(eat, "id"), 0, maxId);
                      auto [it, fresh] = seen.emplace(id, eat);
                      if (!fresh)
                          fail(join(eat, "id"), "id " + std::to_string(id) + " is given twice (first at " +
                                                    it->second + ")");
                      fn(id, e, eat);
                  });
    }

    // The slots a node's PRI, SS7 and SIP boards sit in, as the scenario
    // keys name them.
    struct SignallingSlots {
        SlotGroup group;
        long long count;
        // Begins an error message and ends in a blank, as the slot number is put right behind it:
        // "R-slot 2 holds no PRI board".
        std::string name;
    };
    static SignallingSlots signallingSlots(const Node &n)
    {
        // The node's model decides the group, so n.type must be set before this is called.
        if (SignallingGroup(n.type) == SlotGroup::C)
            return {SlotGroup::C, static_cast<long long>(kCSlots), "C-slot "};
        return {SlotGroup::R, static_cast<long long>(kRSlots), "R-slot "};
    }

    // The D-channels of the node's PRI boards: "pri" names the signalling
    // slot (an R-slot, a C-slot on the RUV1000 and RUV300), then
    // the trunk board and span that carry it and its settings; an id left
    // out is the lowest one the PRI board has free, as an add gets.
    void dChannels(const Json &j, const std::string &at, Node &n) const
    {
        // Two checks with different keys: a trunk span may occur once per PRI board, and an id
        // once per PRI board. The board is part of both keys, so two PRI boards may both have an
        // id 0.
        std::map<std::tuple<uint8_t, uint8_t, uint8_t>, std::string> seenAt;
        std::map<std::pair<uint8_t, uint8_t>, std::string> seenId;
        forEachAt(j, "dChannels", join(at, "dChannels"), kRSlots * kDchItemsMax, [&](const Json &d, const std::string &dat) {
            keys(d, dat, {"pri", "board", "span", "ts", "l2", "nf", "swt", "id", "state", "linkUps"},
                 {"pri", "board", "span"});
            const SignallingSlots where = signallingSlots(n);
            const auto pri = static_cast<uint8_t>(integer(d["pri"], join(dat, "pri"), 0, where.count - 1));
            const auto slot = n.boards.find({where.group, pri});
            // A slot that is empty and a slot with another type of board give the same error. The
            // board has to be listed in "boards" of the same node.
            if (slot == n.boards.end() || slot->second.type != kBrdPri)
                fail(join(dat, "pri"), where.name + std::to_string(pri) + " holds no PRI board");
            const DchAt span{static_cast<uint8_t>(integer(d["board"], join(dat, "board"), 0, kSpanBoards - 1)),
                             static_cast<uint8_t>(integer(d["span"], join(dat, "span"), 0, kSpansPerBoard - 1))};
            auto [atIt, freshAt] = seenAt.emplace(std::tuple{pri, span.board, span.span}, dat);
            if (!freshAt)
                fail(dat, "D-channel " + std::to_string(span.board) + "." + std::to_string(span.span) +
                              " of PRI board " + std::to_string(pri) + " is given twice (first at " + atIt->second +
                              ")");
            auto &dchs = n.voip.pri[pri].dchs;
            DChannel c;
            // Time slot 16 unless given, the same default that a getdefault read answers.
            c.ts = d.contains("ts") ? byte(d["ts"], join(dat, "ts")) : 16;
            constexpr std::pair<std::string_view, uint8_t DChannel::*> kSettings[] = {
                {"l2", &DChannel::l2}, {"nf", &DChannel::nf}, {"swt", &DChannel::swt}};
            for (const auto &[key, field] : kSettings)
                if (d.contains(key))
                    c.*field = byte(d[std::string(key)], join(dat, key));
            if (d.contains("state"))
                c.state = static_cast<uint8_t>(integer(d["state"], join(dat, "state"), kDchDeactivated, kDchLinkUp));
            if (d.contains("linkUps"))
                c.linkUps = static_cast<uint32_t>(integer(d["linkUps"], join(dat, "linkUps"), 0, 0xFFFFFFFF));
            if (d.contains("id")) {
                // Ends at 254 because 255 is what a search for a free id returns when there is
                // none.
                c.id = static_cast<uint8_t>(integer(d["id"], join(dat, "id"), 0, 254));
            } else {
                // Searches the ids used by the entries before this one: with 0 and 2 taken it
                // gives 1. Order counts, since a first entry without an id takes 0 and a later one
                // with "id": 0 is then refused as given twice.
                c.id = 0;
                while (seenId.count({pri, c.id}))
                    ++c.id;
            }
            auto [idIt, freshId] = seenId.emplace(std::pair{pri, c.id}, dat);
            if (!freshId)
                fail(join(dat, "id"), "id " + std::to_string(c.id) + " is given twice (first at " + idIt->second + ")");
            dchs[span] = c;
        });
    }

    // Reads the stacks of each SS7 board. The board must already stand in the node's boards, in
    // the group of slots its model uses for signalling, and may have one entry; a board without
    // "stacks" is accepted and gets none.
    void ss7(const Json &j, const std::string &at, Node &n) const
    {
        std::map<uint8_t, std::string> seen;
        forEachAt(j, "ss7", join(at, "ss7"), kRSlots, [&](const Json &b, const std::string &bat) {
            keys(b, bat, {"board", "stacks"}, {"board"});
            const SignallingSlots where = signallingSlots(n);
            const auto board = static_cast<uint8_t>(integer(b["board"], join(bat, "board"), 0, where.count - 1));
            const auto slot = n.boards.find({where.group, board});
            if (slot == n.boards.end() || slot->second.type != kBrdSs7)
                fail(join(bat, "board"), where.name + std::to_string(board) + " holds no SS7 board");
            unique(seen, board, bat, "SS7 board");
            Ss7Board &brd = n.ss7.boards[board];
            ss7List(b, "stacks", bat, 255, [&](long long id, const Json &e, const std::string &eat) {
                brd.stacks[static_cast<uint8_t>(id)] = stack(e, eat);
            });
        });
    }

    // Builds one stack with its link sets, route sets and circuit groups. The caller has already
    // checked the id and stores the stack under it, so the id is allowed among the keys but not
    // read again.
    Ss7Stack stack(const Json &j, const std::string &at) const
    {
        keys(j, at, {"id", "opc", "dpcLength", "ssf", "state", "modules", "linkSets", "routeSets", "cicGroups"},
             {"id", "opc"});
        Ss7Stack s;
        // Point codes are limited to 24 bits, 0 to 16777215, here and in the adjacent and
        // destination codes below.
        s.opc = static_cast<int32_t>(integer(j["opc"], join(at, "opc"), 0, 0xFFFFFF));
        if (j.contains("dpcLength"))
            s.dpclen = static_cast<uint8_t>(integer(j["dpcLength"], join(at, "dpcLength"), 0, 2));
        if (j.contains("ssf"))
            s.ssf = byte(j["ssf"], join(at, "ssf"));
        ss7State(j, at, s.active, nullptr);
        forEachAt(j, "modules", join(at, "modules"), 16, [&](const Json &m, const std::string &mat) {
            // A module is a pair of bytes kept in the order given; pairs may repeat, as no check
            // for doubles is made on them.
            s.modules.push_back(bytesOf<2>(m, mat));
        });
        ss7List(j, "linkSets", at, 255, [&](long long id, const Json &e, const std::string &eat) {
            keys(e, eat, {"id", "apc", "state", "status", "links"}, {"id", "apc"});
            // A reference into the stack, filled in place; the inner lambda adds its links to this
            // same set.
            Ss7LinkSet &ls = s.linkSets[static_cast<uint8_t>(id)];
            ls.apc = static_cast<int32_t>(integer(e["apc"], join(eat, "apc"), 0, 0xFFFFFF));
            ss7State(e, eat, ls.active, &ls.st);
            ss7List(e, "links", eat, 255, [&](long long lid, const Json &l, const std::string &lat) {
                ls.links[static_cast<uint8_t>(lid)] = link(static_cast<uint8_t>(lid), l, lat);
            });
        });
        ss7List(j, "routeSets", at, 255, [&](long long id, const Json &e, const std::string &eat) {
            keys(e, eat, {"id", "dpc", "rta", "state", "status", "routes"}, {"id", "dpc"});
            Ss7RouteSet &rs = s.routeSets[static_cast<uint8_t>(id)];
            rs.dpc = static_cast<int32_t>(integer(e["dpc"], join(eat, "dpc"), 0, 0xFFFFFF));
            if (e.contains("rta"))
                rs.rta = byte(e["rta"], join(eat, "rta"));
            ss7State(e, eat, rs.active, &rs.dpcst);
            ss7List(e, "routes", eat, 255, [&](long long rid, const Json &r, const std::string &rat) {
                keys(r, rat, {"id", "linkSet", "priority", "state", "status"}, {"id", "linkSet"});
                Ss7Route &rt = rs.routes[static_cast<uint8_t>(rid)];
                // The route names its link set by id, so this number refers to the ids used in
                // "linkSets".
                rt.sid = byte(r["linkSet"], join(rat, "linkSet"));
                if (r.contains("priority"))
                    rt.priority = byte(r["priority"], join(rat, "priority"));
                ss7State(r, rat, rt.active, &rt.st);
            });
        });
        ss7List(j, "cicGroups", at, 0xFFFF, [&](long long id, const Json &e, const std::string &eat) {
            s.cicGrps[static_cast<uint16_t>(id)] = cicGroup(e, eat);
        });
        return s;
    }

    // An SS7 link on a time slot ("channel": node, board, span, time slot) or
    // a host link ("host": node, board and link id of the host link).
    Ss7Link link(uint8_t id, const Json &j, const std::string &at) const
    {
        keys(j, at, {"id", "slc", "priority", "channel", "host", "state", "status"}, {"id"});
        // Equal answers mean that both keys are there or neither is; either way it would be
        // unclear which of the two record layouts below to fill.
        if (j.contains("channel") == j.contains("host"))
            fail(at, "needs either \"channel\" or \"host\"");
        Ss7Link l;
        l.rec[0] = id;
        const uint8_t slc = j.contains("slc") ? byte(j["slc"], join(at, "slc")) : 0;
        const uint8_t priority = j.contains("priority") ? byte(j["priority"], join(at, "priority")) : 0;
        if (j.contains("host")) {
            // Host layout: the three host bytes go to 2 to 4, so slc and priority move to 5 and 6.
            // With "host": [1, 2, 7] the record holds 1, 2, 7 at those three places.
            const auto host = bytesOf<3>(j["host"], join(at, "host"));
            l.rec[1] = 3;  // LSSU length 3 marks a host link
            std::copy(host.begin(), host.end(), l.rec.begin() + 2);
            l.rec[5] = slc;
            l.rec[6] = priority;
        } else {
            // Channel layout: slc and priority sit at 3 and 4, and the four channel bytes at 12 to
            // 15. With "channel": [0, 1, 2, 16] the time slot 16 lands at 15.
            const auto ch = bytesOf<4>(j["channel"], join(at, "channel"));
            l.rec[1] = 2;
            l.rec[3] = slc;
            l.rec[4] = priority;
            std::copy(ch.begin(), ch.end(), l.rec.begin() + 12);
        }
        ss7State(j, at, l.active, &l.st);
        return l;
    }

    Ss7CicGrp cicGroup(const Json &j, const std::string &at) const
    {
        keys(j, at,
             {"id", "dpc", "baseCic", "trunk", "timeSlot", "count", "userPart", "typeControl", "contCheck", "state",
              "trunkNumber", "localClli", "remoteClli"},
             {"id", "dpc", "trunk"});
        Ss7CicGrp g;
        g.dpc = static_cast<int32_t>(integer(j["dpc"], join(at, "dpc"), 0, 0xFFFFFF));
        if (j.contains("baseCic"))
            g.basecic = static_cast<uint16_t>(integer(j["baseCic"], join(at, "baseCic"), 0, 0xFFFF));
        // Fills places 0 to 2 of v; the table below continues from 3, so the two do not overlap.
        // Of the bytes in v, these are the ones that must be given.
        const auto trunk = bytesOf<3>(j["trunk"], join(at, "trunk"));  // node, board, span
        std::copy(trunk.begin(), trunk.end(), g.v.begin());
        constexpr std::pair<std::string_view, std::size_t> kFields[] = {
            {"timeSlot", 3}, {"count", 4}, {"userPart", 5}, {"typeControl", 6}, {"contCheck", 7}};
        for (const auto &[key, place] : kFields)
            if (j.contains(key))
                g.v[place] = byte(j[std::string(key)], join(at, key));
        ss7State(j, at, g.active, nullptr);
        // Three text fields share one array: the trunk number at 0 to 7, the local text at 8 to 23
        // and the remote one at 24 to 39. A text too long for its part is refused, so it cannot
        // run into the next.
        const std::span<uint8_t> clli(g.clli);
        if (j.contains("trunkNumber"))
            textField(j["trunkNumber"], join(at, "trunkNumber"), clli.subspan(0, 8));
        if (j.contains("localClli"))
            textField(j["localClli"], join(at, "localClli"), clli.subspan(8, 16));
        if (j.contains("remoteClli"))
            textField(j["remoteClli"], join(at, "remoteClli"), clli.subspan(24, 16));
        return g;
    }

    // Serves both "prd" and "m3gc", which have the same form; the key is used for the place and to
    // choose the word in the message. Each call has its own map, so a PRD unit and an M3GC unit
    // may have the same number.
    std::vector<Unit> units(const Json &root, std::string_view key) const
    {
        std::vector<Unit> out;
        std::map<uint8_t, std::string> seen;
        forEach(root, key, kMaxUnits, [&](const Json &j, const std::string &at) {
            keys(j, at, {"number", "ip", "port", "state"}, {"number", "ip"});
            Unit u;
            u.number = static_cast<uint8_t>(integer(j["number"], join(at, "number"), 0, kMaxUnits - 1));
            u.ip = ipAddress(j["ip"], join(at, "ip"));
            if (j.contains("port"))
                u.port = static_cast<uint32_t>(integer(j["port"], join(at, "port"), 0, 65535));
            if (j.contains("state"))
                u.state = code(j["state"], join(at, "state"), kNodeStates, "unit state");
            unique(seen, u.number, at, std::string(key) == "prd" ? "PRD unit" : "M3GC unit");
            out.push_back(std::move(u));
        });
        return out;
    }

    std::string source_;
};

}  // namespace

Scenario ParseScenario(std::string_view text, const std::string &source)
{
    // A parser is made for each text and holds nothing but the source name, so calls do not affect
    // one another.
    return Parser(source).parse(text);
}

Scenario ReadScenario(const std::filesystem::path &file)
{
    // Opened in binary mode so that the parser gets the bytes as they are in the file, without
    // newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ScenarioError(file.string() + ": cannot open: " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    // bad() reports a failed read and not the end of the file. An empty file passes this test and
    // is then refused by the parser as bad JSON.
    if (in.bad())
        throw ScenarioError(file.string() + ": cannot read: " + std::strerror(errno));
    return ParseScenario(text.str(), file.string());
}

void LoadScenario(const std::filesystem::path &file, Network &network)
{
    // Throws on a file that cannot be read or parsed, before the network is touched.
    Scenario s = ReadScenario(file);
    // The parser already held every value to the network's limits.
    if (!network.replaceAll(std::move(s.nodes), std::move(s.prds), std::move(s.m3gcs)))
        throw ScenarioError(file.string() + ": the network refused the scenario");
    // Operators are set after the network has taken the units, so a refused scenario changes none
    // of them. They were not moved from above and are still whole.
    for (const auto &[user, md5] : s.operators)
        network.mc().setOperator(user, md5);
}

std::optional<std::filesystem::path> FindDemoScenario(const std::filesystem::path &programDir)
{
    // The directory of the program comes first, so a demo placed beside the program is preferred
    // to the one in the source tree, which is tried if the build names that directory.
    std::vector<std::filesystem::path> places{programDir / "scenarios" / "demo.json"};
#ifdef MCSIM_SCENARIO_SOURCE_DIR
    places.emplace_back(std::filesystem::path(MCSIM_SCENARIO_SOURCE_DIR) / "demo.json");
#endif
    for (const auto &p : places) {
        // With an error code the test returns false for a path that is missing or cannot be read,
        // where the other overload could throw, and the search goes on to the next place.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec))
            return p;
    }
    return std::nullopt;
}

const std::vector<CodeName> &CodeNames(CodeTable table)
{
    const auto copy = [](std::span<const Named> from) {
        std::vector<CodeName> out;
        for (const Named &n : from)
            out.push_back({n.name, n.code});
        return out;
    };
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid. The language makes this first construction happen once, even with several
    // threads calling.
    static const std::vector<CodeName> kModelNames = copy(kModels);
    static const std::vector<CodeName> kTypeNames = copy(kBoardTypes);
    static const std::vector<CodeName> kStatusNames = copy(kBoardStatuses);
    switch (table) {
    case CodeTable::Model: return kModelNames;
    case CodeTable::BoardType: return kTypeNames;
    case CodeTable::BoardStatus: return kStatusNames;
    }
    // Reached for a value outside the three cases; the function returns a reference and so needs
    // some table to give.
    return kModelNames;
}

}  // namespace mcsim
