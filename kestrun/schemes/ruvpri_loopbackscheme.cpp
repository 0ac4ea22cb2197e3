/*
 * Builds the two-column PRI loop-back dialog and turns its ticks into a list of provisioning
 * steps. The state lives in boxes_, and the widgets only display it: prepare() and
 * pairingChanged() alter boxes_, then showBoxes() copies it out. The node number has to be set
 * before exec(), which calls prepare() to enable the boxes that node can serve. On OK, okBntProc()
 * reads boxes_ and the two PRI combos, puts the trunk steps first and the fibre steps behind a
 * guard, and runs the list. The LoopBackKind given at construction decides how many virtual boxes
 * exist and how a trunk board's spans are shared out.
 */
#include "ruvpri_loopbackscheme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "ruvcheckbox.h"
#include "schemechain.h"
#include "schemesteps.h"
#include "schemewidgets.h"
#include "widgets/ruvcodecombo.h"

namespace {

using namespace schemesteps;

// Boards per trunk row, and also the number of spans per board in the loops of okBntProc().
// SideWidgets::trunk is sized 8 to match, so the two must change together.
constexpr int kBoards = 8;
// Boxes per fibre interface. A virtual box index splits by it: index 11 is interface 1 (11 / 8),
// place 3 (11 % 8).
constexpr int kFibreBoxes = 8;
// Added to a virtual box index to get the board number, so index 11 is board 19.
constexpr int kFirstVirtual = 8;

// What differs between the network side (nf 1) and the user side (nf 0).
struct SideTexts {
    // Goes unchanged to addDch() for trunk and fibre D-channels alike.
    uint8_t nf;
    const char *label;
    const char *trunk;
    const char *fiber;   // the one fibre group (RUV4000, RUV6000)
    const char *fiber0;  // RUV1000: fibre interface 0
    const char *fiber1;  // RUV1000: fibre interface 1
    // The trunk texts take board and span as %1 and %2; okBntProc() supplies just those two
    // numbers, and %3 is the place of the failure.
    const char *configureSpan;
    const char *activeSpan;
    const char *addDch;
    const char *addDchRuv1000;
    const char *activeDch;
    // The fibre texts take one number more, the interface, ahead of board and span, so they can't
    // be exchanged with the trunk ones.
    const char *fiberAddDch;
    const char *fiberActiveDch;
};

// Indexed by Side, so entry 0 is the network side although its nf is 1. QT_TRANSLATE_NOOP only
// marks the strings; tr() translates them when they are used, which lets a language change take
// effect. The context has to stay the name of the class whose tr() is called, or the lookup finds
// no translation.
const SideTexts kSides[2] = {
    {1, QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "ISDN_PRI board_1"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "TrunkBoard(Network Side)"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Fiber VirtualTrunkBoard(Network Side)"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Fiber_0 VirtualTrunkBoard(Network Side)"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Fiber_1 VirtualTrunkBoard(Network Side)"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: Network side configure span[%1.%2] failure [%3]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: Network side active span[%1.%2] failure [%3]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: Network side add d_channle[%1.%2] failure [%3]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: Network side add d_channle[%1.%2] failure [%3]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: Network side active d_channle[%1.%2] failure [%3]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase",
                       "Error: Fiber interface%1 network side add d_channle[%2.%3] failure [%4]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase",
                       "Error: Fiber interface%1 network side active d_channle[%2.%3] failure [%4]!")},
    // The RUV4000/RUV6000 text of a user-side D-channel add has no "!".
    {0, QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "ISDN_PRI board_2"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "TrunkBoard(Userwork Side)"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Fiber VirtualTrunkBoard(Userwork Side)"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Fiber_0 VirtualTrunkBoard(Userwork Side)"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Fiber_1 VirtualTrunkBoard(Userwork Side)"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: User side configure span[%1.%2] failure [%3]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: User side active span[%1.%2] failure [%3]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: User side add d_channle[%1.%2] failure [%3]"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: User side add d_channle[%1.%2] failure [%3]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase", "Error: User side active d_channle[%1.%2] failure [%3]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase",
                       "Error: Fiber interface%1 user side add d_channle[%2.%3] failure [%4]!"),
     QT_TRANSLATE_NOOP("RuvPRI_LoopbackSchemeBase",
                       "Error: Fiber interface%1 user side active d_channle[%2.%3] failure [%4]!")},
};

}  // namespace

