// How the SS7 page shows an entity's state: the text, the icon and the
// state byte it stores, from the state the MC reported, the error of the
// entity's own configuration read and, where the kind has one, whether the
// entity's status byte says available. A configuration read refused with
// -527 (configuration error) or -537 (device busy) still shows the entity
// with a bracketed text and the delete icon; any other failure skips it.
#ifndef KESTRUN_RUVSS7STATERULE_H
#define KESTRUN_RUVSS7STATERULE_H

#include <QIcon>
#include <QString>

class QTreeWidgetItem;

class RuvSS7StateRule {
public:
    // The shapes of the rule: the full load's per kind, and the three
    // single re-reads that show states their own way (the link, route and
    // stack re-reads use the full load's).
    enum Kind {
        Stack,
        Member,  // link set, link, route set, route
        CicGroup,
        LinkSetReread,
        RouteSetReread,
        CicGroupReread,
    };

    static constexpr int kConfigError = -527;
    static constexpr int kDeviceBusy = -537;

    // How a configuration read ended. Values of their own: no result code
    // (the MC refuses with -1 and with positive codes too) can pass for one.
    enum class Read { Ok, ConfigError, DeviceBusy, Failed };
    // From the export's result and, when it is not 0, the last error.
    static Read readOf(int result, int lastError);

    struct Look {
        QString text;      // translated in the page's context
        QString iconPath;  // empty: no icon
        unsigned char stored = 0;
    };

    // Whether a configuration read that ended so still shows its entity.
    static bool usable(Read read) { return read != Read::Failed; }
    // false: the read failed otherwise; the entity is skipped.
    static bool apply(Kind kind, unsigned char state, Read read, bool available, Look *look);

    // The icon of a look: the picture with its white pixels masked out.
    static QIcon icon(const QString &path);
    // Puts a label and a look's icon on a tree item.
    static void show(QTreeWidgetItem *item, const QString &label, const QString &iconPath);
};

#endif
