/*
 * Pane that changes the link set and the priority of an existing route. The route id, route set,
 * stack and board are taken from entityInfo and stay as loaded. modifyBntProc checks both inputs,
 * asks for confirmation, updates the record, sends it and signals success.
 */
#include "ss7/ruvss7brdsignalstackroutemodifywidget.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ss7/ss7editorlayout.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsetgate.h"

RuvSS7BrdSignalStackRouteModifyWidget::RuvSS7BrdSignalStackRouteModifyWidget(QWidget *parent)
    : QFrame(parent),
      form(this, false),
      fieldWidgets(form.fieldWidgets),
      entityInfo(std::make_unique<SS7_ROUTE_EDIT_INFO>()),
      modifyBnt(new QPushButton(this))
{
    layOutSs7Pane(this, form.grid, modifyBnt, 3, 4);
    connect(modifyBnt, &QPushButton::clicked, this, &RuvSS7BrdSignalStackRouteModifyWidget::modifyBntProc);
    form.gate(modifyBnt, this);
    retranslateUi();
}

RuvSS7BrdSignalStackRouteModifyWidget::~RuvSS7BrdSignalStackRouteModifyWidget() = default;

void RuvSS7BrdSignalStackRouteModifyWidget::retranslateUi()
{
    form.setLabels({tr("Route ID"), tr("Link set ID"), tr("Stack ID"), tr("Routeset Priority"), tr("Route set ID"),
                    tr("Status>"), tr("(0～23)")});
    modifyBnt->setText(tr("Modify"));
}

void RuvSS7BrdSignalStackRouteModifyWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

// Tests the enabled state itself because the slot is public and does not depend on a click.
void RuvSS7BrdSignalStackRouteModifyWidget::modifyBntProc(bool)
{
    if (!isEnabled())
        return;  // its pane shows no entity read
    const std::optional<uint8_t> priority = ss7ReadByte(form.priority);
    if (!ss7IdsChosen({form.linkSetList}) || !priority)
        return;  // never a link set nobody chose, nor a priority nobody typed
    SS7_ROUTE_EDIT_INFO &rec = *entityInfo;
    // The question names the route by ids that this method does not change, so they match the ones
    // in the result messages.
    if (!ss7Confirm(ss7Text(tr("Warning: confirm to set signal route[%1.%2.%3] ?"),
                            {rec.stackid, rec.routesetid, rec.route.ID})))
        return;
    // Both fields are written after the yes, so a cancelled change leaves the record untouched.
    // The link set was checked above, so the fallback of 0 does not stand in for a missing choice.
    rec.route.SID = static_cast<uint8_t>(form.linkSetList->codeOr(0));
    rec.route.Priority = *priority;
    // The variable lives to the end of the method and so covers the call, the report and the
    // signal; without a name it would end on this line.
    const Ss7PageHold hold(this);
    const int result = OAM_ss7_setroute(rec.ss7brd.value(), rec.stackid, rec.routesetid, rec.route);
    const std::initializer_list<int> ids{rec.stackid, rec.routesetid, rec.route.ID};
    if (ss7ReportSet(result, ss7Text(tr("Error: set signal route[%1.%2.%3] failure [%4]!"), ids),
                     ss7Text(tr("Info: set signal route[%1.%2.%3] successful !"), ids)))
        emit sendModifyStackRouteSucceed(rec.stackid, rec.routesetid, rec.route.ID);
}
