/*
 * Shows and writes the MC's parameter lists, in which each entry carries a ParmId and a value.
 * Loads turn a list into combo boxes and edits, and the apply methods turn these back into entries
 * and report the MC's result. Each group has a flag telling whether a read was shown and a gate
 * that combines the flag with the state of its fields; the gate must be updated after the flag
 * changes. Apply asks for confirmation before writing, while Default asks, reads, shows and then
 * writes through the same apply method, so the gate rules that path too.
 */
#include "mcextendtab.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include <telvord.h>

#include "ruv.h"
#include "ruvdevmanager.h"
#include "unitconfig.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// Has to equal the literal context in the QT_TRANSLATE_NOOP entries below, since the translations
// are looked up under it.
constexpr const char *kExtendContext = "McExtendTab";
// Lowest and highest node count accepted, both inclusive; used for the edit's limit and again
// before the write.
constexpr int kMinMaxNode = 2;
constexpr int kMaxMaxNode = 8;

// The number of each item is the byte exchanged with the MC for AutoCgb, so it must not be
// renumbered to suit the display order.
const QVector<RuvCodeCombo::SourceItem> kAutoCgbItems = {
    {0, QT_TRANSLATE_NOOP("McExtendTab", "Disable")},
    {1, QT_TRANSLATE_NOOP("McExtendTab", "MC is only active block with OAM CIC group of the specified block")},
    {2, QT_TRANSLATE_NOOP("McExtendTab", "Exit the App or App not started, MC automatic block 7 Cic group")},
};
// 1 is "Enabled"; the MC's every other value reads as "Disable".
const QVector<RuvCodeCombo::SourceItem> kSwitchItems = {
    {1, QT_TRANSLATE_NOOP("McExtendTab", "Enabled")},
    {0, QT_TRANSLATE_NOOP("McExtendTab", "Disable")},
};

// Indexed by ParmId, so the order has to follow the ImmediateParm enum. The texts serve as row
// captions and as the names of refused entries in the write report.
const char *const kImmediateCaptions[McExtendTab::kImmediateCount] = {
    QT_TRANSLATE_NOOP("McExtendTab", "Auto Block CIC Group"),
    QT_TRANSLATE_NOOP("McExtendTab", "SS7 Stack Config Clean"),
    QT_TRANSLATE_NOOP("McExtendTab", "Sync Span Status To Signal Status"),
    QT_TRANSLATE_NOOP("McExtendTab", "Max Reconnect"),
    QT_TRANSLATE_NOOP("McExtendTab", "Log Statistic Period"),
};

}  // namespace

