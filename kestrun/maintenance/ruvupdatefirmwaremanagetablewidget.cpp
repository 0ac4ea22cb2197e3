/*
 * Keeps the editable list of boards to upgrade and the small dialog that changes their image
 * names. Boards come in two steps: addTableListInfo stores an offer, and updateTable, called by a
 * drag move or from outside, turns it into rows through addBoardRow and showRow. Entry i of rows_
 * is table row i, and the "All" row sits at index rows_.size(), so additions and deletions must
 * change both lists together. A press stores the current board row, which decides whether the
 * context menu opens, while the menu's actions work on the selection. Changes to the ticks or the
 * rows are announced by upgradeListChanged.
 */
#include "ruvupdatefirmwaremanagetablewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "maintenance/ruvftpserverlauncher.h"
#include "maintenance/ruvnodeboardlist.h"
#include "ruv.h"
#include "telvord.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvfilepicker.h"
#include "widgets/ruvpixmap.h"

namespace {

constexpr int kFirmwareRowHeight = 20;

// Default image files: nodes 1 to 7, node 0.
const struct {
    // A type whose image is the same everywhere repeats its name in both columns, so the lookup
    // needs no special case.
    unsigned char type;
    const char *otherNodes;
    const char *node0;
} kDefaultImages[] = {
    {BRD_TYPE_MB, "mb.out", "mb_n0.out"},  {BRD_TYPE_DSP, "dsp.out", "dsp.out"}, {BRD_TYPE_XOIP, "xoip.out", "xoip.out"},
    {BRD_TYPE_M3G, "m3g.out", "m3g.out"}, {BRD_TYPE_SS7, "ss7.out", "ss7.out"}, {BRD_TYPE_PRI, "pri.out", "pri.out"},
    {BRD_TYPE_SIP, "sip.out", "sip_n0.out"},
};

// Indexed by the Column enum, so the entries must stay in its order. The width is a minimum in
// pixels, and the text is marked here and translated in retranslateUi.
const struct {
    int width;
    const char *text;
} kColumns[] = {
    {80, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageTableWidget", "Type")},
    {50, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageTableWidget", "N")},
    {50, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageTableWidget", "B")},
    {300, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageTableWidget", "From(In ftp)")},
    {120, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageTableWidget", "Reset after upgrade")},
    {80, QT_TRANSLATE_NOOP("RuvUpdateFirmwareManageTableWidget", "Upgrade?")},
};

// Rows are kept in this order; equal keys are the same board.
int typeGroup(unsigned char type)
{
    // The group ranks before the board number. On one node the mother board comes first, then DSP
    // 3, then PRI 1, although 1 is less than 3.
    if (type == BRD_TYPE_MB)
        return 0;
    if (type == BRD_TYPE_DSP || type == BRD_TYPE_XOIP || type == BRD_TYPE_M3G)
        return 1;
    return 2;
}

// A node has one mother board, whatever board number it was offered under.
std::tuple<int, int, int> placeKey(const BRD_INFO &info)
{
    // The type itself is not in the key, only its group: a DSP and an XOIP board with the same
    // node and listed number give equal keys, and the second is not added.
    return {info.nodeNo, typeGroup(info.brdType), ruvboardlist::listedBoardNumber(info.brdType, info.brdNo)};
}

void setAll(const QList<TABLE_BRD_INFO *> &rows, QCheckBox *TABLE_BRD_INFO::*box, bool on)
{
    // setChecked does not emit clicked, so the row boxes do not call selectAllCheck or
    // resetAllCheck back for each row.
    for (TABLE_BRD_INFO *row : rows)
        (row->*box)->setChecked(on);
}

bool allChecked(const QList<TABLE_BRD_INFO *> &rows, QCheckBox *TABLE_BRD_INFO::*box)
{
    // Needs both boxes of each row to exist, and gives true for an empty list.
    return std::all_of(rows.begin(), rows.end(), [box](const TABLE_BRD_INFO *row) { return (row->*box)->isChecked(); });
}

}  // namespace

// A row has no boxes until showRow creates them. Until then the two wanted queries answer false,
// and the path is empty while there is no item.
QString TABLE_BRD_INFO::path() const { return pathItem ? pathItem->text() : QString(); }
bool TABLE_BRD_INFO::resetWanted() const { return resetBox && resetBox->isChecked(); }
bool TABLE_BRD_INFO::upgradeWanted() const { return upgradeBox && upgradeBox->isChecked(); }

QString upgradeBoardTypeName(const BRD_INFO &info)
{
    static const struct {
        unsigned char type;
        const char *name;
    } kNames[] = {{BRD_TYPE_MB, "MB"},   {BRD_TYPE_DSP, "DSP"}, {BRD_TYPE_XOIP, "XOIP"},
                  {BRD_TYPE_PRI, "PRI"}, {BRD_TYPE_SS7, "SS7"}, {BRD_TYPE_SIP, "SIP"}};
    if (info.brdType == BRD_TYPE_M3G) {
        // The sub-type is looked up by node and board number, so both must be filled in before an
        // M3G board is named.
        const QString name = m3gBoardSubTypeName(info.nodeNo, info.brdNo);
        // No sub-type known: the short name, in either language.
        if (name == QLatin1String("M3G Board") || name == boardTypeText(BRD_TYPE_M3G))
            return QStringLiteral("M3G");
        return name;
    }
    for (const auto &row : kNames)
        if (row.type == info.brdType)
            return QString::fromLatin1(row.name);
    return QString();
}

QString defaultImageName(unsigned char node, unsigned char type)
{
    // Node 0 picks the second name: a mother board gives "mb_n0.out" on node 0 and "mb.out" on
    // node 3, while a DSP board gives "dsp.out" on both.
    for (const auto &row : kDefaultImages)
        if (row.type == type)
            return QString::fromLatin1(node == 0 ? row.node0 : row.otherNodes);
    return QString();
}

// ---- The path dialog ------------------------------------------------------------

RuvUpdateFirmwareManageModifyPathDlg::RuvUpdateFirmwareManageModifyPathDlg(QWidget *parent)
    : RuvDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setSizeGripEnabled(true);
    pathLabel_ = new QLabel(this);
    pathEdit_ = new QLineEdit(this);
    pathEdit_->setMinimumWidth(300);
    browseButton_ = new QPushButton(this);
    cancelButton_ = new QPushButton(this);
    okButton_ = new QPushButton(this);
    cancelButton_->setIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/cancel.bmp")));
    okButton_->setIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/ok.bmp")));
    for (QPushButton *b : {cancelButton_, okButton_})
        b->setMaximumWidth(80);
    // Return in the path field takes the default button and so accepts the dialog.
    okButton_->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(pathLabel_);
    top->addWidget(pathEdit_);
    top->addWidget(browseButton_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancelButton_);
    buttons->addWidget(okButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // OK and Cancel act on pressed, so the dialog closes when the mouse button goes down, not when
    // it is released.
    connect(okButton_, &QPushButton::pressed, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::pressed, this, &QDialog::reject);
    connect(browseButton_, &QPushButton::clicked, this, &RuvUpdateFirmwareManageModifyPathDlg::openFileBrowserDlg);
    retranslateUi();
}

void RuvUpdateFirmwareManageModifyPathDlg::retranslateUi()
{
    // The constructor leaves the texts empty and calls this last; a language change calls it
    // again, so new texts belong here.
    setWindowTitle(tr("Modify Path"));
    pathLabel_->setText(tr("Path: "));
    browseButton_->setText(tr("..."));
    cancelButton_->setText(tr("Cancel"));
    okButton_->setText(tr("OK"));
}

void RuvUpdateFirmwareManageModifyPathDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

void RuvUpdateFirmwareManageModifyPathDlg::openFileBrowserDlg()
{
    // The server offers the image by its name alone.
    const QString file = RuvFilePicker::openFile(this, tr("Open File"), firmwareImageFolder(), tr("Images (*.out;*.dwn)"));
    // A cancelled choice gives an empty name and leaves the typed path alone. A chosen
    // "/images/new/dsp.out" is entered as "dsp.out".
    if (!file.isEmpty())
        pathEdit_->setText(QFileInfo(file).fileName());
}

// ---- The list -----------------------------------------------------------------------

RuvUpdateFirmwareManageTableWidget::RuvUpdateFirmwareManageTableWidget(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c) {
        // The header items must exist before retranslateUi, which writes their titles without a
        // null test.
        setHorizontalHeaderItem(c, new QTableWidgetItem);
        setColumnWidth(c, kColumns[c].width);
    }
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAcceptDrops(true);

    // The "All" row, always the last.
    setRowCount(1);
    // Created without a parent, because setCellWidget hands the boxes to the table.
    resetAllBox_ = new QCheckBox;
    upgradeAllBox_ = new QCheckBox;
    setCellWidget(0, ColReset, resetAllBox_);
    setCellWidget(0, ColUpgrade, upgradeAllBox_);
    // Its other cells hold nothing to type in.
    for (int c : {ColType, ColNode, ColBoard, ColPath}) {
        auto *blank = new QTableWidgetItem;
        // Enabled without the editable and selectable flags. A cell's default flags would let the
        // operator type into this row.
        blank->setFlags(Qt::ItemIsEnabled);
        setItem(0, c, blank);
    }
    setRowHeight(0, kFirmwareRowHeight);

    menu_ = new QMenu(this);
    // The actions start without text; retranslateUi at the end of the constructor names them.
    modifyAction_ = menu_->addAction(QString());
    menu_->addSeparator();
    deleteAction_ = menu_->addAction(QString());

    connect(this, &QTableWidget::pressed, this, &RuvUpdateFirmwareManageTableWidget::pressedSlot);
    // The keyboard takes the current row as a press does.
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) {
        pressedSlot(currentIndex());
        // Nothing opens when the current row is the "All" row or when there is no current cell,
        // since pressedSlot gives -1 for both.
        if (currentRow_ != -1)
            menu_->popup(viewport()->mapToGlobal(at));
    });
    connect(modifyAction_, &QAction::triggered, this, &RuvUpdateFirmwareManageTableWidget::modifyPathSlot);
    connect(deleteAction_, &QAction::triggered, this, &RuvUpdateFirmwareManageTableWidget::deletedCurrentInfoSlot);
    // clicked, unlike toggled, reports the operator's own clicks. The checks that set the "All"
    // boxes from the rows therefore do not write back to the rows.
    connect(upgradeAllBox_, &QCheckBox::clicked, this, &RuvUpdateFirmwareManageTableWidget::selectAllCheckBoxChanged);
    connect(resetAllBox_, &QCheckBox::clicked, this, &RuvUpdateFirmwareManageTableWidget::resetAllCheckBoxChanged);
    retranslateUi();
}

RuvUpdateFirmwareManageTableWidget::~RuvUpdateFirmwareManageTableWidget()
{
    // The widgets and items go with the table.
    qDeleteAll(rows_);
}

void RuvUpdateFirmwareManageTableWidget::retranslateUi()
{
    // A column is at least as wide as its title in the language shown.
    for (int c = 0; c < ColumnCount; ++c) {
        // The title is set before the width is asked for, because the size hint measures the text.
        // A 120 pixel column whose title needs 140 becomes 140 wide; one that needs 90 stays at
        // 120. A width the operator dragged is replaced here.
        horizontalHeaderItem(c)->setText(tr(kColumns[c].text));
        setColumnWidth(c, std::max(kColumns[c].width, horizontalHeader()->sectionSizeHint(c)));
    }
    resetAllBox_->setText(tr("All"));
    upgradeAllBox_->setText(tr("All"));
    modifyAction_->setText(tr("&Modify Path"));
    deleteAction_->setText(tr("&Deleted"));
}

void RuvUpdateFirmwareManageTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

// Rows already listed keep their image text; updateTable reads this flag when it makes a row.
void RuvUpdateFirmwareManageTableWidget::loadDefaultImageNames() { namesLoaded_ = true; }

void RuvUpdateFirmwareManageTableWidget::addTableListInfo(const QList<BRD_INFO> brdInfoList)
{
    // A new offer replaces the one still waiting instead of adding to it, and no row appears
    // before updateTable.
    pendingBoards_ = brdInfoList;
}

void RuvUpdateFirmwareManageTableWidget::updateTable()
{
    // The offer is taken and cleared first. Adding rows emits upgradeListChanged, and a slot that
    // came back here would find nothing left to add. Repeated calls during one drag also do
    // nothing until a new offer arrives.
    const QList<BRD_INFO> offered = pendingBoards_;
    pendingBoards_.clear();
    for (const BRD_INFO &info : offered) {
        auto *row = new TABLE_BRD_INFO;
        row->info = info;
        // The row stores the listed number, so its label, its later requests and its place in the
        // order use the same one.
        row->info.brdNo = ruvboardlist::listedBoardNumber(info.brdType, info.brdNo);
        row->pathItem = new QTableWidgetItem;
        // Without loaded names the path stays empty until the operator enters one.
        if (namesLoaded_)
            row->pathItem->setText(defaultImageName(info.nodeNo, info.brdType));
        addBoardRow(row);
    }
}

bool RuvUpdateFirmwareManageTableWidget::addBoardRow(TABLE_BRD_INFO *row)
{
    // Takes ownership of the row, so the caller must not touch it after false. rows_ is sorted by
    // key, and the first greater key marks the place: with a mother board and a PRI board of node
    // 1 listed, a DSP board of node 1 goes in at index 1.
    const auto key = placeKey(row->info);
    int at = 0;
    for (; at < rows_.size(); ++at) {
        const auto existing = placeKey(rows_.at(at)->info);
        if (existing == key) {
            // The item belongs to no table yet and must be deleted by hand. The labels and boxes
            // have not been created at this point.
            delete row->pathItem;
            delete row;
            return false;
        }
        if (key < existing)
            break;
    }
    // rows_ gets the entry before the table does, because showRow ends with checks that run over
    // rows_ and must count the new row.
    rows_.insert(at, row);
    showRow(at, row);
    return true;
}

void RuvUpdateFirmwareManageTableWidget::showRow(int at, TABLE_BRD_INFO *row)
{
    const BRD_INFO &info = row->info;
    const QString name = upgradeBoardTypeName(info);
    // SS7, SIP and an M3G sub-type name without the leading blank.
    const bool blank = info.brdType == BRD_TYPE_MB || info.brdType == BRD_TYPE_DSP || info.brdType == BRD_TYPE_XOIP ||
                       info.brdType == BRD_TYPE_PRI || (info.brdType == BRD_TYPE_M3G && name == QLatin1String("M3G"));
    // The rows from this index on, the "All" row among them, move down by one, which keeps table
    // rows and rows_ in step.
    insertRow(at);
    row->typeLabel = new QLabel(blank ? QLatin1Char(' ') + name : name);
    row->nodeLabel = new QLabel(QStringLiteral(" %1").arg(info.nodeNo));
    row->brdLabel = new QLabel(QStringLiteral(" %1").arg(info.brdNo));
    row->resetBox = new QCheckBox;
    row->upgradeBox = new QCheckBox;
    // Set before the two checks below, which read the boxes. The first board added to an empty
    // list therefore ticks both "All" boxes.
    row->resetBox->setChecked(true);
    row->upgradeBox->setChecked(true);
    setCellWidget(at, ColType, row->typeLabel);
    setCellWidget(at, ColNode, row->nodeLabel);
    setCellWidget(at, ColBoard, row->brdLabel);
    // From here the table owns the item, and the row keeps a plain pointer to it.
    setItem(at, ColPath, row->pathItem);
    setCellWidget(at, ColReset, row->resetBox);
    setCellWidget(at, ColUpgrade, row->upgradeBox);
    connect(row->resetBox, &QCheckBox::clicked, this, &RuvUpdateFirmwareManageTableWidget::resetAllCheck);
    connect(row->upgradeBox, &QCheckBox::clicked, this, &RuvUpdateFirmwareManageTableWidget::selectAllCheck);
    setRowHeight(at, kFirmwareRowHeight);
    resetAllCheck();
    // Also emits upgradeListChanged, which is how the arrival of a row is announced.
    selectAllCheck();
}

void RuvUpdateFirmwareManageTableWidget::pressedSlot(const QModelIndex &index)
{
    // With three boards listed, rows 0 to 2 are kept and row 3, the "All" row, gives -1. An
    // invalid index has row -1 and gives the same.
    currentRow_ = index.row() < rows_.size() ? index.row() : -1;
}

void RuvUpdateFirmwareManageTableWidget::selectAllCheckBoxChanged(bool flg)
{
    setAll(rows_, &TABLE_BRD_INFO::upgradeBox, flg);
    // The row boxes stay silent when set by code, so the change is announced here, once for the
    // whole column.
    emit upgradeListChanged();
}

void RuvUpdateFirmwareManageTableWidget::resetAllCheckBoxChanged(bool flg)
{
    setAll(rows_, &TABLE_BRD_INFO::resetBox, flg);
}

void RuvUpdateFirmwareManageTableWidget::selectAllCheck()
{
    upgradeAllBox_->setChecked(allChecked(rows_, &TABLE_BRD_INFO::upgradeBox));
    emit upgradeListChanged();
}

void RuvUpdateFirmwareManageTableWidget::resetAllCheck()
{
    resetAllBox_->setChecked(allChecked(rows_, &TABLE_BRD_INFO::resetBox));
}

QList<int> RuvUpdateFirmwareManageTableWidget::selectedBoardRows() const
{
    // A selected row contributes one index per cell, so the set reduces them to one entry per row.
    // The "All" row is left out.
    QSet<int> distinct;
    for (const QModelIndex &index : selectedIndexes())
        if (index.row() < rows_.size())
            distinct.insert(index.row());
    QList<int> out = distinct.values();
    std::sort(out.begin(), out.end(), std::greater<int>());
    return out;
}

void RuvUpdateFirmwareManageTableWidget::deletedCurrentInfoSlot()
{
    // The descending order keeps the remaining numbers valid: with rows 1 and 3 chosen, removing 3
    // first leaves 1 where it was.
    for (int r : selectedBoardRows()) {
        delete rows_.takeAt(r);
        removeRow(r);  // takes the row's widgets and item along
    }
    emit upgradeListChanged();
}

void RuvUpdateFirmwareManageTableWidget::modifyPathSlot()
{
    const QList<int> chosen = selectedBoardRows();
    if (chosen.isEmpty())
        return;
    // exec runs its own event loop, in which the table can be destroyed and take the dialog, its
    // child, along. A null pointer afterwards means that no member may be touched any more.
    QPointer<RuvUpdateFirmwareManageModifyPathDlg> dlg = new RuvUpdateFirmwareManageModifyPathDlg(this);
    const int accepted = dlg->exec();
    if (!dlg)
        return;  // went with the table meanwhile
    // Copied out before the dialog is deleted. An empty path counts as no change.
    const QString path = dlg->pathEdit()->text();
    delete dlg;
    if (accepted != QDialog::Accepted || path.isEmpty())
        return;
    for (int r : chosen)
        if (r < rows_.size())
            rows_.at(r)->pathItem->setText(path);
}

void RuvUpdateFirmwareManageTableWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class runs first: it emits pressed, and pressedSlot then sets currentRow_, which
    // the test below reads. A press on the "All" row gives -1 and opens no menu.
    QTableWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton && currentRow_ != -1)
        menu_->popup(QCursor::pos());
}

void RuvUpdateFirmwareManageTableWidget::dragEnterEvent(QDragEnterEvent *event) { event->acceptProposedAction(); }

void RuvUpdateFirmwareManageTableWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // The tree's offer shows as soon as a drag comes over the list.
    updateTable();
    event->acceptProposedAction();
}

// The rows were placed during the drag move, so the drop adds nothing. The base class is not
// called, which keeps Qt's own item dropping out of the table.
void RuvUpdateFirmwareManageTableWidget::dropEvent(QDropEvent *event) { event->acceptProposedAction(); }
