/*
 * Shows a node's users in a table and writes deletions, changed passwords and new users back one
 * call per user. updateMbUser reads the list into userList, then updateMbUserToTableWidget lays it
 * out in records from the rows pool: table row i is bound to rows.at(i), and records past the
 * table's last row wait unbound. A record's isUser tells a user read from the node from a row
 * typed here, and Delete and Save both go by it. Both end by calling updateMbUser again, so the
 * rows are rebuilt and edits not yet saved are dropped.
 */
#include "mothermbusertab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <cstring>
#include <utility>

#include "mother/ruvmotherboarduserinformationtablewidget.h"
#include "ruv.h"
#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvtableheaderview.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kEditable = kReadOnly | Qt::ItemIsEditable;

// A field filled to its last byte has no terminator, so strnlen stops at size instead of running
// on into the next field.
QString userFieldText(const char *field, size_t size)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, size)));
}

// A user's password as the MC gave it, to compare with a cell's.
QByteArray passwordOf(const USER_TEXT &user)
{
    return QByteArray(user.password, static_cast<int>(strnlen(user.password, sizeof user.password)));
}

}  // namespace

TABLE_MB_USER_INFO::TABLE_MB_USER_INFO()
    : numberPanel(new RuvSquarePanelForDisplayText), nameItem(new QTableWidgetItem), passwordItem(new QTableWidgetItem),
      priorityItem(new QTableWidgetItem)
{
    numberPanel->setMinimumSize(50, 20);
}

TABLE_MB_USER_INFO::~TABLE_MB_USER_INFO()
{
    delete numberPanel;
    delete nameItem;
    delete passwordItem;
    delete priorityItem;
}

MotherMbUserTab::MotherMbUserTab(QWidget *parent) : QWidget(parent)
{
    userNumberLabel_ = new QLabel(this);
    userNumberEdit = new QLineEdit(this);
    userNumberEdit->setMaximumWidth(60);
    // The count of the last list read: shown, never typed.
    userNumberEdit->setReadOnly(true);
    userTable = new RuvMotherBoardUserInformationTableWidget(this);
    deleteButton = new QPushButton(this);
    saveButton = new QPushButton(this);

    userTable->setColumnCount(4);
    userTable->setHorizontalHeader(new RuvTableHeaderView(Qt::Horizontal, userTable));
    const int widths[] = {50, 150, 150, 150};
    for (int c = 0; c < 4; ++c) {
        userTable->setColumnWidth(c, widths[c]);
        headerItems_[c] = new QTableWidgetItem;
        userTable->setHorizontalHeaderItem(c, headerItems_[c]);
    }
    userTable->verticalHeader()->hide();
    userTable->setSelectionBehavior(QAbstractItemView::SelectRows);

    userList = new MB_USER_LIST_INFO{};
    userList->userNumberEdit = userNumberEdit;
    // Twenty records are enough to start with: the first trimRows tops the pool up to kPoolRows
    // (22).
    for (int i = 0; i < 20; ++i)
        rows.append(new TABLE_MB_USER_INFO);
    appendBoundRow();

    auto *top = new QHBoxLayout;
    top->addWidget(userNumberLabel_);
    top->addWidget(userNumberEdit);
    top->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(deleteButton);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(userTable);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(deleteButton, &QPushButton::clicked, this, &MotherMbUserTab::deleteBntProc);
    connect(saveButton, &QPushButton::clicked, this, &MotherMbUserTab::saveSettingBntProc);
    connect(userTable, &QTableWidget::cellPressed, this, &MotherMbUserTab::cellPressedProc);
    // Save waits for a read, and for a whole priority in every new user's
    // row, the one being typed included.
    saveGate_ = new RuvSetGate(saveButton, {}, this);
    saveGate_->setCondition([this] { return read_ && prioritiesWhole(); });
    saveGate_->addTable(userTable);
    // This also fires while a fill sets the cells, so updateButtons must not change an item
    // itself, or it would be called again from within.
    connect(userTable, &QTableWidget::itemChanged, this, &MotherMbUserTab::updateButtons);
    // read_ is still false here, so Delete starts shut until updateMbUser succeeds.
    updateButtons();
    retranslateUi();
}

