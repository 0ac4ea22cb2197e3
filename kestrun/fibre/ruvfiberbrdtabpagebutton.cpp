/*
 * A label that acts as one button of a row: a press emits pressedSignal and sinks the frame until
 * recover() is called, and an unpressed label turns cyan under the mouse.
 */
#include "ruvfiberbrdtabpagebutton.h"

#include <QMouseEvent>

RuvFiberBrdTabPageButton::RuvFiberBrdTabPageButton(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setAutoFillBackground(true);
    setMaximumHeight(40);
    normalPalette_ = palette();
}

RuvFiberBrdTabPageButton::~RuvFiberBrdTabPageButton() = default;

void RuvFiberBrdTabPageButton::pressWidget()
{
    // Sent before pressed_ is set, so a directly connected slot that calls recover() on every
    // button of the row does not undo this press.
    emit pressedSignal(this);
    setPalette(normalPalette_);
    pressed_ = true;
    setFrameShape(QFrame::WinPanel);
    setFrameShadow(QFrame::Sunken);
}

void RuvFiberBrdTabPageButton::recover()
{
    pressed_ = false;
    setFrameStyle(QFrame::NoFrame);
}

void RuvFiberBrdTabPageButton::mousePressEvent(QMouseEvent *event)
{
    // The pressed button of a row takes no press at all.
    if (pressed_)
        return;
    pressWidget();
    QLabel::mousePressEvent(event);
}

void RuvFiberBrdTabPageButton::enterEvent(QEvent *event)
{
    if (!pressed_)
        setPalette(QPalette(Qt::cyan));
    QLabel::enterEvent(event);
}

void RuvFiberBrdTabPageButton::leaveEvent(QEvent *event)
{
    setPalette(normalPalette_);
    QLabel::leaveEvent(event);
}
