/*
 * Shows the spans of a batch CIC group setup as table rows and edits the selected ones through a
 * dialog. The records belong to the parent dialog; table row 0 holds the headings, so table row r
 * stands for record r - 1. The opener names the page first and the stack after it. A mouse press
 * notes the row, the release takes the selection, and the right button opens the editor preset
 * from the pressed row. OK and Default write the editor's values to the selected rows, Clear
 * blanks them or marks them X; nothing is sent to a board here.
 */
#include "ruvss7brdsignalstackbatchcicgroupconfigtablewidget.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "ruv.h"
#include "ss7/ruvss7brdsignalstackbatchcicgroupconfigwidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvdialog.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvsquarepanel.h"

namespace {

using Row = BATCH_CIC_ROW_INFO;

// Has to match the context in the QT_TRANSLATE_NOOP entries below, since translations are looked
// up by context and source text.
constexpr const char *kContext = "RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget";

// One heading in table row 0, placed by its column and not by its position in the list.
struct HeaderPanel {
    int column;
    const char *text;
    int minimumWidth;  // 0: none set
};
const HeaderPanel kPanels[RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::kHeaderPanels] = {
    {Row::kMark, "", 0},
    {Row::kCid, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "CID"), 35},
    {Row::kSid, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "SID"), 35},
    {Row::kNode, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "N"), 35},
    {Row::kBoard, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "B"), 35},
    {Row::kSpan, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "S"), 35},
    {Row::kBaseCic, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "BC"), 35},
    // One panel over the three point-code columns.
    {Row::kDpc1, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "            DPC"), 105},
    {Row::kUserPart, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "UP"), 35},
    {Row::kTypeControl, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "TC"), 35},
    {Row::kContCheck, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "CR"), 35},
    {Row::kSs7, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "@SS7"), 99},
};

// The editor's labels in layout order.
enum Label { kSidLabel, kNodeLabel, kBoardLabel, kSpanLabel, kCidLabel, kDpcLabel, kBcLabel, kUpLabel, kTcLabel,
             kCrLabel, kLabels };
// Indexed by Label, so both lists must keep the same order. The leading space in " UP" is part of
// the translation key.
const char *const kLabelTexts[kLabels] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "SID"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "N"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "B"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "S"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "CID"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "DPC"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "BC"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", " UP"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "TC"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "CR"),
};

// Indexed like buttons_, so the order must follow kClear, kDefault, kCancel, kOk.
const char *const kEditorButtonTexts[RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::kEditorButtons] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "Clear"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "Default"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "Cancel"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "OK"),
};

// The codes are the numbers the table's columns hold.
const QVector<RuvCodeCombo::SourceItem> kUserParts = {
    {0, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "ISUP user")},
    {1, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "TUP user")},
};
// presetEditor accepts 0 to 4 from a cell, so a further code here needs that range widened as
// well.
const QVector<RuvCodeCombo::SourceItem> kTypeControls = {
    {0, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "Incoming")},
    {1, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "Outgoing")},
    {2, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "Bothway circuit")},
    {3, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "CIC Controlled")},
    {4, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "CIC Controlling")},
};
const QVector<RuvCodeCombo::SourceItem> kContChecks = {
    {0, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "CIC Control Req Unavailable")},
    {1, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget", "CIC Control Req Available")},
};
// These defaults preset the boxes when the editor is built and step in again in presetEditor for a
// cell without a usable code.
constexpr int kDefaultUserPart = 0;
constexpr int kDefaultTypeControl = 2;  // bothway
constexpr int kDefaultContCheck = 0;

// The read-only ones show the node, board and span of the pressed row, which the editor does not
// change.
QLineEdit *narrowEdit(QWidget *parent, bool readOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setMaximumWidth(30);
    edit->setReadOnly(readOnly);
    return edit;
}

