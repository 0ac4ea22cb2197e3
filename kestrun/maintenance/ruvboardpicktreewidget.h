// The firmware manager's board tree: the upgradable boards of the present
// nodes (of one node, or of every node under a node item), from which the
// operator picks boards for the upgrade list. Every change of the selection
// (mouse or keyboard; a node item brings its boards) and every press offer
// the selected boards (dragedUpdateTreeWidgetItems); a press starts a drag;
// the list takes the boards from the offer, not from the drag data.
#ifndef KESTRUN_RUVBOARDPICKTREEWIDGET_H
#define KESTRUN_RUVBOARDPICKTREEWIDGET_H

#include <QItemSelection>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

// One board of a firmware run: where it is, what it reads as, which image
// it loads. Made without values every byte is 255.
struct BRD_INFO {
    unsigned char reserved = 255;
    unsigned char nodeNo = 255;
    unsigned char brdNo = 255;    // slot number; 0 for the mother board
    unsigned char brdType = 255;  // BRD_TYPE
    QString serialNo;             // as read when the tree was filled
    QString imageFile;            // set when a run starts
};
Q_DECLARE_METATYPE(BRD_INFO)

// The upgradable boards of one present node, in the order of collection.
struct NODE_BRD_LIST {
    unsigned char nodeNo = 255;
    QList<BRD_INFO> boards;
};

// The boards a node of the device model offers: the mother board always,
// then its C-slot boards of types 0, 1, 2, 6, 14 (and 3, 4 on a node type
// that keeps its signalling boards in C-slots, as the RUV1000 and RUV300
// do), then on other nodes its R-slot boards of types 3, 4, 6, each in
// slot order.
struct NODE_BOARD_INFO;
NODE_BRD_LIST upgradableBoards(unsigned char node, unsigned char nodeType, const NODE_BOARD_INFO &model);

// The tree text of a board ("[2]SIP Board"), in the console's language;
// M3G boards by their sub-type.
QString boardPickText(const BRD_INFO &info);
// The tree text of a node item ("[1]Node").
QString nodePickText(unsigned char node);

class RuvBoardPickTreeWidgetItem : public QTreeWidgetItem {
public:
    // A node item.
    RuvBoardPickTreeWidgetItem(QTreeWidget *parent, unsigned char node);
    // A board item.
    RuvBoardPickTreeWidgetItem(QTreeWidget *parent, const BRD_INFO &info);

    // Its text, and its children's, in the console's language.
    void retranslate();

    BRD_INFO info;  // a node item: its nodeNo only
    unsigned char isNodeItem = 0;
};

class RuvBoardPickTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit RuvBoardPickTreeWidget(QWidget *parent = nullptr);

    // The MIME format of the drag the tree starts.
    static constexpr const char *kDragFormat = "QTreeWidgetItem";

    // What a press does before its drag: a node item adds its boards to the
    // selection, then the selected boards are offered.
    void offerSelection();
    // The boards of the selected board items, in the order of selectedItems().
    QList<BRD_INFO> selectedBoards() const;

signals:
    void dragedUpdateTreeWidgetItems(const QList<BRD_INFO> boards);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void selectionChangedProc(const QItemSelection &selected);
    Qt::DropAction startBoardDrag(const QPoint &pressAt);
    // Accepts a drag of the tree's own format (as a move when it is the
    // tree's own); false for any other.
    bool acceptOwn(QDropEvent *event);
};

#endif
