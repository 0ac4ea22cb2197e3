/*
 * Shows one PRD unit's four extended deferred parameters and writes them back as a list of entries
 * keyed by ParmId. loadDeferredCfg reads the list and puts it into the edits; Apply and Default
 * both end in setDefferCfg, which takes its values from the edits and not from the list read. A
 * gate on Apply combines read_ with the completeness of the edits and is asked again before a
 * write. The maximum node number is also compared with the unit numbers the MC reports before
 * anything is sent.
 */
#include "prdextendtab.h"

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
#include "unitconfig.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// How one parameter is captioned, stored and limited; reading, writing and the edits all follow
// it.
struct ParmRow {
    const char *caption;
    int width;  // bytes of the value
    int low;    // the numbers its edit takes
    int high;
};
// The index is the ParmId, so the order must match the Parm enum. The width picks the member of
// Values used: the FD size takes two bytes, up to 65535, the others one.
const ParmRow kParms[PrdExtendTab::ParmCount] = {
    {QT_TRANSLATE_NOOP("PrdExtendTab", "Maximum Node Number"), 1, 2, 8},
    {QT_TRANSLATE_NOOP("PrdExtendTab", "Play Buffer Size"), 1, 0, 0xFF},
    {QT_TRANSLATE_NOOP("PrdExtendTab", "Record Buffer Size"), 1, 0, 0xFF},
    {QT_TRANSLATE_NOOP("PrdExtendTab", "FD Maximum Size"), 2, 0, 0xFFFF},
};

}  // namespace

// Sets up one edit per row of kParms, then the gate, then the texts; the gate needs both the edits
// and Apply to exist. The file information is not used.
PrdExtendTab::PrdExtendTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    box_ = new QGroupBox(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setSpacing(20);
    for (int parm = 0; parm < ParmCount; ++parm) {
        captions_[parm] = new QLabel(box_);
        edits_[parm] = new QLineEdit(box_);
        RuvNumberEdit::limit(edits_[parm], kParms[parm].low, kParms[parm].high);
        form->addRow(captions_[parm], edits_[parm]);
    }
    default_ = new QPushButton(box_);
    apply_ = new QPushButton(box_);
    auto *column = new QVBoxLayout(box_);
    column->addLayout(form);
    column->addLayout(rightButtonRow({default_, apply_}));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(box_);

    connect(default_, &QPushButton::clicked, this, &PrdExtendTab::loadDefferDefaultCfg);
    connect(apply_, &QPushButton::clicked, this, &PrdExtendTab::saveDefferCfg);
    // Apply writes what a read showed, each value whole and in its range.
    gate_ = new RuvSetGate(apply_, {}, this);
    // The lambda looks at read_ each time the gate is worked out, so full edits alone do not open
    // Apply before a read succeeded.
    RuvNumberEdit::requireComplete(gate_, QVector<QLineEdit *>(edits_.begin(), edits_.end()), [this] { return read_; });
    retranslateUi();
}

void PrdExtendTab::retranslateUi()
{
    box_->setTitle(tr("Defferred config"));
    for (int parm = 0; parm < ParmCount; ++parm)
        captions_[parm]->setText(tr(kParms[parm].caption));
    default_->setText(tr("Default"));
    apply_->setText(tr("Apply"));
}

void PrdExtendTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void PrdExtendTab::updatePrdNo(int prdno) { prdNo_ = prdno; }

bool PrdExtendTab::readDeferred(int flag, std::vector<PRD_DEFERRED_PARAM> *list) const
{
    // The call gets a bare pointer to write to, so the entries must exist beforehand.
    list->assign(kParamListRoom, PRD_DEFERRED_PARAM{});
    uint16_t count = 0;
    if (OAM_prd_getdeferredparms(static_cast<unsigned char>(prdNo_ & 0xFF), static_cast<unsigned char>(flag), &count,
                                 list->data(), static_cast<unsigned char>(log2FileFlag)) != 0) {
        errorMsgBoxText(tr("Error: failed get prd[%1]'s extend deferred configure![%2]")
                            .arg(QString::number(prdNo_), telvordFailureText()));
        list->clear();
        return false;
    }
    // Cuts the list to what was delivered. The bound matters: a count above the room would make
    // resize add zeroed entries, and ParmId 0 would then show a maximum node number of 0.
    list->resize(std::min<std::size_t>(count, list->size()));
    return true;
}

