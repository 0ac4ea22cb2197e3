/*
 * Runs a form of several pages, one line form, the path forms and an alarm page, shown one at a
 * time by a row of buttons. A configuration read fills the line and path forms and sets
 * formFilled_, which the gate needs before Set can open; Default fills them without a read. The
 * line type decides how many paths are shown, read into the forms and sent. Set collects the forms
 * into one record, writes it, then writes the loop-back. Alarms are read separately and touch
 * neither the forms nor the gate.
 */
#include "ruvfiberlinehighorderpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "ruvfiberbrdaboutalarminformationwidget.h"
#include "ruvfiberbrdalarmtabpages.h"
#include "ruvfiberbrdcfgdialog.h"
#include "ruvfiberbrdformkit.h"
#include "ruvfiberbrdhighorderpath_0_widget.h"
#include "ruvfiberbrdlinemultiplexconfigwidget.h"
#include "ruvfiberbrdtabpagebutton.h"
#include "ruvfiberlinetype.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

using namespace RuvFiberBrdForms;

// Ordered by pageIndex: 0 is the line form, i + 1 is path form i, and the alarm page comes last.
const char *const kPageTitles[] = {QT_TRANSLATE_NOOP("RuvFiberLineHighOrderPage", "Line Multiplex Configure"),
                                   QT_TRANSLATE_NOOP("RuvFiberLineHighOrderPage", "High Order Path-0"),
                                   QT_TRANSLATE_NOOP("RuvFiberLineHighOrderPage", "High Order Path-1"),
                                   QT_TRANSLATE_NOOP("RuvFiberLineHighOrderPage", "High Order Path-2"),
                                   QT_TRANSLATE_NOOP("RuvFiberLineHighOrderPage", "About The Alarm Information")};

// Codes that Default selects: the first two in the detector boxes, the third in the C2 boxes.
constexpr int kAccumulateAll = 0;
constexpr int kAccumulateOneMore = 1;
constexpr int kTugStructure = 2;

// Only a vertical line is capped at 25 pixels, to keep it from stretching the button row; a
// horizontal one spans its column.
QFrame *pageLine(QWidget *parent, QFrame::Shape shape)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    if (shape == QFrame::VLine)
        frame->setMaximumHeight(25);
    return frame;
}

// Selecting no item, rather than the first one, matters: an empty box holds Set back when its path
// is to be sent.
void clearPathForm(const RuvFiberBrdHighOrderPath_0_Widget::Controls &c)
{
    c.j1SendingApIdEdit->clear();
    c.j1ExpectationApIdEdit->clear();
    for (RuvCodeCombo *box : {c.b3DetectorTypeCombo, c.c2SendingApIdCombo, c.c2ExpectationApIdCombo})
        box->selectNone();
    showBits(c.rdiChecks, 0);
}

// The counterpart of pathOf(): a field handled here must be handled there too, or Set would
// overwrite it with 0.
void showPath(const RuvFiberBrdHighOrderPath_0_Widget::Controls &c, const OPT_HO_PATH_CONFIG &path)
{
    c.j1SendingApIdEdit->setText(traceText(path.J1.LocalAPId));
    c.j1ExpectationApIdEdit->setText(traceText(path.J1.RemoteAPId));
    c.b3DetectorTypeCombo->selectCode(path.B3);
    c.c2SendingApIdCombo->selectCode(path.C2.Local);
    c.c2ExpectationApIdCombo->selectCode(path.C2.Remote);
    showBits(c.rdiChecks, path.RDI);
}

OPT_HO_PATH_CONFIG pathOf(const RuvFiberBrdHighOrderPath_0_Widget::Controls &c)
{
    OPT_HO_PATH_CONFIG path;
    // Starting from zero gives a defined value to whatever the form has no field for.
    std::memset(&path, 0, sizeof path);
    putTrace(path.J1.LocalAPId, c.j1SendingApIdEdit->text());
    putTrace(path.J1.RemoteAPId, c.j1ExpectationApIdEdit->text());
    path.B3 = static_cast<uint8_t>(c.b3DetectorTypeCombo->codeOr(0));
    path.C2.Local = static_cast<uint8_t>(c.c2SendingApIdCombo->codeOr(0));
    path.C2.Remote = static_cast<uint8_t>(c.c2ExpectationApIdCombo->codeOr(0));
    path.RDI = bitsOf(c.rdiChecks);
    return path;
}

