/*
 * Draws one board position and turns mouse actions on it into signals or menus. The owner's bare
 * picture stays in picture_, and each redraw paints the frame and signal bars on a copy of it. Two
 * timers drive the redraws: one runs while the pointer is inside, the other from construction on.
 * A right-button release first lets prepareBoardMenu() read the states from the MC; the values it
 * leaves in the link and loop-back members are what the menu's slots send later.
 */
#include "ruvboardtagicon.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cstring>

#include <telvord.h>

#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr int kHoverMs = 10;
constexpr int kSignalMs = 1000;

// The four signal levels of a mobile module board, read from a copy of the
// node's board table; false where the model holds none.
bool readSignalLevels(const RUVBOARD &record, signed char levels[4])
{
    OamMainWindow *window = mainWindow();
    // Each pointer on the way is checked before it is followed, and node and board are limited to
    // 7 and 29 before they index the table.
    if (!window || !window->devManager || !window->devManager->nodeInfo ||
        !window->devManager->nodeInfo->boardInfo || record.nodeNo > 7 || record.brdNo > 29)
        return false;
    const NODE_BOARD_INFO table = window->devManager->nodeInfo->boardInfo->tableSnapshot(record.nodeNo);
    std::memcpy(levels, table.signalLevel[record.brdNo], 4);
    return true;
}

// A link or loop-back state read from the MC: 1 (on) checks the entry and
// makes it send 0, 0 (off) the opposite; any other state changes nothing.
void followState(uint8_t state, uint8_t *value, bool *checked)
{
    if (state > 1)
        return;
    *value = state == 0 ? 1 : 0;
    *checked = state == 1;
}

}  // namespace

RuvBoardTagIcon::RuvBoardTagIcon(QWidget *parent) : QLabel(parent), hoverTimer_(this), signalTimer_(this)
{
    boardMenu_ = new QMenu(this);
    linkAction_ = new QAction(this);
    linkAction_->setCheckable(true);
    loopBackAction_ = new QAction(this);
    loopBackAction_->setCheckable(true);
    resetAllAction_ = new QAction(this);
    boardMenu_->addAction(linkAction_);
    boardMenu_->addAction(loopBackAction_);
    boardMenu_->addSeparator();
    boardMenu_->addAction(resetAllAction_);
    mobileMenu_ = new QMenu(this);
    mobileResetAction_ = new QAction(this);
    mobileResetAction_->setCheckable(true);
    mobileMenu_->addAction(mobileResetAction_);
    // The writes open once the states they change were read (prepareBoardMenu).
    for (QAction *a : {linkAction_, loopBackAction_, mobileResetAction_})
        a->setEnabled(false);

    setMouseTracking(true);
    setCursor(QCursor(Qt::PointingHandCursor));
    connect(&hoverTimer_, &QTimer::timeout, this, &RuvBoardTagIcon::retreshEnterEvent);
    connect(&signalTimer_, &QTimer::timeout, this, &RuvBoardTagIcon::retreshMobileRSSI);
    connect(linkAction_, &QAction::triggered, this, &RuvBoardTagIcon::linkActionProc);
    connect(loopBackAction_, &QAction::triggered, this, &RuvBoardTagIcon::loopBackActionProc);
    connect(resetAllAction_, &QAction::triggered, this, &RuvBoardTagIcon::resetAllActionProc);
    connect(mobileResetAction_, &QAction::triggered, this, &RuvBoardTagIcon::mobileResetActionProc);
    // Runs for every icon whatever its board type; paintSignalBars() leaves at once when the board
    // is not a mobile one.
    signalTimer_.start(kSignalMs);
    retranslateUi();
}

void RuvBoardTagIcon::retranslateUi()
{
    linkAction_->setText(tr("&Link (FXO-FXS)"));
    loopBackAction_->setText(tr("Loop&Back"));
    resetAllAction_->setText(tr("&Reset All"));
    mobileResetAction_->setText(tr("&Reset"));
}

void RuvBoardTagIcon::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QLabel::changeEvent(event);
}

