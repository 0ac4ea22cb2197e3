#include "scenario.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include <nlohmann/json.hpp>

namespace mcsim {

namespace {

using Json = nlohmann::json;

// A code the file may give by name or by number.
struct Named {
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

constexpr Named kAnalogKinds[] = {
    {"AG_FXO", kBrdAgFxo},
    {"AG_FXS", kBrdAgFxs},
    {"AG_AHR", kBrdAgAhr},
};

constexpr Named kModuleKinds[] = {
    {"MOBILE_GSM", 17},
    {"MOBILE_CDMA", 18},
    {"MOBILE_WCDMA", 19},
    {"MOBILE_4GLTE", 20},
};

constexpr std::size_t kSpanBoards = 30;  // span boards 0..29
constexpr std::size_t kSpansPerBoard = 8;

// Reads one scenario, throwing with the source and the place in it.
class Parser {
public:
    explicit Parser(std::string source) : source_(std::move(source)) {}

    Scenario parse(std::string_view text)
    {
        Json root;
        try {
            root = Json::parse(text.begin(), text.end());
        } catch (const Json::parse_error &e) {
            throw ScenarioError(source_ + ": bad JSON: " + e.what());
        }
        if (!root.is_object())
            fail("", "the file must hold one JSON object");
        keys(root, "", {"description", "nodes", "prd", "m3gc", "operators"}, {"nodes"});

        Scenario s;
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
            const bool hex = md5.is_string() && md5.get<std::string>().size() == 32 &&
                             md5.get<std::string>().find_first_not_of("0123456789abcdef") == std::string::npos;
            if (!hex)
                fail(join(at, "md5"), "must be 32 lowercase hex digits");
            s.operators.emplace_back(user.get<std::string>(), md5.get<std::string>());
        });
        return s;
    }

private:
    [[noreturn]] void fail(const std::string &at, const std::string &what) const
    {
        throw ScenarioError(source_ + ": " + (at.empty() ? "" : at + ": ") + what);
    }

    static std::string join(const std::string &at, std::string_view key)
    {
        return at.empty() ? std::string(key) : at + "." + std::string(key);
    }

    // Refuses keys not in allowed and missing keys of required.
    void keys(const Json &obj, const std::string &at, std::initializer_list<std::string_view> allowed,
              std::initializer_list<std::string_view> required) const
    {
        if (!obj.is_object())
            fail(at, "must be an object");
        for (const auto &[key, value] : obj.items()) {
            bool known = false;
            for (std::string_view k : allowed)
                known = known || key == k;
            if (!known)
                fail(join(at, key), "unknown key");
        }
        for (std::string_view k : required)
            if (!obj.contains(k))
                fail(at, std::string(1, '"').append(k).append("\" is missing"));
    }

    // Calls fn for each element of the optional array obj[key].
    template <typename Fn>
    void forEach(const Json &obj, std::string_view key, std::size_t max, Fn fn) const
    {
        const std::string at = join("", key);
        forEachAt(obj, key, at, max, fn);
    }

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
        for (std::size_t i = 0; i < it->size(); ++i)
            fn((*it)[i], at + "[" + std::to_string(i) + "]");
    }

    long long integer(const Json &j, const std::string &at, long long min, long long max) const
    {
        const std::string range = std::to_string(min) + " to " + std::to_string(max);
        if (!j.is_number_integer())
            fail(at, "must be a whole number from " + range);
        const bool inRange = j.is_number_unsigned()
                                 ? j.get<unsigned long long>() <= static_cast<unsigned long long>(max)
                                 : j.get<long long>() >= min && j.get<long long>() <= max;
        if (!inRange)
            fail(at, j.dump() + " is out of range (" + range + ")");
        return j.get<long long>();
    }

    uint8_t byte(const Json &j, const std::string &at) const { return static_cast<uint8_t>(integer(j, at, 0, 255)); }