void showPathAlarm(RuvFiberBrdAlarmTabPage *page, const OPT_HO_PATH_ALARM &alarm)
{
    const RuvFiberBrdAlarmTabPage::Controls &c = page->controls();
    c.counterEdits[0]->setText(QStringLiteral("%1").arg(alarm.B3));
    c.counterEdits[1]->setText(QStringLiteral("%1").arg(alarm.C2));
    // A trace starting 0xFF 0xFF is no trace.
    const bool unset = static_cast<uint8_t>(alarm.J1[0]) == 0xFF && static_cast<uint8_t>(alarm.J1[1]) == 0xFF;
    // A trace of FF FF 41 leaves the edit empty, while FF 41 goes through traceText(). The casts
    // above are needed where the elements are signed, since 0xFF would then read as -1 and never
    // equal 255.
    c.traceEdit->setText(unset ? QString() : traceText(alarm.J1));
    // The position in this array is the lamp's row, so it must keep the row order of the path
    // alarm page.
    const uint8_t lamps[] = {alarm.RDI, alarm.AIS, alarm.LOP, alarm.LOM, alarm.TIM, alarm.PSLM};
    for (int row = 0; row < int(std::size(lamps)); ++row)
        c.lamps->showAlarm(row, lamps[row]);
}

}  // namespace

// build() creates everything the rest connects to. The signals are connected afterwards, so the
// choices and the press made inside build() reach no handler, and lineMultiplexTypeChanged() is
// called by hand to make up for it.
RuvFiberLineHighOrderPage::RuvFiberLineHighOrderPage(QWidget *parent, const char *defaultTrace, bool timedAlarms)
    : RuvFiberHighOrderPage(parent), dialog_(RuvFiberBrdCfgDialog::of(parent)),
      defaultTrace_(QString::fromLatin1(defaultTrace))
{
    build();
    // Made even without timed alarms, so hideEvent() and the destructor can stop it without a
    // test. Only with timedAlarms does a timeout lead to a read.
    alarmTimer_ = new QTimer(this);
    if (timedAlarms)
        connect(alarmTimer_, &QTimer::timeout, this, &RuvFiberLineHighOrderPage::alarmTimerTick);

    connect(typeCombo_, &RuvCodeCombo::choiceChanged, this, &RuvFiberLineHighOrderPage::lineMultiplexTypeChanged);
    for (RuvFiberBrdTabPageButton *button : qAsConst(pageButtons_))
        connect(button, &RuvFiberBrdTabPageButton::pressedSignal, this, &RuvFiberLineHighOrderPage::pressedSignalProc);
    connect(setButton_, &QPushButton::clicked, this, &RuvFiberLineHighOrderPage::setBntProc);
    connect(defaultButton_, &QPushButton::clicked, this, &RuvFiberLineHighOrderPage::defaultBntProc);

    // Set waits until every box it sends shows an item; paths 1 and 2 are
    // sent only with three paths.
    const RuvFiberBrdLineMultiplexConfigWidget::Controls &l = lineForm_->controls();
    const RuvFiberBrdHighOrderPath_0_Widget::Controls &p0 = pathForms_.at(0)->controls();
    // The list holds the boxes every Set sends, whatever the type: the type itself, the line
    // detectors and path 0.
    setGate_ = new RuvSetGate(setButton_,
                              {typeCombo_, l.b1DetectorTypeCombo, l.b2DetectorTypeCombo, p0.b3DetectorTypeCombo,
                               p0.c2SendingApIdCombo, p0.c2ExpectationApIdCombo},
                              this);
    // Starts at 1 because path 0 is in the gate's list. These boxes are not, so their changes have
    // to be wired to update() or Set would not follow them.
    for (int i = 1; i < pathForms_.size(); ++i) {
        const RuvFiberBrdHighOrderPath_0_Widget::Controls &p = pathForms_.at(i)->controls();
        for (RuvCodeCombo *box : {p.b3DetectorTypeCombo, p.c2SendingApIdCombo, p.c2ExpectationApIdCombo})
            connect(box, &RuvCodeCombo::choiceChanged, setGate_, &RuvSetGate::update);
    }
    setGate_->setCondition([this] {
        // Set writes what a read (or Default) filled, never start-up values.
        if (!formFilled_)
            return false;
        // With no type shown the optional is empty, which also differs from the constant, so this
        // returns true; the type box is in the gate's own list and keeps Set shut in that case.
        if (typeCombo_->code() != RuvFiberLineType::kStm1ThreeAu3)
            return true;
        // With three AU3 paths, one empty C2 box on path 2 is enough to shut Set. With another
        // type that same box is ignored, because its path is not sent.
        for (int i = 1; i < pathForms_.size(); ++i) {
            const RuvFiberBrdHighOrderPath_0_Widget::Controls &p = pathForms_.at(i)->controls();
            for (RuvCodeCombo *box : {p.b3DetectorTypeCombo, p.c2SendingApIdCombo, p.c2ExpectationApIdCombo})
                if (!box->hasChoice())
                    return false;
        }
        return true;
    });
    retranslateUi();
    // Applies the type chosen in build() to the tabs. It must run before clearForms(), which takes
    // the type away again.
    lineMultiplexTypeChanged();
    // Nothing read yet: the forms show nothing and Set stays shut.
    clearForms();
}

