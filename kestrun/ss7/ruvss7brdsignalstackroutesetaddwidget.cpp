/*
 * Dialog that adds one route set, a destination point code with its own id, to a stack. The
 * operator picks the id and types the DPC; the board, stack id and point code length must already
 * be in entityInfo. okBntProc completes the record and passes ss7RunAdd the set call, the
 * activation call and the messages for each outcome.
 */
#include "ss7/ruvss7brdsignalstackroutesetaddwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>

#include <vector>

#include "ss7/ss7editorlayout.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsetgate.h"

// fieldWidgets points into form and the check box pointers come from options, so both members must
// stay declared ahead of these copies.
RuvSS7BrdSignalStackRouteSetAddWidget::RuvSS7BrdSignalStackRouteSetAddWidget(QWidget *parent)
    : RuvDialog(parent, kSs7AddDialogFlags),
      form(this, true, 200, 55, 180),
      fieldWidgets(form.fieldWidgets),
      entityInfo(std::make_unique<SS7_ROUTESET_EDIT_INFO>()),
      options(this, 80),
      activeCheckBox(options.activeCheckBox),
      refreshCheckBox(options.refreshCheckBox)
{
    layOutSs7AddDialog(this, form.grid, options, QSize(450, 200));
    connect(options.okBnt, &QPushButton::clicked, this, &RuvSS7BrdSignalStackRouteSetAddWidget::okBntProc);
    connect(options.cancelBnt, &QPushButton::clicked, this, &RuvSS7BrdSignalStackRouteSetAddWidget::cancelBntProc);
    form.gate(options.okBnt, this);
    retranslateUi();
}

RuvSS7BrdSignalStackRouteSetAddWidget::~RuvSS7BrdSignalStackRouteSetAddWidget() = default;

void RuvSS7BrdSignalStackRouteSetAddWidget::retranslateUi()
{
    setWindowTitle(tr("Add Route Set"));
    form.setLabels({tr("Route set ID"), tr("Stack ID"), tr("DPC"), tr("Destination Status")});
    options.retranslate();
}

void RuvSS7BrdSignalStackRouteSetAddWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Closes the dialog with the rejected result; nothing is sent and the record is not changed.
void RuvSS7BrdSignalStackRouteSetAddWidget::cancelBntProc(bool) { reject(); }

void RuvSS7BrdSignalStackRouteSetAddWidget::okBntProc(bool)
{
    // Stops here without a chosen id, because the fallback of codeOr(0) below would turn that into
    // route set 0.
    if (!ss7IdsChosen({form.idList}))
        return;
    SS7_ROUTESET_EDIT_INFO &rec = *entityInfo;
    // Read into a local first: if the DPC cannot be read with the record's length, the record
    // keeps its old id and DPC.
    const std::optional<int32_t> dpc = ss7ReadPointCode(form.pointCode, rec.dpclen);
    if (!dpc)
        return;
    rec.routeset.ID = static_cast<uint8_t>(form.idList->codeOr(0));
    rec.routeset.dpc = *dpc;
    // ss7Rta is given the whole record, so it is called once the new id and DPC are in it.
    rec.routeset.rta = ss7Rta(rec);
    // The braces zero the fields not set below. A route set is addressed by stack id and set id,
    // so u.sub.id is left alone.
    SS7_ENTITY_ID entity{};
    entity.stackid = rec.stackid;
    entity.u.sub.setid = rec.routeset.ID;
    const std::initializer_list<int> ids{rec.stackid, rec.routeset.ID};
    // The set call reads the record through a reference, while the activation call carries its own
    // copy of entity. For stack 1 and route set 3 the messages name 1.3, and %3 in the failure
    // texts is still open.
    ss7RunAdd(
        this, activeCheckBox->isChecked(),
        [&rec] { return OAM_ss7_setrouteset(rec.ss7brd.value(), rec.stackid, rec.routeset); },
        [&rec, entity] { return OAM_ss7_activeentity(rec.ss7brd.value(), SS7_ENTITY_ROUTESET, entity); },
        {ss7Text(tr("Error: add signal route set[%1.%2] filure [%3]!"), ids),
         ss7Text(tr("Error: active signal route set[%1.%2] failure [%3]!"), ids),
         ss7Text(tr("Info: add and active signal route set[%1.%2] successful !"), ids),
         ss7Text(tr("Info: add signal route set[%1.%2] successful !"), ids),
         RuvSS7BrdSignalStackTreeWidget::entityName(kSs7ItemRouteSet, std::vector<int>(ids))});
}
