#include "mcextendtab.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include <telvord.h>

#include "ruv.h"
#include "ruvdevmanager.h"
#include "unitconfig.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvsetgate.h"

namespace {

constexpr const char *kExtendContext = "McExtendTab";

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

const char *const kImmediateCaptions[McExtendTab::kImmediateCount] = {
    QT_TRANSLATE_NOOP("McExtendTab", "Auto Block CIC Group"),
    QT_TRANSLATE_NOOP("McExtendTab", "SS7 Stack Config Clean"),
    QT_TRANSLATE_NOOP("McExtendTab", "Sync Span Status To Signal Status"),
    QT_TRANSLATE_NOOP("McExtendTab", "Max Reconnect"),
    QT_TRANSLATE_NOOP("McExtendTab", "Log Statistic Period"),
};

// Reports of refused immediate parameters, for the three choices.
const char *const kRefusedChoices[McExtendTab::kChoiceCount] = {
    QT_TRANSLATE_NOOP("McExtendTab", "Error: failed to set MC's Auto Block CIC Group.[%1]\n"),
    QT_TRANSLATE_NOOP("McExtendTab", "Error: failed to set MC's SS7 Stack Config Clean.[%1]\n"),
    QT_TRANSLATE_NOOP("McExtendTab", "Error: failed to set MC's Sync Span Status To Signal Status.[%1]\n"),
};

}  // namespace

McExtendTab::McExtendTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    deferredBox_ = new QGroupBox(this);
    maxNodeCaption_ = new QLabel(deferredBox_);
    maxNode_ = new QLineEdit(deferredBox_);
    maxNode_->setMinimumWidth(120);
    maxNode_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[2-8]")), maxNode_));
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
    for (int parm = 0; parm < kImmediateCount; ++parm) {
        captions_[parm] = new QLabel(immediateBox_);
        QWidget *field = nullptr;
        if (parm < kChoiceCount) {
            auto *box = new RuvCodeCombo(immediateBox_);
            // The long choices stay readable in the list without widening the page.
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(16);
            choices_[parm] = box;
            field = box;
        } else {
            numbers_[parm - kChoiceCount] = new QLineEdit(immediateBox_);
            field = numbers_[parm - kChoiceCount];
        }
        form->addRow(captions_[parm], field);
    }
    immediateDefault_ = new QPushButton(immediateBox_);
    immediateApply_ = new QPushButton(immediateBox_);
    auto *immediateColumn = new QVBoxLayout(immediateBox_);
    immediateColumn->addLayout(form);
    immediateColumn->addLayout(rightButtonRow({immediateDefault_, immediateApply_}));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(deferredBox_);
    layout->addWidget(immediateBox_);

    // Apply sends every choice: not while a box shows none.
    immediateGate_ = new RuvSetGate(immediateApply_, QVector<RuvCodeCombo *>(choices_.begin(), choices_.end()), this);

    connect(deferredDefault_, &QPushButton::clicked, this, &McExtendTab::loadDefferDefaultCfg);
    connect(deferredApply_, &QPushButton::clicked, this, &McExtendTab::saveDefferCfg);
    connect(immediateDefault_, &QPushButton::clicked, this, &McExtendTab::loadImmediateDefaultCfg);
    connect(immediateApply_, &QPushButton::clicked, this, &McExtendTab::saveImmediateCfg);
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

bool McExtendTab::readImmediate(int flag)
{
    std::vector<MC_IMMEDIATE_PARAM> list(kParamListRoom);
    uint16_t count = 0;
    for (RuvCodeCombo *box : choices_)
        box->selectNone();
    if (OAM_mc_getimmediateparms(static_cast<unsigned char>(flag), &count, list.data(), 1) != 0) {
        for (QLineEdit *edit : numbers_)
            edit->clear();
        errorMsgBoxText(tr("Error: failed to get MC's extend immediate configure![%1]").arg(telvordFailureText()));
        return false;
    }
    count = static_cast<uint16_t>(std::min<std::size_t>(count, list.size()));
    for (uint16_t i = 0; i < count; ++i) {
        const MC_IMMEDIATE_PARAM &p = list[i];
        const uint8_t value = p.u.raw[0];
        if (p.ParmId == AutoCgb)
            choices_[AutoCgb]->selectCode(value);  // beyond the entries: none
        else if (p.ParmId < kChoiceCount)
            choices_[p.ParmId]->selectCode(value == 1 ? 1 : 0);
        else if (p.ParmId < kImmediateCount)
            numbers_[p.ParmId - kChoiceCount]->setText(QString::number(value));
    }
    return true;
}