// A cell's number, when it holds one.
std::optional<int> numberIn(const QTableWidgetItem *cell)
{
    // ok stays false for a null cell and for empty or non-numeric text, so callers can tell "no
    // number" from a real 0, which is a possible id.
    bool ok = false;
    const int v = cell ? cell->text().toInt(&ok) : 0;
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

// dialog_ is null if the parent is another kind of widget. record() then finds no rows, and
// applying or clearing does nothing.
RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget(QWidget *parent)
    : QTableWidget(parent), dialog_(qobject_cast<RuvSS7BrdSignalStackBatchCICGroupConfigWidget *>(parent))
{
    setColumnCount(Row::kColumns);
    // Row 0 takes the place of the hidden header, so records start at table row 1.
    setRowCount(1);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // What a row shows comes from its record (the editor fills both): a
    // cell typed into in place would show what the save never writes.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setColumnWidth(Row::kMark, 30);
    // Three of these columns at 35 make the 105 given to the DPC panel.
    for (int c = Row::kCid; c <= Row::kContCheck; ++c)
        setColumnWidth(c, 35);
    setRowHeight(0, 20);
    for (const HeaderPanel &p : kPanels) {
        auto *panel = new RuvSquarePanelForDisplayText(this);
        if (p.minimumWidth > 0)
            panel->setMinimumWidth(p.minimumWidth);
        panels_[p.column] = panel;
        setCellWidget(0, p.column, panel);
    }
    // Relies on the three point-code columns being neighbours, as do the loops that use kDpc1 + f.
    setSpan(0, Row::kDpc1, 1, 3);
    // Has to come before retranslateUi, which writes to the editor's title, labels and buttons.
    buildEditor();
    retranslateUi();
}

RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::~RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget() = default;

void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::buildEditor()
{
    // A child of the table: it goes with it and is modal to its window.
    editor_ = new RuvDialog(this, Qt::Dialog);
    for (int l = 0; l < kLabels; ++l)
        labels_[l] = new QLabel(editor_);
    for (int b = 0; b < kEditorButtons; ++b)
        buttons_[b] = new QPushButton(editor_);
    sid_ = new RuvCodeCombo(editor_);
    sid_->setMinimumWidth(80);
    cid_ = new RuvCodeCombo(editor_);
    cid_->setMinimumWidth(80);
    nodeEdit_ = narrowEdit(editor_, true);
    boardEdit_ = narrowEdit(editor_, true);
    spanEdit_ = narrowEdit(editor_, true);
    // The reference to the pointer lets the loop store each new field in dpc_ itself.
    for (QLineEdit *&edit : dpc_) {
        edit = narrowEdit(editor_, false);
        edit->setText(QStringLiteral("0"));
    }
    // Until a stack's format is known, the widest any format allows.
    RuvNumberEdit::limitPointCode(dpc_, -1);
    baseCic_ = new QLineEdit(editor_);
    RuvNumberEdit::limit(baseCic_, 0, 65535);
    userPart_ = new RuvCodeCombo(editor_);
    typeControl_ = new RuvCodeCombo(editor_);
    contCheck_ = new RuvCodeCombo(editor_);
    // Filled and preset once; a language change re-translates them and
    // keeps what the operator chose.
    userPart_->setSourceItems(kContext, kUserParts);
    userPart_->selectCode(kDefaultUserPart);
    typeControl_->setSourceItems(kContext, kTypeControls);
    typeControl_->selectCode(kDefaultTypeControl);
    contCheck_->setSourceItems(kContext, kContChecks);
    contCheck_->selectCode(kDefaultContCheck);

    auto *first = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(labels_[kSidLabel]), static_cast<QWidget *>(sid_),
                       static_cast<QWidget *>(labels_[kNodeLabel]), static_cast<QWidget *>(nodeEdit_),
                       static_cast<QWidget *>(labels_[kBoardLabel]), static_cast<QWidget *>(boardEdit_),
                       static_cast<QWidget *>(labels_[kSpanLabel]), static_cast<QWidget *>(spanEdit_)})
        first->addWidget(w);
    first->addStretch();
    first->addWidget(buttons_[kClear]);
    auto *second = new QHBoxLayout;
    second->addWidget(labels_[kCidLabel]);
    second->addWidget(cid_);
    second->addWidget(labels_[kDpcLabel]);
    for (QLineEdit *edit : dpc_)
        second->addWidget(edit);
    second->addWidget(labels_[kBcLabel]);
    second->addWidget(baseCic_);
    second->addStretch();
    auto *third = new QHBoxLayout;
    // No stretch factors: they would share the row out below the boxes' texts.
    third->addWidget(labels_[kUpLabel]);
    third->addWidget(userPart_);
    third->addStretch();
    third->addWidget(labels_[kTcLabel]);
    third->addWidget(typeControl_);
    third->addWidget(labels_[kCrLabel]);
    third->addWidget(contCheck_);
    auto *fourth = new QHBoxLayout;
    fourth->addStretch();
    fourth->addWidget(buttons_[kDefault]);
    fourth->addWidget(buttons_[kCancel]);
    fourth->addWidget(buttons_[kOk]);
    auto *layout = new QVBoxLayout(editor_);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addLayout(third);
    layout->addLayout(fourth);

    connect(buttons_[kClear], &QPushButton::clicked, this, &RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::clearBntProc);
    connect(buttons_[kDefault], &QPushButton::clicked, this, &RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::defaultBntProc);
    connect(buttons_[kCancel], &QPushButton::clicked, this, &RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::cancelBntProc);
    connect(buttons_[kOk], &QPushButton::clicked, this, &RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::okBntProc);
    // Nothing is filled in from a box that shows no item.
    const QVector<RuvCodeCombo *> boxes = {sid_, cid_, userPart_, typeControl_, contCheck_};
    // Both gates watch the same boxes because OK and Default both end in applyEditor, which reads
    // them. Clear and Cancel use none of these values and are not gated.
    okGate_ = new RuvSetGate(buttons_[kOk], boxes, this);
    defaultGate_ = new RuvSetGate(buttons_[kDefault], boxes, this);
    // An empty field would be read as 0.
    for (RuvSetGate *gate : {okGate_, defaultGate_})
        RuvNumberEdit::requireComplete(gate, {baseCic_, dpc_[0], dpc_[1], dpc_[2]});
}

