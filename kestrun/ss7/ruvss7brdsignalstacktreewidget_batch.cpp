// The stack menu's "&Batch Circuit Group Config": the tree's one batch CIC
// group dialog, opened modally on the stack the menu was opened for; the
// page reloads its board once the dialog has closed. The root menu's entry
// stays disabled: it has no stack to write to.
#include <QAction>

#include "ss7/ruvss7brdsignalstackbatchcicgroupconfigtablewidget.h"
#include "ss7/ruvss7brdsignalstackbatchcicgroupconfigwidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"

void RuvSS7BrdSignalStackTreeWidget::attachBatchDialog()
{
    using Dlg = RuvSS7BrdSignalStackBatchCICGroupConfigWidget;
    batchCicGroupDlg_ = new Dlg(this);
    connect(this, &RuvSS7BrdSignalStackTreeWidget::propagateCurrentStackID, batchCicGroupDlg_->table(),
            &RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::currentStackIdProc);
    connect(this, &RuvSS7BrdSignalStackTreeWidget::propagateCurrentStackID, batchCicGroupDlg_,
            &Dlg::currentStackIdProc);
    connect(this, &RuvSS7BrdSignalStackTreeWidget::batchCICGroupConfigEvent, batchCicGroupDlg_,
            qOverload<const RuvSS7BrdSignalStackCfgTabPage *>(&Dlg::updateBatchCICGroupConfigTableWidget));
    connect(stackBatchAction_, &QAction::triggered, this, &RuvSS7BrdSignalStackTreeWidget::batchAddCircuitGroupActionProc);
    stackBatchAction_->setEnabled(true);
}

void RuvSS7BrdSignalStackTreeWidget::batchAddCircuitGroupActionProc(bool)
{
    emit batchCICGroupConfigEvent(stackPage_);
    if (pressedStack_)
        emit propagateCurrentStackID(pressedStack_->stackId);
    batchCicGroupDlg_->move(300, 200);
    batchCicGroupDlg_->exec();
    reload();
}
