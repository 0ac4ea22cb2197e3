/*
 * Builds the two-sided dialog and turns its ticks and fields into one ordered list of steps, which
 * is then run. The constructor lays out both halves through buildSide; updateCurrentRuvNodeNo has
 * to store the node before prepare, which reads that node's boards. A click on a box is applied to
 * the model boxes_ by loopBackTick, and the widgets are then redrawn from the model. On OK,
 * okBntProc takes ticks from boxes_ and numbers from the fields. Its steps go from spans and fibre
 * paths over stacks, link sets, route sets and CIC groups to activation.
 */
#include "ruvss7loopbackscheme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ruvcheckbox.h"
#include "schemechain.h"
#include "widgets/ruvcodecombo.h"

namespace {

using namespace schemesteps;

// Besides the boxes of a row, this also bounds the span loop in okBntProc, so a change here alters
// how many spans of each ticked board are prepared.
constexpr int kLoopBoards = 8;
constexpr int kLoopFibreBoxes = 8;
// Offset from a box index in the virtual row to its board number: index 3 is board 11.
constexpr int kLoopFirstVirtual = 8;

// retranslateUi walks the labels by plain number, so this order, the columns of kSideLabels and
// kLabels in the header have to change together.
enum LoopLabelIndex { LoopSS7BoardLabel, LoopOpcLabel, LoopDpcLabel, LoopBaseCicLabel, LoopNodeLabel, LoopBoardLabel, LoopSpanLabel, LoopChLabel };

// The labels of side 1 and side 2, in LoopLabelIndex order.
const char *const kSideLabels[2][8] = {
    {QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "SS7 Borad_1"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "OPC_1"), QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "DPC_1"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "Base CIC_1"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "RUV Node#_1"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "Borad#_1"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "Span#_1"), QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "CH_1")},
    {QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "SS7 Borad_2"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "OPC_2"), QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "DPC_2"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "Base CIC_2"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "RUV Node#_2"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "Borad#_2"),
     QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "Span#_2"), QT_TRANSLATE_NOOP("RuvSS7LoopBackSchemeBase", "CH_2")},
};

// Each side's own point code and the point code it signals to by default.
const char *const kOwnPoint[2] = {"1", "2"};
// The mirror image of kOwnPoint: by default each side's DPC equals the other side's OPC, which
// makes readSides set rta to 1 on both sides.
const char *const kFarPoint[2] = {"2", "1"};

QLabel *loopRightLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Boxes in two rows of four.
void addBoxGrid(QGroupBox *group, RuvCheckBox *const *boxes)
{
    // Reads kLoopBoards pointers from the given start, so the boxes must already exist. Index 5
    // lands in row 1, column 1.
    auto *grid = new QGridLayout(group);
    for (int k = 0; k < kLoopBoards; ++k)
        grid->addWidget(boxes[k], k / 4, k % 4);
}

}  // namespace

