// The board a tab page shows, as the low bytes of node, board and type,
// and the test every page applies to the events it receives.
#ifndef KESTRUN_RUVBOARDADDRESS_H
#define KESTRUN_RUVBOARDADDRESS_H

#include <QString>

#include "telvord.h"

struct RuvBoardAddress {
    unsigned char nodeNo = 0;
    unsigned char brdNo = 0;
    unsigned char brdType = 0;

    static RuvBoardAddress of(int nodeNo, int brdNo, int brdType)
    {
        return {static_cast<unsigned char>(nodeNo), static_cast<unsigned char>(brdNo),
                static_cast<unsigned char>(brdType)};
    }

    bool operator==(const RuvBoardAddress &o) const
    {
        return nodeNo == o.nodeNo && brdNo == o.brdNo && brdType == o.brdType;
    }
    bool operator!=(const RuvBoardAddress &o) const { return !(*this == o); }

    // An event is about this board when node, board and type all match.
    bool owns(const OAM_EVT_DATA *event) const
    {
        return event && event->nodeNo == nodeNo && event->brdNo == brdNo && event->brdType == brdType;
    }

    BRD_VALUE value() const
    {
        BRD_VALUE v{};
        v.nodeno = nodeNo;
        v.brdno = brdNo;
        return v;
    }
};

#endif
