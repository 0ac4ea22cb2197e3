// The node's reference clock source priority list (up to 67 sources), as
// the mother-board dialog's refresh reads it; nothing is sent while the
// list is unread. Sources are added from the tree's last reported
// selection (arrow button or drop), deleted from the context menu after a
// question naming what goes (the rows leave once the MC took the list),
// and one of them can be made the current reference; every change goes to
// the MC at once. Rows are marked "X" (configured source), "C" (source in
// use) or ">". The changes are held to the list as the dialog read it when
// it opened (its fill), not to its 2-s refresh.
#ifndef KESTRUN_RUVMOTHERBRDRCSPTTABLEWIDGET_H
#define KESTRUN_RUVMOTHERBRDRCSPTTABLEWIDGET_H

#include <QList>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <telvord.h>

#include "widgets/ruvformreads.h"

class QAction;
class QMenu;
class QTreeWidgetItem;
class RuvSquarePanelForDisplayText;

struct NODE_RCSPT_INFO {
    unsigned char nodeno;
    unsigned char reserved[2];
    unsigned char rcspt[OAM_MB_RCSPT_SIZE];
};

// One row; the record owns its panel and items, and destroying it takes
// them out of the table.
struct TABLE_RCSPT_INFO {
    TABLE_RCSPT_INFO();
    ~TABLE_RCSPT_INFO();
    TABLE_RCSPT_INFO(const TABLE_RCSPT_INFO &) = delete;
    TABLE_RCSPT_INFO &operator=(const TABLE_RCSPT_INFO &) = delete;

    RuvSquarePanelForDisplayText *statePanel;
    QTableWidgetItem *nameItem;
    QTableWidgetItem *codeItem;
    int rcs = 0;
};

class RuvMotherBrdRCSPTTableWidget : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kEntries = OAM_MB_RCSPT_SIZE;

    explicit RuvMotherBrdRCSPTTableWidget(QWidget *parent = nullptr);
    ~RuvMotherBrdRCSPTTableWidget() override;

    // Codes 1, 2 and 128..191 are clock sources; the rest are not.
    static bool isSource(int code);
    static QString sourceName(int code);

    // Enables the menu's actions for the rows and selection at hand.
    void applyMenuStates();
    // The list's read failed: no rows, and nothing is sent until a read
    // works again (each change sends the whole list, the rows shown with it).
    void showUnread();
    bool listRead() const { return listRead_; }
    // The dialog's fill of the list runs inside a Filling of these.
    RuvFormReads &formReads() { return reads_; }
    void retranslateUi();

    NODE_RCSPT_INFO *rcsptInfo;
    QList<TABLE_RCSPT_INFO *> rows;
    QList<QTreeWidgetItem *> treeSelection;
    QList<int> selectedRows;
    QMenu *contextMenu = nullptr;
    QAction *setCurrentAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *deleteAllAction = nullptr;

signals:
    void currentClockSource(unsigned char rcs);
    void listReadChanged(bool read);

public slots:
    void updateRCSTableWidget();
    void updateTable();
    void currentSelectedItemChangedProc(QList<QTreeWidgetItem *> itemList) { treeSelection = itemList; }
    void setCurrentReferenceClockSourceActionProc(bool checked = false);
    void deleteActionProc(bool checked = false);
    void deleteAllActionProc(bool checked = false);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Shows the menu; a seam so tests need no popup.
    virtual void popupContextMenu(const QPoint &globalPos);

private:
    void takeSelectedRows();
    // The right button's menu, and the keyboard's at the current row.
    void openMenuAt(const QPoint &globalPos);

private:
    void setListRead(bool read);
    void removeRowRecord(int row);
    // True once the MC took the list (answered 0); a refusal is told with its reason.
    bool sendList(const unsigned char (&list)[kEntries], const QString &failure, const QString &success);
    bool deletedReport(const unsigned char (&list)[kEntries]);
    void markRows(int rcs, const QString &mark);

    bool listRead_ = false;
    RuvFormReads reads_{this};
};

#endif
