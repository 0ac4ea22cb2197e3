// The one small interface through which board dialogs, cards and board
// windows reach their node property dialog (RUV4000 and RUV6000 alike), so
// they can be built and tested against a stand-in. The node dialogs inherit
// it beside QDialog; a window given its node dialog as parent widget finds
// the context with dynamic_cast<RuvNodeDialogContext *>(parent).
#ifndef KESTRUN_RUVNODEDIALOGCONTEXT_H
#define KESTRUN_RUVNODEDIALOGCONTEXT_H

#include <QList>

#include "boards/ruvboard.h"

class RuvBoardDialog;

class RuvNodeDialogContext {
public:
    virtual ~RuvNodeDialogContext() = default;

    // Number of the node the dialog shows (0..7).
    virtual int nodeNo() const = 0;

    // The refresh hold (RuvRefreshHold): acquire starts the node's
    // refreshTimer at intervalMs (holders pass 1000) when it is idle and
    // counts one more holder; release counts one less, and the release that
    // reaches 0 stops the timer and makes the node dialog emit its destroy
    // signal. A release never deletes anything.
    virtual void acquireRefreshTimer(int intervalMs) = 0;
    virtual void releaseRefreshTimer() = 0;

    // The node dialog's own slot records (held by its slot icons), index =
    // slot: 16 C-slots (resource boards), 4 R-slots (signal boards), 8
    // T-slots (span boards). Board dialogs may write brdType, brdStatus,
    // iconRefresh and virtualFlag in place; the node dialog redraws an icon
    // whose iconRefresh is set at its next refresh and clears it. The
    // pointers stay valid as long as the node dialog.
    virtual QList<RUVBOARD *> cSlotBoards() = 0;
    virtual QList<RUVBOARD *> rSlotBoards() = 0;
    virtual QList<RUVBOARD *> tSlotBoards() = 0;

    // The node's board dialogs, created on first use and kept (never null
    // for a real node dialog).
    virtual RuvBoardDialog *spanSubBoardDialog() = 0;
    virtual RuvBoardDialog *signalBoardDialog() = 0;
    virtual RuvBoardDialog *subResourceBoardDialog() = 0;
};

#endif
