/*
 * Dialog that adds one link set to a stack. The form supplies the link set id and the APC, while
 * the board, the stack id and the point code length must already be in entityInfo when OK is
 * pressed. okBntProc checks the input, completes the record and hands ss7RunAdd two calls, one to
 * set the link set and one to activate it, with the messages for each outcome.
 */
#include "ss7/ruvss7brdsignalstacklinksetaddwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>

#include <vector>

#include "ss7/ss7editorlayout.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsetgate.h"

// fieldWidgets and the two check box pointers are copies taken from form and options, so those
// members must stay declared before them in the class.
RuvSS7BrdSignalStackLinkSetAddWidget::RuvSS7BrdSignalStackLinkSetAddWidget(QWidget *parent)
    : RuvDialog(parent, kSs7AddDialogFlags),
      form(this, true, 150, 45, 150),
      fieldWidgets(form.fieldWidgets),
      entityInfo(std::make_unique<SS7_LINKSET_EDIT_INFO>()),
      options(this, 80),
      activeCheckBox(options.activeCheckBox),
      refreshCheckBox(options.refreshCheckBox)
{
    layOutSs7AddDialog(this, form.grid, options, QSize(450, 200));
    connect(options.okBnt, &QPushButton::clicked, this, &RuvSS7BrdSignalStackLinkSetAddWidget::okBntProc);
    connect(options.cancelBnt, &QPushButton::clicked, this, &RuvSS7BrdSignalStackLinkSetAddWidget::cancelBntProc);
    form.gate(options.okBnt, this);
    retranslateUi();
}

RuvSS7BrdSignalStackLinkSetAddWidget::~RuvSS7BrdSignalStackLinkSetAddWidget() = default;

void RuvSS7BrdSignalStackLinkSetAddWidget::retranslateUi()
{
    setWindowTitle(tr("Add Link Set"));
    form.setLabels({tr("Link set ID"), tr("Stack ID"), tr("APC"), tr("Status>")});
    options.retranslate();
}

void RuvSS7BrdSignalStackLinkSetAddWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvSS7BrdSignalStackLinkSetAddWidget::cancelBntProc(bool) { reject(); }

void RuvSS7BrdSignalStackLinkSetAddWidget::okBntProc(bool)
{
    // Comes before codeOr(0) below, whose fallback would otherwise pass off an empty choice as id
    // 0.
    if (!ss7IdsChosen({form.idList}))
        return;
    SS7_LINKSET_EDIT_INFO &rec = *entityInfo;
    // The record's dpclen tells how the typed point code is to be read. Without a value the method
    // returns before the record is touched.
    const std::optional<int32_t> apc = ss7ReadPointCode(form.pointCode, rec.dpclen);
    if (!apc)
        return;
    rec.linksetid = static_cast<uint8_t>(form.idList->codeOr(0));
    rec.apc = *apc;
    SS7_ENTITY_ID entity{};
    entity.stackid = rec.stackid;
    entity.u.sub.setid = rec.linksetid;
    // Copies the numbers, so it has to follow the assignment of linksetid. It supplies %1 and %2;
    // the %3 of the failure texts is still open when they reach ss7RunAdd.
    const std::initializer_list<int> ids{rec.stackid, rec.linksetid};
    ss7RunAdd(
        this, activeCheckBox->isChecked(),
        [&rec] { return OAM_ss7_setlinkset(rec.ss7brd.value(), rec.stackid, rec.linksetid, rec.apc); },
        [&rec, entity] { return OAM_ss7_activeentity(rec.ss7brd.value(), SS7_ENTITY_LINKSET, entity); },
        {ss7Text(tr("Error: add link set[%1.%2] failure [%3]!"), ids),
         ss7Text(tr("Error: active LinkSet[%1.%2] failure [%3]!"), ids),
         ss7Text(tr("Info: set and active LinkSet[%1.%2] successful !"), ids),
         ss7Text(tr("Info: add link set[%1.%2] successful !"), ids),
         RuvSS7BrdSignalStackTreeWidget::entityName(kSs7ItemLinkSet, std::vector<int>(ids))});
}
