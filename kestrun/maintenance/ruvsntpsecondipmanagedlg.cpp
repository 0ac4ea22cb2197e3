/*
 * Lists the boards of the chosen nodes with their Net2, gateway and SNTP values and writes
 * selected rows back through a worker thread. showCurrentNodoInfo rebuilds the table and reads
 * every listed board; bulk edits change cells only; runWorker copies the selected rows, runs the
 * worker beside a progress window and then fills the table again. Table rows and rowList_ share
 * one index, so they are built and emptied together. A read flag for each kind of value decides
 * what may be edited and written. Busy delays the news of a close until the methods under way have
 * returned.
 */
#include "ruvsntpsecondipmanagedlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <optional>

#include <telvord.h>

#include "mcconfig/inputdialog.h"
#include "base/ruvnetworkchanges.h"
#include "ruvnet2numbering.h"
#include "ruv.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvrefreshpassguard.h"

namespace {

const QColor kGrey(200, 200, 200);

// C-slot board types the manager lists.
const QVector<int> kSntpCslotTypes = {BRD_TYPE_MB, BRD_TYPE_DSP, BRD_TYPE_XOIP, BRD_TYPE_PRI, BRD_TYPE_SS7, BRD_TYPE_M3G};

// Decides for Net2 in one place what addRow reads or greys, what the menu offers and which rows a
// bulk edit touches.
bool hasNet2(unsigned char type) { return type != BRD_TYPE_PRI && type != BRD_TYPE_SS7; }
// addRow sends every type but M3G to the XOIP call, so a further type added here needs its own
// branch there.
bool hasGateway(unsigned char type) { return type == BRD_TYPE_XOIP || type == BRD_TYPE_M3G; }

unsigned char logFlag() { return static_cast<unsigned char>(log2FileFlag); }

// For a value the board type does not have. closeUnread leaves the colour alone, so a failed read
// looks different from a value that does not exist.
void greyOut(QTableWidgetItem *item)
{
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setBackground(kGrey);
}

// A cell whose read failed stays empty and takes no input.
void closeUnread(bool read, std::initializer_list<QTableWidgetItem *> items)
{
    if (read)
        return;
    for (QTableWidgetItem *item : items)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

}  // namespace

// ---- the table -----------------------------------------------------------------

RuvSntpSecondipManageTableWidget::RuvSntpSecondipManageTableWidget(QWidget *parent) : QTableWidget(parent)
{
    // In column order. The loops here and in retranslateUi count to 8 as well, so a new column
    // changes the widths, the headers and both loops.
    const int widths[] = {50, 50, 50, 150, 150, 150, 150, 100};
    setColumnCount(8);
    for (int c = 0; c < 8; ++c) {
        // The empty header items must exist before retranslateUi, which sets their text through
        // horizontalHeaderItem; that gives null for a column without one.
        setHorizontalHeaderItem(c, new QTableWidgetItem);
        setColumnWidth(c, widths[c]);
    }
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // An interval typed into its cell is a whole number of seconds the
    // record holds (as in the parameter dialog), never "6o"; an address
    // no longer than its field.
    setItemDelegateForColumn(ColSntpInterval, new RuvLineEditDelegate(
                                                  [](QLineEdit *edit) { RuvNumberEdit::limit(edit, 0, kMaxSntpInterval); },
                                                  this));
    const struct {
        int column;
        int maxLength;
    } texts[] = {{ColNet2Ip, OAM_BRD_TEXT_SIZE - 1},
                 {ColNet2Netmask, OAM_BRD_TEXT_SIZE - 1},
                 {ColGateway, OAM_XOIP_GW_SIZE - 1},
                 {ColSntpIp, OAM_BRD_TEXT_SIZE}};
    // The length is captured by value, because texts is gone by the time an editor opens.
    for (const auto &t : texts)
        setItemDelegateForColumn(t.column, new RuvLineEditDelegate(
                                               [n = t.maxLength](QLineEdit *edit) { edit->setMaxLength(n); }, this));

    contextMenu_ = new QMenu(this);
    net2Action_ = contextMenu_->addAction(QString());
    gatewayAction_ = contextMenu_->addAction(QString());
    sntpAction_ = contextMenu_->addAction(QString());
    contextMenu_->addSeparator();
    modifyAction_ = contextMenu_->addAction(QString());
    // The menu's choices leave the table as signals: the window holds the records behind the rows
    // and does the work.
    connect(sntpAction_, &QAction::triggered, this, &RuvSntpSecondipManageTableWidget::clickSntpAction);
    connect(net2Action_, &QAction::triggered, this, &RuvSntpSecondipManageTableWidget::clickNet2Action);
    connect(gatewayAction_, &QAction::triggered, this, &RuvSntpSecondipManageTableWidget::clickGatewayAction);
    connect(modifyAction_, &QAction::triggered, this,
            &RuvSntpSecondipManageTableWidget::clickModifyParametersAction);
    // The keyboard gives a point in the viewport, the mouse a global one; openMenuAt takes global
    // points only.
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) { openMenuAt(viewport()->mapToGlobal(at)); });
    retranslateUi();
}

