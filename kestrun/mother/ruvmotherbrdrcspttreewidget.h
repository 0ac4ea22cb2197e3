// The clock sources a node can offer: BITS, the fibre clock and the spans
// of trunk boards 0 to 7. Pressing an item selects it (a board with all its
// spans) and starts a drag onto the priority table; a plain click on a span
// (no drop) narrows the choice to it. Every change of the selection, by
// mouse or keyboard, is reported.
#ifndef KESTRUN_RUVMOTHERBRDRCSPTTREEWIDGET_H
#define KESTRUN_RUVMOTHERBRDRCSPTTREEWIDGET_H

#include <QItemSelection>
#include <QList>
#include <QTreeWidget>

class RuvMotherBrdRCSPTTreeWidgetItem;

class RuvMotherBrdRCSPTTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr const char *kMimeFormat = "QTreeWidgetItem";

    explicit RuvMotherBrdRCSPTTreeWidget(QWidget *parent = nullptr);
    ~RuvMotherBrdRCSPTTreeWidget() override;

    // Takes the top-level items after index lastKept out of the tree (they
    // stay owned here): RUV1000 and RUV300 nodes keep BITS, fibre, board 0.
    void removeItemsAfter(int lastKept);
    void retranslateUi();

    RuvMotherBrdRCSPTTreeWidgetItem *bitsItem = nullptr;
    RuvMotherBrdRCSPTTreeWidgetItem *fiberItem = nullptr;
    QList<RuvMotherBrdRCSPTTreeWidgetItem *> boardItems;
    RuvMotherBrdRCSPTTreeWidgetItem *pressedItem = nullptr;

signals:
    void currentSelectedItemChanged(QList<QTreeWidgetItem *> itemList);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Runs the drag of the pressed item until the button is released and
    // says what the drop did; the one call tests replace (a real drag blocks).
    virtual Qt::DropAction startItemDrag(RuvMotherBrdRCSPTTreeWidgetItem *item, const QPoint &pos);

private:
    void selectionChangedProc(const QItemSelection &selected);

    QList<RuvMotherBrdRCSPTTreeWidgetItem *> removed_;  // taken out, still owned
};

#endif
