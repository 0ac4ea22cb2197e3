/*
 * Builds a split view for choosing reference clock sources and connects its widgets. A selection
 * in the source tree goes to the priority table, the arrow button triggers the table's update, and
 * the table reports the current source back, which the frame shows in the crystal row. Both
 * buttons follow the table's listRead state, so they stay disabled until a list has been read. The
 * list itself is the table's business; the frame only arranges, connects and labels.
 */
#include "motherboardrcsptcfgframe.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mother/ruvmotherbrdrcspttablewidget.h"
#include "mother/ruvmotherbrdrcspttreewidget.h"
#include "widgets/ruvsquarepanel.h"

MotherBoardRcsptCfgFrame::MotherBoardRcsptCfgFrame(QWidget *parent) : QFrame(parent)
{
    auto *across = new QSplitter(Qt::Horizontal, this);
    sourceTree = new RuvMotherBrdRCSPTTreeWidget(across);
    auto *right = new QSplitter(Qt::Vertical, across);
    priorityTable = new RuvMotherBrdRCSPTTableWidget(right);
    crystalTable = new QTableWidget(right);
    descriptionBox = new QGroupBox(right);
    // Both widgets are already in the splitter through their parent, and addWidget moves an
    // inserted widget to the end. Moving the tree and then the right side therefore leaves the
    // tree first.
    across->addWidget(sourceTree);
    across->addWidget(right);

    crystalTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    crystalTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With both headers hidden, the one row of 20 pixels fits within these 23, so the table looks
    // like a single line.
    crystalTable->setMaximumHeight(23);
    crystalTable->horizontalHeader()->hide();
    crystalTable->verticalHeader()->hide();
    crystalTable->setColumnCount(3);
    crystalTable->setColumnWidth(0, 30);
    crystalTable->setColumnWidth(1, 200);
    crystalTable->setColumnWidth(2, 50);
    crystalTable->setRowCount(1);
    crystalTable->setRowHeight(0, 20);
    crystalPanel = new RuvSquarePanelForDisplayText;
    crystalTable->setCellWidget(0, 0, crystalPanel);
    // The table owns the items once they are set, so crystalItems_ only borrows them for
    // retranslateUi and must not delete them. Column 0 holds the panel, so item 0 (the name) goes
    // to column 1 and item 1 (the value) to column 2.
    for (int c = 0; c < 2; ++c) {
        crystalItems_[c] = new QTableWidgetItem;
        crystalTable->setItem(0, c + 1, crystalItems_[c]);
    }
    crystalTable->selectRow(0);

    auto *legend = new QVBoxLayout(descriptionBox);
    // The loop variable refers to the array element itself, so each new label is stored in
    // legend_.
    for (QLabel *&label : legend_) {
        label = new QLabel(descriptionBox);
        legend->addWidget(label);
    }

    addButton = new QPushButton(this);
    saveButton = new QPushButton(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(across);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(saveButton, &QPushButton::clicked, this, &MotherBoardRcsptCfgFrame::saveMbRcsptSetup);
    connect(sourceTree, &RuvMotherBrdRCSPTTreeWidget::currentSelectedItemChanged, priorityTable,
            &RuvMotherBrdRCSPTTableWidget::currentSelectedItemChangedProc);
    connect(priorityTable, &RuvMotherBrdRCSPTTableWidget::currentClockSource, this,
            &MotherBoardRcsptCfgFrame::updateLocalSrystalClockSourceStatus);
    connect(addButton, &QPushButton::clicked, priorityTable, &RuvMotherBrdRCSPTTableWidget::updateTable);
    // Sources are added to a list that was read.
    for (QPushButton *b : {addButton, saveButton}) {
        // The signal reports later changes only, so the present state is applied first.
        b->setEnabled(priorityTable->listRead());
        connect(priorityTable, &RuvMotherBrdRCSPTTableWidget::listReadChanged, b, &QPushButton::setEnabled);
    }
    retranslateUi();
}

// The crystal row's items go with the frame; its table is a child.
MotherBoardRcsptCfgFrame::~MotherBoardRcsptCfgFrame() = default;

void MotherBoardRcsptCfgFrame::retranslateUi()
{
    crystalItems_[0]->setText(tr("Local Crystal"));
    crystalItems_[1]->setText(QStringLiteral("0x0"));
    crystalPanel->setText(QStringLiteral(">"));
    descriptionBox->setTitle(tr("Description"));
    legend_[0]->setText(tr("C: Currently Used Reference Clock Source"));
    legend_[1]->setText(tr("X: Reference Clock Sources in configuration table"));
    // Two dashes and an arrow head.
    addButton->setText(QStringLiteral("——>"));
    saveButton->setText(tr("Save Setting"));
}

void MotherBoardRcsptCfgFrame::updateLocalSrystalClockSourceStatus(unsigned char rcs)
{
    // Source 0 is the local crystal, matching the 0x0 in its row. An rcs of 0 shows the legend's C
    // for the source in use; another value, such as 3, shows the arrow.
    crystalPanel->setText(rcs == 0 ? QStringLiteral("C") : QStringLiteral(">"));
}

void MotherBoardRcsptCfgFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
