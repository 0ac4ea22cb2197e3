#include "ruvfiberlowordermappingpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "ruvfiberbrdalarmtabpages.h"
#include "ruvfiberbrdcfgdialog.h"
#include "ruvfiberbrdformkit.h"
#include "ruvfiberbrdloworderpathaboutalarminformationwidget.h"
#include "ruvfiberbrdloworderpathmultiplexmappinggeneraltabpage.h"
#include "ruvfiberbrdtabpagebutton.h"
#include "ruvfiberbrdvirtualtrunktreewidget.h"
#include "ruvfiberbrdvirtualtrunktreewidgetitem.h"
#include "spans/ruvspanstatelegend.h"
#include "spans/ruvspanstatusreader.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvrefreshpassguard.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

using namespace RuvFiberBrdForms;
using TrunkItem = RuvFiberBrdVirtualTrunkTreeWidgetItem;
using General = RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage::Controls;
using Alarms = RuvFiberBrdLowOrderPathAboutAlarmInformationWidget::Controls;

constexpr int kNotShown = -1;
// Bits 0 to 4 of the VC-12 alarm byte are alarms; 6 and 7 the BIP counter.
constexpr unsigned kAlarmBits = 0x1F;
constexpr int kBipShift = 6;
constexpr int kVc4 = 0;
constexpr int kAsynchronous = 2;
constexpr int kCasNoCrc = 0;
const char *const kDefaultTrace = "rUV4000VarkoCom";

// The status texts by RuvSpanState::State.
const char *const kStatusTexts[] = {QT_TRANSLATE_NOOP("RuvFiberLowOrderMappingPage", "Active"),
                                    QT_TRANSLATE_NOOP("RuvFiberLowOrderMappingPage", "Active With Error"),
                                    QT_TRANSLATE_NOOP("RuvFiberLowOrderMappingPage", "Deactive"),
                                    QT_TRANSLATE_NOOP("RuvFiberLowOrderMappingPage", "Active With Alarm"),
                                    QT_TRANSLATE_NOOP("RuvFiberLowOrderMappingPage", "Deactive With Alarm"),
                                    QT_TRANSLATE_NOOP("RuvFiberLowOrderMappingPage", "Uninstall")};

RuvSpanState::State stateOf(uint8_t activeFlag, uint8_t alarm)
{
    return RuvSpanState::fromFlags(activeFlag, alarm & kAlarmBits);
}

const QIcon &stateIcon(RuvSpanState::State state)
{
    // Unknown shows the "not there" picture, as the legend does.
    return RuvSpanStatusReader::icon(RuvSpanState::legendIconPath(state));
}

QFrame *mappingLine(QWidget *parent, QFrame::Shape shape)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    if (shape == QFrame::VLine)
        frame->setMaximumHeight(20);
    return frame;
}

void clearGeneral(const General &c)
{
    for (RuvCodeCombo *box : {c.mappingTypeCombo, c.v5SendingApIdCombo, c.v5ExpectationApIdCombo, c.frameTypeCombo})
        box->selectNone();
    c.j2SendingApIdEdit->clear();
    c.j2ExpectationApIdEdit->clear();
    showBits(c.rdiChecks, 0);
}

void showGeneral(const General &c, const OPT_LO_PATH_CONFIG &config)
{
    // A code no item carries shows no item (and Set waits for one).
    c.mappingTypeCombo->selectCode(config.LoType);
    c.j2SendingApIdEdit->setText(traceText(config.J2.LocalAPId));
    c.j2ExpectationApIdEdit->setText(traceText(config.J2.RemoteAPId));
    c.v5SendingApIdCombo->selectCode(config.V5.Local);
    c.v5ExpectationApIdCombo->selectCode(config.V5.Remote);
    c.frameTypeCombo->selectCode(config.FrameType);
    showBits(c.rdiChecks, config.RDI);
}

OPT_LO_PATH_CONFIG configOf(const General &c)
{
    OPT_LO_PATH_CONFIG config;
    std::memset(&config, 0, sizeof config);
    config.LoType = static_cast<uint8_t>(c.mappingTypeCombo->codeOr(kVc4));
    putTrace(config.J2.LocalAPId, c.j2SendingApIdEdit->text());
    putTrace(config.J2.RemoteAPId, c.j2ExpectationApIdEdit->text());
    config.V5.Local = static_cast<uint8_t>(c.v5SendingApIdCombo->codeOr(0));
    config.V5.Remote = static_cast<uint8_t>(c.v5ExpectationApIdCombo->codeOr(0));
    config.RDI = bitsOf(c.rdiChecks);
    config.FrameType = static_cast<uint8_t>(c.frameTypeCombo->codeOr(0));
    return config;
}

}  // namespace