McExtendTab::McExtendTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    deferredBox_ = new QGroupBox(this);
    maxNodeCaption_ = new QLabel(deferredBox_);
    maxNode_ = new QLineEdit(deferredBox_);
    maxNode_->setMinimumWidth(120);
    RuvNumberEdit::limit(maxNode_, kMinMaxNode, kMaxMaxNode);
    deferredDefault_ = new QPushButton(deferredBox_);
    deferredApply_ = new QPushButton(deferredBox_);
    auto *maxNodeRow = new QHBoxLayout;
    maxNodeRow->addWidget(maxNodeCaption_);
    maxNodeRow->addWidget(maxNode_);
    auto *deferredColumn = new QVBoxLayout(deferredBox_);
    deferredColumn->addLayout(maxNodeRow);
    deferredColumn->addStretch();
    deferredColumn->addLayout(rightButtonRow({deferredDefault_, deferredApply_}));

    immediateBox_ = new QGroupBox(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setSpacing(20);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The loop variable is the ParmId: 0 to 2 become combo boxes, 3 and 4 become edits. Edits are
    // stored from index 0, so parameter 4 lands in numbers_[4 - 3], that is numbers_[1].
    for (int parm = 0; parm < kImmediateCount; ++parm) {
        captions_[parm] = new QLabel(immediateBox_);
        QWidget *field = nullptr;
        if (parm < kChoiceCount) {
            auto *box = new RuvCodeCombo(immediateBox_);
            // Wide enough for its longest choice; the form puts it under its
            // caption when both do not fit side by side.
            box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            choices_[parm] = box;
            field = box;
        } else {
            // One byte of the parameter record each.
            numbers_[parm - kChoiceCount] = new QLineEdit(immediateBox_);
            // The value travels in the single byte raw[0], hence the limit of 255.
            RuvNumberEdit::limit(numbers_[parm - kChoiceCount], 0, 255);
            field = numbers_[parm - kChoiceCount];
        }
        form->addRow(captions_[parm], field);
    }
    immediateDefault_ = new QPushButton(immediateBox_);
    immediateApply_ = new QPushButton(immediateBox_);
    auto *immediateColumn = new QVBoxLayout(immediateBox_);
    immediateColumn->addLayout(form);
    immediateColumn->addLayout(rightButtonRow({immediateDefault_, immediateApply_}));

    // One box above the other: under the dialog's size cap only the height scrolls.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(deferredBox_);
    layout->addWidget(immediateBox_);

    // Apply sends every choice and number: not before a read showed them,
    // nor while a box shows none or an edit holds no whole byte.
    immediateGate_ = new RuvSetGate(immediateApply_, QVector<RuvCodeCombo *>(choices_.begin(), choices_.end()), this);
    // The lambda captures this and not the flag's value, so each check sees the current
    // immediateRead_.
    RuvNumberEdit::requireComplete(immediateGate_, QVector<QLineEdit *>(numbers_.begin(), numbers_.end()),
                                   [this] { return immediateRead_; });
    // No combo boxes in this group: the gate depends on the node number edit and deferredRead_
    // alone.
    deferredGate_ = new RuvSetGate(deferredApply_, {}, this);
    RuvNumberEdit::requireComplete(deferredGate_, {maxNode_}, [this] { return deferredRead_; });

    connect(deferredDefault_, &QPushButton::clicked, this, &McExtendTab::loadDefferDefaultCfg);
    connect(deferredApply_, &QPushButton::clicked, this, &McExtendTab::saveDefferCfg);
    connect(immediateDefault_, &QPushButton::clicked, this, &McExtendTab::loadImmediateDefaultCfg);
    connect(immediateApply_, &QPushButton::clicked, this, &McExtendTab::saveImmediateCfg);
    // Last, because it fills the combo boxes and sets text on the widgets created above.
    retranslateUi();
}

void McExtendTab::retranslateUi()
{
    deferredBox_->setTitle(tr("Defferred config"));
    immediateBox_->setTitle(tr("Immediate config"));
    maxNodeCaption_->setText(tr("Maximum Node Number"));
    for (int parm = 0; parm < kImmediateCount; ++parm)
        captions_[parm]->setText(tr(kImmediateCaptions[parm]));
    // Filled once; later language changes re-translate them in place.
    if (choices_[AutoCgb]->count() == 0) {
        // Done only while the box is empty, as filling again on a language change could lose the
        // user's selection.
        choices_[AutoCgb]->setSourceItems(kExtendContext, kAutoCgbItems);
        for (int parm : {StackConfigClean, SyncSpanStatusToSignalStatus})
            choices_[parm]->setSourceItems(kExtendContext, kSwitchItems);
    }
    for (QPushButton *button : {deferredDefault_, immediateDefault_})
        button->setText(tr("Default"));
    for (QPushButton *button : {deferredApply_, immediateApply_})
        button->setText(tr("Apply"));
}

void McExtendTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// ---- immediate parameters ----------------------------------------------------------

bool McExtendTab::readImmediate(int flag, std::vector<MC_IMMEDIATE_PARAM> *list) const
{
    // Gives the call a zeroed buffer of kParamListRoom entries to write into; the list is cut to
    // the real number afterwards.
    list->assign(kParamListRoom, MC_IMMEDIATE_PARAM{});
    uint16_t count = 0;
    if (OAM_mc_getimmediateparms(static_cast<unsigned char>(flag), &count, list->data(), 1) != 0) {
        errorMsgBoxText(tr("Error: failed to get MC's extend immediate configure![%1]").arg(telvordFailureText()));
        // Leaves no blank entries behind: their ParmId of 0 would pass for AutoCgb.
        list->clear();
        return false;
    }
    // Drops the unused tail, so a count of 5 leaves five entries when there is room for them.
    // Taking the smaller number keeps a count above the room from adding entries the MC never
    // wrote.
    list->resize(std::min<std::size_t>(count, list->size()));
    return true;
}