void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::retranslateUi()
{
    editor_->setWindowTitle(tr("CIC Group of the Selected Spans"));
    // The mark column has an empty source text, so it gets an empty string directly and not
    // through tr().
    for (const HeaderPanel &p : kPanels)
        panels_[p.column]->setText(p.text[0] ? tr(p.text) : QString());
    for (int l = 0; l < kLabels; ++l)
        labels_[l]->setText(tr(kLabelTexts[l]));
    for (int b = 0; b < kEditorButtons; ++b)
        buttons_[b]->setText(tr(kEditorButtonTexts[b]));
}

void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

// ---- Page and stack ------------------------------------------------------------------

SS7_STACK_INFO *RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::findStack(const RuvSS7BrdSignalStackCfgTabPage *page, int stackId)
{
    if (!page)
        return nullptr;
    // The result points into the page's list, which keeps ownership. There is no break in the
    // loop: if two stacks had the same id, the last would be returned.
    SS7_STACK_INFO *found = nullptr;
    for (const auto &stack : page->stackList())
        if (stack->stackId == stackId)
            found = stack.get();
    return found;
}

// Looks the stack up by id on each call and keeps no pointer, so a change in the page's stack list
// cannot leave a stale one behind. Null means that no stack was named or that the page no longer
// lists it.
SS7_STACK_INFO *RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::currentStack() const
{
    return currentStackId_ ? findStack(page_, *currentStackId_) : nullptr;
}

// Has to run before currentStackIdProc, which ignores ids while no page is set.
void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::stackConfigureWidgetProc(const RuvSS7BrdSignalStackCfgTabPage *page)
{
    page_ = page;
    // A new opening: the stack is the one the tree names next.
    currentStackId_.reset();
}