RuvFiberLowOrderMappingPage::RuvFiberLowOrderMappingPage(QWidget *parent, bool refreshFailedPaths)
    : RuvFiberLowOrderPage(parent), dialog_(RuvFiberBrdCfgDialog::of(parent)), refreshFailedPaths_(refreshFailedPaths)
{
    shownStates_.fill(kNotShown);
    if (dialog_)
        nodeNo_ = dialog_->nodeNo();
    build();

    connect(generalPageButton_, &RuvFiberBrdTabPageButton::pressedSignal, this,
            &RuvFiberLowOrderMappingPage::pressedSignalProc);
    connect(alarmPageButton_, &RuvFiberBrdTabPageButton::pressedSignal, this,
            &RuvFiberLowOrderMappingPage::pressedSignalProc);
    connect(tree_, &RuvFiberBrdVirtualTrunkTreeWidget::pressedTreeWidgetItem, this,
            &RuvFiberLowOrderMappingPage::pressedTreeWidgetItemProc);
    // Direct: a span is read back before the tree's next call.
    connect(tree_, &RuvFiberBrdVirtualTrunkTreeWidget::spanStatusChang, this,
            &RuvFiberLowOrderMappingPage::spanStatusChangSlot, Qt::DirectConnection);
    connect(setButton_, &QPushButton::clicked, this, &RuvFiberLowOrderMappingPage::setBntProc);
    connect(defaultButton_, &QPushButton::clicked, this, &RuvFiberLowOrderMappingPage::defaultBntProc);

    // The keyboard moves the current entry without a press: it reads the
    // entry as a press does. Entries selected without a read (Ctrl+A, a
    // range) keep Set shut: Set writes only where the operator looked.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (auto *entry = dynamic_cast<TrunkItem *>(current); entry && entry != readEntry_)
            pressedTreeWidgetItemProc(entry);
    });
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &RuvFiberLowOrderMappingPage::selectionChanged);

    // Set waits until every box it sends shows an item.
    const General &c = generalPage_->controls();
    setGate_ = new RuvSetGate(
        setButton_, {c.mappingTypeCombo, c.v5SendingApIdCombo, c.v5ExpectationApIdCombo, c.frameTypeCombo}, this);
    setGate_->setCondition([this] { return !forgotten_ && selectionShown(); });
    updateWrites();
    retranslateUi();
}

// The entries go with the tree.
RuvFiberLowOrderMappingPage::~RuvFiberLowOrderMappingPage() = default;

void RuvFiberLowOrderMappingPage::build()
{
    titleLabel_ = new QLabel(this);
    titleLabel_->setMaximumWidth(200);
    tree_ = new RuvFiberBrdVirtualTrunkTreeWidget(this);
    tree_->setMinimumHeight(300);
    legend_ = new RuvSpanStateLegend(this);
    auto *left = new QVBoxLayout;
    left->addWidget(titleLabel_);
    left->addWidget(tree_);
    left->addWidget(legend_);

    statusLabel_ = new QLabel(this);
    vc12NumberLabel_ = new QLabel(this);
    QFont font(QStringLiteral("Times"), 10, 75);
    statusLabel_->setFont(font);
    font.setUnderline(true);
    vc12NumberLabel_->setFont(font);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(mappingLine(this, QFrame::VLine));
    statusRow->addWidget(statusLabel_);
    statusRow->addStretch();
    statusRow->addWidget(vc12NumberLabel_);

    generalPageButton_ = new RuvFiberBrdTabPageButton(this);
    generalPageButton_->pageIndex = kGeneralPage;
    alarmPageButton_ = new RuvFiberBrdTabPageButton(this);
    alarmPageButton_->pageIndex = kAlarmPage;
    // The general page starts pressed, before anything listens.
    generalPageButton_->pressWidget();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(generalPageButton_);
    buttonRow->addWidget(mappingLine(this, QFrame::VLine));
    buttonRow->addWidget(alarmPageButton_);
    buttonRow->addWidget(mappingLine(this, QFrame::VLine));
    buttonRow->addStretch();

    generalPage_ = new RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage(this);
    generalPage_->setMinimumSize(550, 350);
    generalPage_->setMaximumSize(550, 450);
    alarms_ = new RuvFiberBrdLowOrderPathAboutAlarmInformationWidget(this);
    // As wide as the general page; as tall as its lamps need.
    alarms_->setFixedWidth(550);
    alarms_->hide();

    setButton_ = new QPushButton(this);
    defaultButton_ = new QPushButton(this);
    for (QPushButton *button : {setButton_, defaultButton_})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(setButton_);
    buttons->addStretch();
    buttons->addWidget(defaultButton_);
    buttons->addStretch();

    auto *right = new QVBoxLayout;
    right->addLayout(statusRow);
    right->addWidget(mappingLine(this, QFrame::HLine));
    right->addLayout(buttonRow);
    right->addWidget(mappingLine(this, QFrame::HLine));
    right->addWidget(generalPage_);
    right->addWidget(alarms_);
    right->addLayout(buttons);
    right->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    // The columns take the page's height: the tree keeps its room whichever
    // page (the general form or the shorter alarm lamps) stands beside it.
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns);
}