void RuvSntpSecondipManageTableWidget::retranslateUi()
{
    // The array only marks the texts for translation; tr in the loop looks them up, so each
    // language change gets them anew.
    const char *const headers[] = {QT_TR_NOOP("Type"),    QT_TR_NOOP("N"),       QT_TR_NOOP("B"),
                                   QT_TR_NOOP("Net2 IP"), QT_TR_NOOP("Net2 Netmask"), QT_TR_NOOP("Gateway"),
                                   QT_TR_NOOP("SNTP IP"), QT_TR_NOOP("SNTP Tnterval")};
    for (int c = 0; c < 8; ++c)
        horizontalHeaderItem(c)->setText(tr(headers[c]));
    sntpAction_->setText(tr("Set &SNTP"));
    net2Action_->setText(tr("Set &Net2"));
    gatewayAction_->setText(tr("Set &Gateway"));
    modifyAction_->setText(tr("Modify &Parameters"));
}

void RuvSntpSecondipManageTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

// The selection model gives one index per selected cell, so two full rows come as 16 indexes and
// are reduced to 2 row numbers. Their order is that of the selection, not of the table: a caller
// that needs them from top to bottom must sort them.
QList<int> RuvSntpSecondipManageTableWidget::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows.append(index.row());
    return rows;
}

// Without a selected row there is nothing to act on and no menu opens. popup returns at once; the
// choice arrives later through the actions.
void RuvSntpSecondipManageTableWidget::openMenuAt(const QPoint &globalPos)
{
    if (!selectedRows().isEmpty())
        contextMenu_->popup(globalPos);
}

void RuvSntpSecondipManageTableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Opened on the release, when the press has already selected the row under the pointer.
    if (event->button() == Qt::RightButton)
        openMenuAt(event->globalPos());
    QTableWidget::mouseReleaseEvent(event);
}

// ---- the parameter dialog -----------------------------------------------------------

RuvSntpSecondipManageModifyParameter::RuvSntpSecondipManageModifyParameter(QWidget *parent) : RuvDialog(parent)
{
    prepareInputDialog(this);
    const char *const patterns[] = {"[0123456789.]+$", "[0123456789.]+$", "[0123456789.]+$", "[0123456789.]+$",
                                    "[0-9]+$"};
    // One index order runs through labels_, edits_, the texts of retranslateUi and getValues: Net2
    // address, netmask, gateway, SNTP address, interval. A field moved in one place must move in
    // all of them.
    for (int i = 0; i < 5; ++i) {
        labels_[i] = new QLabel(this);
        edits_[i] = new QLineEdit(this);
        edits_[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QLatin1String(patterns[i])), edits_[i]));
    }
    RuvNumberEdit::limit(edits_[4], 0, kMaxSntpInterval);  // empty keeps each row's interval
    stepGroup_ = new QButtonGroup(this);
    auto *stepColumn = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        steps_[i] = new QRadioButton(QStringLiteral("+%1").arg(i), this);
        // The button's id is the step itself, so checkedId gives 0, 1 or 2 without a conversion.
        stepGroup_->addButton(steps_[i], i);
        stepColumn->addWidget(steps_[i]);
    }
    // The group is exclusive, so with one button checked from the start checkedId does not give
    // -1.
    steps_[1]->setChecked(true);

    auto *fields = new QHBoxLayout;
    fields->addWidget(labels_[0]);
    fields->addWidget(edits_[0]);
    fields->addLayout(stepColumn);
    for (int i = 1; i < 5; ++i) {
        fields->addWidget(labels_[i]);
        fields->addWidget(edits_[i]);
    }
    okButton_ = new QPushButton(this);
    cancelButton_ = new QPushButton(this);
    setupOkCancelButtons(okButton_, cancelButton_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(okButton_, &QPushButton::pressed, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::pressed, this, &QDialog::reject);
    retranslateUi();
}

