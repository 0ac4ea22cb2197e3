/*
 * Pane that shows one signalling stack and sends the operator's changes to it. loadStack fills
 * both the form and entityInfo; modifyBntProc later moves the form's values into that record and
 * sends it. The active state it tests is the one stored at loading. The pane also adjusts its own
 * maximum height whenever its layout asks for a new arrangement.
 */
#include "ss7/ruvss7brdsignalstackmodifywidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

#include "ruv.h"
#include "ss7/ruvss7stackformslots.h"
#include "widgets/ruvsetgate.h"

RuvSS7BrdSignalStackModifyWidget::RuvSS7BrdSignalStackModifyWidget(QWidget *parent)
    : QFrame(parent),
      form(this, RuvSS7StackForm::Pane),
      fieldWidgets(form.fieldWidgets),
      entityInfo(std::make_unique<SS7_STACK_EDIT_INFO>()),
      modifyBnt(new QPushButton(this))
{
    auto *box = new QVBoxLayout(this);
    box->addLayout(form.grid);
    box->addWidget(form.group);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(modifyBnt);
    box->addLayout(row);
    connectStackFormSlots(this, form);
    // QOverload picks the bool version, as modifyBntProc has two overloads and its bare address
    // would be ambiguous.
    connect(modifyBnt, &QPushButton::clicked, this, QOverload<bool>::of(&RuvSS7BrdSignalStackModifyWidget::modifyBntProc));
    // A DPC length or SSF the lists do not hold is never written back.
    form.gate(modifyBnt, {form.dpcLengthList, form.ssfList}, this);
    retranslateUi();
}

RuvSS7BrdSignalStackModifyWidget::~RuvSS7BrdSignalStackModifyWidget() = default;

void RuvSS7BrdSignalStackModifyWidget::retranslateUi()
{
    form.retranslate();
    modifyBnt->setText(tr("Modify"));
}

bool RuvSS7BrdSignalStackModifyWidget::event(QEvent *event)
{
    // The base class handles the event first, and its answer is returned unchanged. As an example
    // of the cap below, a layout that needs 340 gets 340 and one that needs 220 gets 300.
    const bool done = QFrame::event(event);
    // At most 300 high, but never below what the form needs in the current
    // language: a lower cap draws the module list over the rows below it.
    if (event->type() == QEvent::LayoutRequest && layout())
        setMaximumHeight(std::max(kMostHeight, layout()->minimumSize().height()));
    return done;
}

void RuvSS7BrdSignalStackModifyWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

// Form and record are filled from the same stack in one go, so the pane never pairs one stack's
// fields with another's id.
void RuvSS7BrdSignalStackModifyWidget::loadStack(const SS7_STACK_INFO &stack)
{
    form.stackIdEdit->setText(QString::number(stack.stackId));
    QString texts[3];
    pointCodeToText(stack.opc, stack.dpcLen, texts);
    for (int i = 0; i < 3; ++i)
        form.opc[i]->setText(texts[i]);
    form.selectDpcLength(stack.dpcLen);
    form.selectSsf(stack.ssf);
    // Clears the rows of the stack shown before; appendModule below would otherwise add to them.
    form.moduleModel->removeRows(0, form.moduleRows());
    // Keeps the loop inside moduleTypes whatever count arrives: -1 gives no rows, and a count
    // above OAM_SS7_MODULE_MAX gives that maximum.
    const int n = std::clamp(stack.moduleNum, 0, OAM_SS7_MODULE_MAX);
    for (int i = 0; i < n; ++i)
        form.appendModule(stack.moduleTypes[i].Type, stack.moduleTypes[i].Vari);
    form.showModuleCount();

    SS7_STACK_EDIT_INFO &rec = *entityInfo;
    rec.ss7brd = stack.ss7Brd;
    rec.stackId = stack.stackId;
    rec.opc = stack.opc;
    rec.moduleNum = stack.moduleNum;
    rec.dpcLen = stack.dpcLen;
    rec.ssf = stack.ssf;
    rec.activeState = stack.activeState;
    // Copies the whole array, not just the n entries shown, so rec.modules must be at least as
    // long as stack.moduleTypes.
    std::copy(std::begin(stack.moduleTypes), std::end(stack.moduleTypes), rec.modules);
}

// Expands to member functions of this class. The two modifyBntProc overloads are not among them
// and are written out below.
KESTRUN_STACK_FORM_SLOTS(RuvSS7BrdSignalStackModifyWidget)

void RuvSS7BrdSignalStackModifyWidget::modifyBntProc(bool) { modifyBntProc(); }

// Passes four gates before anything is sent: an enabled pane, a complete form, a yes from the
// operator and a stack that was not active when loaded.
void RuvSS7BrdSignalStackModifyWidget::modifyBntProc()
{
    if (!isEnabled())
        return;  // its pane shows no stack read
    if (!form.complete())
        return;
    SS7_STACK_EDIT_INFO &rec = *entityInfo;
    const int id = rec.stackId;
    if (!ss7Confirm(ss7Text(tr("Warning: confirm to set stack[%1] ?"), {id})))
        return;
    if (rec.activeState == kSs7Active) {
        errorMsgBoxText(ss7Text(tr("Error: set stack[%1] failure for device may be activated !"), {id}));
        return;
    }
    // Runs after the last gate, so a cancelled or refused change leaves the record as loadStack
    // wrote it.
    form.toRecord(rec);
    // Held in a named variable so that it spans the call, the report and the signal.
    const Ss7PageHold hold(this);
    const int result = OAM_ss7_setstack(rec.ss7brd.value(), rec.stackId, rec.opc, rec.dpcLen, rec.ssf,
                                        static_cast<uint32_t>(rec.moduleNum), rec.modules);
    if (ss7ReportSet(result, ss7Text(tr("Error: set stack[%1] failure [%2]!"), {id}),
                     ss7Text(tr("Info: set stack[%1] successful !"), {id})))
        emit sendModifyStackSucceed(id);
}