// ---- texts and pages ------------------------------------------------------------------

QString RuvFiberLowOrderMappingPage::boardText(int board) const
{
    // The second fibre's boards are numbered 19 to 26.
    const int slot = 8 + (fiberNo == 1 ? RuvSpanStatusReader::kVirtualBoardsPerFiber : 0) + board;
    return RuvSpanStatusReader::virtualBoardText(RuvSpanStatusReader::virtualBoardNumber(slot));
}

QString RuvFiberLowOrderMappingPage::spanText(int path) const
{
    return spanText(path, shownStates_.at(size_t(path)));
}

QString RuvFiberLowOrderMappingPage::spanText(int path, int state) const
{
    const int span = path % TrunkItem::kSpansPerBoard;
    if (state == kNotShown)
        return tr("Fiber Trunk Span>%1").arg(path);
    if (state == RuvSpanState::Unknown)
        return tr("[%1]Unknown >%2").arg(span).arg(path);
    return tr("[%1]Fiber Trunk Span >%2").arg(span).arg(path);
}

void RuvFiberLowOrderMappingPage::retranslateUi()
{
    titleLabel_->setText(tr("Low Order Path/Trunk Mapping"));
    showPathRow();
    generalPageButton_->setText(tr("General"));
    alarmPageButton_->setText(tr("Abount The Alarm Information"));
    setButton_->setText(tr("Set"));
    defaultButton_->setText(tr("Default"));
    for (int k = 0; k < boardItems_.size(); ++k)
        boardItems_.at(k)->setText(0, boardText(k));
    for (int p = 0; p < spanItems_.size(); ++p)
        spanItems_.at(p)->setText(0, spanText(p));
    fitTree();
}

// As wide as its widest entry in any state, so that no path number is cut
// and the tree does not change width when states arrive.
void RuvFiberLowOrderMappingPage::fitTree()
{
    const QFontMetrics fm = tree_->fontMetrics();
    QStyle *style = tree_->style();
    const int iconSide = tree_->iconSize().isValid() ? tree_->iconSize().width()
                                                     : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree_);
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree_) + 1) + iconSide + 4;
    // A board sits one indentation in (its branch mark), a span two.
    const int boardIndent = tree_->rootIsDecorated() ? tree_->indentation() : 0;
    int widest = 0;
    for (int k = 0; k < TrunkItem::kBoards; ++k)
        widest = std::max(widest, boardIndent + fm.horizontalAdvance(boardText(k)) + margins);
    for (int path = 0; path < TrunkItem::kPaths; ++path)
        for (const int state : {int(kNotShown), int(RuvSpanState::Unknown), int(RuvSpanState::Active)})
            widest = std::max(widest, boardIndent + tree_->indentation() + fm.horizontalAdvance(spanText(path, state)) +
                                          margins);
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree_);
    tree_->setFixedWidth(widest + scrollBar + 2 * tree_->frameWidth() + 2);
}