RuvFiberLineHighOrderPage::~RuvFiberLineHighOrderPage() { alarmTimer_->stop(); }

void RuvFiberLineHighOrderPage::build()
{
    typeLabel_ = new QLabel(this);
    // The initial type gives the constructor a tab layout to start from; it is not a value read
    // from the board.
    typeCombo_ = codeCombo(this, lineTypes(), RuvFiberLineType::kStm0Au3);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(typeLabel_);
    typeRow->addWidget(typeCombo_);
    typeRow->addStretch();

    auto *buttonRow = new QHBoxLayout;
    for (int i = 0; i < kPageCount; ++i) {
        auto *button = new RuvFiberBrdTabPageButton(this);
        button->pageIndex = i;
        pageButtons_.append(button);
        // Each button has its own line at the same index, so lineMultiplexTypeChanged() can hide
        // the two together.
        buttonLines_.append(pageLine(this, QFrame::VLine));
        buttonRow->addWidget(button);
        buttonRow->addWidget(buttonLines_.last());
    }
    buttonRow->addStretch();
    // The first page starts pressed, before anything listens.
    pageButtons_.first()->pressWidget();

    lineForm_ = new RuvFiberBrdLineMultiplexConfigWidget(this);
    // The path forms and the alarm page start hidden and the line form visible, to agree with the
    // first button being pressed.
    for (int i = 0; i < RuvFiberLineType::kMaxPaths; ++i) {
        auto *form = new RuvFiberBrdHighOrderPath_0_Widget(this);
        form->hide();
        pathForms_.append(form);
    }
    alarms_ = new RuvFiberBrdAboutAlarmInformationWidget(this);
    alarms_->hide();

    setButton_ = new QPushButton(this);
    defaultButton_ = new QPushButton(this);
    // In a dialog, push buttons are auto-default, and Enter in a trace edit could then press Set
    // or Default.
    for (QPushButton *button : {setButton_, defaultButton_})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(setButton_);
    buttons->addStretch();
    buttons->addWidget(defaultButton_);
    buttons->addStretch();

    auto *column = new QVBoxLayout(this);
    column->addLayout(typeRow);
    column->addWidget(pageLine(this, QFrame::HLine));
    column->addLayout(buttonRow);
    column->addWidget(pageLine(this, QFrame::HLine));
    // All pages share this column. A hidden widget takes no room in a Qt layout, so the visible
    // page moves up to the button row.
    column->addWidget(lineForm_);
    for (RuvFiberBrdHighOrderPath_0_Widget *form : qAsConst(pathForms_))
        column->addWidget(form);
    column->addWidget(alarms_);
    column->addLayout(buttons);
    column->addStretch();
}

// ---- texts and pages ------------------------------------------------------------------

void RuvFiberLineHighOrderPage::retranslateUi()
{
    // The type box translates its own items and keeps the type, and with it
    // the layout.
    typeLabel_->setText(tr("Line Multiplex Type"));
    setButton_->setText(tr("Set"));
    defaultButton_->setText(tr("Default"));
    for (int i = 0; i < kPageCount; ++i)
        pageButtons_.at(i)->setText(tr(kPageTitles[i]));
}

void RuvFiberLineHighOrderPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvFiberLineHighOrderPage::hideEvent(QHideEvent *event)
{
    // A page out of sight needs no polling. alarmTimerTick() checks visibility as well.
    alarmTimer_->stop();
    QWidget::hideEvent(event);
}

