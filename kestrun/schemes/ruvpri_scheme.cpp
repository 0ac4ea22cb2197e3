/*
 * Offers one row of trunk boards and one of virtual trunk boards, and provisions the ticked ones
 * as ISDN-PRI on a single side, user or network. Ticks and enabled flags are kept in groups_; the
 * slots and prepare() change them there, and showBoxes() copies them to the widgets in boxes_. The
 * node number must be set before exec(), whose call to prepare() reads that node's boards.
 * okBntProc() then builds the trunk steps, nests the fibre steps under a fibre board query, and
 * runs the list.
 */
#include "ruvpri_scheme.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ruvcheckbox.h"
#include "schemechain.h"
#include "schemesteps.h"
#include "schemewidgets.h"
#include "widgets/ruvcodecombo.h"

namespace {

using namespace schemesteps;

// Indexed by Group: box 3 of the fibre group is board 8 + 3 = 11.
constexpr int kFirstBoard[RuvPRI_Scheme::GroupCount] = {0, 8};
// Used both as boards per group and as spans per board.
constexpr int kPriBoards = 8;

}  // namespace

// Node 255 is a placeholder until updateNodeNo() is called.
RuvPRI_Scheme::RuvPRI_Scheme(QWidget *parent) : RuvSchemeDialog(parent, 255)
{
    auto *outer = new QGroupBox(this);
    auto *outerLayout = new QVBoxLayout(outer);
    priLabel_ = new QLabel(outer);
    priBoard_ = new RuvCodeCombo(outer);
    userSide_ = new QRadioButton(outer);
    networkSide_ = new QRadioButton(outer);
    // Both radio buttons have the same parent, so Qt keeps them exclusive. With one checked from
    // the start, okBntProc() can decide the side from userSide_ alone.
    userSide_->setChecked(true);
    auto *header = new QHBoxLayout;
    header->addWidget(priLabel_);
    header->addWidget(priBoard_);
    header->addWidget(userSide_);
    header->addWidget(networkSide_);
    outerLayout->addLayout(header);
    for (int g = 0; g < GroupCount; ++g) {
        // State and widget row get the same first board, so that index i means the same board in
        // groups_ and in boxes_.
        groups_[std::size_t(g)].firstBoard = kFirstBoard[g];
        auto *groupBox = new QGroupBox(outer);
        groupBoxes_[std::size_t(g)] = groupBox;
        boxes_[std::size_t(g)] = schemewidgets::boardRow(groupBox, kFirstBoard[g]);
        // Stops before kAllBox: the "All" box acts on a whole group and is connected to a slot of
        // its own below.
        for (int i = 0; i < kAllBox; ++i)
            connect(boxes_[std::size_t(g)][std::size_t(i)], &RuvCheckBox::checkStateChanged, this,
                    &RuvPRI_Scheme::boardBoxStateChanged);
        outerLayout->addWidget(groupBox);
    }
    connect(boxes_[TrunkGroup][kAllBox], &QCheckBox::stateChanged, this,
            &RuvPRI_Scheme::trunkBoardCheckBoxStateChanged);
    connect(boxes_[FiberGroup][kAllBox], &QCheckBox::stateChanged, this,
            &RuvPRI_Scheme::fiberInterface0VirtualTrunkBoardCheckBoxStateChanged);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(2);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(outer);
    layout->addLayout(buttons);

    connect(cancel_, &QPushButton::clicked, this, &RuvPRI_Scheme::cancelBntProc);
    connect(ok_, &QPushButton::clicked, this, &RuvPRI_Scheme::okBntProc);
    // OK adds the D-channels to the chosen PRI board.
    gateOk({priBoard_});
    showBoxes();
    retranslateUi();
}

RuvPRI_Scheme::~RuvPRI_Scheme() = default;

void RuvPRI_Scheme::retranslateUi()
{
    setWindowTitle(tr("PRI-E1 Scheme2"));
    priLabel_->setText(tr("ISDN-PRI board"));
    userSide_->setText(tr("User Side"));
    networkSide_->setText(tr("Network Side"));
    groupBoxes_[TrunkGroup]->setTitle(tr("TrunkBoard"));
    groupBoxes_[FiberGroup]->setTitle(tr("Fiber Virtual TrunkBoard"));
    for (auto &row : boxes_)
        row[kAllBox]->setText(tr("All"));
}

// Takes effect at the next prepare(), so it belongs before exec().
void RuvPRI_Scheme::updateNodeNo(unsigned char no) { nodeNo_ = no; }

void RuvPRI_Scheme::showBoxes()
{
    for (std::size_t g = 0; g < groups_.size(); ++g)
        schemewidgets::showRow(boxes_[g], groups_[g]);
}

