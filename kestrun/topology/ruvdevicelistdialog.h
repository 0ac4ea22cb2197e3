// The device list: every node, PRD and M3GC unit the device model holds,
// refreshed once a second while shown, with a right-click menu to activate
// or deactivate the selected units or change one node's address.
#ifndef KESTRUN_RUVDEVICELISTDIALOG_H
#define KESTRUN_RUVDEVICELISTDIALOG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTableWidget>
#include <QVector>

#include "widgets/ruvformreads.h"

class CRuvDevManager;
class QAction;
class QCloseEvent;
class QEvent;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMouseEvent;
class QTimer;
class QVBoxLayout;
class RuvSquarePanelForDisplayText;
class RuvTableHeaderView;

// A table that reports right clicks on a selection, and the keyboard's
// menu key (Menu, Shift+F10) on it.
class RuvDeviceListTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit RuvDeviceListTableWidget(QWidget *parent = nullptr);
    ~RuvDeviceListTableWidget() override;

    // Rows of the selected indexes, in the table's order, each once.
    QList<int> selectedRows;
    void collectSelectedRows();
    // Where the menu of the last report opens (global).
    QPoint menuPos;

signals:
    void ruvRightPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// One table row. Nodes have no port item. The cells and items belong to the
// table once placed; dropping the row from the table deletes them.
struct TABLE_MODULELIST_INFO {
    RuvSquarePanelForDisplayText *noCell = nullptr;
    RuvSquarePanelForDisplayText *statusCell = nullptr;
    QTableWidgetItem *ipItem = nullptr;
    QTableWidgetItem *portItem = nullptr;
    int no = 0;
};
using TABLE_NODELIST_INFO = TABLE_MODULELIST_INFO;

class RuvDeviceListDialog : public RuvDialog
{
    Q_OBJECT

public:
    // Which table a menu or row list belongs to.
    enum MenuKind : unsigned char { NodeKind = 0, PrdKind = 1, M3gcKind = 2 };

    explicit RuvDeviceListDialog(QWidget *parent = nullptr);
    ~RuvDeviceListDialog() override;

    void retranslateUi();

    // The model to read; without one, the main window's.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }

    RuvDeviceListTableWidget *table(MenuKind kind) const;
    // Unit numbers of a table's rows, top to bottom.
    QVector<int> rowUnits(MenuKind kind) const;
    QMenu *contextMenu() const { return menu; }
    QAction *activateAction() const { return activeAct; }
    QAction *deactivateAction() const { return deactiveAct; }
    QAction *modifyAction() const { return modifyAct; }
    QTimer *refreshTimer() const { return timer; }
    // The three status pictures: deactivated, link failed, link OK.
    const QPixmap &statusPixmap(int which) const { return pixmaps[which]; }

public slots:
    void show();
    void updateDeviceListInfo();
    void showRightPressNodeListMenu();
    void showRightPressPrdListMenu();
    void showRightPressM3gListMenu();
    void activeModule(bool checked);
    void deactiveModule(bool checked);
    void modifyModule(bool checked);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A unit picked when the menu opened. Actions run on these units, not on
    // row positions: a refresh between the click and the choice can move or
    // drop rows.
    struct SavedUnit {
        int no;
        QString ip;  // as the row showed it, for the report once the row is gone
    };

    CRuvDevManager *deviceModel() const;
    RuvDeviceListTableWidget *makeTable(int columns, const int *widths, QWidget *parent);
    // Adds, updates or drops the row of one unit.
    void refreshUnit(MenuKind kind, int unit, bool present, int status, const char *ip, int port);
    void showMenu(MenuKind kind);
    void runStateAction(bool activate);
    const TABLE_MODULELIST_INFO *rowOf(MenuKind kind, int unit) const;
    QList<TABLE_MODULELIST_INFO *> &rowsOf(MenuKind kind);
    const QList<TABLE_MODULELIST_INFO *> &rowsOf(MenuKind kind) const;

    QVBoxLayout *mainLayout = nullptr;
    QHBoxLayout *tableRowLayout = nullptr;
    QVBoxLayout *rightColumn = nullptr;
    QHBoxLayout *titleRow = nullptr;
    QLabel *nodeTitle = nullptr;
    QLabel *prdTitle = nullptr;
    QLabel *m3gcTitle = nullptr;
    RuvDeviceListTableWidget *nodeTable = nullptr;
    RuvDeviceListTableWidget *prdTable = nullptr;
    RuvDeviceListTableWidget *m3gcTable = nullptr;
    QMenu *menu = nullptr;
    QAction *activeAct = nullptr;
    QAction *deactiveAct = nullptr;
    QAction *modifyAct = nullptr;
    unsigned char menuKind = NodeKind;
    RuvTableHeaderView *headers[3] = {};
    QGroupBox *legendBox = nullptr;
    QHBoxLayout *legendLayout = nullptr;
    QLabel *legendArea = nullptr;
    QLabel *legendIcons[3] = {};
    QLabel *legendTexts[3] = {};
    QPixmap pixmaps[3];
    QTimer *timer = nullptr;
    QList<TABLE_MODULELIST_INFO *> nodeRows;
    QList<TABLE_MODULELIST_INFO *> prdRows;
    QList<TABLE_MODULELIST_INFO *> m3gcRows;
    QVector<SavedUnit> savedUnits;
    // What the rows showed: each refresh takes the model's records anew.
    RuvFormReads reads_{this};
    // What the rows showed when the menu opened on savedUnits: its writes
    // are held to it.
    RuvFormReads::Stamp shown_ = RuvFormReads::Stamp::now();
    CRuvDevManager *devManager_ = nullptr;
};

#endif
