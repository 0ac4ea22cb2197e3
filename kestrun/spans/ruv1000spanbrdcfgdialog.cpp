#include "ruv1000spanbrdcfgdialog.h"

#include <QCloseEvent>

#include "nodes/ruv1000nodepropertydlg.h"

Ruv1000SpanBrdCfgDialog::Ruv1000SpanBrdCfgDialog(QWidget *parent)
    : RuvSpanSubBoardPropertiesCfgDlg(parent, Variant{false, false, false, true, true}),
      nodeDialog_(qobject_cast<Ruv1000NodePropertyDlg *>(parent)), viewHold_(nodeDialog_)
{
}

Ruv1000SpanBrdCfgDialog::~Ruv1000SpanBrdCfgDialog()
{
    // Destroyed with the node dialog and its views: nothing to give back.
    viewHold_.drop();
}

QList<RUVBOARD> Ruv1000SpanBrdCfgDialog::spanBoardRecords() const
{
    // The view's span positions, with the types the node dialog read at its
    // last tick (the icons' own copies are as old as the view's picture).
    QList<RUVBOARD> records;
    if (!nodeDialog_)
        return records;
    const int shown = nodeDialog_->mainBoardSpanIcons().size();
    const QList<RUVBOARD *> tSlots = nodeDialog_->tSlotBoards();
    for (int i = 0; i < shown && i < tSlots.size(); ++i)
        records.append(*tSlots.at(i));
    return records;
}

void Ruv1000SpanBrdCfgDialog::execute()
{
    if (nodeDialog_)
        nodeDialog_->refreshMainBoardView();
    RuvSpanSubBoardPropertiesCfgDlg::execute();
    viewHold_.take();
    // The node dialog selects a board right after this: its item must carry
    // the board already, also at the first opening.
    fillBoardItems();
}

void Ruv1000SpanBrdCfgDialog::closeEvent(QCloseEvent *event)
{
    viewHold_.giveBack();
    RuvSpanSubBoardPropertiesCfgDlg::closeEvent(event);
}