// A null list and an empty one differ: null clears read_, an empty one sets it, but the edits stay
// blank in both cases.
void PrdExtendTab::showDeferred(const std::vector<PRD_DEFERRED_PARAM> *list)
{
    // What the MC did not send shows nothing (and keeps Apply shut).
    read_ = list != nullptr;
    for (QLineEdit *edit : edits_)
        edit->clear();
    if (list) {
        for (const PRD_DEFERRED_PARAM &p : *list) {
            // An id without an edit is passed over, which also keeps the index inside kParms and
            // edits_.
            if (p.ParmId >= ParmCount)
                continue;
            const unsigned value = kParms[p.ParmId].width == 2 ? p.Values.FDMaxSize : p.Values.raw[0];
            edits_[p.ParmId]->setText(QString::number(value));
        }
    }
    // Needed here because read_ is a plain member whose change signals nothing to the gate.
    gate_->update();
}

void PrdExtendTab::loadDeferredCfg(int flag)
{
    RuvFormReads::Filling filling(reads_);
    std::vector<PRD_DEFERRED_PARAM> list;
    showDeferred(readDeferred(flag, &list) ? &list : nullptr);
}

// Starts from -1, so an MC without units refuses no maximum. A failed read returns false instead,
// so it cannot be mistaken for an empty MC.
bool PrdExtendTab::largestPrd(int *largest)
{
    int32_t count = 0;
    std::vector<I_PRD_INFO> units(OAM_MAX_UNITS);
    if (OAM_mc_getallprd(&count, units.data(), static_cast<unsigned char>(log2FileFlag)) != 0) {
        errorMsgBoxText(tr("Error: get PRD information failure [%1]!").arg(errorText(OAM_sr_lasterr())));
        return false;
    }
    *largest = -1;
    // Keeps the loop inside the array whatever count comes back; a negative one counts as none.
    const int present = std::clamp<int32_t>(count, 0, OAM_MAX_UNITS);
    for (int i = 0; i < present; ++i)
        *largest = std::max<int>(*largest, units[i].n);
    return true;
}

// Turns the edits into entries, checks the maximum node number and sends all four parameters in
// one call. Any failed check returns before the unit is touched.
void PrdExtendTab::setDefferCfg()
{
    // Nothing is sent that the page does not show whole.
    if (!gate_->open())
        return;
    PRD_DEFERRED_PARAM entries[ParmCount] = {};
    for (int parm = 0; parm < ParmCount; ++parm) {
        entries[parm].ParmId = static_cast<uint16_t>(parm);
        // The open gate means each edit holds a number, so the 0 is only a fallback.
        const auto value = static_cast<quint32>(RuvNumberEdit::value(edits_[parm]).value_or(0));
        if (kParms[parm].width == 2)
            entries[parm].Values.FDMaxSize = static_cast<uint16_t>(value);
        else
            entries[parm].Values.raw[0] = static_cast<uint8_t>(value);
    }
    // Cleared: results Telvord leaves unwritten read as accepted, never as garbage.
    uint16_t results[ParmCount] = {};

    // Stored above through raw[0] and read here as MaxNodeNum, so both must name the same first
    // byte of Values.
    const uint8_t maximum = entries[MaxNodeNum].Values.MaxNodeNum;
    if (maximum < 2 || maximum > 8) {
        errorMsgBoxText(tr("Error: PRD's maximum nodes number is [2-8]!"));
        return;
    }
    int largest = -1;
    if (!largestPrd(&largest))
        return;
    // The maximum must be above the largest number in use: with PRD 5 present, 5 is refused and 6
    // passes.
    if (largest >= maximum) {
        errorMsgBoxText(tr("Error: The PRD of the current largest node number is %1, please set the maximum number "
                           "of nodes is greater than %1 or delete PRD[%1].")
                            .arg(largest));
        return;
    }
    // Each parameter's own result: what the MC took and what it refused.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    const int result = OAM_prd_setdeferredparms(static_cast<unsigned char>(prdNo_ & 0xFF), ParmCount, entries, results);
    reportParameterList(report, result, results, ParmCount, [](int entry) { return PrdExtendTab::tr(kParms[entry].caption); });
    report.tell(tr("Info: Setup success, but need to restart PRD!"),
                tr("Error: failed set PRD[%1]'s extend deferred configure!").arg(QString::number(prdNo_)));
}

void PrdExtendTab::saveDefferCfg()
{
    RuvWriteHold hold(reads_);
    // An incomplete page ends here without a question to the user.
    if (gate_->open() && confirmUnitChange())
        setDefferCfg();
}

void PrdExtendTab::loadDefferDefaultCfg()
{
    RuvWriteHold hold(reads_);
    if (!confirmUnitChange())
        return;
    // Only defaults the MC has told are written; a failed read (reported)
    // leaves the page as it was.
    std::vector<PRD_DEFERRED_PARAM> defaults;
    if (!readDeferred(1, &defaults))
        return;
    // Must come before the write, since setDefferCfg collects from the edits. If the defaults lack
    // a parameter, its edit stays empty, the gate stays shut and nothing is sent.
    showDeferred(&defaults);
    setDefferCfg();
}
