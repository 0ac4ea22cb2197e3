// The main window's message log: the event slots that turn Telvord's events
// into log lines, the span alarm slot, the once-a-second board-status
// monitor and the polling pause shared by the console's periodic refreshes.
// The texts and comparisons live in eventlines.cpp; these slots only read
// the event or the device model and append or emit what comes back.
#include "oammainwindow.h"

#include "eventlines.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "topology/ruvresworkview.h"

#include <QMetaObject>
#include <QPlainTextEdit>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>

namespace {

// 10 at start; the monitor and the periodic dialog refreshes skip while it
// is 2 or less. Written by the firmware dialogs and by the monitor's ticks.
std::atomic<int> statusPollCounter{10};

bool onOwnThread(const QObject *object) { return QThread::currentThread() == object->thread(); }

// Copies a payload record out of Telvord's event data (it need not be
// aligned); false when the event carries none.
template <typename T>
bool readPayload(const OAM_EVT_DATA *evt, T *out)
{
    if (evt == nullptr || evt->payload == nullptr)
        return false;
    std::memcpy(out, evt->payload, sizeof(T));
    return true;
}

}  // namespace

void pauseStatusPolling() { statusPollCounter.store(0); }

void resumeStatusPolling() { statusPollCounter.store(10); }

int getStatusPollCounter() { return statusPollCounter.load(); }

// ---- the log ---------------------------------------------------------------------

void OamMainWindow::appendMsgToModuleStateBrowser(QString msg, int order)
{
    const QString line = eventlines::buildLine(msg, order, std::time(nullptr));
    if (!onOwnThread(this)) {
        // The list belongs to the GUI thread; the time stamp stays the caller's.
        QMetaObject::invokeMethod(
            this,
            [this, line] { prependToModuleStateLog(line); }, Qt::QueuedConnection);
        return;
    }
    prependToModuleStateLog(line);
}

void OamMainWindow::prependToModuleStateLog(const QString &line)
{
    eventlines::prependLine(moduleStateMsgList, line);
    moduleStateMsgFresh = std::min(moduleStateMsgFresh + 1, static_cast<int>(moduleStateMsgList.size()));
    moduleStateMsgChanged = true;
}

void OamMainWindow::appendMsgToModuleStateBrowser(QString msg) { appendMsgToModuleStateBrowser(msg, 0); }

void OamMainWindow::appendMsgToModuleStateBrowserByTime()
{
    if (!moduleStateMsgChanged || moduleStateBrowser == nullptr)
        return;
    // Only the new lines are laid out, whatever the log holds.
    moduleStateDrawer.draw(moduleStateBrowser, moduleStateMsgList, moduleStateMsgFresh);
    moduleStateMsgFresh = 0;
    moduleStateMsgChanged = false;
}

void OamMainWindow::emitBrdStatusInfo(unsigned char nodeno, unsigned char brdno, unsigned char brdtype,
                                      unsigned char brdStatus)
{
    emit boardStatusChange(nodeno, brdno, brdtype, brdStatus);
}

// ---- event slots -------------------------------------------------------------------

namespace {
void appendLine(OamMainWindow *window, const eventlines::LogLine &line)
{
    window->appendMsgToModuleStateBrowser(line.text, line.order);
}
}  // namespace

void OamMainWindow::RUV_EVT_FT_COM_PROC(const OAM_EVT_DATA *pEvtData)
{
    if (pEvtData)
        appendLine(this, eventlines::fileTransferLine(*pEvtData));
}

void OamMainWindow::RUV_EVT_UPDATEFM_COM_PROC(const OAM_EVT_DATA *pEvtData)
{
    if (pEvtData)
        appendLine(this, eventlines::updateFirmwareLine(*pEvtData, m3gBoardSubTypeName));
}

void OamMainWindow::RUV_EVT_GETUSER_COM_PROC(const OAM_EVT_DATA *pEvtData)
{
    if (pEvtData)
        appendLine(this, eventlines::getUserLine(*pEvtData));
}

void OamMainWindow::RUV_EVT_GETLOG_COM_PROC(const OAM_EVT_DATA *pEvtData)
{
    if (pEvtData)
        appendLine(this, eventlines::getLogLine(*pEvtData));
}

void OamMainWindow::RUV_EVT_SPAN_ALARM_PROC(const OAM_EVT_DATA *pEvtData)
{
    if (pEvtData == nullptr)
        return;
    // The open span dialogs refresh first, whether or not a bit is set.
    emit spanStatusChang(pEvtData->nodeNo, pEvtData->brdNo, pEvtData->index);
    unsigned char alarm[2] = {0, 0};  // the alarm word, low byte first
    if (!readPayload(pEvtData, &alarm))
        return;
    appendLine(this, eventlines::spanAlarmLine(pEvtData->nodeNo, pEvtData->brdNo, pEvtData->index, alarm[0], alarm[1]));
}