// An id the page does not list is ignored and leaves the earlier choice in place.
void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::currentStackIdProc(int id)
{
    if (page_ && findStack(page_, id))
        currentStackId_ = id;
}

// ---- Mouse ----------------------------------------------------------------------------

BATCH_CIC_ROW_INFO *RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::record(int row) const
{
    // With three records, table rows 1 to 3 give entries 0 to 2; row 0, row 4 and the -1 of rowAt
    // give null. The pointer leads into the dialog's vector, so it must not be kept across a
    // change of that list.
    if (!dialog_ || row < 1)
        return nullptr;
    std::vector<Row> &rows = dialog_->rowList();
    return row - 1 < static_cast<int>(rows.size()) ? &rows[row - 1] : nullptr;
}

// The selection model lists cells, and whole rows are selected, so a row turns up once per
// selected column and is kept only the first time. applyEditor hands out ids in the order stored
// here.
void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::takeSelection()
{
    selectedRows_.clear();
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (!selectedRows_.contains(index.row()))
            selectedRows_.append(index.row());
}

void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::mousePressEvent(QMouseEvent *event)
{
    // rowAt gives -1 below the last row, and the release then opens no editor. The pressed row,
    // not the one under the release, presets the editor.
    pressRow_ = rowAt(event->pos().y());
    QTableWidget::mousePressEvent(event);
}

void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Copied now because the buttons act later on this list, whatever becomes of the visible
    // selection while the editor is open.
    takeSelection();
    // Pressing the heading row, or having no current stack, still opens the editor but skips the
    // preset, so it shows what it held before.
    if (pressRow_ >= 0 && event->button() == Qt::RightButton) {
        if (dialog_ && currentStack() && page_ && pressRow_ >= 1)
            presetEditor(pressRow_);
        editor_->move(QCursor::pos() - QPoint(200, 50));
        editor_->hide();
        // open() returns at once, so the base class finishes the release while the editor is up;
        // the work is done later by the button slots.
        editor_->open();
    }
    QTableWidget::mouseReleaseEvent(event);
}