void RuvSntpSecondipManageModifyParameter::retranslateUi()
{
    setWindowTitle(tr("Modify Parameters..."));
    const char *const texts[] = {QT_TR_NOOP("Net2 IP:"), QT_TR_NOOP("Netmask:"), QT_TR_NOOP("Gateway:"),
                                 QT_TR_NOOP("SNTP IP:"), QT_TR_NOOP("Interval:")};
    for (int i = 0; i < 5; ++i)
        labels_[i]->setText(tr(texts[i]));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
}

void RuvSntpSecondipManageModifyParameter::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

// Both arguments are ignored. The result is 1 for OK and 0 for anything else, which is what
// modifyParameters compares with.
int RuvSntpSecondipManageModifyParameter::exec(bool, int)
{
    retranslateUi();
    return QDialog::exec() == QDialog::Accepted ? 1 : 0;
}

// Gives the texts as typed, without a check. An empty text means that the rows keep their own
// value, so it must be passed on as empty.
void RuvSntpSecondipManageModifyParameter::getValues(QString &net2Ip, QString &netmask, QString &gateway,
                                                     QString &sntpIp, QString &interval, int &step) const
{
    net2Ip = edits_[0]->text();
    netmask = edits_[1]->text();
    gateway = edits_[2]->text();
    sntpIp = edits_[3]->text();
    interval = edits_[4]->text();
    step = stepGroup_->checkedId();
}

// ---- the window ---------------------------------------------------------------------

class RuvSntpSecondipManageDlg::Busy {
public:
    // Counts the methods that are running a nested event loop on this window. They nest: setNet2
    // holds one while runWorker takes a second, so the count is 2 during the run and the close is
    // announced only when it is back at 0.
    explicit Busy(RuvSntpSecondipManageDlg *dlg) : dlg_(dlg) { ++dlg_->busy_; }
    ~Busy()
    {
        if (--dlg_->busy_ == 0 && dlg_->closePending_) {
            // Cleared before the signal, and dlg_ is not touched after it, because a receiver may
            // dispose of the window.
            dlg_->closePending_ = false;
            emit dlg_->destroyMyself(dlg_);
        }
    }
    // A copy would count down a second time for one count up.
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    RuvSntpSecondipManageDlg *const dlg_;
};

RuvSntpSecondipManageDlg::RuvSntpSecondipManageDlg(QWidget *parent) : RuvDialog(parent)
{
    RuvConsoleWindow::adopt(this);
    setMinimumSize(900, 600);
    nodeLabel_ = new QLabel(this);
    nodeCombo_ = new RuvCodeCombo(this);
    nodeCombo_->setMinimumWidth(80);
    refreshButton_ = new QPushButton(this);
    table_ = new RuvSntpSecondipManageTableWidget(this);
    auto *top = new QHBoxLayout;
    top->addWidget(nodeLabel_);
    top->addWidget(nodeCombo_);
    top->addWidget(refreshButton_);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_);
    // activated comes only from the user's choice. The fill itself refills the combo and selects a
    // code, and with currentIndexChanged that could start another fill inside the first.
    connect(nodeCombo_, QOverload<int>::of(&QComboBox::activated), this,
            &RuvSntpSecondipManageDlg::ruvNodeNumberComboCurrentIndexChanged);
    connect(refreshButton_, &QPushButton::clicked, this, &RuvSntpSecondipManageDlg::showCurrentNodoInfo);
    connect(table_, &RuvSntpSecondipManageTableWidget::clickSntpAction, this, &RuvSntpSecondipManageDlg::setSntp);
    connect(table_, &RuvSntpSecondipManageTableWidget::clickNet2Action, this, &RuvSntpSecondipManageDlg::setNet2);
    connect(table_, &RuvSntpSecondipManageTableWidget::clickGatewayAction, this,
            &RuvSntpSecondipManageDlg::setGateway);
    connect(table_, &RuvSntpSecondipManageTableWidget::clickModifyParametersAction, this,
            &RuvSntpSecondipManageDlg::modifyParameters);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &RuvSntpSecondipManageDlg::updateActions);
    // The default blocks until the progress window ends, and runWorker relies on that: what
    // follows the call stops the worker and deletes both objects. A replacement must keep to it.
    runShow_ = [](RuvProgressWarnDlg *progress, const QString &title) { return progress->exec(title); };
    retranslateUi();
    // Nothing is selected yet, so this starts with all four actions disabled.
    updateActions();
}