void OamMainWindow::RUV_EVT_DCH_ALARM_PROC(const OAM_EVT_DATA *pEvtData)
{
    DCH_ALARM_ITEM item;
    if (readPayload(pEvtData, &item))
        appendLine(this, eventlines::dchLine(*pEvtData, item));
}

void OamMainWindow::RUV_EVT_S7LINK_ALARM_PROC(const OAM_EVT_DATA *pEvtData)
{
    S7LINK_ALARM_ITEM item;
    if (readPayload(pEvtData, &item))
        appendLine(this, eventlines::s7LinkLine(*pEvtData, item));
}

void OamMainWindow::RUV_EVT_M3G_BRD_CONN_STATUS_PROC(const M3GED_BRD_CONN_STATUS *status)
{
    if (status)
        appendLine(this, eventlines::m3gConnLine(*status, m3gBoardSubTypeName(status->nodeno, status->brdno)));
}

void OamMainWindow::RUV_EVT_M3G_BRD_STATINFO_PROC(const M3GED_BRD_STATINFO *info)
{
    Q_UNUSED(info);  // received, and deliberately not logged
}

void OamMainWindow::RUV_EVT_SIPSTACK_STATUS_PROC(const OAM_EVT_DATA *pEvtData)
{
    if (pEvtData)
        appendLine(this, eventlines::sipStackLine(*pEvtData));
}

void OamMainWindow::RUV_EVT_COM_GATEWAYSTATUS_PROC(const OAM_EVT_DATA *pEvtData)
{
    GATEWAY_STATUS status;
    if (readPayload(pEvtData, &status))
        appendLine(this, eventlines::gatewayStatusLine(*pEvtData, status));
}

void OamMainWindow::RUV_EVT_TEMPDET_ALARM_PROC(const OAM_EVT_DATA *pEvtData)
{
    TEMPDET_VALUE value;
    if (readPayload(pEvtData, &value))
        appendLine(this, eventlines::tempDetLine(*pEvtData, value));
}

void OamMainWindow::RUV_EVT_MOB_SQ_IND_PROC(const OAM_EVT_DATA *pEvtData)
{
    MOBILE_MOD_RSSI_BER quality;
    if (!readPayload(pEvtData, &quality) || devManager == nullptr || devManager->nodeInfo == nullptr ||
        devManager->nodeInfo->boardInfo == nullptr)
        return;
    // No line: the level goes to the device model, which ignores values out
    // of its table's range.
    devManager->nodeInfo->boardInfo->setSignalQuality(pEvtData->nodeNo,
                                                      static_cast<unsigned char>(quality.MobileModNo & 0xFF),
                                                      quality.MobileChanNo, quality.RSSI);
}

// ---- board-status monitor -----------------------------------------------------------

void OamMainWindow::myTimeOutProc() { commonBoardStatusMonitor(); }

void OamMainWindow::commonBoardStatusMonitor()
{
    // The log list, the view's flag and the board dialogs all live on the GUI
    // thread: a tick that arrives elsewhere is handed over.
    if (!onOwnThread(this)) {
        QMetaObject::invokeMethod(this, &OamMainWindow::commonBoardStatusMonitor, Qt::QueuedConnection);
        return;
    }
    if (!eventlines::pollGate(statusPollCounter, workView != nullptr && workView->mcConnected()))
        return;

    eventlines::NodeBoards nodes[eventlines::kMonitorNodes];
    if (devManager != nullptr && devManager->nodeInfo != nullptr) {
        CRuvNodeInfo *info = devManager->nodeInfo;
        for (int n = 0; n < eventlines::kMonitorNodes; ++n) {
            const auto node = static_cast<unsigned char>(n);
            if (info->nodeSnapshot(node).exist == 0)
                continue;
            const NODE_BOARD_INFO table = info->boardSnapshot(node);
            eventlines::NodeBoards &out = nodes[n];
            out.present = true;
            out.mbStatus = table.mbStatus;
            std::memcpy(out.cSlotType, table.cSlotType, sizeof out.cSlotType);
            std::memcpy(out.cSlotStatus, table.cSlotStatus, sizeof out.cSlotStatus);
            std::memcpy(out.m3gSubType, table.m3gSubType, sizeof out.m3gSubType);
            std::memcpy(out.rSlotType, table.rSlotType, sizeof out.rSlotType);
            std::memcpy(out.rSlotStatus, table.rSlotStatus, sizeof out.rSlotStatus);
        }
    }

    for (const eventlines::BoardChange &change : eventlines::compareBoardStatus(nodes, lastBoardStatus)) {
        if (change.signal)
            emit boardStatusChange(change.node, change.board, change.type, change.status);
        appendLine(this, change.line);
    }
}