// Fills the editor from one row, though applying it writes to each selected row. Cells that hold a
// value win; empty ones give way to the current stack, the lowest free id, a base CIC of 1 and the
// default codes.
void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::presetEditor(int row)
{
    const Row *r = record(row);
    if (!r)
        return;
    nodeEdit_->setText(QString::number(r->node));
    boardEdit_->setText(QString::number(r->board));
    spanEdit_->setText(QString::number(r->span));

    QVector<int> stackIds;
    if (page_)
        for (const auto &stack : page_->stackList())
            stackIds.append(stack->stackId);
    sid_->setNumbers(stackIds);
    // An empty SID cell falls back to the current stack, while text that is not a number selects
    // nothing.
    const SS7_STACK_INFO *current = currentStack();
    // -1: no stack to show.
    const int sid = r->cells[Row::kSid]->text().isEmpty() ? (current ? int(current->stackId) : -1)
                                                          : numberIn(r->cells[Row::kSid]).value_or(-1);
    if (sid >= 0)
        sid_->selectCode(sid);
    else
        sid_->selectNone();

    if (!r->cells[Row::kCid]->text().isEmpty()) {
        // The row's own id, first when the list lacks it.
        const std::optional<int> id = numberIn(r->cells[Row::kCid]);
        // If the box lists 4 and 7 and the row shows 2, the list becomes 2, 4, 7 with 2 chosen.
        // Without this, the row's own id could not be selected.
        if (id && cid_->indexOfCode(*id) < 0) {
            QVector<RuvCodeCombo::Item> items{{*id, QString::number(*id)}};
            for (int i = 0; i < cid_->count(); ++i)
                items.append({cid_->itemData(i).toInt(), cid_->itemText(i)});
            cid_->setItems(items);
        }
        if (id)
            cid_->selectCode(*id);
        else
            cid_->selectNone();
    } else {
        // Every id neither the stack holds (whether a row shows it or not)
        // nor a row shows; the lowest first. Without the stack's list none.
        const std::optional<QSet<int>> held = heldIds(dialog_->rowList());
        QVector<int> free;
        // With 0, 1 and 3 held, the free list starts 2, 4, 5 and the box shows 2. Testing held in
        // the condition keeps the list empty when the stack's groups are unknown.
        for (int id = 0; held && id < kFreeIds; ++id)
            if (!held->contains(id))
                free.append(id);
        cid_->setNumbers(free);
        if (free.isEmpty())
            cid_->selectNone();
        else
            cid_->selectCode(free.first());
    }

    const SS7_STACK_INFO *stack = currentStack();
    // -1 stands for an unknown format and leaves the widest limits in force.
    RuvNumberEdit::limitPointCode(dpc_, stack ? stack->dpcLen : -1);
    // The three parts are taken together or not at all: 3, empty, 5 shows as 0, 0, 0.
    const bool dpcComplete = !r->cells[Row::kDpc1]->text().isEmpty() && !r->cells[Row::kDpc2]->text().isEmpty() &&
                             !r->cells[Row::kDpc3]->text().isEmpty();
    for (int f = 0; f < 3; ++f)
        dpc_[f]->setText(dpcComplete ? r->cells[Row::kDpc1 + f]->text() : QStringLiteral("0"));
    const QString baseCic = r->cells[Row::kBaseCic]->text();
    baseCic_->setText(baseCic.isEmpty() ? QStringLiteral("1") : baseCic);
    // Text other than exactly "1" gives the default; the continuity check below follows the same
    // rule.
    userPart_->selectCode(r->cells[Row::kUserPart]->text() == QLatin1String("1") ? 1 : kDefaultUserPart);
    const std::optional<int> tc = numberIn(r->cells[Row::kTypeControl]);
    // A cell with 3 selects 3; 7, -1 or an empty cell selects 2, bothway.
    typeControl_->selectCode(tc && *tc >= 0 && *tc <= 4 ? *tc : kDefaultTypeControl);
    contCheck_->selectCode(r->cells[Row::kContCheck]->text() == QLatin1String("1") ? 1 : kDefaultContCheck);
}

// No value means the ids in use cannot be known, for want of a stack or of its group list. That
// differs from an empty set, which would declare every id free, so callers must stop and not treat
// it as empty.
std::optional<QSet<int>> RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::heldIds(const std::vector<Row> &rows) const
{
    const SS7_STACK_INFO *stack = currentStack();
    if (!stack)
        return std::nullopt;
    std::optional<QSet<int>> held = RuvSS7BrdSignalStackBatchCICGroupConfigWidget::stackGroupIds(*stack);
    if (!held)
        return std::nullopt;
    // A row marked X still counts, because clearBntProc leaves its CID in place; a blanked row has
    // no number there and drops out.
    for (const Row &row : rows)
        if (const std::optional<int> id = numberIn(row.cells[Row::kCid]))
            held->insert(*id);
    return held;
}

// ---- Editor buttons --------------------------------------------------------------------