// Starts with node 255, which stands until updateNodeNo() replaces it. kind_ is set in the
// initialiser list because buildSide() already depends on it through virtualBoxes().
RuvPRI_LoopbackSchemeBase::RuvPRI_LoopbackSchemeBase(QWidget *parent, LoopBackKind kind)
    : RuvSchemeDialog(parent, 255), kind_(kind)
{
    auto *outer = new QGroupBox(this);
    auto *columns = new QHBoxLayout(outer);
    // Both columns must exist before gateOk(), showBoxes() and retranslateUi() below, which use
    // the pointers that buildSide() stores in sides_.
    for (int side = 0; side < 2; ++side)
        columns->addWidget(buildSide(side, outer));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(2);
    // The base constructor has already created both buttons; here they are only placed and
    // connected.
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(outer);
    layout->addLayout(buttons);

    connect(cancel_, &QPushButton::clicked, this, &RuvPRI_LoopbackSchemeBase::cancelBntProc);
    connect(ok_, &QPushButton::clicked, this, &RuvPRI_LoopbackSchemeBase::okBntProc);
    // OK adds each side's D-channels to that side's PRI board.
    gateOk({sides_[0].priBoard, sides_[1].priBoard});
    showBoxes();
    retranslateUi();
}

RuvPRI_LoopbackSchemeBase::~RuvPRI_LoopbackSchemeBase() = default;

// Creates one side's column and records its widgets in sides_[s]. Qt's parent chain owns the
// widgets, so sides_ holds plain pointers that are not deleted here.
QWidget *RuvPRI_LoopbackSchemeBase::buildSide(int s, QWidget *parent)
{
    SideWidgets &side = sides_[std::size_t(s)];
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    side.label = new QLabel(column);
    side.priBoard = new RuvCodeCombo(column);
    auto *header = new QHBoxLayout;
    header->addWidget(side.label);
    header->addWidget(side.priBoard);
    header->addStretch();
    layout->addLayout(header);

    side.trunkGroup = new QGroupBox(column);
    auto *trunkGrid = new QGridLayout(side.trunkGroup);
    for (int k = 0; k < kBoards; ++k) {
        auto *box = new RuvCheckBox(side.trunkGroup);
        // The index equals the box's place in side.trunk, the place where pairingChanged() looks
        // for the sender.
        box->index = k;
        box->setText(QString::number(k));
        // Two rows of four: box 5 lands in row 1, column 1.
        trunkGrid->addWidget(box, k / 4, k % 4);
        side.trunk[std::size_t(k)] = box;
        connect(box, &RuvCheckBox::checkStateChanged, this, &RuvPRI_LoopbackSchemeBase::trunkBoardStateChangedProc);
    }
    layout->addWidget(side.trunkGroup);

    // 8 virtual boxes give one group, 16 give two. SideWidgets has room for no more than that, and
    // with one group fiber[1] stays null.
    const int fibres = virtualBoxes() / kFibreBoxes;
    for (int f = 0; f < fibres; ++f) {
        QGroupBox *group = new QGroupBox(column);
        auto *grid = new QGridLayout(group);
        for (int j = 0; j < kFibreBoxes; ++j) {
            // j restarts for each interface while k runs on: place 3 of interface 1 is index 11
            // and is labelled 19.
            const int k = kFibreBoxes * f + j;
            auto *box = new RuvCheckBox(group);
            box->index = k;
            box->setText(QString::number(kFirstVirtual + k));
            grid->addWidget(box, j / 4, j % 4);
            side.virt[std::size_t(k)] = box;
            connect(box, &RuvCheckBox::checkStateChanged, this,
                    &RuvPRI_LoopbackSchemeBase::virtualTrunkBoardStateChangedProc);
        }
        side.fiber[std::size_t(f)] = group;
        layout->addWidget(group);
        // Shown by exec() when the fibre board has a second interface.
        if (f == 1)
            group->hide();
    }
    return column;
}

// The index must be 0 to 7 in the trunk row and below virtualBoxes() in the virtual row. With 8
// virtual boxes, entries 8 to 15 of virt are null.
RuvCheckBox *RuvPRI_LoopbackSchemeBase::box(int side, LoopRow row, int index) const
{
    const SideWidgets &s = sides_[std::size_t(side)];
    return row == LoopRow::Trunk ? s.trunk[std::size_t(index)] : s.virt[std::size_t(index)];
}

// Runs at the end of construction and again from the base class at each language change, so it
// sets texts and leaves the boxes' state alone.
void RuvPRI_LoopbackSchemeBase::retranslateUi()
{
    setWindowTitle(tr("PRI-E1 Scheme1"));
    for (std::size_t s = 0; s < sides_.size(); ++s) {
        SideWidgets &side = sides_[s];
        const SideTexts &texts = kSides[s];
        side.label->setText(tr(texts.label));
        side.trunkGroup->setTitle(tr(texts.trunk));
        // This branch needs both fibre groups, so the RUV1000 kind has to have 16 virtual boxes;
        // with 8, fiber[1] would be null.
        if (ruv1000()) {
            side.fiber[0]->setTitle(tr(texts.fiber0));
            side.fiber[1]->setTitle(tr(texts.fiber1));
        } else {
            side.fiber[0]->setTitle(tr(texts.fiber));
        }
    }
}

