/*
 * Turns board types, board statuses and span readings into picture paths and light colours for the
 * front views. The picture functions look a type up in the tables here or through RuvChassisRules,
 * and answer null when the position is to keep its picture. The three strip functions walk fixed
 * columns, fetch boards with entryAt and spans with readOf, pass them to the colour functions and
 * collect the placed lights in a list. Nothing is stored between calls, so a strip depends only on
 * its Inputs and on what their callbacks return.
 */
#include "ruv1000rules.h"

#include <iterator>

#include "ruvchassisrules.h"

namespace {

struct AnalogRow {
    int type;
    const char *plain;
    const char *linked;
    // Rows with true match only when the caller passes withMobiles.
    bool mobile;
};

constexpr AnalogRow kAnalog[] = {
    {10, ":/images/ag_o1.bmp", ":/images/ag_o1_link.bmp", false},
    {11, ":/images/ag_s1.bmp", ":/images/ag_s1_link.bmp", false},
    {16, ":/images/ag_r1.bmp", ":/images/ag_r1_link.bmp", false},
    {17, ":/images/mobile_gsm.bmp", ":/images/mobile_gsm_link.bmp", true},
    {18, ":/images/mobile_cdma.bmp", ":/images/mobile_cdma_link.bmp", true},
    {19, ":/images/mobile_wcdma.bmp", ":/images/mobile_wcdma_link.bmp", true},
    {20, ":/images/mobile_4clte.bmp", ":/images/mobile_4clte_link.bmp", true},
};

struct Ruv1000TypePicture {
    int type;
    const char *path;
};

constexpr Ruv1000TypePicture kSignalBoards[] = {
    {3, ":/images/pri_brd.bmp"}, {4, ":/images/ss7_brd.bmp"}, {6, ":/images/sip_brd.bmp"}};

constexpr int kRuleWorking = 4;
constexpr int kSpanActive = 2;
constexpr int kUpperY = 1;
constexpr int kLowerY = 10;

// Entry i of a list, or an empty one past its end.
RUVBOARD entryAt(const std::vector<RUVBOARD> *list, int i)
{
    RUVBOARD none;
    // The type is set by hand because the analogue and span colours recognise an empty position by
    // it: with 8 analogue entries, index 8 yields type 255 and a dark green light.
    none.brdType = Ruv1000Rules::kNoBoard;
    if (!list || i < 0 || i >= int(list->size()))
        return none;
    return list->at(size_t(i));
}

// The read of span s of board b, asked only when the board is there.
Ruv1000Rules::SpanRead readOf(const Ruv1000Rules::Inputs &in, uint8_t type, int board, int span)
{
    // The default SpanRead has ok false, so an absent board or an unset callback is coloured like
    // a failed read.
    if (type == Ruv1000Rules::kNoBoard || !in.readSpan)
        return {};
    return in.readSpan(board, span);
}

void addColumn(QVector<Ruv1000Rules::Light> &lights, int x, const QColor &upper, const QColor &lower)
{
    lights.append({QPoint(x, kUpperY), upper});
    lights.append({QPoint(x, kLowerY), lower});
}

}  // namespace

const char *Ruv1000Rules::analogPicture(int brdType, bool linked, bool withMobiles)
{
    if (brdType == kNoBoard)
        return kAgNull;
    // Type 17 with withMobiles and linked gives mobile_gsm_link.bmp; without withMobiles its row
    // is passed over and the result is null.
    for (const AnalogRow &row : kAnalog)
        if (row.type == brdType && (withMobiles || !row.mobile))
            return linked ? row.linked : row.plain;
    return !linked && withMobiles ? kAgNull : nullptr;
}