void RuvSntpSecondipManageDlg::updateActions()
{
    // A Set or a bulk edit opens only for a selected row whose values of
    // its kind were read: nothing unread is offered for writing.
    bool net2 = false, gateway = false, sntp = false;
    // value gives null for an index that rowList_ does not have, as between insertRow and append
    // in addRow, where the table is one row ahead.
    for (int r : table_->selectedRows())
        if (const SNTP_TABLE_ROW *row = rowList_.value(r)) {
            net2 = net2 || (hasNet2(row->brdType) && row->net2Read);
            gateway = gateway || (hasGateway(row->brdType) && row->gatewayRead);
            sntp = sntp || row->sntpRead;
        }
    // One fitting row is enough to enable an action, so the selection may also hold rows that do
    // not fit. The bulk edits pass over those, and runWorker hands on the read flag with each row.
    table_->net2Action()->setEnabled(net2);
    table_->gatewayAction()->setEnabled(gateway);
    table_->sntpAction()->setEnabled(sntp);
    table_->modifyAction()->setEnabled(net2 || gateway || sntp);
}

RuvSntpSecondipManageDlg::~RuvSntpSecondipManageDlg()
{
    // Removing rows changes the selection, which would call updateActions on a window being
    // destroyed; the connections are cut first.
    table_->disconnect(this);
    clearRows();
}

void RuvSntpSecondipManageDlg::retranslateUi()
{
    setWindowTitle(tr("Net2 And Gateway Manage..."));
    nodeLabel_->setText(tr("Ruv Node No "));
    refreshButton_->setText(tr("Refresh"));
    // Only the type names depend on the language. They are replaced in place, so no board is read
    // again and typed cells stay.
    for (SNTP_TABLE_ROW *row : std::as_const(rowList_))
        row->typeLabel->setText(ruvboardlist::typeName(row->nodeNo, row->brdNo, row->brdType));
}

void RuvSntpSecondipManageDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

void RuvSntpSecondipManageDlg::closeEvent(QCloseEvent *event)
{
    RuvDialog::closeEvent(event);
    // The base class may refuse the close; the run and the window then go on unchanged.
    if (!event->isAccepted())
        return;
    // Set only between the start and the end of a run, so this code executes inside the progress
    // window's loop, with runWorker still waiting below it on the stack.
    if (runWorker_) {
        // The run goes with its window: the worker stops and is waited for
        // here (a call under way ends with its answer, its time-out or the
        // link's loss), then the progress window's loop ends.
        runWorker_->stopMyself();
        // Blocks the GUI thread until the worker ends. The worker's messages are queued, so it
        // does not wait for this thread in order to deliver them.
        runWorker_->wait();
        // Its last lines, the end line among them, reach the progress
        // window now: a close that reaches it later (Close All) must not
        // ask to stop a run that is over.
        QCoreApplication::sendPostedEvents(runProgress_, QEvent::MetaCall);
        runProgress_->done(QDialog::Rejected);
    }
    // A method of this window is still to return, and a receiver that deleted the window now would
    // pull it away from under that method. The last Busy sends the signal instead.
    if (busy_ > 0) {
        closePending_ = true;
        return;
    }
    emit destroyMyself(this);
}

int RuvSntpSecondipManageDlg::show()
{
    closePending_ = false;  // opened again before a late close was told
    {
        // The fill runs before the window is visible, so its failure report is held back until
        // after showAt. The rollback restores the flag at the end of the block, and later
        // refreshes report by themselves.
        const QScopedValueRollback<bool> later(tellLater_, true);
        updateAllNodeInfo();
    }
    RuvConsoleWindow::showAt(this, QPoint(200, 100));
    tellReadFailures();
    return 0;
}

int RuvSntpSecondipManageDlg::updateAllNodeInfo()
{
    showCurrentNodoInfo();
    return 0;
}

void RuvSntpSecondipManageDlg::ruvNodeNumberComboCurrentIndexChanged()
{
    // Without a code the node shown before stays chosen. "ALL" is kept in the same byte, so
    // kAllNodes must fit into it and differ from the node numbers.
    if (const std::optional<int> chosen = nodeCombo_->code())
        currentNodeNo_ = static_cast<unsigned char>(*chosen);
    showCurrentNodoInfo();
}