void RuvFiberLowOrderMappingPage::showPathRow()
{
    statusLabel_->setText(rowState_ < 0 ? tr("Status>") : tr("Status> %1").arg(tr(kStatusTexts[rowState_])));
    vc12NumberLabel_->setText(rowPath_ < 0 ? tr("VC-12 Number:") : tr("VC-12 Number: %1").arg(rowPath_));
}

void RuvFiberLowOrderMappingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvFiberLowOrderMappingPage::pressedSignalProc(const RuvFiberBrdTabPageButton *button)
{
    if (!button || (button->pageIndex != kGeneralPage && button->pageIndex != kAlarmPage))
        return;
    const bool general = button->pageIndex == kGeneralPage;
    (general ? alarmPageButton_ : generalPageButton_)->recover();
    alarms_->setHidden(general);
    generalPage_->setHidden(!general);
    setButton_->setHidden(!general);
    defaultButton_->setHidden(!general);
}

// ---- the tree's entries ---------------------------------------------------------------

void RuvFiberLowOrderMappingPage::setFiberNo(unsigned char fiber)
{
    // The form shows a path of the fibre it was read on.
    if (fiber != fiberNo) {
        shownEntries_.clear();
        readEntry_ = nullptr;
    }
    fiberNo = fiber;
    for (TrunkItem *item : qAsConst(boardItems_))
        item->FiberNo = fiber;
    for (TrunkItem *item : qAsConst(spanItems_))
        item->FiberNo = fiber;
    createVirtualTrunkTreeItems();
}

void RuvFiberLowOrderMappingPage::createVirtualTrunkTreeItems()
{
    if (boardItems_.isEmpty()) {
        for (int k = 0; k < TrunkItem::kBoards; ++k) {
            auto *board = new TrunkItem(false, k, TrunkItem::kSpansPerBoard * k, nodeNo_, fiberNo);
            board->setIcon(0, RuvSpanStatusReader::icon(":/images/RIO_BRD-4000.bmp"));
            board->setText(0, boardText(k));
            tree_->addTopLevelItem(board);
            boardItems_.append(board);
            for (int s = 0; s < TrunkItem::spanCount(k); ++s) {
                const int path = TrunkItem::kSpansPerBoard * k + s;
                auto *span = new TrunkItem(true, k, path, nodeNo_, fiberNo);
                span->setIcon(0, RuvSpanStatusReader::icon(":/images/Null.bmp"));
                span->setText(0, spanText(path));
                board->addChild(span);
                spanItems_.append(span);
            }
        }
    }
    boardItems_.first()->setExpanded(true);
    currentSpanItem_ = spanItems_.first();
}

void RuvFiberLowOrderMappingPage::forgetSettings()
{
    forgotten_ = true;
    defaultButton_->setEnabled(false);
    shownEntries_.clear();
    tree_->reads().forget();
    readEntry_ = nullptr;
    tree_->clearSelection();
    clearGeneral(generalPage_->controls());
    showBits(generalPage_->controls().loopbackChecks, 0);
    alarms_->clearAll();
    rowPath_ = -1;
    rowState_ = -1;
    showPathRow();
    updateWrites();
}

bool RuvFiberLowOrderMappingPage::takeNode()
{
    if (!dialog_)
        return false;
    nodeNo_ = dialog_->nodeNo();
    return true;
}

void RuvFiberLowOrderMappingPage::showSpan(int path, RuvSpanState::State state)
{
    shownStates_[size_t(path)] = state;
    TrunkItem *item = spanItems_.at(path);
    item->setIcon(0, stateIcon(state));
    item->setText(0, spanText(path));
}

void RuvFiberLowOrderMappingPage::updateVirtualSpanBoardTreeWidget()
{
    if (!takeNode() || spanItems_.size() != TrunkItem::kPaths)
        return;
    uint8_t type = 255;
    if (OAM_com_chkbrdexistEx(nodeNo_, &type, static_cast<unsigned char>(log2FileFlag)) != 0 ||
        type != RuvFiberBrdCfgDialog::kFiberTrunk)
        return;
    // Entries are touched only when their state, or the node or fibre, changed.
    const bool elsewhere = nodeNo_ != lastNodeNo_ || fiberNo != lastFiberNo_;
    lastNodeNo_ = nodeNo_;
    lastFiberNo_ = fiberNo;
    RuvRefreshPassGuard guard;
    const RuvSpanStatusReader reader(nodeNo_, &guard);
    for (int path = 0; path < TrunkItem::kPaths; ++path) {
        const RuvVirtualSpanStatus s = reader.readVirtualSpan(fiberNo, path);
        const RuvSpanState::State state = s.read ? stateOf(s.active, s.alarm) : RuvSpanState::Unknown;
        if (elsewhere || shownStates_.at(size_t(path)) != state)
            showSpan(path, state);
    }
}

