/*
 * Reads one board's settings through the caller's guard and puts them into the fields of a page.
 * The simple reads fill local buffers first and touch the caller's fields only once the outcome is
 * known. showRoutes does more: it reads the count, then the routes, and tells the route page
 * whether its table now rests on a successful read.
 */
#include "ruvboardreader.h"

#include <QLineEdit>

#include <cstring>
#include <optional>

#include "ruv.h"
#include "ruv4000resourcebrdroutetabletabpage.h"
#include "ruvsubboardroutepathtablewidget.h"
#include "widgets/ruvformreads.h"
#include "widgets/ruvrefreshpassguard.h"

namespace {

unsigned char logFlag() { return static_cast<unsigned char>(log2FileFlag); }

}  // namespace

QString RuvBoardReader::fieldText(const char *field, size_t size)
{
    return fromConsoleField(field, size);
}

bool RuvBoardReader::readVersions(RuvRefreshPassGuard &guard, int node, int brd, int type, COM_BOARD_INFO *info)
{
    // The call writes into a scratch copy, so a read that fails halfway cannot leave a mixture in
    // the caller's structure.
    COM_BOARD_INFO scratch{};
    if (guard.call([&] { return OAM_com_getbrdinfo(node, brd, type, &scratch, logFlag()); }) != 0)
        return false;
    *info = scratch;
    return true;
}

bool RuvBoardReader::showSntp(RuvRefreshPassGuard &guard, int node, int brd, int type, QLineEdit *server,
                              QLineEdit *interval)
{
    char address[OAM_BRD_TEXT_SIZE] = {};
    int32_t seconds = 255;
    if (guard.call([&] { return OAM_com_getsntpparm(node, brd, type, address, &seconds, logFlag()); }) == 0) {
        server->setText(fieldText(address, sizeof address));
        interval->setText(QString::number(seconds));
        return true;
    }
    server->clear();
    interval->clear();
    return false;
}

bool RuvBoardReader::readSecondPort(RuvRefreshPassGuard &guard, int node, int brd, int type, QString *ip,
                                    QString *mask)
{
    char address[OAM_BRD_TEXT_SIZE] = {};
    char netmask[OAM_BRD_TEXT_SIZE] = {};
    // Both outputs are assigned in either case, so showSecondPort can pass them on without looking
    // at the result.
    const bool read =
        guard.call([&] { return OAM_com_getnet2cfg(node, brd, type, address, netmask, logFlag()); }) == 0;
    *ip = read ? fieldText(address, sizeof address) : QString();
    *mask = read ? fieldText(netmask, sizeof netmask) : QString();
    return read;
}

bool RuvBoardReader::showSecondPort(RuvRefreshPassGuard &guard, int node, int brd, int type, QLineEdit *ip,
                                    QLineEdit *mask)
{
    QString address;
    QString netmask;
    const bool read = readSecondPort(guard, node, brd, type, &address, &netmask);
    ip->setText(address);
    mask->setText(netmask);
    return read;
}

void RuvBoardReader::showRoutes(RuvRefreshPassGuard &guard, int node, int brd, int type,
                                Ruv4000ResourceBrdRouteTableTabPage &page, OnCountFailure onCountFailure,
                                Reading reading)
{
    // Lives until the function returns, so the page's filling spans every exit below, the early
    // ones included. With Reading::Again it is never created.
    std::optional<RuvFormReads::Filling> filling;
    if (reading == Reading::Fill)
        filling.emplace(page.reads());
    ROUTE_PAGE_INFO &info = *page.routePageInfo;
    // Compares the address stored in the page with the board asked for. This function does not
    // update that address; the caller keeps it, and the choice between keeping and emptying the
    // table depends on it.
    const bool sameBoard = info.nodeNo == node && info.brdNo == brd && info.brdType == type;
    const auto failed = [&] {
        if (sameBoard)
            page.setRoutesRead(false);
        else
            page.showNoRoutes();  // the routes on show are another board's
    };
    // Any start value but 0 would do: after a failed count with ReadRoutes the code goes on, and a
    // size left at 255 is not mistaken for an empty table.
    int32_t size = 255;
    const bool counted = guard.call([&] { return OAM_com_getroutetabsize(node, brd, type, &size, logFlag()); }) == 0;
    if (counted) {
        info.routeTableSizeEdit->setText(QString::number(size));
    } else {
        if (!sameBoard)
            info.routeTableSizeEdit->clear();  // the board before's count
        if (onCountFailure == OnCountFailure::KeepTable) {
            failed();
            return;
        }
    }
    // A count of 0 is a complete answer, so the table counts as read although no routes are asked
    // for.
    if (size == 0) {
        info.routeTable->clearRouteTable();
        page.setRoutesRead(true);
        return;
    }
    ROUTE_ITEM routes[OAM_ROUTE_MAX];
    std::memset(routes, 0, sizeof routes);
    // Marks each entry before the read, so that those the call does not fill differ from a zeroed
    // one.
    for (ROUTE_ITEM &r : routes)
        r.i = 255;
    if (guard.call([&] { return OAM_com_getroute(node, brd, type, 0, OAM_ROUTE_MAX, routes, logFlag()); }) != 0) {
        failed();
        return;
    }
    // The table gets the whole array, not the count read above; the size field and the rows come
    // from two separate reads.
    info.routeTable->updateRouteTable(routes);
    page.setRoutesRead(true);
}
