/*
 * Runs the form for a new CIC group, where each choice narrows the next: the node fills the board
 * list, the board fills the span list, and board and span changes recompute the base CIC. The
 * handlers do nothing without entityInfo.stackPage or between beginPreset() and endPreset(), so a
 * caller sets entityInfo, presets the form and then ends the preset to get the spans.
 * applyCicGroup() reads the form back into entityInfo and writes the group, then sends the CLLI
 * texts and activates the group where asked.
 */
#include "ruvss7brdsignalstackcicgroupaddwidgetgeneraltabpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <telvord.h>

#include "ruv.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidget.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidgetcllitabpage.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ss7entityeditor.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritereport.h"

namespace {
// Boards above this number are offered with their unused spans without a status read.
constexpr int kLastRealTrunkBoard = 7;
constexpr uint8_t kSpanDeactive = 0, kSpanActive = 2;

// The chosen number as the handlers take it: empty for none.
QString ChosenText(const RuvCodeCombo *list)
{
    const std::optional<int> code = list->code();
    return code ? QString::number(*code) : QString();
}
}  // namespace

using Form = RuvSS7CicGroupForm;

// A parent of another type leaves ownerDialog_ null. The page then works without the OK gate and
// the CLLI step, and applyCicGroup() still makes its own checks.
RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage(
    QWidget *parent)
    : QWidget(parent),
      showAllSpan_(new QCheckBox(this)),
      ownerDialog_(qobject_cast<RuvSS7BrdSignalStackCICGroupAddWidget *>(parent))
{
    auto *ids = new RuvCodeCombo(this);
    form_.build(this, ids);
    form_.spanGrid()->addWidget(showAllSpan_, 5, 0, 1, 2, Qt::AlignLeft);
    auto *right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(form_.spanBox());
    auto *columns = new QHBoxLayout;
    columns->addLayout(form_.grid());
    columns->addLayout(right);
    columns->addStretch();
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addStretch();

    for (int f = Form::kDpc0; f <= Form::kDpc2; ++f)
        form_.edit(static_cast<Form::Field>(f))->setText(QStringLiteral("0"));
    // The proposal covers slots 1 to 31: start 1 and count 31 end at 1 + 31 - 1 = 31.
    form_.edit(Form::kStartTimeSlot)->setText(QStringLiteral("1"));
    form_.edit(Form::kTimeSlotNumber)->setText(QStringLiteral("31"));

    using Self = RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage;
    RuvCodeCombo *node = form_.combo(Form::kNode);
    RuvCodeCombo *board = form_.combo(Form::kBoard);
    connect(node, &RuvCodeCombo::choiceChanged, this,
            [this, node] { ruvNodeNumberComboCurrentIndexChanged(ChosenText(node)); });
    // A board change recomputes the base CIC first, then the span list.
    connect(board, &RuvCodeCombo::choiceChanged, this, [this] { baseCICProc(0); });
    // Qt runs slots of one signal in the order they were connected, so this connection has to stay
    // after the baseCICProc() one for the board.
    connect(board, &RuvCodeCombo::choiceChanged, this,
            [this, board] { boardNumberComboCurrentIndexChanged(ChosenText(board)); });
    connect(form_.combo(Form::kSpan), &RuvCodeCombo::choiceChanged, this, [this] { baseCICProc(0); });
    connect(showAllSpan_, &QCheckBox::stateChanged, this, &Self::showAllSpanStateChangedSlots);
    retranslateUi();
    form_.selectCode(Form::kTypeControlList, 2);
    // OK waits for an id and an entry in every list it sends.
    if (ownerDialog_) {
        // applyCicGroup() checks the id and the completeness of the form again, so it does not
        // depend on this gate alone.
        auto *gate = new RuvSetGate(ownerDialog_->okButton(), {ids}, this);
        for (Form::Field f : {Form::kUserPart, Form::kTypeControl, Form::kContCheck, Form::kNode, Form::kBoard,
                              Form::kSpan})
            gate->addBox(form_.combo(f));
        // Nor while a number is not whole.
        RuvNumberEdit::requireComplete(gate, form_.numberEdits());
    }
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::retranslateUi()
{
    form_.retranslate();
    showAllSpan_->setText(tr("Show All Span"));
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The index is ignored; the form works from its current fields, which is why the connections can
// pass 0.
void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::baseCICProc(int)
{
    form_.showBaseCic(true);
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::ruvNodeNumberComboCurrentIndexChanged(const QString &text)
{
    if (!entityInfo.stackPage || presetting_)
        return;
    // Both lists are emptied before the check for a missing node, so boards and spans of the
    // previous node cannot stay selectable. With "Show All Span" ticked the boards are filled even
    // when no node is chosen.
    RuvCodeCombo *boards = form_.combo(Form::kBoard);
    boards->clear();
    form_.combo(Form::kSpan)->clear();
    if (text.isEmpty() && !showAllSpan_->isChecked())
        return;  // no node: no boards, and no node 0 read for it
    Form::fillNumbers(boards, showAllSpan_->isChecked()
                                  ? Form::allBoards()
                                  : Form::trunkBoards(static_cast<unsigned char>(Form::number(text)),
                                                      RuvConsoleWindow::devManager(devManager_)));
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::boardNumberComboCurrentIndexChanged(const QString &text)
{
    if (!entityInfo.stackPage || presetting_)
        return;
    if (text.isEmpty()) {
        form_.combo(Form::kSpan)->clear();  // no board: no spans, and no board 0 read for it
        return;
    }
    const auto node = static_cast<unsigned char>(form_.combo(Form::kNode)->codeOr(0));
    const auto board = static_cast<unsigned char>(Form::number(text));
    // Spans already taken on this board and node are collected from the page's records; the check
    // below then judges a span by the state the board reports.
    const auto used = Form::usedSpans(entityInfo.stackPage, board, node);
    // A real trunk board offers a span only when its state reads deactivated or active.
    form_.fillFreeSpans(used, [&](unsigned char s) {
        // Board 8, for example, passes here at once, while board 3 goes on to the status read
        // below.
        if (board > kLastRealTrunkBoard)
            return true;
        uint16_t alarm = 0;
        uint8_t state = 0;
        int32_t txSlip = 0, rxSlip = 0;
        // The state counts only after the call returned 0. A span in state 2 is offered, one in
        // state 1 is not, and a failed read drops the span too. The alarm and slip values are
        // fetched because the call returns them, but they do not affect the choice.
        return OAM_mb_getspanstatus(node, board, s, &alarm, &state, &txSlip, &rxSlip,
                                    static_cast<unsigned char>(log2FileFlag)) == 0 &&
               (state == kSpanDeactive || state == kSpanActive);
    });
}

// Replays the node handler with the unchanged node, so the board list is rebuilt for the new tick
// and the span list is emptied.
void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::showAllSpanStateChangedSlots(int)
{
    ruvNodeNumberComboCurrentIndexChanged(ChosenText(form_.combo(Form::kNode)));
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::refreshSpanChoices()
{
    const QString board = ChosenText(form_.combo(Form::kBoard));
    // Without a chosen board the span list is left as it is.
    if (!board.isEmpty())
        boardNumberComboCurrentIndexChanged(board);
}

void RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::endPreset()
{
    // The flag must drop before the board handler is called below, which returns at once while it
    // is set.
    presetting_ = false;
    form_.setFormat(entityInfo.dpcLen);
    const QString board = ChosenText(form_.combo(Form::kBoard));
    boardNumberComboCurrentIndexChanged(board);
}

// Two stages: everything that can be refused locally is checked first, with -1 and nothing sent;
// after that each step is recorded in one report. If the write succeeds but both the CLLI texts
// and the activation fail, the report has both failures, the message names the CLLI one, and the
// result is still 0.
int RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage::applyCicGroup(bool active)
{
    SS7_CICGRP_EDIT_INFO &e = entityInfo;
    if (!form_.combo(Form::kCicGroupId)->hasChoice() || !form_.complete())
        return -1;  // never a group nobody chose
    // The form is read into a copy, so a refused input leaves entityInfo unchanged.
    SS7_CICGRP_EDIT_INFO read = e;
    read.cicGrpId = static_cast<uint16_t>(form_.combo(Form::kCicGroupId)->codeOr(0));
    // Never a slot range nobody typed: one that passes the span is refused.
    if (!form_.read(&read) || !Form::timeSlotsFit(read))
        return -1;
    e = read;
    const QString stack = QString::number(e.stackId);
    const QString id = QString::number(e.cicGrpId);
    const QString entity = RuvSS7BrdSignalStackTreeWidget::entityName(kSs7ItemCicGroup, {e.stackId, e.cicGrpId});
    // Preset from the page's load: the writes hold to it.
    const Ss7PageHold hold(RuvSS7BrdSignalStackCfgTabPage::pageOf(this) ? RuvSS7BrdSignalStackCfgTabPage::pageOf(this)
                                                                         : e.stackPage);
    // Once the group is written, the CLLI texts and the activation are each
    // tried whatever the other did; one box tells all three.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    // Keeps the text of the first failure only; later steps set it just when it is still empty.
    // Each text takes OAM_sr_lasterr() straight after its own failed step, before another call can
    // replace the error.
    QString failure;
    const bool written = report.attempt(ss7SetItem(entity), [&] { return Form::set(e); });
    if (!written)
        failure = RuvSS7CicGroupForm::tr("Error: set CIC group[%1.%2] failure [%3]!")
                      .arg(stack, id, errorText(OAM_sr_lasterr()));
    // The texts typed on the CLLI tab belong to the group just written.
    if (ownerDialog_ && ownerDialog_->clliTab()->hasText()) {
        // The ids must be in clliCfg before write(), which adds the typed texts to the same
        // record. They come from entityInfo, so they match the group written above.
        SS7_CICGRP_CLLI &cfg = ownerDialog_->clliTab()->clliCfg;
        cfg.ss7Brd = e.ss7Brd;
        cfg.stackId = e.stackId;
        cfg.cicGrpId = e.cicGrpId;
        if (!written)
            report.notTried(ss7ClliItem(entity));
        else if (!report.attempt(ss7ClliItem(entity), [&] { return ownerDialog_->clliTab()->write(); }) &&
                 failure.isEmpty())
            failure = RuvSS7CicGroupClliForm::tr(
                          "Error: set cic group[%1.%2] common language location identifier failure [%3]!")
                          .arg(stack, id, errorText(OAM_sr_lasterr()));
    }
    if (active) {
        // Without a written group there is nothing to activate, so the step is only noted as not
        // tried.
        if (!written)
            report.notTried(ss7ActivateItem(entity));
        else if (!report.attempt(ss7ActivateItem(entity), [&] {
                     return OAM_ss7_activeentity(e.ss7Brd.value(), SS7_ENTITY_CICGRP,
                                                 Ss7CicEntity(e.stackId, e.cicGrpId));
                 }) &&
                 failure.isEmpty())
            failure = tr("Error: active CIC group[%1.%2] failure [%3]!").arg(stack, id, errorText(OAM_sr_lasterr()));
    }
    report.tell(active ? tr("Info: set and active CIC group[%1.%2] successful !").arg(stack, id)
                       : tr("Info: set CIC group[%1.%2] successful !").arg(stack, id),
                failure);
    // The group exists once written: the dialog ends accepted and the page shows it.
    return written ? 0 : -1;
}
