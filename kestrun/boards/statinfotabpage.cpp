#include "statinfotabpage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "oameventprocessor.h"
#include "ruv.h"
#include "statinfogeneralview.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

StatinfoTabPage::StatinfoTabPage(QWidget *parent) : QWidget(parent), refreshTimer_(this)
{
    generalView_ = new StatinfoGeneralView(this);
    privateBox_ = new QGroupBox(this);
    rows_ = std::make_unique<StatinfoRows>(privateBox_);
    resetButton_ = new QPushButton(this);
    intervalLabel_ = new QLabel(this);
    intervalEdit_ = new QLineEdit(QStringLiteral("0"), this);
    unitLabel_ = new QLabel(this);
    setButton_ = new QPushButton(this);
    manualRefreshButton_ = new QPushButton(this);
    hintLabel_ = new QLabel(this);
    // Wrapped: the long hint never pushes the counters and buttons out of their room.
    hintLabel_->setWordWrap(true);

    auto *left = new QVBoxLayout;
    left->addWidget(generalView_);
    left->addStretch();

    auto *row = new QHBoxLayout;
    row->addWidget(intervalLabel_);
    row->addWidget(intervalEdit_);
    row->addWidget(unitLabel_);
    row->addWidget(setButton_);
    row->addWidget(manualRefreshButton_);
    row->addStretch();
    row->addWidget(resetButton_);
    auto *controls = new QVBoxLayout;
    controls->addLayout(row);
    controls->addWidget(hintLabel_);

    auto *right = new QVBoxLayout;
    right->addWidget(privateBox_);
    right->addLayout(controls);
    right->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);

    connect(&refreshTimer_, &QTimer::timeout, this, &StatinfoTabPage::timerByUpdateStatinfo);
    connect(resetButton_, &QPushButton::clicked, this, &StatinfoTabPage::resetStatinfo);
    setRead(false);
    watchWindow();
    connect(setButton_, &QPushButton::clicked, this, &StatinfoTabPage::settingRefreshInterval);
    // Its Set sets how often the page asks, nothing the MC holds: named
    // apart from the Sets of the pages beside it, which write.
    setButton_->setObjectName(QStringLiteral("refreshIntervalSet"));
    RuvNumberEdit::limit(intervalEdit_, 0, kMaxRefreshIntervalSec);
    RuvNumberEdit::requireComplete(new RuvSetGate(setButton_, {}, this), {intervalEdit_});
    connect(manualRefreshButton_, &QPushButton::clicked, this, &StatinfoTabPage::getStatisticalInfoProc);
    connect(eventProcessor(), &OamEventProcessor::RUV_EVT_DATA_ERROR, this, &StatinfoTabPage::statinfoFailed,
            Qt::BlockingQueuedConnection);
    retranslateUi();
}

StatinfoTabPage::~StatinfoTabPage()
{
    refreshTimer_.stop();
    if (events_)
        OamEventProcessor::releaseInstance();
}

OamEventProcessor *StatinfoTabPage::eventProcessor()
{
    if (!events_)
        events_ = OamEventProcessor::instance();
    return events_;
}

void StatinfoTabPage::updateBrdInfo(int nodeNo, int brdNo, int brdType)
{
    // Another device: nothing of the one before shows as its counters.
    const bool another = nodeNo != nodeNo_ || brdNo != brdNo_ || brdType != statType_;
    if (another) {
        setRead(false);
        askedByHand_ = false;
        showNoCounters();
    }
    nodeNo_ = nodeNo;
    brdNo_ = brdNo;
    statType_ = brdType;
    if (another)
        markDeviceShown();
}

void StatinfoTabPage::setRead(bool read)
{
    read_ = read;
    resetButton_->setEnabled(read);
}

bool StatinfoTabPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::Hide)
        setRead(false);
    return QWidget::eventFilter(watched, event);
}

void StatinfoTabPage::watchWindow()
{
    if (watchedWindow_ == window())
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window();
    if (watchedWindow_ != this)
        watchedWindow_->installEventFilter(this);
}

bool StatinfoTabPage::requestStatinfo()
{
    return reads_.fill([this] { return askStatinfo(); });
}

bool StatinfoTabPage::askStatinfo()
{
    if (nodeNo_ < 0 || brdNo_ < 0 || statType_ < 0)
        return false;
    if (OAM_com_getdevstatinfo(static_cast<unsigned char>(nodeNo_), static_cast<unsigned char>(brdNo_),
                               static_cast<DEV_TYPE>(statType_), nullptr, 0x8000, 0,
                               static_cast<unsigned char>(log2FileFlag)) == 0)
        return true;
    readFailed(OAM_sr_lasterr());
    return false;
}