// Clears the whole group first and then fills in what the list holds, so a parameter missing from
// the answer stays blank instead of keeping its old value. An empty list thus differs from null
// only in the read flag.
void McExtendTab::showImmediate(const std::vector<MC_IMMEDIATE_PARAM> *list)
{
    // What the MC did not send shows nothing (and keeps Apply shut).
    immediateRead_ = list != nullptr;
    for (RuvCodeCombo *box : choices_)
        box->selectNone();
    for (QLineEdit *edit : numbers_)
        edit->clear();
    if (list) {
        // Entries are matched by ParmId, not by position, so their order does not matter. An id of
        // 5 or more has no field here and is passed over.
        for (const MC_IMMEDIATE_PARAM &p : *list) {
            const uint8_t value = p.u.raw[0];
            if (p.ParmId == AutoCgb)
                choices_[AutoCgb]->selectCode(value);  // beyond the entries: none
            else if (p.ParmId < kChoiceCount)
                choices_[p.ParmId]->selectCode(value == 1 ? 1 : 0);
            else if (p.ParmId < kImmediateCount)
                numbers_[p.ParmId - kChoiceCount]->setText(QString::number(value));
        }
    }
    // The flag is a plain member without a signal, so the gate has to be told to look again.
    immediateGate_->update();
}

// A failed read is passed on as null, which empties the group and shuts its Apply.
void McExtendTab::loadImmediateCfg(int flag)
{
    RuvFormReads::Filling filling(reads_);
    std::vector<MC_IMMEDIATE_PARAM> list;
    showImmediate(readImmediate(flag, &list) ? &list : nullptr);
}

void McExtendTab::applyImmediateCfg()
{
    // Nothing is sent that the page does not show whole.
    if (!immediateGate_->open())
        return;
    // Holds the full set, because every parameter is sent on each write and not just the changed
    // ones.
    MC_IMMEDIATE_PARAM entries[kImmediateCount] = {};
    for (int parm = 0; parm < kImmediateCount; ++parm) {
        entries[parm].ParmId = static_cast<uint16_t>(parm);
        // One byte for either kind of field. A switch that was read as 7 was shown as "Disable"
        // and therefore goes back as 0.
        entries[parm].u.raw[0] = static_cast<uint8_t>(
            parm < kChoiceCount ? choices_[parm]->codeOr(0) : RuvNumberEdit::value(numbers_[parm - kChoiceCount]).value_or(0));
    }
    // Cleared: results Telvord leaves unwritten read as accepted, never as garbage.
    uint16_t results[kImmediateCount] = {};
    // Every item's result counts: the MC keeps none it refused.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    // Two levels of outcome: the return value is for the call as a whole, results has one code per
    // entry in the order sent.
    const int result = OAM_mc_setimmediateparms(kImmediateCount, entries, results);
    reportParameterList(report, result, results, kImmediateCount,
                        [](int entry) { return McExtendTab::tr(kImmediateCaptions[entry]); });
    // A change in force needs no word; anything else is told.
    if (report.succeeded())
        return;
    // Reached on any failure. When the call itself went through and only single entries were
    // refused, the values in force are read again below; when the call failed, the page keeps what
    // the user entered.
    report.tell(QString(), tr("Error: failed to set MC's extend immediate configure!"));
    // The page shows what the MC holds now, not what it refused.
    if (result == 0)
        loadImmediateCfg(0);
}

// The gate is asked here so that no question appears for a group that cannot be sent;
// applyImmediateCfg asks again because it is public and can be called directly.
void McExtendTab::saveImmediateCfg()
{
    RuvWriteHold hold(reads_);
    if (immediateGate_->open() && confirmUnitChange())
        applyImmediateCfg();
}

void McExtendTab::loadImmediateDefaultCfg()
{
    RuvWriteHold hold(reads_);
    if (!confirmUnitChange())
        return;
    // Only defaults the MC has told are written; a failed read (reported)
    // leaves the group as it was.
    std::vector<MC_IMMEDIATE_PARAM> defaults;
    if (!readImmediate(1, &defaults))
        return;
    // Must come before the write, which takes its values from the widgets. If the defaults lack a
    // parameter, its field stays blank, the gate stays shut and nothing is sent.
    showImmediate(&defaults);
    applyImmediateCfg();
}

// ---- maximum node number ----------------------------------------------------------

