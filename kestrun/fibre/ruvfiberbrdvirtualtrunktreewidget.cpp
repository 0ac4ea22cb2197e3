/*
 * Offers a tree whose selected entries can be activated or deactivated from a context menu, opened
 * by mouse or keyboard. Both menu actions end in changeSelectedSpans(), which asks for
 * confirmation, turns each selected entry into one or more low-order paths and writes them one at
 * a time. Each path that took the change is announced through spanStatusChang, and one report
 * closes the run. The writes are held to reads_, which the owning page shares through reads().
 */
#include "ruvfiberbrdvirtualtrunktreewidget.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

#include <telvord.h>

#include "ruv.h"
#include "ruvfiberbrdvirtualtrunktreewidgetitem.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

using Item = RuvFiberBrdVirtualTrunkTreeWidgetItem;

// Gives null for a null item, as itemAt() returns over empty space, and for an item of another
// class, so callers need one test only.
Item *entryOf(QTreeWidgetItem *item) { return dynamic_cast<Item *>(item); }

}  // namespace

// The actions must exist before retranslateUi() gives them their texts, so that call comes last.
RuvFiberBrdVirtualTrunkTreeWidget::RuvFiberBrdVirtualTrunkTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    header()->setVisible(false);
    contextMenu_ = new QMenu(this);
    activateAction_ = new QAction(this);
    deactivateAction_ = new QAction(this);
    contextMenu_->addAction(activateAction_);
    contextMenu_->addAction(deactivateAction_);
    connect(activateAction_, &QAction::triggered, this, &RuvFiberBrdVirtualTrunkTreeWidget::activateActionProc);
    connect(deactivateAction_, &QAction::triggered, this, &RuvFiberBrdVirtualTrunkTreeWidget::deactivateActionProc);
    // The keyboard moves read their entry as a press does: its menu opens at it.
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) {
        // A key has no mouse position, so the current entry decides whether the menu opens. The
        // point arrives in viewport coordinates and popup() wants global ones.
        if (entryOf(currentItem()))
            contextMenu_->popup(viewport()->mapToGlobal(at));
    });
    retranslateUi();
}

RuvFiberBrdVirtualTrunkTreeWidget::~RuvFiberBrdVirtualTrunkTreeWidget() = default;

void RuvFiberBrdVirtualTrunkTreeWidget::retranslateUi()
{
    activateAction_->setText(tr("&Activate"));
    deactivateAction_->setText(tr("&Deactivate"));
}

void RuvFiberBrdVirtualTrunkTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTreeWidget::changeEvent(event);
}

void RuvFiberBrdVirtualTrunkTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // The signal goes out before the base class handles the press, so a listener still finds the
    // old selection. The base call must stay, since it does the selecting.
    if (Item *item = entryOf(itemAt(event->pos())))
        emit pressedTreeWidgetItem(item);
    QTreeWidget::mousePressEvent(event);
}

void RuvFiberBrdVirtualTrunkTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // By the release, the press has already been through the selection code, so the menu acts on
    // the updated selection. popup() returns at once and the base class still gets the event.
    if (event->button() == Qt::RightButton && entryOf(itemAt(event->pos())))
        contextMenu_->popup(QCursor::pos());
    QTreeWidget::mouseReleaseEvent(event);
}

void RuvFiberBrdVirtualTrunkTreeWidget::setSpanStatus(uchar nodeno, uchar brdno, uchar spanno, uchar FiberNo,
                                                      uint LoPath)
{
    emit spanStatusChang(nodeno, brdno, spanno, FiberNo, LoPath);
}

// A shut entry does nothing, however it was triggered.
void RuvFiberBrdVirtualTrunkTreeWidget::activateActionProc(bool)
{
    // The slot is public, so a call from code has to meet the same test as the menu entry.
    if (activateAction_->isEnabled())
        changeSelectedSpans(true);
}

void RuvFiberBrdVirtualTrunkTreeWidget::deactivateActionProc(bool)
{
    if (deactivateAction_->isEnabled())
        changeSelectedSpans(false);
}

void RuvFiberBrdVirtualTrunkTreeWidget::changeSelectedSpans(bool activate)
{
    if (warningMsgBoxText(tr("Warning: confirm to do this ?")) != QMessageBox::Ok)
        return;
    // Announcing a span may refresh entries: walk a copy of the selection.
    // The first refusal stops the run; the box names what took the change,
    // the refusal and the spans left.
    const QList<QTreeWidgetItem *> selected = selectedItems();
    // Taken after the confirmation and kept to the end of the method, so it covers all the writes
    // and the closing report.
    const RuvWriteHold hold(reads_);
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    QString failure;
    for (QTreeWidgetItem *entry : selected) {
        const Item *item = entryOf(entry);
        if (!item)
            continue;
        // Copied out of the entry, so the calls and the announcement below use the same values
        // even if a listener changes the entry.
        const uchar node = item->nodeno, board = item->brdno, fiber = item->FiberNo;
        // A span gives a single turn: path 19 on board 2 is span 19 - 16 = 3, so the loop runs
        // from 3 to 4. A board covers its spans from 0; board 7 has only seven.
        const int first = item->isSpanItem ? item->spanIndex() : 0;
        const int end = item->isSpanItem ? first + 1 : Item::spanCount(board);
        for (int span = first; span < end; ++span) {
            // Board 7, span 6 gives 8 x 7 + 6 = 62, the last path.
            const auto path = static_cast<uint16_t>(Item::kSpansPerBoard * board + span);
            // The operator sees the board number raised by 8: node 1, board 0, span 3 reads 1.8.3.
            const QStringList named = {QString::number(node), QString::number(board + 8), QString::number(span)};
            const bool took = report.attempt(named.join(QLatin1Char('.')), [&] {
                const int rc =
                    activate ? OAM_opt_activelowpath(node, fiber, path) : OAM_opt_deactivelowpath(node, fiber, path);
                // A path already in the asked state took the change too.
                return rc != 0 && RuvMcGate::lastError() == kStateError ? 0 : rc;
            });
            // With a board and one of its spans both selected, that span comes up twice. The
            // second try is answered with kStateError, counts as taken and is announced again.
            if (took) {
                setSpanStatus(node, board, static_cast<uchar>(span), fiber, path);
            } else if (failure.isEmpty()) {
                // Only the first failure gets a text. The loop has no break of its own, so the
                // remaining spans still pass through attempt() and the report can name them as
                // left.
                const char *text =
                    !activate ? QT_TR_NOOP("Error: deactivate fiber trunk span(%1.%2.%3) failure [%4]!")
                    : item->isSpanItem ? QT_TR_NOOP("Error: activate bifer trunk span(%1.%2.%3) failure [%4]!")
                                       : QT_TR_NOOP("Error: activate fiber trunk span(%1.%2.%3) failure [%4]!");
                failure = tr(text).arg(named.at(0), named.at(1), named.at(2), errorText(RuvMcGate::lastError()));
            }
        }
    }
    report.tell(activate ? tr("Info: activate fiber trunk span success !")
                         : tr("Info: deactivate fiber trunk span success !"),
                failure);
}