// kind_ is set before the body runs because buildSide asks ruv1000() for the default span. Every
// label, group box and the layout must exist before the closing retranslateUi, which writes to all
// of them.
RuvSS7LoopBackSchemeBase::RuvSS7LoopBackSchemeBase(QWidget *parent, LoopBackKind kind)
    : RuvSchemeDialog(parent, -1), kind_(kind)
{
    setFixedSize(550, 550);
    auto *outer = new QGroupBox(this);
    auto *grid = new QGridLayout(outer);
    for (int side = 0; side < 2; ++side)
        buildSide(side, outer, grid);

    dpcLengthLabel_ = new QLabel(this);
    dpcLength_ = schemewidgets::dpcLengthCombo(this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(dpcLengthLabel_);
    bottom->addWidget(dpcLength_);
    bottom->addStretch();
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(outer);
    layout->addLayout(bottom);

    connect(ok_, &QPushButton::clicked, this, &RuvSS7LoopBackSchemeBase::okBntProc);
    connect(cancel_, &QPushButton::clicked, this, &RuvSS7LoopBackSchemeBase::cancelBntProc);
    // OK writes to both chosen SS7 boards in the chosen point-code format,
    // every number whole and in its range.
    QVector<QLineEdit *> numbers;
    for (Side &side : sides_) {
        numbers << side.opc[0] << side.opc[1] << side.opc[2] << side.dpc[0] << side.dpc[1] << side.dpc[2]
                << side.baseCic << side.node << side.board << side.span << side.ch;
    }
    // The addresses point into sides_, a member array that stays in place as long as the dialog
    // lives.
    schemewidgets::followFormat(dpcLength_, {&sides_[0].opc, &sides_[0].dpc, &sides_[1].opc, &sides_[1].dpc});
    gateOk({sides_[0].ss7Board, sides_[1].ss7Board, dpcLength_}, numbers);
    showBoxes();
    retranslateUi();
}

RuvSS7LoopBackSchemeBase::~RuvSS7LoopBackSchemeBase() = default;

// Creates the widgets of one half and stores them in sides_[s]; s is 0 or 1 and is also the column
// of the outer grid. It runs once per side, from the constructor.
void RuvSS7LoopBackSchemeBase::buildSide(int s, QWidget *outer, QGridLayout *grid)
{
    Side &side = sides_[std::size_t(s)];
    for (QLabel *&label : side.labels)
        label = loopRightLabel(outer);

    auto *points = new QGroupBox(outer);
    auto *pointGrid = new QGridLayout(points);
    side.ss7Board = new RuvCodeCombo(points);
    side.baseCic = schemewidgets::numberEdit(points, schemewidgets::kBaseCicRange, QStringLiteral("1"));
    pointGrid->addWidget(side.labels[LoopSS7BoardLabel], 0, 0);
    pointGrid->addWidget(side.ss7Board, 0, 1);
    pointGrid->addWidget(side.labels[LoopOpcLabel], 1, 0);
    pointGrid->addLayout(schemewidgets::pointCodeRow(points, &side.opc, "0", "0", kOwnPoint[s]), 1, 1);
    pointGrid->addWidget(side.labels[LoopDpcLabel], 2, 0);
    pointGrid->addLayout(schemewidgets::pointCodeRow(points, &side.dpc, "0", "0", kFarPoint[s]), 2, 1);
    pointGrid->addWidget(side.labels[LoopBaseCicLabel], 3, 0);
    pointGrid->addWidget(side.baseCic, 3, 1);

    side.link = new QGroupBox(outer);
    auto *linkGrid = new QGridLayout(side.link);
    side.node = schemewidgets::numberEdit(side.link, schemewidgets::kNodeRange);
    // Read-only because prepare fills it from nodeNo_, and readSides later takes the link's node
    // from this text.
    side.node->setReadOnly(true);
    // Shown as sent: board 0 until a ticked board names its own.
    side.board = schemewidgets::numberEdit(side.link, schemewidgets::kBoardRange, QStringLiteral("0"));
    // On an RUV1000 side 2 signals on the odd span next to side 1's.
    side.span = schemewidgets::numberEdit(side.link, schemewidgets::kSpanRange, QString::number(ruv1000() ? s : 0));
    side.ch = schemewidgets::numberEdit(side.link, schemewidgets::kTimeSlotRange, QStringLiteral("16"));
    const std::pair<LoopLabelIndex, QLineEdit *> linkRows[] = {
        {LoopNodeLabel, side.node}, {LoopBoardLabel, side.board}, {LoopSpanLabel, side.span}, {LoopChLabel, side.ch}};
    int row = 0;
    // Label and field share a row: the label uses row as it stands, and the field's call raises it
    // only afterwards.
    for (const auto &[label, edit] : linkRows) {
        linkGrid->addWidget(side.labels[label], row, 0);
        linkGrid->addWidget(edit, row++, 1);
    }

    side.spanBoard = new QGroupBox(outer);
    for (int k = 0; k < kLoopBoards; ++k) {
        side.trunk[std::size_t(k)] = new RuvCheckBox(side.spanBoard);
        side.trunk[std::size_t(k)]->setText(QString::number(k));
    }
    addBoxGrid(side.spanBoard, side.trunk.data());
    for (int f = 0; f < 2; ++f) {
        // The second fibre interface's boxes exist but are never shown.
        QGroupBox *group = new QGroupBox(f == 0 ? outer : static_cast<QWidget *>(this));
        side.fiber[std::size_t(f)] = group;
        for (int j = 0; j < kLoopFibreBoxes; ++j) {
            // Position in the 16-entry virtual row, counted across both fibre interfaces: f = 1, j
            // = 2 gives k = 10, shown as board 18.
            const int k = kLoopFibreBoxes * f + j;
            side.virt[std::size_t(k)] = new RuvCheckBox(group);
            side.virt[std::size_t(k)]->setText(QString::number(kLoopFirstVirtual + k));
        }
        addBoxGrid(group, side.virt.data() + kLoopFibreBoxes * f);
        if (f == 1)
            group->hide();
    }
    for (RuvCheckBox *box : side.trunk)
        connect(box, &RuvCheckBox::checkStateChanged, this, &RuvSS7LoopBackSchemeBase::checkStateChangedProc);
    for (RuvCheckBox *box : side.virt)
        connect(box, &RuvCheckBox::checkStateChanged, this, &RuvSS7LoopBackSchemeBase::checkStateChangedProc);
    // The index is the position within the row and not the board number, because the slot uses it
    // to look the box up again and boxes_ is laid out the same way. The virtual box labelled 11
    // has index 3.
    for (int k = 0; k < kLoopBoards; ++k)
        side.trunk[std::size_t(k)]->index = k;
    for (int k = 0; k < 2 * kLoopFibreBoxes; ++k)
        side.virt[std::size_t(k)]->index = k;

    grid->addWidget(points, 0, s);
    grid->addWidget(side.link, 1, s);
    grid->addWidget(side.spanBoard, 2, s);
    grid->addWidget(side.fiber[0], 3, s);
}

RuvCheckBox *RuvSS7LoopBackSchemeBase::box(int side, LoopRow row, int index) const
{
    const Side &s = sides_[std::size_t(side)];
    return row == LoopRow::Trunk ? s.trunk[std::size_t(index)] : s.virt[std::size_t(index)];
}

// Fixed size takes the larger value of each dimension separately: a layout minimum of 600 x 520
// gives 600 x 550.
void RuvSS7LoopBackSchemeBase::retranslateUi()
{
    // Texts only: the point codes, base CICs, links and "DPC Length" stay
    // as the operator left them.
    setWindowTitle(tr("SS7-E1 Scheme1"));
    for (std::size_t s = 0; s < sides_.size(); ++s) {
        Side &side = sides_[s];
        // These texts are marked with the context RuvSS7LoopBackSchemeBase. tr() looks them up
        // under this class's name, so renaming the class without the marks would lose the
        // translations.
        for (int l = 0; l < kLabels; ++l)
            side.labels[std::size_t(l)]->setText(tr(kSideLabels[s][l]));
        side.link->setTitle(s == 0 ? tr("Link_1") : tr("Link_2"));
        side.spanBoard->setTitle(tr("SpanBoard"));
        side.fiber[0]->setTitle(ruv1000() ? tr("Fiber0 Virtual SpanBoard") : tr("Fiber Virtual SpanBoard"));
        side.fiber[1]->setTitle(tr("Fiber1 Virtual SpanBoard"));
    }
    dpcLengthLabel_->setText(tr("DPC Length"));
    // 550 x 550, or more where the texts of this language need it: a
    // squeezed form clips the digits of its link rows.
    if (layout())
        setFixedSize(QSize(550, 550).expandedTo(layout()->totalMinimumSize()));
}

// Only stores the number. The node fields and board lists follow at the next prepare; without it
// the links would still name the previous node while stacks and CIC groups use the new one.
void RuvSS7LoopBackSchemeBase::updateCurrentRuvNodeNo(int nodeno) { nodeNo_ = nodeno; }

// One-way copy from the model to the widgets. Code that changes boxes_ has to call this
// afterwards, or the form shows stale ticks.
void RuvSS7LoopBackSchemeBase::showBoxes()
{
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < kLoopBoards; ++k)
            schemewidgets::showBox(box(s, LoopRow::Trunk, k), boxes_.trunk[std::size_t(s)][std::size_t(k)]);
        for (int k = 0; k < 2 * kLoopFibreBoxes; ++k)
            schemewidgets::showBox(box(s, LoopRow::Virtual, k), boxes_.virt[std::size_t(s)][std::size_t(k)]);
    }
}