const char *Ruv1000Rules::resourcePicture(int brdType, bool withSignalBoards)
{
    if (brdType == kNoBoard)
        return RuvChassisRules::kNoResourceBoard;
    const RuvChassisRules::SlotPicture common = RuvChassisRules::resourcePicture(brdType);
    // The common rules come first, and their path counts only when keepsType is set; a signal
    // board is looked up after that.
    if (common.keepsType)
        return common.path;
    if (withSignalBoards)
        for (const Ruv1000TypePicture &row : kSignalBoards)
            if (row.type == brdType)
                return row.path;
    return nullptr;
}

const char *Ruv1000Rules::spanPicture(int brdType)
{
    if (brdType == kNoBoard)
        return RuvChassisRules::kNoSpanBoard;
    const RuvChassisRules::SlotPicture trunk = RuvChassisRules::spanPicture(brdType);
    return trunk.keepsType ? trunk.path : nullptr;
}

bool Ruv1000Rules::linkShown(const AG_LINK_STATUS &entry, int first, int last)
{
    // The cast keeps the numbers in 0..65535 whether or not the fields are signed, so 0xFFFF falls
    // outside a range such as 0..7. Both ends must lie inside: with 0..7, a link from 3 to 9 is
    // not shown.
    const int a = static_cast<uint16_t>(entry.brdno1);
    const int b = static_cast<uint16_t>(entry.brdno2);
    return entry.state == 1 && a >= first && a <= last && b >= first && b <= last;
}

bool Ruv1000Rules::memoryLooped(const AG_LOOP_STATUS *entries, int count)
{
    // A count of zero returns false without touching entries. The cast matters for the comparison:
    // a signed 16-bit field holding 0xFFFF would otherwise be promoted to -1 and not match.
    for (int i = 0; i < count; ++i)
        if (static_cast<uint16_t>(entries[i].brdno) == 0xFFFF && entries[i].state == 1)
            return true;
    return false;
}

// ---- front lights ---------------------------------------------------------------

QColor Ruv1000Rules::analogLight(uint8_t brdType, bool nodeActive)
{
    return brdType != kNoBoard && nodeActive ? Qt::green : Qt::darkGreen;
}

QColor Ruv1000Rules::spanLight(uint8_t brdType, const SpanRead &read, bool nodeActive)
{
    // An absent board or failed read is dark red, while a good read with an alarm, another active
    // value or an inactive node is dark green.
    if (brdType == kNoBoard || !read.ok)
        return Qt::darkRed;
    return read.alarm == 0 && read.active == kSpanActive && nodeActive ? Qt::green : Qt::darkGreen;
}

QColor Ruv1000Rules::resourceAlarmLight(const RUVBOARD &entry)
{
    // Statuses 0 and 4 stay dark; another status of a present board, such as 3, is red whether or
    // not the node is active.
    return entry.brdType != kNoBoard && entry.brdStatus != 0 && entry.brdStatus != kRuleWorking ? Qt::red : Qt::darkRed;
}

QColor Ruv1000Rules::resourceRunLight(const RUVBOARD &entry, bool nodeActive)
{
    return entry.brdStatus == kRuleWorking && nodeActive ? Qt::green : Qt::darkGreen;
}

std::pair<QColor, QColor> Ruv1000Rules::motherBoardLights(int paintValue, bool nodeActive)
{
    // A working board is green here even when the node is inactive, unlike in resourceRunLight.
    // Other values, such as 2, go on to the alarm colours below.
    if (paintValue == kNoBoard || paintValue == kRuleWorking)
        return {Qt::darkRed, paintValue == kRuleWorking ? Qt::green : Qt::darkGreen};
    return {nodeActive ? Qt::red : Qt::lightGray, Qt::darkGreen};
}

std::pair<QColor, QColor> Ruv1000Rules::ruv300SpanLights(uint8_t brdType, const SpanRead &read, bool nodeActive)
{
    if (brdType == kNoBoard || !read.ok)
        return {Qt::darkRed, Qt::darkGreen};
    const bool clear = read.alarm == 0 && read.active == kSpanActive && nodeActive;
    // After a good read the lower light is green even with an alarm; only the upper one tells a
    // clear span from a troubled one.
    return {clear ? Qt::darkRed : Qt::red, Qt::green};
}

