#include "ruvfiberbrdcfgdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <utility>

#include <telvord.h>

#include "fiberinterfacebrdviewtab.h"
#include "nodes/ruvnodedialogcontext.h"
#include "ruv.h"
#include "ruv6000fiberinterfacebrdviewtab.h"
#include "spans/ruvspanstatusreader.h"
#include "widgets/ruvconsolewindow.h"

RuvFiberBrdCfgDialog::RuvFiberBrdCfgDialog(QWidget *parent, RuvFiberModel model)
    : RuvDialog(parent), model_(model), hold_(dynamic_cast<RuvNodeDialogContext *>(parent))
{
    // A top-level window under the invisible parent that "Close All" closes.
    RuvConsoleWindow::adopt(this, parent);

    nodeNoLabel_ = new QLabel(this);
    nodeNoEdit_ = new QLineEdit(this);
    nodeNoEdit_->setMaximumWidth(80);
    nodeNoEdit_->setReadOnly(true);
    refreshButton_ = new QPushButton(this);
    refreshButton_->setMaximumWidth(80);
    tabs_ = new QTabWidget(this);
    auto *top = new QHBoxLayout;
    top->addWidget(nodeNoLabel_);
    top->addWidget(nodeNoEdit_);
    top->addWidget(refreshButton_);
    top->addStretch();
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(tabs_);

    if (model_ == RuvFiberModel::Ruv6000)
        viewTab_ = new Ruv6000FiberInterfaceBrdViewTab(this);
    else
        viewTab_ = new FiberInterfaceBrdViewTab(this);
    tabs_->addTab(viewTab_, QString());
    setMinimumSize(800, 700);

    connect(tabs_, &QTabWidget::currentChanged, this, &RuvFiberBrdCfgDialog::currentTabPageChangedProc);
    connect(refreshButton_, &QPushButton::clicked, this, &RuvFiberBrdCfgDialog::refreshCfgBtnProc);
    retranslateUi();
}

RuvFiberBrdCfgDialog::~RuvFiberBrdCfgDialog()
{
    deletePages();
    // Destroyed by its node dialog: nothing to give back.
    hold_.drop();
}

RuvFiberBrdCfgDialog *RuvFiberBrdCfgDialog::of(QObject *parent) { return dynamic_cast<RuvFiberBrdCfgDialog *>(parent); }

RuvFiberHighOrderPage *RuvFiberBrdCfgDialog::makeHighOrderPage() { return makeFiberHighOrderPage(model_, this); }

RuvFiberLowOrderPage *RuvFiberBrdCfgDialog::makeLowOrderPage() { return makeFiberLowOrderPage(model_, this); }

// ---- texts ---------------------------------------------------------------------------

void RuvFiberBrdCfgDialog::retranslateUi()
{
    setWindowTitle(tr("Fiber Interface board configure"));
    nodeNoLabel_->setText(tr("RUV Node No"));
    refreshButton_->setText(tr("Refresh"));
    const auto title = [this](QWidget *page, const QString &text) {
        const int at = tabs_->indexOf(page);
        if (at >= 0)
            tabs_->setTabText(at, text);
    };
    title(viewTab_, tr("Fiber Interface Board View"));
    for (int i = 0; i < highOrderTabs_.size(); ++i)
        title(highOrderTabs_.at(i), tr("Line Multiplex/High Order Path Multilex-%1").arg(i));
    for (int i = 0; i < lowOrderTabs_.size(); ++i)
        title(lowOrderTabs_.at(i), tr("Low Order Path Multiplex/Mapping Configure-%1").arg(i));
    fitTabs();
}

void RuvFiberBrdCfgDialog::fitTabs()
{
    if (!isVisible())
        return;
    // The tab widget places its bar for the texts of now first.
    QCoreApplication::sendPostedEvents(tabs_, QEvent::LayoutRequest);
    const QTabBar *bar = tabs_->tabBar();
    const int missing = bar->sizeHint().width() - bar->width();
    if (missing > 0 && width() + missing <= kMaxFitWidth)
        resize(width() + missing, height());
}

void RuvFiberBrdCfgDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// ---- opening and closing ---------------------------------------------------------------

void RuvFiberBrdCfgDialog::updateCurrentRuvNodeNo(int nodeno) { nodeNo_ = static_cast<unsigned char>(nodeno); }

bool RuvFiberBrdCfgDialog::readBoard(FIBER_BRD_INFO *info)
{
    const auto log = static_cast<unsigned char>(log2FileFlag);
    // Its result says nothing more than the byte: anything but a fibre
    // board (or no answer at all) leaves it other than 7.
    uint8_t fibre = 255;
    OAM_com_chkbrdexistEx(nodeNo_, &fibre, log);
    if (fibre != kFiberTrunk)
        return false;
    std::memset(info, 0, sizeof *info);
    return OAM_opt_getfiberbrdinfo(nodeNo_, info, log) == 0;
}

