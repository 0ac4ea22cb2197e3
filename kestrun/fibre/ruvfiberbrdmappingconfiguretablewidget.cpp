/*
 * Shows and edits a fibre map in a 192-row table, where the cells themselves are the store of the
 * values. showMap empties the table and writes the items through setRow, the operator types
 * numbers or picks a direction, and mapConfig reads the cells back into a map. kMapRanges governs
 * both ends of that path: what the typing delegates accept and what mapConfig takes. A direction
 * lives as a code in its cell's user data, and the text is derived from it. At most one direction
 * combo is open, tracked by editRow_, editColumn_ and directionCombo_.
 */
#include "ruvfiberbrdmappingconfiguretablewidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <cstring>

#include <telvord.h>

#include "widgets/ruvcodecombo.h"
#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvtableheaderview.h"

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks of kDirections, or the lookup finds no
// translation and the source text shows.
constexpr const char *kContext = "RuvFiberBrdMappingConfigureTableWidget";

const QVector<RuvCodeCombo::SourceItem> kDirections = {
    {0, QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureTableWidget", "FiberSpan-->VirtualSpan")},
    {1, QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureTableWidget", "FiberSpan<--VirtualSpan")},
    {2, QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureTableWidget", "FiberSpan<-->VirtualSpan")},
};

const char *const kHeaders[] = {
    "",
    QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureTableWidget", "FiberNo"),
    QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureTableWidget", "Board#"),
    QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureTableWidget", "Span#"),
    QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureTableWidget", "<-->"),
    QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureTableWidget", "Board#"),
    QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureTableWidget", "Span#"),
};

// The dialog's kCaptions repeat these widths by hand: 3 * 60 = 180 over the fibre columns, 160
// over the direction, 2 * 60 = 120 over the trunk columns.
constexpr int kDirectionWidth = 160;
constexpr int kColumnWidth = 60;
constexpr int kRowHeight = 25;
constexpr int kCodeRole = Qt::UserRole;
// A fibre path is shown as board 8 + path / 8, span path mod 8.
constexpr int kFirstFiberBoard = 8;
constexpr int kSpansPerBoard = 8;

// The numbers a typed column takes: what its field of the map item holds
// (a fibre path is board 8 + path / 8, span path mod 8, in 16 bits).
struct MapColumnRange {
    int column;
    int low;
    int high;
};
// Board runs to 8 + 65535 / 8 = 8199, and board 8199 with span 7 is path 8191 * 8 + 7 = 65535, so
// the two ranges together cover 16 bits exactly. The direction column has no entry because its
// value is a code, not typed text.
constexpr MapColumnRange kMapRanges[] = {
    {RuvFiberBrdMappingConfigureTableWidget::ColFiber, 0, 0xFF},
    {RuvFiberBrdMappingConfigureTableWidget::ColFiberBoard, kFirstFiberBoard, kFirstFiberBoard + 0xFFFF / kSpansPerBoard},
    {RuvFiberBrdMappingConfigureTableWidget::ColFiberSpan, 0, kSpansPerBoard - 1},
    {RuvFiberBrdMappingConfigureTableWidget::ColBoard, 0, 0xFF},
    {RuvFiberBrdMappingConfigureTableWidget::ColSpan, 0, 0xFF},
};

// A cell's whole number of its column's range; none for anything else.
std::optional<int> mapNumber(const QString &text, int column)
{
    for (const MapColumnRange &r : kMapRanges) {
        if (r.column != column)
            continue;
        // validate takes its text by non-const reference and may change it, so it works on a copy.
        // Text that is only Intermediate is refused like an invalid one.
        QString input = text;
        int pos = 0;
        if (RuvRangeValidator(r.low, r.high).validate(input, pos) != QValidator::Acceptable)
            return std::nullopt;
        return text.toInt();
    }
    return std::nullopt;
}

}  // namespace

RuvFiberBrdMappingConfigureTableWidget::RuvFiberBrdMappingConfigureTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setHorizontalHeader(new RuvTableHeaderView(Qt::Horizontal, this));
    verticalHeader()->hide();
    setColumnCount(kColumns);
    setRowCount(kRows);
    for (int c = 0; c < kColumns; ++c) {
        // The texts come later from retranslateUi; the table owns the items, and headerItems_ only
        // keeps pointers to them.
        headerItems_.append(new QTableWidgetItem);
        setHorizontalHeaderItem(c, headerItems_.last());
        setColumnWidth(c, c == ColDirection ? kDirectionWidth : kColumnWidth);
    }
    rowItems_.reserve(kRows * (kColumns - 1));
    panels_.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        setRowHeight(r, kRowHeight);
        auto *panel = new RuvSquarePanelForDisplayText;
        panel->setMinimumSize(kColumnWidth, kRowHeight);
        panels_.append(panel);
        setCellWidget(r, ColNumber, panel);
        for (int c = ColFiber; c < kColumns; ++c) {
            auto *item = new QTableWidgetItem;
            // Directions are picked, never typed.
            if (c == ColDirection)
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // Appending row by row from column 1 is what cell() counts on: row 2, column 4 is
            // index 2 * 6 + 4 - 1 = 15.
            rowItems_.append(item);
            setItem(r, c, item);
        }
    }
    // A number typed into a cell is one its field holds, never cut to fit.
    for (const MapColumnRange &r : kMapRanges)
        setItemDelegateForColumn(r.column, new RuvLineEditDelegate(
                                               [r](QLineEdit *edit) { RuvNumberEdit::limit(edit, r.low, r.high); }, this));
    setMinimumSize(600, 400);
    connect(this, &QTableWidget::cellClicked, this, &RuvFiberBrdMappingConfigureTableWidget::cellClickedProc);
    retranslateUi();
}