// Only stores the number. The boxes follow at the next prepare(), so call this before exec().
void RuvPRI_LoopbackSchemeBase::updateNodeNo(unsigned char no) { nodeNo_ = no; }

// Repaints both sides in full, because the pairing and preselection rules receive the whole of
// boxes_ and may alter boxes other than the one clicked.
void RuvPRI_LoopbackSchemeBase::showBoxes()
{
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < kBoards; ++k)
            schemewidgets::showBox(box(s, LoopRow::Trunk, k), boxes_.trunk[std::size_t(s)][std::size_t(k)]);
        for (int k = 0; k < virtualBoxes(); ++k)
            schemewidgets::showBox(box(s, LoopRow::Virtual, k), boxes_.virt[std::size_t(s)][std::size_t(k)]);
    }
}

// The signal carries an index but no side, and both sides use the same indices, so the sender is
// found by comparing pointers. A box found on neither side changes nothing.
void RuvPRI_LoopbackSchemeBase::pairingChanged(LoopRow row, RuvCheckBox *changed, int index, int state)
{
    for (int s = 0; s < 2; ++s)
        if (box(s, row, index) == changed) {
            // Only Qt::Checked counts as a tick; any other state is handled as an untick. The rule
            // updates boxes_ first, and showBoxes() then brings the widgets into line.
            loopBackTick(boxes_, kind_, s, row, index, state == Qt::Checked);
            showBoxes();
            return;
        }
}

// The two slots differ only in the row they name; that is how pairingChanged() learns which row
// the index belongs to.
void RuvPRI_LoopbackSchemeBase::trunkBoardStateChangedProc(RuvCheckBox *box, int index, int state)
{
    pairingChanged(LoopRow::Trunk, box, index, state);
}

void RuvPRI_LoopbackSchemeBase::virtualTrunkBoardStateChangedProc(RuvCheckBox *box, int index, int state)
{
    pairingChanged(LoopRow::Virtual, box, index, state);
}

// Disables every box, enables what the node's boards allow, then preselects. Starting from
// disabled keeps boxes enabled for an earlier node from staying open when a board is absent or the
// node is unknown.
void RuvPRI_LoopbackSchemeBase::prepare()
{
    for (int s = 0; s < 2; ++s) {
        for (SchemeBox &b : boxes_.trunk[std::size_t(s)])
            b.enabled = false;
        for (SchemeBox &b : boxes_.virt[std::size_t(s)])
            b.enabled = false;
    }
    const SchemeNodeBoards boards = readSchemeNodeBoards(devManager(), nodeNo_);
    // The RUV1000 variant goes by the board table alone.
    if (boards.tableKnown && (boards.nodeKnown || ruv1000())) {
        // Both sides are offered the same trunk and PRI boards. If the condition above fails, the
        // trunk boxes stay disabled and the PRI combos are left as they were.
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < kBoards; ++k)
                boxes_.trunk[std::size_t(s)][std::size_t(k)].enabled = boards.trunk[std::size_t(k)];
            schemewidgets::fillBoards(sides_[std::size_t(s)].priBoard, boards.priBoards);
        }
    }
    // Number of virtual boxes to enable per side. On RUV1000, 1 interface gives 8 and 2 give 16; a
    // count of 3 would give 24 and is cut to virtualBoxes(). The other kind gets 8 for any count
    // from 1 up, and 0 without an interface.
    int offered = 0;
    if (boards.fiberTrunk())
        offered = std::min(ruv1000() ? kFibreBoxes * boards.fiberNum : (boards.fiberNum >= 1 ? kFibreBoxes : 0),
                           virtualBoxes());
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < offered; ++k)
            boxes_.virt[std::size_t(s)][std::size_t(k)].enabled = true;
    // The ruv1000() test also protects the pointer, as fiber[1] is null where just one group was
    // built.
    if (ruv1000() && boards.fiberRead && boards.fiberNum > 1)
        for (SideWidgets &side : sides_)
            side.fiber[1]->show();
    // Has to follow the enabling above, since it works on boxes_ with those flags, and precede
    // showBoxes(), which makes its choice visible.
    loopBackPreselect(boxes_, kind_);
    showBoxes();
}

void RuvPRI_LoopbackSchemeBase::cancelBntProc(bool) { close(); }

