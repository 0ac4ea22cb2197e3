/*
 * Builds a settings form for one fibre board and moves its values between the boxes and the
 * telvord.h calls. The constructor makes the widgets first, then the gates that hold the Set
 * buttons, then the texts. A read copies the dialog's node, fetches group by group and notes in
 * read_ which groups succeeded; each gate consults that flag and its boxes. A Set slot asks its
 * gate, builds its values from the item codes, writes them under a RuvWriteHold and passes the
 * result to RuvWriteReport. Boxes trade in codes, not row positions, and -1 selects no item.
 */
#include "ruvfiberbrdviewpage.h"

#include <QEvent>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <iterator>

#include <telvord.h>

#include "ruv.h"
#include "ruvfiberbrdcfgdialog.h"
#include "ruvfiberbrdmappingconfigurewidget.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// Must equal the first argument of each QT_TRANSLATE_NOOP below: Qt looks a text up by context and
// source, so a mismatch would leave the items untranslated.
constexpr const char *kViewContext = "RuvFiberBrdViewPage";

using Items = QVector<RuvCodeCombo::SourceItem>;

// These tables hold source texts, not translations, because they are filled at program start,
// before a translator can be installed. QT_TRANSLATE_NOOP only marks the texts for the translation
// tools.
const Items kFiberTypes = {{0, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "1310nm")},
                           {1, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "1550nm")}};
