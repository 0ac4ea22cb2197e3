/*
 * Turns a reported state byte and the outcome of a configuration read into the text, icon and
 * stored byte shown for an entity. A table holds one row per kind, so kinds differ in data and not
 * in code. The caller first classifies the read with readOf(), then passes the outcome to apply(),
 * which fills a look only when the entity is to be shown. The look's text and icon path can then
 * go to show(), which builds the icon and sets both on the tree item.
 */
#include "ruvss7staterule.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

#include "ss7/ss7stackmodel.h"
#include "widgets/ruvpixmap.h"

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below; with another one the lookup finds
// nothing and the source text is shown.
const char *const kStateContext = "RuvSS7BrdSignalStackCfgTabPage";

const char *const kDeactiveIcon = ":/images/deactive.PNG";
const char *const kFailIcon = ":/images/active_fail.PNG";
const char *const kOkIcon = ":/images/active_connect-ok_.bmp";
const char *const kErrorIcon = ":/images/active_link_error_.bmp";
const char *const kCicIcon = ":/images/cicgroup.bmp";
const char *const kRefusedIcon = ":/images/delete.bmp";
// A state outside 0..2 is not one the MC documents: it is shown as unknown
// with the warning lamp.
const char *const kUnknownIcon = ":/images/active_warning.bmp";

struct StateRow {
    RuvSS7StateRule::Kind kind;
    const char *text[3];
    const char *icon[3];
    const char *unavailableIcon;  // state 2 while the status byte is not 1; null: the same as available
    bool brackets;                // -527/-537 show bracketed texts and store 100
    const char *otherText;
    const char *otherIcon;
};

const char *const kDeactive = QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Deactive");
const char *const kActive = QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Active");
const char *const kUnknown = QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Unknown");

// Every kind has its row here; apply() falls back to the first row for a kind without one, so a
// new kind needs its own.
const StateRow kStateRows[] = {
    {RuvSS7StateRule::Stack,
     {kDeactive, kActive, kActive},
     {kDeactiveIcon, kErrorIcon, kOkIcon},
     nullptr,
     true,
     kUnknown,
     kUnknownIcon},
    {RuvSS7StateRule::Member,
     {kDeactive, kActive, kActive},
     {kDeactiveIcon, kFailIcon, kOkIcon},
     kErrorIcon,
     true,
     kUnknown,
     kUnknownIcon},
    {RuvSS7StateRule::CicGroup,
     {kDeactive, kActive, kActive},
     {kDeactiveIcon, kFailIcon, kCicIcon},
     nullptr,
     true,
     kUnknown,
     kUnknownIcon},
    {RuvSS7StateRule::LinkSetReread,
     {kDeactive, kDeactive, kActive},
     {kDeactiveIcon, kFailIcon, kOkIcon},
     kErrorIcon,
     false,
     kUnknown,
     kUnknownIcon},
    {RuvSS7StateRule::RouteSetReread,
     {kDeactive, kActive, kActive},
     {kDeactiveIcon, kFailIcon, kOkIcon},
     kErrorIcon,
     false,
     kUnknown,
     kUnknownIcon},
    {RuvSS7StateRule::CicGroupReread,
     {kDeactive, kActive, kActive},
     {kDeactiveIcon, kErrorIcon, kCicIcon},
     nullptr,
     false,
     "",
     ""},
};

// Bracketed texts per error, for states 0, 1, 2 and any other.
const char *const kConfigErrorTexts[4] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Config Error [Deactive]"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Config Error [Activation failure]"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Config Error [Active]"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Config Error [Unknown]"),
};
const char *const kDeviceBusyTexts[4] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Device Busy [Deactive]"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Device Busy [Activation failure]"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Device Busy [Active]"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "Device Busy [Unknown]"),
};

// The text must not be null, as its first character is read; the empty text of the CIC group
// re-read skips the lookup.
QString translated(const char *text)
{
    return *text ? QCoreApplication::translate(kStateContext, text) : QString();
}

}  // namespace

RuvSS7StateRule::Read RuvSS7StateRule::readOf(int result, int lastError)
{
    // The last error counts only after a failed call: (0, -527) is Ok, while (-1, -537) is
    // DeviceBusy and (-1, 0) is Failed.
    if (result == 0)
        return Read::Ok;
    if (lastError == kConfigError)
        return Read::ConfigError;
    return lastError == kDeviceBusy ? Read::DeviceBusy : Read::Failed;
}

bool RuvSS7StateRule::apply(Kind kind, unsigned char state, Read read, bool available, Look *look)
{
    // The look is left untouched here, so a caller must not use it after false.
    if (!usable(read))
        return false;
    const StateRow *row = &kStateRows[0];
    for (const StateRow &r : kStateRows)
        if (r.kind == kind)
            row = &r;
    // Kinds without brackets fall through on a refused read and show the plain state, storing the
    // state byte itself.
    if (row->brackets && read != Read::Ok) {
        const char *const *texts = read == Read::ConfigError ? kConfigErrorTexts : kDeviceBusyTexts;
        // Index 3 is the entry for any other state. A Member in state 1 with ConfigError gets
        // "Config Error [Activation failure]", the delete icon and the refused marker, so its real
        // state is not stored.
        look->text = translated(texts[state <= kSs7Active ? state : 3]);
        look->iconPath = kRefusedIcon;
        look->stored = kSs7ReadRefused;
        return true;
    }
    if (state <= kSs7Active) {
        look->text = translated(row->text[state]);
        // Only the icon changes, not the text or stored byte: a Member in state 2 that is not
        // available still reads "Active" but gets the link error icon. Stack and CIC group rows
        // hold null here and ignore availability.
        const bool unavailable = state == kSs7Active && !available && row->unavailableIcon;
        look->iconPath = unavailable ? row->unavailableIcon : row->icon[state];
    } else {
        look->text = translated(row->otherText);
        look->iconPath = row->otherIcon;
    }
    // An unknown state is stored as reported, even though its text and icon are the generic ones.
    look->stored = state;
    return true;
}

QIcon RuvSS7StateRule::icon(const QString &path)
{
    return path.isEmpty() ? QIcon() : QIcon(RuvPixmap::whiteMasked(path));
}

void RuvSS7StateRule::show(QTreeWidgetItem *item, const QString &label, const QString &iconPath)
{
    // Both are always set, so an empty path clears an icon left from an earlier look.
    item->setText(0, label);
    item->setIcon(0, icon(iconPath));
}
