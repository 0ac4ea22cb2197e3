/*
 * Builds a settings page with an immediate and a deferred group and moves their records between
 * its edits and one PRD unit through the OAM_prd calls. Two field tables tie the edits to offsets
 * in the records, so showing and collecting values go through RuvRecordEdits. The unit comes from
 * updatePrdNo, which has to run before a load or a write. Loads and schemes fill the page under a
 * Filling on reads_, while Apply and Default take a RuvWriteHold on the same object and ask
 * confirmUnitChange before they send. A successful immediate write is silent; a successful
 * deferred one tells that a restart is needed.
 */
#include "prdadvancedtab.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstddef>
#include <cstring>

#include "ruv.h"
#include "unitconfig.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// The longer record must hold exactly the plain one's bytes in front of Version. The field table's
// offsets are taken from the plain record but applied to the longer one, and Default copies that
// front part out. A field added to one record alone stops the build here.
static_assert(offsetof(PRD_IMMEDIATE_CFG_MORE, Version) == sizeof(PRD_IMMEDIATE_CFG));

// Caption, offset and width in bytes of each edit. The position in the table is the index
// immediateEdit() takes, so index 2 is the keep-alive cycle; inserting a row shifts those after
// it. The captions are only marked for translation here and stay in the source language.
const QVector<RecordField> kPrdImmediateFields = {
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Print to Local"), offsetof(PRD_IMMEDIATE_CFG, ucPrint2Local), 1},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Print Error Message"), offsetof(PRD_IMMEDIATE_CFG, ucPrntErrMsg), 1},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Keep-Alive Cycle duration"), offsetof(PRD_IMMEDIATE_CFG, usKeepAliveCyc), 2},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Keep-Alive Timeout"), offsetof(PRD_IMMEDIATE_CFG, usKeepAliveTimeoutCyc), 2},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Wait-Response Timeout"), offsetof(PRD_IMMEDIATE_CFG, usWaitRespTimeoutCyc), 2},
};

// Same layout as the immediate table, with a lowest and highest value where a row gives them: the
// three ports take 1 to 65535, so port 0 is refused. Row 0 is also the edit the constructor
// widens.
const QVector<RecordField> kPrdDeferredFields = {
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Send buffer Max Size"), offsetof(PRD_DEFERRED_CFG, ulSendViewMaxSize), 4},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Debug Port"), offsetof(PRD_DEFERRED_CFG, ulDbgPort), 4, 1, 65535},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "APP Port"), offsetof(PRD_DEFERRED_CFG, ulAPPPort), 4, 1, 65535},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "APP Number"), offsetof(PRD_DEFERRED_CFG, usAPPNum), 2},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "KESTRUN Number"), offsetof(PRD_DEFERRED_CFG, usKESTRUNNum), 2},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "DSP Port"), offsetof(PRD_DEFERRED_CFG, ulDSPPort), 4, 1, 65535},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Receive Queue Data Size"), offsetof(PRD_DEFERRED_CFG, ulRecQueueDataSize), 4},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Receive Queue Message Number"), offsetof(PRD_DEFERRED_CFG, ulRecQueueMsgNum), 4},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Send Queue Data Size"), offsetof(PRD_DEFERRED_CFG, ulSendQueueDataSize), 4},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "Send Queue Message Number"), offsetof(PRD_DEFERRED_CFG, ulSendQueueMsgNum), 4},
};

// What a scheme sets; every other field keeps the unit's current value.
struct SchemeValues {
    // Untranslated button text; retranslateUi looks it up again for each language.
    const char *button;
    uint32_t sendViewMaxSize;
    uint16_t appNum;
    uint16_t kestrunNum;
    uint32_t recQueueDataSize;
    uint32_t sendQueueDataSize;
};
// Indexed by Scheme, so the rows must keep the enumerators' order. The size comes from
// SchemeCount: a new enumerator without a row here would get zeroed values and no button text.
const SchemeValues kSchemes[PrdAdvancedTab::SchemeCount] = {
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "300 channels"), 128000, 5, 1, 200000, 200000},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "600 channels"), 262144, 10, 2, 262144, 262144},
    {QT_TRANSLATE_NOOP("PrdAdvancedTab", "more channels"), 262144, 20, 5, 524288, 524288},
};

}  // namespace

