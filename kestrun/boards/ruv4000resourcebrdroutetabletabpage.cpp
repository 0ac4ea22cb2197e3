#include "ruv4000resourcebrdroutetabletabpage.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "boards/ruvboardreader.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "ruv.h"
#include "telvord.h"
#include "widgets/ruvrefreshpassguard.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

Ruv4000ResourceBrdRouteTableTabPage::Ruv4000ResourceBrdRouteTableTabPage(QWidget *parent) : QWidget(parent)
{
    routePageInfo = new ROUTE_PAGE_INFO{};
    ROUTE_PAGE_INFO &info = *routePageInfo;

    info.routeTable = new RuvSubBoardRoutePathTableWidget(this);
    RuvSubBoardRoutePathTableWidget *table = info.routeTable;
    table->setColumnCount(3);
    const int widths[3] = {50, 150, 150};
    for (int c = 0; c < 3; ++c) {
        columnTitles_[c] = new QTableWidgetItem;
        table->setHorizontalHeaderItem(c, columnTitles_[c]);
        table->setColumnWidth(c, widths[c]);
    }
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();

    auto *box = new QGroupBox(this);
    box->setMaximumWidth(200);
    sizeLabel_ = new QLabel(box);
    info.routeTableSizeEdit = new QLineEdit(box);
    // The count read from the board: shown, never typed.
    info.routeTableSizeEdit->setReadOnly(true);
    auto *line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMinimumHeight(20);
    destinationLabel_ = new QLabel(box);
    info.destinationEdit = new QLineEdit(box);
    gatewayLabel_ = new QLabel(box);
    info.gatewayEdit = new QLineEdit(box);
    for (QLineEdit *edit : {info.destinationEdit, info.gatewayEdit})
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0123456789.]+$")), edit));
    addButton_ = new QPushButton(box);
    addButton_->setMaximumWidth(60);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(sizeLabel_);
    boxLayout->addWidget(info.routeTableSizeEdit);
    boxLayout->addWidget(line);
    boxLayout->addWidget(destinationLabel_);
    boxLayout->addWidget(info.destinationEdit);
    boxLayout->addWidget(gatewayLabel_);
    boxLayout->addWidget(info.gatewayEdit);
    boxLayout->addWidget(addButton_);
    boxLayout->addStretch();

    deleteButton_ = new QPushButton(this);
    deleteButton_->setMaximumWidth(60);
    deleteButton_->setEnabled(false);

    auto *row = new QHBoxLayout;
    row->addWidget(table);
    row->addWidget(box);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(deleteButton_);

    addGate_ = new RuvSetGate(addButton_, {}, this);
    addGate_->setCondition([this] { return routesRead_; });
    addGate_->update();
    connect(table, &RuvSubBoardRoutePathTableWidget::clickedRouteTabelRow, this,
            &Ruv4000ResourceBrdRouteTableTabPage::storeClickedRoutePathIndex);
    connect(deleteButton_, &QPushButton::clicked, this, &Ruv4000ResourceBrdRouteTableTabPage::deleteRoutePath);
    connect(addButton_, &QPushButton::clicked, this, &Ruv4000ResourceBrdRouteTableTabPage::addRoutePath);
    retranslateUi();
}

Ruv4000ResourceBrdRouteTableTabPage::~Ruv4000ResourceBrdRouteTableTabPage()
{
    // The table's items die with it; the titles are the page's.
    for (int c = 0; c < 3; ++c)
        routePageInfo->routeTable->takeHorizontalHeaderItem(c);
    for (QTableWidgetItem *title : columnTitles_)
        delete title;
    delete routePageInfo;
}

void Ruv4000ResourceBrdRouteTableTabPage::storeClickedRoutePathIndex(int index)
{
    selectedRouteIndex_ = index < 0 ? 255 : static_cast<unsigned char>(index);
    // A row clicked is no route chosen (a Ctrl-click takes its row's choice
    // away): Delete opens only with a route to delete.
    deleteButton_->setEnabled(!routePageInfo->routeTable->selectedRouteIndexes().isEmpty());
}

void Ruv4000ResourceBrdRouteTableTabPage::setRoutesRead(bool read)
{
    routesRead_ = read;
    addGate_->update();
}

