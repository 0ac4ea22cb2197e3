// The reads every board dialog shows the same way: version texts, SNTP
// server, second network port and IP routes of one board, each through the
// caller's refresh-pass guard so a silent MC costs one time-out per pass.
#ifndef KESTRUN_RUVBOARDREADER_H
#define KESTRUN_RUVBOARDREADER_H

#include <QString>

#include <cstddef>

#include "telvord.h"

class QLineEdit;
class RuvRefreshPassGuard;
class Ruv4000ResourceBrdRouteTableTabPage;

class RuvBoardReader {
public:
    // A NUL-padded text field that need not end in a NUL, in the console's
    // codec.
    static QString fieldText(const char *field, size_t size);

    // Board information into info; true on success (info is left alone on
    // failure).
    static bool readVersions(RuvRefreshPassGuard &guard, int node, int brd, int type, COM_BOARD_INFO *info);
    // Server and interval, both emptied when the read fails (false).
    static bool showSntp(RuvRefreshPassGuard &guard, int node, int brd, int type, QLineEdit *server,
                         QLineEdit *interval);
    // Address and netmask; both empty when the read fails (false).
    static bool readSecondPort(RuvRefreshPassGuard &guard, int node, int brd, int type, QString *ip, QString *mask);
    // Address and netmask, both emptied when the read fails (false).
    static bool showSecondPort(RuvRefreshPassGuard &guard, int node, int brd, int type, QLineEdit *ip,
                               QLineEdit *mask);
    // What a failed route count read leaves: the routes still read, or the
    // table as it was.
    enum class OnCountFailure { ReadRoutes, KeepTable };
    // Whether the read is the page's fill (its window's load or Refresh):
    // the routes it shows are then what the page's Add and Delete are held
    // to. A read again after the page's own write, or on an answer that
    // came by itself, shows the routes and renews nothing.
    enum class Reading { Fill, Again };
    // The route count into the page's size field (unchanged when the read
    // fails); then the routes, unless the count is 0, which empties the
    // table. A failed read leaves the table of the same board as it was and
    // empties another board's; either way the page's Add waits for a read.
    static void showRoutes(RuvRefreshPassGuard &guard, int node, int brd, int type,
                           Ruv4000ResourceBrdRouteTableTabPage &page,
                           OnCountFailure onCountFailure = OnCountFailure::ReadRoutes,
                           Reading reading = Reading::Fill);
};

#endif
