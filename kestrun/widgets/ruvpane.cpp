#include "widgets/ruvpane.h"

#include <QLayout>

RuvPane::RuvPane(QWidget *parent) : QGraphicsView(parent) { setBackgroundRole(QPalette::Window); }

QSize RuvPane::minimumSizeHint() const
{
    const QSize own = QGraphicsView::minimumSizeHint();
    return layout() ? layout()->totalMinimumSize().expandedTo(own) : own;
}

QSize RuvPane::sizeHint() const
{
    const QSize own = QGraphicsView::sizeHint();
    return layout() ? layout()->totalSizeHint() : own;
}