void Ruv4000ResourceBrdRouteTableTabPage::showNoRoutes()
{
    ROUTE_PAGE_INFO &info = *routePageInfo;
    info.routeTable->clearRouteTable();
    info.routeTableSizeEdit->clear();
    setRoutesRead(false);
    reads_.forget();
}

void Ruv4000ResourceBrdRouteTableTabPage::addRoutePath(bool)
{
    if (!addGate_->open())
        return;
    const ROUTE_PAGE_INFO &info = *routePageInfo;
    const QString destination = info.destinationEdit->text();
    const QString gateway = info.gatewayEdit->text();
    if (!isValidIpAddress(destination)) {
        errorMsgBoxText(tr("Error:Invalid IP address!"));
        return;
    }
    if (!isValidIpAddress(gateway)) {
        errorMsgBoxText(tr("Error:Invalid Gateway!"));
        return;
    }
    // Held to the list's fill: a board changed since is not written.
    RuvWriteHold hold(reads_);
    const int rc = OAM_com_appendroute(info.nodeNo & 0xFF, info.brdNo & 0xFF, info.brdType & 0xFF,
                                       toConsole(destination).constData(), toConsole(gateway).constData());
    if (RuvWriteReport::tellOne(rc, tr("Error: add IP route(%1, %2)failure [%3]!").arg(destination, gateway),
                       tr("Info: add IP route(%1, %2)success").arg(destination, gateway)))
        readAgain();
}

void Ruv4000ResourceBrdRouteTableTabPage::deleteRoutePath(bool)
{
    const ROUTE_PAGE_INFO &info = *routePageInfo;
    // No route chosen: nothing to ask and nothing to tell (Delete is shut).
    if (info.routeTable->selectedRouteIndexes().isEmpty())
        return;
    if (warningMsgBoxText(tr("Confirm to delete?")) != QMessageBox::Ok)
        return;
    // Each route by its own index on the board, not by its row.
    const QList<int> indexes = info.routeTable->selectedRouteIndexes();
    if (indexes.isEmpty())
        return;  // the list was emptied while the question was open
    RuvWriteHold hold(reads_);
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    report.setDoneText(tr("Deleted: %1"));
    QStringList deleted;
    // From the highest index down, so the routes still to go keep theirs.
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it) {
        const auto index = static_cast<unsigned char>(*it);
        const auto remove = [&] {
            return OAM_com_delroute(info.nodeNo & 0xFF, info.brdNo & 0xFF, info.brdType & 0xFF, index, index);
        };
        if (report.attempt(tr("route[%1]").arg(index), remove))
            deleted << QString::number(index);
    }
    // Nothing deleted: the routes and their count stay as read, the choice too.
    if (!deleted.isEmpty())
        readAgain();
    const QString routes = deleted.join(listSeparator());
    report.tell(tr("Info:[Board# %1]successful to delete route[%2]!").arg(info.brdNo).arg(routes),
                tr("Error:[Board# %1]failed to delete routes!").arg(info.brdNo));
}

void Ruv4000ResourceBrdRouteTableTabPage::readAgain()
{
    // The board's routes changed: the list and its count are read anew.
    // Read or not, what showed before is no longer the board's.
    // A read inside the write: what the writes are held to stays the fill's.
    const ROUTE_PAGE_INFO &info = *routePageInfo;
    RuvRefreshPassGuard guard;
    RuvBoardReader::showRoutes(guard, info.nodeNo, info.brdNo, info.brdType, *this,
                               RuvBoardReader::OnCountFailure::KeepTable, RuvBoardReader::Reading::Again);
    if (!routesRead_)
        showNoRoutes();
}

void Ruv4000ResourceBrdRouteTableTabPage::retranslateUi()
{
    addButton_->setText(tr("Add"));
    deleteButton_->setText(tr("Delete"));
    sizeLabel_->setText(tr("Route table size"));
    destinationLabel_->setText(tr("Destination"));
    gatewayLabel_->setText(tr("Gateway"));
    columnTitles_[0]->setText(tr("No"));
    columnTitles_[1]->setText(tr("Destination"));
    columnTitles_[2]->setText(tr("Gateway"));
}

void Ruv4000ResourceBrdRouteTableTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
