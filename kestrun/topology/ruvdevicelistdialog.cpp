/*
 * Mirrors the device model into three tables and runs activate, deactivate and address changes on
 * the rows picked there. A timer tick or show() calls updateDeviceListInfo, which copies each
 * unit's record and lets refreshUnit add, update or drop its row. A right click or menu key makes
 * the table collect its selected rows and signal the dialog; showMenu turns those positions into
 * unit numbers and takes a stamp of what was read. The action slots depend on that state, so
 * showMenu has to run before them, and they find rows again by unit number because refreshes go on
 * meanwhile.
 */
#include "topology/ruvdevicelistdialog.h"

#include <QAction>
#include <QBitmap>
#include <QCloseEvent>
#include <QColor>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "telvord.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmodifynodeipdlg.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvtableheaderview.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// The values index kPixmapPaths, pixmaps, legendIcons and legendTexts, so all of these must keep
// one order.
enum StatusIcon { kIconDeactivated = 0, kIconLinkFailed = 1, kIconLinkOk = 2 };

// The top-left corner at `at`, moved just enough that a window of `size`
// stays on the screen under `at`.
QPoint keptOnScreen(const QPoint &at, const QSize &size)
{
    const QScreen *screen = QGuiApplication::screenAt(at);
    // A point in a gap between monitors belongs to no screen, so the primary one stands in.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return at;
    const QRect room = screen->availableGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. With a room from 0 to 1919, a window
    // 600 wide asked for at 1800 gets min(1800, 1320) = 1320. The outer max wins when the window
    // is wider than the room, so its left edge stays visible and the right one runs off.
    const int x = std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width()));
    const int y = std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height()));
    return {x, y};
}

const char *const kPixmapPaths[3] = {":/images/stop_.bmp", ":/images/active_link_error_.bmp",
                                     ":/images/active_connect-ok_.bmp"};

// A unit's state as its row keeps it: 0 deactivated, 2 active and linked,
// any other value active but without link (PRD and M3GC units report it so).
int statusIcon(int status)
{
    // For example 2 gives the linked picture, 0 the deactivated one, and 1 or 5 the link-failed
    // one.
    if (status == 2)
        return kIconLinkOk;
    return status == 0 ? kIconDeactivated : kIconLinkFailed;
}

// A node's state in the same terms: its own activation from the node list,
// its link from its mother board.
int nodeStatus(const MODULE_INFO &node, const NODE_BOARD_INFO &boards)
{
    // With st 2, an existing board in mbStatus 4 gives 2, while mbStatus 3 or a missing board
    // gives 1. With any other st the result is 0 and the board is not looked at.
    constexpr unsigned char kNodeActive = 2, kBoardWorking = 4;
    if (node.st != kNodeActive)
        return 0;
    return boards.exist && boards.mbStatus == kBoardWorking ? 2 : 1;
}

// What Activate and Deactivate call and report, per table.
struct StateActionTexts {
    // Takes the unit number narrowed to a byte; its result goes straight to RuvWriteReport::made.
    int (*call)(unsigned char unit);
    const char *success;
};

// How the report names a unit of each table: %1 its number, %2 its address.
const char *const kUnitItems[3] = {
    QT_TRANSLATE_NOOP("RuvDeviceListDialog", "node %1 [%2]"),
    QT_TRANSLATE_NOOP("RuvDeviceListDialog", "prd %1 [%2]"),
    QT_TRANSLATE_NOOP("RuvDeviceListDialog", "m3gc %1 [%2]"),
};

// Indexed by MenuKind, as are kDeactivate and kUnitItems: node, PRD, M3GC. The texts are only
// marked here and translated by tr() at use, so their context must stay the dialog's class name.
const StateActionTexts kActivate[3] = {
    {OAM_mc_activenode,
     QT_TRANSLATE_NOOP("RuvDeviceListDialog", "Info: active node:[%1] ip:[%2] success!\n")},
    {OAM_mc_activeprd,
     QT_TRANSLATE_NOOP("RuvDeviceListDialog", "Info: active prd:[%1] ip:[%2] success!\n")},
    {OAM_mc_activem3gc,
     QT_TRANSLATE_NOOP("RuvDeviceListDialog", "Info: active m3gc:[%1] ip:[%2] success!\n")},
};