// Closes every box, opens those the node's boards support, then preselects. Without the first
// pass, boxes opened for an earlier node could remain open.
void RuvPRI_Scheme::prepare()
{
    for (SchemeBoardGroup &group : groups_) {
        for (SchemeBox &box : group.boxes)
            box.enabled = false;
        group.all.enabled = false;
    }
    const SchemeNodeBoards boards = readSchemeNodeBoards(devManager(), nodeNo_);
    SchemeBoardGroup &trunk = groups_[TrunkGroup];
    // Unless both are known, the trunk row stays disabled and the PRI combo keeps what it had.
    if (boards.nodeKnown && boards.tableKnown) {
        for (int k = 0; k < kPriBoards; ++k) {
            trunk.boxes[std::size_t(k)].enabled = boards.trunk[std::size_t(k)];
            // One present board is enough to open "All": with only board 3 fitted it is still
            // enabled.
            trunk.all.enabled = trunk.all.enabled || boards.trunk[std::size_t(k)];
        }
        schemewidgets::fillBoards(priBoard_, boards.priBoards);
    }
    // The virtual boards are opened as a block of eight; the number of fibre interfaces plays no
    // part here.
    if (boards.fiberTrunk()) {
        for (SchemeBox &box : groups_[FiberGroup].boxes)
            box.enabled = true;
        groups_[FiberGroup].all.enabled = true;
    }
    // Comes after the enabling, because the preselection works on groups that already carry those
    // flags.
    groupsPreselect(trunk, groups_[FiberGroup]);
    showBoxes();
}

// Index 3 exists in both rows, so the group is found by comparing pointers. An unknown box changes
// nothing.
void RuvPRI_Scheme::boardBoxStateChanged(RuvCheckBox *box, int index, int state)
{
    for (std::size_t g = 0; g < boxes_.size(); ++g)
        if (boxes_[g][std::size_t(index)] == box) {
            groupTick(groups_[g], index, state == Qt::Checked);
            showBoxes();
            return;
        }
}

// Passes the tick on to the whole group and then repaints it; any state but Qt::Checked counts as
// an untick.
void RuvPRI_Scheme::trunkBoardCheckBoxStateChanged(int state)
{
    groupAll(groups_[TrunkGroup], state == Qt::Checked, AllUntick::Enabled);
    showBoxes();
}

void RuvPRI_Scheme::fiberInterface0VirtualTrunkBoardCheckBoxStateChanged(int state)
{
    groupAll(groups_[FiberGroup], state == Qt::Checked, AllUntick::Enabled);
    showBoxes();
}

void RuvPRI_Scheme::cancelBntProc(bool) { close(); }

// Builds the whole list before running it. Closing first does no harm to the reads below, as
// close() does not destroy the object on the spot.
void RuvPRI_Scheme::okBntProc(bool)
{
    if (!okOpen())
        return;
    close();
    const int n = nodeNo_;
    const BRD_VALUE pri = boardValue(n, priBoard_->codeOr(0));
    // 0 for the user side, 1 for the network side; the one value applies to every D-channel of the
    // run.
    const uint8_t nf = userSide_->isChecked() ? 0 : 1;
    // A tick counts only while its box is enabled.
    const auto ticked = [this](Group g, int k) {
        const SchemeBox &box = groups_[g].boxes[std::size_t(k)];
        return box.enabled && box.ticked;
    };

    QVector<SchemeStep> steps;
    for (int b = 0; b < kPriBoards; ++b) {
        if (!ticked(TrunkGroup, b))
            continue;
        for (int s = 0; s < kPriBoards; ++s) {
            const QStringList at = numbers({b, s});
            // Each span is configured and activated before its D-channel is added, and one span is
            // finished before the next begins.
            addSpan(steps, n, b, s, e1Config(0), Check::Checked, tr("Error: Configure span[%1.%2] failure [%3]!"),
                    tr("Error: Active span[%1.%2] failure [%3]!"), at);
            addDch(steps, pri, n, b, s, nf, tr("Error: Add d_channle[%1.%2] failure [%3]!"),
                   tr("Error: Active d_channle[%1.%2] failure [%3]!"), at);
        }
    }
    // The virtual trunk boards only when the fibre board answers.
    SchemeStep fiber = fiberInfoStep(n, std::make_shared<FIBER_BRD_INFO>(), Check::Guard);
    for (int k = 0; k < kPriBoards; ++k) {
        if (!ticked(FiberGroup, k))
            continue;
        const int board = kFirstBoard[FiberGroup] + k;
        // The paths go by the place k in the row, while the texts name the board: k = 2 is board
        // 10.
        for (int p : lowPathsOfBox(k))
            addLowPath(fiber.then, n, 0, p, Check::Logged, lowPathText(), numbers({n, board, p}));
        // Spans that the virtual board lacks are skipped. There is no addSpan() here, only the
        // D-channel.
        for (int s = 0; s < kPriBoards; ++s)
            if (spanExists(board, s))
                addDch(fiber.then, pri, n, board, s, nf,
                       tr("Error: Fiber interface0 add d_channle[%1.%2] failure [%3]!"),
                       tr("Error: Fiber interface0 active d_channle[%1.%2] failure [%3]!"), numbers({board, s}));
    }
    // This stores a copy, so fiber.then has to be complete by now. The query is added even when no
    // virtual box is ticked, and it runs after the trunk steps.
    steps << fiber;

    finishScheme(this, runSchemeSteps(steps), tr("Info: Success !"));
}
