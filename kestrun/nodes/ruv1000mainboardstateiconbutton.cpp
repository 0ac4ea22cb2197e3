/*
 * Keeps an unframed copy of the strip and redraws the label from it on every new strip, enter,
 * leave and release, while the record's kind picks the frame colour and the signal a press emits.
 */
#include "ruv1000mainboardstateiconbutton.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>

#include "widgets/ruvpixmap.h"

Ruv1000MainBoardStateIconButton::Ruv1000MainBoardStateIconButton(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
    QCursor pointing = cursor();
    pointing.setShape(Qt::PointingHandCursor);
    setCursor(pointing);
}

// Null keeps the earlier record; a new kind's frame colour shows only at the next redraw.
void Ruv1000MainBoardStateIconButton::setBoardRecord(const RUVBOARD *record)
{
    if (record)
        record_ = *record;
}

void Ruv1000MainBoardStateIconButton::setStrip(const QPixmap &strip)
{
    savedPixmap_ = strip;
    // Passing the current flag keeps the frame when new lights arrive under a resting pointer.
    showStrip(framed_);
}

// A record of another kind than the two strips is framed in red.
void Ruv1000MainBoardStateIconButton::showStrip(bool framed)
{
    // A null strip also clears the flag, so a strip set later stays plain until the next enter.
    framed_ = framed && !savedPixmap_.isNull();
    const bool known = record_.iconKind == KindMainBoard || record_.iconKind == KindExtendBoard;
    setPixmap(framed_ ? RuvPixmap::framed(savedPixmap_, known ? Qt::blue : Qt::red) : savedPixmap_);
}

void Ruv1000MainBoardStateIconButton::enterEvent(QEvent *event)
{
    showStrip(true);
    QLabel::enterEvent(event);
}

void Ruv1000MainBoardStateIconButton::leaveEvent(QEvent *event)
{
    showStrip(false);
    QLabel::leaveEvent(event);
}

void Ruv1000MainBoardStateIconButton::mouseReleaseEvent(QMouseEvent *event)
{
    showStrip(false);
    QLabel::mouseReleaseEvent(event);
}

void Ruv1000MainBoardStateIconButton::mousePressEvent(QMouseEvent *event)
{
    // Any mouse button counts; other kinds emit nothing.
    if (record_.iconKind == KindMainBoard)
        emit ruv1000MainBoardPressed();
    else if (record_.iconKind == KindExtendBoard)
        emit ruv1000ExtendBoardPressed();
    QLabel::mousePressEvent(event);
}
