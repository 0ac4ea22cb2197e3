/*
 * Turns a span's active flag and alarm into a state, and looks up that state's pictures and text
 * in one table. The table is indexed by the enum value, so its rows must keep the order of
 * RuvSpanState::State.
 */
#include "ruvspanstate.h"

#include <QCoreApplication>

#include "widgets/ruvpixmap.h"

namespace {

struct Row {
    const char *icon;
    const char *legendIcon;
    const char *legend;
};

const Row kRows[] = {
    {":/images/workingok.bmp", ":/images/workingok.bmp", QT_TRANSLATE_NOOP("RuvSpanState", "Active")},
    {":/images/active_fail.bmp", ":/images/active_fail.bmp", QT_TRANSLATE_NOOP("RuvSpanState", "Active With Error")},
    {":/images/stop.bmp", ":/images/stop.bmp", QT_TRANSLATE_NOOP("RuvSpanState", "Deactive")},
    {":/images/active_warning.bmp", ":/images/active_warning.bmp",
     QT_TRANSLATE_NOOP("RuvSpanState", "Active With Alarm")},
    {":/images/stop_warning.bmp", ":/images/stop_warning.bmp",
     QT_TRANSLATE_NOOP("RuvSpanState", "Deactive With Alarm")},
    {":/images/Null.bmp", ":/images/nonexist.bmp", QT_TRANSLATE_NOOP("RuvSpanState", "Uninstall, Unknow")},
};

const Row &row(RuvSpanState::State state)
{
    const int i = int(state);
    // A value outside 0 to 5 takes the Unknown row, so a stray number cast to State can't index
    // past the table.
    return kRows[i >= 0 && i <= int(RuvSpanState::Unknown) ? i : int(RuvSpanState::Unknown)];
}

}  // namespace

RuvSpanState::State RuvSpanState::fromFlags(int activeFlag, unsigned alarm)
{
    // With a non-zero alarm, flag 2 gives ActiveWithAlarm and flag 0 DeactiveWithAlarm, but flag 1
    // stays ActiveWithError.
    switch (activeFlag) {
    case 0:
        return alarm ? DeactiveWithAlarm : Deactive;
    case 1:
        return ActiveWithError;
    case 2:
        return alarm ? ActiveWithAlarm : Active;
    default:
        return Unknown;
    }
}

const char *RuvSpanState::iconPath(State state) { return row(state).icon; }

const char *RuvSpanState::legendIconPath(State state) { return row(state).legendIcon; }

QPixmap RuvSpanState::icon(State state) { return RuvPixmap::whiteMasked(iconPath(state)); }

QString RuvSpanState::legendText(State state) { return QCoreApplication::translate("RuvSpanState", row(state).legend); }
