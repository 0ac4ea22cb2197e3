/*
 * Dialog that adds one signal route to a route set. The operator picks a route id and a link set
 * and types a priority; the board, stack id and route set id must already be in entityInfo.
 * okBntProc puts the choices into the record and gives ss7RunAdd the set call, the activation call
 * and the messages.
 */
#include "ss7/ruvss7brdsignalstackrouteaddwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "ss7/ss7editorlayout.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsetgate.h"

// options is built after form, so the OK button cannot be placed in the form's array until the
// body runs. The check box pointers are copies from options, which must stay declared before them.
RuvSS7BrdSignalStackRouteAddWidget::RuvSS7BrdSignalStackRouteAddWidget(QWidget *parent)
    : RuvDialog(parent, kSs7AddDialogFlags),
      form(this, true),
      fieldWidgets(form.fieldWidgets),
      entityInfo(std::make_unique<SS7_ROUTE_EDIT_INFO>()),
      options(this, 80),
      activeCheckBox(options.activeCheckBox),
      refreshCheckBox(options.refreshCheckBox)
{
    form.fieldWidgets[6] = options.okBnt;
    layOutSs7AddDialog(this, form.grid, options, QSize());
    connect(options.okBnt, &QPushButton::clicked, this, &RuvSS7BrdSignalStackRouteAddWidget::okBntProc);
    connect(options.cancelBnt, &QPushButton::clicked, this, &RuvSS7BrdSignalStackRouteAddWidget::cancelBntProc);
    form.gate(options.okBnt, this);
    retranslateUi();
}

RuvSS7BrdSignalStackRouteAddWidget::~RuvSS7BrdSignalStackRouteAddWidget() = default;

void RuvSS7BrdSignalStackRouteAddWidget::retranslateUi()
{
    setWindowTitle(tr("Add Signal Route"));
    // The labels are matched by position, so their order must stay as it is; the last text is the
    // range hint.
    form.setLabels({tr("Route ID"), tr("Link set ID"), tr("Stack ID"), tr("Routeset Priority"), tr("Route set ID"),
                    tr("Status>"), tr("(0～23)")});
    options.retranslate();
}

void RuvSS7BrdSignalStackRouteAddWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvSS7BrdSignalStackRouteAddWidget::cancelBntProc(bool) { reject(); }

void RuvSS7BrdSignalStackRouteAddWidget::okBntProc(bool)
{
    // Both lists are checked before codeOr(0) is used below, since its fallback of 0 would look
    // like a real id.
    if (!ss7IdsChosen({form.routeIdList, form.linkSetList}))
        return;
    SS7_ROUTE_EDIT_INFO &rec = *entityInfo;
    const std::optional<uint8_t> priority = ss7ReadByte(form.priority);
    if (!priority)
        return;  // OK waits for a whole priority
    // SID is the link set the route uses, ID the route's own number within the route set.
    rec.route.SID = static_cast<uint8_t>(form.linkSetList->codeOr(0));
    rec.route.ID = static_cast<uint8_t>(form.routeIdList->codeOr(0));
    rec.route.Priority = *priority;
    // A route is addressed by stack, route set and route id; the link set is not part of the
    // address. Route 4 of route set 3 on stack 1 is 1.3.4 whichever link set it uses.
    SS7_ENTITY_ID entity{};
    entity.stackid = rec.stackid;
    entity.u.sub.setid = rec.routesetid;
    entity.u.sub.id = rec.route.ID;
    // Built after route.ID is assigned, because it copies the numbers. They supply %1 to %3, and
    // the %4 of the failure texts is still open when they are passed on.
    const std::initializer_list<int> ids{rec.stackid, rec.routesetid, rec.route.ID};
    ss7RunAdd(
        this, activeCheckBox->isChecked(),
        [&rec] { return OAM_ss7_setroute(rec.ss7brd.value(), rec.stackid, rec.routesetid, rec.route); },
        [&rec, entity] { return OAM_ss7_activeentity(rec.ss7brd.value(), SS7_ENTITY_ROUTE, entity); },
        {ss7Text(tr("Error: add signal route[%1.%2.%3] failure [%4]!"), ids),
         ss7Text(tr("Error: active signal route[%1.%2.%3] failure [%4]!"), ids),
         ss7Text(tr("Info: add and active signal route[%1.%2.%3] successful !"), ids),
         ss7Text(tr("Info: add signal route[%1.%2.%3] successful !"), ids),
         RuvSS7BrdSignalStackTreeWidget::entityName(kSs7ItemRoute, std::vector<int>(ids))});
}
