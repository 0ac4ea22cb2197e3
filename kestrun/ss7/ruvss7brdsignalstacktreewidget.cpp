#include "ruvss7brdsignalstacktreewidget.h"

#include "ss7/ruvss7brdsignalstackcfgtabpage.h"

RuvSS7BrdSignalStackTreeWidget::RuvSS7BrdSignalStackTreeWidget(QWidget *parent)
    : QTreeWidget(parent),
      stackPage_(qobject_cast<RuvSS7BrdSignalStackCfgTabPage *>(parent))
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

RuvSS7BrdSignalStackTreeWidget::~RuvSS7BrdSignalStackTreeWidget() = default;

void RuvSS7BrdSignalStackTreeWidget::clearPressed()
{
    pressedItem_ = nullptr;
    pressedStack_ = nullptr;
}
