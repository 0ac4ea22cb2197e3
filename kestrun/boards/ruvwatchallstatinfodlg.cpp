/*
 * Builds a window with node and board fields above a table, then rewrites that table in place from
 * raw 32-bit words. A subclass passes its texts and columns, calls retranslateUi() once built and
 * feeds records to updateRows(). Records are dropped until show() sets watching_, and again after
 * a close event clears it. rows_ mirrors the table's rows, so both must grow and shrink together.
 */
#include "ruvwatchallstatinfodlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <cstring>

#include "oammainwindow.h"
#include "ruv.h"

RuvWatchallStatinfoDlg::RuvWatchallStatinfoDlg(QWidget *parent, Texts texts, QVector<Column> columns, int minWidth,
                                               int minHeight)
    : RuvDialog(parent), texts_(texts), columns_(std::move(columns))
{
    // Qt::Window keeps this a separate window although it has a parent.
    setParent(mainWindowParent(), Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                      Qt::WindowCloseButtonHint);
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &QDialog::close);
    setSizeGripEnabled(true);

    nodeCaption_ = new QLabel(this);
    nodeField_ = new QLineEdit(this);
    nodeField_->setReadOnly(true);
    boardCaption_ = new QLabel(this);
    boardField_ = new QLineEdit(this);
    boardField_->setReadOnly(true);
    auto *row = new QHBoxLayout;
    row->addWidget(nodeCaption_);
    row->addWidget(nodeField_);
    row->addWidget(boardCaption_);
    row->addWidget(boardField_);
    row->addStretch();

    table_ = new QTableWidget(this);
    table_->verticalHeader()->hide();
    table_->setColumnCount(columns_.size());
    for (int c = 0; c < columns_.size(); ++c) {
        table_->setColumnWidth(c, columns_[c].width);
        headerItems_.append(new QTableWidgetItem);
        table_->setHorizontalHeaderItem(c, headerItems_.last());
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(table_);
    setMinimumSize(minWidth, minHeight);
}

RuvWatchallStatinfoDlg::~RuvWatchallStatinfoDlg() = default;

QVector<RuvWatchallStatinfoDlg::Column> RuvWatchallStatinfoDlg::linkColumns()
{
    return {{QT_TR_NOOP("Channel Id"), 100},
            {QT_TR_NOOP("Frame Sent"), 120},
            {QT_TR_NOOP("Frame Receive"), 120},
            {QT_TR_NOOP("Error"), 100}};
}

void RuvWatchallStatinfoDlg::show()
{
    // Hiding first makes the QDialog::show() below a fresh show even when the dialog is already
    // open.
    hide();
    setWindowState(Qt::WindowNoState);
    move(250, 170);
    QDialog::show();
    watching_ = true;
}

void RuvWatchallStatinfoDlg::closeEvent(QCloseEvent *event)
{
    watching_ = false;
    QDialog::closeEvent(event);
}

void RuvWatchallStatinfoDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvWatchallStatinfoDlg::retranslateUi()
{
    // metaObject() is virtual and names the subclass only after the base constructor has finished,
    // so the constructor leaves the texts unset.
    const char *context = metaObject()->className();
    setWindowTitle(QCoreApplication::translate(context, texts_.title));
    nodeCaption_->setText(QCoreApplication::translate(context, texts_.nodeCaption));
    boardCaption_->setText(QCoreApplication::translate(context, texts_.boardCaption));
    for (int c = 0; c < headerItems_.size(); ++c)
        headerItems_[c]->setText(tr(columns_[c].header));
}

void RuvWatchallStatinfoDlg::writeRow(int row, const unsigned char *entry)
{
    for (int c = 0; c < columns_.size(); ++c) {
        int32_t value;
        // Copied bytewise, so entry needs no int32_t alignment.
        std::memcpy(&value, entry + 4 * c, sizeof value);
        char text[32];
        ulongToStr(static_cast<uint32_t>(value), text, sizeof text);
        rows_[row][c]->setText(QString::fromLatin1(text));
    }
}

void RuvWatchallStatinfoDlg::updateRows(int nodeNo, int brdNo, int count, int capacity, const void *entries)
{
    if (!watching_)
        return;
    char text[32];
    nodeField_->setText(QString::fromLatin1(longToStr(nodeNo, text, sizeof text)));
    boardField_->setText(QString::fromLatin1(longToStr(brdNo, text, sizeof text)));

    // With capacity 30, a count of 40 becomes 30 and a count of -1 becomes 0.
    const int n = count < 0 ? 0 : (count > capacity ? capacity : count);
    const auto *bytes = static_cast<const unsigned char *>(entries);
    // Four columns give a stride of 16 bytes, so row 2 starts at byte 32.
    const int stride = 4 * columns_.size();
    // Going from 3 rows to 5 rewrites rows 0-2 and appends 3 and 4; going from 3 to 2 rewrites 0-1
    // and removes row 2.
    const int kept = std::min(n, int(rows_.size()));
    for (int i = 0; i < kept; ++i)
        writeRow(i, bytes + stride * i);
    // Cut surplus rows from the end, or append the new ones.
    while (rows_.size() > n) {
        // removeRow() deletes the row's items, so their pointers must leave rows_ straight after.
        table_->removeRow(rows_.size() - 1);
        rows_.removeLast();
    }
    for (int i = rows_.size(); i < n; ++i) {
        QVector<QTableWidgetItem *> items;
        for (int c = 0; c < columns_.size(); ++c)
            items.append(new QTableWidgetItem);
        table_->insertRow(i);
        for (int c = 0; c < columns_.size(); ++c)
            table_->setItem(i, c, items[c]);
        // Must come before writeRow(), which finds the items through rows_[i].
        rows_.append(items);
        writeRow(i, bytes + stride * i);
    }
}
