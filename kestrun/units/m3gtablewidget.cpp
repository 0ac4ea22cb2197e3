/*
 * Shows the boards of one M3GC unit and changes that assignment by drag and drop or by Delete.
 * rows_ holds the board of each table row and changes in step with the table, through
 * insertBoardRow and removeBoardRow. The unit's own list has the last word: updateTable adds and
 * removes rows to match it, and a successful add ends with such a refresh. Errors of a drop or a
 * delete are gathered and shown in one box at the end.
 */
#include "m3gtablewidget.h"

#include <QAction>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <set>
#include <optional>
#include <tuple>

#include "m3gcadvancedtab.h"
#include "ruv.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvwritehold.h"

namespace {

constexpr unsigned char kAny = 255;      // node or board of the list query: every one
constexpr int kMaxBoxTextBytes = 2047;   // what one box formats

bool sameBoard(const M3GBRD &a, const M3GBRD &b) { return a.nodeno == b.nodeno && a.brdno == b.brdno; }
bool before(const M3GBRD &a, const M3GBRD &b)
{
    return std::tie(a.nodeno, a.brdno) < std::tie(b.nodeno, b.brdno);
}

// Reports the last OAM error, so it has to be called before the next OAM call.
QString failureReason() { return errorText(OAM_sr_lasterr()); }

}  // namespace

void showCollectedErrors(const QString &text)
{
    if (text.isEmpty())
        return;
    QByteArray bytes = text.toUtf8();
    // The limit counts UTF-8 bytes, and a cut must not split a character. With a three-byte
    // character at 2045 to 2047, bytes 2047 and 2046 are continuation bytes (10xxxxxx), so cut
    // steps back to the lead byte at 2045 and the whole character is dropped.
    if (bytes.size() > kMaxBoxTextBytes) {
        int cut = kMaxBoxTextBytes;
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    // They are failures: never in a box that reads as information.
    errorMsgBoxText(QString::fromUtf8(bytes));
}

// ---- state picture ------------------------------------------------------------------

BoardCardState::BoardCardState(QWidget *parent, Qt::WindowFlags f) : QFrame(parent, f)
{
    setFrameShape(QFrame::WinPanel);
    setFrameShadow(QFrame::Raised);
    setBackgroundRole(QPalette::Dark);
    pixmapLabel_ = new QLabel(this);
    pixmapLabel_->move(4, 4);
}

void BoardCardState::setStatePixmap(const QString &path)
{
    path_ = path;
    pixmapLabel_->clear();
    pixmapLabel_->setPixmap(RuvPixmap::whiteMasked(path));
    // The label is in no layout, so it has to be resized to the new picture by hand.
    pixmapLabel_->adjustSize();
}

// ---- table --------------------------------------------------------------------------

M3gTableWidget::M3gTableWidget(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(kColumns);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The table's own: its Delete belongs to the window that read the rows.
    contextMenu_ = new QMenu(this);
    deleteAction_ = contextMenu_->addAction(QString());
    deleteAction_->setText(tr("&Delete"));
    connect(deleteAction_, &QAction::triggered, this, &M3gTableWidget::delActionProc);
    deleteAction_->setEnabled(false);
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) {
        if (currentIndex().isValid())
            contextMenu_->popup(viewport()->mapToGlobal(at));
    });
}

M3gTableWidget::~M3gTableWidget() = default;

// Values other than 1 and 2 get the stop picture, among them the 0 that addM3gBrd uses until the
// unit's list gives the real state.
QString M3gTableWidget::statePicture(unsigned char st)
{
    switch (st) {
    case 1: return QStringLiteral(":/images/active_link_error_.bmp");
    case 2: return QStringLiteral(":/images/active_connect-ok_.bmp");
    default: return QStringLiteral(":/images/stop_.bmp");
    }
}

// Keeps pointers, not copies of the cards, so the cards must still exist when the drop comes.
void M3gTableWidget::storeDraggedTreeWidgetItems(QList<RuvM3gBoardCard *> brdList) { draggedCards_ = brdList; }

void M3gTableWidget::updateM3gcNo(int m3gcNo)
{
    // The rows are another unit's boards: none of them may be taken from
    // this one.
    if (m3gcNo != m3gcNo_)
        clearBoardRows();
    m3gcNo_ = m3gcNo;
}

void M3gTableWidget::clearBoardRows()
{
    // From the end, so that removing a row does not shift those still to go.
    for (int row = rowCount() - 1; row >= 0; --row)
        removeBoardRow(row);
}

// The number passed is not used: the query goes to the unit set by updateM3gcNo, which has to be
// called first.
void M3gTableWidget::loadConnectedM3gBrd(int)
{
    showCollectedErrors(updateTable());
}

