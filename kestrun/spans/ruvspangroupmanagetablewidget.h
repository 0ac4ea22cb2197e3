// The watched spans: a row per span dropped from the tree, sorted by node,
// board and span, with its available channels and calls in and out, and a
// totals row that always stays last. Rows go through a context menu.
#ifndef KESTRUN_RUVSPANGROUPMANAGETABLEWIDGET_H
#define KESTRUN_RUVSPANGROUPMANAGETABLEWIDGET_H

#include <QList>
#include <QModelIndex>
#include <QTableWidget>

#include "spans/ruvspangrouprecords.h"

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QEvent;
class QLabel;
class QMenu;
class QMouseEvent;

class RuvSpanGroupManageTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit RuvSpanGroupManageTableWidget(QWidget *parent = nullptr);
    ~RuvSpanGroupManageTableWidget() override;

    int spanRowCount() const { return rows_.size(); }
    const TABLE_SPANGROUP_INFO *spanRow(int row) const { return rows_.value(row); }
    QLabel *totalLabel(int column) const { return totals_[column - 3]; }  // columns 3, 4, 5
    const QList<MY_RUVBOARD> &pendingList() const { return pending_; }
    int pressedRow() const { return pressedRow_; }
    QMenu *contextMenu() const { return menu_; }
    QAction *deleteAction() const { return deleteAct_; }
    QAction *deleteAllAction() const { return deleteAllAct_; }

    // A span whose counts changed: its rows and the totals follow.
    void updateTableItem(const MY_RUVBOARD &span);
    void retranslateUi();

public slots:
    void addTableListInfo(const QList<MY_RUVBOARD> spanInfoList);
    // Takes the row (0) unless its span already has one (-1, nothing taken).
    int addTableItem(TABLE_SPANGROUP_INFO *info);
    void deletedCurrentInfoSlot();
    void deletedAllInfoSlot();
    void pressedSlot(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setCounts(TABLE_SPANGROUP_INFO *row, const MY_RUVBOARD &from);
    void removeSpanRow(int row);
    void recomputeTotals();

    QList<TABLE_SPANGROUP_INFO *> rows_;
    QList<MY_RUVBOARD> pending_;
    int pressedRow_ = -1;
    QMenu *menu_;
    QAction *deleteAct_;
    QAction *deleteAllAct_;
    QLabel *totals_[3] = {};
};

#endif
