// A light strip on the RUV1000 or RUV300 node dialog's chassis: framed in
// blue while the pointer is over it, a press asks for the main-board view
// (record kind 2) or the extend-board view (kind 3). The node dialog paints
// the lights and hands the strip over with setStrip().
#ifndef KESTRUN_RUV1000MAINBOARDSTATEICONBUTTON_H
#define KESTRUN_RUV1000MAINBOARDSTATEICONBUTTON_H

#include <QLabel>
#include <QPixmap>

#include "boards/ruvboard.h"

class QEvent;
class QMouseEvent;

class Ruv1000MainBoardStateIconButton : public QLabel {
    Q_OBJECT
public:
    enum Kind { KindMainBoard = 2, KindExtendBoard = 3 };

    explicit Ruv1000MainBoardStateIconButton(QWidget *parent = nullptr);

    void setBoardRecord(const RUVBOARD *record);
    const RUVBOARD *boardRecord() const { return &record_; }

    // The strip with its lights; shown framed while the pointer is on it.
    void setStrip(const QPixmap &strip);
    // The strip without the frame.
    const QPixmap &savedPixmap() const { return savedPixmap_; }
    bool isFramed() const { return framed_; }

signals:
    void ruv1000MainBoardPressed();
    void ruv1000ExtendBoardPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showStrip(bool framed);

    RUVBOARD record_;
    QPixmap savedPixmap_;
    bool framed_ = false;
};

#endif
