#include "widgets/ruvplacedroom.h"

#include <QEvent>
#include <QWidget>

RuvPlacedRoom::RuvPlacedRoom(QWidget *holder, QWidget *child, QSize margins)
    : QObject(child), holder_(holder), child_(child), margins_(margins)
{
    // A widget in no layout hears of its panes' new needs as a layout
    // request of its own.
    child_->installEventFilter(this);
    fit();
}

bool RuvPlacedRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == child_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}

void RuvPlacedRoom::fit()
{
    const QSize need = child_->minimumSizeHint().expandedTo(child_->minimumSize()) + margins_;
    const QSize least = holder_->minimumSize().expandedTo(need);
    if (least != holder_->minimumSize())
        holder_->setMinimumSize(least);
}