bool McExtendTab::readDeferred(int flag, int *maximum) const
{
    // Only the first entry is used. An answer with no entries counts as no value, and *maximum is
    // set only when true is returned.
    std::vector<MC_DEFERRED_PARAM> list(kParamListRoom);
    uint16_t count = 0;
    if (OAM_mc_getdeferredparms(static_cast<unsigned char>(flag), &count, list.data(),
                                static_cast<unsigned char>(log2FileFlag)) != 0) {
        errorMsgBoxText(tr("Error: failed to get MC's extend deferredp configure![%1]").arg(telvordFailureText()));
        return false;
    }
    if (count == 0)
        return false;
    // The MC's list has the one parameter.
    *maximum = list[0].Values.MaxNodeNum;
    return true;
}

// Sets the flag and the edit together before updating the gate, so the gate never judges a new
// flag against an old number.
void McExtendTab::loadDeferredCfg(int flag)
{
    RuvFormReads::Filling filling(reads_);
    int maximum = 0;
    deferredRead_ = readDeferred(flag, &maximum);
    if (deferredRead_)
        maxNode_->setText(QString::number(maximum));
    else
        maxNode_->clear();
    deferredGate_->update();
}

// Uses the manager that was set or else the main window's. With no manager or no node table the
// answer is -1, which is below every maximum, so the check in applyDeferredCfg then holds nothing
// back.
int McExtendTab::largestKnownNode() const
{
    CRuvDevManager *manager = RuvConsoleWindow::devManager(devManager_);
    if (!manager || !manager->nodeInfo)
        return -1;
    int largest = -1;
    // Runs upwards and overwrites the last hit, so the largest wins: with nodes 0, 2 and 5 present
    // the result is 5. Gaps do no harm.
    for (int node = 0; node < OAM_MAX_NODES; ++node)
        if (manager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(node)).exist)
            largest = node;
    return largest;
}

// Sends the number in the edit after two checks, its range and the nodes already known. Each
// refusal shows its own message and leaves the MC unwritten.
void McExtendTab::applyDeferredCfg()
{
    const std::optional<qint64> typed = RuvNumberEdit::value(maxNode_);
    if (!deferredGate_->open() || !typed)
        return;
    const auto maximum = static_cast<uint8_t>(*typed);
    if (maximum < kMinMaxNode || maximum > kMaxMaxNode) {
        // The bounds are written out in the text, so a change of kMinMaxNode or kMaxMaxNode needs
        // a new message and new translations.
        errorMsgBoxText(tr("Error: MC's maximum nodes number is [2-8]!"));
        return;
    }
    // Nodes 0 to maximum - 1 are admitted: none known may lie beyond.
    const int largest = largestKnownNode();
    // Numbers start at 0, so equality is already too much: with node 5 known, a maximum of 5
    // admits 0 to 4 and is refused, while 6 passes.
    if (largest >= maximum) {
        // A single arg is enough, since it replaces every %1 in the text with the same number.
        errorMsgBoxText(tr("Error: The MC of the current largest node number is %1, please set the maximum number of "
                           "nodes is greater than %1 or delete node[%1].")
                            .arg(largest));
        return;
    }
    MC_DEFERRED_PARAM entry{};
    entry.ParmId = 0;
    entry.Values.MaxNodeNum = maximum;
    // Zeroed for the same reason as the results of the immediate write.
    uint16_t result = 0;
    RuvWriteReport report;
    reportParameterList(report, OAM_mc_setdeferredparms(1, &entry, &result), &result, 1,
                        [this](int) { return maxNodeCaption_->text(); });
    report.tell(tr("Info: Setup success, but need to restart MC!"), tr("Error: failed to set MC's maximum nodes number!"));
}

void McExtendTab::saveDefferCfg()
{
    RuvWriteHold hold(reads_);
    if (deferredGate_->open() && confirmUnitChange())
        applyDeferredCfg();
}

// Shows the MC's default and sends it through applyDeferredCfg, so a default is held to the range
// and to the known nodes like a typed number.
void McExtendTab::loadDefferDefaultCfg()
{
    RuvWriteHold hold(reads_);
    if (!confirmUnitChange())
        return;
    // A failed read (reported) leaves the field as it was.
    int maximum = 0;
    if (!readDeferred(1, &maximum))
        return;
    // Set only after a successful read, and before the gate update: applyDeferredCfg would return
    // without writing if the gate were still shut.
    deferredRead_ = true;
    maxNode_->setText(QString::number(maximum));
    deferredGate_->update();
    applyDeferredCfg();
}