// Collects the complete step list before running it. The window closes first, and its combos are
// still read afterwards; this works because close() does not destroy the object on the spot.
void RuvPRI_LoopbackSchemeBase::okBntProc(bool)
{
    // As a public slot this can be called without the button, so the gate is asked again here.
    if (!okOpen())
        return;
    close();
    const int n = nodeNo_;
    std::array<BRD_VALUE, 2> pri{};
    // Both sides' PRI boards are on the same node. The fallback 0 is for a combo without a choice,
    // which the gate has already ruled out.
    for (std::size_t s = 0; s < 2; ++s)
        pri[s] = boardValue(n, sides_[s].priBoard->codeOr(0));
    // The side whose box of that row and index counts: the network side's first.
    const auto sideOf = [this](LoopRow row, int index) {
        for (int s = 0; s < 2; ++s) {
            const SchemeBox &b = boxes_.box(s, row, index);
            // A tick on a disabled box does not count.
            if (b.enabled && b.ticked)
                return s;
        }
        // Neither side has the board; the callers test for this value and add no steps.
        return -1;
    };
    QVector<SchemeStep> steps;
    // Appends the steps for one span: configure and activate it, then add and activate its
    // D-channel on the PRI board of side s.
    const auto addSpanChain = [&](int s, int board, int span) {
        const SideTexts &texts = kSides[s];
        const QStringList at = numbers({board, span});
        addSpan(steps, n, board, span, e1Config(0), Check::Checked, tr(texts.configureSpan), tr(texts.activeSpan), at);
        addDch(steps, pri[std::size_t(s)], n, board, span, texts.nf, tr(ruv1000() ? texts.addDchRuv1000 : texts.addDch),
               tr(texts.activeDch), at);
    };
    for (int b = 0; b < kBoards; ++b) {
        if (!ruv1000()) {
            // Here a board belongs to one side as a whole, so all eight spans go to the side that
            // sideOf() returns.
            if (const int s = sideOf(LoopRow::Trunk, b); s >= 0)
                for (int span = 0; span < kBoards; ++span)
                    addSpanChain(s, b, span);
            continue;
        }
        // One board, both sides: the network side on the odd spans, then the
        // user side on the even ones.
        for (int s : {int(NetworkSide), int(UserSide)})
            if (boxes_.trunk[std::size_t(s)][std::size_t(b)].ticked)
                for (int span = s == NetworkSide ? 1 : 0; span < kBoards; span += 2)
                    addSpanChain(s, b, span);
    }

    // The virtual trunk boards only when the fibre board answers with that
    // many fibre interfaces.
    auto info = std::make_shared<FIBER_BRD_INFO>();
    // Writes to the list it is given, so that the steps can be nested under a guard instead of
    // joining the main list.
    const auto fiberSteps = [&](int fiber, QVector<SchemeStep> &into) {
        for (int j = 0; j < kFibreBoxes; ++j) {
            const int index = kFibreBoxes * fiber + j;
            const int s = sideOf(LoopRow::Virtual, index);
            if (s < 0)
                continue;
            const int board = kFirstVirtual + index;
            // The paths depend on the place within the interface, not on the board number: board
            // 19 is place 3 of interface 1, so j = 3 is passed along with fiber = 1.
            for (int p : lowPathsOfBox(j))
                addLowPath(into, n, fiber, p, Check::Logged, lowPathText(), numbers({n, board, p}));
            // Not every virtual board has all eight spans, so spanExists() filters them. These
            // spans get a D-channel but no addSpan().
            for (int span = 0; span < kBoards; ++span)
                if (spanExists(board, span))
                    addDch(into, pri[std::size_t(s)], n, board, span, kSides[s].nf, tr(kSides[s].fiberAddDch),
                           tr(kSides[s].fiberActiveDch), numbers({fiber, board, span}));
        }
    };
    SchemeStep fiber0 = fiberInfoStep(n, info, Check::Guard, [](const FIBER_BRD_INFO &i) { return i.FiberNum >= 1; });
    fiberSteps(0, fiber0.then);
    // Interface 1's steps sit inside interface 0's guard, behind a second guard for two interfaces
    // that uses the same info object. They are therefore reached only after the first guard has
    // passed.
    if (ruv1000()) {
        SchemeStep fiber1 = fiberCountGuard(info, 2);
        fiberSteps(1, fiber1.then);
        // The list stores a copy, so fiber1.then must be filled before this line; the same holds
        // for fiber0 below.
        fiber0.then << fiber1;
    }
    steps << fiber0;

    finishScheme(this, runSchemeSteps(steps), tr("Info: Success !"));
}

// The two variants differ only in the kind they pass; the base class branches on it in ruv1000()
// and virtualBoxes().
RuvPRI_LoopbackScheme::RuvPRI_LoopbackScheme(QWidget *parent) : RuvPRI_LoopbackSchemeBase(parent, LoopBackKind::Pri) {}

Ruv1000PRI_LoopbackScheme::Ruv1000PRI_LoopbackScheme(QWidget *parent)
    : RuvPRI_LoopbackSchemeBase(parent, LoopBackKind::PriRuv1000)
{
}
