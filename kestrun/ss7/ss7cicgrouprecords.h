// Records of the CIC-group editors: the group as the general tabs send it,
// the CLLI texts a CLLI tab sends, and the status record the status tab and
// its watch window share.
#ifndef KESTRUN_SS7CICGROUPRECORDS_H
#define KESTRUN_SS7CICGROUPRECORDS_H

#include <cstdint>
#include <cstring>

#include "ss7/ss7stackmodel.h"

class RuvSS7BrdSignalStackCfgTabPage;

struct SS7_CICGRP_EDIT_INFO {
    unsigned char stackId = 0;
    unsigned char cicGrpKey = 0;  // the page's key byte, copied along, never read here
    uint16_t cicGrpId = 0;
    unsigned char dpcLen = 0;     // 0 = 3-8-3, 1 = 7-4-5, 2 = 8-8-8
    int32_t dpc = 0;
    uint16_t baseCic = 0;
    unsigned char trunkNodeNo = 0;
    unsigned char trunkBrdNo = 0;
    unsigned char spanNo = 0;
    unsigned char timeSlot = 0;
    unsigned char tsNum = 0;
    unsigned char userPart = 0;
    unsigned char typeControl = 0;
    unsigned char contCheckReq = 0;
    SS7_BRD ss7Brd;
    RuvSS7BrdSignalStackCfgTabPage *stackPage = nullptr;  // whose model lists the existing groups
};

struct SS7_CICGRP_CLLI {
    SS7_BRD ss7Brd;
    unsigned char stackId = 0;
    uint16_t cicGrpId = 0;
    char trunkNumber[OAM_SS7_TRUNKNO_SIZE] = {};  // zero-filled, no terminator when full
    char localClli[OAM_SS7_CLLI_SIZE] = {};
    char remoteClli[OAM_SS7_CLLI_SIZE] = {};
};

#endif
