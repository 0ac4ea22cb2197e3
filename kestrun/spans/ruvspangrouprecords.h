// Records of the span-group occupancy watcher: what a tree item stands for
// (and what a drag carries), and one watched span's table row.
#ifndef KESTRUN_RUVSPANGROUPRECORDS_H
#define KESTRUN_RUVSPANGROUPRECORDS_H

#include <QList>
#include <QMetaType>

#include <cstdint>

class QLabel;

struct MY_RUVBOARD {
    enum Kind : int32_t {
        KindRuv6000 = 1,
        KindRuv4000 = 2,
        KindRuv1000 = 3,
        KindRuv300 = 4,
        KindBoard = 5,  // trunk interface board, empty T-slot or virtual trunk board
        KindSpan = 6,   // E1, T1 or J1 span, or virtual trunk span
    };
    int32_t kind = 0;
    uint8_t nodeNo = 0;
    uint8_t brdNo = 0;   // T-slot 0-7 or virtual trunk board number
    uint8_t spanNo = 0;
    uint8_t state = 0;   // node: device-model state (255 not shown); board, span: picture state code
    uint8_t avail = 0;
    uint8_t callIn = 0;
    uint8_t callOut = 0;

    // Kind, node, board and span name one span.
    bool sameSpan(const MY_RUVBOARD &o) const
    {
        return kind == o.kind && nodeNo == o.nodeNo && brdNo == o.brdNo && spanNo == o.spanNo;
    }
};

// A span row of the table. The labels are the row's cell widgets and belong
// to the table; the row only points at them.
struct TABLE_SPANGROUP_INFO {
    static constexpr int kColumns = 6;  // node, board, span, available, calls in, calls out
    MY_RUVBOARD span;
    QLabel *labels[kColumns] = {};
};

Q_DECLARE_METATYPE(MY_RUVBOARD)
Q_DECLARE_METATYPE(QList<MY_RUVBOARD>)

#endif