RuvFiberBrdMappingConfigureTableWidget::~RuvFiberBrdMappingConfigureTableWidget() = default;

RuvFiberBrdMappingConfigureTableWidget::Range RuvFiberBrdMappingConfigureTableWidget::columnRange(int column)
{
    for (const MapColumnRange &r : kMapRanges)
        if (r.column == column)
            return {r.low, r.high};
    return {0, 0};
}

QString RuvFiberBrdMappingConfigureTableWidget::directionText(int code)
{
    for (const RuvCodeCombo::SourceItem &d : kDirections)
        if (d.code == code)
            return QCoreApplication::translate(kContext, d.text);
    return QString();
}

void RuvFiberBrdMappingConfigureTableWidget::retranslateUi()
{
    for (int c = 0; c < kColumns; ++c)
        headerItems_.at(c)->setText(c == ColNumber ? QString() : tr(kHeaders[c]));
    for (int r = 0; r < kRows; ++r) {
        panels_.at(r)->label()->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        panels_.at(r)->setText(QString::number(r));
        // A direction stays what it was, in the new language.
        setDirection(r, direction(r));
    }
}

void RuvFiberBrdMappingConfigureTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

// ---- cells ---------------------------------------------------------------------------------

QString RuvFiberBrdMappingConfigureTableWidget::cellText(int row, int column) const
{
    return cell(row, column)->text();
}

std::optional<int> RuvFiberBrdMappingConfigureTableWidget::direction(int row) const
{
    // An invalid QVariant means no direction; testing the number instead would lose code 0, which
    // is FiberToVirtual.
    const QVariant code = cell(row, ColDirection)->data(kCodeRole);
    if (!code.isValid())
        return std::nullopt;
    return code.toInt();
}

void RuvFiberBrdMappingConfigureTableWidget::setDirection(int row, std::optional<int> code)
{
    QTableWidgetItem *item = cell(row, ColDirection);
    // An absent code and one outside kDirections both give an empty text, so the test below also
    // keeps *code from being read when there is none. Code 5, for example, leaves the cell blank,
    // and mapConfig skips the row.
    const QString text = code ? directionText(*code) : QString();
    // A code without a text is no direction: the row is incomplete.
    item->setData(kCodeRole, text.isEmpty() ? QVariant() : QVariant(*code));
    item->setText(text);
}

void RuvFiberBrdMappingConfigureTableWidget::clearRows()
{
    // An open combo would go on showing the old direction over the new cell.
    closeDirectionEditor();
    for (int r = 0; r < kRows; ++r) {
        for (int c = ColFiber; c < kColumns; ++c)
            if (c != ColDirection)
                cell(r, c)->setText(QString());
        setDirection(r, std::nullopt);
    }
}

void RuvFiberBrdMappingConfigureTableWidget::setRow(int row, const MapRow &values)
{
    // cell() only computes an index into rowItems_, so a row outside the table has to be turned
    // away before the first call to it.
    if (row < 0 || row >= kRows)
        return;
    if (row == editRow_)
        closeDirectionEditor();
    cell(row, ColFiber)->setText(QString::number(values.fiber));
    // Path 77 shows as board 8 + 77 / 8 = 17 and span 77 % 8 = 5; mapConfig turns them back with
    // (17 - 8) * 8 + 5 = 77.
    cell(row, ColFiberBoard)->setText(QString::number(kFirstFiberBoard + values.loPath / kSpansPerBoard));
    cell(row, ColFiberSpan)->setText(QString::number(values.loPath % kSpansPerBoard));
    setDirection(row, values.direction);
    cell(row, ColBoard)->setText(QString::number(values.board));
    cell(row, ColSpan)->setText(QString::number(values.span));
}