    // A code by name or number from its table.
    uint8_t code(const Json &j, const std::string &at, std::span<const Named> table, const char *what) const
    {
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

    std::string ipAddress(const Json &j, const std::string &at) const
    {
        std::string ip = text(j, at);
        in_addr a{};
        if (ip.size() >= kNodeIpSize || inet_pton(AF_INET, ip.c_str(), &a) != 1)
            fail(at, "\"" + ip + "\" is not a dotted IPv4 address");
        return ip;
    }

    void unique(std::map<uint8_t, std::string> &seen, uint8_t number, const std::string &at,
                const char *what) const
    {
        auto [it, fresh] = seen.emplace(number, at);
        if (!fresh)
            fail(at, std::string(what) + " " + std::to_string(number) + " is given twice (first at " + it->second +
                         ")");
    }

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
            if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0') ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                fail(at, notSlot);
            const unsigned index = static_cast<unsigned>(std::stoul(digits));
            if (index >= g.count)
                fail(at, "slot \"" + s + "\" is out of range (" + g.letter + "0-" + g.letter +
                             std::to_string(g.count - 1) + ")");
            return {g.group, static_cast<uint8_t>(index)};
        }
        fail(at, notSlot);
    }

    Node node(const Json &j, const std::string &at) const
    {
        keys(j, at,
             {"number", "model", "ip", "state", "ext", "fiber", "boards", "analog", "mobile", "spanAlarms"},
             {"number", "model", "ip"});
        Node n;
        n.number = static_cast<uint8_t>(integer(j["number"], join(at, "number"), 0, kMaxNodes - 1));
        n.type = code(j["model"], join(at, "model"), kModels, "model");
        n.ip = ipAddress(j["ip"], join(at, "ip"));
        if (j.contains("state"))
            n.state = code(j["state"], join(at, "state"), kNodeStates, "node state");
        if (j.contains("ext")) {
            const Json &ext = j["ext"];
            if (!ext.is_array() || ext.size() != n.ext.size())
                fail(join(at, "ext"), "must be an array of 4 bytes");
            for (std::size_t i = 0; i < n.ext.size(); ++i)
                n.ext[i] = byte(ext[i], join(at, "ext") + "[" + std::to_string(i) + "]");
        }
        if (j.contains("fiber"))
            n.fiber = code(j["fiber"], join(at, "fiber"), kFiberTypes, "fibre type");

        std::map<SlotAddr, std::string> slots;
        forEachAt(j, "boards", join(at, "boards"), kCSlots + kRSlots + kTSlots + 1,
                  [&](const Json &b, const std::string &bat) {
                      keys(b, bat, {"slot", "type", "status", "subtype"}, {"slot", "type"});
                      const SlotAddr where = slot(b["slot"], join(bat, "slot"));
                      auto [it, fresh] = slots.emplace(where, bat);
                      if (!fresh)
                          fail(join(bat, "slot"), "slot \"" + b["slot"].get<std::string>() +
                                                      "\" is given twice (first at " + it->second + ")");
                      Board board;
                      board.type = code(b["type"], join(bat, "type"), kBoardTypes, "board type");
                      if (b.contains("status"))
                          board.status = code(b["status"], join(bat, "status"), kBoardStatuses, "board status");
                      if (b.contains("subtype"))
                          board.subtype = byte(b["subtype"], join(bat, "subtype"));
                      n.boards[where] = board;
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
            if (n.mobileBoard == 0 && !n.mobileModules.empty())
                fail(mat, "modules without a mobile board (board 0)");
        }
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
        return n;
    }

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
    return Parser(source).parse(text);
}

Scenario ReadScenario(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ScenarioError(file.string() + ": cannot open: " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw ScenarioError(file.string() + ": cannot read: " + std::strerror(errno));
    return ParseScenario(text.str(), file.string());
}

void LoadScenario(const std::filesystem::path &file, Network &network)
{
    Scenario s = ReadScenario(file);
    // The parser already held every value to the network's limits.
    if (!network.replaceAll(std::move(s.nodes), std::move(s.prds), std::move(s.m3gcs)))
        throw ScenarioError(file.string() + ": the network refused the scenario");
    for (const auto &[user, md5] : s.operators)
        network.mc().setOperator(user, md5);
}

std::optional<std::filesystem::path> FindDemoScenario(const std::filesystem::path &programDir)
{
    std::vector<std::filesystem::path> places{programDir / "scenarios" / "demo.json"};
#ifdef MCSIM_SCENARIO_SOURCE_DIR
    places.emplace_back(std::filesystem::path(MCSIM_SCENARIO_SOURCE_DIR) / "demo.json");
#endif
    for (const auto &p : places) {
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
    static const std::vector<CodeName> kModelNames = copy(kModels);
    static const std::vector<CodeName> kTypeNames = copy(kBoardTypes);
    static const std::vector<CodeName> kStatusNames = copy(kBoardStatuses);
    switch (table) {
    case CodeTable::Model: return kModelNames;
    case CodeTable::BoardType: return kTypeNames;
    case CodeTable::BoardStatus: return kStatusNames;
    }
    return kModelNames;
}

}  // namespace mcsim
