/*
 * Builds a window that lists the boards of the nodes present, gathers the chosen ones in an
 * upgrade table and runs the firmware upgrade with the server fields entered beside it.
 * updateAllNodeInfo copies the device model's state into presentNodes_ and nodeLists_, from which
 * the node combo and the board tree are rebuilt. The tree's drag signal and the arrow button then
 * act on the table. selectedNode_ decides which boards the tree holds and survives each refill.
 * Start collects the ticked rows and hands their pointers to a run window, so those rows have to
 * outlive the run.
 */
#include "ruvupdatefirmwaremanagedlg.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "configfile.h"
#include "maintenance/ruvftpserverlauncher.h"
#include "maintenance/ruvupdatefirmwaremanagetablewidget.h"
#include "maintenance/ruvupdatefirmwarewarndlg.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "telvord.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"

namespace {

// Has to equal the context literal in the QT_TRANSLATE_NOOP entries below, or the combos' texts
// find no translation.
constexpr const char *kContext = "RuvUpdateFirmwareManageDlg";
constexpr unsigned short kAsync = 0x8000;

// The number is the code passed to the run, independent of the position in the list: selectCode(1)
// picks FTP. Entries can be reordered, but renumbering changes what startUpdateFirmwarte hands on.
const QVector<RuvCodeCombo::SourceItem> kProtocols = {
    {1, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageDlg", "FTP")},
    {0, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageDlg", "TFTP")},
};

// Codes work as in kProtocols; BINARY, code 1, is both the preset in the constructor and the
// fallback of codeOr(1).
const QVector<RuvCodeCombo::SourceItem> kModes = {
    {1, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageDlg", "BINARY")},
    {0, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageDlg", "NETASCII")},
    {2, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageDlg", "IMAGE")},
    {3, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageDlg", "OCTET")},
};

// The port the boards' FTP client uses; the operator may change it.
const char *const kPresetPort = "21";

QFrame *framedPane(QWidget *parent)
{
    auto *pane = new QFrame(parent);
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setAutoFillBackground(true);
    return pane;
}

}  // namespace

// buildWidgets comes first because the connections and gates below need the widgets to exist.
RuvUpdateFirmwareManageDlg::RuvUpdateFirmwareManageDlg(QWidget *parent, CRuvDevManager *devManager)
    : RuvDialog(parent), devManager_(devManager)
{
    RuvConsoleWindow::adopt(this);
    setMinimumSize(880, 680);
    resize(1060, 680);  // the whole upgrade list without scrolling
    ftpServer_ = new RuvFtpServerLauncher(this);
    buildWidgets();

    // activated fires only when the user picks an entry, so the refill and selectCode in
    // updateAllNodeInfo do not call this slot again.
    connect(nodeCombo_, QOverload<int>::of(&QComboBox::activated), this,
            &RuvUpdateFirmwareManageDlg::ruvNodeNumberComboCurrentIndexChanged);
    connect(tree_, &RuvBoardPickTreeWidget::dragedUpdateTreeWidgetItems, table_,
            &RuvUpdateFirmwareManageTableWidget::addTableListInfo);
    connect(defaultFtpButton_, &QPushButton::clicked, this, &RuvUpdateFirmwareManageDlg::startDefaultDorrick);
    connect(startButton_, &QPushButton::clicked, this, &RuvUpdateFirmwareManageDlg::startUpdateFirmwarte);
    connect(arrowButton_, &QPushButton::clicked, table_, &RuvUpdateFirmwareManageTableWidget::updateTable);

    protocolCombo_->setSourceItems(kContext, kProtocols);
    modeCombo_->setSourceItems(kContext, kModes);
    protocolCombo_->selectCode(1);
    modeCombo_->selectCode(1);
    startGate_ = new RuvSetGate(startButton_, {protocolCombo_, modeCombo_}, this);
    // The port goes to every board: a whole port number only.
    RuvNumberEdit::limit(portEdit_, 1, 65535);
    // Start waits for a board to upgrade: an empty list writes nothing.
    RuvNumberEdit::requireComplete(startGate_, {portEdit_}, [this] {
        // The rows are read afresh at each evaluation; no copy of the list is kept.
        const QList<TABLE_BRD_INFO *> &rows = table_->rows();
        return std::any_of(rows.begin(), rows.end(), [](const TABLE_BRD_INFO *row) { return row->upgradeWanted(); });
    });
    // The ticked rows are not among the fields given to the gate, so the table's own signal has to
    // trigger the evaluation.
    connect(table_, &RuvUpdateFirmwareManageTableWidget::upgradeListChanged, startGate_, &RuvSetGate::update);
    // The default server needs only a complete port, so its button has a gate of its own that
    // ignores the upgrade list. The dialog owns that gate as its parent.
    RuvNumberEdit::requireComplete(new RuvSetGate(defaultFtpButton_, {}, this), {portEdit_});
    ipEdit_->setText(localIpAddress());
    portEdit_->setText(QString::fromLatin1(kPresetPort));
    // The account the boards are set up with; the operator may change it.
    const FIRMWARE_ACCOUNT account = readFirmwareAccountConfig();
    userEdit_->setText(account.user);
    passwordEdit_->setText(account.password);
    // Also gives the first texts. presentNodes_ is still empty here, so the node combo holds only
    // "ALL" until updateAllNodeInfo runs.
    retranslateUi();
    startGate_->update();
}

RuvUpdateFirmwareManageDlg::~RuvUpdateFirmwareManageDlg() = default;

void RuvUpdateFirmwareManageDlg::buildWidgets()
{
    // The reference to the pointer makes the assignment land in labels_; a plain copy would leave
    // the array unset.
    for (QLabel *&label : labels_)
        label = new QLabel(this);
    auto *bar = new QWidget(this);
    bar->setMaximumHeight(40);
    nodeCombo_ = new RuvCodeCombo(bar);
    arrowButton_ = new QPushButton(bar);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(labels_[0]);
    barLayout->addWidget(nodeCombo_);
    barLayout->addWidget(arrowButton_);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    QFrame *left = framedPane(splitter);
    tree_ = new RuvBoardPickTreeWidget(left);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(tree_);
    QFrame *right = framedPane(splitter);
    table_ = new RuvUpdateFirmwareManageTableWidget(right);
    ipEdit_ = new QLineEdit(right);
    portEdit_ = new QLineEdit(right);
    protocolCombo_ = new RuvCodeCombo(right);
    modeCombo_ = new RuvCodeCombo(right);
    userEdit_ = new QLineEdit(right);
    passwordEdit_ = new QLineEdit(right);
    passwordEdit_->setEchoMode(QLineEdit::Password);
    defaultFtpButton_ = new QPushButton(right);
    startButton_ = new QPushButton(right);
    for (QPushButton *b : {defaultFtpButton_, startButton_})
        b->setMinimumWidth(100);
    auto *grid = new QGridLayout;
    // Rows and columns as they appear on screen; nullptr leaves the last place of the first row
    // empty. Each label index has to match its text in retranslateUi, for example 2 for the port.
    QWidget *cells[3][5] = {{labels_[1], ipEdit_, labels_[2], portEdit_, nullptr},
                            {labels_[3], protocolCombo_, labels_[4], modeCombo_, defaultFtpButton_},
                            {labels_[5], userEdit_, labels_[6], passwordEdit_, startButton_}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            if (cells[r][c])
                grid->addWidget(cells[r][c], r, c);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(table_);
    rightLayout->addLayout(grid);
    // Adding in this order fixes the indexes, 0 for the tree and 1 for the table, that the stretch
    // factors and sizes below rely on.
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 4);
    splitter->setSizes({200, 680});  // the tree wide enough for its board names

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar, 0, Qt::AlignLeft);
    layout->addWidget(splitter);
}

void RuvUpdateFirmwareManageDlg::retranslateUi()
{
    setWindowTitle(tr("Upgrade Firmware Manage..."));
    const char *const texts[] = {QT_TR_NOOP("Ruv Node No "), QT_TR_NOOP("   Ip Address"), QT_TR_NOOP("  Port"),
                                 QT_TR_NOOP("   Protocol"),   QT_TR_NOOP("  FT Mode"),     QT_TR_NOOP("   User Name"),
                                 QT_TR_NOOP("  Password")};
    // Text i goes to labels_[i]: 0 stands in the top bar, 1 to 6 beside the server fields. Both
    // arrays have to keep seven entries in the same order.
    for (int i = 0; i < 7; ++i)
        labels_[i]->setText(tr(texts[i]));
    arrowButton_->setText(tr("——>"));
    defaultFtpButton_->setText(tr("Default FTP"));
    startButton_->setText(tr("Start"));
    // "ALL" in the new language; the node chosen stays, and so does every
    // server field the operator set.
    fillNodeCombo();
}

void RuvUpdateFirmwareManageDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

// ---- Boards ---------------------------------------------------------------------------

void RuvUpdateFirmwareManageDlg::updateBoardInfo(unsigned char nodeNo) { selectedNode_ = nodeNo; }

// Reads the nodes anew at each showing. QWidget::show is not virtual, so a call through a QWidget
// pointer bypasses this refresh.
int RuvUpdateFirmwareManageDlg::show()
{
    updateAllNodeInfo();
    table_->loadDefaultImageNames();
    RuvConsoleWindow::showAt(this, QPoint(100, 100));
    return 0;
}

void RuvUpdateFirmwareManageDlg::fillNodeCombo()
{
    QVector<RuvCodeCombo::Item> items;
    for (int node : presentNodes_)
        items.append({node, QString::number(node)});
    items.append({kAllNodes, tr("ALL")});
    nodeCombo_->setItems(items);
}

// Without a model or its nodeInfo both lists stay empty: the combo offers only "ALL" and the tree
// has no boards.
int RuvUpdateFirmwareManageDlg::updateAllNodeInfo()
{
    nodeLists_.clear();
    presentNodes_.clear();
    CRuvDevManager *model = RuvConsoleWindow::devManager(devManager_);
    if (model && model->nodeInfo) {
        for (unsigned char node = 0; node < 8; ++node) {
            if (!model->nodeInfo->nodeSnapshot(node).exist)
                continue;
            // The boards listed are the node as read now, whenever the
            // manager was first shown; marked before they are taken, so a
            // change in between still counts against them.
            RuvMcGate::markRead(this, {RuvUnit::Node, node});
            // Taken a second time because the node may have gone, or changed type, since the check
            // above; boards are looked up with this later type.
            const MODULE_INFO record = model->nodeInfo->nodeSnapshot(node);
            if (!record.exist)
                continue;
            // Both lists grow together, so they keep the same node order. With nodes 0 and 2
            // present the combo shows 0, 2 and "ALL".
            presentNodes_.append(node);
            nodeLists_.append(upgradableBoards(node, record.type, model->nodeInfo->boardSnapshot(node)));
        }
    }
    fillNodeCombo();
    // A node that is not present shows no entry (and no boards).
    if (!nodeCombo_->selectCode(selectedNode_))
        nodeCombo_->selectNone();
    buildBoardTree();
    return 0;
}

void RuvUpdateFirmwareManageDlg::ruvNodeNumberComboCurrentIndexChanged()
{
    const std::optional<int> node = nodeCombo_->code();
    if (!node)
        return;
    // Stored before the rebuild, which reselects the combo entry and filters the tree by it.
    selectedNode_ = *node;
    // The tree's serial-number reads count as reads of the node: the boards
    // they stand beside are taken anew.
    updateAllNodeInfo();
}

// For "ALL" each node is a top-level item with its boards beneath; for a single node its boards
// are themselves top-level. A selected node that is absent from nodeLists_ leaves the tree empty.
void RuvUpdateFirmwareManageDlg::buildBoardTree()
{
    tree_->clear();
    // One pass: after the first time-out the other serial numbers are not
    // asked and stay empty.
    RuvMcPass pass(RuvMcGate::Kind::Operator);
    // info is a copy, so the serial number reaches the tree item but not nodeLists_. When the read
    // fails, the item is still made, with the serial number info already had.
    const auto boardItem = [](BRD_INFO info) {
        COM_BOARD_INFO rec{};
        if (OAM_com_getbrdinfo(info.nodeNo, info.brdNo, info.brdType, &rec, static_cast<unsigned char>(log2FileFlag)) ==
            0)
            info.serialNo = fromConsoleField(rec.SerialNo, sizeof rec.SerialNo);
        // Created without a parent; addChild or addTopLevelItem below takes ownership.
        return new RuvBoardPickTreeWidgetItem(nullptr, info);
    };
    for (const NODE_BRD_LIST &list : std::as_const(nodeLists_)) {
        if (selectedNode_ == kAllNodes) {
            auto *nodeItem = new RuvBoardPickTreeWidgetItem(nullptr, list.nodeNo);
            tree_->addTopLevelItem(nodeItem);
            for (const BRD_INFO &info : list.boards)
                nodeItem->addChild(boardItem(info));
        } else if (list.nodeNo == selectedNode_) {
            for (const BRD_INFO &info : list.boards)
                tree_->addTopLevelItem(boardItem(info));
        }
    }
}

// ---- Server and run ---------------------------------------------------------------------

void RuvUpdateFirmwareManageDlg::startDefaultDorrick(bool)
{
    const std::optional<qint64> port = RuvNumberEdit::value(portEdit_);
    if (!port)
        return;
    // The port was limited to 1 to 65535 in the constructor, so it fits an int.
    ftpServer_->start(ipEdit_->text(), static_cast<int>(*port), userEdit_->text(), passwordEdit_->text(),
                      firmwareImageFolder());
}

void RuvUpdateFirmwareManageDlg::startUpdateFirmwarte(bool)
{
    // Checked here as well as on the button, since a slot can be called directly; a run already
    // under way refuses a second one.
    if (!startGate_->open() || runner_)
        return;
    QList<TABLE_BRD_INFO *> ticked;
    // Only pointers are collected; the rows stay in the table and the run works on them in place.
    for (TABLE_BRD_INFO *row : table_->rows())
        if (row->upgradeWanted())
            ticked.append(row);
    if (ticked.isEmpty()) {
        errorMsgBoxText(tr("Error: upgrade list is empty!"));
        return;
    }
    // Any answer but Ok, closing the box included, ends here before a run window exists.
    if (warningMsgBoxText(tr("Wining: the new firmware is probaly incompatible with the other module. Do you continue ?")) !=
        QMessageBox::Ok)
        return;
    runner_ = new RuvUpdateFirmwareWarnDlg(this);
    // The gate made sure both boxes show an item.
    runner_->start(ticked, ipEdit_->text(), portEdit_->text(), modeCombo_->codeOr(1), protocolCombo_->codeOr(1),
                   QString::fromLatin1(kLocalFile), userEdit_->text(), passwordEdit_->text(), kAsync);
    // exec() spins its own event loop, so this dialog can still receive a close event meanwhile;
    // closeEvent refuses it by testing runner_.
    runner_->exec();
    delete runner_;
}

void RuvUpdateFirmwareManageDlg::closeEvent(QCloseEvent *event)
{
    // The run window works on the list's rows: the dialog stays while it runs.
    if (runner_) {
        event->ignore();
        return;
    }
    RuvDialog::closeEvent(event);
    // Emitted last, so no member is touched after the receivers have been handed the dialog's
    // pointer.
    emit destroyMyself(this);
}