MotherMbUserTab::~MotherMbUserTab()
{
    // The records' items and panels leave the table before it goes; a panel
    // deleted while the view still holds it is shown again by the view's next
    // layout (the hide at destruction is one).
    for (int row = userTable->rowCount() - 1; row >= 0; --row)
        userTable->removeCellWidget(row, 0);
    // userTable is a child widget and is destroyed only later, in QWidget's destructor, so the
    // items can still leave it here.
    qDeleteAll(rows);
    rows.clear();
    // The list holds passwords, so it is overwritten before its memory is given back.
    std::memset(userList, 0, sizeof *userList);
    delete userList;
}

void MotherMbUserTab::retranslateUi()
{
    userNumberLabel_->setText(tr("User Number"));
    deleteButton->setText(tr("Delete"));
    saveButton->setText(tr("Save Setting"));
    const char *titles[] = {QT_TR_NOOP("No"), QT_TR_NOOP("Name"), QT_TR_NOOP("Password"), QT_TR_NOOP("Priority")};
    for (int c = 0; c < 4; ++c)
        headerItems_[c]->setText(tr(titles[c]));
}

// The new row takes the record at the table's old row count: with 3 rows it binds rows.at(3) as
// row 3. The pool must therefore be longer than the table when this is called.
void MotherMbUserTab::appendBoundRow()
{
    const int row = userTable->rowCount();
    TABLE_MB_USER_INFO *record = rows.at(row);
    userTable->insertRow(row);
    userTable->setRowHeight(row, 20);
    userTable->setCellWidget(row, 0, record->numberPanel);
    userTable->setItem(row, 1, record->nameItem);
    userTable->setItem(row, 2, record->passwordItem);
    userTable->setItem(row, 3, record->priorityItem);
}

// Works from the last row up, so the record taken out is the last bound one and the rows below n
// keep their indexes. With 6 rows and n = 3, rows 5, 4 and 3 go, and three new records join the
// end of the pool, whose size stays the same.
void MotherMbUserTab::trimRows(int n)
{
    while (rows.size() < kPoolRows)
        rows.append(new TABLE_MB_USER_INFO);
    for (int row = userTable->rowCount() - 1; row >= n; --row) {
        userTable->removeCellWidget(row, 0);
        delete rows.takeAt(row);
        userTable->removeRow(row);
        // A fresh record replaces the old one because Qt schedules a removed cell widget for
        // deletion, so the old panel could not be bound again.
        rows.append(new TABLE_MB_USER_INFO);
    }
}

// Empty result when the text is not acceptable to the range validator. The text is a local copy
// because validate takes it by reference and may alter it.
std::optional<uint8_t> MotherMbUserTab::priorityOf(const TABLE_MB_USER_INFO &record)
{
    QString text = record.priorityItem->text();
    int at = 0;
    if (RuvRangeValidator(0, RuvMotherBoardUserInformationTableWidget::kMaxPriority).validate(text, at) !=
        QValidator::Acceptable)
        return std::nullopt;
    return static_cast<uint8_t>(text.toUInt());
}

// Looks only at rows that have a name and are not yet users at the node. The blank row at the end
// has no name, so it does not keep Save shut.
bool MotherMbUserTab::prioritiesWhole() const
{
    for (int row = 0; row < qMin(userTable->rowCount(), rows.size()); ++row) {
        const TABLE_MB_USER_INFO *record = rows.at(row);
        if (record->isUser == 0 && !record->nameItem->text().isEmpty() && !priorityOf(*record))
            return false;
    }
    return true;
}

void MotherMbUserTab::updateButtons()
{
    deleteButton->setEnabled(read_);
    saveGate_->update();
}

