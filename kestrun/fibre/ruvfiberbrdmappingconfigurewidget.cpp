/*
 * Builds the mapping dialog around one table and moves maps between it and the node. Refresh and
 * both ways of showing the dialog read the map into the table, a preset fills it from presetRows,
 * and Set sends what mapConfig gathers from the cells. filled_ tells whether the table holds a
 * read map or a preset; the gate on the Set button tests it, so a change of filled_ is followed by
 * setGate_->update(). reads_ takes note of each read or preset, and both writes run under a
 * RuvWriteHold on it.
 */
#include "ruvfiberbrdmappingconfigurewidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <cstring>
#include <iterator>

#include <telvord.h>

#include "oammainwindow.h"
#include "ruv.h"
#include "ruvfiberbrdmappingconfiguretablewidget.h"
#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

using Table = RuvFiberBrdMappingConfigureTableWidget;
using MapRow = Table::MapRow;
using Editor = RuvFiberBrdMappingConfigureWidget;

struct PresetButton {
    const char *text;
    int width;
    int buttonRow;
};

// In Preset order.
const PresetButton kPresetButtons[] = {
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "DefaultFiber0"), 100, 0},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "DefaultFiber1"), 100, 0},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "DefaultFiber0/1"), 100, 0},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "Forth32E1Mix"), 100, 0},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "Back32E1Mix"), 100, 0},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "64E1Mix"), 100, 0},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "32E1AutoLoop"), 100, 1},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "DefaultMix0"), 100, 1},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "DefaultMix1"), 100, 1},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "Fiber0Access63E1Mix"), 140, 1},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "Fiber1Access63E1Mix"), 140, 1},
};
// This checks the count only; an entry out of Preset order would still compile and put the wrong
// text on a button.
static_assert(std::size(kPresetButtons) == std::size_t{Editor::kPresets});

struct Caption {
    const char *text;
    int width;
};
// Over column 0, columns 1 to 3, column 4, columns 5 and 6.
const Caption kCaptions[] = {
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "Number"), 60},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "FiberVirtualTrunk"), 180},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "TransportDirect"), 160},
    {QT_TRANSLATE_NOOP("RuvFiberBrdMappingConfigureWidget", "VirtualTrunk"), 120},
};

constexpr int kBoth = Table::BothWays;

// Fibre 0's virtual boards start at 8, fibre 1's at 19.
MapRow straight(int fiber, int loPath, int firstBoard, int k) { return {fiber, loPath, kBoth, firstBoard + k / 8, k % 8}; }

// The rows a preset fills, from row 0 on.
QVector<MapRow> presetRows(int preset)
{
    QVector<MapRow> rows;
    // Both ends are included, and rowOf gets the table row. Rows are appended, so the ranges of a
    // preset must start at 0 and leave no gap: applyPreset uses the index in the vector as the row
    // number.
    const auto add = [&](int first, int last, auto rowOf) {
        for (int r = first; r <= last; ++r)
            rows.append(rowOf(r));
    };
    switch (preset) {
    case Editor::DefaultFiber0:
    case Editor::DefaultFiber1: {
        const int fiber = preset == Editor::DefaultFiber1 ? 1 : 0;
        // Row 13 joins path 13 to board 8 + 13 / 8 = 9, span 5; the 64 rows fill boards 8 to 15.
        add(0, 63, [&](int r) { return straight(fiber, r, 8, r); });
        break;
    }
    case Editor::DefaultFiber0And1:
        add(0, 63, [](int r) { return straight(0, r, 8, r); });
        // r % 8 equals (r - 64) % 8 because 64 is a multiple of 8: row 77 is path 13 on board 19 +
        // 13 / 8 = 20, span 5.
        add(64, 127, [](int r) { return MapRow{1, r - 64, kBoth, 19 + (r - 64) / 8, r % 8}; });
        break;
    case Editor::Forth32E1Mix:
        // The fibres alternate, so each path takes two rows: rows 6 and 7 are path 3 of fibre 0
        // and of fibre 1, on spans 6 and 7 of board 8. Paths 0 to 31 are used.
        add(0, 63, [](int r) { return straight(r % 2, r / 2, 8, r); });
        break;
    case Editor::Back32E1Mix:
        add(0, 63, [](int r) { return straight(r % 2, 32 + r / 2, 8, r); });
        break;
    case Editor::Mix64E1:
        add(0, 63, [](int r) { return straight(r % 2, r / 2, 8, r); });
        // These rows go on with paths 32 to 63, since r / 2 keeps counting: row 77 is fibre 1,
        // path 38, on board 20, span 5.
        add(64, 127, [](int r) { return MapRow{r % 2, r / 2, kBoth, 19 + (r - 64) / 8, r % 8}; });
        break;
    case Editor::AutoLoop32E1:
        // Fibre 0 path k < 32 takes virtual span (8 + b, s) to (12 + b, s);
        // path k + 32 brings it back.
        add(0, 127, [](int r) {
            // Each path gets two rows, the even one on boards 8 to 11 and the odd one on boards 12
            // to 15. Row 0 feeds path 0 from span (8, 0) and row 1 takes path 0 to (12, 0); rows
            // 64 and 65 take path 32 to (8, 0) and feed it from (12, 0).
            const int k = r / 2, b = (k / 8) % 4, s = k % 8;
            const bool even = r % 2 == 0;
            const bool out = (r < 64) == even;  // rows 0-63: even rows from the virtual span
            return MapRow{0, k, out ? Table::VirtualToFiber : Table::FiberToVirtual, even ? 8 + b : 12 + b, s};
        });
        break;
    case Editor::DefaultMix0:
        // Fibre 1 takes boards 8 to 11 and fibre 0, whose rows start at 32, boards 12 to 15; both
        // use paths 32 to 63.
        add(0, 31, [](int r) { return straight(1, 32 + r, 8, r); });
        add(32, 63, [](int r) { return straight(0, r, 8, r); });
        break;
    case Editor::DefaultMix1:
        add(0, 31, [](int r) { return straight(1, r, 8, r); });
        add(32, 63, [](int r) { return straight(0, r - 32, 8, r); });
        break;
    case Editor::Fiber0Access63E1Mix:
    case Editor::Fiber1Access63E1Mix: {
        const int fiber = preset == Editor::Fiber1Access63E1Mix ? 1 : 0;
        // Only spans 0 to 3 of a board are used here, so row 13 is board 8 + 13 / 4 = 11, span 1.
        add(0, 31, [&](int r) { return MapRow{fiber, r, kBoth, 8 + r / 4, r % 4}; });
        // Stops at row 62, giving 63 rows in all; the last is path 62 on board 19 + 30 / 4 = 26,
        // span 2.
        add(32, 62, [&](int r) { return MapRow{fiber, r, kBoth, 19 + (r - 32) / 4, (r - 32) % 4}; });
        break;
    }
    default:
        break;
    }
    return rows;
}

}  // namespace