void RuvFiberLineHighOrderPage::pressedSignalProc(const RuvFiberBrdTabPageButton *button)
{
    if (!button)
        return;
    const int page = button->pageIndex;
    // A button outside the range, such as one left at the default index -1, only brings Set and
    // Default back; the pages and the other buttons stay as they are.
    if (page < 0 || page >= kPageCount) {
        setButton_->show();
        defaultButton_->show();
        return;
    }
    // The sender is left out, as recover() would release the very button being pressed.
    for (RuvFiberBrdTabPageButton *other : qAsConst(pageButtons_))
        if (other != button)
            other->recover();
    // Exactly one page ends up visible: index 0 keeps the line form, index 2 keeps path form 1 and
    // hides the rest.
    lineForm_->setHidden(page != 0);
    for (int i = 0; i < pathForms_.size(); ++i)
        pathForms_.at(i)->setHidden(page != i + 1);
    alarms_->setHidden(page != kAlarmPage);
    // The alarm page has nothing to write, so Set and Default go with it and come back with the
    // other pages.
    setButton_->setHidden(page == kAlarmPage);
    defaultButton_->setHidden(page == kAlarmPage);
}

// Buttons of the paths the type does not carry go; the pressed page stays
// shown (also a path page whose button went, until another is pressed).
void RuvFiberLineHighOrderPage::lineMultiplexTypeChanged()
{
    // Clearing the type box leaves no code, and the tabs then keep the layout of the last known
    // type.
    if (const std::optional<int> type = typeCombo_->code()) {
        const bool three = RuvFiberLineType::pathCount(*type) == RuvFiberLineType::kMaxPaths;
        // Buttons 2 and 3 stand for paths 1 and 2. Path 0 is button 1 and stays for every type.
        for (int i : {2, 3}) {
            pageButtons_.at(i)->setHidden(!three);
            buttonLines_.at(i)->setHidden(!three);
        }
        alarms_->updateHighOrderPathAlarmTabPages(RuvFiberLineType::pathCount(*type));
    }
    // Pressing the pressed button again makes it announce itself, which sends control through
    // pressedSignalProc() and sets the visibility of all pages anew.
    for (RuvFiberBrdTabPageButton *button : qAsConst(pageButtons_))
        if (button->isPressed())
            button->pressWidget();
}

// ---- reads ---------------------------------------------------------------------------------

bool RuvFiberLineHighOrderPage::takeNode()
{
    // Outside a fibre board window there is no node to address, so callers give up before any call
    // is made.
    if (!dialog_)
        return false;
    nodeNo_ = dialog_->nodeNo();
    return true;
}

void RuvFiberLineHighOrderPage::clearForms()
{
    // Dropped before the boxes are touched, so a gate update set off by one of the changes below
    // already finds the form unfilled.
    formFilled_ = false;
    typeCombo_->selectNone();
    const RuvFiberBrdLineMultiplexConfigWidget::Controls &l = lineForm_->controls();
    l.j0SendingApIdEdit->clear();
    l.j0ExpectationApIdEdit->clear();
    l.b1DetectorTypeCombo->selectNone();
    l.b2DetectorTypeCombo->selectNone();
    showBits(l.loopbackChecks, 0);
    showBits(l.msRdiChecks, 0);
    showBits(l.msAisChecks, 0);
    for (RuvFiberBrdHighOrderPath_0_Widget *form : qAsConst(pathForms_))
        clearPathForm(form->controls());
    // formFilled_ is a plain flag and signals nothing, so the gate has to be told; this also
    // covers the case where no box changed.
    setGate_->update();
}

