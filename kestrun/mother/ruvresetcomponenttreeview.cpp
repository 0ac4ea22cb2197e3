/*
 * Lists a node's components from a fixed table of row ranges and resets the selected ones or the
 * whole node. The table gives each row its two texts and its component number. A selection change
 * rebuilds selected_, which holds component numbers rather than rows, and resetActionProc() works
 * from that list after a confirmation. The menu actions and outside callers use the same two reset
 * slots, and nodeNo_ must be set before either runs.
 */
#include "ruvresetcomponenttreeview.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>

#include <telvord.h>

#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvwritereport.h"

namespace {

// Row ranges of the list: texts with %1 (and %2) and how a row maps to its
// component number.
struct RowRange {
    int first;
    int last;
    // Both texts are kept untranslated; filled() translates them at each use, so the table can
    // stay constant while the language changes.
    const char *component;
    const char *position;
    int numberBase;  // %1 = row - numberBase (spans: (row - base) / 8 and mod 8)
    int componentOffset;  // component = row + offset; -1 marks rows that reset nothing
    bool span;
};

// Ranges include both ends and do not overlap. Row 6 lies in 5 to 8, so its %1 is 6 - 5 = 1 and
// its component 6 + 11 = 17. Row 45 is a span: 45 - 30 = 15 gives SPAN[1.7] and component 45 + 98
// = 143. No two rows may lead to the same component, since componentName() searches backwards from
// the number.
constexpr RowRange kRanges[] = {
    {0, 0, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Mother Borad"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Mother Borad"), 0, 0, false},
    {1, 1, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Matrix"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "16 x 16 Matrix"), 0, 0, false},
    {2, 2, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Timing System"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Stratum 3, Stratum 4 Enhanced and Stratum 4 Timing System"), 0, 0,
     false},
    {3, 3, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Fiber Optic Trunk Interface Board"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Fiber Optic Trunk Interface Board on the rear I/O Board"), 0, 0,
     false},
    {4, 4, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "BITS"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "BITS(Building Integrated Timing Supply)"), 0, 0, false},
    {5, 8, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Signaling Borad%1"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Signaling Borad On  the rear Board SLOT%1"), 5, 11, false},
    {9, 11, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Mother Borad Ethernet Switch%1"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Mother Borad 10/100Mb Ethernet Switch%1"), 9, 11, false},
    {12, 13, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Expansion Borad Ethernet Switch%1"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Expansion Borad 10/100Mb Ethernet Switch%1"), 11, 11, false},
    {14, 21, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "MB DSP/XOIP Daughter Board%1"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "DSP/XOIP Daughter Board On the Mother Board%1"), 14, 18, false},
    {22, 29, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "EB DSP/XOIP Daughter Board%1"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "DSP/XOIP Daughter Board On the Expansion Board%1"), 22, 18, false},
    {30, 93, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "SPAN[%1.%2]"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "E1/T1/J1 SPANs[%1.%2]"), 30, 98, true},
    {94, 94, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Analog Borad"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "Analog Borad"), 0, -1, false},
    {95, 95, QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "signal process module"),
     QT_TRANSLATE_NOOP("RuvResetComponentTreeView", "signal process module"), 0, -1, false},
};

const RowRange *rangeOf(int row)
{
    for (const RowRange &r : kRanges)
        if (row >= r.first && row <= r.last)
            return &r;
    // Reached by rows 96 to 99, which the model has but the table does not cover; callers must
    // test for null.
    return nullptr;
}

QString filled(const RowRange &r, int row, const char *source)
{
    const QString text = RuvResetComponentTreeView::tr(source);
    // Each arg() fills the lowest marker left, so the first call sets the board in %1 and the
    // second the span in %2.
    if (r.span)
        return text.arg((row - r.numberBase) / 8).arg((row - r.numberBase) % 8);
    // Texts of single-row ranges have no marker, and arg() on such a text would only log a
    // warning.
    if (r.first == r.last)
        return text;
    return text.arg(row - r.numberBase);
}

}  // namespace

RuvResetComponentTreeView::RuvResetComponentTreeView(QWidget *parent) : QTreeView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The node's components as read: chosen, never typed into.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new QStandardItemModel(kRows, 3, this);
    setModel(model_);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setMinimumSize(650, 300);
    menu_ = new QMenu(this);
    resetAction_ = new QAction(this);
    resetAllAction_ = new QAction(this);
    menu_->addAction(resetAction_);
    menu_->addAction(resetAllAction_);
    // Must follow setModel(), which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RuvResetComponentTreeView::rebuildSelected);
    connect(resetAction_, &QAction::triggered, this, &RuvResetComponentTreeView::resetActionProc);
    connect(resetAllAction_, &QAction::triggered, this, &RuvResetComponentTreeView::resetAllActionProc);
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) { popupContextMenu(viewport()->mapToGlobal(at)); });
    retranslateUi();
}

int RuvResetComponentTreeView::componentOfRow(int row)
{
    const RowRange *r = rangeOf(row);
    // Rows 94 and 95 are listed with their texts but have offset -1, so they end here like a row
    // outside the table.
    if (!r || r->componentOffset < 0)
        return -1;
    return row + r->componentOffset;
}