void RuvBoardTagIcon::setPixmap(QPixmap pixmap)
{
    // Keeps the bare picture for later redraws. QLabel's setPixmap() is not virtual, so a call
    // through a QLabel pointer would pass by this step and the next repaint would bring the old
    // picture back.
    picture_ = pixmap;
    QLabel::setPixmap(picture_);
}

void RuvBoardTagIcon::setBoardRecord(const RUVBOARD *record)
{
    if (!record)
        return;
    boardRecord = *record;
    repaint(false);
}

int RuvBoardTagIcon::rssiBarCount(int dbm)
{
    // The bands lie next to each other in whole dBm: -97 misses -105..-101, falls into -100..-96
    // and gives 2 bars. A level of 0 or more, or one below -105, is in no band.
    static const struct {
        int low, high, bars;
    } kBands[] = {{-105, -101, 1}, {-100, -96, 2}, {-95, -91, 3}, {-90, -86, 4}, {-85, -1, 5}};
    for (const auto &band : kBands)
        if (dbm >= band.low && dbm <= band.high)
            return band.bars;
    return 0;
}

void RuvBoardTagIcon::linkPairOf(int board, uint16_t *first, uint16_t *second)
{
    // Board 7 gives 7 - 1 = 6 and so the pair 6 and 7; board 6 gives the same pair.
    const int even = board - board % 2;
    *first = static_cast<uint16_t>(even);
    *second = static_cast<uint16_t>(even + 1);
}

void RuvBoardTagIcon::paintSignalBars(QPainter &painter)
{
    if (!isMobileType(boardRecord.brdType))
        return;
    signed char levels[4] = {0, 0, 0, 0};
    // Without levels nothing is drawn, which differs from a level of 0, drawn as grey bars with
    // ERR.
    if (!readSignalLevels(boardRecord, levels))
        return;
    QPen pen;
    pen.setWidth(8);
    for (int c = 0; c < 4; ++c) {
        const int baseline = 33 + 28 * c;
        const int value = levels[c];
        const int lit = rssiBarCount(value);
        // Bars grow to the right: in row c = 2 the baseline is 33 + 56 = 89, and bar j = 3 stands
        // at x = 45 from 77 to 89. With a level of -97 the first two bars are white and the other
        // three grey.
        for (int j = 0; j < 5; ++j) {
            pen.setColor(j < lit ? QColor(255, 255, 255) : QColor(160, 160, 160));
            painter.setPen(pen);
            const int x = 15 + 10 * j;
            painter.drawLine(x, baseline - 3 - 3 * j, x, baseline);
        }
        // A level outside the bands but not 0, such as -110, still shows its number beside five
        // grey bars.
        if (value != 0) {
            painter.setPen(QColor(255, 255, 255));
            painter.drawText(QPoint(60, baseline), QString::number(value));
        } else {
            painter.setPen(QColor(Qt::red));
            painter.drawText(QPoint(60, baseline), QStringLiteral("ERR"));
        }
    }
}

void RuvBoardTagIcon::repaint(bool framed)
{
    QPixmap copy = picture_;
    // A null pixmap cannot be painted on; it goes to the label as it is.
    if (!copy.isNull()) {
        QPainter painter(&copy);
        if (framed) {
            QPen pen;
            pen.setWidth(4);
            const int kind = boardRecord.iconKind;
            const bool blue = kind == KindMotherBoard || kind == KindFiber || kind == KindSignal;
            pen.setColor(blue ? QColor(Qt::blue) : QColor(Qt::red));
            painter.setPen(pen);
            painter.drawRect(0, 0, copy.width(), copy.height());
        }
        paintSignalBars(painter);
    }
    // QLabel's version has to be named: this class's own setPixmap() would store the framed copy
    // in picture_, and the frame would stay after the pointer has left.
    QLabel::setPixmap(copy);
}

// Draws without the frame even while the pointer is inside; the hover timer puts it back at its
// next tick.
void RuvBoardTagIcon::retreshMobileRSSI() { repaint(false); }