void RuvSntpSecondipManageDlg::clearRows()
{
    // From the last row up, so the rows left keep their index into rowList_ if a selection change
    // calls updateActions midway. For the same reason the records are deleted only after the rows.
    for (int r = table_->rowCount() - 1; r >= 0; --r)
        table_->removeRow(r);  // the row's labels and items go with it
    qDeleteAll(rowList_);
    rowList_.clear();
}

// Makes the record and the cells of one board and reads its values with blocking calls on the GUI
// thread. A failed read leaves its cells empty and its flag false, and the other kinds are still
// read, so one row can be partly usable.
void RuvSntpSecondipManageDlg::addRow(unsigned char node, const RuvListedBoard &board)
{
    const QString name = ruvboardlist::typeName(node, board.brdNo, board.brdType);
    // A type without a name gets no row, and nothing is read from it.
    if (name.isEmpty())
        return;
    // rowList_ owns the record. The labels and items in it belong to the table once they are set,
    // so deleting a record must not delete them.
    auto *row = new SNTP_TABLE_ROW;
    row->nodeNo = node;
    row->brdNo = board.brdNo;
    row->brdType = board.brdType;
    row->typeLabel = ruvboardlist::cellLabel(name);
    row->nodeLabel = ruvboardlist::cellLabel(QString::number(node));
    row->brdLabel = ruvboardlist::cellLabel(QString::number(board.brdNo));
    row->net2IpItem = new QTableWidgetItem;
    row->net2NetmaskItem = new QTableWidgetItem;
    row->gatewayItem = new QTableWidgetItem;
    row->sntpIpItem = new QTableWidgetItem;
    row->sntpIntervalItem = new QTableWidgetItem;

    if (hasNet2(board.brdType)) {
        char ip[OAM_BRD_TEXT_SIZE] = {};
        char mask[OAM_BRD_TEXT_SIZE] = {};
        if (OAM_com_getnet2cfg(node, board.brdNo, board.brdType, ip, mask, logFlag()) == 0) {
            row->net2IpItem->setText(fromConsoleField(ip, sizeof ip));
            row->net2NetmaskItem->setText(fromConsoleField(mask, sizeof mask));
            row->net2Read = true;
        } else {
            // Called straight after the failed read, because readFailed fetches the reason itself
            // and is not handed one.
            readFailed(*row, QT_TR_NOOP("Net2"));
        }
        closeUnread(row->net2Read, {row->net2IpItem, row->net2NetmaskItem});
    } else {
        greyOut(row->net2IpItem);
        greyOut(row->net2NetmaskItem);
    }
    char server[OAM_BRD_TEXT_SIZE] = {};
    int32_t interval = 0;
    // Read for every listed type, unlike Net2 and the gateway, so the SNTP cells are never greyed.
    if (OAM_com_getsntpparm(node, board.brdNo, board.brdType, server, &interval, logFlag()) == 0) {
        row->sntpIpItem->setText(fromConsoleField(server, sizeof server));
        // Shown unsigned: an interval with the top bit set appears as a large number, -1 as
        // 4294967295, not with a minus sign.
        row->sntpIntervalItem->setText(QString::number(static_cast<uint32_t>(interval)));
        row->sntpRead = true;
    } else {
        readFailed(*row, QT_TR_NOOP("SNTP"));
    }
    closeUnread(row->sntpRead, {row->sntpIpItem, row->sntpIntervalItem});
    if (hasGateway(board.brdType)) {
        BRD_VALUE value{};
        value.nodeno = node;
        value.brdno = board.brdNo;
        char gateway[OAM_XOIP_GW_SIZE] = {};
        const int rc = board.brdType == BRD_TYPE_M3G ? OAM_m3g_getgw(value, gateway, logFlag())
                                                     : OAM_xoip_getgw(value, gateway, 0);
        if (rc == 0) {
            row->gatewayItem->setText(fromConsoleField(gateway, sizeof gateway));
            row->gatewayRead = true;
        } else {
            readFailed(*row, QT_TR_NOOP("Gateway"));
        }
        closeUnread(row->gatewayRead, {row->gatewayItem});
    } else {
        greyOut(row->gatewayItem);
    }

    // The row count before the insertion equals the size of rowList_, so the new row and the
    // record appended at the end get the same index. The reads are done by now, so no half-filled
    // row shows.
    const int r = table_->rowCount();
    table_->insertRow(r);
    table_->setRowHeight(r, ruvboardlist::kRowHeight);
    table_->setCellWidget(r, RuvSntpSecondipManageTableWidget::ColType, row->typeLabel);
    table_->setCellWidget(r, RuvSntpSecondipManageTableWidget::ColNode, row->nodeLabel);
    table_->setCellWidget(r, RuvSntpSecondipManageTableWidget::ColBoard, row->brdLabel);
    table_->setItem(r, RuvSntpSecondipManageTableWidget::ColNet2Ip, row->net2IpItem);
    table_->setItem(r, RuvSntpSecondipManageTableWidget::ColNet2Netmask, row->net2NetmaskItem);
    table_->setItem(r, RuvSntpSecondipManageTableWidget::ColGateway, row->gatewayItem);
    table_->setItem(r, RuvSntpSecondipManageTableWidget::ColSntpIp, row->sntpIpItem);
    table_->setItem(r, RuvSntpSecondipManageTableWidget::ColSntpInterval, row->sntpIntervalItem);
    rowList_.append(row);
}