const StateActionTexts kDeactivate[3] = {
    {OAM_mc_deactivenode,
     QT_TRANSLATE_NOOP("RuvDeviceListDialog", "Info: deactive node:[%1] ip:[%2] success!\n")},
    {OAM_mc_deactiveprd,
     QT_TRANSLATE_NOOP("RuvDeviceListDialog", "Info: deactive prd:[%1] ip:[%2] success!\n")},
    {OAM_mc_deactivem3gc,
     QT_TRANSLATE_NOOP("RuvDeviceListDialog", "Info: deactive m3gc:[%1] ip:[%2] success!\n")},
};

// Units are numbered from 0, so nodes run from 0 to 7 and PRD and M3GC units from 0 to 31. Both
// ranges fit the unsigned char that the snapshots and OAM calls take.
constexpr int kNodeCount = 8;
constexpr int kUnitCount = 32;
constexpr int kRowHeight = 20;

}  // namespace

// ---- table --------------------------------------------------------------------

RuvDeviceListTableWidget::RuvDeviceListTableWidget(QWidget *parent) : QTableWidget(parent)
{
    // The keyboard's way to the menu. It fills selectedRows and menuPos before the signal, just as
    // mousePressEvent does, because showMenu reads both when it is called.
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) {
        collectSelectedRows();
        menuPos = viewport()->mapToGlobal(at);
        if (!selectedRows.isEmpty())
            emit ruvRightPressed();
    });
}

RuvDeviceListTableWidget::~RuvDeviceListTableWidget() = default;

void RuvDeviceListTableWidget::collectSelectedRows()
{
    // Whole rows are selected, so a row comes up once per column: node row 2 yields 2, 2, 2 and is
    // kept once.
    selectedRows.clear();
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (!selectedRows.contains(index.row()))
            selectedRows.append(index.row());
}

void RuvDeviceListTableWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first so that the selection already reflects this press when the rows
    // are collected.
    QTableWidget::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    collectSelectedRows();
    menuPos = event->globalPos();
    if (!selectedRows.isEmpty())
        emit ruvRightPressed();
}

// ---- dialog -------------------------------------------------------------------