bool M3gTableWidget::isM3gBrdInTable(const M3GBRD &brd) const
{
    return std::any_of(rows_.begin(), rows_.end(), [&](const M3GBRD &row) { return sameBoard(row, brd); });
}

void M3gTableWidget::insertBoardRow(int row, const M3GBRD &brd, const QString &picture)
{
    // rows_ and the table change together, so an index into one is an index into the other.
    rows_.insert(row, brd);
    insertRow(row);
    setRowHeight(row, kRowHeight);
    auto *state = new BoardCardState;
    state->setStatePixmap(picture);
    setCellWidget(row, 0, state);
    // What the unit reported: shown, never typed.
    for (int column = 1; column < kColumns; ++column) {
        // fillTexts writes through item() without a null check, so these cells must exist before
        // it runs.
        auto *cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setItem(row, column, cell);
    }
    deleteAction_->setEnabled(true);
}

void M3gTableWidget::removeBoardRow(int row)
{
    removeCellWidget(row, 0);
    removeRow(row);
    rows_.removeAt(row);
    // Nothing shown, nothing to delete.
    deleteAction_->setEnabled(!rows_.isEmpty());
}

// Asks the unit about this one board and takes the counter from the first entry; an answer with no
// entries counts as a failed read, so Items[0] is not shown unfilled.
void M3gTableWidget::fillTexts(int row)
{
    const M3GBRD brd = rows_.at(row);
    ConnStates one{};
    const bool read = OAM_m3gc_getbrdconnstatus(static_cast<unsigned char>(m3gcNo_ & 0xFF), brd, &one,
                                                static_cast<unsigned char>(log2FileFlag)) == 0 &&
                      one.StatusNum > 0;
    item(row, 1)->setText(QString::number(brd.nodeno));
    item(row, 2)->setText(QString::number(brd.brdno));
    item(row, 3)->setText(read ? QString::number(static_cast<qint32>(one.Items[0].STCnt)) : QString());
}

QString M3gTableWidget::updateTable()
{
    ConnStates all{};
    const M3GBRD every{kAny, kAny, 0};
    if (OAM_m3gc_getbrdconnstatus(static_cast<unsigned char>(m3gcNo_ & 0xFF), every, &all,
                                  static_cast<unsigned char>(log2FileFlag)) != 0) {
        const QString failure = tr("Error:failed to M3GC[%1] get board[%2:%3] connection status![%4]\n")
                                    .arg(QString::number(m3gcNo_), QString::number(kAny), QString::number(kAny),
                                         failureReason());
        // Rows the unit did not confirm show nothing a Delete could act on.
        clearBoardRows();
        return failure;
    }
    // The MC's count may exceed what the record holds.
    const int listed = std::min<int>(all.StatusNum, OAM_M3GC_CONN_ITEMS);
    const auto entryOf = [&](const M3GBRD &brd) -> const BrdState * {
        for (int k = 0; k < listed; ++k)
            if (all.Items[k].nodeno == brd.nodeno && all.Items[k].brdno == brd.brdno)
                return &all.Items[k];
        return nullptr;
    };
    // Boards not shown yet go to the end, in the MC's order.
    for (int k = 0; k < listed; ++k) {
        // A board listed twice gets one row, as isM3gBrdInTable already sees the first insert.
        const M3GBRD brd{all.Items[k].nodeno, all.Items[k].brdno, 0};
        if (!isM3gBrdInTable(brd))
            insertBoardRow(rowCount(), brd, statePicture(all.Items[k].ST));
    }
    // row moves on only when its board is kept: after removing row 1 of three, the old row 2 is at
    // index 1 and must be looked at next.
    for (int row = 0; row < rows_.size();) {
        const BrdState *entry = entryOf(rows_.at(row));
        if (!entry) {
            removeBoardRow(row);
            continue;
        }
        auto *state = qobject_cast<BoardCardState *>(cellWidget(row, 0));
        if (!state) {
            state = new BoardCardState;
            setCellWidget(row, 0, state);
        }
        state->setStatePixmap(statePicture(entry->ST));
        fillTexts(row);
        ++row;
    }
    return QString();
}

