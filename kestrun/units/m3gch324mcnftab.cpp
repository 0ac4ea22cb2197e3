/*
 * Runs a settings page whose controls each stand for one byte of an H324mCfg record. Static tables
 * give a control's place, its byte and how that byte is read, so building, showing and sending are
 * loops over the same rows. A load fetches the record into cfg_ and showRecord spreads it over the
 * controls; Set goes the other way, building a new record from the controls. Both address the unit
 * in m3gcNo_, so that number has to be stored first. Set goes out only while gate_ is open.
 */
#include "m3gch324mcnftab.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstddef>

#include "ruv.h"
#include "unitconfig.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// The same name has to stand in the QT_TRANSLATE_NOOP entries below: the edits and combos are
// handed it together with those texts, and tr() uses the class name.
constexpr const char *kH324Context = "M3gcH324mCnfTab";

// How an MC byte chooses an item, and what the item sends back.
enum class Read {
    Code,       // the item carrying the byte; none for any other value
    NonZero,    // any value but 0 is "Yes" (1)
    ExactlyOne  // only 1 is "Yes"; every other value "No" (0)
};

using Items = QVector<RuvCodeCombo::SourceItem>;

const Items kNoYes = {{0, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "No")}, {1, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "Yes")}};
const Items kYesNo = {{1, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "Yes")}, {0, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "No")}};
const Items kLinkTypes = {{0, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "SRP")},
                          {1, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "NSRP")},
                          {2, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "WNSRP")}};
const Items kPolicies = {{0, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "conflict security")},
                         {1, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "3G Type")},
                         {2, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "MONA")}};
const Items kAudio = {{0, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "NONE")},
                      {1, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "AMR")},
                      {2, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "G723")}};
const Items kVideo = {{0, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "NONE")},
                      {1, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "MPEG4")},
                      {2, QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "H263")}};

// One box: its row caption (empty for the codec boxes after the first of
// their row), grid place, record byte, items and reading.
struct BoxRow {
    const char *caption;
    int row;
    int column;
    std::size_t offset;
    const Items *items;
    Read read;
};

// Rows must follow the order of the Box enum, since box i is built, shown and sent through row i:
// Video2 is 11, so row 11 puts it at grid row 12, column 3, on VideoCodes[2]. A row left out would
// leave a zeroed last entry, whose null items pointer the constructor dereferences.
const BoxRow kBoxes[M3gcH324mCnfTab::BoxCount] = {
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "IsMSDManual"), 5, 1, offsetof(H324mCfg, IsMSDManual), &kNoYes, Read::NonZero},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "IsTCSManual"), 6, 1, offsetof(H324mCfg, IsTCSManual), &kNoYes, Read::NonZero},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "IsOLCManual"), 7, 1, offsetof(H324mCfg, IsOLCManual), &kNoYes, Read::NonZero},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "LinkType"), 9, 1, offsetof(H324mCfg, LinkType), &kLinkTypes, Read::Code},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "OLCPolicy"), 10, 1, offsetof(H324mCfg, OLCPolicy), &kPolicies, Read::Code},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "AudioCodes"), 11, 1, offsetof(H324mCfg, AudioCodes) + 0, &kAudio, Read::Code},
    {nullptr, 11, 2, offsetof(H324mCfg, AudioCodes) + 1, &kAudio, Read::Code},
    {nullptr, 11, 3, offsetof(H324mCfg, AudioCodes) + 2, &kAudio, Read::Code},
    {nullptr, 11, 4, offsetof(H324mCfg, AudioCodes) + 3, &kAudio, Read::Code},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "VideoCodes"), 12, 1, offsetof(H324mCfg, VideoCodes) + 0, &kVideo, Read::Code},
    {nullptr, 12, 2, offsetof(H324mCfg, VideoCodes) + 1, &kVideo, Read::Code},
    {nullptr, 12, 3, offsetof(H324mCfg, VideoCodes) + 2, &kVideo, Read::Code},
    {nullptr, 12, 4, offsetof(H324mCfg, VideoCodes) + 3, &kVideo, Read::Code},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "DTMF by string"), 13, 1, offsetof(H324mCfg, DTMFSignal) + 0, &kYesNo,
     Read::ExactlyOne},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "DTMF by UI"), 14, 1, offsetof(H324mCfg, DTMFSignal) + 1, &kYesNo,
     Read::ExactlyOne},
};

// Same order as the first five values of Number, because edit() uses the enum value as the index
// here.
const QVector<RecordField> kTimeouts = {
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "MSD Timeout(s)"), offsetof(H324mCfg, MSDTimeout), 1},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "TCS Timeout(s)"), offsetof(H324mCfg, TCSTimeout), 1},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "OLC Timeout(s)"), offsetof(H324mCfg, OLCTimeout), 1},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "RTD Timeout(s)"), offsetof(H324mCfg, RTDTimeout), 1},
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "RM Timeout(s)"), offsetof(H324mCfg, RMTimeout), 1},
};
const QVector<RecordField> kTermType = {
    {QT_TRANSLATE_NOOP("M3gcH324mCnfTab", "LocalTerminalType"), offsetof(H324mCfg, LocalTermType), 1},
};
// Fits the gap the box table leaves: boxes take grid rows 5 to 7 and 9 to 14, so 8 is free, and
// the button goes below them at 15.
constexpr int kTermTypeRow = 8;
constexpr int kButtonRow = 15;

// Turns a record byte into the item code to select. A byte of 2 gives 1 under NonZero, 0 under
// ExactlyOne and 2 under Code. The first two fold values together, so a later Set sends the folded
// 1 or 0, not the byte that was read.
int chosenItem(Read read, unsigned char value)
{
    switch (read) {
    case Read::NonZero: return value != 0 ? 1 : 0;
    case Read::ExactlyOne: return value == 1 ? 1 : 0;
    case Read::Code: break;
    }
    return value;
}

}  // namespace