// what is the untranslated text marked by the caller and is translated here. A line reads like
// "[DSP:N=0:B=3] Net2 [reason]". The texts go in by one arg call, so a percent sign inside one of
// them is not taken for a place marker.
void RuvSntpSecondipManageDlg::readFailed(const SNTP_TABLE_ROW &row, const char *what)
{
    const QString reason = errorText(RuvRefreshPassGuard::failureReason());
    readFailures_ << tr("[%1:N=%2:B=%3] %4 [%5]")
                         .arg(row.typeLabel->text(), QString::number(row.nodeNo), QString::number(row.brdNo), tr(what),
                              reason);
}

void RuvSntpSecondipManageDlg::tellReadFailures()
{
    if (readFailures_.isEmpty())
        return;
    const QString text = tr("Error: these values could not be read; their cells stay empty:") + QLatin1Char('\n') +
                         readFailures_.join(QLatin1Char('\n'));
    // Emptied before the box opens: a fill during its event loop starts with its own list, and
    // these lines are not told twice. Busy keeps the window in being until the box is closed.
    readFailures_.clear();
    const Busy busy(this);
    reportFailureText(text);
}

void RuvSntpSecondipManageDlg::showCurrentNodoInfo()
{
    // The fill: the rows are the boards the model holds now (never a list
    // of before: a board swapped since is listed as it is), their values
    // read after. A run's writes are held to it; only the nodes shown count.
    reads_.forget();
    RuvFormReads::Filling filling(reads_);
    // Taken before the boards are listed, so a change during the listing or the slow reads counts
    // as newer than the rows. Taken afterwards, it would make such a change look already seen.
    const quint64 listedAt = RuvNetworkChanges::now();
    nodeList_ = ruvboardlist::collect(RuvConsoleWindow::devManager(nullptr), kSntpCslotTypes);
    ruvboardlist::fillNodeCombo(nodeCombo_, nodeList_, kAllNodes);
    // The combo was just refilled, so the choice is set again from currentNodeNo_. If that node is
    // gone, pick finds no record and the table stays empty.
    nodeCombo_->selectCode(currentNodeNo_);
    clearRows();
    readFailures_.clear();
    for (const auto &[node, board] : ruvboardlist::pick(nodeList_, currentNodeNo_ == kAllNodes, currentNodeNo_)) {
        // Repeated for each board of a node with the same stamp. Nodes that are listed in the
        // combo but not shown are not marked.
        reads_.markRead({RuvUnit::Node, node}, listedAt);
        addRow(node, board);
    }
    updateActions();
    if (!tellLater_)
        tellReadFailures();
}

// Ends the open cell editor, so that its text is in the item before rows are copied. On false the
// callers return before a worker is made.
bool RuvSntpSecondipManageDlg::takeTyped()
{
    if (RuvLineEditDelegate::commitEditing(table_))
        return true;
    // Only a number cell can hold a text that is no value.
    errorMsgBoxText(tr("Error: the SNTP interval typed is no whole number of 0 to %1: nothing is set!")
                        .arg(kMaxSntpInterval));
    return false;
}

// ---- bulk edits -------------------------------------------------------------------

void RuvSntpSecondipManageDlg::modifyParameters()
{
    const Busy busy(this);
    RuvSntpSecondipManageModifyParameter dialog(this);
    // The dialog runs its own loop, in which the window can be closed; nothing is changed then.
    if (dialog.exec(true, 0) != 1 || closing())
        return;
    QString net2Ip, netmask, gateway, sntpIp, interval;
    int step = 0;
    dialog.getValues(net2Ip, netmask, gateway, sntpIp, interval, step);
    // These calls change cells only; the boards are written by a later Set. The three kinds are
    // independent: a Net2 numbering that stops early does not hold back the gateway or the SNTP
    // values.
    modifyNet2Parameter(net2Ip, netmask, step);
    modifyGatewayParameter(gateway);
    modifySntpParameter(sntpIp, interval);
}