void RuvResetComponentTreeView::retranslateUi()
{
    model_->setHorizontalHeaderLabels({tr("No"), tr("Component"), tr("Position")});
    for (int row = 0; row < kRows; ++row) {
        const RowRange *r = rangeOf(row);
        // Such a row stays in the list with empty cells.
        if (!r)
            continue;
        model_->setData(model_->index(row, 0), QString::number(row), Qt::EditRole);
        model_->setData(model_->index(row, 1), filled(*r, row, r->component), Qt::EditRole);
        model_->setData(model_->index(row, 2), filled(*r, row, r->position), Qt::EditRole);
    }
    resetAction_->setText(tr("&Reset"));
    resetAllAction_->setText(tr("Reset &All"));
    // Comes last because it measures the header and cell texts just set.
    fitColumns();
}

// Each column at least as wide as it always was, and as wide as its widest
// text in the language now shown.
void RuvResetComponentTreeView::fitColumns()
{
    const QFontMetrics fm = fontMetrics();
    // Room for the style's focus frame on both sides plus 8 pixels. With a frame metric of 2 this
    // is 2 * 3 + 8 = 14, so a text 170 pixels wide needs 184 and overrides the least width of 150.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
    const int least[3] = {50, 150, 350};
    for (int c = 0; c < 3; ++c) {
        int width = least[c];
        width = std::max(width, fm.horizontalAdvance(model_->headerData(c, Qt::Horizontal).toString()) + margin);
        for (int row = 0; row < kRows; ++row)
            width = std::max(width, fm.horizontalAdvance(model_->index(row, c).data().toString()) + margin);
        setColumnWidth(c, width);
    }
}

void RuvResetComponentTreeView::rebuildSelected()
{
    selected_.clear();
    // A selected row yields one index per column, so row 7 arrives three times as component 18 and
    // is stored once. Rows that reset nothing are skipped, which means a selection on screen can
    // still leave the list empty. The order kept here is the order in which the components are
    // reset.
    for (const QModelIndex &index : selectedIndexes()) {
        const int component = componentOfRow(index.row());
        if (component >= 0 && !selected_.contains(component))
            selected_.append(component);
    }
}

void RuvResetComponentTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    // The menu is popped up without waiting for a choice, so the view still gets the release and
    // can finish its own mouse handling.
    if (event->button() == Qt::RightButton)
        popupContextMenu(QCursor::pos());
    QTreeView::mouseReleaseEvent(event);
}

void RuvResetComponentTreeView::popupContextMenu(const QPoint &globalPos) { menu_->popup(globalPos); }

QString RuvResetComponentTreeView::componentName(int component) const
{
    // Finds the row by trying each one: component 18 is met at row 7, whose text is already in the
    // current language. Callers pass numbers from selected_, which are never negative; -1 would
    // match the first row that resets nothing.
    for (int row = 0; row < kRows; ++row)
        if (componentOfRow(row) == component)
            return model_->index(row, 1).data().toString();
    return QString::number(component);
}

void RuvResetComponentTreeView::resetActionProc(bool)
{
    // A copy, because events still run while the message box is open and could rebuild selected_.
    // The question and the resets must be about the same components.
    const QList<int> chosen = selected_;
    if (chosen.isEmpty()) {
        // A fact, not a question: OK alone.
        infoMsgBoxText(tr("Nothing to reset: no component is selected."));
        return;
    }
    const QString question =
        chosen.size() == 1
            ? tr("Warning: Reset the component %1, all operation with it will be reset. Do you continue ?")
                  .arg(componentName(chosen.front()))
            : tr("Warning: Reset these %1 components, all operation with them will be reset. Do you continue ?")
                  .arg(chosen.size());
    if (warningMsgBoxText(question) != QMessageBox::Ok)
        return;
    // A refusal ends the run: the components after it are not tried.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    report.setDoneText(tr("Reset: %1"));
    QString reason;
    for (int component : chosen) {
        // The error text is fetched right after the first failed attempt and then kept, so later
        // passes of the loop do not replace the reason shown at the end.
        if (!report.attempt(componentName(component), [&] { return resetAndRegisterComponent(nodeNo_, component); }) &&
            reason.isEmpty())
            reason = errorText(OAM_sr_lasterr());
    }
    report.tell(tr("Info: Reset success !"), tr("Error: Reset failure [%1]!").arg(reason));
}

void RuvResetComponentTreeView::resetAllActionProc(bool)
{
    if (warningMsgBoxText(tr("Warning: Reset this RUV Node, all connections with MC and PRD will be lost and all commans "
                             "to this RUV Node will fail. The mother board, expand board and all Daughter boards will "
                             "be reset! Do you continue ?")) != QMessageBox::Ok)
        return;
    RuvWriteReport report;
    report.setDoneText(tr("Reset: %1"));
    // The selection plays no part here: kWholeNode goes in place of a component number, and the
    // table's own numbers end at 191. The node is noted as reset only if the call succeeded.
    if (report.attempt(tr("RUV Node[%1] with all its boards").arg(nodeNo_),
                       [this] { return OAM_mb_resetcomponent(nodeNo_, kWholeNode); }))
        addResetMotherBoardInfo(nodeNo_);
    report.tell(tr("Info: Reset success !"), tr("Error: Reset failure [%1]!").arg(errorText(OAM_sr_lasterr())));
}

void RuvResetComponentTreeView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTreeView::changeEvent(event);
}
