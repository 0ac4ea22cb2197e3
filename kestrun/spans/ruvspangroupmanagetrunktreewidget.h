// The tree of nodes, boards and spans the operator drags spans from. The
// drag carries no spans: when it enters the tree (at once) the records of
// the selected items go to the table, which turns them into rows on a drop.
#ifndef KESTRUN_RUVSPANGROUPMANAGETRUNKTREEWIDGET_H
#define KESTRUN_RUVSPANGROUPMANAGETRUNKTREEWIDGET_H

#include <QList>
#include <QTreeWidget>

#include "spans/ruvspangrouprecords.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QEvent;
class QMouseEvent;

class RuvSpanGroupManageTrunkTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    static const char *const kMimeFormat;  // "QTreeWidgetItem"

    explicit RuvSpanGroupManageTrunkTreeWidget(QWidget *parent = nullptr);

    // The records of the selected items, in selection order.
    QList<MY_RUVBOARD> selectedRecords() const;

signals:
    void dragedUpdateTreeWidgetItems(const QList<MY_RUVBOARD> spanInfoList);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Runs the drag of the selection; returns when it ends. Tests replace it,
    // since a real drag waits for the mouse.
    virtual void startSpanDrag(const QPoint &pressPos);

private:
    // Accepts a drag of our format (as a move when it comes from this tree).
    void acceptOwnFormat(QDropEvent *event);
};

#endif
