/*
 * Turns a status code into its row, and the row into text or an icon. Both texts and both icons go
 * through entry, so a code out of range gets the unknown row everywhere instead of reading past
 * the table.
 */
#include "ruvboardstatustable.h"

#include <QCoreApplication>

#include "ruv.h"
#include "widgets/ruvpixmap.h"

namespace {

// Indexed by code: row n must hold code n.
const RuvBoardStatusTable::Entry kEntries[] = {
    {0, ":images/nonexist.bmp", true},    {1, ":images/linkFail.bmp", false},   {2, ":images/userStop.bmp", false},
    {3, ":images/stop.bmp", false},       {4, ":images/workingok.bmp", false},  {5, ":images/tffsError.bmp", false},
    {6, ":images/loadAppErr.bmp", false}, {7, ":images/dspError1.bmp", false},  {8, ":images/dspError2.bmp", false},
    {9, ":images/dspError3.bmp", false},
};

// The code -1 is what the text functions test to tell this row from code 0, whose picture it
// shares.
const RuvBoardStatusTable::Entry kUnknownEntry = {-1, ":images/nonexist.bmp", true};

}  // namespace

const RuvBoardStatusTable::Entry &RuvBoardStatusTable::entry(int code, int lastCode)
{
    // With lastCode 6, code 7 is unknown although it has a row; kLastCode still bounds the table
    // when a caller passes more.
    if (code < 0 || code > lastCode || code > kLastCode)
        return kUnknownEntry;
    return kEntries[code];
}

QString RuvBoardStatusTable::statusText(int code, int lastCode)
{
    const Entry &e = entry(code, lastCode);
    return QCoreApplication::translate("RuvBoardStatusTable", "Status> %1")
        .arg(e.code < 0 ? QCoreApplication::translate("RuvBoardStatusTable", "Unknown") : boardStatusText(e.code));
}

QString RuvBoardStatusTable::legendText(int code)
{
    const Entry &e = entry(code);
    return e.code < 0 ? QString() : boardStatusText(e.code);
}

QPixmap RuvBoardStatusTable::icon(int code, int lastCode)
{
    const Entry &e = entry(code, lastCode);
    return e.blackTransparent ? RuvPixmap::blackMasked(e.image) : RuvPixmap::whiteMasked(e.image);
}

QVector<int> RuvBoardStatusTable::legendOrder() { return {0, 4, 1, 2, 3, 5, 6, 7, 8, 9}; }

QPixmap RuvBoardStatusTable::treeIcon(int code)
{
    const Entry &e = entry(code);
    return e.blackTransparent ? icon(code) : QPixmap(QString::fromLatin1(e.image));
}