void RuvFiberLowOrderMappingPage::spanStatusChangSlot(uchar nodeno, uchar brdno, uchar spanno, uchar FiberNo,
                                                      uint LoPath)
{
    if (!dialog_ || nodeno != dialog_->nodeNo() || FiberNo != fiberNo)
        return;
    if (LoPath >= uint(spanItems_.size()) || uint(TrunkItem::kSpansPerBoard * brdno + spanno) != LoPath)
        return;
    RuvRefreshPassGuard guard;
    const RuvVirtualSpanStatus s = RuvSpanStatusReader(nodeno, &guard).readVirtualSpan(fiberNo, int(LoPath));
    // A failed read leaves the entry as it was.
    if (!s.read)
        return;
    lastNodeNo_ = nodeno;
    lastFiberNo_ = fiberNo;
    showSpan(int(LoPath), stateOf(s.active, s.alarm));
}

// ---- a press: one path into both forms ------------------------------------------------------

void RuvFiberLowOrderMappingPage::pressedTreeWidgetItemProc(const RuvFiberBrdVirtualTrunkTreeWidgetItem *item)
{
    // The tree's own entry, which the page made.
    TrunkItem *entry = nullptr;
    for (TrunkItem *own : spanItems_ + boardItems_)
        if (own == item)
            entry = own;
    currentSpanItem_ = entry;
    if (!entry || !takeNode())
        return;
    entry->nodeno = nodeNo_;
    entry->FiberNo = fiberNo;
    rowPath_ = entry->LoPath;
    // Entries read before the node changed are not what it holds now: they
    // leave what Set writes, so this read renews no older one.
    if (!tree_->reads().changedSinceRead().isEmpty())
        shownEntries_.clear();
    bool read = false;
    {
        // The path's read fills what the selection shows.
        RuvFormReads::Filling filling(tree_->reads());
        read = readPath(entry->LoPath);
    }
    // An entry whose read failed never joins what Set writes, whatever is
    // read into the form after it.
    if (read) {
        shownEntries_.insert(entry);
        forgotten_ = false;
        defaultButton_->setEnabled(true);
    } else {
        shownEntries_.remove(entry);
    }
    readEntry_ = entry;
    if (setGate_)
        updateWrites();
}

bool RuvFiberLowOrderMappingPage::selectionShown() const
{
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    return std::all_of(selected.begin(), selected.end(),
                       [this](QTreeWidgetItem *item) { return shownEntries_.contains(item); });
}

void RuvFiberLowOrderMappingPage::selectionChanged()
{
    // An entry let go of must be looked at again before Set writes it.
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    for (auto it = shownEntries_.begin(); it != shownEntries_.end();) {
        if (selected.contains(*it))
            ++it;
        else
            it = shownEntries_.erase(it);
    }
    updateWrites();
}

// Set, Activate and Deactivate act on the selected entries: only on those
// read since they were selected, whose state the page shows.
void RuvFiberLowOrderMappingPage::updateWrites()
{
    setGate_->update();
    const bool shown = !tree_->selectedItems().isEmpty() && selectionShown();
    tree_->activateAction()->setEnabled(shown);
    tree_->deactivateAction()->setEnabled(shown);
}