// An entry without a value leaves that side's field alone, which differs from an empty text: no
// value keeps what is there, "" shows 0 and "3" shows 3.
void RuvSS7LoopBackSchemeBase::showBoards(const std::array<std::optional<QString>, 2> &texts)
{
    // A side without a ticked board shows the board 0 its link gets.
    for (std::size_t s = 0; s < texts.size(); ++s)
        if (texts[s])
            sides_[s].board->setText(texts[s]->isEmpty() ? QStringLiteral("0") : *texts[s]);
}

void RuvSS7LoopBackSchemeBase::checkStateChangedProc(RuvCheckBox *changed, int index, int state)
{
    for (int s = 0; s < 2; ++s)
        for (LoopRow row : {LoopRow::Trunk, LoopRow::Virtual}) {
            if (box(s, row, index) != changed)
                continue;
            // Only the entry of the side that was clicked can be filled, so the other side's board
            // field keeps its text.
            std::array<std::optional<QString>, 2> texts;
            texts[std::size_t(s)] = loopBackTick(boxes_, kind_, s, row, index, state == Qt::Checked);
            // The whole form is redrawn, not just the clicked box, because loopBackTick gets all
            // of boxes_ and may change other boxes as well.
            showBoxes();
            showBoards(texts);
            return;
        }
}

