/*
 * Shows and writes two configuration records of the MC, each in its own group with a Default and
 * an Apply button. The loads fetch a record through readImmediate or readDeferred, keep it in
 * immediate_ or deferred_ and put it into the edits. Apply goes the other way: the edits fill a
 * fresh record, which sendImmediate or sendDeferred passes to the MC, reporting the outcome.
 * Default joins both directions: it reads the MC's defaults, shows them and writes them back.
 * Apply needs a read shown first, whereas Default does its own.
 */
#include "mcadvancedtab.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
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

// A read's record begins with the record a write sends.
static_assert(offsetof(MC_IMMEDIATE_CFG_MORE, Version) == sizeof(MC_IMMEDIATE_CFG));

// Each row gives a caption, the field's offset in the record and its width in bytes. The row's
// position is the index immediateEdit takes, so 3 is the keep-alive cycle, and inserting a row
// shifts those after it. QT_TRANSLATE_NOOP only marks the text for translation; the table holds
// the source string.
const QVector<RecordField> kImmediateFields = {
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Print to Local"), offsetof(MC_IMMEDIATE_CFG, ucPrint2Local), 1},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Print ToneEvent"), offsetof(MC_IMMEDIATE_CFG, ucPrintToneEvent), 1},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Print Error Message"), offsetof(MC_IMMEDIATE_CFG, ucPrntErrMsg), 1},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Keep-Alive Cycle duration"), offsetof(MC_IMMEDIATE_CFG, usKeepAliveCyc), 2},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Keep-Alive Timeout"), offsetof(MC_IMMEDIATE_CFG, usKeepAliveTimeoutCyc), 2},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Wait-Response Timeout"), offsetof(MC_IMMEDIATE_CFG, usWaitRespTimeoutCyc), 2},
};

// The two ports carry an explicit range, 1 to 65535, because their four bytes could hold far
// larger numbers; the other rows leave the limits to RecordField. Position is the index here too:
// deferredEdit(1) is the debug port.
const QVector<RecordField> kDeferredFields = {
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Send buffer Max Size"), offsetof(MC_DEFERRED_CFG, ulSendViewMaxSize), 4},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Debug Port"), offsetof(MC_DEFERRED_CFG, ulDbgPort), 4, 1, 65535},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "APP Port"), offsetof(MC_DEFERRED_CFG, ulAPPPort), 4, 1, 65535},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "APP Number"), offsetof(MC_DEFERRED_CFG, usAPPNum), 2},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "PRD APP Number"), offsetof(MC_DEFERRED_CFG, usPRDAPPNum), 2},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "KESTRUN Number"), offsetof(MC_DEFERRED_CFG, usKESTRUNNum), 2},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Receive Queue Data Size"), offsetof(MC_DEFERRED_CFG, ulRecQueueDataSize), 4},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Receive Queue Message Number"), offsetof(MC_DEFERRED_CFG, ulRecQueueMsgNum), 4},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Send Queue Data Size"), offsetof(MC_DEFERRED_CFG, ulSendQueueDataSize), 4},
    {QT_TRANSLATE_NOOP("McAdvancedTab", "Send Queue Message Number"), offsetof(MC_DEFERRED_CFG, ulSendQueueMsgNum), 4},
};

}  // namespace

