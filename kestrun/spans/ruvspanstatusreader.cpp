/*
 * Fetches span and fibre status for one node and hands it back as small value structs. A failed
 * read comes back as false, zero or a default struct instead of an error, so callers must look at
 * the result before using the values. Whether a span is resetting is answered from the
 * application's reset lists, without a call to the MC. The static helpers supply shared icons and
 * translated item texts.
 */
#include "ruvspanstatusreader.h"

#include <QCoreApplication>
#include <QHash>

#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvrefreshpassguard.h"

namespace {

// This context must match the one in the QT_TRANSLATE_NOOP marks, or the texts would not be found
// in the translation.
QString translated(const char *source) { return QCoreApplication::translate("RuvSpanStatusReader", source); }

}  // namespace

RuvSpanStatusReader::RuvSpanStatusReader(unsigned char node, RuvRefreshPassGuard *guard)
    : node_(node), guard_(guard)
{
}

// *type is written only on success; after a failure the caller's value is unchanged.
bool RuvSpanStatusReader::readSpanType(int board, int span, uint8_t *type) const
{
    SPAN_CFG cfg;
    std::memset(&cfg, 0, sizeof cfg);
    if (guard_->call([&] { return OAM_mb_getspancfg(node_, board, span, &cfg, log2FileFlag); }) != 0)
        return false;
    *type = cfg.spantype;
    return true;
}

RuvTrunkSpanStatus RuvSpanStatusReader::readTrunkSpan(int board, int span) const
{
    RuvTrunkSpanStatus s;
    uint16_t alarm = 0;
    uint8_t active = 0;
    int32_t tx = 0;
    int32_t rx = 0;
    if (guard_->call([&] { return OAM_mb_getspanstatus(node_, board, span, &alarm, &active, &tx, &rx, log2FileFlag); }) !=
        0)
        return s;
    s.read = true;
    s.alarm = alarm;
    s.active = active;
    s.txSlip = tx;
    s.rxSlip = rx;
    s.state = RuvSpanState::fromFlags(active, alarm);
    return s;
}

int RuvSpanStatusReader::fiberCount() const
{
    uint8_t fiberType = 0;
    FIBER_BRD_INFO info;
    std::memset(&info, 0, sizeof info);
    // A node without a fibre trunk board has no fibre board information to
    // ask for (the MC refuses it).
    if (guard_->call([&] { return OAM_com_chkbrdexistEx(node_, &fiberType, log2FileFlag); }) != 0 ||
        fiberType != kFiberTrunkType)
        return 0;
    if (guard_->call([&] { return OAM_opt_getfiberbrdinfo(node_, &info, log2FileFlag); }) != 0)
        return 0;
    // A board reporting 4 fibres gives 2, one reporting 1 gives 1.
    return info.FiberNum < kMaxFibers ? info.FiberNum : kMaxFibers;
}

RuvVirtualSpanStatus RuvSpanStatusReader::readVirtualSpan(int fiber, int path) const
{
    RuvVirtualSpanStatus s;
    // Slot 15, span 7 gives path 7 x 8 + 7 = 63, which ends here without a call and stays unread.
    if (path < 0 || path >= kLowPaths)
        return s;
    uint8_t active = 0;
    OPT_LO_PATH_ALARM alarm;
    std::memset(&alarm, 0, sizeof alarm);
    const auto f = static_cast<uint8_t>(fiber);
    const auto p = static_cast<uint16_t>(path);
    if (guard_->call([&] { return OAM_opt_getlowpathactiveflag(node_, f, p, &active, log2FileFlag); }) != 0)
        return s;
    // Both reads must succeed. The active flag alone could show a span as free of alarms when its
    // alarm is simply not known, so s is returned still unread.
    if (guard_->call([&] { return OAM_opt_getlowpathalarm(node_, f, p, &alarm, log2FileFlag); }) != 0)
        return s;
    s.read = true;
    s.active = active;
    s.alarm = alarm.MapC12Alarm;
    s.state = RuvSpanState::fromFlags(active, alarm.MapC12Alarm);
    return s;
}

bool RuvSpanStatusReader::spanResetting(int board, int span) const
{
    // A mother board reset covers all spans of the node, so board and span are not compared here.
    for (const RESET_MB_INFO *mb : resetMotherBoardInfoList())
        if (mb->node == node_)
            return true;
    for (const RESET_SPAN_INFO *sp : resetSpanInfoList())
        if (sp->node == node_ && sp->board == board && sp->span == span)
            return true;
    return false;
}

const QIcon &RuvSpanStatusReader::icon(const char *path)
{
    // Kept for the whole run: pictures must not outlive the application
    // object in static destruction.
    static auto *icons = new QHash<QString, QIcon>;
    const QString key = QString::fromLatin1(path);
    auto it = icons->find(key);
    // A picture is loaded and masked only on the first request for its path; later requests find
    // the stored icon.
    if (it == icons->end())
        it = icons->insert(key, QIcon(RuvPixmap::whiteMasked(key)));
    return *it;
}

QString RuvSpanStatusReader::spanText(uint8_t spanType, int span)
{
    static const char *const kTexts[] = {QT_TRANSLATE_NOOP("RuvSpanStatusReader", "[%1]E1"),
                                         QT_TRANSLATE_NOOP("RuvSpanStatusReader", "[%1]T1"),
                                         QT_TRANSLATE_NOOP("RuvSpanStatusReader", "[%1]J1")};
    // Types 0, 1 and 2 index the table; a higher value shows as Unknown but keeps the span number.
    const char *source = spanType < 3 ? kTexts[spanType] : QT_TRANSLATE_NOOP("RuvSpanStatusReader", "[%1]Unknown");
    return translated(source).arg(span);
}

QString RuvSpanStatusReader::trunkBoardText(int board)
{
    return translated(QT_TRANSLATE_NOOP("RuvSpanStatusReader", "[%1]Trunk Interface Board")).arg(board);
}

QString RuvSpanStatusReader::uninstalledBoardText(int board)
{
    return translated(QT_TRANSLATE_NOOP("RuvSpanStatusReader", "[%1]Uninstall")).arg(board);
}

QString RuvSpanStatusReader::virtualBoardText(int number)
{
    return translated(QT_TRANSLATE_NOOP("RuvSpanStatusReader", "[%1]Virtual Trunk Board")).arg(number);
}

QString RuvSpanStatusReader::virtualSpanText(int span)
{
    // The span number fills both places: span 3 reads "[3]Virtual Trunk Span>3" before
    // translation.
    return translated(QT_TRANSLATE_NOOP("RuvSpanStatusReader", "[%1]Virtual Trunk Span>%2")).arg(span).arg(span);
}

QString RuvSpanStatusReader::noPathText() { return translated(QT_TRANSLATE_NOOP("RuvSpanStatusReader", "No path")); }
