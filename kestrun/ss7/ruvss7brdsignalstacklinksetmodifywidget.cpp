/*
 * Pane that edits the APC of an existing link set. The ids, the board and the point code length
 * come from entityInfo, and the APC is the one value taken from the form. modifyBntProc reads it,
 * asks for confirmation, sends it and signals success.
 */
#include "ss7/ruvss7brdsignalstacklinksetmodifywidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>

#include "ss7/ss7editorlayout.h"

RuvSS7BrdSignalStackLinkSetModifyWidget::RuvSS7BrdSignalStackLinkSetModifyWidget(QWidget *parent)
    : QFrame(parent),
      form(this, false, 150, 45, 150),
      fieldWidgets(form.fieldWidgets),
      entityInfo(std::make_unique<SS7_LINKSET_EDIT_INFO>()),
      modifyBnt(new QPushButton(this))
{
    layOutSs7Pane(this, form.grid, modifyBnt, Ss7SetForm::Rows, 2);
    connect(modifyBnt, &QPushButton::clicked, this, &RuvSS7BrdSignalStackLinkSetModifyWidget::modifyBntProc);
    form.gate(modifyBnt, this);
    retranslateUi();
}

RuvSS7BrdSignalStackLinkSetModifyWidget::~RuvSS7BrdSignalStackLinkSetModifyWidget() = default;

void RuvSS7BrdSignalStackLinkSetModifyWidget::retranslateUi()
{
    form.setLabels({tr("Link set ID"), tr("Stack ID"), tr("APC"), tr("Status>")});
    modifyBnt->setText(tr("Modify"));
}

void RuvSS7BrdSignalStackLinkSetModifyWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

// The slot is public and can be called without the button, so it tests the enabled state itself.
void RuvSS7BrdSignalStackLinkSetModifyWidget::modifyBntProc(bool)
{
    if (!isEnabled())
        return;  // its pane shows no entity read
    SS7_LINKSET_EDIT_INFO &rec = *entityInfo;
    const std::optional<int32_t> apc = ss7ReadPointCode(form.pointCode, rec.dpclen);
    // The order matters: an APC that cannot be read ends the method before the question is asked.
    // The record takes the new APC after a yes, so a refusal leaves it as loaded.
    if (!apc || !ss7Confirm(ss7Text(tr("Warning: confirm to set link set[%1.%2] ?"), {rec.stackid, rec.linksetid})))
        return;
    rec.apc = *apc;
    // Needs a name: an unnamed object would be destroyed at the end of this line, while this one
    // lasts through the call, the report and the signal.
    const Ss7PageHold hold(this);
    const int result = OAM_ss7_setlinkset(rec.ss7brd.value(), rec.stackid, rec.linksetid, rec.apc);
    const std::initializer_list<int> ids{rec.stackid, rec.linksetid};
    if (ss7ReportSet(result, ss7Text(tr("Error: set link set[%1.%2] failure [%3]!"), ids),
                     ss7Text(tr("Info: set link set[%1.%2] successful !"), ids)))
        emit sendModifyLinkSetSucceed(rec.stackid, rec.linksetid);
}
