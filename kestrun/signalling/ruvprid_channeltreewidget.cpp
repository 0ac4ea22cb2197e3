/*
 * Turns a press on a span tree item into a drag, and leaves a picture where such a drag is dropped
 * on the tree itself. The press handler lets Qt update the selection first, remembers the item
 * under the mouse, signals the selected items and only then enters the drag loop through execDrag.
 * The remembered item is a bare pointer into the tree, so forgetItems has to run before items are
 * deleted.
 */
#include "ruvprid_channeltreewidget.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QLabel>
#include <QMetaType>
#include <QMimeData>
#include <QMouseEvent>

#include "ruvprid_channeltreewidgetitem.h"
#include "widgets/ruvtreeitemdrag.h"

Q_DECLARE_METATYPE(QTreeWidgetItem)

namespace {

using ruvtreedrag::kIconSide;

// Enter and move events derive from QDropEvent, so one helper serves all three handlers.
void AcceptItemDrag(QDropEvent *event, const QWidget *tree) { ruvtreedrag::acceptItemDrag(event, tree); }

}  // namespace

bool isAmongOrUnder(const QTreeWidgetItem *item, const QList<QTreeWidgetItem *> &items)
{
    // Climbs from the item through its parents, so a span counts as listed when only its board is;
    // a null item gives false.
    for (const QTreeWidgetItem *at = item; at; at = at->parent())
        if (items.contains(const_cast<QTreeWidgetItem *>(at)))
            return true;
    return false;
}

RuvPriD_ChannelTreeWidget::RuvPriD_ChannelTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setAcceptDrops(true);
    qRegisterMetaType<QTreeWidgetItem>("QTreeWidgetItem");
    qRegisterMetaTypeStreamOperators<QTreeWidgetItem>("QTreeWidgetItem");
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHeaderHidden(true);
}

RuvPriD_ChannelTreeWidget::~RuvPriD_ChannelTreeWidget() = default;

void RuvPriD_ChannelTreeWidget::forgetItems(const QList<QTreeWidgetItem *> &items)
{
    if (isAmongOrUnder(pressedItem_, items))
        pressedItem_ = nullptr;
}

void RuvPriD_ChannelTreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    pressedItem_ = dynamic_cast<RuvPriD_ChannelTreeWidgetItem *>(itemAt(event->pos()));
    // A press beside the items leaves null here. An item without a trunk board (type 255) stays
    // remembered but is neither signalled nor dragged.
    if (!pressedItem_ || pressedItem_->info()->spanBrd.brdType == 255)
        return;
    emit draged_D_ChannelItem(selectedItems());

    QDrag *drag = ruvtreedrag::makeDrag(this, pressedItem_, event->pos());
    pressedItem_->setIcon(0, QIcon(drag->pixmap()));
    execDrag(drag);
}

void RuvPriD_ChannelTreeWidget::execDrag(QDrag *drag)
{
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void RuvPriD_ChannelTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    AcceptItemDrag(event, this);
}

void RuvPriD_ChannelTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    AcceptItemDrag(event, this);
}

void RuvPriD_ChannelTreeWidget::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(kMimeFormat)) {
        event->ignore();
        return;
    }
    QByteArray bytes = event->mimeData()->data(kMimeFormat);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    QIcon icon;
    QPoint pressPos;
    in >> icon >> pressPos;
    // A picture of the dragged icon stays where it was dropped.
    auto *picture = new QLabel(this);
    picture->setPixmap(icon.pixmap(kIconSide, kIconSide));
    // Subtracting the press offset keeps the picture under the mouse: a drop at (120, 80) with
    // pressPos (5, 6) puts its corner at (115, 74).
    picture->move(event->pos() - pressPos);
    picture->setAttribute(Qt::WA_DeleteOnClose);
    picture->show();
    AcceptItemDrag(event, this);
}

void RuvPriD_ChannelTreeWidget::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
}