void RuvSS7LoopBackSchemeBase::prepare()
{
    std::array<std::optional<QString>, 2> texts;
    for (Side &side : sides_)
        side.node->setText(QString::number(nodeNo_));
    // Ticks are cleared through loopBackTick rather than by hand, so that the matching board texts
    // come back too. For each side a later text replaces an earlier one.
    for (int k = 0; k < kLoopBoards; ++k)
        for (int s = 0; s < 2; ++s) {
            boxes_.trunk[std::size_t(s)][std::size_t(k)].enabled = false;
            for (LoopRow row : {LoopRow::Trunk, LoopRow::Virtual})
                if (auto t = loopBackTick(boxes_, kind_, s, row, k, false))
                    texts[std::size_t(s)] = std::move(t);
        }
    // Virtual trunk boards are offered only when the fibre board says they exist.
    for (auto &side : boxes_.virt)
        for (SchemeBox &virt : side)
            virt.enabled = false;

    const SchemeNodeBoards boards = readSchemeNodeBoards(devManager(), nodeNo_);
    // An RUV1000 form goes on without nodeKnown, the other kind does not. If the test fails, the
    // trunk boxes stay disabled as reset above.
    if (boards.tableKnown && (boards.nodeKnown || ruv1000())) {
        for (int s = 0; s < 2; ++s) {
            schemewidgets::fillBoards(sides_[std::size_t(s)].ss7Board, boards.ss7Boards);
            for (int k = 0; k < kLoopBoards; ++k)
                boxes_.trunk[std::size_t(s)][std::size_t(k)].enabled = boards.trunk[std::size_t(k)];
        }
    }
    // Needs the reset above, as it only runs with a fibre trunk. With fiberNum 1, index 7 is
    // enabled and index 8 is not; from 2 on, all 16 are.
    if (boards.fiberTrunk())
        for (auto &side : boxes_.virt)
            for (int k = 0; k < 2 * kLoopFibreBoxes; ++k)
                side[std::size_t(k)].enabled = k < kLoopFibreBoxes || boards.fiberNum > 1;

    // Has to come after the enabled flags are set, since it works on the finished boxes_. Its
    // texts override those left from clearing the ticks.
    const std::array<std::optional<QString>, 2> preselected = loopBackPreselect(boxes_, kind_);
    for (std::size_t s = 0; s < 2; ++s)
        if (preselected[s])
            texts[s] = preselected[s];
    showBoxes();
    showBoards(texts);
}

void RuvSS7LoopBackSchemeBase::cancelBntProc(bool) { reject(); }