RuvDeviceListDialog::RuvDeviceListDialog(QWidget *parent) : RuvDialog(parent)
{
    // A parent that is not an OamMainWindow is passed over in favour of the global main window;
    // with neither, nothing is connected.
    if (auto *window = qobject_cast<OamMainWindow *>(parent) ? qobject_cast<OamMainWindow *>(parent) : mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &RuvDeviceListDialog::close);
    // The parent passed in serves only to find the signal above. The dialog is then moved under
    // mainWindowParent() with flags that make it a window of its own.
    setParent(mainWindowParent(), Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setMinimumSize(600, 350);

    for (int i = 0; i < 3; ++i) {
        pixmaps[i] = QPixmap(QString::fromLatin1(kPixmapPaths[i]));
        // Turns the pictures' white pixels transparent, so that the background shows through.
        pixmaps[i].setMask(pixmaps[i].createMaskFromColor(QColor(255, 255, 255), Qt::MaskInColor));
    }

    nodeTitle = new QLabel(this);
    nodeTitle->setMaximumWidth(260);
    prdTitle = new QLabel(this);
    m3gcTitle = new QLabel(this);
    const QFont titleFont(QStringLiteral("Times"), 10, QFont::Bold);
    for (QLabel *title : {nodeTitle, prdTitle, m3gcTitle})
        title->setFont(titleFont);

    // makeTable reads one width per column, so each array needs at least as many entries as the
    // count passed with it. The node widths add up to 250, which fits the limit of 260 set below.
    static const int kNodeWidths[] = {50, 50, 150};
    static const int kUnitWidths[] = {50, 50, 100, 80};
    nodeTable = makeTable(3, kNodeWidths, this);
    nodeTable->setMaximumWidth(260);
    prdTable = makeTable(4, kUnitWidths, this);
    m3gcTable = makeTable(4, kUnitWidths, this);
    // The casts hold because makeTable gives each table a RuvTableHeaderView as its horizontal
    // header.
    headers[NodeKind] = static_cast<RuvTableHeaderView *>(nodeTable->horizontalHeader());
    headers[PrdKind] = static_cast<RuvTableHeaderView *>(prdTable->horizontalHeader());
    headers[M3gcKind] = static_cast<RuvTableHeaderView *>(m3gcTable->horizontalHeader());

    // The M3GC title is not in this row: it sits between the two tables of the right column. These
    // layouts start without a parent and get one when they are added to an outer layout.
    titleRow = new QHBoxLayout;
    titleRow->addWidget(nodeTitle);
    titleRow->addWidget(prdTitle);

    rightColumn = new QVBoxLayout;
    rightColumn->addWidget(prdTable);
    rightColumn->addWidget(m3gcTitle);
    rightColumn->addWidget(m3gcTable);

    tableRowLayout = new QHBoxLayout;
    tableRowLayout->addWidget(nodeTable);
    tableRowLayout->addLayout(rightColumn);

    legendBox = new QGroupBox(this);
    legendBox->setMinimumHeight(100);
    legendLayout = new QHBoxLayout(legendBox);
    legendArea = new QLabel(legendBox);
    legendLayout->addWidget(legendArea);
    // Icons and texts share a pitch of 20 pixels, the texts at y 2, 22 and 42. legendArea has no
    // layout, so retranslateUi has to work out its size.
    static const QPoint kIconAt[3] = {{12, 0}, {10, 20}, {10, 40}};
    for (int i = 0; i < 3; ++i) {
        legendIcons[i] = new QLabel(legendArea);
        legendIcons[i]->setPixmap(pixmaps[i]);
        legendIcons[i]->move(kIconAt[i]);
        legendTexts[i] = new QLabel(legendArea);
        legendTexts[i]->move(30, 2 + 20 * i);
    }

    mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(titleRow);
    mainLayout->addLayout(tableRowLayout);
    mainLayout->addWidget(legendBox);
    mainLayout->addStretch();

    // The actions belong to the dialog and not to the menu, so the menu->clear() in showMenu takes
    // them out without deleting them.
    menu = new QMenu(this);
    activeAct = new QAction(this);
    deactiveAct = new QAction(this);
    modifyAct = new QAction(this);
    // Shut until a right-click offers them for the rows it chose.
    for (QAction *act : {activeAct, deactiveAct, modifyAct})
        act->setEnabled(false);

    // Created idle: show() starts it and closeEvent stops it.
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &RuvDeviceListDialog::updateDeviceListInfo);
    connect(nodeTable, &RuvDeviceListTableWidget::ruvRightPressed, this,
            &RuvDeviceListDialog::showRightPressNodeListMenu);
    connect(prdTable, &RuvDeviceListTableWidget::ruvRightPressed, this,
            &RuvDeviceListDialog::showRightPressPrdListMenu);
    connect(m3gcTable, &RuvDeviceListTableWidget::ruvRightPressed, this,
            &RuvDeviceListDialog::showRightPressM3gListMenu);
    connect(activeAct, &QAction::triggered, this, &RuvDeviceListDialog::activeModule);
    connect(deactiveAct, &QAction::triggered, this, &RuvDeviceListDialog::deactiveModule);
    connect(modifyAct, &QAction::triggered, this, &RuvDeviceListDialog::modifyModule);

    // Has to come last, since it sets texts on the labels, header items and actions made above.
    retranslateUi();
}