void RuvFiberLineHighOrderPage::updateLineMultiplexAndHighOrderMultiplexConfigInfo()
{
    // Returning here leaves the forms untouched, unlike a failed read, which clears them.
    if (!takeNode())
        return;
    const auto log = static_cast<unsigned char>(log2FileFlag);
    const RuvFiberBrdLineMultiplexConfigWidget::Controls &l = lineForm_->controls();

    // Set sends the configuration and the loop-back: a form that lacks
    // either shows nothing, so nothing it did not read is written.
    OPT_HO_CONFIG config;
    std::memset(&config, 0, sizeof config);
    uint8_t loopback = 0;
    // The page's fill (the window's load or Refresh; the alarm poll is not).
    if (!reads_.fill([&] {
            // The && skips the loop-back read when the configuration read failed. Both results
            // land in locals, so a failure halfway puts nothing into the forms.
            return OAM_opt_gethighorderconfig(nodeNo_, fiberNo, &config, log) == 0 &&
                   OAM_opt_gethighorderloopback(nodeNo_, fiberNo, &loopback, log) == 0;
        })) {
        // Default stays usable after this, since a failed read does not set forgotten_.
        clearForms();
        return;
    }
    // A value no item carries shows no item (and Set waits for one).
    typeCombo_->selectCode(config.LineType);
    l.j0SendingApIdEdit->setText(traceText(config.J0.LocalAPId));
    l.j0ExpectationApIdEdit->setText(traceText(config.J0.RemoteAPId));
    l.b1DetectorTypeCombo->selectCode(config.B1);
    l.b2DetectorTypeCombo->selectCode(config.B2);
    showBits(l.msRdiChecks, config.RDI);
    showBits(l.msAisChecks, config.AIS);
    // The type in the record decides, not the box, which shows nothing for a type it has no item
    // for.
    const int paths = RuvFiberLineType::pathCount(config.LineType);
    for (int i = 0; i < pathForms_.size(); ++i) {
        const RuvFiberBrdHighOrderPath_0_Widget::Controls &p = pathForms_.at(i)->controls();
        // When the type carries one path, form 0 is filled and forms 1 and 2 are emptied, so
        // values from an earlier type do not linger there.
        if (i < paths)
            showPath(p, config.HoPath[i]);
        else
            clearPathForm(p);
    }
    showBits(l.loopbackChecks, loopback);
    // Raised once the fields are in place, then passed to the gate by update() below. The two
    // lines that follow undo forgetSettings(), so only a read that worked gives Default back.
    formFilled_ = true;
    forgotten_ = false;
    defaultButton_->setEnabled(true);
    setGate_->update();
}

void RuvFiberLineHighOrderPage::forgetSettings()
{
    // Goes further than a failed read: Default is blocked too, so the forms cannot be refilled and
    // Set cannot open until a configuration read succeeds.
    forgotten_ = true;
    defaultButton_->setEnabled(false);
    clearForms();
    reads_.forget();
}

void RuvFiberLineHighOrderPage::updateAboutTheAlarmInformationTabPageInfo()
{
    if (!takeNode())
        return;
    // Read into a local record, so the widgets change only once the whole answer is in.
    OPT_HO_ALARM alarm;
    std::memset(&alarm, 0, sizeof alarm);
    // A failed read keeps every lamp, counter and trace as it was.
    if (OAM_opt_gethighorderalarm(nodeNo_, fiberNo, &alarm, static_cast<unsigned char>(log2FileFlag)) != 0)
        return;

    // This local name hides the pageLine() helper for the rest of the method.
    const RuvFiberBrdAlarmTabPage::Controls &pageLine = alarms_->lineMultiplexAlarmTabPage()->controls();
    pageLine.counterEdits[0]->setText(QStringLiteral("%1").arg(alarm.B1));
    pageLine.counterEdits[1]->setText(QStringLiteral("%1").arg(alarm.B2));
    pageLine.traceEdit->setText(traceText(alarm.J0));
    // As with the path lamps, the position is the row, but the line page has seven lamps in an
    // order of its own.
    const uint8_t lamps[] = {alarm.RDI, alarm.AIS, alarm.REI, alarm.LOS, alarm.LOF, alarm.OOF, alarm.TIM};
    for (int row = 0; row < int(std::size(lamps)); ++row)
        pageLine.lamps->showAlarm(row, lamps[row]);

    // Every path page, shown as a tab or not: the paths the record's type
    // carries, the others cleared.
    const int paths = RuvFiberLineType::pathCount(alarm.LineType);
    // The count comes from the alarm record's own type, which need not match the type box, as the
    // operator may have changed that without pressing Set.
    const auto &pages = alarms_->highOrderPathAlarmTabPages();
    for (int i = 0; i < pages.size(); ++i) {
        if (i < paths)
            showPathAlarm(pages.at(i), alarm.HoPath[i]);
        else
            pages.at(i)->clearAll();
    }
}

void RuvFiberLineHighOrderPage::alarmTimerTick()
{
    // Declared before the test and kept until the method returns, so the alarm read below runs
    // inside the pass. A skipped pass or a hidden page makes no call.
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped() || !isVisible())
        return;
    updateAboutTheAlarmInformationTabPageInfo();
}