McAdvancedTab::McAdvancedTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    deferredBox_ = new QGroupBox(this);
    // The context has to match the one in the table's QT_TRANSLATE_NOOP entries, or the captions
    // would not be found in the translations.
    deferredEdits_ = std::make_unique<RuvRecordEdits>("McAdvancedTab", kDeferredFields, deferredBox_);
    deferredDefault_ = new QPushButton(deferredBox_);
    deferredApply_ = new QPushButton(deferredBox_);
    auto *deferredForm = new QFormLayout;
    deferredForm->setLabelAlignment(Qt::AlignRight);
    deferredEdits_->addRows(deferredForm);
    auto *deferredColumn = new QVBoxLayout(deferredBox_);
    deferredColumn->addLayout(deferredForm);
    deferredColumn->addStretch();
    deferredColumn->addLayout(rightButtonRow({deferredDefault_, deferredApply_}));

    immediateBox_ = new QGroupBox(this);
    versionCaption_ = new QLabel(immediateBox_);
    // Kept apart from immediateEdits_ because the version is no part of what is written:
    // MC_IMMEDIATE_CFG ends where Version begins.
    version_ = new QLineEdit(immediateBox_);
    immediateEdits_ = std::make_unique<RuvRecordEdits>("McAdvancedTab", kImmediateFields, immediateBox_);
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

    // One box above the other: under the dialog's size cap only the height scrolls.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(deferredBox_);
    layout->addWidget(immediateBox_);

    connect(deferredDefault_, &QPushButton::clicked, this, &McAdvancedTab::loadDefferDefaultCfg);
    connect(deferredApply_, &QPushButton::clicked, this, &McAdvancedTab::saveDefferCfg);
    connect(immediateDefault_, &QPushButton::clicked, this, &McAdvancedTab::loadImmediateDefaultCfg);
    connect(immediateApply_, &QPushButton::clicked, this, &McAdvancedTab::saveImmediateCfg);

    // Apply writes what a read showed: shut until one did and while an edit
    // holds no whole number of its range.
    deferredEdits_->gateWrite(deferredApply_, this);
    immediateEdits_->gateWrite(immediateApply_, this);
    // Has to come after both groups are built, as it sets text on the boxes, captions and buttons
    // through pointers that have no value before.
    retranslateUi();
}

// Defined here and not in the header, where RuvRecordEdits is only forward declared: unique_ptr
// needs the complete type to delete it.
McAdvancedTab::~McAdvancedTab() = default;

QLineEdit *McAdvancedTab::immediateEdit(int field) const { return immediateEdits_->edit(field); }
QLineEdit *McAdvancedTab::deferredEdit(int field) const { return deferredEdits_->edit(field); }

void McAdvancedTab::retranslateUi()
{
    deferredBox_->setTitle(tr("Defferred config"));
    immediateBox_->setTitle(tr("Immediate config"));
    versionCaption_->setText(tr("Software Version"));
    deferredEdits_->retranslate();
    immediateEdits_->retranslate();
    for (QPushButton *button : {deferredDefault_, immediateDefault_})
        button->setText(tr("Default"));
    for (QPushButton *button : {deferredApply_, immediateApply_})
        button->setText(tr("Apply"));
}

// Qt sends LanguageChange when the application's translators change, so an open page switches
// language without being rebuilt.
void McAdvancedTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The lambda binds flag and the log setting, so readRecord only has to supply the record to fill.
bool McAdvancedTab::readImmediate(int flag, MC_IMMEDIATE_CFG_MORE *cfg) const
{
    return readRecord(cfg, [flag](MC_IMMEDIATE_CFG_MORE *r) {
        return OAM_mc_getimmediatecfg_more(static_cast<unsigned char>(flag), r, static_cast<unsigned char>(log2FileFlag));
    });
}

bool McAdvancedTab::readDeferred(int flag, MC_DEFERRED_CFG *cfg) const
{
    return readRecord(cfg, [flag](MC_DEFERRED_CFG *r) {
        return OAM_mc_getdeferredcfg(static_cast<unsigned char>(flag), r, static_cast<unsigned char>(log2FileFlag));
    });
}

// The record is taken over whether or not the read succeeded, so after a failure immediate_ no
// longer holds the earlier values. The result goes along to the display, which tells a failed read
// from a record of real zeros.
void McAdvancedTab::loadImmediateCfg(int flag)
{
    // Declared first so that it spans both the read and the filling of the edits.
    RuvFormReads::Filling filling(reads_);
    MC_IMMEDIATE_CFG_MORE cfg{};
    const bool read = readImmediate(flag, &cfg);
    immediate_ = cfg;
    showWithVersion(*immediateEdits_, version_, read, immediate_);
}

// Reads straight into deferred_, so a failed load does not keep the previous record.
// loadDefferDefaultCfg uses a local record where the old one has to survive.
void McAdvancedTab::loadDeferredCfg(int flag)
{
    RuvFormReads::Filling filling(reads_);
    const bool read = readDeferred(flag, &deferred_);
    deferredEdits_->showRead(read, &deferred_);
}