RuvDeviceListDialog::~RuvDeviceListDialog()
{
    // The tables own the cells and items and delete them with themselves.
    for (auto *rows : {&nodeRows, &prdRows, &m3gcRows}) {
        // Frees the row records alone. The tables are children of the dialog and are still alive
        // here; they go later, in the base destructor.
        qDeleteAll(*rows);
        rows->clear();
    }
}

RuvDeviceListTableWidget *RuvDeviceListDialog::makeTable(int columns, const int *widths, QWidget *parent)
{
    auto *t = new RuvDeviceListTableWidget(parent);
    // The header is replaced before the columns are sized, because the header is what holds the
    // widths.
    t->setHorizontalHeader(new RuvTableHeaderView(Qt::Horizontal, t));
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setColumnCount(columns);
    for (int c = 0; c < columns; ++c) {
        // Empty items are placed now because retranslateUi sets text on horizontalHeaderItem(c),
        // which is null for a column without one.
        t->setHorizontalHeaderItem(c, new QTableWidgetItem);
        t->setColumnWidth(c, widths[c]);
    }
    return t;
}

void RuvDeviceListDialog::retranslateUi()
{
    setWindowTitle(tr("RUV Device list"));
    nodeTitle->setText(tr("RUV Node List"));
    prdTitle->setText(tr("PRD List"));
    m3gcTitle->setText(tr("M3GC List"));
    // A column's index picks its text. The node table has three columns and so never reaches
    // "Port"; a fifth column would run past this array.
    const QString headerTexts[4] = {tr("No"), tr("Status"), tr("IP"), tr("Port")};
    for (RuvDeviceListTableWidget *t : {nodeTable, prdTable, m3gcTable})
        for (int c = 0; c < t->columnCount(); ++c)
            t->horizontalHeaderItem(c)->setText(headerTexts[c]);
    legendBox->setTitle(tr("Description"));
    legendTexts[kIconDeactivated]->setText(tr("Deactive"));
    legendTexts[kIconLinkFailed]->setText(tr("Active but link failed"));
    legendTexts[kIconLinkOk]->setText(tr("Active and link success"));
    for (QLabel *text : legendTexts)
        text->adjustSize();
    // The legend's rows are placed by hand: the area keeps room for all of them.
    legendArea->setMinimumSize(legendArea->childrenRect().bottomRight().x() + 1,
                               legendArea->childrenRect().bottomRight().y() + 1);
    activeAct->setText(tr("&Activate"));
    deactiveAct->setText(tr("&Deactivate"));
    modifyAct->setText(tr("&Modify"));
}

void RuvDeviceListDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvDeviceListDialog::closeEvent(QCloseEvent *event)
{
    // Without this the tick would go on reading the model behind a hidden dialog.
    timer->stop();
    QDialog::closeEvent(event);
}

void RuvDeviceListDialog::show()
{
    // The rows are filled before the window appears. Hiding it and dropping the minimized and
    // maximized states lets a second call bring an already open list back at normal size.
    updateDeviceListInfo();
    hide();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    QDialog::show();
    // Done after showing, because frameGeometry() counts the title bar and borders only once the
    // window is on screen.
    move(keptOnScreen(QCursor::pos(), frameGeometry().size()));
    timer->start(1000);
}

RuvDeviceListTableWidget *RuvDeviceListDialog::table(MenuKind kind) const
{
    return kind == NodeKind ? nodeTable : kind == PrdKind ? prdTable : m3gcTable;
}

QList<TABLE_MODULELIST_INFO *> &RuvDeviceListDialog::rowsOf(MenuKind kind)
{
    return kind == NodeKind ? nodeRows : kind == PrdKind ? prdRows : m3gcRows;
}

const QList<TABLE_MODULELIST_INFO *> &RuvDeviceListDialog::rowsOf(MenuKind kind) const
{
    return kind == NodeKind ? nodeRows : kind == PrdKind ? prdRows : m3gcRows;
}

