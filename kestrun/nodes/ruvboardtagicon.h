// The picture of one board position on a chassis or board view. The owner
// gives it the picture and the board record; the icon frames itself under
// the pointer, emits a press signal by the record's kind, offers the
// analogue link and loop-back menu (or a mobile module's reset, after a
// question) and draws a mobile module board's signal bars once a second.
#ifndef KESTRUN_RUVBOARDTAGICON_H
#define KESTRUN_RUVBOARDTAGICON_H

#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <cstdint>

#include "boards/ruvboard.h"
#include "widgets/ruvformreads.h"

class QAction;
class QEvent;
class QMenu;
class QMouseEvent;
class QPainter;

class RuvBoardTagIcon : public QLabel {
    Q_OBJECT
public:
    // Record kinds that decide what a press and a right-button release do.
    enum Kind {
        KindMotherBoard = 1,
        KindFiber = 4,
        KindResource = 5,
        KindSignal = 6,
        KindSpan = 7,
        KindAnalog = 8,
        KindMemory = 9,
    };
    static constexpr uint16_t kMemoryPosition = 0xFFFF;

    explicit RuvBoardTagIcon(QWidget *parent = nullptr);

    // Owners may write the fields directly (no repaint then).
    RUVBOARD boardRecord;

    // Copies the record, then repaints (picture and signal bars).
    void setBoardRecord(const RUVBOARD *record);
    // The picture the owner gave, without frame or bars.
    const QPixmap &picture() const { return picture_; }

    // Lit bars for a signal level in dBm: -105..-101 one, ... -85..-1 five,
    // anything else none.
    static int rssiBarCount(int dbm);
    // The even-odd analogue pair a position belongs to.
    static void linkPairOf(int board, uint16_t *first, uint16_t *second);
    static bool isMobileType(int brdType) { return brdType >= 17 && brdType <= 20; }

    // Reads the link and loop-back states and sets the board menu up as a
    // right-button release does (the mobile menu for mobile boards); true
    // when a menu is to pop up.
    bool prepareBoardMenu();

    QMenu *boardMenu() const { return boardMenu_; }
    QMenu *mobileMenu() const { return mobileMenu_; }
    QAction *linkAction() const { return linkAction_; }
    QAction *loopBackAction() const { return loopBackAction_; }
    QAction *resetAllAction() const { return resetAllAction_; }
    QAction *mobileResetAction() const { return mobileResetAction_; }
    uint16_t linkFirst() const { return linkFirst_; }
    uint16_t linkSecond() const { return linkSecond_; }
    uint8_t linkValue() const { return linkValue_; }
    uint8_t loopBackValue() const { return loopBackValue_; }
    QTimer *hoverTimer() { return &hoverTimer_; }

signals:
    void ruvSubResourceBoardPressed(int brdNo);
    void ruvSubSignalBoardPressed(int brdNo);
    void ruvSubFiberBoardPressed(int nodeno);
    void ruvSubSpanBoardPressed(int brdNo);

public slots:
    void retreshEnterEvent();
    void retreshMobileRSSI();
    void setPixmap(QPixmap pixmap);
    void linkActionProc(bool checked = false);
    void loopBackActionProc(bool checked = false);
    void resetAllActionProc(bool checked = false);
    void mobileResetActionProc(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // Copy of the picture with the bars, and the frame when framed.
    void repaint(bool framed);
    void paintSignalBars(QPainter &painter);
    // Number shown in the menu's messages: the board, 65535 for the memory.
    int messageNumber() const;

    QTimer hoverTimer_;
    QTimer signalTimer_;
    QPixmap picture_;
    QMenu *boardMenu_ = nullptr;
    QAction *linkAction_ = nullptr;
    QAction *loopBackAction_ = nullptr;
    QAction *resetAllAction_ = nullptr;
    QMenu *mobileMenu_ = nullptr;
    QAction *mobileResetAction_ = nullptr;
    uint16_t linkFirst_ = 0;
    uint16_t linkSecond_ = 0;
    uint8_t linkValue_ = 0;
    uint8_t loopBackValue_ = 0;
    // The network when the menu read what it shows: its entries' writes
    // are held to it.
    RuvFormReads::Stamp shown_ = RuvFormReads::Stamp::now();
};

#endif