QVector<Ruv1000Rules::Light> Ruv1000Rules::ruv1000MainLights(const Inputs &in)
{
    QVector<Light> lights;
    // Even entries sit above odd ones: column 3, at x 31, shows entries 6 and 7.
    for (int c = 0; c < 4; ++c)
        addColumn(lights, 1 + 10 * c, analogLight(entryAt(in.analogs, 2 * c).brdType, in.nodeActive),
                  analogLight(entryAt(in.analogs, 2 * c + 1).brdType, in.nodeActive));
    // Upper: span board 1, lower: span board 0; a resetting span asks neither.
    const uint8_t upperType = entryAt(in.spans, 1).brdType;
    const uint8_t lowerType = entryAt(in.spans, 0).brdType;
    for (int s = 0; s < 8; ++s) {
        // The eight spans run from x 45 to 115, left of the resource columns that start at 132.
        const int x = 45 + 10 * s;
        if (in.spanResetting && in.spanResetting(s)) {
            addColumn(lights, x, Qt::darkRed, Qt::darkGreen);
            continue;
        }
        const QColor upper = spanLight(upperType, readOf(in, upperType, 1, s), in.nodeActive);
        const QColor lower = spanLight(lowerType, readOf(in, lowerType, 0, s), in.nodeActive);
        addColumn(lights, x, upper, lower);
    }
    for (int k = 0; k < 4; ++k) {
        const RUVBOARD entry = entryAt(in.resources, k);
        addColumn(lights, 132 + 10 * k, resourceAlarmLight(entry), resourceRunLight(entry, in.nodeActive));
    }
    const auto mb = motherBoardLights(in.paintValue, in.nodeActive);
    addColumn(lights, 184, mb.first, mb.second);
    return lights;
}

QVector<Ruv1000Rules::Light> Ruv1000Rules::ruv300MainLights(const Inputs &in)
{
    QVector<Light> lights;
    for (int g = 0; g < 4; ++g) {
        const QColor upper = analogLight(entryAt(in.analogs, 2 * g).brdType, in.nodeActive);
        const QColor lower = analogLight(entryAt(in.analogs, 2 * g + 1).brdType, in.nodeActive);
        // One pair of entries colours four columns: group 1, column 2 lies at 8 + 30 + 14 = 52 and
        // shows entries 2 and 3.
        for (int k = 0; k < 4; ++k)
            addColumn(lights, 8 + 30 * g + 7 * k, upper, lower);
    }
    // Span 0 of span board 0 only.
    const uint8_t spanType = entryAt(in.spans, 0).brdType;
    const auto span = ruv300SpanLights(spanType, readOf(in, spanType, 0, 0), in.nodeActive);
    addColumn(lights, 136, span.first, span.second);
    // Resource boards have a run light in the lower row but no alarm light, at x 152 to 180.
    for (int k = 0; k < 5; ++k)
        lights.append({QPoint(152 + 7 * k, kLowerY), resourceRunLight(entryAt(in.resources, k), in.nodeActive)});
    const auto mb = motherBoardLights(in.paintValue, in.nodeActive);
    addColumn(lights, 196, mb.first, mb.second);
    return lights;
}

QVector<Ruv1000Rules::Light> Ruv1000Rules::extendLights(const Inputs &in)
{
    QVector<Light> lights;
    // The extend board starts after the eight main-board entries: the last column, c = 10, shows
    // entries 28 and 29 at x 101.
    for (int c = 0; c < 11; ++c)
        addColumn(lights, 1 + 10 * c, analogLight(entryAt(in.analogs, 8 + 2 * c).brdType, in.nodeActive),
                  analogLight(entryAt(in.analogs, 9 + 2 * c).brdType, in.nodeActive));
    return lights;
}