// The box names what was written: the page's values or the MC's defaults.
void McAdvancedTab::sendImmediate(const MC_IMMEDIATE_CFG &cfg, bool defaults)
{
    RuvWriteReport report;
    // The MC is written while these arguments are evaluated, so the report already has the result
    // when succeeded is asked below.
    report.made(defaults ? tr("MC's default immediate configure information") : tr("MC's immediate configure information"),
                OAM_mc_setimmediatecfg(cfg));
    // A change in force needs no word; a failure is told.
    if (!report.succeeded())
        report.tell(QString(), tr("Error: failed to set MC's immediate configure information!"));
}

// Sends deferred_ and takes no record, so the caller must have stored the new values there first.
// Unlike the immediate write it also speaks up on success, since the values wait for a restart.
void McAdvancedTab::sendDeferred(bool defaults)
{
    RuvWriteReport report;
    report.made(defaults ? tr("MC's default deferred configure information") : tr("MC's deferred configure information"),
                OAM_mc_setdeferredcfg(deferred_));
    report.tell(tr("Info: Setup success, but need to restart MC!"),
                tr("Error: failed to set MC's deferred configure information!"));
}

// Completeness is tested before the question, so nobody is asked to confirm values that cannot be
// sent. The hold comes before both and lasts until the write has returned.
void McAdvancedTab::saveImmediateCfg()
{
    RuvWriteHold hold(reads_);
    if (!immediateEdits_->complete() || !confirmUnitChange())
        return;
    // Starts from zero, so whatever fill does not set goes out as 0 and not as leftover stack
    // content.
    MC_IMMEDIATE_CFG cfg{};
    if (immediateEdits_->fill(&cfg))
        sendImmediate(cfg, false);
}

// Reads with flag 1, shows the answer and then writes it. The edits are not read back: the record
// sent is copied from the one the MC delivered.
void McAdvancedTab::loadImmediateDefaultCfg()
{
    RuvWriteHold hold(reads_);
    if (!confirmUnitChange())
        return;
    // Only defaults the MC has told are put into effect; a failed read
    // says so and leaves the group as it was.
    MC_IMMEDIATE_CFG_MORE defaults{};
    if (!readImmediate(1, &defaults)) {
        // The error is fetched straight after the failed read, before another OAM call can replace
        // it.
        errorMsgBoxText(tr("Error: failed to get MC's default immediate configure information [%1]!")
                            .arg(errorText(OAM_sr_lasterr())));
        return;
    }
    immediate_ = defaults;
    showWithVersion(*immediateEdits_, version_, true, immediate_);
    MC_IMMEDIATE_CFG cfg{};
    // Bounded by the size of cfg, not of immediate_, so the copy stops just before Version; the
    // static_assert at the top fails the build if the layouts drift apart.
    std::memcpy(&cfg, &immediate_, sizeof cfg);  // the leading part of the read record
    sendImmediate(cfg, true);
}

// deferred_ changes only once fill has succeeded, so edits that cannot be converted leave both the
// stored record and the MC untouched.
void McAdvancedTab::saveDefferCfg()
{
    RuvWriteHold hold(reads_);
    if (!deferredEdits_->complete() || !confirmUnitChange())
        return;
    MC_DEFERRED_CFG cfg{};
    if (!deferredEdits_->fill(&cfg))
        return;
    // Must precede the call below, which sends this member.
    deferred_ = cfg;
    sendDeferred(false);
}

// The defaults are read into a local record first, so declining the question or a failed read
// leaves deferred_ and the edits alone.
void McAdvancedTab::loadDefferDefaultCfg()
{
    RuvWriteHold hold(reads_);
    if (!confirmUnitChange())
        return;
    MC_DEFERRED_CFG defaults{};
    if (!readDeferred(1, &defaults)) {
        errorMsgBoxText(tr("Error: failed to get MC's default deferred configure information [%1]!")
                            .arg(errorText(OAM_sr_lasterr())));
        return;
    }
    deferred_ = defaults;
    // Shown before the write, and not reloaded after it: if the MC refuses, the edits still hold
    // the defaults.
    deferredEdits_->show(&deferred_);
    sendDeferred(true);
}