void McExtendTab::loadImmediateCfg(int flag) { readImmediate(flag); }

void McExtendTab::applyImmediateCfg()
{
    // A box without a choice has nothing to send.
    if (!immediateGate_->open())
        return;
    MC_IMMEDIATE_PARAM entries[kImmediateCount] = {};
    for (int parm = 0; parm < kImmediateCount; ++parm) {
        entries[parm].ParmId = static_cast<uint16_t>(parm);
        entries[parm].u.raw[0] = static_cast<uint8_t>(parm < kChoiceCount
                                                          ? choices_[parm]->codeOr(0)
                                                          : typedValue(numbers_[parm - kChoiceCount]->text(), 1));
    }
    // Cleared: results Telvord leaves unwritten read as accepted, never as garbage.
    uint16_t results[kImmediateCount] = {};
    if (OAM_mc_setimmediateparms(kImmediateCount, entries, results) != 0) {
        errorMsgBoxText(tr("Error: failed to set MC's extend immediate configure![%1]").arg(telvordFailureText()));
        return;
    }
    const QString report = refusalReport(results, kChoiceCount, [this](int entry, const QString &reason) {
        return tr(kRefusedChoices[entry]).arg(reason);
    });
    if (!report.isEmpty())
        errorMsgBoxText(report);
}

void McExtendTab::saveImmediateCfg()
{
    if (confirmUnitChange())
        applyImmediateCfg();
}

void McExtendTab::loadImmediateDefaultCfg()
{
    if (!confirmUnitChange())
        return;
    // Only defaults the MC has told are written.
    if (readImmediate(1))
        applyImmediateCfg();
}

// ---- maximum node number ----------------------------------------------------------

bool McExtendTab::readDeferred(int flag)
{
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
    maxNode_->setText(QString::number(list[0].Values.MaxNodeNum));
    return true;
}

void McExtendTab::loadDeferredCfg(int flag) { readDeferred(flag); }

int McExtendTab::largestKnownNode() const
{
    CRuvDevManager *manager = RuvConsoleWindow::devManager(devManager_);
    if (!manager || !manager->nodeInfo)
        return -1;
    int largest = -1;
    for (int node = 0; node < OAM_MAX_NODES; ++node)
        if (manager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(node)).exist)
            largest = node;
    return largest;
}

void McExtendTab::applyDeferredCfg()
{
    const auto maximum = static_cast<uint8_t>(typedValue(maxNode_->text(), 1));
    if (maximum < 2 || maximum > 8) {
        errorMsgBoxText(tr("Error: MC's maximum nodes number is [2-8]!"));
        return;
    }
    // Nodes 0 to maximum - 1 are admitted: none known may lie beyond.
    const int largest = largestKnownNode();
    if (largest >= maximum) {
        errorMsgBoxText(tr("Error: The MC of the current largest node number is %1, please set the maximum number of "
                           "nodes is greater than %1 or delete node[%1].")
                            .arg(largest));
        return;
    }
    MC_DEFERRED_PARAM entry{};
    entry.ParmId = 0;
    entry.Values.MaxNodeNum = maximum;
    uint16_t result = 0;
    if (OAM_mc_setdeferredparms(1, &entry, &result) != 0) {
        errorMsgBoxText(tr("Error: failed to set MC's extend deferredp configure![%1]").arg(telvordFailureText()));
        return;
    }
    if (result != 0) {
        errorMsgBoxText(tr("Error: failed to set MC's maximum nodes number![%1]").arg(errorText(result)));
        return;
    }
    infoMsgBoxText(tr("Info: Setup success, but need to restart MC!"));
}

void McExtendTab::saveDefferCfg()
{
    if (confirmUnitChange())
        applyDeferredCfg();
}

void McExtendTab::loadDefferDefaultCfg()
{
    if (!confirmUnitChange())
        return;
    if (readDeferred(1))
        applyDeferredCfg();
}