std::array<Ss7Side, 2> RuvSS7LoopBackSchemeBase::readSides() const
{
    // One format serves all four point codes; they are compared with each other below, so they
    // must be converted alike.
    const int format = dpcLength_->codeOr(0);
    std::array<int, 2> opc{}, dpc{}, board{};
    for (std::size_t s = 0; s < 2; ++s) {
        opc[s] = schemewidgets::pointCode(sides_[s].opc, format);
        dpc[s] = schemewidgets::pointCode(sides_[s].dpc, format);
        board[s] = sides_[s].ss7Board->codeOr(0);
    }
    // Both sides on one SS7 board: side 2 takes stack 1 and link 1.
    const auto sameBoard = static_cast<uint8_t>(board[0] == board[1] ? 1 : 0);
    std::array<Ss7Side, 2> out;
    for (std::size_t s = 0; s < 2; ++s) {
        const std::size_t other = 1 - s;
        Ss7Side &side = out[s];
        side.brd = boardValue(nodeNo_, board[s]);
        // Side 1 keeps stack 0 in either case. Boards 5 and 6 give stacks 0 and 0, boards 5 and 5
        // give 0 and 1, so the two set-ups do not share a stack.
        side.stack = s == 0 ? 0 : sameBoard;
        side.opc = opc[s];
        // Taken from the facing side's OPC and not from this side's DPC, so the two may differ
        // when the operator enters a DPC beyond the facing side.
        side.apc = opc[other];
        side.dpc = dpc[s];
        // 1 when the DPC is the facing side itself. With OPCs 1 and 2, a DPC of 2 on side 1 gives
        // 1, and a DPC of 5 gives 0.
        side.rta = dpc[s] == opc[other] ? 1 : 0;
        const Side &f = sides_[s];
        side.link = schemeLink(side.stack, {schemewidgets::number(f.node), schemewidgets::number(f.board),
                                            schemewidgets::number(f.span), schemewidgets::number(f.ch)});
    }
    return out;
}

void RuvSS7LoopBackSchemeBase::addCicSteps(QVector<SchemeStep> &steps, const std::array<Ss7Side, 2> &sides) const
{
    if (ruv1000()) {
        // One board per side from "Borad#": side 1 the even spans, side 2 the odd ones.
        for (int s = 0; s < 2; ++s) {
            // Declared inside the loop so that each side counts from its own base CIC field;
            // addCicGroups gets its address and can move it on.
            uint16_t baseCic = static_cast<uint16_t>(schemewidgets::number(sides_[std::size_t(s)].baseCic));
            const QVector<int> spans = s == 0 ? QVector<int>{0, 2, 4, 6} : QVector<int>{1, 3, 5, 7};
            // The board comes from the field, not from the ticks in boxes_, and both sides may
            // name the same one because their spans do not overlap.
            addCicGroups(steps, sides[std::size_t(s)], nodeNo_, {schemewidgets::number(sides_[std::size_t(s)].board)},
                         spans, &baseCic, s == 0 ? Check::Logged : Check::Checked);
        }
        return;
    }
    // Per side the trunk boards first, then the virtual ones of fibre
    // interface 0, numbered on from the trunk boards' CICs.
    std::array<uint16_t, 2> baseCic{};
    std::array<QVector<int>, 2> trunk, virt;
    for (std::size_t s = 0; s < 2; ++s) {
        baseCic[s] = static_cast<uint16_t>(schemewidgets::number(sides_[s].baseCic));
        for (int k = 0; k < kLoopBoards; ++k) {
            if (boxes_.trunk[s][std::size_t(k)].ticked)
                trunk[s].append(k);
            if (boxes_.virt[s][std::size_t(k)].ticked)
                virt[s].append(kLoopFirstVirtual + k);
        }
    }
    // The row is the outer loop, so the order is trunk side 1, trunk side 2, virtual side 1,
    // virtual side 2. Each side's counter is handed in by address in both passes, which carries
    // the numbering over.
    for (const auto *boards : {&trunk, &virt})
        for (std::size_t s = 0; s < 2; ++s)
            addCicGroups(steps, sides[s], nodeNo_, (*boards)[s], allSpans(), &baseCic[s], Check::Logged);
}

