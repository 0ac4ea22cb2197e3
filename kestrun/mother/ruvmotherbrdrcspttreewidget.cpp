/*
 * Builds a tree of clock sources, each carrying a number in rcs, and turns a press on an item into
 * a selection and a drag. The constructor makes all items once; removeItemsAfter() can then take
 * the tail out of the tree, while boardItems goes on pointing at every board, so retranslateUi()
 * still names those taken out. Presses and selection changes both end in
 * currentSelectedItemChanged, so a listener needs no other source for the selection.
 */
#include "ruvmotherbrdrcspttreewidget.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "mother/ruvmotherbrdrcspttreewidgetitem.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvtreeitems.h"

namespace {

RuvMotherBrdRCSPTTreeWidgetItem *sourceItem(unsigned char rcs, const char *picture)
{
    auto *item = new RuvMotherBrdRCSPTTreeWidgetItem;
    item->rcs = rcs;
    item->setIcon(0, QIcon(RuvPixmap::whiteMasked(QLatin1String(picture))));
    return item;
}

}  // namespace

RuvMotherBrdRCSPTTreeWidget::RuvMotherBrdRCSPTTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAcceptDrops(true);
    bitsItem = sourceItem(1, ":/images/rcs.bmp");
    fiberItem = sourceItem(2, ":/images/rcs.bmp");
    addTopLevelItem(bitsItem);
    addTopLevelItem(fiberItem);
    for (int b = 0; b < 8; ++b) {
        auto *board = new RuvMotherBrdRCSPTTreeWidgetItem;
        board->isBoard = 1;
        board->setIcon(0, QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/trunk_brd_normal.bmp"))));
        board->setSizeHint(0, QSize(100, 18));
        addTopLevelItem(board);
        // Spans are numbered from 128, eight to a board: span 3 of board 2 gets 128 + 16 + 3 =
        // 147, and the last span 191. The board item itself keeps the default rcs of 255.
        for (int s = 0; s < 8; ++s)
            board->addChild(sourceItem(static_cast<unsigned char>(128 + 8 * b + s), ":/images/rcs.bmp"));
        boardItems.append(board);
    }
    retranslateUi();
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RuvMotherBrdRCSPTTreeWidget::selectionChangedProc);
}

// The tree deletes only the items still in it. Those taken out belong to this class, and deleting
// a board deletes its spans with it.
RuvMotherBrdRCSPTTreeWidget::~RuvMotherBrdRCSPTTreeWidget() { qDeleteAll(removed_); }

void RuvMotherBrdRCSPTTreeWidget::retranslateUi()
{
    bitsItem->setText(0, tr("BITS Ref Clock"));
    fiberItem->setText(0, tr("Fiber Optic Trunk Interface Recovered Clock"));
    for (int b = 0; b < boardItems.size(); ++b) {
        boardItems[b]->setText(0, tr("Trunk Interface Board[%1]").arg(b));
        for (int s = 0; s < boardItems[b]->childCount(); ++s)
            boardItems[b]->child(s)->setText(0, tr("Span[%1]").arg(s));
    }
}

void RuvMotherBrdRCSPTTreeWidget::removeItemsAfter(int lastKept)
{
    // Counts down because each removal shifts the items behind it. With BITS at 0, fibre at 1 and
    // the boards at 2 to 9, lastKept = 2 moves boards 7 down to 1 into removed_.
    for (int i = topLevelItemCount() - 1; i > lastKept && i >= 0; --i)
        removed_.append(static_cast<RuvMotherBrdRCSPTTreeWidgetItem *>(takeTopLevelItem(i)));
}

void RuvMotherBrdRCSPTTreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    pressedItem = static_cast<RuvMotherBrdRCSPTTreeWidgetItem *>(itemAt(event->pos()));
    if (!pressedItem)
        return;
    // Also a press on a board's arrow, which selects nothing by itself.
    if (pressedItem->isBoard)
        for (int s = 0; s < pressedItem->childCount(); ++s)
            setCurrentItem(pressedItem->child(s), currentColumn(), QItemSelectionModel::Select);
    emit currentSelectedItemChanged(selectedItems());
    // The drag runs its own event loop, in which pressedItem could be set anew, so the item is
    // kept in a local.
    RuvMotherBrdRCSPTTreeWidgetItem *pressed = pressedItem;
    // On a press on one of several selected items Qt keeps them all selected, and the drag takes
    // the button release that would narrow the choice. The narrowing is therefore done here,
    // unless something was dropped or a board was pressed.
    if (startItemDrag(pressed, event->pos()) == Qt::IgnoreAction && !pressed->isBoard && RuvTreeItems::isPlainClick(event))
        setCurrentItem(pressed, currentColumn(), QItemSelectionModel::ClearAndSelect);
}

// A board reached by the keyboard brings its spans as a press does.
void RuvMotherBrdRCSPTTreeWidget::selectionChangedProc(const QItemSelection &selected)
{
    RuvTreeItems::selectChildrenOfGroups(this, selected, [this](const QModelIndex &index) {
        return static_cast<RuvMotherBrdRCSPTTreeWidgetItem *>(itemFromIndex(index))->isBoard != 0;
    });
    emit currentSelectedItemChanged(selectedItems());
}

Qt::DropAction RuvMotherBrdRCSPTTreeWidget::startItemDrag(RuvMotherBrdRCSPTTreeWidgetItem *item, const QPoint &pos)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << item->icon(0) << pos;
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kMimeFormat), payload);
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(item->icon(0).pixmap(30, 30));
    drag->setHotSpot(drag->hotSpot() + QPoint(25, 25));
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void RuvMotherBrdRCSPTTreeWidget::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void RuvMotherBrdRCSPTTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kMimeFormat))) {
        event->ignore();
        return;
    }
    // Accepting only lets the drag pass over the tree; dropEvent() still refuses the drop.
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

// A drop onto the tree configures nothing.
void RuvMotherBrdRCSPTTreeWidget::dropEvent(QDropEvent *event) { event->ignore(); }

void RuvMotherBrdRCSPTTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTreeWidget::changeEvent(event);
}
