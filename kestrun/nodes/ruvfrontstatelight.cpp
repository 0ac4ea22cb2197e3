/*
 * Frames a label's picture while the pointer is over it and opens one of two cards on a press.
 * enterEvent saves the current pixmap in picture_ and leaveEvent puts that copy back. cardKind_
 * starts at 0, for which a press opens nothing, so the kind and its card must be set before a
 * press has an effect.
 */
#include "ruvfrontstatelight.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "ruvboardcard.h"

RuvFrontStateLight::RuvFrontStateLight(const QPixmap &pixmap, QWidget *parent, Qt::WindowFlags f)
    : RuvFrontStateLight(parent, f)
{
    picture_ = pixmap;
    setPixmap(pixmap);
}

RuvFrontStateLight::RuvFrontStateLight(QWidget *parent, Qt::WindowFlags f) : QLabel(parent, f)
{
    setMouseTracking(true);
    setCursor(QCursor(Qt::PointingHandCursor));
}

// The cards are top-level windows, not children.
RuvFrontStateLight::~RuvFrontStateLight()
{
    // deleteLater leaves the deletion to the event loop, so a card whose code is still running is
    // not destroyed under it.
    if (mainBoardCard_)
        mainBoardCard_->deleteLater();
    if (extendBoardCard_)
        extendBoardCard_->deleteLater();
}

void RuvFrontStateLight::setCards(RuvBoardCard *mainCard, RuvBoardCard *extendCard)
{
    mainBoardCard_ = mainCard;
    extendBoardCard_ = extendCard;
}

void RuvFrontStateLight::mousePressEvent(QMouseEvent *event)
{
    if (cardKind_ == 1 && mainBoardCard_)
        mainBoardCard_->execute();
    else if (cardKind_ == 2 && extendBoardCard_)
        extendBoardCard_->execute();
    QLabel::mousePressEvent(event);
}

void RuvFrontStateLight::mouseReleaseEvent(QMouseEvent *event) { QLabel::mouseReleaseEvent(event); }

void RuvFrontStateLight::mouseMoveEvent(QMouseEvent *event) { QLabel::mouseMoveEvent(event); }

void RuvFrontStateLight::changeEvent(QEvent *event) { QLabel::changeEvent(event); }

void RuvFrontStateLight::enterEvent(QEvent *event)
{
    // Taken anew at each entry, so a pixmap set since the last one is what leaveEvent restores.
    picture_ = pixmap(Qt::ReturnByValue);
    QPixmap framed = picture_;
    // QPainter cannot paint on a null pixmap, so a label without a picture gets no frame.
    if (!framed.isNull()) {
        QPainter painter(&framed);
        QPen pen;
        pen.setWidth(4);
        pen.setColor(Qt::blue);
        painter.setPen(pen);
        painter.drawRect(0, 0, framed.width(), framed.height());
    }
    setPixmap(framed);
    QWidget::enterEvent(event);
}

void RuvFrontStateLight::leaveEvent(QEvent *event)
{
    setPixmap(picture_);
    QWidget::leaveEvent(event);
}
