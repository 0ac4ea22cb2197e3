// The one table of board status codes (RUVBOARD::brdStatus): status-bar text,
// legend text and tree icon. Both texts name a state by boardStatusText, so
// a status line and a legend never name one state twice.
#ifndef KESTRUN_RUVBOARDSTATUSTABLE_H
#define KESTRUN_RUVBOARDSTATUSTABLE_H

#include <QPixmap>
#include <QString>
#include <QVector>

class RuvBoardStatusTable {
public:
    struct Entry {
        int code;               // 0..9, or -1 for the unknown row
        const char *image;      // resource path of the icon
        bool blackTransparent;  // the icon hides black instead of white
    };

    static constexpr int kLastCode = 9;  // codes 7-9 are the DSP chip errors

    // The row of a code. Codes outside 0..lastCode give the unknown row, so
    // a dialog that knows only 0..6 (the signal boards) passes 6.
    static const Entry &entry(int code, int lastCode = kLastCode);
    // "Status> " and the state's name; "Status> Unknown" for the unknown row.
    static QString statusText(int code, int lastCode = kLastCode);
    // The state's name; empty for the unknown row.
    static QString legendText(int code);
    // The tree icon: the picture with black (code 0 and unknown) or white
    // made transparent.
    static QPixmap icon(int code, int lastCode = kLastCode);
    // The resource-board trees' icon: code 0 and unknown codes with black
    // made transparent, the others as they are.
    static QPixmap treeIcon(int code);
    // Codes in the order the resource-board legends list them.
    static QVector<int> legendOrder();
};

#endif
