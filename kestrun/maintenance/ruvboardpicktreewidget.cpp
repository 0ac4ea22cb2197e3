#include "ruvboardpicktreewidget.h"

#include <QByteArray>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>

#include "ruv.h"
#include "ruvdevmanager.h"
#include "maintenance/ruvnodeboardlist.h"
#include "telvord.h"
#include "widgets/ruvtreeitems.h"

namespace {

// The node's one mother board is listed first; a C-slot never adds another.
bool offeredInCSlot(unsigned char type)
{
    return ruvboardlist::listedInCSlot(type) && (type == BRD_TYPE_DSP || type == BRD_TYPE_XOIP ||
                                                 type == BRD_TYPE_SIP || type == BRD_TYPE_M3G);
}

bool offeredInRSlot(unsigned char type)
{
    return type == BRD_TYPE_PRI || type == BRD_TYPE_SS7 || type == BRD_TYPE_SIP;
}

BRD_INFO boardOf(unsigned char node, unsigned char board, unsigned char type)
{
    BRD_INFO info;
    info.nodeNo = node;
    info.brdNo = board;
    info.brdType = type;
    return info;
}

}  // namespace

NODE_BRD_LIST upgradableBoards(unsigned char node, const NODE_BOARD_INFO &model)
{
    NODE_BRD_LIST list;
    list.nodeNo = node;
    list.boards.append(boardOf(node, 0, BRD_TYPE_MB));
    for (unsigned char slot = 0; slot < 16; ++slot)
        if (offeredInCSlot(model.cSlotType[slot]))
            list.boards.append(boardOf(node, slot, model.cSlotType[slot]));
    for (unsigned char slot = 0; slot < 4; ++slot)
        if (offeredInRSlot(model.rSlotType[slot]))
            list.boards.append(boardOf(node, slot, model.rSlotType[slot]));
    return list;
}

QString boardPickText(const BRD_INFO &info)
{
    // Not translated: the names are the boards' own.
    static const struct {
        unsigned char type;
        const char *text;
    } kTexts[] = {{BRD_TYPE_MB, "[%1]Mother Board"}, {BRD_TYPE_DSP, "[%1]DSP Board"}, {BRD_TYPE_XOIP, "[%1]XOIP Board"},
                  {BRD_TYPE_PRI, "[%1]PRI Board"},   {BRD_TYPE_SS7, "[%1]SS7 Board"}, {BRD_TYPE_SIP, "[%1]SIP Board"}};
    const QString board = QString::number(info.brdNo);
    if (info.brdType == BRD_TYPE_M3G)
        return QStringLiteral("[%1]%2").arg(board, m3gBoardSubTypeName(info.nodeNo, info.brdNo));
    for (const auto &row : kTexts)
        if (row.type == info.brdType)
            return QString::fromLatin1(row.text).arg(board);
    return QString();
}

RuvBoardPickTreeWidgetItem::RuvBoardPickTreeWidgetItem(QTreeWidget *parent, const QStringList &texts, int flag)
    : QTreeWidgetItem(parent, texts), isNodeItem(static_cast<unsigned char>(flag))
{
}

RuvBoardPickTreeWidgetItem::RuvBoardPickTreeWidgetItem(QTreeWidget *parent, const QStringList &texts,
                                                       const BRD_INFO &boardInfo)
    : QTreeWidgetItem(parent, texts), info(boardInfo)
{
}

RuvBoardPickTreeWidget::RuvBoardPickTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    qRegisterMetaType<BRD_INFO>("BRD_INFO");
    qRegisterMetaType<QList<BRD_INFO>>("QList<BRD_INFO>");
    setAcceptDrops(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHeaderHidden(true);
    setColumnCount(1);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RuvBoardPickTreeWidget::selectionChangedProc);
}

void RuvBoardPickTreeWidget::selectionChangedProc(const QItemSelection &selected)
{
    RuvTreeItems::selectChildrenOfGroups(this, selected, [this](const QModelIndex &index) {
        return static_cast<RuvBoardPickTreeWidgetItem *>(itemFromIndex(index))->isNodeItem != 0;
    });
    emit dragedUpdateTreeWidgetItems(selectedBoards());
}

QList<BRD_INFO> RuvBoardPickTreeWidget::selectedBoards() const
{
    QList<BRD_INFO> boards;
    for (QTreeWidgetItem *item : selectedItems()) {
        const auto *pick = static_cast<RuvBoardPickTreeWidgetItem *>(item);
        if (!pick->isNodeItem)
            boards.append(pick->info);
    }
    return boards;
}

void RuvBoardPickTreeWidget::offerSelection()
{
    auto *current = static_cast<RuvBoardPickTreeWidgetItem *>(currentItem());
    if (current && current->isNodeItem)
        for (int i = 0; i < current->childCount(); ++i)
            setCurrentItem(current->child(i), 0, QItemSelectionModel::Select);
    emit dragedUpdateTreeWidgetItems(selectedBoards());
}

void RuvBoardPickTreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    offerSelection();
    auto *pressed = static_cast<RuvBoardPickTreeWidgetItem *>(itemAt(event->pos()));
    if (startBoardDrag(event->pos()) == Qt::IgnoreAction && pressed && !pressed->isNodeItem &&
        RuvTreeItems::isPlainClick(event))
        setCurrentItem(pressed, 0, QItemSelectionModel::ClearAndSelect);
}

Qt::DropAction RuvBoardPickTreeWidget::startBoardDrag(const QPoint &pressAt)
{
    const QIcon icon(QStringLiteral(":/images/b_trunk.bmp"));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << icon << pressAt;
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kDragFormat), bytes);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(icon.pixmap(30, 30));
    drag->setHotSpot(QPoint(25, 25));
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool RuvBoardPickTreeWidget::acceptOwn(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kDragFormat))) {
        event->ignore();
        return false;
    }
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    return true;
}

void RuvBoardPickTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeWidget::dragEnterEvent(event);
    acceptOwn(event);
}

void RuvBoardPickTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidget::dragMoveEvent(event);
    acceptOwn(event);
}

void RuvBoardPickTreeWidget::dropEvent(QDropEvent *event)
{
    // The tree and its selection stay as they are.
    acceptOwn(event);
}