const Items kClockSources = {{0, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "SDH Board")},
                             {1, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Fiber0")},
                             {2, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "System")},
                             {3, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Fiber1")}};
const Items kLowPathModes = {{0, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "ITU/HuaWei Mode")},
                             {1, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Alcatel/Lucent Mode")}};
// 255 is an ordinary code here, shown and sent like 0 and 1. It is not the empty box, which is -1.
const Items kInputModes = {
    {0, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Select the first channel fiber input to the back-end systems")},
    {1, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Select the second channel fiber input to the back-end systems")},
    {255, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Maintain the current configuration unchanged")}};
const Items kLoopbackModes = {{0, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Remove the second fiber path loopback")},
                              {1, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Let the second fiber path loopback")},
                              {255, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Unchanged")}};
const Items kOutputModes = {
    {0, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Switch matrix output to the first optical path")},
    {1, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Switch matrix output to the second optical path")},
    {2, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Switching matrix front 32E1 output to 1st fiber path front 32E1 and "
                                                 "left 32E1 to 2nd fiber path front 32E1")},
    {3, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Switching matrix front 32E1 output to 1st fiber path behind 32E1 "
                                                 "and left 32E1 output to 2nd fiber path behind 32E1")},
    {255, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Configuration remains the same")}};
// Only "no mixing" and "mixing" are offered; another MixType shows nothing.
constexpr uint8_t kNoMix = 0;
// Code 4 sits in row 1 of the list, so a row number cannot stand in for the code. A board
// answering MixType 2 matches neither item: the box shows nothing and Set stays shut although the
// read worked.
constexpr uint8_t kMix = 4;
const Items kMixTypes = {{kNoMix, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "No")},
                         {kMix, QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "Yes")}};

// Indexed by BrdType, so the order carries the meaning: 0 is 61E1, 1 is 63E1, 2 is 126E1.
const char *const kBoardTypes[] = {QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "61E1"),
                                   QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "63E1"),
                                   QT_TRANSLATE_NOOP("RuvFiberBrdViewPage", "126E1")};

// Narrows an item's code to the single byte the calls take; the listed codes, 0 to 255, fit
// without loss. The fallback counts only for a box without an item, a case the Set slots rule out
// by asking their gate first.
uint8_t byteOf(const RuvCodeCombo *box, int fallback) { return static_cast<uint8_t>(box->codeOr(fallback)); }

}  // namespace

// build() has to run before the connects and the gates, which take the pointers it stores in c_,
// and before retranslateUi(), which writes to those widgets.
RuvFiberBrdViewPage::RuvFiberBrdViewPage(QWidget *parent) : QWidget(parent)
{
    // Without a fibre board window this is null; nodeNo_ then keeps 255 and the read method
    // returns at once.
    dialog_ = RuvFiberBrdCfgDialog::of(parent);
    if (dialog_)
        nodeNo_ = dialog_->nodeNo();
    build();
    // One editor serves the page for its whole life and is shown again for each Detail; as a child
    // of the page it is deleted with it.
    mappingEditor_ = new RuvFiberBrdMappingConfigureWidget(this);

    connect(c_.fiberInformationSet, &QPushButton::clicked, this, &RuvFiberBrdViewPage::fiberInformationSetBntProc);
    connect(c_.fiberInformationDefault, &QPushButton::clicked, this,
            &RuvFiberBrdViewPage::fiberInformationDefaultBntProc);
    connect(c_.lowPathSet, &QPushButton::clicked, this, &RuvFiberBrdViewPage::lowPathConfigSetBntProc);
    connect(c_.detail, &QPushButton::clicked, this, &RuvFiberBrdViewPage::fiberTransportConfigDetailBntProc);
    connect(c_.transportSet, &QPushButton::clicked, this, &RuvFiberBrdViewPage::fiberTransportConfigSetBntProc);
    connect(c_.mixSet, &QPushButton::clicked, this, &RuvFiberBrdViewPage::mixSetBntProc);
    // A Set waits until every box it sends shows an item, and until its
    // group was read.
    gates_[FiberGroup] = new RuvSetGate(c_.fiberInformationSet, {c_.fiberType, c_.clockSource}, this);
    gates_[LowPathGroup] = new RuvSetGate(c_.lowPathSet, {c_.lowPathMode}, this);
    // The three boxes travel in one record, so a single empty one has to hold back the whole Set.
    gates_[TransportGroup] = new RuvSetGate(c_.transportSet, {c_.inputMode, c_.loopbackMode, c_.outputMode}, this);
    gates_[MixGroup] = new RuvSetGate(c_.mixSet, {c_.mix}, this);
    // g is captured by value to give each gate its own group number; a reference would point at a
    // loop variable that is gone when the gate asks.
    for (int g = 0; g < kGroups; ++g)
        gates_[g]->setCondition([this, g] { return read_[g]; });
    // Default has no gate, so it is shut by hand here and follows the group's read flag in
    // setRead() from then on.
    c_.fiberInformationDefault->setEnabled(false);
    retranslateUi();
}

void RuvFiberBrdViewPage::setRead(Group group, bool read)
{
    // The flag goes first because the gate's condition looks at it; an update made before this
    // line would judge the button by the old value.
    read_[group] = read;
    gates_[group]->update();
    if (group == FiberGroup)
        c_.fiberInformationDefault->setEnabled(read);
}

RuvFiberBrdViewPage::~RuvFiberBrdViewPage() = default;

// Creates the widgets without their texts, which retranslateUi() supplies, so start-up and a
// language change share one path. The widgets begin as children of the page, and Qt moves them
// under their group box when the layout is installed.
void RuvFiberBrdViewPage::build()
{
    // The closing stretch takes the spare width and keeps the fields together at the left.
    const auto row = [](std::initializer_list<QWidget *> widgets) {
        auto *layout = new QHBoxLayout;
        for (QWidget *w : widgets)
            layout->addWidget(w);
        layout->addStretch();
        return layout;
    };
    const auto combo = [this](const Items &items) {
        auto *box = new RuvCodeCombo(this);
        // As wide as its longest entry in the current language, not the
        // first one shown: a language change never cuts a choice.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->setSourceItems(kViewContext, items);
        return box;
    };
    const auto readOnly = [this] {
        auto *edit = new QLineEdit(this);
        edit->setReadOnly(true);
        return edit;
    };

    // The view is given no scene. It is a frame around the picture label, which the equal
    // stretches on both sides keep centred.
    auto *frame = new QGraphicsView(this);
    frame->setMaximumHeight(200);
    c_.picture = new QLabel(frame);
    auto *frameRow = new QHBoxLayout(frame);
    frameRow->addStretch();
    frameRow->addWidget(c_.picture);
    frameRow->addStretch();

    boardGroup_ = new QGroupBox(this);
    boardTypeLabel_ = new QLabel(this);
    fiberNumberLabel_ = new QLabel(this);
    fpgaVersionLabel_ = new QLabel(this);
    c_.boardType = readOnly();
    c_.fiberNumber = readOnly();
    c_.fpgaVersion = readOnly();
    boardGroup_->setLayout(row({boardTypeLabel_, c_.boardType, fiberNumberLabel_, c_.fiberNumber, fpgaVersionLabel_,
                                c_.fpgaVersion}));

    fiberGroup_ = new QGroupBox(this);
    fiberTypeLabel_ = new QLabel(this);
    clockSourceLabel_ = new QLabel(this);
    c_.fiberType = combo(kFiberTypes);
    c_.clockSource = combo(kClockSources);
    c_.fiberInformationSet = new QPushButton(this);
    c_.fiberInformationDefault = new QPushButton(this);
    fiberGroup_->setLayout(row({fiberTypeLabel_, c_.fiberType, clockSourceLabel_, c_.clockSource,
                                c_.fiberInformationSet, c_.fiberInformationDefault}));

    lowPathGroup_ = new QGroupBox(this);
    lowPathModeLabel_ = new QLabel(this);
    c_.lowPathMode = combo(kLowPathModes);
    c_.lowPathSet = new QPushButton(this);
    lowPathGroup_->setLayout(row({lowPathModeLabel_, c_.lowPathMode, c_.lowPathSet}));

    transportGroup_ = new QGroupBox(this);
    inputModeLabel_ = new QLabel(this);
    loopbackModeLabel_ = new QLabel(this);
    outputModeLabel_ = new QLabel(this);
    c_.inputMode = combo(kInputModes);
    c_.loopbackMode = combo(kLoopbackModes);
    c_.outputMode = combo(kOutputModes);
    c_.detail = new QPushButton(this);
    c_.transportSet = new QPushButton(this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(c_.detail);
    buttons->addStretch();
    buttons->addWidget(c_.transportSet);
    buttons->addStretch();
    // Already installed on transportGroup_, so the rows added below hand their widgets over to
    // that box.
    auto *transportRows = new QVBoxLayout(transportGroup_);
    // A row each: two of these long choices side by side do not fit the
    // window's least width.
    transportRows->addLayout(row({inputModeLabel_, c_.inputMode}));
    transportRows->addLayout(row({loopbackModeLabel_, c_.loopbackMode}));
    transportRows->addLayout(row({outputModeLabel_, c_.outputMode}));
    transportRows->addLayout(buttons);

    mixGroup_ = new QGroupBox(this);
    mixLabel_ = new QLabel(this);
    c_.mix = combo(kMixTypes);
    c_.mixSet = new QPushButton(this);
    mixGroup_->setLayout(row({mixLabel_, c_.mix, c_.mixSet}));

    // The groups stand in the order of the list; the stretch at the end keeps them at the top of a
    // taller window.
    auto *column = new QVBoxLayout(this);
    for (QWidget *w : std::initializer_list<QWidget *>{frame, boardGroup_, fiberGroup_, lowPathGroup_, transportGroup_,
                                                       mixGroup_})
        column->addWidget(w);
    column->addStretch();
}

// ---- texts ---------------------------------------------------------------------------

void RuvFiberBrdViewPage::retranslateUi()
{
    // Runs at construction and at each language change. It writes texts only, so choices, read
    // flags and gates stay as they are.
    boardGroup_->setTitle(tr("Board Information"));
    fiberGroup_->setTitle(tr("Fiber Information"));
    lowPathGroup_->setTitle(tr("Low Path Configuration"));
    transportGroup_->setTitle(tr("Fiber Transport Configuration"));
    mixGroup_->setTitle(tr("Mix"));
    boardTypeLabel_->setText(tr("Fiber Board Type"));
    fiberNumberLabel_->setText(tr("Fiber Number"));
    fpgaVersionLabel_->setText(tr("Fiber FPGA Virtion"));
    fiberTypeLabel_->setText(tr("Fiber Type"));
    clockSourceLabel_->setText(tr("Clock Source Type"));
    lowPathModeLabel_->setText(tr("Low Path Mode"));
    inputModeLabel_->setText(tr("Input Mode"));
    loopbackModeLabel_->setText(tr("Loopback Mode"));
    outputModeLabel_->setText(tr("Output Mode"));
    mixLabel_->setText(tr("Startup Fiber Mix Function"));
    for (QPushButton *set : {c_.fiberInformationSet, c_.lowPathSet, c_.transportSet, c_.mixSet})
        set->setText(tr("Set"));
    c_.fiberInformationDefault->setText(tr("Default"));
    c_.detail->setText(tr("Detail>>>"));
    // The boxes translate their own items and keep what they show.
    showBoardType();
}

void RuvFiberBrdViewPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvFiberBrdViewPage::setIcon(QPixmap image) { c_.picture->setPixmap(image); }

// ---- reads -------------------------------------------------------------------------------

void RuvFiberBrdViewPage::showBoardType()
{
    // boardType_ is empty until a known type was read, and the edit stays blank until then.
    // Keeping the number instead of the text lets a language change rewrite the type without
    // another read.
    if (boardType_)
        c_.boardType->setText(tr(kBoardTypes[*boardType_]));
}

void RuvFiberBrdViewPage::showBoardInformation(const FIBER_BRD_INFO &info)
{
    // Other board types leave the edit as it was.
    if (info.BrdType < std::size(kBoardTypes)) {
        // Stored before the call because showBoardType() takes its text from it. Type 1 shows
        // 63E1; type 3 fails the test above, and boardType_ keeps its last value along with the
        // edit. The test also keeps the later table index in range.
        boardType_ = info.BrdType;
        showBoardType();
    }
    c_.fiberNumber->setText(QStringLiteral("%1").arg(info.FiberNum));
    c_.fpgaVersion->setText(fromConsoleField(info.FPGA_Ver, sizeof info.FPGA_Ver));
}

void RuvFiberBrdViewPage::updateInterfaceBrdViewTabInfo()
{
    if (!dialog_)
        return;
    // The Sets use this copy, so they write to the node whose values the boxes show, even if the
    // dialog has since changed its own.
    nodeNo_ = dialog_->nodeNo();
    const auto log = static_cast<unsigned char>(log2FileFlag);
    // The window's load or Refresh: what each group's Set is held to.
    RuvFormReads::Filling filling(reads_);

    // The Filling above is a named local that lasts until the method returns, so it spans the five
    // reads from here on. A read that fails does not keep the next one from being tried.
    FIBER_BRD_INFO info;
    std::memset(&info, 0, sizeof info);
    if (OAM_opt_getfiberbrdinfo(nodeNo_, &info, log) == 0)
        showBoardInformation(info);

    // A read that fails shows nothing of the values read before; a code no
    // item stands for shows no item.
    uint8_t fiberType = 0, clockSource = 0;
    const bool fiberRead = OAM_opt_getfibertype(nodeNo_, &fiberType, &clockSource, log) == 0;
    // A failed read passes -1 and empties both boxes, and the false flag then shuts Set and
    // Default. An answer of type 0 and clock source 1 shows 1310nm and Fiber0.
    c_.fiberType->selectCode(fiberRead ? fiberType : -1);
    c_.clockSource->selectCode(fiberRead ? clockSource : -1);
    setRead(FiberGroup, fiberRead);

    uint8_t mode = 255;
    const bool modeRead = OAM_opt_getlowpathmode(nodeNo_, &mode, log) == 0;
    c_.lowPathMode->selectCode(modeRead ? mode : -1);
    setRead(LowPathGroup, modeRead);

    FIBER_TRANSPORT_CONFIG transport;
    std::memset(&transport, 0, sizeof transport);
    const bool transportRead = OAM_opt_getfibertransportconfig(nodeNo_, &transport, log) == 0;
    c_.inputMode->selectCode(transportRead ? transport.in : -1);
    c_.loopbackMode->selectCode(transportRead ? transport.loop : -1);
    c_.outputMode->selectCode(transportRead ? transport.out : -1);
    // The flag tells whether the call worked, not whether its codes were known. With an unknown
    // code it is true, and the empty box alone keeps Set shut.
    setRead(TransportGroup, transportRead);

    MIX_PARAM mix;
    std::memset(&mix, 0, sizeof mix);
    // Mixing is read from the trunk board, not the fibre board, hence the fixed number and type.
    // mixSetBntProc() has to use the same pair, or it would write somewhere other than what is
    // shown here.
    const bool mixRead = OAM_com_getmixparm(nodeNo_, kMixBoard, kMixBoardType, &mix, log, 0, 0) == 0;
    c_.mix->selectCode(mixRead ? mix.MixType : -1);
    setRead(MixGroup, mixRead);
}

void RuvFiberBrdViewPage::forgetSettings()
{
    // Emptying the boxes is not enough: someone could pick items by hand, so the read flags are
    // cleared as well to keep the Sets shut. The board information edits are left alone.
    for (RuvCodeCombo *box : {c_.fiberType, c_.clockSource, c_.lowPathMode, c_.inputMode, c_.loopbackMode,
                              c_.outputMode, c_.mix})
        box->selectCode(-1);
    for (int g = 0; g < kGroups; ++g)
        setRead(static_cast<Group>(g), false);
    reads_.forget();
}

// ---- settings ------------------------------------------------------------------------------

void RuvFiberBrdViewPage::fiberInformationSetBntProc(bool)
{
    // The slot is public and can be called without its button, so the gate is asked here too; when
    // it is shut nothing is written.
    if (!gates_[FiberGroup]->open())
        return;
    // The hold is a named local and so covers both the write and its report.
    const RuvWriteHold hold(reads_);
    // Both values go in one call: changing only the clock source sends the fibre type again as
    // shown.
    const int rc = OAM_opt_setfibertype(nodeNo_, byteOf(c_.fiberType, 0), byteOf(c_.clockSource, 0));
    RuvWriteReport::tellOne(rc, tr("Error: set fiber type failure [%1] !"), tr("Info: set fiber type success !"));
}

// Shows the defaults; Set writes them.
void RuvFiberBrdViewPage::fiberInformationDefaultBntProc(bool)
{
    // Repeats the button's disabled state for calls from code, so an unread group is not filled
    // with defaults.
    if (!read_[FiberGroup])
        return;
    c_.fiberType->selectCode(0);    // 1310nm
    c_.clockSource->selectCode(1);  // Fiber0
}

void RuvFiberBrdViewPage::lowPathConfigSetBntProc(bool)
{
    if (!gates_[LowPathGroup]->open())
        return;
    const RuvWriteHold hold(reads_);
    // An open gate means the box shows an item, so 0 or 1 is sent and the fallback 255 is not
    // used.
    const int rc = OAM_opt_setlowpathmode(nodeNo_, byteOf(c_.lowPathMode, 255));
    RuvWriteReport::tellOne(rc, tr("Error: set fiber interface board view failure [%1] !"),
                   tr("Info: set fiber interface board view success !"));
}

void RuvFiberBrdViewPage::fiberTransportConfigSetBntProc(bool)
{
    if (!gates_[TransportGroup]->open())
        return;
    FIBER_TRANSPORT_CONFIG transport;
    // Bytes of the record that have no box on the page go out as 0.
    std::memset(&transport, 0, sizeof transport);
    transport.in = byteOf(c_.inputMode, 0);
    transport.out = byteOf(c_.outputMode, 0);
    transport.loop = byteOf(c_.loopbackMode, 0);
    const RuvWriteHold hold(reads_);
    const int rc = OAM_opt_setfibertransportconfig(nodeNo_, &transport);
    RuvWriteReport::tellOne(rc, tr("Error: set fiber interface board view failure [%1] !"),
                   tr("Info: set fiber interface board view success !"));
}

void RuvFiberBrdViewPage::mixSetBntProc(bool)
{
    if (!gates_[MixGroup]->open())
        return;
    MIX_PARAM mix;
    // Unlike the transport record, this one starts as 255 in every byte, and only MixType is then
    // replaced. Choosing Yes therefore sends MixType 4 with 255 in all other fields.
    std::memset(&mix, 255, sizeof mix);
    mix.MixType = byteOf(c_.mix, 255);
    const RuvWriteHold hold(reads_);
    const int rc = OAM_com_setmixparm(nodeNo_, kMixBoard, kMixBoardType, &mix, 0, 0);
    RuvWriteReport::tellOne(rc, tr("Error: set fiber mixture failure [%1] !"), tr("Info: set fiber mixture success !"));
}

void RuvFiberBrdViewPage::fiberTransportConfigDetailBntProc(bool)
{
    // Handed over before show(), so the editor already has the page's node when it appears.
    mappingEditor_->nodeNo = nodeNo_;
    mappingEditor_->show();
}