// Each value is copied to every selected row whose SNTP values were read, and an empty one leaves
// the cells as they are. An interval alone therefore changes only the interval.
void RuvSntpSecondipManageDlg::modifySntpParameter(const QString &ipStr, const QString &intervalStr)
{
    for (int r : table_->selectedRows()) {
        const SNTP_TABLE_ROW *row = rowList_.value(r);
        if (!row || !row->sntpRead)
            continue;
        if (!ipStr.isEmpty())
            row->sntpIpItem->setText(ipStr);
        if (!intervalStr.isEmpty())
            row->sntpIntervalItem->setText(intervalStr);
    }
}

void RuvSntpSecondipManageDlg::modifyGatewayParameter(const QString &gateway)
{
    if (gateway.isEmpty())
        return;
    // The selection may mix board types; rows without a gateway, or whose gateway was not read,
    // are passed over.
    for (int r : table_->selectedRows())
        if (const SNTP_TABLE_ROW *row = rowList_.value(r); row && hasGateway(row->brdType) && row->gatewayRead)
            row->gatewayItem->setText(gateway);
}

void RuvSntpSecondipManageDlg::modifyNet2Parameter(const QString &ipStr, const QString &netmaskStr,
                                                   int selectedFlg)
{
    QList<int> rows = table_->selectedRows();
    // A dotted address is numbered down the table; anything else is copied
    // as typed, in selection order.
    std::optional<RuvNet2Numbering> numbering;
    if (isValidIpAddress(ipStr)) {
        // Selection order would scatter the numbers over the table. With a start ending in .253, a
        // step of 1 and a netmask of 24 ones, the top row gets .253, the next .254, and a third
        // stops the numbering, because .255 is the broadcast address.
        std::sort(rows.begin(), rows.end());
        numbering.emplace(ipStr, selectedFlg);
    }
    for (int r : std::as_const(rows)) {
        // Passed over before take is called, so a row without Net2 uses up no address and leaves
        // no gap in the numbers.
        const SNTP_TABLE_ROW *row = rowList_.value(r);
        if (!row || !hasNet2(row->brdType) || !row->net2Read)
            continue;
        QString ip = ipStr;
        if (numbering) {
            // Each address must be a host of the netmask its row will hold.
            const QString mask = netmaskStr.isEmpty() ? row->net2NetmaskItem->text() : netmaskStr;
            const RuvNet2Numbering::Taken taken = numbering->take(mask);
            // Addresses already put into the rows above stay there; only the rest of the table is
            // left alone. The row number in the message counts from 1.
            if (taken.outcome != RuvNet2Numbering::Outcome::Address) {
                // This row and the later ones keep what they hold.
                const QString where = tr("row %1 (%2, node %3, board %4)")
                                          .arg(r + 1)
                                          .arg(row->typeLabel->text())
                                          .arg(row->nodeNo)
                                          .arg(row->brdNo);
                errorMsgBoxText(taken.outcome == RuvNet2Numbering::Outcome::NoNetmask
                                    ? tr("Error:Net2 numbering stopped at %1: \"%2\" is no netmask. This row and the "
                                         "rows after it keep their addresses.")
                                          .arg(where, mask)
                                    : tr("Error:Net2 numbering stopped at %1: no host address of %2 with netmask %3 is "
                                         "left. This row and the rows after it keep their addresses.")
                                          .arg(where, ipStr, mask));
                return;
            }
            ip = taken.address;
        }
        // Empty only when no address was typed: a netmask typed alone then changes just the
        // netmask cells.
        if (!ip.isEmpty())
            row->net2IpItem->setText(ip);
        if (!netmaskStr.isEmpty())
            row->net2NetmaskItem->setText(netmaskStr);
    }
}

// ---- applying -------------------------------------------------------------------------

