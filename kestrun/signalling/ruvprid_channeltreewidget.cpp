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

Q_DECLARE_METATYPE(QTreeWidgetItem)

namespace {

constexpr int kIconSide = 30;

// Accepts drags that carry a tree item: as a move from this tree, else as proposed.
void AcceptItemDrag(QDropEvent *event, const QWidget *tree)
{
    if (!event->mimeData()->hasFormat(RuvPriD_ChannelTreeWidget::kMimeFormat)) {
        event->ignore();
        return;
    }
    if (event->source() == tree) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

}  // namespace

bool isAmongOrUnder(const QTreeWidgetItem *item, const QList<QTreeWidgetItem *> &items)
{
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
    if (!pressedItem_ || pressedItem_->info()->spanBrd.brdType == 255)
        return;
    emit draged_D_ChannelItem(selectedItems());

    const QVariant decoration = pressedItem_->data(0, Qt::DecorationRole);
    const QIcon icon = decoration.canConvert<QIcon>() ? decoration.value<QIcon>() : QIcon();
    const QPixmap pixmap = icon.pixmap(kIconSide, kIconSide);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << icon << event->pos();
    auto *mime = new QMimeData;
    mime->setData(kMimeFormat, bytes);
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(25, 25));
    pressedItem_->setIcon(0, QIcon(pixmap));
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
    picture->move(event->pos() - pressPos);
    picture->setAttribute(Qt::WA_DeleteOnClose);
    picture->show();
    AcceptItemDrag(event, this);
}

void RuvPriD_ChannelTreeWidget::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
}
