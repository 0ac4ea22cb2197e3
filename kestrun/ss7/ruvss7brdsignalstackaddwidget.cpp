/*
 * Collects the fields of a stack in a RuvSS7StackForm and, on OK, copies them to the record and
 * gives ss7RunAdd two calls to make: one sets the stack, the other activates it. The form's own
 * slots come from the KESTRUN_STACK_FORM_SLOTS macro and are wired by connectStackFormSlots, so
 * only OK and Cancel are written out here. The record in entityInfo is shared with the opener.
 */
#include "ss7/ruvss7brdsignalstackaddwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

#include <vector>
#include <QVBoxLayout>

#include "ss7/ruvss7stackformslots.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsetgate.h"

// fieldWidgets is taken from form, so form has to stay declared before it in the class: members
// are initialised in declaration order.
RuvSS7BrdSignalStackAddWidget::RuvSS7BrdSignalStackAddWidget(QWidget *parent)
    : RuvDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form(this, RuvSS7StackForm::AddDialog),
      fieldWidgets(form.fieldWidgets),
      entityInfo(std::make_unique<SS7_STACK_EDIT_INFO>()),
      options(this)
{
    setSizeGripEnabled(true);
    auto *box = new QVBoxLayout(this);
    // Never smaller than its rows need, in either language.
    box->setSizeConstraint(QLayout::SetMinimumSize);
    box->addLayout(form.grid);
    box->addWidget(form.group);
    box->addLayout(options.layout);
    connectStackFormSlots(this, form);
    // The slot also has an overload without arguments; QOverload picks the one that fits
    // clicked(bool).
    connect(options.okBnt, &QPushButton::clicked, this, QOverload<bool>::of(&RuvSS7BrdSignalStackAddWidget::okBntProc));
    connect(options.cancelBnt, &QPushButton::clicked, this,
            QOverload<bool>::of(&RuvSS7BrdSignalStackAddWidget::cancelBntProc));
    // okBntProc tests the same three lists again, so the rule also holds when the slot is called
    // directly.
    form.gate(options.okBnt, {form.stackIdList, form.dpcLengthList, form.ssfList}, this);
    retranslateUi();
    resize(650, 300);
}

RuvSS7BrdSignalStackAddWidget::~RuvSS7BrdSignalStackAddWidget() = default;

void RuvSS7BrdSignalStackAddWidget::retranslateUi()
{
    setWindowTitle(tr("Add Stack"));
    form.retranslate();
    options.retranslate();
}

void RuvSS7BrdSignalStackAddWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

KESTRUN_STACK_FORM_SLOTS(RuvSS7BrdSignalStackAddWidget)

void RuvSS7BrdSignalStackAddWidget::cancelBntProc(bool) { reject(); }
void RuvSS7BrdSignalStackAddWidget::cancelBntProc() { reject(); }
void RuvSS7BrdSignalStackAddWidget::okBntProc(bool) { okBntProc(); }

void RuvSS7BrdSignalStackAddWidget::okBntProc()
{
    if (!ss7IdsChosen({form.stackIdList, form.dpcLengthList, form.ssfList}) || !form.complete())
        return;  // every id in use: nothing may be overwritten; nor a field cut to fit
    SS7_STACK_EDIT_INFO &rec = *entityInfo;
    // The check above has already turned away a list with no chosen id, so the 0 is only a formal
    // fallback.
    rec.stackId = static_cast<uint8_t>(form.stackIdList->codeOr(0));
    const int id = rec.stackId;
    form.toRecord(rec);
    SS7_ENTITY_ID entity{};
    entity.stackid = rec.stackId;
    // Activation names the stack id that the first call sets, so the two belong in this order. The
    // lambdas hold rec by reference, which works because entityInfo owns the record beyond this
    // method.
    ss7RunAdd(
        this, options.activeCheckBox->isChecked(),
        [&rec] {
            return OAM_ss7_setstack(rec.ss7brd.value(), rec.stackId, rec.opc, rec.dpcLen, rec.ssf,
                                    static_cast<uint32_t>(rec.moduleNum), rec.modules);
        },
        [&rec, entity] { return OAM_ss7_activeentity(rec.ss7brd.value(), SS7_ENTITY_STACK, entity); },
        {ss7Text(tr("Error: set stack[%1] failure [%2]!"), {id}),
         ss7Text(tr("Error: active stack[%1] failure [%2]!"), {id}),
         ss7Text(tr("Info: set and active stack[%1] successful !"), {id}),
         ss7Text(tr("Info: set stack[%1] successful !"), {id}),
         RuvSS7BrdSignalStackTreeWidget::entityName(kSs7ItemStack, {id})});
}