QVector<int> RuvDeviceListDialog::rowUnits(MenuKind kind) const
{
    // The numbers come out ascending, as refreshUnit keeps the rows sorted.
    QVector<int> units;
    for (const TABLE_MODULELIST_INFO *row : rowsOf(kind))
        units.append(row->no);
    return units;
}

const TABLE_MODULELIST_INFO *RuvDeviceListDialog::rowOf(MenuKind kind, int unit) const
{
    // Searches by unit number, since a row's position can change with each refresh. The result is
    // null once the unit has left, and a found pointer lasts only until a refresh drops that row.
    for (const TABLE_MODULELIST_INFO *row : rowsOf(kind))
        if (row->no == unit)
            return row;
    return nullptr;
}

CRuvDevManager *RuvDeviceListDialog::deviceModel() const
{
    // A manager set through setDevManager takes precedence over the main window's.
    if (devManager_)
        return devManager_;
    OamMainWindow *window = mainWindow();
    return window ? window->devManager : nullptr;
}

void RuvDeviceListDialog::updateDeviceListInfo()
{
    CRuvDevManager *model = deviceModel();
    // Without a model the rows stay as they were; they are not cleared.
    if (!model || !model->nodeInfo)
        return;
    CRuvNodeInfo *info = model->nodeInfo;
    for (int n = 0; n < kNodeCount; ++n) {
        const auto u = static_cast<unsigned char>(n);
        // The rows show the model as it is now: an action on them acts on
        // that. Marked before the records are taken, so a change the model
        // counts in between still counts against them.
        if (info->nodeSnapshot(u).exist)
            reads_.markRead({RuvUnit::Node, n});
        // Taken once into a local, so that presence, activation and address all come from the same
        // record. An absent node passes status 0, which refreshUnit does not use since it only
        // drops the row.
        const MODULE_INFO rec = info->nodeSnapshot(u);
        const int status = rec.exist ? nodeStatus(rec, info->boardSnapshot(u)) : 0;
        refreshUnit(NodeKind, n, rec.exist != 0, status, rec.ip, 0);
    }
    for (MenuKind kind : {PrdKind, M3gcKind}) {
        for (int n = 0; n < kUnitCount; ++n) {
            const auto u = static_cast<unsigned char>(n);
            // Reads the model anew at each call: once to decide on the mark, and again after it
            // for the values shown.
            const auto snapshot = [&] { return kind == PrdKind ? info->prdSnapshot(u) : info->m3gcSnapshot(u); };
            if (snapshot().exist)
                reads_.markRead({kind == PrdKind ? RuvUnit::Prd : RuvUnit::M3gc, n});
            const MODULE_INFO rec = snapshot();
            // The unit's own st goes in unchanged, while a node's state is first worked out by
            // nodeStatus.
            refreshUnit(kind, n, rec.exist != 0, rec.st, rec.ip, rec.port);
        }
    }
}

