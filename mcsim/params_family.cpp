// The parameter lists: a set keeps each item of its list and answers one
// result per item; a get answers the whole list (values in force or the
// defaults) as typed items.
#include "families.h"
#include "params_model.h"
#include "server.h"

#include <algorithm>

namespace mcsim {

namespace {

// The order of each table is part of its meaning: items() answers in this order and ParmIdOf()
// takes the position as the id, so inserting a type in the middle shifts the ids after it.
constexpr uint16_t kMcImmTypes[] = {3, 4, 5, 11, 12, 13, 14};
constexpr uint16_t kMcDefTypes[] = {6};
constexpr uint16_t kNodeTypes[] = {7};
constexpr uint16_t kPrdDefTypes[] = {6, 8, 9, 10};
constexpr std::size_t kAuthSize = 98;
constexpr std::size_t kMaxItems = 511;

// A default a reader can tell from zero: the Type in every byte's low bits,
// FDMaxSize 1024, RestTime 30 and AlarmDuration 60, both accounts enabled;
// the MC's three choices take one of their own values (auto block 0-2,
// the two switches 0-1), so the console can show them.
std::vector<uint8_t> DefaultValue(uint16_t type)
{
    // Each value must be as long as ValueLen() gives for its type, since a get sends these bytes
    // as they stand.
    switch (type) {
    case 3: return {2};
    case 4: case 5: return {1};
    // High byte first: 0x04 * 256 + 0 = 1024.
    case 10: return {0x04, 0x00};
    case 13: return {0, 0, 0, 30, 0, 0, 0, 60};
    case 14: {
        // Two four-byte numbers, high byte first: 30, then 60.
        std::vector<uint8_t> v(kAuthSize, 0);
        v[0] = 1;
        // The 98 bytes hold two accounts of 49 bytes, so the second one's enable byte is at 49.
        v[49] = 1;
        return v;
    }
    default: return {static_cast<uint8_t>(type)};
    }
}

}  // namespace

std::span<const uint16_t> ParamsModel::Types(ParamList list)
{
    switch (list) {
    case ParamList::McImm: return kMcImmTypes;
    case ParamList::McDef: return kMcDefTypes;
    case ParamList::Node: return kNodeTypes;
    case ParamList::PrdDef: return kPrdDefTypes;
    }
    return {};
}

// 0 marks an unknown type; every type in the tables has a length of at least 1.
std::size_t ParamsModel::ValueLen(uint16_t type)
{
    switch (type) {
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 11: case 12: return 1;
    case 10: return 2;
    case 13: return 8;
    case 14: return kAuthSize;
    default: return 0;
    }
}

// The result has one item for each type of the list, even for a unit never written: a type with no
// stored value falls back to its default.
std::vector<ParamItem> ParamsModel::items(ParamList list, uint8_t unit, bool defaults) const
{
    std::vector<ParamItem> out;
    std::lock_guard lock(mu_);
    for (uint16_t type : Types(list)) {
        const auto it = values_.find({list, unit, type});
        out.push_back({type, !defaults && it != values_.end() ? it->second : DefaultValue(type)});
    }
    return out;
}

// The type must belong to this list and the length must match exactly. The unit is not checked
// here; the set handler does that through ReadUnit().
bool ParamsModel::set(ParamList list, uint8_t unit, const ParamItem &item)
{
    const auto types = Types(list);
    if (std::find(types.begin(), types.end(), item.type) == types.end() || item.value.size() != ValueLen(item.type))
        return false;
    std::lock_guard lock(mu_);
    values_[{list, unit, item.type}] = item.value;
    return true;
}

// The id is the position within the list, not the type: type 12 is id 4 in McImm, while type 6 is
// id 0 in both McDef and PrdDef.
std::optional<uint16_t> ParamsModel::ParmIdOf(ParamList list, uint16_t type)
{
    const auto types = Types(list);
    const auto it = std::find(types.begin(), types.end(), type);
    if (it == types.end())
        return std::nullopt;
    return static_cast<uint16_t>(it - types.begin());
}

// The results are keyed by ParmIdOf() ids, not types. A second call before the next write replaces
// the first.
void ParamsModel::refuseNextWrite(ParamList list, ParamResults results)
{
    std::lock_guard lock(mu_);
    refusals_[list] = std::move(results);
}

// Finding and erasing under one lock lets a single write consume the results; later writes find
// none.
ParamResults ParamsModel::takeRefusals(ParamList list)
{
    std::lock_guard lock(mu_);
    const auto it = refusals_.find(list);
    if (it == refusals_.end())
        return {};
    ParamResults out = std::move(it->second);
    refusals_.erase(it);
    return out;
}

void ParamsModel::clearRefusals()
{
    std::lock_guard lock(mu_);
    refusals_.clear();
}

namespace {

// The result chosen for an item of this write, 0 when none was.
uint16_t ChosenResult(const ParamResults &chosen, ParamList list, uint16_t type)
{
    const std::optional<uint16_t> id = ParamsModel::ParmIdOf(list, type);
    if (!id)
        return 0;
    const auto it = chosen.find(*id);
    return it == chosen.end() ? 0 : it->second;
}

struct ListMts {
    ParamList list;
    uint16_t set, get;
    std::size_t units;  // numbers below this have a list; 0: the MC's one list
    bool getdefault;
};
constexpr ListMts kLists[] = {
    {ParamList::McImm, kMtSetMcImmParms, kMtGetMcImmParms, 0, true},
    {ParamList::McDef, kMtSetMcDefParms, kMtGetMcDefParms, 0, true},
    {ParamList::Node, kMtSetNodeParms, kMtGetNodeParms, kMaxNodes, false},
    {ParamList::PrdDef, kMtSetPrdDefParms, kMtGetPrdDefParms, kMaxUnits, true},
};

// The unit number of a request (0 for the MC lists); false when out of range.
bool ReadUnit(Reader &r, const ListMts &m, uint8_t &unit)
{
    // The MC lists carry no unit byte, so nothing may be read for them or the fields that follow
    // would shift.
    unit = m.units ? r.u8() : 0;
    return r.ok() && (!m.units || unit < m.units);
}

void InstallList(Server &server, const ListMts &m)
{
    server.on(m.set, [m](Call &call) {
        Reader r(call.request.body());
        uint8_t unit = 0;
        if (!ReadUnit(r, m, unit)) {
            call.reply.ret = kRetNoSuchUnit;
            return;
        }
        const uint16_t count = r.u16();
        // Taken only after the unit check, so a request with a bad unit leaves the chosen results
        // for the next write.
        const ParamResults chosen = call.network.params().takeRefusals(m.list);
        std::vector<uint16_t> results;
        for (uint16_t i = 0; r.ok() && i < count && i < kMaxItems; ++i) {
            const uint16_t len = r.u16();
            ParamItem item;
            item.type = r.u16();
            // The length counts the two type bytes: 10 means 8 bytes of value. Below 2 the value
            // is empty, which set() refuses.
            const auto value = r.bytes(len >= 2 ? len - 2u : 0u);
            item.value.assign(value.begin(), value.end());
            if (!r.ok())
                break;
            // A chosen nonzero result is answered without storing the item; the items after it are
            // still handled.
            if (const uint16_t refused = ChosenResult(chosen, m.list, item.type)) {
                results.push_back(refused);
                continue;
            }
            const bool kept = call.network.params().set(m.list, unit, item);
            results.push_back(static_cast<uint16_t>(kept ? 0 : kRetParmRefused));
        }
        // Too short a body, or a count above kMaxItems, refuses the request as a whole: a count of
        // 512 gives at most 511 results. Items stored before that point stay stored.
        if (!r.ok() || results.size() != count) {
            call.reply.ret = kRetRefused;
            return;
        }
        call.reply.body.u16(count);
        for (uint16_t v : results)
            call.reply.body.u16(v);
    });
    server.on(m.get, [m](Call &call) {
        Reader r(call.request.body());
        uint8_t unit = 0;
        if (!ReadUnit(r, m, unit)) {
            call.reply.ret = kRetNoSuchUnit;
            return;
        }
        // The node list's request has no such byte, so its get answers the values in force.
        const uint8_t getdefault = m.getdefault ? r.u8() : 0;
        if (!r.ok()) {
            call.reply.ret = kRetRefused;
            return;
        }
        const auto items = call.network.params().items(m.list, unit, getdefault != 0);
        call.reply.body.u16(static_cast<uint16_t>(items.size()));
        // The length sent includes the type, mirroring the set: type 10 goes out as length 4, type
        // 10, two bytes.
        for (const ParamItem &it : items)
            call.reply.body.u16(static_cast<uint16_t>(it.value.size() + 2)).u16(it.type).bytes(it.value);
    });
}

}  // namespace

void InstallParamsFamily(Server &server)
{
    for (const ListMts &m : kLists)
        InstallList(server, m);
}

}  // namespace mcsim
