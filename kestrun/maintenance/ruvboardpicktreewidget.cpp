/*
 * Works out which boards of a node can be upgraded and shows them in a tree that offers its
 * selection. upgradableBoards() turns slot types into BRD_INFO records, and a tree item keeps such
 * a record with a flag that marks node items. Presses and selection changes both end in
 * dragedUpdateTreeWidgetItems, which carries the whole selection rather than a change to it. A
 * press makes its offer before it starts the drag, because the drag data holds an icon and a
 * position but no boards.
 */
#include "ruvboardpicktreewidget.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>

#include "ruv.h"
#include "ruvdevmanager.h"
#include "maintenance/ruvnodeboardlist.h"
#include "signallingboards.h"
#include "telvord.h"
#include "widgets/ruvtreeitems.h"

namespace {

bool isSignallingType(unsigned char type)
{
    return type == BRD_TYPE_PRI || type == BRD_TYPE_SS7 || type == BRD_TYPE_SIP;
}

// The node's one mother board is listed first; a C-slot never adds another.
// An RUV1000 or RUV300 keeps its PRI and SS7 boards in C-slots too.
bool offeredInCSlot(unsigned char type, bool signallingInC)
{
    // PRI and SS7 pass only with signallingInC, SIP passes either way; listedInCSlot() must agree
    // in each case.
    return ruvboardlist::listedInCSlot(type) &&
           (type == BRD_TYPE_DSP || type == BRD_TYPE_XOIP || type == BRD_TYPE_SIP || type == BRD_TYPE_M3G ||
            (signallingInC && isSignallingType(type)));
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

// Slot numbers restart for the R-slots, so brdNo alone does not identify a board: without
// signalling in C-slots, a DSP in C-slot 2 and a PRI in R-slot 0 give mother board 0, DSP 2, PRI
// 0.
NODE_BRD_LIST upgradableBoards(unsigned char node, unsigned char nodeType, const NODE_BOARD_INFO &model)
{
    NODE_BRD_LIST list;
    list.nodeNo = node;
    list.boards.append(boardOf(node, 0, BRD_TYPE_MB));
    const bool signallingInC = signallingInCSlots(nodeType);
    for (unsigned char slot = 0; slot < 16; ++slot)
        if (offeredInCSlot(model.cSlotType[slot], signallingInC))
            list.boards.append(boardOf(node, slot, model.cSlotType[slot]));
    for (unsigned char slot = 0; slot < 4; ++slot)
        if (!signallingInC && isSignallingType(model.rSlotType[slot]))
            list.boards.append(boardOf(node, slot, model.rSlotType[slot]));
    return list;
}

// A type outside the cases gives an empty text.
QString boardPickText(const BRD_INFO &info)
{
    const QString board = QString::number(info.brdNo);
    switch (info.brdType) {
    case BRD_TYPE_MB:
        return QCoreApplication::translate("RuvBoardPickTreeWidget", "[%1]Mother Board").arg(board);
    case BRD_TYPE_M3G:
        return QStringLiteral("[%1]%2").arg(board, m3gBoardSubTypeName(info.nodeNo, info.brdNo));
    case BRD_TYPE_DSP:
    case BRD_TYPE_XOIP:
    case BRD_TYPE_PRI:
    case BRD_TYPE_SS7:
    case BRD_TYPE_SIP:
        return QStringLiteral("[%1]%2").arg(board, boardTypeText(info.brdType));
    default:
        return QString();
    }
}

QString nodePickText(unsigned char node)
{
    return QCoreApplication::translate("RuvBoardPickTreeWidget", "[%1]Node").arg(node);
}

// brdNo and brdType stay 255 here, so the record names no board and selectedBoards() has to pass
// it over.
RuvBoardPickTreeWidgetItem::RuvBoardPickTreeWidgetItem(QTreeWidget *parent, unsigned char node)
    : QTreeWidgetItem(parent, {nodePickText(node)}), isNodeItem(1)
{
    info.nodeNo = node;
}

RuvBoardPickTreeWidgetItem::RuvBoardPickTreeWidgetItem(QTreeWidget *parent, const BRD_INFO &boardInfo)
    : QTreeWidgetItem(parent, {boardPickText(boardInfo)}), info(boardInfo)
{
}

// The cast needs every child to be of this class; a plain QTreeWidgetItem among them would be
// undefined behaviour.
void RuvBoardPickTreeWidgetItem::retranslate()
{
    setText(0, isNodeItem ? nodePickText(info.nodeNo) : boardPickText(info));
    for (int i = 0; i < childCount(); ++i)
        static_cast<RuvBoardPickTreeWidgetItem *>(child(i))->retranslate();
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
    // Sent after the helper has run, so that the offer includes the boards selected by then.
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
    // The pointer is kept from before the loop, since setCurrentItem() moves the current item on
    // to each child. A child not yet selected also sets off selectionChangedProc(), so one press
    // can give several offers.
    auto *current = static_cast<RuvBoardPickTreeWidgetItem *>(currentItem());
    if (current && current->isNodeItem)
        for (int i = 0; i < current->childCount(); ++i)
            setCurrentItem(current->child(i), 0, QItemSelectionModel::Select);
    emit dragedUpdateTreeWidgetItems(selectedBoards());
}

void RuvBoardPickTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so that the selection and the current item already reflect the
    // press when the boards are offered.
    QTreeWidget::mousePressEvent(event);
    offerSelection();
    auto *pressed = static_cast<RuvBoardPickTreeWidgetItem *>(itemAt(event->pos()));
    // The drag stands first in the condition so that it starts for a press on a node item or on
    // empty space too. Qt keeps a multiple selection when a selected item is pressed and reduces
    // it on release, but a drag takes that release. So with boards 1, 2 and 3 selected, a plain
    // click on 2 that ends without a drop leaves 2 alone selected.
    if (startBoardDrag(event->pos()) == Qt::IgnoreAction && pressed && !pressed->isNodeItem &&
        RuvTreeItems::isPlainClick(event))
        setCurrentItem(pressed, 0, QItemSelectionModel::ClearAndSelect);
}

void RuvBoardPickTreeWidget::changeEvent(QEvent *event)
{
    // The items speak the new language at once; nothing is read again.
    if (event->type() == QEvent::LanguageChange)
        for (int i = 0; i < topLevelItemCount(); ++i)
            static_cast<RuvBoardPickTreeWidgetItem *>(topLevelItem(i))->retranslate();
    QTreeWidget::changeEvent(event);
}

Qt::DropAction RuvBoardPickTreeWidget::startBoardDrag(const QPoint &pressAt)
{
    const QIcon icon(QStringLiteral(":/images/b_trunk.bmp"));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << icon << pressAt;
    // The drag takes ownership of the data and Qt disposes of the drag, so neither is deleted
    // here.
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kDragFormat), bytes);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(icon.pixmap(30, 30));
    drag->setHotSpot(QPoint(25, 25));
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

// Only the format is checked, so a drag from another source with this format passes too, with the
// action it proposes.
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
    // Comes after the base class so that this verdict on the event is the last one.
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
