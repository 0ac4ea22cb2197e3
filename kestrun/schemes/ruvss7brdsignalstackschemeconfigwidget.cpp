/*
 * Collects the settings of one SS7 link and the boards that carry its circuits, then provisions
 * spans, paths and the signalling stack in a single run. The ticks live in groups_; the rules that
 * change them may also return a text for the link's board field, so each change is followed by
 * showBoxes() and then showBoard(). The node must be set before exec(), whose call to prepare()
 * fills the node field and opens the boxes. okBntProc() reads the fields, and its list goes from
 * spans and paths through stack, link set, route set and CIC groups to activation.
 */
#include "ruvss7brdsignalstackschemeconfigwidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ruvcheckbox.h"
#include "schemechain.h"
#include "schemesteps.h"
#include "schemewidgets.h"
#include "widgets/ruvcodecombo.h"

namespace {

using namespace schemesteps;
using Dlg = RuvSS7BrdSignalStackSchemeConfigWidget;

// Indexed by Group: box 2 of the second fibre group is board 16 + 2 = 18.
constexpr int kSchemeFirstBoard[Dlg::GroupCount] = {0, 8, 16};
// Boards per group, and also spans per trunk board in okBntProc().
constexpr int kSchemeBoards = 8;

// The order has to match texts[] in retranslateUi(), which assigns the captions by position.
enum LabelIndex {
    SS7BoardLabel,
    OpcLabel,
    DpcLabel,
    BaseCicLabel,
    NodeLabel,
    BoardLabel,
    SpanLabel,
    ChLabel,
    DpcLengthLabel
};

QLabel *rightLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

// Starts with node 0 until updateCurrentRuvNodeNo() is called.
RuvSS7BrdSignalStackSchemeConfigWidget::RuvSS7BrdSignalStackSchemeConfigWidget(QWidget *parent)
    : RuvSchemeDialog(parent, 0)
{
    setMinimumSize(550, 350);
    // The dialog is only their first parent; adding a label to a group box's layout below moves it
    // to that box.
    for (std::size_t l = 0; l < labels_.size(); ++l)
        labels_[l] = rightLabel(this);

    auto *outer = new QGroupBox(this);
    auto *left = new QGroupBox(outer);
    left->setMaximumWidth(250);
    auto *leftGrid = new QGridLayout(left);
    ss7Board_ = new RuvCodeCombo(left);
    baseCic_ = schemewidgets::numberEdit(left, schemewidgets::kBaseCicRange, QStringLiteral("1"));
    leftGrid->addWidget(labels_[SS7BoardLabel], 0, 0);
    leftGrid->addWidget(ss7Board_, 0, 1);
    leftGrid->addWidget(labels_[OpcLabel], 1, 0);
    // Puts three fields into opc_, preset to 0, 0, 1. The DPC below is preset to 0, 0, 2, so that
    // the two point codes differ from the start.
    leftGrid->addLayout(schemewidgets::pointCodeRow(left, &opc_, "0", "0", "1"), 1, 1);
    leftGrid->addWidget(labels_[DpcLabel], 2, 0);
    leftGrid->addLayout(schemewidgets::pointCodeRow(left, &dpc_, "0", "0", "2"), 2, 1);
    leftGrid->addWidget(labels_[BaseCicLabel], 3, 0);
    leftGrid->addWidget(baseCic_, 3, 1);

    link_ = new QGroupBox(outer);
    auto *linkGrid = new QGridLayout(link_);
    // Has no preset, because prepare() writes the dialog's node number into it.
    node_ = schemewidgets::numberEdit(link_, schemewidgets::kNodeRange);
    // Shown as sent: board 0 until a ticked board names its own.
    board_ = schemewidgets::numberEdit(link_, schemewidgets::kBoardRange, QStringLiteral("0"));
    span_ = schemewidgets::numberEdit(link_, schemewidgets::kSpanRange, QStringLiteral("0"));
    ch_ = schemewidgets::numberEdit(link_, schemewidgets::kTimeSlotRange, QStringLiteral("16"));
    const std::pair<LabelIndex, QLineEdit *> linkRows[] = {
        {NodeLabel, node_}, {BoardLabel, board_}, {SpanLabel, span_}, {ChLabel, ch_}};
    int row = 0;
    for (const auto &[label, edit] : linkRows) {
        linkGrid->addWidget(labels_[label], row, 0);
        // The increment sits in the second call so that the label and its field share a row.
        linkGrid->addWidget(edit, row++, 1);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(left);
    top->addWidget(link_);
    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->addLayout(top);

    for (int g = 0; g < GroupCount; ++g) {
        groups_[std::size_t(g)].firstBoard = kSchemeFirstBoard[g];
        // The second fibre interface's row is never shown.
        QWidget *owner = g == Fiber1Group ? static_cast<QWidget *>(this) : outer;
        // The hidden group is still built in full, so loops over groups_, boxes_ and groupBoxes_
        // need no special case for a null row.
        auto *groupBox = new QGroupBox(owner);
        groupBoxes_[std::size_t(g)] = groupBox;
        boxes_[std::size_t(g)] = schemewidgets::boardRow(groupBox, kSchemeFirstBoard[g]);
        // Connects the eight board boxes only; index kAllBox has a slot per group, connected after
        // the loop.
        for (int i = 0; i < kAllBox; ++i)
            connect(boxes_[std::size_t(g)][std::size_t(i)], &RuvCheckBox::checkStateChanged, this,
                    &Dlg::boardBoxStateChanged);
        if (g == Fiber1Group)
            groupBox->hide();
        else
            outerLayout->addWidget(groupBox);
    }
    connect(boxes_[TrunkGroup][kAllBox], &QCheckBox::stateChanged, this, &Dlg::trunkBrdAllCheckBoxStateChanged);
    connect(boxes_[Fiber0Group][kAllBox], &QCheckBox::stateChanged, this, &Dlg::fiber_0_AllVirtualTrunkBrdStateChanged);
    connect(boxes_[Fiber1Group][kAllBox], &QCheckBox::stateChanged, this, &Dlg::fiber_1_AllVirtualTrunkBrdStateChanged);

    dpcLength_ = schemewidgets::dpcLengthCombo(this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(labels_[DpcLengthLabel]);
    bottom->addWidget(dpcLength_);
    bottom->addStretch();
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(outer);
    layout->addLayout(bottom);

    connect(ok_, &QPushButton::clicked, this, &Dlg::okBntProc);
    connect(cancel_, &QPushButton::clicked, this, &Dlg::cancelBntProc);
    // OK writes to the chosen SS7 board in the chosen point-code format,
    // every number whole and in its range.
    schemewidgets::followFormat(dpcLength_, {&opc_, &dpc_});
    // The link's fields are gated as well, since okBntProc() turns each of them into a number
    // without a further check.
    gateOk({ss7Board_, dpcLength_}, {opc_[0], opc_[1], opc_[2], dpc_[0], dpc_[1], dpc_[2], baseCic_, node_, board_,
                                     span_, ch_});
    showBoxes();
    retranslateUi();
}

RuvSS7BrdSignalStackSchemeConfigWidget::~RuvSS7BrdSignalStackSchemeConfigWidget() = default;

// i runs from 0 to 2, in the order in which the point code is laid out; the same goes for
// dpcField().
QLineEdit *RuvSS7BrdSignalStackSchemeConfigWidget::opcField(int i) const { return opc_[std::size_t(i)]; }
QLineEdit *RuvSS7BrdSignalStackSchemeConfigWidget::dpcField(int i) const { return dpc_[std::size_t(i)]; }

void RuvSS7BrdSignalStackSchemeConfigWidget::retranslateUi()
{
    // Texts only: what the operator typed or chose stays.
    setWindowTitle(tr("SS7-E1 Scheme2"));
    // QT_TR_NOOP only marks the strings for translation; tr() in the loop below looks them up in
    // the current language.
    const char *const texts[] = {QT_TR_NOOP("SS7 Board"), QT_TR_NOOP("OPC"),       QT_TR_NOOP("DPC"),
                                 QT_TR_NOOP("Base CIC"),  QT_TR_NOOP("RUV Node#"), QT_TR_NOOP("Board#"),
                                 QT_TR_NOOP("Span#"),     QT_TR_NOOP("CH"),        QT_TR_NOOP("DPC Length")};
    // Runs over labels_, so texts[] needs an entry for each label.
    for (std::size_t l = 0; l < labels_.size(); ++l)
        labels_[l]->setText(tr(texts[l]));
    link_->setTitle(tr("Link"));
    groupBoxes_[TrunkGroup]->setTitle(tr("SpanBoard"));
    groupBoxes_[Fiber0Group]->setTitle(tr("Fiber Virtual SpanBoard"));
    for (auto &row : boxes_)
        row[kAllBox]->setText(tr("All"));
}

// The node field is not touched here; prepare() copies the number into it, so call this before
// exec().
void RuvSS7BrdSignalStackSchemeConfigWidget::updateCurrentRuvNodeNo(int nodeno) { nodeNo_ = nodeno; }

void RuvSS7BrdSignalStackSchemeConfigWidget::showBoxes()
{
    for (std::size_t g = 0; g < groups_.size(); ++g)
        schemewidgets::showRow(boxes_[g], groups_[g]);
}

// An unset text means the rule has nothing to say about the board, and the field keeps what was
// typed. A text such as "12" replaces it, and an empty one becomes 0.
void RuvSS7BrdSignalStackSchemeConfigWidget::showBoard(const std::optional<QString> &text)
{
    // No board ticked: the link's board 0 shows, as it goes out.
    if (text)
        board_->setText(text->isEmpty() ? QStringLiteral("0") : *text);
}

void RuvSS7BrdSignalStackSchemeConfigWidget::prepare()
{
    // Only a starting value: the operator may enter another node, and okBntProc() uses the entered
    // one for the spans and the link.
    node_->setText(QString::number(nodeNo_));
    // Holds the latest text that a rule returned. Later rules overwrite earlier ones, and the
    // field is set once at the end.
    std::optional<QString> text;
    for (Group g : {TrunkGroup, Fiber0Group})
        if (auto t = groupReset(groups_[g], AllUntick::Every))
            text = std::move(t);
    const SchemeNodeBoards boards = readSchemeNodeBoards(devManager(), nodeNo_);
    SchemeBoardGroup &trunk = groups_[TrunkGroup];
    // If either is unknown, the SS7 combo and the trunk flags are left as they stand after the
    // reset.
    if (boards.nodeKnown && boards.tableKnown) {
        schemewidgets::fillBoards(ss7Board_, boards.ss7Boards);
        for (int k = 0; k < kSchemeBoards; ++k) {
            trunk.boxes[std::size_t(k)].enabled = boards.trunk[std::size_t(k)];
            // A single present board is enough to enable "All".
            trunk.all.enabled = trunk.all.enabled || boards.trunk[std::size_t(k)];
        }
    }
    if (boards.fiberTrunk()) {
        for (Group g : {Fiber0Group, Fiber1Group}) {
            // The second group opens only from two interfaces up. It comes last in the list, so
            // leaving the loop skips nothing else.
            if (g == Fiber1Group && boards.fiberNum <= 1)
                break;
            for (SchemeBox &box : groups_[g].boxes)
                box.enabled = true;
            groups_[g].all.enabled = true;
        }
    }
    // Needs the enabled flags set above. If it returns a text, that one wins over the reset's, so
    // the field matches the final selection.
    if (auto t = groupsPreselect(trunk, groups_[Fiber0Group]))
        text = std::move(t);
    showBoxes();
    showBoard(text);
}

// All three rows use indices 0 to 7, so the pointer decides which group was clicked.
void RuvSS7BrdSignalStackSchemeConfigWidget::boardBoxStateChanged(RuvCheckBox *box, int index, int state)
{
    for (std::size_t g = 0; g < boxes_.size(); ++g) {
        if (boxes_[g][std::size_t(index)] != box)
            continue;
        // The rule changes the state and may return a new board text; the boxes are repainted
        // before the field is set.
        const std::optional<QString> text = groupTick(groups_[g], index, state == Qt::Checked);
        showBoxes();
        showBoard(text);
        return;
    }
}

// Common path of the three "All" slots, which differ only in their group. Any state but
// Qt::Checked counts as an untick.
void RuvSS7BrdSignalStackSchemeConfigWidget::allChanged(Group group, int state)
{
    const std::optional<QString> text = groupAll(groups_[group], state == Qt::Checked, AllUntick::Every);
    showBoxes();
    showBoard(text);
}

void RuvSS7BrdSignalStackSchemeConfigWidget::trunkBrdAllCheckBoxStateChanged(int state)
{
    allChanged(TrunkGroup, state);
}
void RuvSS7BrdSignalStackSchemeConfigWidget::fiber_0_AllVirtualTrunkBrdStateChanged(int state)
{
    allChanged(Fiber0Group, state);
}
void RuvSS7BrdSignalStackSchemeConfigWidget::fiber_1_AllVirtualTrunkBrdStateChanged(int state)
{
    allChanged(Fiber1Group, state);
}

// Ends exec() with Rejected and adds no steps.
void RuvSS7BrdSignalStackSchemeConfigWidget::cancelBntProc(bool) { reject(); }

// Assembles the full list and then runs it. The fields are read after close(), which hides the
// window but leaves the object alive here.
void RuvSS7BrdSignalStackSchemeConfigWidget::okBntProc(bool)
{
    if (!okOpen())
        return;
    close();
    // Two nodes are in play: n holds the SS7 board, while trunkNode, taken from the link's node
    // field, holds the trunk boards and the link. They are equal unless the operator changed the
    // field.
    const int n = nodeNo_;
    const int trunkNode = schemewidgets::number(node_);
    // The same format serves to read both point codes and to set up the stack, so the codes and
    // the stack agree.
    const int format = dpcLength_->codeOr(0);

    Ss7Side side;
    side.brd = boardValue(n, ss7Board_->codeOr(0));
    side.stack = 0;
    side.opc = schemewidgets::pointCode(opc_, format);
    side.dpc = schemewidgets::pointCode(dpc_, format);
    // apc has no field of its own in the dialog and takes the DPC.
    side.apc = side.dpc;
    side.rta = 1;
    // The values go in as node, board, span and time slot. With the presets for the last three,
    // that is board 0, span 0, time slot 16.
    side.link = schemeLink(
        0, {trunkNode, schemewidgets::number(board_), schemewidgets::number(span_), schemewidgets::number(ch_)});

    QVector<SchemeStep> steps;
    // Goes by the group's order list, not by the flags of its boxes, so the steps follow that
    // sequence. An empty list adds no span steps.
    for (int b : groups_[TrunkGroup].order)
        for (int s = 0; s < kSchemeBoards; ++s)
            addSpan(steps, trunkNode, b, s, e1Config(1), Check::Checked,
                    tr("Error: set node[%1] trunk board[%2] span[%3] E1 failure [%4]!"), spanActiveText(),
                    numbers({trunkNode, b, s}));
    for (Group g : {Fiber0Group, Fiber1Group}) {
        const int fiber = g == Fiber0Group ? 0 : 1;
        // order holds board numbers, while lowPathsOfBox() wants the place in the row: board 18 of
        // the second group is 18 - 16 = 2.
        for (int v : groups_[g].order)
            for (int p : lowPathsOfBox(v - kSchemeFirstBoard[g]))
                addLowPath(steps, trunkNode, fiber, p, Check::Checked, lowPathText(), numbers({trunkNode, v, p}));
    }
    // From here on the steps concern the signalling side. They come after the spans and paths, so
    // the trunks are set up before the stack that uses them.
    steps << stackStep(side, static_cast<uint8_t>(format));
    addLinkSet(steps, side);
    addRouteSet(steps, side);
    // One variable, passed by address to all the calls below, so the numbering can run on from
    // group to group instead of restarting at the typed value.
    auto baseCic = static_cast<uint16_t>(schemewidgets::number(baseCic_));
    for (const SchemeBoardGroup &group : groups_)
        addCicGroups(steps, side, trunkNode, group.order, allSpans(), &baseCic, Check::Checked);
    // Kept last, so that the link set, route set and CIC groups are already in place when the
    // stack is activated.
    steps << activateStep(side);

    finishScheme(this, runSchemeSteps(steps), tr("Info: successful !"));
}
