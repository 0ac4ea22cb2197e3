// Records of the batch CIC group configuration: the spans of one trunk
// board with the CIC group found on each, and one table row per span.
#ifndef KESTRUN_SS7BATCHCICRECORDS_H
#define KESTRUN_SS7BATCHCICRECORDS_H

#include <cstdint>

#include "ss7/ss7stackmodel.h"

class QTableWidgetItem;

// The CIC group on one span; all 0 but span while none is configured.
struct BATCH_CIC_SPAN_INFO {
    uint16_t cicGrpId = 0;
    unsigned char stackId = 0;
    unsigned char span = 0;
    int32_t baseCic = 0;
    int32_t dpc = 0;
    unsigned char dpcLen = 0;  // of the stack that owns the group
    unsigned char userPart = 0;
    unsigned char typeControl = 0;
    unsigned char contCheckReq = 0;
    unsigned char used = 0;
    SS7_BRD ss7Brd;  // the SS7 board whose stack owns the group
};

struct BATCH_CIC_TRUNK_INFO {
    unsigned char node = 0;
    unsigned char board = 0;  // 0-7 T-slots, 8-15 and 19-26 virtual
    BATCH_CIC_SPAN_INFO spans[8];
};

// Who owns the group a configured row shows: what a deletion must address.
struct BATCH_CIC_OWNER {
    unsigned char stackId = 0;
    uint16_t cicGrpId = 0;
    SS7_BRD ss7Brd;
};

struct BATCH_CIC_ROW_INFO {
    enum Column {
        kMark, kCid, kSid, kNode, kBoard, kSpan, kBaseCic, kDpc1, kDpc2, kDpc3, kUserPart, kTypeControl,
        kContCheck, kSs7, kColumns
    };

    QTableWidgetItem *cells[kColumns] = {};  // shown (and owned) by the table
    unsigned char node = 0;
    unsigned char board = 0;
    unsigned char span = 0;
    unsigned char configured = 0;
    unsigned char marked = 0;
    BATCH_CIC_OWNER owner;  // valid while configured
};

#endif
