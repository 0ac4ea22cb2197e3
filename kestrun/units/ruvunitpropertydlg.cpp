/*
 * Hosts property pages in the tabs of a size-capped window that is hidden and shown again. A
 * subclass hands over its widgets through setPages, which makes unnamed tabs, and setPageLabels
 * names them afterwards. pages_ keeps the widgets as given, since a capped dialog puts scroll
 * areas into the tabs instead.
 */
#include "ruvunitpropertydlg.h"

#include <QEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "oammainwindow.h"
#include "ruv.h"
#include "widgets/ruvviewwidth.h"

RuvUnitPropertyDlg::RuvUnitPropertyDlg(QWidget *) : RuvDialog(nullptr)
{
    // Whatever parent the opener has, the window hangs under the invisible one.
    setParent(mainWindowParent(), Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    tabs_ = new QTabWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    // This cap is what makes setPages wrap the pages: it compares the maximum size with
    // QWIDGETSIZE_MAX when it runs.
    setMaximumSize(600, 400);
}

void RuvUnitPropertyDlg::setPages(QWidget *general, QWidget *advanced, QWidget *extend)
{
    setPages({general, advanced, extend});
}

void RuvUnitPropertyDlg::setPages(std::initializer_list<QWidget *> pages)
{
    // Under a size cap a page that needs more room scrolls instead of
    // pushing the window past the cap.
    const bool capped = maximumWidth() < QWIDGETSIZE_MAX || maximumHeight() < QWIDGETSIZE_MAX;
    for (QWidget *page : pages) {
        pages_.append(page);
        if (!capped) {
            tabs_->addTab(page, QString());
            continue;
        }
        auto *area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(page);
        RuvViewWidth::holdPage(area);
        tabs_->addTab(area, QString());
    }
}

// value() gives null for an index outside the list.
QWidget *RuvUnitPropertyDlg::page(int index) const { return pages_.value(index); }

void RuvUnitPropertyDlg::setPageLabels() { setPageLabels({tr("General"), tr("Advanced"), tr("Extend")}); }

void RuvUnitPropertyDlg::setPageLabels(const QStringList &labels)
{
    // Stops at the shorter of the two, so labels for tabs not yet added are dropped.
    for (int i = 0; i < tabs_->count() && i < labels.size(); ++i)
        tabs_->setTabText(i, labels[i]);
}

void RuvUnitPropertyDlg::show()
{
    // Runs at each opening; the unique connection keeps repeated openings from piling up.
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &QWidget::close, Qt::UniqueConnection);
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 125);
    RuvDialog::show();
}

void RuvUnitPropertyDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}
