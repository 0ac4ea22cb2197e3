/*
 * Builds the alarm frame: a tab widget with its tabs along the bottom, the line page fixed at
 * index 0 and the high-order path pages behind it. All path pages are made once in the
 * constructor, and updateHighOrderPathAlarmTabPages() then only moves them in and out of the tabs.
 * shownPaths_ records how many are in, and both the early return there and retranslateUi() rely on
 * it.
 */
#include "ruvfiberbrdaboutalarminformationwidget.h"

#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "ruvfiberbrdalarmtabpages.h"
#include "ruvfiberlinetype.h"

RuvFiberBrdAboutAlarmInformationWidget::RuvFiberBrdAboutAlarmInformationWidget(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto *layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setTabPosition(QTabWidget::South);
    linePage_ = new RuvFiberBrdLineMultiplexAlarmTabPage(this);
    tabs_->addTab(linePage_, QString());
    for (int i = 0; i < RuvFiberLineType::kMaxPaths; ++i) {
        auto *page = new RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage(this);
        page->hide();
        pathPages_.append(page);
    }
    layout->addWidget(tabs_);
    // Needs pathPages_ filled first, since the count is clamped to its size.
    updateHighOrderPathAlarmTabPages(1);
    retranslateUi();
}

RuvFiberBrdAboutAlarmInformationWidget::~RuvFiberBrdAboutAlarmInformationWidget() = default;

void RuvFiberBrdAboutAlarmInformationWidget::updateHighOrderPathAlarmTabPages(int pathNum)
{
    const int wanted = std::clamp(pathNum, 0, int(pathPages_.size()));
    if (wanted == shownPaths_)
        return;
    // Read before the tabs go, because removing them moves the current index. With path page 3
    // current and one path wanted, two tabs remain, 3 is out of range and the line tab is chosen;
    // with page 1 current it stays.
    const int current = tabs_->currentIndex();
    // Removing a tab keeps its page: it stays the frame's child, hidden.
    for (int at = tabs_->count() - 1; at >= 1; --at)
        tabs_->removeTab(at);
    for (RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage *page : qAsConst(pathPages_))
        page->hide();
    for (int i = 0; i < wanted; ++i)
        tabs_->addTab(pathPages_.at(i), tr("High Order Path Alarm/Status-%1").arg(i));
    shownPaths_ = wanted;
    tabs_->setCurrentIndex(current < tabs_->count() ? current : 0);
}

void RuvFiberBrdAboutAlarmInformationWidget::retranslateUi()
{
    tabs_->setTabText(tabs_->indexOf(linePage_), tr("Line Multiplex Alarm"));
    // Stops at shownPaths_ because a page outside the tabs has no index to title; it gets its text
    // when it is added.
    for (int i = 0; i < shownPaths_; ++i)
        tabs_->setTabText(tabs_->indexOf(pathPages_.at(i)), tr("High Order Path Alarm/Status-%1").arg(i));
}

void RuvFiberBrdAboutAlarmInformationWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
