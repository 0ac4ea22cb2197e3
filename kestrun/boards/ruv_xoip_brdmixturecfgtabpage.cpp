/*
 * Shows a board's mix type and two-track capability, and sends a new mix type on Set.
 * requestMixtureCfg starts from the record in board: the mix type is asked for asynchronously and
 * comes back in ProcRUV_EVT_COM_GETMIXPARM, while the capability is read at once into the table.
 * The capability and the flag controlsOn_ together decide whether the combo box and the Set button
 * work, so whatever changes either one has to end in setControlsEnabled. Writing takes the other
 * way: setXOIPMixture waits for the outcome and reports it.
 */
#include "ruv_xoip_brdmixturecfgtabpage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "boards/ruvboardaddress.h"
#include "oameventprocessor.h"
#include "ruv.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr unsigned char kDsp = 1;
constexpr unsigned char kMixXoip = 2;
constexpr unsigned char kMixM3g = 14;
const QVector<RuvCodeCombo::SourceItem> kMixItems = {
    {0, QT_TRANSLATE_NOOP("Ruv_XOIP_BrdMixtureCfgTabPage", "No Mix")},
    {1, QT_TRANSLATE_NOOP("Ruv_XOIP_BrdMixtureCfgTabPage", "Mix for record")},
    {2, QT_TRANSLATE_NOOP("Ruv_XOIP_BrdMixtureCfgTabPage", "Mix for play")},
    {3, QT_TRANSLATE_NOOP("Ruv_XOIP_BrdMixtureCfgTabPage", "Mix for record/play")},
};
// With this flag the read's answer arrives later as RUV_EVT_COM_GETMIXPARM, which is why
// requestMixtureCfg uses neither the return value nor the structure it passes.
constexpr int kAsync = 0x8000;

// Clears only the editable flag, so the cell can still be selected but not typed over.
QTableWidgetItem *fixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

Ruv_XOIP_BrdMixtureCfgTabPage::Ruv_XOIP_BrdMixtureCfgTabPage(QWidget *parent) : QWidget(parent)
{
    label_ = new QLabel(this);
    combo_ = new RuvCodeCombo(this);
    // Translated again by the list itself: a language change keeps the type.
    combo_->setSourceItems("Ruv_XOIP_BrdMixtureCfgTabPage", kMixItems);
    combo_->selectNone();  // nothing read yet
    setButton_ = new QPushButton(this);
    table_ = new QTableWidget(this);
    table_->setColumnCount(2);
    table_->setColumnWidth(0, 100);
    table_->horizontalHeader()->hide();

    auto *row = new QHBoxLayout;
    row->addWidget(label_);
    row->addWidget(combo_);
    row->addWidget(setButton_);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(table_);

    connect(setButton_, &QPushButton::clicked, this, &Ruv_XOIP_BrdMixtureCfgTabPage::setXOIPMixture);
    OamEventProcessor *events = OamEventProcessor::instance();
    // The emitting thread waits until the slot has returned, so the event data is still there
    // while the slot reads it. Such a connection deadlocks if the signal is emitted in the thread
    // this page lives in.
    connect(events, &OamEventProcessor::RUV_EVT_COM_GETMIXPARM, this,
            &Ruv_XOIP_BrdMixtureCfgTabPage::ProcRUV_EVT_COM_GETMIXPARM, Qt::BlockingQueuedConnection);
    setGate_ = new RuvSetGate(setButton_, {combo_}, this);
    // The gate evaluates this at each check, but it cannot notice that one of the two flags
    // changed; setControlsEnabled calls update for that.
    setGate_->setCondition([this] { return controlsOn_ && !hasTwoTrackCap; });
    retranslateUi();
}

Ruv_XOIP_BrdMixtureCfgTabPage::~Ruv_XOIP_BrdMixtureCfgTabPage() { OamEventProcessor::releaseInstance(); }

// Stores the caller's wish apart from the capability: with on true and a two-track board the
// controls stay disabled, yet controlsOn_ is true and they come back with the next board that
// lacks the capability.
void Ruv_XOIP_BrdMixtureCfgTabPage::setControlsEnabled(bool on)
{
    controlsOn_ = on;
    const bool enabled = on && !hasTwoTrackCap;
    label_->setEnabled(enabled);
    combo_->setEnabled(enabled);
    setGate_->update();
}

