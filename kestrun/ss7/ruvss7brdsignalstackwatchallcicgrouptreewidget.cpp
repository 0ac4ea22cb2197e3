/*
 * Lists boards as top-level rows of one column, with a text and icon that depend on whether the
 * board is virtual. An item is added through list, a press is announced by a signal, and a
 * language change labels the rows again through describe. RuvViewWidth::holdItems follows each
 * change of the labels.
 */
#include "ruvss7brdsignalstackwatchallcicgrouptreewidget.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>

#include "spans/ruvspanstatusreader.h"
#include "widgets/ruvviewwidth.h"

RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget::RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
}

void RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget::describe(
    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *item) const
{
    if (item->isVirtual) {
        item->setText(0, RuvSpanStatusReader::virtualBoardText(item->brdNo));
        item->setIcon(0, RuvSpanStatusReader::icon(":/images/RIO_BRD-4000.bmp"));
    } else {
        item->setText(0, RuvSpanStatusReader::trunkBoardText(item->brdNo));
        item->setIcon(0, RuvSpanStatusReader::icon(":/images/trunk_brd_normal.bmp"));
    }
}

void RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget::list(RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *item)
{
    // The flag keeps an item from being added twice.
    if (item->listed)
        return;
    describe(item);
    addTopLevelItem(item);
    item->listed = 1;
    RuvViewWidth::holdItems(this);
}

void RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // Null for a press beside the rows: nothing is emitted then, but the base class still handles
    // the press.
    pressed_ = dynamic_cast<RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *>(itemAt(event->pos()));
    if (pressed_)
        emit currentPressedTreeWidgetItem(pressed_);
    QTreeView::mousePressEvent(event);
}

void RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        for (int i = 0; i < topLevelItemCount(); ++i)
            if (auto *item = dynamic_cast<RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *>(topLevelItem(i)))
                describe(item);
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RuvViewWidth::holdItems(this);
}