void RuvSS7LoopBackSchemeBase::okBntProc(bool)
{
    // Nothing is written and the dialog stays open while the OK condition does not hold.
    if (!okOpen())
        return;
    setVisible(false);
    const int n = nodeNo_;
    const std::array<Ss7Side, 2> sides = readSides();
    // The RUV1000 variant waits for every span and path it prepares.
    const Check prepared = ruv1000() ? Check::Stop : Check::Logged;

    QVector<SchemeStep> steps;
    for (int k = 0; k < kLoopBoards; ++k)
        for (int s = 0; s < 2; ++s) {
            if (!boxes_.trunk[std::size_t(s)][std::size_t(k)].ticked)
                continue;
            for (int span = 0; span < kLoopBoards; ++span)
                addSpan(steps, n, k, span, e1Config(1), prepared,
                        tr("Error: Configure node[%1] trunk board[%2] span[%3] E1 failure [%4]!"), spanActiveText(),
                        numbers({n, k, span}));
        }
    // Only virtual trunk boards need the fibre board: a node without one
    // (the RUV1000 and RUV300 of the demo) still gets its trunk loop-back.
    bool virtualTicked = false;
    for (const auto &side : boxes_.virt)
        for (const SchemeBox &box : side)
            virtualTicked = virtualTicked || box.ticked;
    // Steps are only collected here and run at the end, so the fibre data is not known yet. The
    // shared pointer lets the step that reads it and the guards that test it use the same
    // structure later.
    auto fiberInfo = std::make_shared<FIBER_BRD_INFO>();
    if (virtualTicked)
        steps << fiberInfoStep(n, fiberInfo, Check::Stop, {},
                               tr("Error: Failed to get fiber interface information [%1]"));
    // Without a ticked virtual box the loop is skipped entirely, so no guard is left waiting for
    // data that no step fetches.
    for (int fiber = 0; virtualTicked && fiber < 2; ++fiber) {
        // Interface 0 asks for a count of 1, interface 1 for 2. The path steps go into guard.then
        // and so depend on that test.
        SchemeStep guard = fiberCountGuard(fiberInfo, fiber + 1);
        for (int j = 0; j < kLoopFibreBoxes; ++j) {
            const auto i = std::size_t(kLoopFibreBoxes * fiber + j);
            // One test for both sides, so a box ticked on either or both adds its paths once.
            if (!boxes_.virt[0][i].ticked && !boxes_.virt[1][i].ticked)
                continue;
            // The paths depend on j, the position within the interface, while the message numbers
            // use the board: fibre 1, j = 2 gives i = 10 and board 18.
            for (int p : lowPathsOfBox(j))
                addLowPath(guard.then, n, fiber, p, prepared, lowPathText(), numbers({n, kLoopFirstVirtual + int(i), p}));
        }
        // Appending copies the guard, so it has to be filled first; paths added to it afterwards
        // would not reach the list.
        steps << guard;
    }
    // From here each phase is queued for both sides before the next begins. Activation comes last,
    // when link sets, route sets and CIC groups of both stacks are already in the list.
    for (const Ss7Side &side : sides)
        steps << stackStep(side, static_cast<uint8_t>(dpcLength_->codeOr(0)));
    for (const Ss7Side &side : sides)
        addLinkSet(steps, side);
    for (const Ss7Side &side : sides)
        addRouteSet(steps, side);
    addCicSteps(steps, sides);
    for (const Ss7Side &side : sides)
        steps << activateStep(side);

    finishScheme(this, runSchemeSteps(steps), tr("Info: successful !"));
}

RuvSS7BrdSignalStackLoopBackSchemeConfigWidget::RuvSS7BrdSignalStackLoopBackSchemeConfigWidget(QWidget *parent)
    : RuvSS7LoopBackSchemeBase(parent, LoopBackKind::Ss7)
{
}

// Differs from the class above only in the kind, which decides the default span of side 2, the
// fibre title, the split of spans between the sides, the check on prepared spans and paths, and
// the rule loopBackTick applies.
Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget::Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget(QWidget *parent)
    : RuvSS7LoopBackSchemeBase(parent, LoopBackKind::Ss7Ruv1000)
{
}
