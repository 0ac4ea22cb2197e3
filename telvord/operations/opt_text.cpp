// Texts of the optical board records and the fibre map's byte order.
//
// Every part of a record is one step: its label (or the step's default
// label) and its contents in angle brackets, mostly followed by a comma.
// Parts nest; the plain "name=value" lists come from field tables.
#include "operations/opt.h"

#include "runtime/framing.h"

#include <cstdio>
#include <span>

namespace {

using F = OpField;

// The offsets in a table count from the start of the record type it names, and records are passed
// as void pointers, so the compiler can't catch a mismatch. This table goes with the address of an
// OPT_TRACE, such as &cfg.J0, not of the record around it.
constexpr OpFieldDesc kTrace[] = {
    OP_FIELD(OPT_TRACE, LocalAPId, F::Text),
    OP_FIELD(OPT_TRACE, RemoteAPId, F::Text),
};
// B1 and B2 lie directly in OPT_HO_CONFIG, so this table is used with the whole config although
// the text shows them as a nested part.
constexpr OpFieldDesc kBip[] = {
    OP_FIELD(OPT_HO_CONFIG, B1, F::U8),
    OP_FIELD(OPT_HO_CONFIG, B2, F::U8),
};
// AIS is shown first although RDI is stored first.
constexpr OpFieldDesc kLineAlarmCfg[] = {
    OP_FIELD(OPT_HO_CONFIG, AIS, F::U8),
    OP_FIELD(OPT_HO_CONFIG, RDI, F::U8),
};
constexpr OpFieldDesc kB3[] = {OP_FIELD(OPT_HO_PATH_CONFIG, B3, F::U8)};
// Used for two different members, C2 of a high-order path and V5 of a low-order one; the caller
// passes the address of the member itself.
constexpr OpFieldDesc kSignalLabel[] = {
    OP_FIELD(OPT_SIGNAL_LABEL, Local, F::U8),
    OP_FIELD(OPT_SIGNAL_LABEL, Remote, F::U8),
};
constexpr OpFieldDesc kHoPathRdi[] = {OP_FIELD(OPT_HO_PATH_CONFIG, RDI, F::U8)};
// RDI needs a table for each record type, because its offset belongs to the record that holds it.
constexpr OpFieldDesc kLoPathRdi[] = {OP_FIELD(OPT_LO_PATH_CONFIG, RDI, F::U8)};
constexpr OpFieldDesc kFrameType[] = {OP_FIELD(OPT_LO_PATH_CONFIG, FrameType, F::U8)};
constexpr OpFieldDesc kLineAlarm[] = {
    OP_FIELD(OPT_HO_ALARM, RDI, F::U8), OP_FIELD(OPT_HO_ALARM, AIS, F::U8), OP_FIELD(OPT_HO_ALARM, REI, F::U8),
    OP_FIELD(OPT_HO_ALARM, LOS, F::U8), OP_FIELD(OPT_HO_ALARM, LOF, F::U8), OP_FIELD(OPT_HO_ALARM, OOF, F::U8),
    OP_FIELD(OPT_HO_ALARM, TIM, F::U8), OP_FIELD(OPT_HO_ALARM, B1, F::U8),  OP_FIELD(OPT_HO_ALARM, B2, F::U8),
    OP_FIELD(OPT_HO_ALARM, J0, F::Text),
};
// Printed once for each path that PathLabels() selects, with the address of that HoPath element as
// the record.
constexpr OpFieldDesc kPathAlarm[] = {
    OP_FIELD(OPT_HO_PATH_ALARM, RDI, F::U8), OP_FIELD(OPT_HO_PATH_ALARM, AIS, F::U8),
    OP_FIELD(OPT_HO_PATH_ALARM, LOP, F::U8), OP_FIELD(OPT_HO_PATH_ALARM, LOM, F::U8),
    OP_FIELD(OPT_HO_PATH_ALARM, TIM, F::U8), OP_FIELD(OPT_HO_PATH_ALARM, PSLM, F::U8),
    OP_FIELD(OPT_HO_PATH_ALARM, B3, F::U8),  OP_FIELD(OPT_HO_PATH_ALARM, C2, F::U8),
    OP_FIELD(OPT_HO_PATH_ALARM, J1, F::Text),
};
constexpr OpFieldDesc kLoAlarm[] = {
    OP_FIELD(OPT_LO_PATH_ALARM, MapC12Alarm, F::U8),
    OP_FIELD(OPT_LO_PATH_ALARM, V5, F::U8),
    OP_FIELD(OPT_LO_PATH_ALARM, J2, F::Text),
};

// Only a null label gives the default; an empty string is kept and prints as an empty name.
const char *Pick(const char *label, const char *byDefault) { return label ? label : byDefault; }

// Judges the whole text and not just the last record, so a text that was already full before the
// call also gives -1.
int Result(const TextBuf &t) { return t.full() ? -1 : 0; }

// "label<fields>,"; a full text takes nothing more, so steps run on and the
// caller looks at the end.
void Group(TextBuf &t, const char *label, const char *byDefault, const void *record,
           std::span<const OpFieldDesc> fields, const char *sep = ",")
{
    // sep belongs to the field list alone; the comma that ends the group is added separately below
    // and is the same for every group.
    OpPrintRecord(t, label, byDefault, record, fields, sep);
    t.append(",");
}

// Leaves the bracket open: the caller must append the closing one after the nested parts.
void Open(TextBuf &t, const char *label, const char *byDefault) { t.add("%s<", Pick(label, byDefault)); }

void Trace(TextBuf &t, const OPT_TRACE &trace, const char *label) { Group(t, label, "Trace", &trace, kTrace); }

// The paths LineType selects: three for 1, the first for 0 and 2, none otherwise.
std::span<const char *const> PathLabels(uint8_t lineType)
{
    // Static storage is needed here, since the returned span only points to the array and would
    // dangle after the return if the array were local.
    static constexpr const char *kThree[] = {"STS0", "STS1", "STS2"};
    static constexpr const char *kOne[] = {"STS"};
    if (lineType == 1)
        return kThree;
    if (lineType == 0 || lineType == 2)
        return kOne;
    // An empty span makes the callers' loops run zero times, so a LineType of 3 prints no path at
    // all and reads no HoPath element.
    return {};
}

void LineOverhead(TextBuf &t, const OPT_HO_CONFIG &cfg, const char *label)
{
    Open(t, label, "SOH");
    Trace(t, cfg.J0, "J0");
    Group(t, "BIP", "Bip", &cfg, kBip);
    Group(t, "Alarm", "SohAlarm", &cfg, kLineAlarmCfg);
    t.append(">,");
}

void Line(TextBuf &t, const OPT_HO_CONFIG &cfg, const char *label)
{
    // For LineType 1 the nesting comes out as "LineMulCfg<LineType=1,
    // SOH<J0<...>,BIP<...>,Alarm<...>,>,>,".
    t.add("%s<LineType=%d, ", Pick(label, "LINE"), cfg.LineType);
    LineOverhead(t, cfg, "SOH");
    t.append(">,");
}

void HoPath(TextBuf &t, const OPT_HO_PATH_CONFIG &path, const char *label)
{
    Open(t, label, "HoPath");
    Trace(t, path.J1, "J1");
    Group(t, "B3", "HoBIP", &path, kB3);
    // The nested C2 record is passed, not the path, to match the offsets in kSignalLabel.
    Group(t, "C2", "HoLabel", &path.C2, kSignalLabel, ", ");
    Group(t, "Alarm", "HoPathAlarm", &path, kHoPathRdi);
    t.append(">,");
}

void HoPaths(TextBuf &t, const OPT_HO_CONFIG &cfg, const char *label)
{
    Open(t, label, "HoPath");
    const auto labels = PathLabels(cfg.LineType);
    // One index serves both label and record: LineType 1 prints HoPath[0] to HoPath[2] as STS0 to
    // STS2, while 0 and 2 print HoPath[0] as STS.
    for (size_t i = 0; i < labels.size(); ++i)
        HoPath(t, cfg.HoPath[i], labels[i]);
    t.append(">,");
}

void LoMapping(TextBuf &t, const OPT_LO_PATH_CONFIG &cfg, const char *label)
{
    Open(t, label, "LoC12Path");
    Trace(t, cfg.J2, "J2");
    Group(t, "V5", "LoLabel", &cfg.V5, kSignalLabel, ", ");
    Group(t, "Alarm", "LoAlarm", &cfg, kLoPathRdi);
    Group(t, "SpanCfg", "LoPathSpan", &cfg, kFrameType);
    t.append(">,");
}

void MapItem(TextBuf &t, const FIBER_MAP_INFO &item, const char *label)
{
    t.add("%s<StreamDir=%d,VTrunkBrdNo=%d,SpanNo=%d,FiberNo=%d,LoPathNo=%d> ", Pick(label, "FIBER_MAP_INFO"),
          item.StreamDir, item.VTrunkBrdNo, item.SpanNo, item.FiberNo, item.LoPathNo);
}

// Both the conversion and the printing take their loop bound from here, which keeps them inside
// Items even when ItemNum came in too large.
unsigned MapItems(const FIBER_MAP_CONFIG &map)
{
    return map.ItemNum < OAM_OPT_MAP_ITEMS ? map.ItemNum : OAM_OPT_MAP_ITEMS;
}

}  // namespace