void Ruv_XOIP_BrdMixtureCfgTabPage::requestMixtureCfg()
{
    if (board.brdType != kMixXoip && board.brdType != kMixM3g)
        return;
    // Nothing of the board shown before stays until this one's answer.
    combo_->selectNone();
    MIX_PARAM mix{};
    OAM_com_getmixparm(board.nodeNo, board.brdNo, board.brdType, &mix, static_cast<unsigned char>(log2FileFlag), kAsync,
                       0);
    showTwoTrackCap();
    // Passes the unchanged wish again, because showTwoTrackCap may just have changed
    // hasTwoTrackCap, the other half of the condition.
    setControlsEnabled(controlsOn_);
}

// Leaves the table empty and the flag false when the capability cannot be read; otherwise there is
// one row with YES or NO.
void Ruv_XOIP_BrdMixtureCfgTabPage::showTwoTrackCap()
{
    table_->clearContents();
    table_->setRowCount(0);
    hasTwoTrackCap = false;  // never the board's before
    SPEC_CAP cap{};
    const unsigned char log = static_cast<unsigned char>(log2FileFlag);
    unsigned char capType = board.brdType;
    if (board.brdType == kMixM3g) {
        // An M3G board of an XOIP or DSP sub-type has that board's capabilities.
        uint8_t subType = 255;
        // The result is not checked: a sub-type still at 255 matches neither case below, and the
        // board is then asked for as type 14.
        OAM_com_getbrdsubtype(board.nodeNo, board.brdNo, kMixM3g, &subType, log);
        if (subType == 2)
            capType = kMixXoip;
        else if (subType == 3)
            capType = kDsp;
    }
    if (OAM_com_getspeccap(board.nodeNo, board.brdNo, capType, &cap, log, 1) != 0)
        return;
    // An XOIP capability type gives NO whatever the field holds. So an M3G board of sub-type 2
    // shows NO, while one of sub-type 3 is read as DSP and shows YES if TwoTrackCap is not 0.
    hasTwoTrackCap = (capType == kDsp || capType == kMixM3g) && cap.TwoTrackCap != 0;
    table_->setRowCount(1);
    table_->setItem(0, 0, fixedItem(tr("Two Track Cap")));
    table_->setItem(0, 1, fixedItem(hasTwoTrackCap ? tr("YES") : tr("NO")));
}

void Ruv_XOIP_BrdMixtureCfgTabPage::setXOIPMixture(bool)
{
    // The slot is public and can be called without the button, so the gate is asked here too.
    if (!setGate_->open())
        return;
    MIX_PARAM mix{};
    mix.MixType = static_cast<uint8_t>(combo_->codeOr(0));
    // Waits for the MC: a refusal or no answer says so with the reason,
    // success only once the MC answered it.
    const bool m3g = board.brdType == kMixM3g;
    const QString node = QString::number(board.nodeNo);
    const QString brd = QString::number(board.brdNo);
    const QString failure = m3g ? tr("Info: Set M3G[%1.%2] Mix failure!") : tr("Info: Set XOIP[%1.%2] Mix failure!");
    const QString success = m3g ? tr("Info: Set M3G[%1.%2] Mix Success!") : tr("Info: Set XOIP[%1.%2] Mix Success!");
    // The two-argument arg fills both places at once, and the new %1 is appended only afterwards,
    // so it stays free for the reason: node 3, slot 5 gives "Info: Set XOIP[3.5] Mix failure!" and
    // a second line holding %1.
    RuvWriteReport::tellOne(OAM_com_setmixparm(board.nodeNo, board.brdNo, board.brdType, &mix, 0, 0),
                   failure.arg(node, brd) + QStringLiteral("\n%1"), success.arg(node, brd));
}

void Ruv_XOIP_BrdMixtureCfgTabPage::ProcRUV_EVT_COM_GETMIXPARM(const OAM_EVT_DATA *pEvtData)
{
    // The board may have changed since the request, so the answer is held against the record as it
    // is now; one for the board before is dropped.
    const RuvBoardAddress shown = RuvBoardAddress::of(board.nodeNo, board.brdNo, board.brdType);
    if (!shown.owns(pEvtData))
        return;
    // The payload comes whatever the result: only an answer of success is
    // shown, and a type no item stands for shows nothing.
    if (pEvtData->result != 0 || !pEvtData->payload) {
        combo_->selectNone();
        return;
    }
    combo_->selectCode(static_cast<const MIX_PARAM *>(pEvtData->payload)->MixType);
}

void Ruv_XOIP_BrdMixtureCfgTabPage::retranslateUi()
{
    label_->setText(tr("Mix Type"));
    setButton_->setText(tr("Set"));
}

void Ruv_XOIP_BrdMixtureCfgTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
