// The firmware manager's upgrade list: one row per board brought over from
// the board tree, ordered by node, then mother board / C-slot boards /
// R-slot boards, then board number; a board already listed is not added
// twice. Each row holds the image file the board loads ("From(In ftp)",
// preset with the default name of its type) and the boxes "Reset after
// upgrade" and "Upgrade?"; the last row's two "All" boxes set or clear a
// whole column. The context menu changes the image file of the selected
// rows or deletes them.
#ifndef KESTRUN_RUVUPDATEFIRMWAREMANAGETABLEWIDGET_H
#define KESTRUN_RUVUPDATEFIRMWAREMANAGETABLEWIDGET_H

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QTableWidget>

#include "maintenance/ruvboardpicktreewidget.h"
#include "widgets/ruvdialog.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// One row of the list; its widgets belong to the table once the row is shown.
struct TABLE_BRD_INFO {
    BRD_INFO info;
    QLabel *typeLabel = nullptr;
    QLabel *nodeLabel = nullptr;
    QLabel *brdLabel = nullptr;
    QTableWidgetItem *pathItem = nullptr;
    QCheckBox *resetBox = nullptr;
    QCheckBox *upgradeBox = nullptr;

    QString path() const;
    bool resetWanted() const;
    bool upgradeWanted() const;
};

// The type name of a board in the firmware windows: "MB", "DSP", "XOIP",
// "PRI", "SS7", "SIP", an M3G board by its sub-type ("M3G" when it has none
// known), "" for any other type.
QString upgradeBoardTypeName(const BRD_INFO &info);

// The image file a board of type loads by default: one name per type, the
// mother board and SIP boards of node 0 with names of their own; "" for a
// type without one.
QString defaultImageName(unsigned char node, unsigned char type);

class RuvUpdateFirmwareManageModifyPathDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvUpdateFirmwareManageModifyPathDlg(QWidget *parent = nullptr);

    QLineEdit *pathEdit() const { return pathEdit_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPushButton *browseButton() const { return browseButton_; }

public slots:
    void openFileBrowserDlg();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *pathLabel_ = nullptr;
    QLineEdit *pathEdit_ = nullptr;
    QPushButton *browseButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *okButton_ = nullptr;
};

class RuvUpdateFirmwareManageTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit RuvUpdateFirmwareManageTableWidget(QWidget *parent = nullptr);
    ~RuvUpdateFirmwareManageTableWidget() override;

    enum Column { ColType, ColNode, ColBoard, ColPath, ColReset, ColUpgrade, ColumnCount };

    // The board rows in table order (the "All" row is not one of them).
    const QList<TABLE_BRD_INFO *> &rows() const { return rows_; }
    QList<BRD_INFO> pendingBoards() const { return pendingBoards_; }
    int currentBoardRow() const { return currentRow_; }
    QCheckBox *resetAllBox() const { return resetAllBox_; }
    QCheckBox *upgradeAllBox() const { return upgradeAllBox_; }
    QMenu *contextMenu() const { return menu_; }
    QAction *modifyPathAction() const { return modifyAction_; }
    QAction *deleteAction() const { return deleteAction_; }

    // Makes the default image names available to rows added from now on.
    void loadDefaultImageNames();
    // Places one row: inserted at its place, or deleted when its board is
    // listed already. True when inserted.
    bool addBoardRow(TABLE_BRD_INFO *row);

public slots:
    void addTableListInfo(const QList<BRD_INFO> brdInfoList);
    void pressedSlot(const QModelIndex &index);
    void modifyPathSlot();
    void deletedCurrentInfoSlot();
    void selectAllCheckBoxChanged(bool flg);
    void resetAllCheckBoxChanged(bool flg);
    void selectAllCheck();
    void resetAllCheck();
    void updateTable();

signals:
    // A row came or went, or an "Upgrade?" box changed.
    void upgradeListChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void showRow(int at, TABLE_BRD_INFO *row);
    // Distinct rows of the selected cells that are board rows, descending.
    QList<int> selectedBoardRows() const;

    QList<TABLE_BRD_INFO *> rows_;
    QList<BRD_INFO> pendingBoards_;
    int currentRow_ = -1;
    bool namesLoaded_ = false;
    QCheckBox *resetAllBox_ = nullptr;
    QCheckBox *upgradeAllBox_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *modifyAction_ = nullptr;
    QAction *deleteAction_ = nullptr;
};

#endif