void RuvFiberBrdCfgDialog::execute()
{
    tabs_->setCurrentIndex(0);
    FIBER_BRD_INFO info;
    if (readBoard(&info)) {
        viewTab_->setEnabled(true);
        viewTab_->setIcon(QPixmap(QStringLiteral(":/images/fiber_brd_existed.jpg")));
        viewTab_->updateInterfaceBrdViewTabInfo();
        // Pages for two fibres at most, whatever count the board gives.
        rebuildFibrePages(std::min<int>(info.FiberNum, RuvSpanStatusReader::kMaxFibers));
    } else {
        showAbsentBoard();
    }
    nodeNoEdit_->setText(QStringLiteral("%1").arg(nodeNo_));

    hold_.take();
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 125);
    show();
    fitTabs();
}

// The fibre pages leave the tabs but stay in their lists until the next
// execute() that finds the board; the view keeps the board it showed,
// greyed. Neither the view nor a page keeps any setting it read: a Set or
// Default pressed anyway writes nothing.
void RuvFiberBrdCfgDialog::showAbsentBoard()
{
    for (int at = tabs_->count() - 1; at >= 1; --at)
        tabs_->removeTab(at);
    for (RuvFiberHighOrderPage *page : std::as_const(highOrderTabs_))
        page->forgetSettings();
    for (RuvFiberLowOrderPage *page : std::as_const(lowOrderTabs_))
        page->forgetSettings();
    viewTab_->forgetSettings();
    viewTab_->setEnabled(false);
    viewTab_->setIcon(QPixmap(QStringLiteral(":/images/fiber_brd_null.jpg")));
}

void RuvFiberBrdCfgDialog::deletePages()
{
    // Both lists emptied before any page goes: deleting a page removes its
    // tab, which may move the current tab and refresh the current page, and
    // no page about to go may be asked anything then.
    const QList<RuvFiberHighOrderPage *> high = std::exchange(highOrderTabs_, {});
    const QList<RuvFiberLowOrderPage *> low = std::exchange(lowOrderTabs_, {});
    qDeleteAll(high);
    qDeleteAll(low);
}

void RuvFiberBrdCfgDialog::rebuildFibrePages(int fibres)
{
    deletePages();
    for (int i = 0; i < fibres; ++i) {
        const auto fibre = static_cast<unsigned char>(i);
        RuvFiberHighOrderPage *high = makeHighOrderPage();
        RuvFiberLowOrderPage *low = makeLowOrderPage();
        if (low)
            low->setFiberNo(fibre);
        if (high) {
            high->fiberNo = fibre;
            high->updateLineMultiplexAndHighOrderMultiplexConfigInfo();
            tabs_->addTab(high, tr("Line Multiplex/High Order Path Multilex-%1").arg(i));
            highOrderTabs_.append(high);
        }
        if (low) {
            tabs_->addTab(low, tr("Low Order Path Multiplex/Mapping Configure-%1").arg(i));
            lowOrderTabs_.append(low);
        }
    }
}

void RuvFiberBrdCfgDialog::closeEvent(QCloseEvent *event)
{
    hold_.giveBack();
    QDialog::closeEvent(event);
}

// ---- refresh -------------------------------------------------------------------------------

bool RuvFiberBrdCfgDialog::shownAsTab(QWidget *page) const { return tabs_->indexOf(page) >= 0; }

void RuvFiberBrdCfgDialog::refreshCurrentTabPage()
{
    QWidget *current = tabs_->currentWidget();
    for (RuvFiberHighOrderPage *page : std::as_const(highOrderTabs_))
        if (page == current) {
            page->updateAboutTheAlarmInformationTabPageInfo();
            return;
        }
    for (RuvFiberLowOrderPage *page : std::as_const(lowOrderTabs_))
        if (page == current) {
            page->updateVirtualSpanBoardTreeWidget();
            return;
        }
}

void RuvFiberBrdCfgDialog::currentTabPageChangedProc(int) { refreshCurrentTabPage(); }

void RuvFiberBrdCfgDialog::refreshCfgBtnProc(bool)
{
    refreshCurrentTabPage();
    viewTab_->updateInterfaceBrdViewTabInfo();
    // Pages of a board that went away are no longer tabs: they ask nothing.
    const QList<RuvFiberHighOrderPage *> pages = highOrderTabs_;
    for (RuvFiberHighOrderPage *page : pages)
        if (shownAsTab(page))
            page->updateLineMultiplexAndHighOrderMultiplexConfigInfo();
}
