#include "ruvboardstatustable.h"

#include <QCoreApplication>

#include "widgets/ruvpixmap.h"

namespace {

const char *const kContext = "RuvBoardStatusTable";

const RuvBoardStatusTable::Entry kEntries[] = {
    {0, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> Uninstall"),
     QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Uninstall"), ":images/nonexist.bmp", true},
    {1, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> Link failure"),
     QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Link Failure"), ":images/linkFail.bmp", false},
    {2, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> User stoped"),
     QT_TRANSLATE_NOOP("RuvBoardStatusTable", "User Request stop"), ":images/userStop.bmp", false},
    {3, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> Stoped"), QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Stoped"),
     ":images/stop.bmp", false},
    {4, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> Working"),
     QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Working"), ":images/workingok.bmp", false},
    {5, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> TFFS Error"),
     QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Boot Failure[TFFS ERROR]"), ":images/tffsError.bmp", false},
    {6, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> Load App error"),
     QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Boot Failure[LOAD APP]"), ":images/loadAppErr.bmp", false},
    {7, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> Dsp chip fatal error"),
     QT_TRANSLATE_NOOP("RuvBoardStatusTable", "DSP chip fatal error"), ":images/dspError1.bmp", false},
    {8, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> Dsp chip read error"),
     QT_TRANSLATE_NOOP("RuvBoardStatusTable", "DSP chip read error"), ":images/dspError2.bmp", false},
    {9, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> Dsp chip read and fatal error"),
     QT_TRANSLATE_NOOP("RuvBoardStatusTable", "DSP chip fatal error and read error"), ":images/dspError3.bmp", false},
};

const RuvBoardStatusTable::Entry kUnknownEntry = {
    -1, QT_TRANSLATE_NOOP("RuvBoardStatusTable", "Status> Unknown"), "", ":images/nonexist.bmp", true};

}  // namespace

const RuvBoardStatusTable::Entry &RuvBoardStatusTable::entry(int code, int lastCode)
{
    if (code < 0 || code > lastCode || code > kLastCode)
        return kUnknownEntry;
    return kEntries[code];
}

QString RuvBoardStatusTable::statusText(int code, int lastCode)
{
    return QCoreApplication::translate(kContext, entry(code, lastCode).statusText);
}

QString RuvBoardStatusTable::legendText(int code)
{
    const Entry &e = entry(code);
    return *e.legendText ? QCoreApplication::translate(kContext, e.legendText) : QString();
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
