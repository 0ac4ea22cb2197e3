#include "widgets/ruvsquarepanel.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QTextOption>

namespace {
constexpr int kLampWidth = 40;
constexpr int kLampHeight = 20;
}  // namespace

RuvSquarePanelForDisplayText::RuvSquarePanelForDisplayText(QWidget *parent) : QGraphicsView(parent)
{
    build(QString());
}

RuvSquarePanelForDisplayText::RuvSquarePanelForDisplayText(const QString &text, QWidget *parent)
    : QGraphicsView(parent)
{
    build(text);
}

RuvSquarePanelForDisplayText::~RuvSquarePanelForDisplayText()
{
    delete label_;
}

void RuvSquarePanelForDisplayText::build(const QString &text)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setBackgroundRole(QPalette::Window);
    setMaximumSize(30, 20);
    label_ = new QLabel(text, this);
    label_->move(2, 2);
    QFont font(QStringLiteral("Times"), 10, QFont::Black, false);
    label_->setFont(font);
}

void RuvSquarePanelForDisplayText::setText(const QString &text)
{
    label_->setMinimumWidth(80);
    label_->setText(text);
    // No layout sizes the label: it takes the width of each new text (a
    // language change), not only of the text it first showed.
    label_->adjustSize();
}

void RuvSquarePanelForDisplayText::setPixmap(const QPixmap &pixmap)
{
    label_->setPixmap(pixmap);
    // A label already shown keeps its size: take the picture's, or only a
    // sliver of a picture set after the panel first showed is seen.
    label_->adjustSize();
    label_->move(-1, -1);
}

void RuvSquarePanelForDisplayText::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
}

RuvSquareColorPanel::RuvSquareColorPanel(QWidget *parent) : QLabel(parent), painter_(new QPainter) {}

RuvSquareColorPanel::RuvSquareColorPanel(const QColor &color, QWidget *parent)
    : QLabel(parent), painter_(new QPainter)
{
    setColor(color, 0, 0);
}

RuvSquareColorPanel::~RuvSquareColorPanel()
{
    delete painter_;
}

void RuvSquareColorPanel::setColor(const QColor &color, int width, int height)
{
    const bool sized = width >= 1 && height >= 1;
    QPixmap picture(sized ? width : kLampWidth, sized ? height : kLampHeight);
    painter_->begin(&picture);
    painter_->fillRect(picture.rect(), color);
    // Inset by one so the right and bottom edges land inside the picture.
    painter_->drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter_->end();
    QLabel::setPixmap(picture);
}

void RuvSquareColorPanel::setColorText(const QRect &rect, const QColor &frameColor, const QColor &fillColor,
                                       const QString &text)
{
    const int w = rect.width();
    const int h = rect.height();
    if (w < 1 || h < 1)
        return;  // nothing to paint on
    QPixmap picture(w, h);
    QPen pen(frameColor, 1.5, Qt::SolidLine);
    painter_->begin(&picture);
    painter_->fillRect(QRect(0, 0, w, h), fillColor);
    painter_->setPen(pen);
    painter_->drawRect(QRect(2, 1, w - 4, h - 2));
    pen.setColor(QColor(0, 0, 0));
    painter_->setPen(pen);
    painter_->drawText(QRectF(6.0, 3.0, w, h), text, QTextOption());
    painter_->end();
    QLabel::setPixmap(picture);
}

void RuvSquareColorPanel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
}
