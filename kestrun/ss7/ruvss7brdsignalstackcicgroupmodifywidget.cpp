/*
 * Holds three pages for an existing CIC group in one tab widget and keeps that widget as large as
 * the frame. The frame has no layout of its own, so resizeEvent() does the sizing. The tab titles
 * are set by retranslateUi(), at construction and again on each language change.
 */
#include "ruvss7brdsignalstackcicgroupmodifywidget.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTabWidget>

RuvSS7BrdSignalStackCICGroupModifyWidget::RuvSS7BrdSignalStackCICGroupModifyWidget(QWidget *parent)
    : QFrame(parent),
      tabWidget_(new QTabWidget(this)),
      generalTab_(new RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage(this)),
      clliTab_(new RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage(this)),
      statusTab_(new RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage(this))
{
    tabWidget_->addTab(generalTab_, QString());
    tabWidget_->addTab(clliTab_, QString());
    tabWidget_->addTab(statusTab_, QString());
    retranslateUi();
}

void RuvSS7BrdSignalStackCICGroupModifyWidget::retranslateUi()
{
    // The indices follow the order of the addTab() calls in the constructor; a page inserted there
    // shifts the titles after it.
    tabWidget_->setTabText(0, tr("General"));
    tabWidget_->setTabText(1, tr("Common Language Location Identifier"));
    tabWidget_->setTabText(2, tr("Status>"));
}

void RuvSS7BrdSignalStackCICGroupModifyWidget::resizeEvent(QResizeEvent *event)
{
    // Equal minimum and maximum pin the tab widget to the frame's new size; without this it would
    // not follow a resize.
    tabWidget_->setMinimumSize(event->size());
    tabWidget_->setMaximumSize(event->size());
    QFrame::resizeEvent(event);
}

void RuvSS7BrdSignalStackCICGroupModifyWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