// ---- Set and Default -----------------------------------------------------------------------

void RuvFiberLineHighOrderPage::setBntProc(bool)
{
    // The gate is asked again because the slot can be called from code. takeNode() runs only if it
    // is open, and the write goes to the node the dialog has now.
    if (!setGate_->open() || !takeNode())
        return;
    const RuvFiberBrdLineMultiplexConfigWidget::Controls &l = lineForm_->controls();
    OPT_HO_CONFIG config;
    std::memset(&config, 0, sizeof config);
    config.LineType = static_cast<uint8_t>(typeCombo_->codeOr(RuvFiberLineType::kStm0Au3));
    putTrace(config.J0.LocalAPId, l.j0SendingApIdEdit->text());
    putTrace(config.J0.RemoteAPId, l.j0ExpectationApIdEdit->text());
    config.B1 = static_cast<uint8_t>(l.b1DetectorTypeCombo->codeOr(0));
    config.B2 = static_cast<uint8_t>(l.b2DetectorTypeCombo->codeOr(0));
    config.RDI = bitsOf(l.msRdiChecks);
    config.AIS = bitsOf(l.msAisChecks);
    // Only the paths of the type are sent; the others stay zero.
    const int paths = RuvFiberLineType::pathCount(config.LineType);
    // Each path is built whole by pathOf() from its own form, hidden or not, so tabs the operator
    // never opened are sent too.
    for (int i = 0; i < paths; ++i)
        config.HoPath[i] = pathOf(pathForms_.at(i)->controls());
    const uint8_t loopback = bitsOf(l.loopbackChecks);

    // The loop-back goes only after the configuration was taken; the box
    // names what the MC took and what it refused.
    const RuvWriteHold hold(reads_);
    // With Stop, a refused configuration keeps the loop-back from being sent; a refused loop-back
    // leaves the configuration already written.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    report.attempt(tr("configuration"), [&] { return OAM_opt_sethighorderconfig(nodeNo_, fiberNo, config); });
    report.attempt(tr("loop-back"), [&] { return OAM_opt_sethighorderloopback(nodeNo_, fiberNo, loopback); });
    report.tell(tr("Info: set line multiplex/high order path multiplex success !"),
                tr("Error: set line multiplex/high order path multiplex failure !"));
}

// Fills the forms with the defaults; Set writes them.
void RuvFiberLineHighOrderPage::defaultBntProc(bool)
{
    // Covers calls from code; the button itself is already disabled by forgetSettings().
    if (forgotten_)
        return;
    // Choosing the type also brings the tabs into line through choiceChanged, as if the operator
    // had picked it.
    typeCombo_->selectCode(RuvFiberLineType::kStm1Au4);
    const RuvFiberBrdLineMultiplexConfigWidget::Controls &l = lineForm_->controls();
    l.j0SendingApIdEdit->setText(defaultTrace_);
    l.j0ExpectationApIdEdit->setText(defaultTrace_);
    l.b1DetectorTypeCombo->selectCode(kAccumulateAll);
    l.b2DetectorTypeCombo->selectCode(kAccumulateOneMore);
    showBits(l.loopbackChecks, 0);
    showBits(l.msRdiChecks, 0);
    showBits(l.msAisChecks, 0);
    // All path forms are filled, not just those the chosen type sends. If the operator then
    // switches to three AU3 paths, the boxes of paths 1 and 2 already show items and Set stays
    // open.
    for (RuvFiberBrdHighOrderPath_0_Widget *form : qAsConst(pathForms_)) {
        const RuvFiberBrdHighOrderPath_0_Widget::Controls &p = form->controls();
        p.j1SendingApIdEdit->setText(defaultTrace_);
        p.j1ExpectationApIdEdit->setText(defaultTrace_);
        p.b3DetectorTypeCombo->selectCode(kAccumulateAll);
        p.c2SendingApIdCombo->selectCode(kTugStructure);
        p.c2ExpectationApIdCombo->selectCode(kTugStructure);
        showBits(p.rdiChecks, 0);
    }
    // Every field now holds what the operator chose.
    formFilled_ = true;
    // Needed because raising formFilled_ signals nothing; if the boxes already showed the
    // defaults, no change would have reached the gate.
    setGate_->update();
}
