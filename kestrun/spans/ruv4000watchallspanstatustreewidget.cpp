/*
 * Sets up a tree without a header, at most 240 pixels wide.
 */
#include "ruv4000watchallspanstatustreewidget.h"

#include <QHeaderView>

Ruv4000WatchAllSpanStatusTreeWidget::Ruv4000WatchAllSpanStatusTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    header()->hide();
    setMinimumHeight(300);
    setMaximumWidth(240);
}