void RuvDeviceListDialog::refreshUnit(MenuKind kind, int unit, bool present, int status, const char *ip, int port)
{
    // Entry i of this list describes row i of the table. Each insertion or removal below is made
    // in both at the same index, and showMenu relies on that.
    QList<TABLE_MODULELIST_INFO *> &rows = rowsOf(kind);
    RuvDeviceListTableWidget *t = table(kind);
    if (!present) {
        // Runs backwards so that a removal does not shift entries still to be visited.
        for (int i = rows.size() - 1; i >= 0; --i) {
            if (rows[i]->no != unit)
                continue;
            delete rows.takeAt(i);
            t->removeRow(i);  // deletes the row's items and cells
        }
        return;
    }

    auto found = std::find_if(rows.begin(), rows.end(), [unit](const auto *r) { return r->no == unit; });
    TABLE_MODULELIST_INFO *row = found == rows.end() ? nullptr : *found;
    if (!row) {
        row = new TABLE_MODULELIST_INFO;
        row->no = unit;
        // The dialog is only a first parent: setCellWidget below hands the cells to the table.
        row->noCell = new RuvSquarePanelForDisplayText(QString(), this);
        row->statusCell = new RuvSquarePanelForDisplayText(QString(), this);
        for (RuvSquarePanelForDisplayText *cell : {row->noCell, row->statusCell}) {
            cell->setMinimumWidth(50);
            cell->move(-100, -100);
        }
        row->ipItem = new QTableWidgetItem;
        // A node's portItem stays null, and the code below tests that pointer instead of the kind.
        if (kind != NodeKind)
            row->portItem = new QTableWidgetItem;
        // The model's, shown only: nothing here writes an address or a port.
        for (QTableWidgetItem *item : {row->ipItem, row->portItem})
            if (item)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        // Rows stay sorted by unit number.
        const auto at = std::find_if(rows.begin(), rows.end(), [unit](const auto *r) { return r->no > unit; });
        // With rows for units 0, 3 and 5, unit 4 finds 5 at index 2 and goes in there. If no
        // number is greater, the search ends at rows.end() and the row is appended.
        const int position = static_cast<int>(at - rows.begin());
        rows.insert(position, row);
        // The table row has to exist before its cells and items can be placed in it.
        t->insertRow(position);
        t->setRowHeight(position, kRowHeight);
        t->setCellWidget(position, 0, row->noCell);
        t->setCellWidget(position, 1, row->statusCell);
        t->setItem(position, 2, row->ipItem);
        if (row->portItem)
            t->setItem(position, 3, row->portItem);
    }

    // New and existing rows both pass here. An existing row is updated in place, so a tick does
    // not disturb the selection.
    row->noCell->setText(tr("%1").arg(unit));
    row->ipItem->setData(Qt::DisplayRole, QString::fromLatin1(ip));
    if (row->portItem)
        row->portItem->setData(Qt::DisplayRole, tr("%1").arg(port));
    row->statusCell->setPixmap(pixmaps[statusIcon(status)]);
    // Kept beside the picture because showMenu decides from it which actions to offer.
    row->statusCell->state = static_cast<unsigned char>(status);
}

void RuvDeviceListDialog::showRightPressNodeListMenu() { showMenu(NodeKind); }
void RuvDeviceListDialog::showRightPressPrdListMenu() { showMenu(PrdKind); }
void RuvDeviceListDialog::showRightPressM3gListMenu() { showMenu(M3gcKind); }

void RuvDeviceListDialog::showMenu(MenuKind kind)
{
    const QList<TABLE_MODULELIST_INFO *> &rows = rowsOf(kind);
    if (rows.isEmpty())
        return;
    menu->clear();
    menu->addAction(activeAct);
    menu->addAction(deactiveAct);
    if (kind == NodeKind) {
        menu->addSeparator();
        menu->addAction(modifyAct);
    }

    const int lastRow = kind == NodeKind ? kNodeCount - 1 : kUnitCount - 1;
    bool canActivate = false;
    bool canDeactivate = false;
    savedUnits.clear();
    shown_ = reads_.stamp();
    // Positions are turned into unit numbers here: with rows for units 0, 3 and 5, selected rows 1
    // and 2 save units 3 and 5. Positions outside the list are skipped.
    for (int p : table(kind)->selectedRows) {
        if (p < 0 || p > lastRow || p >= rows.size())
            continue;
        savedUnits.append(SavedUnit{rows[p]->no, rows[p]->ipItem->text()});
        // A mixed selection sets both flags, so both actions are offered, and either one then runs
        // on all the saved units.
        if (rows[p]->statusCell->state == 0)
            canActivate = true;
        else
            canDeactivate = true;
    }
    activeAct->setEnabled(canActivate);
    deactiveAct->setEnabled(canDeactivate);
    // An address change needs exactly one node, and one whose state is not 0.
    modifyAct->setEnabled(kind == NodeKind && canDeactivate && savedUnits.size() == 1);
    // popup() returns at once, so the choice arrives later through the action slots, which read
    // menuKind and savedUnits then.
    menuKind = kind;
    menu->popup(table(kind)->menuPos);
}