RuvFiberBrdMappingConfigureWidget::RuvFiberBrdMappingConfigureWidget(QWidget *parent) : RuvDialog(parent)
{
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &QDialog::close);
    setSizeGripEnabled(true);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    auto *captionRow = new QHBoxLayout;
    for (const Caption &caption : kCaptions) {
        auto *panel = new RuvSquarePanelForDisplayText(this);
        panel->setFrameShape(QFrame::NoFrame);
        panel->setMinimumSize(caption.width, 25);
        captions_.append(panel);
        captionRow->addWidget(panel);
    }
    captionRow->setSpacing(0);
    captionRow->addStretch();

    mappingTable_ = new RuvFiberBrdMappingConfigureTableWidget(this);

    group_ = new QGroupBox(this);
    QHBoxLayout *buttonRows[2] = {new QHBoxLayout, new QHBoxLayout};
    for (int p = 0; p < kPresets; ++p) {
        auto *button = new QPushButton(this);
        button->setFixedSize(kPresetButtons[p].width, 25);
        buttonRows[kPresetButtons[p].buttonRow]->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, p] { applyPreset(p); });
        presetButtons_.append(button);
    }
    setButton_ = new QPushButton(this);
    clearButton_ = new QPushButton(this);
    refreshButton_ = new QPushButton(this);
    buttonRows[0]->addStretch();
    buttonRows[0]->addWidget(setButton_);
    buttonRows[1]->addWidget(clearButton_);
    buttonRows[1]->addStretch();
    buttonRows[1]->addWidget(refreshButton_);
    auto *groupRows = new QVBoxLayout(group_);
    groupRows->addLayout(buttonRows[0]);
    groupRows->addLayout(buttonRows[1]);

    auto *column = new QVBoxLayout(this);
    column->addLayout(captionRow);
    column->addWidget(mappingTable_);
    column->addWidget(group_);
    column->addStretch();

    connect(clearButton_, &QPushButton::clicked, this, &RuvFiberBrdMappingConfigureWidget::clearBntProc);
    connect(setButton_, &QPushButton::clicked, this, &RuvFiberBrdMappingConfigureWidget::setBntProc);
    connect(refreshButton_, &QPushButton::clicked, this, &RuvFiberBrdMappingConfigureWidget::refreshBntProc);
    // Set waits for a read or a preset, and for a whole number in a cell
    // being typed.
    setGate_ = new RuvSetGate(setButton_, {}, this);
    setGate_->setCondition([this] { return filled_; });
    setGate_->addTable(mappingTable_);
    retranslateUi();
}

RuvFiberBrdMappingConfigureWidget::~RuvFiberBrdMappingConfigureWidget() = default;

void RuvFiberBrdMappingConfigureWidget::retranslateUi()
{
    for (int i = 0; i < captions_.size(); ++i) {
        captions_.at(i)->setText(tr(kCaptions[i].text));
        // The caption's text may be wider than the panel's first label.
        captions_.at(i)->label()->adjustSize();
    }
    setWindowTitle(tr("Fiber Mapping Configure"));
    group_->setTitle(tr("Configure"));
    for (int p = 0; p < kPresets; ++p)
        presetButtons_.at(p)->setText(tr(kPresetButtons[p].text));
    clearButton_->setText(tr("Clear"));
    setButton_->setText(tr("Set"));
    refreshButton_->setText(tr("Refresh"));
}

void RuvFiberBrdMappingConfigureWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// ---- showing -----------------------------------------------------------------------------

void RuvFiberBrdMappingConfigureWidget::open()
{
    refreshBntProc();
    QDialog::open();
}

// QWidget::show is not virtual, so the map is read first only when the call goes through this
// class.
int RuvFiberBrdMappingConfigureWidget::show()
{
    refreshBntProc();
    hide();
    setWindowState(Qt::WindowNoState);
    move(100, 100);
    QDialog::show();
    return 0;
}

// ---- the map on the MC -------------------------------------------------------------------

void RuvFiberBrdMappingConfigureWidget::refreshBntProc(bool)
{
    FIBER_MAP_CONFIG map;
    std::memset(&map, 0, sizeof map);
    // A failed read shows nothing (the table may hold another node's map)
    // and shuts Set until a read or a preset fills the table.
    // The editor's fill: Set and Clear are held to it (or to a preset).
    filled_ = reads_.fill([&] {
        return OAM_opt_getfibermapconfig(nodeNo, kReadDirection, &map, static_cast<unsigned char>(log2FileFlag)) == 0;
    });
    // Comes before the early return so that the gate follows a failed read as well.
    setGate_->update();
    if (!filled_) {
        mappingTable_->clearRows();
        return;
    }
    // Typed changes not yet set are lost here, as showMap empties the table first.
    mappingTable_->showMap(map);
}

void RuvFiberBrdMappingConfigureWidget::setBntProc(bool)
{
    // The cell being typed goes as it shows, or nothing does (the question
    // would end the typing on its own).
    if (!RuvLineEditDelegate::commitEditing(mappingTable_)) {
        // After a refused commit the current cell is taken as the one being typed: it gives the
        // row, counted from 0 as in the first column, and the range to quote.
        const int column = mappingTable_->currentColumn();
        const QTableWidgetItem *head = mappingTable_->horizontalHeaderItem(column);
        const Table::Range range = Table::columnRange(column);
        errorMsgBoxText(tr("Error: row %1's %2 typed is no whole number of %3 to %4: nothing is set!")
                            .arg(QString::number(mappingTable_->currentRow()), head ? head->text() : QString(),
                                 QString::number(range.low), QString::number(range.high)));
        return;
    }
    // The slot is public and can be called without the button, so the gate's condition is tested
    // again.
    if (!filled_)
        return;
    if (warningMsgBoxText(tr("Warning: when doing this all the configured data will be reset! do you confirm to do "
                             "this ?")) != QMessageBox::Ok)
        return;
    // Taken only after the operator agreed. Incomplete rows are missing from it, and with no
    // complete row it is a map of 0 items, the same as Clear sends.
    FIBER_MAP_CONFIG map = mappingTable_->mapConfig();
    // A named object, so the hold lasts until the function returns and covers both the write and
    // its report.
    const RuvWriteHold hold(reads_);
    const int rc = OAM_opt_setfibermapconfig(nodeNo, &map);
    RuvWriteReport::tellOne(rc, tr("Error: set fiber map config failure [%1]!"), tr("Info: set fiber map success !"));
}

void RuvFiberBrdMappingConfigureWidget::clearBntProc(bool)
{
    if (warningMsgBoxText(tr("Warning: when doing this all the configured data will be clear! do you confirm to do "
                             "this ?")) != QMessageBox::Ok)
        return;
    FIBER_MAP_CONFIG map;
    // The zeroed map has ItemNum 0: clearing is a write of an empty map, whatever the table shows.
    std::memset(&map, 0, sizeof map);
    const RuvWriteHold hold(reads_);
    const int rc = OAM_opt_setfibermapconfig(nodeNo, &map);
    RuvWriteReport::tellOne(rc, tr("Error: clear fiber map config failure [%1]!"),
                            tr("Info: clear fiber map success !"));
    // Emptied once the MC cleared its map; refused, the table stays as the
    // map the MC still holds.
    if (rc == 0)
        mappingTable_->clearRows();
}

// Fills the table only; Set writes it.
void RuvFiberBrdMappingConfigureWidget::applyPreset(int preset)
{
    // A preset carries nothing read: the node it goes to is the node as it stands now.
    reads_.markRead({RuvUnit::Node, nodeNo});
    // setRow replaces single rows only. Without this a 63-row preset over a 128-row one would
    // leave rows 63 to 127 standing, and Set would send them too.
    mappingTable_->clearRows();
    const QVector<MapRow> rows = presetRows(preset);
    for (int r = 0; r < rows.size(); ++r)
        mappingTable_->setRow(r, rows.at(r));
    filled_ = true;
    setGate_->update();
}
