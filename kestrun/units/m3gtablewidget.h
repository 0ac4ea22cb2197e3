// The table of the M3GC board assignment page: the 3G boards the MC lists
// for one M3GC unit, each with its connection state picture, node, board
// and status counter. Boards dropped from the page's tree are assigned to
// the unit; "&Delete" of its context menu takes the selected ones away.
#ifndef KESTRUN_M3GTABLEWIDGET_H
#define KESTRUN_M3GTABLEWIDGET_H

#include <QFrame>
#include <QList>
#include <QString>
#include <QTableWidget>

#include <telvord.h>

#include "widgets/ruvformreads.h"

class QAction;
class QLabel;
class QMenu;
class RuvM3gBoardCard;

// Column 0 of a row: the connection state picture.
class BoardCardState : public QFrame {
    Q_OBJECT
public:
    explicit BoardCardState(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    // Shows the picture at path (white transparent).
    void setStatePixmap(const QString &path);
    QString statePath() const { return path_; }

private:
    QLabel *pixmapLabel_;
    QString path_;
};

class M3gTableWidget : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 4;
    static constexpr int kRowHeight = 30;

    explicit M3gTableWidget(QWidget *parent);
    ~M3gTableWidget() override;

    int m3gcNo() const { return m3gcNo_; }
    // The board shown in a table row.
    M3GBRD rowBoard(int row) const { return rows_.at(row); }
    QAction *deleteAction() const { return deleteAction_; }
    const QList<RuvM3gBoardCard *> &draggedCards() const { return draggedCards_; }
    // The picture for a connection state.
    static QString statePicture(unsigned char st);
    // What the page's fill read (the tree's nodes, the table's unit): the
    // table's adds and deletes are held to it.
    void holdTo(const RuvFormReads *reads) { reads_ = reads; }

public slots:
    void storeDraggedTreeWidgetItems(QList<RuvM3gBoardCard *> brdList);
    // Another unit's number empties the table.
    void updateM3gcNo(int m3gcNo);
    // Refreshes from the MC; a failure is shown in one box and empties the table.
    void loadConnectedM3gBrd(int m3gcNo);
    // Brings the rows in line with the MC's list; the failure text, empty
    // when the list was read.
    QString updateTable();
    // Takes the selected boards away from the unit.
    void delActionProc(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool isM3gBrdInTable(const M3GBRD &brd) const;
    QString addM3gBrd(int m3gcNo, const M3GBRD &brd);
    // Inserts a table row for brd at row with the state picture.
    void insertBoardRow(int row, const M3GBRD &brd, const QString &picture);
    void removeBoardRow(int row);
    void clearBoardRows();
    // Node and board in columns 1 and 2, the board's counter in column 3
    // (empty when its own query fails).
    void fillTexts(int row);

    int m3gcNo_ = -1;
    const RuvFormReads *reads_ = nullptr;
    QList<M3GBRD> rows_;  // the board of each table row, in table order
    QList<RuvM3gBoardCard *> draggedCards_;
    QMenu *contextMenu_;
    QAction *deleteAction_;
};

// Shows a collected error text in one error box, cut at a character
// boundary where it would be longer than a box takes.
void showCollectedErrors(const QString &text);

#endif