void StatinfoTabPage::showNoCounters()
{
    generalView_->clearGeneralStatInfo();
    rows_->empty();
}

void StatinfoTabPage::statinfoFailed(const OAM_EVT_DATA *data)
{
    const auto *what = data ? static_cast<const EVT_DATA_ERROR_INFO *>(data->payload) : nullptr;
    if (!what || what->evtType != EVT_GETRUVDEV_STATINFO || what->devType != statType_ || data->nodeNo != nodeNo_ ||
        data->brdNo != brdNo_)
        return;
    readFailed(data->result);
}

void StatinfoTabPage::readFailed(int reason)
{
    const bool byHand = askedByHand_;
    const bool shown = read_;
    askedByHand_ = false;
    setRead(false);
    showNoCounters();
    if (!byHand && !shown)
        return;  // a periodic read failing again: told once already
    const QString text = tr("Error: get statistics failure [%1]!").arg(errorText(reason));
    // Event slots hold up the event thread: the box comes after they return.
    if (byHand)
        postMsgBoxText(MsgBoxKind::Error, text);
    logFailureText(text);
}

bool StatinfoTabPage::isOwnRecord(const RUVDEV_STATINFO *statinfo) const
{
    return statinfo->n == nodeNo_ && statinfo->b == brdNo_ && statinfo->dt == statType_;
}

void StatinfoTabPage::showGeneral(const RUVDEV_STATINFO *statinfo)
{
    askedByHand_ = false;
    generalView_->updateGeneralStatInfo(&statinfo->Statistics.General);
    watchWindow();  // the window it sits in now (pages are moved into tabs)
    setRead(true);
}

void StatinfoTabPage::timerByUpdateStatinfo()
{
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: the figures wait for it
    askStatinfo();
}

void StatinfoTabPage::getStatisticalInfoProc()
{
    askedByHand_ = true;
    requestStatinfo();
}

void StatinfoTabPage::resetStatinfo()
{
    // Counters never read are not reset, however the reset was asked for.
    if (!read_)
        return;
    if (nodeNo_ < 0 || brdNo_ < 0) {
        // No device: nothing to reset on the MC.
        generalView_->resetGeneralStatInfo();
        emit resetStatinfoSignal();
        return;
    }
    // Held to the device's choice or the page's own request, never to the timer's.
    const RuvWriteHold hold(reads_);
    const int rc = OAM_com_resetdevstatinfo(static_cast<unsigned char>(nodeNo_), static_cast<unsigned char>(brdNo_),
                                            static_cast<DEV_TYPE>(statType_), 0, static_cast<unsigned char>(log2FileFlag));
    if (rc != 0) {
        // The MC keeps its counters: so does the page.
        RuvWriteReport::tellOne(rc, tr("Error: reset statistics failure [%1]!"), QString());
        return;
    }
    generalView_->resetGeneralStatInfo();
    emit resetStatinfoSignal();
}

void StatinfoTabPage::settingRefreshInterval()
{
    bool ok = false;
    const int typed = intervalEdit_->text().toInt(&ok, 10);
    refreshInterval_ = ok ? typed : 0;
    manualRefreshButton_->setEnabled(refreshInterval_ < 1);
    runTimer();
}

void StatinfoTabPage::stopRefreshTimer()
{
    if (refreshTimer_.isActive())
        refreshTimer_.stop();
}

void StatinfoTabPage::restartRefreshTimer()
{
    // The window shows the page (opened, or the device chosen): the device as it stands now.
    markDeviceShown();
    runTimer();
}

void StatinfoTabPage::markDeviceShown()
{
    reads_.forget();
    if (nodeNo_ >= 0)
        reads_.markRead({RuvUnit::Node, nodeNo_});
}

void StatinfoTabPage::runTimer()
{
    refreshTimer_.stop();
    if (refreshInterval_ > 0)
        refreshTimer_.start(std::min(refreshInterval_, kMaxRefreshIntervalSec) * 1000);
}

void StatinfoTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    if (event->type() == QEvent::ParentChange)
        watchWindow();
    QWidget::changeEvent(event);
}

// The interval edit keeps what the operator typed: a language change must
// not put back a value nobody applied.
void StatinfoTabPage::retranslateUi()
{
    hintLabel_->setText(tr("A refresh interval of 0 stops the automatic refresh; one above 0 starts it"));
    privateBox_->setTitle(tr("Private Info"));
    resetButton_->setText(tr("reset"));
    intervalLabel_->setText(tr("Refresh Interval"));
    unitLabel_->setText(tr("sec"));
    setButton_->setText(tr("Set"));
    manualRefreshButton_->setText(tr("Manually Refresh"));
}