M3gcH324mCnfTab::M3gcH324mCnfTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(1);
    for (int column = 0; column < 5; ++column)
        grid->setColumnStretch(column, 2);

    timeouts_ = new RuvRecordEdits(kH324Context, kTimeouts, this);
    timeouts_->addRows(grid, 0);
    termType_ = new RuvRecordEdits(kH324Context, kTermType, this);
    termType_->addRows(grid, kTermTypeRow);
    for (const BoxRow &row : kBoxes) {
        if (row.caption) {
            auto *caption = new QLabel(this);
            boxCaptions_.push_back(caption);
            grid->addWidget(caption, row.row, 0, Qt::AlignRight);
        }
        auto *box = new RuvCodeCombo(this);
        box->setSourceItems(kH324Context, *row.items);
        boxes_.push_back(box);
        grid->addWidget(box, row.row, row.column);
    }
    set_ = new QPushButton(this);
    auto *buttons = new QDialogButtonBox(Qt::Horizontal, this);
    buttons->addButton(set_, QDialogButtonBox::ActionRole);
    grid->addWidget(buttons, kButtonRow, 4);
    // Set writes what a read showed: every box with an item, every number a
    // whole byte.
    gate_ = new RuvSetGate(set_, boxes_, this);
    // The gate is given just the boxes, complete after the loop above; this condition adds the six
    // line edits to what it asks for.
    gate_->setCondition([this] { return timeouts_->complete() && termType_->complete(); });
    timeouts_->watch(gate_);
    termType_->watch(gate_);

    connect(set_, &QPushButton::clicked, this, &M3gcH324mCnfTab::setH324mCfg);
    retranslateUi();
    // Nothing read yet: nothing shown.
    showRecord(false);
}

M3gcH324mCnfTab::~M3gcH324mCnfTab()
{
    // Runs before ~QWidget deletes the child widgets, so both helpers go while the page's widgets
    // still exist.
    delete timeouts_;
    delete termType_;
}

QLineEdit *M3gcH324mCnfTab::edit(Number number) const
{
    // LocalTermType is 5, one past the last time-out, and sits at index 0 of its own helper; the
    // time-outs index timeouts_ directly.
    return number == LocalTermType ? termType_->edit(0) : timeouts_->edit(number);
}

void M3gcH324mCnfTab::retranslateUi()
{
    timeouts_->retranslate();
    termType_->retranslate();
    // Counts captioned rows only, as boxCaptions_ has no entry for a null caption: "DTMF by
    // string" is box 13 but label 7.
    int caption = 0;
    for (const BoxRow &row : kBoxes)
        if (row.caption)
            boxCaptions_[caption++]->setText(tr(row.caption));
    set_->setText(tr("Set"));
}

void M3gcH324mCnfTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Stores the number and reads nothing; the controls keep the earlier record until loadM3gcH324mCfg
// runs.
void M3gcH324mCnfTab::updateM3gcNo(int No) { m3gcNo_ = No; }

void M3gcH324mCnfTab::showRecord(bool read)
{
    timeouts_->showRead(read, &cfg_);
    termType_->showRead(read, &cfg_);
    // Seen as raw bytes, so one loop can serve all boxes by their offsets.
    const auto *bytes = reinterpret_cast<const unsigned char *>(&cfg_);
    for (int i = 0; i < BoxCount; ++i) {
        if (read)
            boxes_[i]->selectCode(chosenItem(kBoxes[i].read, bytes[kBoxes[i].offset]));
        else
            boxes_[i]->selectNone();
    }
}

void M3gcH324mCnfTab::loadM3gcH324mCfg()
{
    RuvFormReads::Filling filling(reads_);
    // A failed read shows nothing and Set stays shut.
    cfg_ = H324mCfg{};
    const bool read = OAM_m3gc_geth324mcfg(static_cast<unsigned char>(m3gcNo_ & 0xFF), &cfg_,
                                           static_cast<unsigned char>(log2FileFlag)) == 0;
    // Drops whatever a failing call may have written into cfg_.
    if (!read)
        cfg_ = H324mCfg{};
    showRecord(read);
}

// Starts from a zeroed record, not from cfg_, so a byte that no control stands for goes out as 0
// whatever was read.
H324mCfg M3gcH324mCnfTab::recordFromControls() const
{
    H324mCfg cfg{};
    timeouts_->fill(&cfg);
    termType_->fill(&cfg);
    auto *bytes = reinterpret_cast<unsigned char *>(&cfg);
    for (int i = 0; i < BoxCount; ++i)
        bytes[kBoxes[i].offset] = static_cast<unsigned char>(boxes_[i]->codeOr(0));
    return cfg;
}

// A public slot can be called without the button, so the gate is asked again here instead of
// relying on the button being disabled.
void M3gcH324mCnfTab::setH324mCfg()
{
    RuvWriteHold hold(reads_);
    // Set is shut while a box shows no item or an edit no whole byte, so
    // every byte was chosen.
    if (!gate_->open())
        return;
    // cfg_ takes the new values before the answer is known, so after a refusal it holds the record
    // that was refused.
    cfg_ = recordFromControls();
    // A refusal or silence says so, with the reason, as every Set does.
    RuvWriteReport::tellOne(OAM_m3gc_seth324mcfg(static_cast<unsigned char>(m3gcNo_ & 0xFF), cfg_),
                            tr("Error: failed setting M3GC's H324M configure information [%1] !"),
                            tr("Info: successful setting M3GC's H324M configure information !"));
}