void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::applyEditor()
{
    // Targets, held ids and new ids are all worked out before the first cell is written, so each
    // early return leaves the table as it was.
    const SS7_STACK_INFO *stack = currentStack();
    if (!dialog_ || !stack)
        return;
    // The header row and rows past the list are skipped without counting.
    QVector<Row *> targets;
    for (int r : std::as_const(selectedRows_))
        if (Row *row = record(r); row && !targets.contains(row))
            targets.append(row);
    // From the chosen id up, each row the next id neither the stack nor
    // another row holds: a held id would replace that group at the save.
    std::vector<Row> others;
    // The targets' own cells are about to be overwritten, so their ids do not count as taken here.
    // An id the stack itself holds stays taken, since heldIds adds the stack's groups.
    for (Row &other : dialog_->rowList())
        if (!targets.contains(&other))
            others.push_back(other);
    const std::optional<QSet<int>> listed = heldIds(others);
    if (!listed)
        return;  // the stack's groups are unknown: no id is known free
    const QSet<int> &held = *listed;
    QVector<int> ids;
    // With 5 chosen, three target rows and 6 held, the rows get 5, 7 and 8. Without targets the
    // loop does not run.
    for (int id = cid_->codeOr(0); ids.size() < targets.size(); ++id) {
        // kLastCicGroupId itself can still be given out. Running past it refuses the whole
        // selection, so no row is left numbered while others are not.
        if (id > kLastCicGroupId) {
            errorMsgBoxText(tr("Error: no free CIC group id from %1 up for every selected row !")
                                .arg(cid_->codeOr(0)));
            return;
        }
        if (!held.contains(id))
            ids.append(id);
    }
    int baseCic = baseCic_->text().toInt();
    // A box without a chosen item leaves the cell's text unchanged.
    const auto setCode = [](QTableWidgetItem *cell, const RuvCodeCombo *combo) {
        if (const std::optional<int> code = combo->code())
            cell->setText(QString::number(*code));
    };
    for (int i = 0; i < targets.size(); ++i) {
        Row *row = targets[i];
        const int id = ids[i];
        // Takes back an earlier X from clearBntProc, so a row that was cleared and then edited is
        // no longer down for deletion.
        row->marked = 0;
        row->cells[Row::kMark]->setText(QStringLiteral("*"));
        setCode(row->cells[Row::kSid], sid_);
        row->cells[Row::kCid]->setText(QString::number(id));
        row->cells[Row::kBaseCic]->setText(QString::number(baseCic));
        for (int f = 0; f < 3; ++f)
            row->cells[Row::kDpc1 + f]->setText(dpc_[f]->text());
        setCode(row->cells[Row::kUserPart], userPart_);
        setCode(row->cells[Row::kTypeControl], typeControl_);
        setCode(row->cells[Row::kContCheck], contCheck_);
        // Node 2 and board 1 show as "@(2.1)".
        row->cells[Row::kSs7]->setText(
            QStringLiteral("@(%1.%2)").arg(int(stack->ss7Brd.nodeNo)).arg(int(stack->ss7Brd.brdNo)));
        // The base CIC rises by 32 for each row written: starting from 1, three rows get 1, 33 and
        // 65.
        baseCic += 32;
    }
}

// Closing comes first, so an error box from applyEditor appears with the editor already gone. The
// editor is reused and not destroyed, so its fields can still be read.
void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::okBntProc(bool)
{
    editor_->accept();
    applyEditor();
}

// Applies the values standing in the editor, just as OK does; it does not put the default codes
// back first. Only the way the dialog ends differs.
void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::defaultBntProc(bool)
{
    editor_->close();
    applyEditor();
}

void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::cancelBntProc(bool) { editor_->reject(); }

// Works on the rows taken at the last mouse release and ignores the editor's fields. The editor
// closes even when there is no stack or no record to clear.
void RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget::clearBntProc(bool)
{
    editor_->close();
    if (!dialog_ || !currentStack())
        return;
    for (int r : std::as_const(selectedRows_)) {
        Row *row = record(r);
        if (!row)
            continue;
        if (row->configured) {
            // Kept whole, so the save can delete the group.
            row->cells[Row::kMark]->setText(QStringLiteral("X"));
            row->marked = 1;
            continue;
        }
        // Node, board and span keep their text, since they say which span the row stands for.
        // Emptying the CID makes that id free again for heldIds, unless the stack or another row
        // holds it.
        for (int c : {int(Row::kMark), int(Row::kCid), int(Row::kSid)})
            row->cells[c]->setText(QString());
        for (int c = Row::kBaseCic; c <= Row::kSs7; ++c)
            row->cells[c]->setText(QString());
    }
}