void OptFiberMapConv(FIBER_MAP_CONFIG &map)
{
    // The limited count is stored before the loop, so later users of the map see the same number
    // of items as were swapped.
    map.ItemNum = static_cast<uint8_t>(MapItems(map));
    for (unsigned i = 0; i < map.ItemNum; ++i)
        map.Items[i].LoPathNo = NetSwap16(map.Items[i].LoPathNo);
}

int OptPrintHoConfig(TextBuf &t, const OPT_HO_CONFIG &cfg, const char *label)
{
    Open(t, label, "HoCfg");
    Line(t, cfg, "LineMulCfg");
    HoPaths(t, cfg, "HoPathCfg");
    t.append(">,");
    return Result(t);
}

int OptPrintLoPathConfig(TextBuf &t, const OPT_LO_PATH_CONFIG &cfg, const char *label)
{
    t.add("%s<LoType=%d, ", Pick(label, "LoPath"), cfg.LoType);
    LoMapping(t, cfg, "MapC12");
    t.append(">,");
    return Result(t);
}

int OptPrintHoAlarm(TextBuf &t, const OPT_HO_ALARM &alarm, const char *label)
{
    t.add("%s<LineType=%d, ", Pick(label, "HoAlarm"), alarm.LineType);
    Group(t, "LineAlarm", "LineAlarm", &alarm, kLineAlarm);
    const auto labels = PathLabels(alarm.LineType);
    for (size_t i = 0; i < labels.size(); ++i)
        Group(t, labels[i], "HoAlarm", &alarm.HoPath[i], kPathAlarm);
    // This record ends without the comma that the other configuration and alarm texts have.
    t.append(">");
    return Result(t);
}

int OptPrintLoPathAlarm(TextBuf &t, const OPT_LO_PATH_ALARM &alarm, const char *label)
{
    t.add("%s<LoType=%d, ", Pick(label, "LoPathAlarm"), alarm.LoType);
    Group(t, "MapC12", "LoC12PathAlarm", &alarm, kLoAlarm);
    t.append(">,");
    return Result(t);
}

int OptPrintFiberMap(TextBuf &t, const FIBER_MAP_CONFIG &map, const char *label)
{
    const unsigned n = MapItems(map);
    t.add("%s<ItemNum=%d, ", Pick(label, "FIBER_MAP_CONFIG"), static_cast<int>(n));
    // The loop also stops once the text is full, as further items could add nothing.
    for (unsigned i = 0; i < n && !t.full(); ++i) {
        // Room enough for any 32-bit value: ten digits and the terminating null take 11 bytes.
        char index[12];
        std::snprintf(index, sizeof index, "%u", i);
        MapItem(t, map.Items[i], index);
    }
    t.append("> ");
    return Result(t);
}