// Builds the widgets first, then the connections and gates, and sets the texts last. Nothing is
// read from a unit here, since prdNo_ is still -1; the file information is not used.
PrdAdvancedTab::PrdAdvancedTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    immediateBox_ = new QGroupBox(this);
    versionCaption_ = new QLabel(immediateBox_);
    version_ = new QLineEdit(immediateBox_);
    // The first argument is the translation context and must match the one in the table's
    // QT_TRANSLATE_NOOP, or the captions would not be found.
    immediateEdits_ = std::make_unique<RuvRecordEdits>("PrdAdvancedTab", kPrdImmediateFields, immediateBox_);
    for (int i = 0; i < immediateEdits_->count(); ++i)
        immediateEdits_->edit(i)->setMinimumWidth(140);
    immediateDefault_ = new QPushButton(immediateBox_);
    immediateApply_ = new QPushButton(immediateBox_);
    auto *immediateForm = new QFormLayout;
    immediateForm->setLabelAlignment(Qt::AlignRight);
    immediateForm->setSpacing(20);
    immediateForm->addRow(versionCaption_, version_);
    immediateEdits_->addRows(immediateForm);
    auto *immediateColumn = new QVBoxLayout(immediateBox_);
    immediateColumn->addLayout(immediateForm);
    immediateColumn->addStretch();
    immediateColumn->addLayout(rightButtonRow({immediateDefault_, immediateApply_}));

    deferredBox_ = new QGroupBox(this);
    schemeBox_ = new QGroupBox(deferredBox_);
    auto *schemeColumn = new QVBoxLayout(schemeBox_);
    // The reference to the pointer makes the assignment below land in the member array; a plain
    // copy would leave schemes_ null for the connections further down.
    for (QPushButton *&button : schemes_) {
        button = new QPushButton(schemeBox_);
        schemeColumn->addWidget(button);
    }
    optionsBox_ = new QGroupBox(deferredBox_);
    deferredEdits_ = std::make_unique<RuvRecordEdits>("PrdAdvancedTab", kPrdDeferredFields, optionsBox_);
    deferredEdits_->edit(0)->setMinimumWidth(100);
    auto *grid = new QGridLayout(optionsBox_);
    deferredEdits_->addRows(grid, 0);
    deferredDefault_ = new QPushButton(deferredBox_);
    deferredApply_ = new QPushButton(deferredBox_);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(schemeBox_);
    boxes->addWidget(optionsBox_);
    auto *deferredColumn = new QVBoxLayout(deferredBox_);
    deferredColumn->addLayout(boxes);
    deferredColumn->addStretch();
    deferredColumn->addLayout(rightButtonRow({deferredDefault_, deferredApply_}));

    // One box above the other: under the dialog's size cap only the height scrolls.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(deferredBox_);
    layout->addWidget(immediateBox_);

    connect(immediateDefault_, &QPushButton::clicked, this, &PrdAdvancedTab::loadImmediateDefaultCfg);
    connect(immediateApply_, &QPushButton::clicked, this, &PrdAdvancedTab::saveImmediateCfg);
    connect(schemes_[Channels300], &QPushButton::clicked, this, &PrdAdvancedTab::loadS300ChansCfg);
    connect(schemes_[Channels600], &QPushButton::clicked, this, &PrdAdvancedTab::loadS600ChansCfg);
    connect(schemes_[ChannelsMore], &QPushButton::clicked, this, &PrdAdvancedTab::loadSMoreChansCfg);
    connect(deferredDefault_, &QPushButton::clicked, this, &PrdAdvancedTab::loadDeferredDefaultCfg);
    connect(deferredApply_, &QPushButton::clicked, this, &PrdAdvancedTab::saveDeferredCfg);
    // Apply writes what a read showed: shut until one did and while an edit
    // holds no whole number of its range.
    immediateEdits_->gateWrite(immediateApply_, this);
    deferredEdits_->gateWrite(deferredApply_, this);
    // Must follow the creation of every widget, since it sets text on all of them through their
    // members.
    retranslateUi();
}

// Defined here and not in the header, where RuvRecordEdits is only declared: the unique_ptr
// members need the complete type to delete it.
PrdAdvancedTab::~PrdAdvancedTab() = default;

QLineEdit *PrdAdvancedTab::immediateEdit(int field) const { return immediateEdits_->edit(field); }
QLineEdit *PrdAdvancedTab::deferredEdit(int field) const { return deferredEdits_->edit(field); }

void PrdAdvancedTab::retranslateUi()
{
    immediateBox_->setTitle(tr("Immediate Config"));
    deferredBox_->setTitle(tr("Defferred Config"));
    schemeBox_->setTitle(tr("Scheme"));
    optionsBox_->setTitle(tr("Options"));
    versionCaption_->setText(tr("Software Version"));
    immediateEdits_->retranslate();
    deferredEdits_->retranslate();
    // tr() on a class member looks in the PrdAdvancedTab context, the one the scheme texts were
    // marked with.
    for (int s = 0; s < SchemeCount; ++s)
        schemes_[s]->setText(tr(kSchemes[s].button));
    for (QPushButton *button : {immediateDefault_, deferredDefault_})
        button->setText(tr("Default"));
    for (QPushButton *button : {immediateApply_, deferredApply_})
        button->setText(tr("Apply"));
}

