/*
 * Turns a mouse press on the tree into a selection and then straight into a drag. The drag holds
 * only a picture and the press point; the selected records leave through
 * dragedUpdateTreeWidgetItems when a drag enters this widget. Enter, move and drop share one
 * acceptance rule, and a drop here moves no items.
 */
#include "ruvspangroupmanagetrunktreewidget.h"

#include <QByteArray>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>

#include "spans/ruvspangroupmanagetreewidgetitem.h"

const char *const RuvSpanGroupManageTrunkTreeWidget::kMimeFormat = "QTreeWidgetItem";

RuvSpanGroupManageTrunkTreeWidget::RuvSpanGroupManageTrunkTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    // Queued connections look the argument type up by name, so the list type is registered as the
    // signal spells it.
    qRegisterMetaType<QList<MY_RUVBOARD>>("QList<MY_RUVBOARD>");
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    header()->hide();
    // Every board's name whole: the column grows to it, the view scrolls if narrower.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

QList<MY_RUVBOARD> RuvSpanGroupManageTrunkTreeWidget::selectedRecords() const
{
    QList<MY_RUVBOARD> records;
    // Items of another class are skipped, so the result can be shorter than the selection.
    for (QTreeWidgetItem *item : selectedItems())
        if (auto *own = dynamic_cast<RuvSpanGroupManageTreeWidgetItem *>(item))
            records.append(own->record);
    return records;
}

void RuvSpanGroupManageTrunkTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so currentItem and the selection below already reflect this
    // press.
    QTreeWidget::mousePressEvent(event);
    auto *current = dynamic_cast<RuvSpanGroupManageTreeWidgetItem *>(currentItem());
    if (!current)
        return;
    if (current->isBoardItem()) {
        // A board brings all its spans into the selection.
        const int column = currentColumn();
        // Select adds each span to the selection, where the default command would replace it; the
        // last span ends up as the current item.
        for (int i = 0; i < current->childCount(); ++i)
            setCurrentItem(current->child(i), column, QItemSelectionModel::Select);
    }
    startSpanDrag(event->pos());
}

void RuvSpanGroupManageTrunkTreeWidget::startSpanDrag(const QPoint &pressPos)
{
    const QPixmap picture = QIcon(QStringLiteral(":/images/b_trunk.bmp")).pixmap(30, 30, QIcon::Normal, QIcon::Off);
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << QIcon(picture) << pressPos;
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kMimeFormat), data);
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(25, 25));
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void RuvSpanGroupManageTrunkTreeWidget::acceptOwnFormat(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kMimeFormat))) {
        event->ignore();
        return;
    }
    // A drag begun in this tree is always taken as a move; one from another widget keeps the
    // action it proposed.
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void RuvSpanGroupManageTrunkTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    emit dragedUpdateTreeWidgetItems(selectedRecords());
    acceptOwnFormat(event);
}

void RuvSpanGroupManageTrunkTreeWidget::dragMoveEvent(QDragMoveEvent *event) { acceptOwnFormat(event); }

void RuvSpanGroupManageTrunkTreeWidget::dropEvent(QDropEvent *event) { acceptOwnFormat(event); }

void RuvSpanGroupManageTrunkTreeWidget::changeEvent(QEvent *event) { QTreeWidget::changeEvent(event); }