// A shut entry does nothing, however it was triggered: it has no unit to act on.
void RuvDeviceListDialog::activeModule(bool)
{
    if (activeAct->isEnabled())
        runStateAction(true);
}

void RuvDeviceListDialog::deactiveModule(bool)
{
    if (deactiveAct->isEnabled())
        runStateAction(false);
}

// Confirms, then sends the call for each saved unit in turn and gathers the results into one
// report. The hold is taken before the question and lasts until the method returns, so it covers
// both the wait and the calls.
void RuvDeviceListDialog::runStateAction(bool activate)
{
    // What the menu showed when it opened: a unit changed since is not
    // written to.
    RuvWriteHold hold(shown_);
    // The box runs its own event loop, in which the timer can still refresh, add or drop rows.
    if (warningMsgBoxText(tr("Confirm to do this?")) != QMessageBox::Ok)
        return;
    const auto kind = static_cast<MenuKind>(menuKind);
    const StateActionTexts &texts = (activate ? kActivate : kDeactivate)[kind];
    // The units may have changed while the box was open; copy them first.
    const QVector<SavedUnit> units = savedUnits;
    // Each unit is tried, whatever the ones before did.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    report.setDoneText(activate ? tr("Activated: %1") : tr("Deactivated: %1"));
    QString success;
    const RuvUnit::Kind unitKind = kind == NodeKind ? RuvUnit::Node : kind == PrdKind ? RuvUnit::Prd : RuvUnit::M3gc;
    for (const SavedUnit &saved : units) {
        // Looked up only now, after the box, so null means the unit has left the list since the
        // menu opened.
        const TABLE_MODULELIST_INFO *row = rowOf(kind, saved.no);
        // One arg() call: the MC's address is never substituted into.
        const QString no = QString::number(saved.no);
        // The address shown now is preferred; the saved one serves only to name a unit whose row
        // is gone.
        const QString ip = row ? row->ipItem->text() : saved.ip;
        const QString item = tr(kUnitItems[kind]).arg(no, ip);
        if (!row) {
            // Gone from the list since the menu opened: nothing is sent, and
            // the operator learns why.
            report.failed(item, errorText(RuvMcGate::refuseUnitLeft({unitKind, saved.no})));
            continue;
        }
        // The call's result goes through the report, and only a unit it accepts adds a line to the
        // success text.
        if (report.made(item, texts.call(static_cast<unsigned char>(saved.no))))
            success += tr(texts.success).arg(no, ip);
    }
    report.tell(success, activate ? tr("Error: not every unit chosen was activated!")
                                  : tr("Error: not every unit chosen was deactivated!"));
}

void RuvDeviceListDialog::modifyModule(bool)
{
    // first() needs a non-empty list, and menuKind must be checked because savedUnits may hold PRD
    // or M3GC numbers.
    if (menuKind != NodeKind || savedUnits.isEmpty())
        return;
    const TABLE_MODULELIST_INFO *row = rowOf(NodeKind, savedUnits.first().no);
    if (!row)
        return;  // the node went since the menu opened
    // A local copy, so that the pointer passed on stays valid until the dialog has closed.
    const QByteArray ip = row->ipItem->text().toLatin1();
    auto *dialog = new RuvModifyNodeIpDlg(nullptr);
    // The list reads no netmask: the operator types it.
    dialog->setNodeAddress(row->no, ip.constData(), nullptr);
    dialog->holdTo(shown_);
    // Refreshes can run while this blocks and may delete the record, so row must not be used from
    // here on.
    dialog->exec();
    // Created without a parent, so nothing else would free it.
    delete dialog;
}