// Returns the error text, or that of the refresh after a successful add. The || keeps
// OAM_m3gc_addbrd from being called when the gate refuses.
QString M3gTableWidget::addM3gBrd(int m3gcNo, const M3GBRD &brd)
{
    // The board is the tree's, which showed its node as the model held it
    // then: a node changed since gives nothing of the old one to the unit.
    // The gate holds the call to the unit only.
    if (!RuvMcGate::mayWrite({RuvUnit::Node, brd.nodeno}) || OAM_m3gc_addbrd(static_cast<unsigned char>(m3gcNo & 0xFF), brd) != 0)
        return tr("Error:failed to M3GC[%1] add board[%2:%3]![%4]\n")
            .arg(QString::number(m3gcNo), QString::number(brd.nodeno), QString::number(brd.brdno), failureReason());
    // Before the first row that sorts after it; rows a refresh appended
    // stay where they are.
    const auto at = std::find_if(rows_.begin(), rows_.end(), [&](const M3GBRD &row) { return before(brd, row); });
    // With rows 1:1, 1:3 and 2:1, board 1:2 goes in at index 1; if no row sorts after it, it is
    // appended. The refresh then sets the real picture, or removes the row if the unit does not
    // list the board.
    insertBoardRow(static_cast<int>(at - rows_.begin()), brd, statePicture(0));
    return updateTable();
}

void M3gTableWidget::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    if (draggedCards_.isEmpty())
        return;
    const QList<RuvM3gBoardCard *> cards = draggedCards_;
    // Clears the marks of an earlier drop first, on the cards and on the children of node cards,
    // since both can lead to the same board below.
    for (RuvM3gBoardCard *card : cards) {
        card->taken = false;
        if (card->isNodeCard())
            for (int i = 0; i < card->childCount(); ++i)
                if (auto *board = dynamic_cast<RuvM3gBoardCard *>(card->child(i)))
                    board->taken = false;
    }
    QString errors;
    // Optional because reads_ is null until holdTo is called; once made, the hold lasts to the end
    // of the method.
    std::optional<RuvWriteHold> hold;
    if (reads_)
        hold.emplace(*reads_);
    const auto take = [&](RuvM3gBoardCard *board) {
        if (board->taken)
            return;
        const M3GBRD brd{static_cast<uint8_t>(board->nodeNo), static_cast<uint8_t>(board->brdNo), 0};
        if (!isM3gBrdInTable(brd))
            errors += addM3gBrd(board->m3gcNo, brd);
        // Marked even after a failed add, so a board reached both through its node and on its own
        // is tried and reported once.
        board->taken = true;
    };
    for (RuvM3gBoardCard *card : cards) {
        if (card->isNodeCard()) {
            for (int i = 0; i < card->childCount(); ++i)
                if (auto *board = dynamic_cast<RuvM3gBoardCard *>(card->child(i)); board && board->isBoardCard())
                    take(board);
        } else if (card->isBoardCard()) {
            take(card);
        }
    }
    // Emptied so that a later drop does not take these boards again.
    draggedCards_.clear();
    showCollectedErrors(errors);
}

void M3gTableWidget::delActionProc(bool)
{
    // selectedIndexes gives one index per cell, so the set folds them into rows. Highest first,
    // since removing row 5 leaves row 2 where it was.
    std::set<int, std::greater<int>> selected;
    for (const QModelIndex &index : selectedIndexes())
        selected.insert(index.row());
    QString errors;
    std::optional<RuvWriteHold> hold;
    if (reads_)
        hold.emplace(*reads_);
    for (int row : selected) {
        if (row < 0 || row >= rows_.size())
            continue;
        const M3GBRD brd = rows_.at(row);
        if (OAM_m3gc_delbrd(static_cast<unsigned char>(m3gcNo_ & 0xFF), brd) != 0) {
            errors += tr("Error:failed to M3GC[%1] delete board[%2,%3]![%4]\n")
                          .arg(QString::number(m3gcNo_), QString::number(brd.nodeno), QString::number(brd.brdno),
                               failureReason());
            // A refused board keeps its row, and the remaining ones are still tried.
            continue;
        }
        removeBoardRow(row);
    }
    showCollectedErrors(errors);
}

void M3gTableWidget::mousePressEvent(QMouseEvent *event)
{
    // popup() returns at once, so the base class still handles this press and can update the
    // selection before Delete is chosen. Below the last row rowAt gives -1 and no menu opens.
    if (event->button() == Qt::RightButton && rowAt(event->pos().y()) >= 0)
        contextMenu_->popup(QCursor::pos());
    QAbstractItemView::mousePressEvent(event);
}

void M3gTableWidget::dragEnterEvent(QDragEnterEvent *event) { event->acceptProposedAction(); }

// Any drag stays welcome: what a drop takes comes from the tree's list.
void M3gTableWidget::dragMoveEvent(QDragMoveEvent *event) { event->acceptProposedAction(); }

void M3gTableWidget::dragLeaveEvent(QDragLeaveEvent *event) { QAbstractItemView::dragLeaveEvent(event); }

void M3gTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        deleteAction_->setText(tr("&Delete"));
    QTableWidget::changeEvent(event);
}
