#include "widgets/ruvpane.h"

#include <QLayout>

RuvPane::RuvPane(QWidget *parent) : QGraphicsView(parent) { setBackgroundRole(QPalette::Window); }

void RuvPane::setLeastWidth(int width)
{
    leastWidth_ = width;
    updateGeometry();
}

QSize RuvPane::minimumSizeHint() const
{
    const QSize own = QGraphicsView::minimumSizeHint().expandedTo(QSize(leastWidth_, 0));
    return layout() ? layout()->totalMinimumSize().expandedTo(own) : own;
}

// What its contents need at least: a layout's preferred size counts every
// tab page's widest form and would open windows wider than any screen.
QSize RuvPane::sizeHint() const { return QGraphicsView::sizeHint().expandedTo(minimumSizeHint()); }
