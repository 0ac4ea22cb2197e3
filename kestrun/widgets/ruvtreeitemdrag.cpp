/*
 * Builds the drag for a tree item and decides which drags a tree accepts. makeDrag() packs the
 * icon and press position into mime data, which acceptItemDrag() recognises by its format alone,
 * without decoding it.
 */
#include "ruvtreeitemdrag.h"

#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QTreeWidget>

namespace ruvtreedrag {

namespace {

QIcon itemIcon(const QTreeWidgetItem *item)
{
    const QVariant decoration = item->data(0, Qt::DecorationRole);
    return decoration.canConvert<QIcon>() ? decoration.value<QIcon>() : QIcon();
}

}  // namespace

QPixmap iconPicture(const QTreeWidgetItem *item) { return itemIcon(item).pixmap(kIconSide, kIconSide); }

QDrag *makeDrag(QTreeWidget *tree, const QTreeWidgetItem *item, const QPoint &pressPos)
{
    const QIcon icon = itemIcon(item);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A reader must take the icon first, then the point.
    out << icon << pressPos;
    auto *mime = new QMimeData;
    mime->setData(kMimeFormat, bytes);
    auto *drag = new QDrag(tree);
    // The drag now owns the mime data.
    drag->setMimeData(mime);
    drag->setPixmap(icon.pixmap(kIconSide, kIconSide));
    drag->setHotSpot(QPoint(25, 25));
    return drag;
}

void acceptItemDrag(QDropEvent *event, const QWidget *tree)
{
    if (!event->mimeData()->hasFormat(kMimeFormat)) {
        event->ignore();
        return;
    }
    if (event->source() == tree) {
        // Followed by accept(), since acceptProposedAction() would put the proposed action back.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

}  // namespace ruvtreedrag