void RuvSntpSecondipManageDlg::runWorker(RuvSntpSecondipManageThread::Mode mode, bool forced, const QString &title)
{
    // The rows go as they show, the cell being typed included.
    if (!takeTyped())
        return;
    // Everything the worker needs, taken here: it never reads a widget.
    QList<RuvSntpWorkRow> rows;
    for (int r : table_->selectedRows()) {
        const SNTP_TABLE_ROW *row = rowList_.value(r);
        if (!row)
            continue;
        // Only the flag of the kind being written counts. An unread row is still handed over,
        // marked as such, so the progress range matches the number of rows selected.
        const bool read = mode == RuvSntpSecondipManageThread::Net2      ? row->net2Read
                          : mode == RuvSntpSecondipManageThread::Gateway ? row->gatewayRead
                                                                          : row->sntpRead;
        // Filled by position, so the order must follow the fields of RuvSntpWorkRow; most are
        // texts, and two of them exchanged would still compile.
        rows.append({row->nodeNo, row->brdNo, row->brdType, row->typeLabel->text(), row->net2IpItem->text(),
                     row->net2NetmaskItem->text(), row->gatewayItem->text(), row->sntpIpItem->text(),
                     row->sntpIntervalItem->text(), read});
    }
    const Busy busy(this);
    auto *worker = new RuvSntpSecondipManageThread(this);
    auto *progress = new RuvProgressWarnDlg(this);
    worker->setParameters(rows, mode, forced);
    // The run writes what the rows' fill read, whatever happens meanwhile.
    worker->holdTo(reads_.stamp());
    progress->setProgressRange(rows.size());
    // Queued, because the worker emits from its own thread and the progress window may be changed
    // only on the GUI thread.
    connect(worker, &RuvSntpSecondipManageThread::sendCurrentMessage, progress,
            QOverload<const QString &, int>::of(&RuvProgressWarnDlg::updateWarnInfo), Qt::QueuedConnection);
    // Direct, so the stop takes effect within the signal itself and does not wait for an event
    // loop to deliver it.
    connect(progress, &RuvProgressWarnDlg::stopMyThread, worker, &RuvSntpSecondipManageThread::stopMyself,
            Qt::DirectConnection);
    // Called before the start, so a watcher can connect to the worker without missing its first
    // signals.
    if (runWatch_)
        runWatch_(*worker);
    // Set for closeEvent, which finds the run through these two pointers; both are cleared below
    // before the objects are deleted.
    runWorker_ = worker;
    runProgress_ = progress;
    worker->start(QThread::InheritPriority);
    runShow_(progress, title);
    worker->stopMyself();  // a window closed by other means ends the run too
    // Needed before the delete: destroying a QThread that is still running aborts the program.
    worker->wait();
    runWorker_ = nullptr;
    runProgress_ = nullptr;
    // Taken out before the worker is deleted, since the lines below still need them.
    const bool cut = worker->cut();
    const int lastError = worker->lastError();
    delete progress;
    delete worker;
    if (closing()) {
        // Its lines went with the window: the message log keeps how it
        // ended, with the reason of its last failure.
        if (lastError != 0)
            logFailureText(tr("Error: %1 ended as its window closed [%2]").arg(title, errorText(lastError)));
        else if (cut)
            logFailureText(tr("Error: %1 stopped as its window closed").arg(title));
        return;
    }
    // Reads the boards again, so the table shows what they hold after the run and not what was
    // typed. The rows are built anew, and edits in rows that were not written are gone.
    showCurrentNodoInfo();
}

void RuvSntpSecondipManageDlg::setNet2()
{
    // Before the question: the box would end the typing on its own.
    if (!takeTyped())
        return;
    // Covers the question box, which runs a loop of its own before runWorker takes its own Busy.
    const Busy busy(this);
    // Ok skips the in-use check; Cancel keeps it (it does not cancel).
    const bool forced =
        warningMsgBoxText(tr("Warning:Forced to set up the second net interface IP and Prot?")) == QMessageBox::Ok;
    // The window may have been closed while the question stood open; no run starts then, and the
    // Busy above announces the close on return.
    if (closing())
        return;
    runWorker(RuvSntpSecondipManageThread::Net2, forced, tr("Setting second net interface parameters..."));
}

void RuvSntpSecondipManageDlg::setGateway()
{
    // Asks no question and is never forced. An open editor is taken over by runWorker, as there is
    // no box before it to end the typing.
    runWorker(RuvSntpSecondipManageThread::Gateway, false, tr("Setting gateway parameters..."));
}

void RuvSntpSecondipManageDlg::setSntp()
{
    // Like setGateway, goes straight to the run; the mode makes sntpRead the flag that each row
    // carries.
    runWorker(RuvSntpSecondipManageThread::Sntp, false, tr("Setting SNTP parameters..."));
}