void RuvFiberBrdMappingConfigureTableWidget::showMap(const FIBER_MAP_CONFIG &map)
{
    clearRows();
    // A count above 192 is capped, as there is no row for the rest.
    const int items = std::min<int>(map.ItemNum, kRows);
    for (int i = 0; i < items; ++i) {
        const FIBER_MAP_INFO item = map.Items[i];
        setRow(i, {item.FiberNo, item.LoPathNo, item.StreamDir, item.VTrunkBrdNo, item.SpanNo});
    }
}

FIBER_MAP_CONFIG RuvFiberBrdMappingConfigureTableWidget::mapConfig() const
{
    FIBER_MAP_CONFIG map;
    std::memset(&map, 0, sizeof map);
    int items = 0;
    for (int r = 0; r < kRows; ++r) {
        // A row goes whole or not at all: every number whole and in its
        // field's range, and a direction.
        std::optional<int> n[kColumns];
        bool complete = true;
        // n is indexed by column. The tests here and below ask whether a value is present, not
        // whether it is nonzero, so fibre 0 and direction code 0 count as filled in.
        for (const MapColumnRange &range : kMapRanges) {
            n[range.column] = mapNumber(cellText(r, range.column), range.column);
            complete = complete && n[range.column];
        }
        const std::optional<int> dir = direction(r);
        if (!complete || !dir)
            continue;
        const int path = (*n[ColFiberBoard] - kFirstFiberBoard) * kSpansPerBoard + *n[ColFiberSpan];
        if (path > 0xFFFF)
            continue;
        // Items are packed: with only rows 0 and 5 complete they become items 0 and 1, so a later
        // showMap puts them in rows 0 and 1.
        FIBER_MAP_INFO &item = map.Items[items++];
        item.FiberNo = static_cast<uint8_t>(*n[ColFiber]);
        item.LoPathNo = static_cast<uint16_t>(path);
        item.StreamDir = static_cast<uint8_t>(*dir);
        item.VTrunkBrdNo = static_cast<uint8_t>(*n[ColBoard]);
        item.SpanNo = static_cast<uint8_t>(*n[ColSpan]);
    }
    map.ItemNum = static_cast<uint8_t>(items);
    return map;
}

// ---- picking a direction -----------------------------------------------------------------

void RuvFiberBrdMappingConfigureTableWidget::cellClickedProc(int row, int column)
{
    if (column != ColDirection)
        return;
    // The old combo has to go while editRow_ still names its row; after the next line it could no
    // longer be found.
    closeDirectionEditor();
    editRow_ = row;
    editColumn_ = ColDirection;

    auto *combo = new RuvCodeCombo(this);
    QPalette palette(Qt::cyan);
    palette.setColor(QPalette::Active, QPalette::Base, QColor(85, 255, 255));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(85, 255, 255));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    combo->setPalette(palette);
    combo->setSourceItems(kContext, kDirections);
    connect(combo, &RuvCodeCombo::choiceChanged, this, &RuvFiberBrdMappingConfigureTableWidget::currentIndexChangedProc);
    // Set, like editRow_, before selectCode, because currentIndexChangedProc reads both to store
    // the choice in the cell.
    directionCombo_ = combo;
    // The clicked cell takes "both ways" at once, whatever it held.
    combo->selectCode(BothWays);
    setCellWidget(row, ColDirection, combo);
    combo->showPopup();
}

void RuvFiberBrdMappingConfigureTableWidget::currentIndexChangedProc()
{
    // removeCellWidget deletes the combo later, not at once, so directionCombo_ can outlive the
    // closing for a moment; an editRow_ of -1 then stops a late signal from writing to a row.
    if (!directionCombo_ || editRow_ < 0)
        return;
    setDirection(editRow_, directionCombo_->code());
}

void RuvFiberBrdMappingConfigureTableWidget::mousePressEvent(QMouseEvent *event)
{
    // The combo goes at the next press anywhere in the table; its choice stays.
    closeDirectionEditor();
    if (event->button() == Qt::RightButton)
        return;
    // A right press does not get here: it closes the combo but leaves the selection and the
    // current cell as they are.
    QTableWidget::mousePressEvent(event);
}

void RuvFiberBrdMappingConfigureTableWidget::closeDirectionEditor()
{
    // With no combo open editRow_ is -1 and nothing is removed, so callers need no check of their
    // own.
    if (editRow_ >= 0)
        removeCellWidget(editRow_, editColumn_);
    editRow_ = -1;
    editColumn_ = -1;
}
