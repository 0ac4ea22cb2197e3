#include "widgets/ruvlegendroom.h"

#include <QFrame>
#include <QEvent>
#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <utility>

RuvLegendRoom::RuvLegendRoom(QFrame *view, const QList<QLabel *> &labels)
    : QObject(view), view_(view), labels_(labels)
{
    // A label takes its text's size when first shown and after each
    // language change: each time the room is measured again.
    for (QLabel *label : labels_)
        label->installEventFilter(this);
}

bool RuvLegendRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)
        fit();
    return QObject::eventFilter(watched, event);
}

void RuvLegendRoom::fit()
{
    int right = 0;
    int left = view_->width();
    for (const QLabel *label : std::as_const(labels_)) {
        right = std::max(right, label->x() + label->sizeHint().width());
        left = std::min(left, label->x());
    }
    // The same margin on the right as the labels keep on the left.
    const int need = right + std::max(left, 0) + 2 * view_->frameWidth();
    if (view_->minimumWidth() >= need)
        return;
    view_->setMinimumWidth(need);
    // The pane the view is laid out in grows with it, whatever least width
    // it was given.
    if (QWidget *pane = view_->parentWidget(); pane && pane->layout())
        pane->setMinimumWidth(std::max(pane->minimumWidth(), pane->layout()->totalMinimumSize().width()));
}
