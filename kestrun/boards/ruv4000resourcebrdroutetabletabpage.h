// The route table tab: the owning dialog fills the table and the size
// field for the board it shows (RuvBoardReader::showRoutes); the page adds a
// route to a board whose routes it shows or deletes the selected ones, and
// then reads the board's routes again. Both writes are held to the read
// that filled the list (the owning window's load or Refresh), never to a
// poll or to the page's own read after a write.
#ifndef KESTRUN_RUV4000RESOURCEBRDROUTETABLETABPAGE_H
#define KESTRUN_RUV4000RESOURCEBRDROUTETABLETABPAGE_H

#include <QWidget>

#include "widgets/ruvformreads.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidgetItem;
class RuvSetGate;
class RuvSubBoardRoutePathTableWidget;

// Written by the owning dialog (the board) and read by it (the widgets).
struct ROUTE_PAGE_INFO {
    int nodeNo;
    int brdNo;
    int brdType;  // 0 for a mother board
    RuvSubBoardRoutePathTableWidget *routeTable;
    QLineEdit *routeTableSizeEdit;
    QLineEdit *destinationEdit;
    QLineEdit *gatewayEdit;
};

class Ruv4000ResourceBrdRouteTableTabPage : public QWidget {
    Q_OBJECT
public:
    explicit Ruv4000ResourceBrdRouteTableTabPage(QWidget *parent = nullptr);
    ~Ruv4000ResourceBrdRouteTableTabPage() override;

    ROUTE_PAGE_INFO *routePageInfo;

    void retranslateUi();

    // 255 while no row is chosen.
    unsigned char selectedRouteIndex() const { return selectedRouteIndex_; }
    QPushButton *addButton() const { return addButton_; }
    QPushButton *deleteButton() const { return deleteButton_; }
    // When the routes on show were read (RuvBoardReader::showRoutes fills it).
    RuvFormReads &reads() { return reads_; }

    // Whether the table shows the routes of the board the page points at,
    // read: Add waits for it.
    void setRoutesRead(bool read);
    // No routes and no size show (what the operator typed stays); nothing
    // read is left to write.
    void showNoRoutes();

public slots:
    void storeClickedRoutePathIndex(int index);
    void addRoutePath(bool checked = false);
    void deleteRoutePath(bool checked = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    // After a route was added or deleted.
    void readAgain();

    RuvFormReads reads_{this};
    unsigned char selectedRouteIndex_ = 255;
    bool routesRead_ = false;
    RuvSetGate *addGate_ = nullptr;
    QPushButton *addButton_ = nullptr;
    QPushButton *deleteButton_ = nullptr;
    QLabel *sizeLabel_ = nullptr;
    QLabel *destinationLabel_ = nullptr;
    QLabel *gatewayLabel_ = nullptr;
    QTableWidgetItem *columnTitles_[3] = {};
};

#endif