void MotherMbUserTab::updateMbUser(unsigned char node)
{
    nodeno = node;
    USER_TEXT users[OAM_USERLIST_MAX] = {};
    int32_t count = 0;
    {
        // The block ends the Filling before a failed read reaches forget below.
        RuvFormReads::Filling filling(reads_);
        read_ = OAM_mb_getalluserinfo(node, &count, users, 0, static_cast<unsigned char>(log2FileFlag)) == 0;
    }
    if (!read_) {
        reads_.forget();
        // Nothing of an earlier read (or another node) stays to be deleted or saved.
        std::memset(userList->users, 0, sizeof userList->users);
        userList->userNum = 0;
        userNumberEdit->clear();
        // Not even the blank row stays, so no user can be typed until a read succeeds.
        trimRows(0);
        updateButtons();
        return;
    }
    // The count comes from the call and later indexes users, so it is held to the array: -1 gives
    // 0, and a count above OAM_USERLIST_MAX gives that maximum.
    const int32_t shown = qBound(0, count, OAM_USERLIST_MAX);
    userList->nodeno = node;
    userList->brdno = 0;
    userList->brdtype = 0;
    userList->userNum = static_cast<uint32_t>(shown);
    std::memcpy(userList->users, users, sizeof users);
    // The stack copy of the passwords is cleared; the one in userList stays, since Save compares
    // the cells with it.
    std::memset(users, 0, sizeof users);
    // This must come before the table is filled, which takes its number of rows from this text.
    userNumberEdit->setText(QString::number(shown));
    updateMbUserToTableWidget();
}

void MotherMbUserTab::updateMbUserToTableWidget()
{
    const int n = qBound(0, userNumberEdit->text().toInt(), OAM_USERLIST_MAX);
    trimRows(n);
    while (userTable->rowCount() < n)
        appendBoundRow();
    // The empty row for a new user.
    if (userTable->rowCount() < rows.size())
        appendBoundRow();

    // The whole pool is reset, bound or not, so a record bound later by a press starts blank and
    // editable, with priority 0 and isUser 0.
    for (TABLE_MB_USER_INFO *record : rows) {
        record->numberPanel->setText(QStringLiteral("*"));
        record->nameItem->setText(QString());
        record->passwordItem->setText(QString());
        record->priorityItem->setText(QStringLiteral("0"));
        record->nameItem->setFlags(kEditable);
        record->passwordItem->setFlags(kEditable);
        record->priorityItem->setFlags(kEditable);
        record->isUser = 0;
    }
    // Users of the list keep name and priority read-only, as only their password can be changed.
    // With n = 3, rows 0 to 2 show users and row 3 stays the blank "*" row.
    for (int i = 0; i < n; ++i) {
        const USER_TEXT &user = userList->users[i];
        TABLE_MB_USER_INFO *record = rows.at(i);
        record->numberPanel->setText(QString::number(i));
        record->nameItem->setText(userFieldText(user.name, sizeof user.name));
        record->passwordItem->setText(userFieldText(user.password, sizeof user.password));
        record->priorityItem->setText(QString::number(user.priority));
        record->nameItem->setFlags(kReadOnly);
        record->priorityItem->setFlags(kReadOnly);
        record->isUser = 1;
    }
    updateButtons();
}

// Pressing the last row adds another blank one below it, if the row above the pressed one is
// filled in. With 4 rows, a press on row 3 adds row 4 only when row 2 has name, password and
// priority. Nothing is added once every pool record is bound.
void MotherMbUserTab::cellPressedProc(int row, int)
{
    const int count = userTable->rowCount();
    if (count >= rows.size())
        return;
    // Row 0 has no row above to check, so it adds a row only while it is the table's only one.
    if (row == 0) {
        if (count > 1)
            return;
    } else {
        if (row != count - 1)
            return;
        const TABLE_MB_USER_INFO *above = rows.at(row - 1);
        if (above->nameItem->text().isEmpty() || above->passwordItem->text().isEmpty() ||
            above->priorityItem->text().isEmpty())
            return;
    }
    appendBoundRow();
}