void RuvBoardTagIcon::retreshEnterEvent() { repaint(true); }

void RuvBoardTagIcon::enterEvent(QEvent *event)
{
    repaint(true);
    QWidget::enterEvent(event);
    if (!hoverTimer_.isActive())
        hoverTimer_.start(kHoverMs);
}

void RuvBoardTagIcon::leaveEvent(QEvent *event)
{
    // Stopped before the redraw, as a further tick would draw the frame again with the pointer
    // gone.
    hoverTimer_.stop();
    repaint(false);
    QWidget::leaveEvent(event);
}

void RuvBoardTagIcon::mouseMoveEvent(QMouseEvent *event) { QLabel::mouseMoveEvent(event); }

void RuvBoardTagIcon::mousePressEvent(QMouseEvent *event)
{
    // The button is not looked at, so any of them emits. A fibre icon reports its node number, the
    // other kinds their board number.
    switch (boardRecord.iconKind) {
    case KindResource: emit ruvSubResourceBoardPressed(boardRecord.brdNo); break;
    case KindSignal: emit ruvSubSignalBoardPressed(boardRecord.brdNo); break;
    case KindSpan: emit ruvSubSpanBoardPressed(boardRecord.brdNo); break;
    case KindFiber: emit ruvSubFiberBoardPressed(boardRecord.nodeNo); break;
    default: break;
    }
    QLabel::mousePressEvent(event);
}

void RuvBoardTagIcon::mouseReleaseEvent(QMouseEvent *event)
{
    const int kind = boardRecord.iconKind;
    if (event->button() != Qt::RightButton || (kind != KindAnalog && kind != KindMemory))
        return;
    if (!prepareBoardMenu())
        return;
    QMenu *menu = isMobileType(boardRecord.brdType) ? mobileMenu_ : boardMenu_;
    // popup() returns at once; the chosen entry arrives later through its triggered signal, so the
    // values it needs are kept in members.
    menu->popup(QCursor::pos());
}

int RuvBoardTagIcon::messageNumber() const
{
    return boardRecord.iconKind == KindMemory ? 65535 : boardRecord.brdNo;
}

bool RuvBoardTagIcon::prepareBoardMenu()
{
    // Taken before the states are read; the slots of the menu entries hand it to their
    // RuvWriteHold.
    shown_ = RuvFormReads::Stamp::now();
    // Closed first, so that a failed read below does not leave entries open from an earlier menu
    // with old values.
    linkAction_->setEnabled(false);
    loopBackAction_->setEnabled(false);
    mobileResetAction_->setEnabled(isMobileType(boardRecord.brdType));
    if (isMobileType(boardRecord.brdType))
        return true;
    const bool memory = boardRecord.iconKind == KindMemory;
    const bool empty = boardRecord.brdType == 255;
    linkFirst_ = linkSecond_ = 0;
    linkValue_ = loopBackValue_ = 0;
    AG_LINK_STATUS links[OAM_AG_LINK_STATUS_MAX];
    AG_LOOP_STATUS loops[OAM_AG_LOOP_STATUS_MAX];
    std::memset(links, 0, sizeof links);
    std::memset(loops, 0, sizeof loops);
    const QString number = QString::number(messageNumber());
    const unsigned char node = boardRecord.nodeNo;
    if (!memory) {
        linkPairOf(boardRecord.brdNo, &linkFirst_, &linkSecond_);
        int32_t count = 0;
        if (OAM_ag_getlinkctrl(node, &count, links, static_cast<unsigned char>(log2FileFlag)) != 0) {
            errorMsgBoxText(tr("Error: Get Link(No.%1) status failure! For [%2]")
                                .arg(number, errorText(OAM_sr_lasterr())));
            return false;
        }
        // The MC's count is limited to the array before it is used as a loop bound; a negative one
        // becomes 0.
        count = qBound(0, count, OAM_AG_LINK_STATUS_MAX);
        bool checked = false;
        // Entries are found by the even board of the pair, so board 7 looks for brdno1 equal to 6.
        // If several match, the last one with state 0 or 1 decides.
        for (int i = 0; i < count; ++i)
            if (static_cast<uint16_t>(links[i].brdno1) == linkFirst_)
                followState(links[i].state, &linkValue_, &checked);
        linkAction_->setChecked(checked);
    }
    int32_t count = 0;
    if (OAM_ag_getloopback(node, &count, loops, static_cast<unsigned char>(log2FileFlag)) != 0) {
        errorMsgBoxText(tr("Error: Get loopback(No.%1) status failure! For [%2]!")
                            .arg(number, errorText(OAM_sr_lasterr())));
        return false;
    }
    count = qBound(0, count, OAM_AG_LOOP_STATUS_MAX);
    // A state other than 0 or 1 repeats the mark left before it.
    bool checked = !memory && linkAction_->isChecked();
    // Only the low byte of brdno is compared, so an entry numbered 0xFFFF matches a record whose
    // board number is 255.
    for (int i = 0; i < count; ++i)
        if ((static_cast<uint16_t>(loops[i].brdno) & 0xFF) == boardRecord.brdNo)
            followState(loops[i].state, &loopBackValue_, &checked);
    loopBackAction_->setChecked(checked);
    // An empty position keeps both entries closed, yet the menu still pops up because the reads
    // succeeded.
    linkAction_->setEnabled(!empty && !memory);
    loopBackAction_->setEnabled(!empty);
    return true;
}

