/*
 * Frames a link's two tabs and keeps the tab widget exactly as large as the frame. The tabs are
 * added without titles and named by index in retranslateUi(), so the order of the addTab calls and
 * the indexes there must agree.
 */
#include "ruvss7brdsignalstacklinkmodifywidget.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTabWidget>

#include <algorithm>

RuvSS7BrdSignalStackLinkModifyWidget::RuvSS7BrdSignalStackLinkModifyWidget(QWidget *parent)
    : QFrame(parent),
      tabWidget_(new QTabWidget(this)),
      generalTab_(new RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage(this)),
      statusTab_(new RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage(this))
{
    tabWidget_->addTab(generalTab_, QString());
    tabWidget_->addTab(statusTab_, QString());
    retranslateUi();
}

RuvSS7BrdSignalStackLinkModifyWidget::~RuvSS7BrdSignalStackLinkModifyWidget() = default;

void RuvSS7BrdSignalStackLinkModifyWidget::retranslateUi()
{
    tabWidget_->setTabText(0, tr("General"));
    tabWidget_->setTabText(1, tr("Status>"));
}

QSize RuvSS7BrdSignalStackLinkModifyWidget::minimumSizeHint() const
{
    constexpr int kLeastHeight = 300;
    // With a frame 1 wide, a hint of 420 gives 422, while 200 gives 202 and is raised to 300.
    const int form = tabWidget_->sizeHint().height() + 2 * frameWidth();
    return {QFrame::minimumSizeHint().width(), std::max(kLeastHeight, form)};
}

void RuvSS7BrdSignalStackLinkModifyWidget::resizeEvent(QResizeEvent *event)
{
    // Equal minimum and maximum sizes pin the tab widget, which no layout manages here.
    tabWidget_->setMinimumSize(event->size());
    tabWidget_->setMaximumSize(event->size());
    QFrame::resizeEvent(event);
}

void RuvSS7BrdSignalStackLinkModifyWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
