// The one span-state rule: a span's active flag and alarm indication give
// one of six states, each with its tree icon, legend icon and legend text.
// The state numbers are the codes the span-group watcher keeps; the first
// five double as counter indexes of the watchers.
#ifndef KESTRUN_RUVSPANSTATE_H
#define KESTRUN_RUVSPANSTATE_H

#include <QPixmap>
#include <QString>

class RuvSpanState {
public:
    enum State {
        Active = 0,
        ActiveWithError = 1,
        Deactive = 2,
        ActiveWithAlarm = 3,
        DeactiveWithAlarm = 4,
        Unknown = 5,  // uninstalled, resetting, unreadable or any other flag
    };
    static constexpr int kCountedStates = 5;

    // Flag 0 deactive, 1 active with error (whatever the alarm), 2 active;
    // for 0 and 2 a non-zero alarm word (or VC-12 alarm byte) adds the alarm.
    static State fromFlags(int activeFlag, unsigned alarm);

    // Tree and table icon, a resource path (Unknown is Null.bmp).
    static const char *iconPath(State state);
    // Legend icon: as the tree icon, except Unknown shows nonexist.bmp.
    static const char *legendIconPath(State state);
    // iconPath with white made transparent.
    static QPixmap icon(State state);
    // Legend text of the node-wide watchers ("Active With Error", ...),
    // translated in the context "RuvSpanState".
    static QString legendText(State state);
};

#endif