void RuvBoardTagIcon::linkActionProc(bool)
{
    // The slot is public and can be called without the menu, so the entry's state is checked here
    // as well. The value sent is the one prepareBoardMenu() left, not the checked argument.
    if (!linkAction_->isEnabled())
        return;
    RuvWriteHold hold(shown_);
    // Success shows itself: the menu's next read finds the new state.
    RuvWriteReport::tellOne(OAM_ag_setlinkctrl(boardRecord.nodeNo, linkFirst_, linkSecond_, linkValue_),
                            tr("Error: Link(FXO-FXS):(No.%1-%2)failure! For [%3]")
                                .arg(QString::number(linkFirst_), QString::number(linkSecond_)),
                            QString());
}

void RuvBoardTagIcon::loopBackActionProc(bool)
{
    if (!loopBackAction_->isEnabled())
        return;
    RuvWriteHold hold(shown_);
    // The position is 16 bits wide, so the memory's 0xFFFF cannot be mistaken for a board number,
    // which ends at 255.
    const uint16_t position = boardRecord.iconKind == KindMemory ? kMemoryPosition : boardRecord.brdNo;
    RuvWriteReport::tellOne(OAM_ag_setloopback(boardRecord.nodeNo, position, loopBackValue_),
                            tr("Error: LoopBack(No.%1)failure! For [%2]").arg(position), QString());
}

// Left inert: whether it should reset every analogue position is not settled.
void RuvBoardTagIcon::resetAllActionProc(bool) {}

void RuvBoardTagIcon::mobileResetActionProc(bool)
{
    if (!mobileResetAction_->isEnabled())
        return;
    // Created before the question is asked, so it spans the wait for the answer as well as the
    // write.
    RuvWriteHold hold(shown_);
    const int board = boardRecord.brdNo;
    // Only boards 0 to 3 go on, which keeps the component number sent below within 48 to 51.
    if (board > 3) {
        errorMsgBoxText(tr("Error: brdno[%1]!").arg(board));
        return;
    }
    // Asked as every other reset is: Cancel the default.
    if (warningMsgBoxText(tr("Warning: Reset mobile module[%1] of node[%2], all operation with it will be reset. "
                             "Do you continue ?")
                              .arg(board)
                              .arg(int(boardRecord.nodeNo))) != QMessageBox::Ok)
        return;
    RuvWriteReport::tellOne(OAM_mb_resetcomponent(boardRecord.nodeNo, 48 + board), tr("Error: reset failure [%1]!"),
                            tr("Info: reset success !"));
}
