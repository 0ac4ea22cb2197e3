/*
 * Route set pane that edits the DPC of a record filled from outside. The constructor builds the
 * form and its button; a click runs modifyBntProc, which takes the point code from the form, asks
 * for confirmation, writes DPC and rta into the shared record and sends it to the board. A
 * language change sets the captions again through retranslateUi.
 */
#include "ss7/ruvss7brdsignalstackroutesetmodifywidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>

#include "ss7/ss7editorlayout.h"

RuvSS7BrdSignalStackRouteSetModifyWidget::RuvSS7BrdSignalStackRouteSetModifyWidget(QWidget *parent)
    : QFrame(parent),
      form(this, false, 200, 55, 180),
      fieldWidgets(form.fieldWidgets),
      entityInfo(std::make_unique<SS7_ROUTESET_EDIT_INFO>()),
      modifyBnt(new QPushButton(this))
{
    layOutSs7Pane(this, form.grid, modifyBnt, Ss7SetForm::Rows, 2);
    connect(modifyBnt, &QPushButton::clicked, this, &RuvSS7BrdSignalStackRouteSetModifyWidget::modifyBntProc);
    form.gate(modifyBnt, this);
    retranslateUi();
}

RuvSS7BrdSignalStackRouteSetModifyWidget::~RuvSS7BrdSignalStackRouteSetModifyWidget() = default;

void RuvSS7BrdSignalStackRouteSetModifyWidget::retranslateUi()
{
    form.setLabels({tr("Route set ID"), tr("Stack ID"), tr("DPC"), tr("Destination Status")});
    modifyBnt->setText(tr("Modify"));
}

void RuvSS7BrdSignalStackRouteSetModifyWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

void RuvSS7BrdSignalStackRouteSetModifyWidget::modifyBntProc(bool)
{
    if (!isEnabled())
        return;  // its pane shows no entity read
    SS7_ROUTESET_EDIT_INFO &rec = *entityInfo;
    // Without a point code the click ends before the question is asked. The record is written only
    // after the confirmation, so a refusal leaves it as it was.
    const std::optional<int32_t> dpc = ss7ReadPointCode(form.pointCode, rec.dpclen);
    if (!dpc || !ss7Confirm(ss7Text(tr("Warning: confirm to set signal route set[%1.%2] ?"),
                                    {rec.stackid, rec.routeset.ID})))
        return;
    rec.routeset.dpc = *dpc;
    // rta is worked out from the record, so the new DPC has to be stored first.
    rec.routeset.rta = ss7Rta(rec);
    // Lives to the end of the method, so it spans the board call, the report and the signal.
    const Ss7PageHold hold(this);
    const int result = OAM_ss7_setrouteset(rec.ss7brd.value(), rec.stackid, rec.routeset);
    const std::initializer_list<int> ids{rec.stackid, rec.routeset.ID};
    if (ss7ReportSet(result, ss7Text(tr("Error: set signal route set[%1.%2] failure [%3]!"), ids),
                     ss7Text(tr("Info: set signal route set[%1.%2] successful !"), ids)))
        emit sendModifyStackRouteSetSucceed(rec.stackid, rec.routeset.ID);
}