void MotherMbUserTab::deleteBntProc(bool)
{
    if (!read_)
        return;
    // The users of the list as read, whatever the question's loop reads.
    const RuvWriteHold hold(reads_);
    // The users chosen, taken before the question lets a refresh rebuild
    // the rows. A new user's row is no user at the MC: its typed name is
    // never deleted (it may name another row's user).
    QStringList names;
    for (int row : QList<int>(userTable->selectedRows)) {
        if (row < 0 || row >= userTable->rowCount() || rows.at(row)->isUser != 1)
            continue;
        const QString name = rows.at(row)->nameItem->text();
        if (!name.isEmpty())
            names << name;
    }
    if (warningMsgBoxText(tr("Warning: confirm to do this ?")) != QMessageBox::Ok)
        return;
    // A user that could not be deleted does not stop the loop; successes are gathered in done for
    // the one box at the end.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    QString done;
    for (const QString &name : std::as_const(names)) {
        const auto remove = [&] { return OAM_mb_deluser(nodeno, toConsole(name).constData()); };
        if (report.attempt(tr("delete MB user(%1)").arg(name), remove))
            done += tr("Info: delete MB user(%1)success !").arg(name) + QLatin1Char('\n');
    }
    report.tell(done, tr("Error: some MB users were not deleted!"));
    // The list is read again even if some deletions failed. This also drops new rows and passwords
    // typed but not saved.
    updateMbUser(nodeno);
}

void MotherMbUserTab::saveSettingBntProc(bool)
{
    // The priority being typed is saved as it shows, or nothing is.
    if (!RuvLineEditDelegate::commitEditing(userTable)) {
        errorMsgBoxText(tr("Error: the priority typed is not a whole number from 0 to %1; nothing is saved.")
                            .arg(RuvMotherBoardUserInformationTableWidget::kMaxPriority));
        return;
    }
    if (!read_ || !prioritiesWhole())
        return;
    // Each password's check reads the node inside the Save: it renews nothing.
    const RuvWriteHold hold(reads_);
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    QStringList done;
    const int count = qMin(userTable->rowCount(), kPoolRows);
    for (int row = 0; row < count; ++row) {
        const TABLE_MB_USER_INFO *record = rows.at(row);
        const QString name = record->nameItem->text();
        const QByteArray name8 = toConsole(name);
        QByteArray password = toConsole(record->passwordItem->text());
        // A changed password passes two checks before it is written: it must differ from the list
        // as read, then from what the node holds now. If the list had "a", the operator typed "b"
        // and the node already holds "b", nothing is written or reported.
        if (record->isUser == 1) {
            // A password as the list read it was not changed here: nothing
            // of it is written (never a value changed elsewhere since).
            if (row < static_cast<int>(userList->userNum) && password == passwordOf(userList->users[row])) {
                // Each way out of the loop body clears the local password bytes, so a new early
                // continue needs the same line.
                password.fill('\0');
                continue;
            }
            const QString item = tr("modify MB user(%1)").arg(name);
            USER_TEXT present{};
            if (OAM_mb_getuserinfo(nodeno, name8.constData(), &present, 0, static_cast<unsigned char>(log2FileFlag)) !=
                0) {
                // Not known to differ: not written, and said why.
                if (RuvMcGate::lastCallLeftOut())
                    report.notTried(item);
                else
                    report.failed(item, tr("its password could not be checked: %1").arg(errorText(OAM_sr_lasterr())));
                password.fill('\0');
                continue;
            }
            // The comparison is kept in a bool so that present can be cleared before the write.
            const bool same = password == passwordOf(present);
            std::memset(&present, 0, sizeof present);
            const auto change = [&] { return OAM_mb_changeuserpwd(nodeno, name8.constData(), password.constData()); };
            if (!same && report.attempt(item, change))
                done << tr("Info: modify MB user(%1)success !").arg(name);
        } else if (!name.isEmpty()) {
            // An empty name skips the row, which is how the blank row at the end is passed over.
            const uint8_t priority = priorityOf(*record).value_or(0);  // whole: Save waited for it
            const auto add = [&] { return OAM_mb_adduser(nodeno, name8.constData(), password.constData(), priority); };
            if (report.attempt(tr("add MB user(%1)").arg(name), add))
                done << tr("Info: add MB user(%1)success !").arg(name);
        }
        // The lambdas hold password by reference, so it may be cleared only after their attempt
        // has run.
        password.fill('\0');
    }
    report.tell(done.join(QLatin1Char('\n')) + QLatin1Char('\n'), tr("Error: some MB user changes were not saved!"));
    // Rows added with success come back as users with isUser 1; text whose write failed is lost
    // and must be typed again.
    updateMbUser(nodeno);
}

void MotherMbUserTab::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed; only the texts are set
    // again, the list is not reread.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