void PrdAdvancedTab::changeEvent(QEvent *event)
{
    // Qt sends this event when the translators change, so an open page switches its language
    // without being rebuilt. The values in the edits are not touched.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Stores the number only. The edits and the kept records still belong to the previous unit until a
// load runs, so a change of unit has to be followed by loadImmediateCfg and loadDeferredCfg.
void PrdAdvancedTab::updatePrdNo(int prdno) { prdNo_ = prdno; }

// ---- immediate configuration -------------------------------------------------------

bool PrdAdvancedTab::readImmediate(int flag, PRD_IMMEDIATE_CFG_MORE *cfg) const
{
    // The flag goes to the unit call as it is: 0 asks for the values in force, 1 for the defaults.
    // unit() narrows prdNo_ to the one byte the call takes.
    return readRecord(cfg, [this, flag](PRD_IMMEDIATE_CFG_MORE *r) {
        return OAM_prd_getimmediatecfg_more(unit(), static_cast<unsigned char>(flag), r,
                                            static_cast<unsigned char>(log2FileFlag));
    });
}

void PrdAdvancedTab::loadImmediateCfg(int getflag)
{
    // Lives until the function returns, so it covers both the read and the showing of its result.
    RuvFormReads::Filling filling(reads_);
    PRD_IMMEDIATE_CFG_MORE cfg{};
    const bool read = readImmediate(getflag, &cfg);
    // Replaced on failure too: the record is then zeroed, so nothing of an earlier unit stays
    // behind. The read flag, not the zeros, tells showWithVersion that there is nothing to show.
    immediate_ = cfg;
    showWithVersion(*immediateEdits_, version_, read, immediate_);
}

// The box names what was written: the page's values or the PRD's defaults.
void PrdAdvancedTab::sendImmediate(const PRD_IMMEDIATE_CFG &cfg, bool defaults)
{
    const QString prd = QString::number(prdNo_);
    RuvWriteReport report;
    // The write itself happens in this statement: the setter's result is the second argument,
    // recorded under the text chosen by defaults.
    report.made(defaults ? tr("PRD[%1]'s default immediate configure information").arg(prd)
                         : tr("PRD[%1]'s immediate configure information").arg(prd),
                OAM_prd_setimmediatecfg(unit(), cfg));
    // A change in force needs no word; a failure is told.
    if (!report.succeeded())
        report.tell(QString(), tr("Error: failed to set PRD[%1]'s immediate configure information!").arg(prd));
}

void PrdAdvancedTab::saveImmediateCfg()
{
    RuvWriteHold hold(reads_);
    // Completeness comes first, so the user is not asked to confirm a change that could not be
    // sent.
    if (!immediateEdits_->complete() || !confirmUnitChange())
        return;
    PRD_IMMEDIATE_CFG cfg{};
    if (immediateEdits_->fill(&cfg))
        sendImmediate(cfg, false);
}

void PrdAdvancedTab::loadImmediateDefaultCfg()
{
    // The defaults' read is part of the write: the unit is the one the page read.
    RuvWriteHold hold(reads_);
    // Asked before the defaults are read, because a yes here leads straight to the write with no
    // further question.
    if (!confirmUnitChange())
        return;
    // A failed read says so and leaves the group as it was: a cleared
    // record never reaches the unit through Default.
    PRD_IMMEDIATE_CFG_MORE defaults{};
    if (!readImmediate(1, &defaults)) {
        errorMsgBoxText(tr("Error: failed get prd[%1]'s default immediate configure information.[%2]")
                            .arg(QString::number(prdNo_), errorText(OAM_sr_lasterr())));
        return;
    }
    immediate_ = defaults;
    // The page shows the defaults before they are sent, and keeps showing them if the write is
    // then refused.
    showWithVersion(*immediateEdits_, version_, true, immediate_);
    PRD_IMMEDIATE_CFG cfg{};
    // The setter takes the plain record, so only the part in front of Version is copied. The
    // version is shown but not written back. The static_assert at the top guards the length of
    // this copy.
    std::memcpy(&cfg, &immediate_, sizeof cfg);
    sendImmediate(cfg, true);
}

// ---- deferred configuration --------------------------------------------------------

bool PrdAdvancedTab::readDeferred(int flag, PRD_DEFERRED_CFG *cfg) const
{
    return readRecord(cfg, [this, flag](PRD_DEFERRED_CFG *r) {
        return OAM_prd_getdeferredcfg(unit(), static_cast<unsigned char>(flag), r,
                                      static_cast<unsigned char>(log2FileFlag));
    });
}

// The failure text has to be a literal marked with QT_TR_NOOP, since tr() here gets only a pointer
// and the translation tools could not collect it from this call.
bool PrdAdvancedTab::readDeferredOrSay(int flag, PRD_DEFERRED_CFG *cfg, const char *failure) const
{
    if (readDeferred(flag, cfg))
        return true;
    errorMsgBoxText(tr(failure).arg(QString::number(prdNo_), errorText(OAM_sr_lasterr())));
    return false;
}

void PrdAdvancedTab::loadDeferredCfg(int flag)
{
    RuvFormReads::Filling filling(reads_);
    // Reads straight into the kept record, which a failure leaves zeroed. The scheme and Default
    // paths use a local record instead, because they must keep the old values when their read
    // fails.
    const bool read = readDeferred(flag, &deferred_);
    deferredEdits_->showRead(read, &deferred_);
}

// Lays a scheme's five values over a fresh read of the unit. With Channels300 the send buffer
// becomes 128000, the APP number 5, the KESTRUN number 1 and both queue data sizes 200000, while
// the ports and the queue message numbers stay as the unit has them. Edits typed but not applied
// are replaced by this read.
void PrdAdvancedTab::loadScheme(Scheme scheme)
{
    // Over the unit's current values only: a failed read says so and
    // changes nothing. The read fills what Apply carries.
    RuvFormReads::Filling filling(reads_);
    PRD_DEFERRED_CFG current{};
    if (!readDeferredOrSay(0, &current, QT_TR_NOOP("Error: failed get prd[%1]'s deferred configure information.[%2]")))
        return;
    deferred_ = current;
    const SchemeValues &v = kSchemes[scheme];
    deferred_.ulSendViewMaxSize = v.sendViewMaxSize;
    deferred_.usAPPNum = v.appNum;
    deferred_.usKESTRUNNum = v.kestrunNum;
    deferred_.ulRecQueueDataSize = v.recQueueDataSize;
    deferred_.ulSendQueueDataSize = v.sendQueueDataSize;
    // Shown only; the values reach the unit when saveDeferredCfg collects them from the edits.
    deferredEdits_->show(&deferred_);
}

void PrdAdvancedTab::loadS300ChansCfg() { loadScheme(Channels300); }
void PrdAdvancedTab::loadS600ChansCfg() { loadScheme(Channels600); }
void PrdAdvancedTab::loadSMoreChansCfg() { loadScheme(ChannelsMore); }

// Sends deferred_ as it stands, so a caller must have put the record to write there first. Both
// callers do so only after their fill or read succeeded.
void PrdAdvancedTab::sendDeferred(bool defaults)
{
    const QString prd = QString::number(prdNo_);
    RuvWriteReport report;
    report.made(defaults ? tr("PRD[%1]'s default deferred configure information").arg(prd)
                         : tr("PRD[%1]'s deferred configure information").arg(prd),
                OAM_prd_setdeferredcfg(unit(), deferred_));
    report.tell(tr("Info: Setup success, but need to restart PRD!"),
                tr("Error: failed to set PRD[%1]'s deferred configure information!").arg(prd));
}

void PrdAdvancedTab::saveDeferredCfg()
{
    RuvWriteHold hold(reads_);
    if (!deferredEdits_->complete() || !confirmUnitChange())
        return;
    // Filled apart from deferred_, so a fill that fails leaves the kept record as it was.
    PRD_DEFERRED_CFG cfg{};
    if (!deferredEdits_->fill(&cfg))
        return;
    deferred_ = cfg;
    sendDeferred(false);
}

// Confirms, reads the defaults with flag 1, shows them and sends them in one go. Unlike a scheme,
// which waits for Apply, this writes at once; a failed read ends it before the page or deferred_
// changes.
void PrdAdvancedTab::loadDeferredDefaultCfg()
{
    RuvWriteHold hold(reads_);
    if (!confirmUnitChange())
        return;
    PRD_DEFERRED_CFG defaults{};
    if (!readDeferredOrSay(1, &defaults,
                           QT_TR_NOOP("Error: failed get prd[%1]'s default deferred configure information.[%2]")))
        return;
    deferred_ = defaults;
    deferredEdits_->show(&deferred_);
    sendDeferred(true);
}