bool RuvFiberLowOrderMappingPage::readPath(int path)
{
    const auto log = static_cast<unsigned char>(log2FileFlag);
    const auto p = static_cast<uint16_t>(path);
    const General &g = generalPage_->controls();

    OPT_LO_PATH_CONFIG config;
    std::memset(&config, 0, sizeof config);
    const bool configRead = OAM_opt_getlowpathconfig(nodeNo_, fiberNo, p, &config, log) == 0;
    if (configRead)
        showGeneral(g, config);
    else
        clearGeneral(g);

    uint8_t loopback = 0;
    const bool loopbackRead = OAM_opt_getlowpathloopback(nodeNo_, fiberNo, p, &loopback, log) == 0;
    showBits(g.loopbackChecks, loopbackRead ? loopback : 0);

    // The flag is asked only when the alarms were read. A state not read
    // shows none: "Uninstall" is a flag the MC reported, never a guess.
    OPT_LO_PATH_ALARM alarm;
    std::memset(&alarm, 0, sizeof alarm);
    uint8_t flag = 0;
    int state = kNotShown;
    if (OAM_opt_getlowpathalarm(nodeNo_, fiberNo, p, &alarm, log) == 0 &&
        OAM_opt_getlowpathactiveflag(nodeNo_, fiberNo, p, &flag, log) == 0) {
        state = stateOf(flag, alarm.MapC12Alarm);
        const Alarms &a = alarms_->controls();
        alarms_->showAlarms(alarm.MapC12Alarm);
        a.bipCounterEdit->setText(QString::number(alarm.MapC12Alarm >> kBipShift));
        a.v5Edit->setText(QString::number(alarm.V5));
        a.j2Edit->setText(traceText(alarm.J2));
    } else {
        alarms_->clearAll();
    }
    rowState_ = state;
    showPathRow();
    return configRead && loopbackRead;
}

// ---- Set and Default -----------------------------------------------------------------------

bool RuvFiberLowOrderMappingPage::writePath(int path, RuvWriteReport *report)
{
    const QString name = tr("path %1").arg(path);
    if (report->stopped()) {
        report->notTried(name);
        return false;
    }
    const auto p = static_cast<uint16_t>(path);
    const General &g = generalPage_->controls();
    // The loop-back goes only after the configuration was taken.
    const int rc = OAM_opt_setlowpathconfig(nodeNo_, fiberNo, p, configOf(g));
    if (rc != 0)
        return report->made(name, rc);
    const int loopback = OAM_opt_setlowpathloopback(nodeNo_, fiberNo, p, bitsOf(g.loopbackChecks));
    if (loopback == 0)
        return report->made(name, 0);
    // Half of the path was taken: the box says which half.
    report->made(tr("path %1 configuration").arg(path), 0);
    report->made(tr("path %1 loop-back").arg(path), loopback);
    return false;
}

void RuvFiberLowOrderMappingPage::setBntProc(bool)
{
    if (!setGate_->open() || !takeNode())
        return;
    // Every path of the selection is tried, whatever the others did (after
    // a time-out the rest is not asked); one box names each path's outcome.
    const RuvWriteHold hold(tree_->reads());
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    for (QTreeWidgetItem *selectedItem : tree_->selectedItems()) {
        const TrunkItem *item = dynamic_cast<TrunkItem *>(selectedItem);
        if (!item)
            continue;
        const uchar board = item->brdno;
        if (item->isSpanItem) {
            const int path = item->LoPath;
            writePath(path, &report);
            spanStatusChangSlot(nodeNo_, board, uchar(path % TrunkItem::kSpansPerBoard), fiberNo, uint(path));
            continue;
        }
        // A board stands for its paths: seven on the last board, never path 63.
        for (int span = 0; span < TrunkItem::spanCount(board); ++span) {
            const int path = TrunkItem::kSpansPerBoard * board + span;
            const bool written = writePath(path, &report);
            if (written || refreshFailedPaths_)
                spanStatusChangSlot(nodeNo_, board, uchar(span), fiberNo, uint(path));
        }
    }
    report.tell(tr("Info: set low path multiplex/mapping configure success !"),
                tr("Error: set low path multiplex/mapping configure failure !"));
}

// Fills the general form with the defaults; Set writes them.
void RuvFiberLowOrderMappingPage::defaultBntProc(bool)
{
    if (forgotten_)
        return;
    const General &g = generalPage_->controls();
    g.mappingTypeCombo->selectCode(kVc4);
    g.j2SendingApIdEdit->setText(QString::fromLatin1(kDefaultTrace));
    g.j2ExpectationApIdEdit->setText(QString::fromLatin1(kDefaultTrace));
    g.v5SendingApIdCombo->selectCode(kAsynchronous);
    g.v5ExpectationApIdCombo->selectCode(kAsynchronous);
    g.frameTypeCombo->selectCode(kCasNoCrc);
    showBits(g.rdiChecks, 0);
    showBits(g.loopbackChecks, 0);
}
