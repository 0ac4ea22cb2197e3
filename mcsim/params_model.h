// Parameter lists the MC keeps: its own immediate and deferred parameters,
// those of each node and the deferred parameters of each PRD unit. A value
// is kept as its item's bytes on the wire, by item Type; what a list has
// not been given is its default. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace mcsim {

// Message types of the parameter lists (params_family.cpp). The node and
// PRD requests begin with the unit number; the gets of the MC and PRD lists
// carry a getdefault byte.
constexpr uint16_t kMtSetNodeParms = 0x1485;    // n, list -> u16 count, count x u16 result
constexpr uint16_t kMtGetNodeParms = 0x1486;    // n -> list
constexpr uint16_t kMtSetMcImmParms = 0x1487;
constexpr uint16_t kMtGetMcImmParms = 0x1488;
constexpr uint16_t kMtSetMcDefParms = 0x1489;
constexpr uint16_t kMtGetMcDefParms = 0x148A;
constexpr uint16_t kMtSetPrdDefParms = 0x1494;
constexpr uint16_t kMtGetPrdDefParms = 0x1495;

constexpr int16_t kRetParmRefused = -556;  // per item: a Type not of the list, or a wrong length (a bad parameter)

// Results by ParmId for the items of one write.
using ParamResults = std::map<uint16_t, uint16_t>;

enum class ParamList : uint8_t { McImm, McDef, Node, PrdDef };

struct ParamItem {
    uint16_t type = 0;
    std::vector<uint8_t> value;  // as on the wire
};

class ParamsModel {
public:
    // The item Types of a list, in ParmId order.
    static std::span<const uint16_t> Types(ParamList list);
    // The value length of a Type (its Len - 2), 0 for a Type no list has.
    static std::size_t ValueLen(uint16_t type);

    // Every item of the list of unit (0 for the MC lists), in ParmId order.
    std::vector<ParamItem> items(ParamList list, uint8_t unit, bool defaults) const;
    // Keeps one value; false when the Type is not the list's or the length is wrong.
    bool set(ParamList list, uint8_t unit, const ParamItem &item);

    // The ParmId of a Type in a list (its place in Types(list)); none when
    // the list has no such Type.
    static std::optional<uint16_t> ParmIdOf(ParamList list, uint16_t type);

    // The next write of the list (any unit) answers the items named here
    // with their result instead of keeping them; a result of 0 or an item
    // not named is kept as usual. A later call replaces an earlier one.
    void refuseNextWrite(ParamList list, ParamResults results);
    // What the next write answers, taken once (empty: nothing chosen).
    ParamResults takeRefusals(ParamList list);
    void clearRefusals();

private:
    mutable std::mutex mu_;
    std::map<std::tuple<ParamList, uint8_t, uint16_t>, std::vector<uint8_t>> values_;
    std::map<ParamList, ParamResults> refusals_;
};

}  // namespace mcsim
