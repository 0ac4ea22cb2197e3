// The six provisioning scheme dialogs against the stand-in MC's demo
// network: how they open on node 0, what each sends for given ticks (in
// order, from mcsim's recorder), the first refused checked step ending the
// chain with its text, unchecked writes that fail leaving one red log line,
// a language change, the OK gate, and the node menus' Scheme entries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "probe_rig.h"
#include "scheme_rig.h"
#include "schemes/ruvcheckbox.h"
#include "schemes/ruvpri_loopbackscheme.h"
#include "schemes/ruvpri_scheme.h"
#include "schemes/ruvss7brdsignalstackschemeconfigwidget.h"
#include "schemes/ruvss7loopbackscheme.h"
#include "ss7_rig.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"
#include "widgets/ruvcodecombo.h"

namespace {

using Strings = std::vector<std::string>;
using Ss7Scheme = RuvSS7BrdSignalStackSchemeConfigWidget;
using Ss7Loop = RuvSS7BrdSignalStackLoopBackSchemeConfigWidget;
using Ss7Loop1000 = Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget;
using PriLoop = RuvPRI_LoopbackScheme;
using PriLoop1000 = Ruv1000PRI_LoopbackScheme;
using Loop = LoopRow;

constexpr int kNet = RuvPRI_LoopbackSchemeBase::NetworkSide;
constexpr int kUser = RuvPRI_LoopbackSchemeBase::UserSide;

Strings operator+(Strings a, const Strings &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string dotted(std::initializer_list<int> v)
{
    std::string out;
    for (int x : v) {
        if (!out.empty())
            out += '.';
        out += std::to_string(x);
    }
    return out;
}

// What the chains send, as describeRequest() writes it.
Strings spanPrep(int board, int cv, std::vector<int> spans = {0, 1, 2, 3, 4, 5, 6, 7})
{
    Strings out;
    for (int s : spans)
        out = out + Strings{"span-off " + dotted({0, board, s}),
                            "span-cfg " + dotted({0, board, s}) + " cv" + std::to_string(cv),
                            "span-on " + dotted({0, board, s})};
    return out;
}

Strings lowPaths(int fiber, int first, int last)
{
    Strings out;
    for (int p = first; p <= last; ++p)
        out = out + Strings{"lp-off " + dotted({0, fiber, p}), "lp-on " + dotted({0, fiber, p})};
    return out;
}

// CIC groups on SS7 board 1 of node 0, stack `stack`: board b's spans in
// order, ids 8b + s, base CICs from `base` up by 32.
Strings cics(int stack, int board, std::vector<int> spans, int base, int dpc = 2)
{
    Strings out;
    for (int s : spans) {
        out.push_back("cic " + dotted({0, 1, stack}) + " id" + std::to_string(8 * board + s) + " dpc" +
                      std::to_string(dpc) + " base" + std::to_string(base) + " on" + dotted({0, board, s}));
        base += 32;
    }
    return out;
}

// Span preparation and the D-channel on PRI board 0 of node 0, per span.
Strings priSpans(int board, int nf, std::vector<int> spans = {0, 1, 2, 3, 4, 5, 6, 7})
{
    Strings out;
    for (int s : spans)
        out = out + spanPrep(board, 0, {s}) +
              Strings{"dch-add 0.0 " + dotted({board, s}) + " nf" + std::to_string(nf),
                      "dch-on 0.0 " + dotted({board, s})};
    return out;
}

Strings priVirtual(int fiber, int board, int nf)
{
    const int box = (board - 8) % 8;
    Strings out = lowPaths(fiber, 8 * box, std::min(8 * box + 7, 62));
    for (int s = 0; s < (box == 7 ? 7 : 8); ++s)
        out = out + Strings{"dch-add 0.0 " + dotted({board, s}) + " nf" + std::to_string(nf),
                            "dch-on 0.0 " + dotted({board, s})};
    return out;
}

const std::vector<int> kEven = {0, 2, 4, 6};
const std::vector<int> kOdd = {1, 3, 5, 7};
const std::vector<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7};

// One side's SS7 part on board 1 of node 0 (defaults: stack 0, OPC 1 towards 2).
Strings ss7Entities(int stack = 0, int opc = 1, int apc = 2, int linkId = 0, const std::string &channel = "0.0.0.16",
                    int len = 2, int rta = 1)
{
    return {"stack " + dotted({0, 1, stack}) + " opc" + std::to_string(opc) + " len" + std::to_string(len),
            "linkset " + dotted({0, 1, stack, 0}) + " apc" + std::to_string(apc),
            "link " + dotted({0, 1, stack, 0}) + " id" + std::to_string(linkId) + " ch" + channel,
            "routeset " + dotted({0, 1, stack}) + " dpc" + std::to_string(apc) + " rta" + std::to_string(rta),
            "route " + dotted({0, 1, stack, 0, 0})};
}

class Schemes : public krig::SchemeTest {
protected:
    Schemes() : SchemeTest("schemes") {}

public:
    template <class Dlg>
    std::unique_ptr<Dlg> open(int node = 0)
    {
        auto dlg = std::make_unique<Dlg>();
        if constexpr (std::is_base_of_v<RuvPRI_Scheme, Dlg> || std::is_base_of_v<RuvPRI_LoopbackSchemeBase, Dlg>)
            dlg->updateNodeNo(static_cast<unsigned char>(node));
        else
            dlg->updateCurrentRuvNodeNo(node);
        dlg->prepare();
        mark();
        return dlg;
    }

    // The operator's click, when it changes the box.
    static void set(QCheckBox *box, bool ticked)
    {
        ASSERT_TRUE(box->isEnabled()) << box->text().toStdString();
        if (box->isChecked() != ticked)
            box->click();
        ASSERT_EQ(box->isChecked(), ticked);
    }

    // The failure text with the reason of the thread's last call.
    static QString withReason(const char *text)
    {
        return QString::fromUtf8(text).replace(QStringLiteral("%R"), errorText(OAM_sr_lasterr()));
    }

    QString lastBox() const { return boxes.shown.empty() ? QString() : boxes.shown.back().text; }
    // The failing step's text: the first line of the box that ends a run.
    QString lastHeading() const { return lastBox().section(QLatin1Char('\n'), 0, 0); }
};

// Boxes of a row as text: '.' enabled, 'x' ticked, '-' disabled, '#' ticked and disabled.
template <class BoxAt>
std::string rowText(int count, BoxAt at)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        const QCheckBox *b = at(i);
        out += b->isEnabled() ? (b->isChecked() ? 'x' : '.') : (b->isChecked() ? '#' : '-');
    }
    return out;
}

// ---- Opening on the demo's node 0 ------------------------------------------------------------------

// Trunk boards 0-2 (T2 holds the fibre trunk board), fibre boards 8-15 (and
// the never shown 16-23, as the board has two fibre interfaces), SS7 board
// "1", PRI board "0", and each dialog's preselection.
TEST_F(Schemes, OnNodeZeroOfTheDemoTheBoxesBoardsAndPreselectionFollowTheNode)
{
    using G = Ss7Scheme::Group;
    {
        auto d = open<Ss7Scheme>();
        EXPECT_EQ(rowText(9, [&](int i) { return d->box(G::TrunkGroup, i); }), "x..-----.");
        EXPECT_EQ(rowText(9, [&](int i) { return d->box(G::Fiber0Group, i); }), ".........");
        EXPECT_EQ(rowText(9, [&](int i) { return d->box(G::Fiber1Group, i); }), ".........");
        EXPECT_EQ(d->ss7BoardCombo()->currentText(), QStringLiteral("1"));
        EXPECT_EQ(d->nodeEdit()->text(), QStringLiteral("0"));
        EXPECT_EQ(d->boardEdit()->text(), QStringLiteral("0"));
        EXPECT_TRUE(d->okButton()->isEnabled());
    }
    const auto loopRows = [](auto &d, int side) {
        return rowText(8, [&](int i) { return d.box(side, Loop::Trunk, i); }) + "|" +
               rowText(8, [&](int i) { return d.box(side, Loop::Virtual, i); });
    };
    {
        auto d = open<Ss7Loop>();
        EXPECT_EQ(loopRows(*d, 0), "x-.-----|........");
        EXPECT_EQ(loopRows(*d, 1), "-x.-----|........");
        EXPECT_EQ(d->boardEdit(0)->text(), QStringLiteral("0"));
        EXPECT_EQ(d->boardEdit(1)->text(), QStringLiteral("1"));
        EXPECT_EQ(d->ss7BoardCombo(1)->currentText(), QStringLiteral("1"));
        EXPECT_EQ(d->spanEdit(1)->text(), QStringLiteral("0"));
        EXPECT_TRUE(d->okButton()->isEnabled());
    }
    {
        auto d = open<Ss7Loop1000>();
        EXPECT_EQ(loopRows(*d, 0), "#..-----|........");
        EXPECT_EQ(loopRows(*d, 1), "#x.-----|........");
        EXPECT_EQ(d->boardEdit(0)->text(), QStringLiteral("0"));
        EXPECT_EQ(d->boardEdit(1)->text(), QStringLiteral("1"));
        EXPECT_EQ(d->spanEdit(1)->text(), QStringLiteral("1"));
    }
    {
        auto d = open<RuvPRI_Scheme>();
        EXPECT_EQ(rowText(9, [&](int i) { return d->box(RuvPRI_Scheme::TrunkGroup, i); }), "x..-----.");
        EXPECT_EQ(rowText(9, [&](int i) { return d->box(RuvPRI_Scheme::FiberGroup, i); }), ".........");
        EXPECT_EQ(d->priBoardCombo()->currentText(), QStringLiteral("0"));
        EXPECT_TRUE(d->userSideButton()->isChecked());
    }
    {
        auto d = open<PriLoop>();
        EXPECT_EQ(loopRows(*d, kNet), "x-.-----|........");
        EXPECT_EQ(loopRows(*d, kUser), "-x.-----|........");
        EXPECT_EQ(d->priBoardCombo(kUser)->currentText(), QStringLiteral("0"));
        EXPECT_EQ(d->fiber1Group(kNet), nullptr);
    }
    {
        auto d = open<PriLoop1000>();
        EXPECT_EQ(loopRows(*d, kNet), "#..-----|........");
        EXPECT_EQ(loopRows(*d, kUser), "#..-----|........");
        EXPECT_EQ(rowText(8, [&](int i) { return d->box(kUser, Loop::Virtual, 8 + i); }), "........");
        EXPECT_FALSE(d->fiber1Group(kUser)->isHidden());
    }
}

// Nothing is offered that the node lacks: no SS7 or PRI board keeps OK
// disabled (instead of writing to board 0), and a fibre board that cannot
// be read offers no virtual trunk board.
TEST_F(Schemes, BoardsTheNodeLacksAreNeitherOfferedNorWritten)
{
    setNode(0, 2, {{4, 5}}, {});
    refuse(krig::kMtFiberInfo, 0, -1);
    auto ss7 = open<Ss7Scheme>();
    auto loop = open<Ss7Loop>();
    EXPECT_EQ(rowText(8, [&](int i) { return loop->box(0, Loop::Virtual, i); }), "--------");
    EXPECT_EQ(rowText(8, [&](int i) { return loop->box(0, Loop::Trunk, i); }), "----.---");  // nothing to pair it with
    auto pri = open<RuvPRI_Scheme>();
    auto priLoop = open<PriLoop>();
    auto loop1000 = open<Ss7Loop1000>();
    auto priLoop1000 = open<PriLoop1000>();
    for (QPushButton *ok : {ss7->okButton(), loop->okButton(), pri->okButton(), priLoop->okButton(),
                            loop1000->okButton(), priLoop1000->okButton()})
        EXPECT_FALSE(ok->isEnabled());
    mark();
    ss7->okBntProc();
    loop->okBntProc();
    pri->okBntProc();
    priLoop->okBntProc();
    loop1000->okBntProc();
    priLoop1000->okBntProc();
    EXPECT_EQ(requests(), Strings{});
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- What the chains send -------------------------------------------------------------------------------

// The demo's "SS&7-E1" run: stack 0 ends active on SS7 board 1 with the
// CIC groups 8b + s of the ticked boards; the demo's group 300 stays.
TEST_F(Schemes, Ss7SchemeLeavesStackZeroActiveWithTheTickedBoardsGroups)
{
    auto d = open<Ss7Scheme>();
    set(d->box(Ss7Scheme::TrunkGroup, 1), true);
    d->okBntProc();
    EXPECT_EQ(lastBox(), QStringLiteral("Info: successful !"));
    EXPECT_EQ(d->result(), QDialog::Accepted);

    BRD_VALUE brd{};
    brd.nodeno = 0;
    brd.brdno = 1;
    SS7_ENTITY_ID stack{};
    uint8_t state = 0;
    ASSERT_EQ(OAM_ss7_getactivestatus(brd, 0, stack, &state, 0), 0);
    EXPECT_EQ(state, mcsim::kSs7Active);
    int32_t count = 0;
    uint16_t ids[OAM_SS7_ENTITYID_MAX] = {};
    ASSERT_EQ(OAM_ss7_getentityids(brd, 5, stack, &count, ids, 0), 0);
    std::vector<int> got(ids, ids + count);
    std::sort(got.begin(), got.end());
    std::vector<int> want = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 300};
    EXPECT_EQ(got, want);
    int32_t dpc = 0;
    uint16_t base = 0;
    uint8_t tn = 0, tb = 0, ts = 0, slot = 0, num = 0, up = 0, tc = 0, cc = 0;
    ASSERT_EQ(OAM_ss7_getcicgrp(brd, 0, 9, &dpc, &base, &tn, &tb, &ts, &slot, &num, &up, &tc, &cc, nullptr, 0), 0);
    EXPECT_EQ(base, 257 + 32);  // board 0 (preselected) came first
    EXPECT_EQ(tb, 1);
    EXPECT_EQ(ts, 1);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(num, 31);
}

// A scheme the MC stops half way (the link refused): one error box names,
// after the refused step's text, what was written (the spans taken out of
// service, configured and put back, the stack, the link set), what failed
// with its reason, and what was not tried. The window went at OK.
TEST_F(Schemes, AHalfAppliedSchemeNamesWhatItWroteWhatFailedAndWhatItLeft)
{
    auto d = open<Ss7Scheme>();  // trunk board 0 preselected
    refuse(krig::kMtLink, 0);
    d->setResult(-1);
    d->okBntProc();
    const QString reason = errorText(OAM_sr_lasterr());
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
    QStringList written, notTried;
    for (int s = 0; s < 8; ++s)
        for (const char *step : {"deactivation", "E1 configuration", "activation"})
            written << QStringLiteral("span(0.0.%1) %2").arg(s).arg(QLatin1String(step));
    written << "SS7[0:1] stack[0]"
            << "SS7[0:1] link set[0.0]";
    notTried << "SS7[0:1] route set[0.0]"
             << "SS7[0:1] route[0.0.0]";
    for (int s = 0; s < 8; ++s)
        notTried << QStringLiteral("SS7[0:1] cic group[0.%1]").arg(s);
    notTried << "SS7[0:1] stack[0] activation";
    EXPECT_EQ(lastBox().split(QLatin1Char('\n')),
              QStringList({"Error: set link[0.0.0] failure [" + reason + "]!",
                           "Written: " + written.join(QStringLiteral(", ")),
                           "Failed: SS7[0:1] link[0.0.0] (" + reason + ")",
                           "Not tried: " + notTried.join(QStringLiteral(", "))}));
    EXPECT_EQ(d->result(), int(QDialog::Rejected));
    EXPECT_FALSE(d->isVisible());
}

// The order of ticking decides the order of writing and the CIC numbering;
// board 15 has seven low-order paths and seven CIC groups; "Board#" (the
// box changed last) names the link's board.
TEST_F(Schemes, Ss7SchemeWritesInTickingOrder)
{
    auto d = open<Ss7Scheme>();
    set(d->box(Ss7Scheme::TrunkGroup, 0), false);
    set(d->box(Ss7Scheme::TrunkGroup, 1), true);
    set(d->box(Ss7Scheme::TrunkGroup, 0), true);
    set(d->box(Ss7Scheme::Fiber0Group, 7), true);
    EXPECT_EQ(d->boardEdit()->text(), QStringLiteral("15"));
    d->okBntProc();
    const Strings want = spanPrep(1, 1) + spanPrep(0, 1) + lowPaths(0, 56, 62) + ss7Entities(0, 1, 2, 0, "0.15.0.16") +
                         cics(0, 1, kAll, 1) + cics(0, 0, kAll, 257) + cics(0, 15, {0, 1, 2, 3, 4, 5, 6}, 513) +
                         Strings{"activate 0.1.0"};
    EXPECT_EQ(requests(), want);
    EXPECT_EQ(lastBox(), QStringLiteral("Info: successful !"));
}

// Point codes are built in the format "DPC Length" names, which the stacks
// also get; in the loop-back scheme each side's link set points at the
// other side's own point code.
TEST_F(Schemes, PointCodesFollowDpcLength)
{
    struct Case {
        int format;
        int p123, p321;  // the point codes of fields 1-2-3 and 3-2-1
    };
    const Case cases[] = {{0, 2067, 6161}, {1, 579, 1601}, {2, 66051, 197121}};
    const auto fill = [](const std::array<QLineEdit *, 3> &f, const char *a, const char *b, const char *c) {
        f[0]->setText(QString::fromLatin1(a));
        f[1]->setText(QString::fromLatin1(b));
        f[2]->setText(QString::fromLatin1(c));
    };
    for (const Case &c : cases) {
        const std::string len = std::to_string(c.format);
        auto d = open<Ss7Scheme>();
        set(d->box(Ss7Scheme::TrunkGroup, 0), false);
        fill({d->opcField(0), d->opcField(1), d->opcField(2)}, "1", "2", "3");
        fill({d->dpcField(0), d->dpcField(1), d->dpcField(2)}, "3", "2", "1");
        ASSERT_TRUE(d->dpcLengthCombo()->selectCode(c.format));
        d->okBntProc();
        EXPECT_EQ(requests(), ss7Entities(0, c.p123, c.p321, 0, "0.0.0.16", c.format) + Strings{"activate 0.1.0"})
            << c.format;

        auto l = open<Ss7Loop>();
        set(l->box(0, Loop::Trunk, 0), false);
        set(l->box(1, Loop::Trunk, 1), false);
        fill({l->opcField(0, 0), l->opcField(0, 1), l->opcField(0, 2)}, "1", "2", "3");
        fill({l->dpcField(0, 0), l->dpcField(0, 1), l->dpcField(0, 2)}, "3", "2", "1");
        fill({l->opcField(1, 0), l->opcField(1, 1), l->opcField(1, 2)}, "3", "2", "1");
        fill({l->dpcField(1, 0), l->dpcField(1, 1), l->dpcField(1, 2)}, "1", "2", "3");
        ASSERT_TRUE(l->dpcLengthCombo()->selectCode(c.format));
        l->okBntProc();
        EXPECT_EQ(requests("stack"), (Strings{"stack 0.1.0 opc" + std::to_string(c.p123) + " len" + len,
                                              "stack 0.1.1 opc" + std::to_string(c.p321) + " len" + len}));
        EXPECT_EQ(requests("linkset"), (Strings{"linkset 0.1.0.0 apc" + std::to_string(c.p321),
                                                "linkset 0.1.1.0 apc" + std::to_string(c.p123)}));
    }
}

// Both sides on one SS7 board: side 2 takes stack 1 and link 1; on two
// boards both use stack 0 and link 0. The route set reaches the adjacent
// point code only when the side's DPC is the other side's OPC.
TEST_F(Schemes, Ss7LoopBackSidesOnOneOrTwoSs7Boards)
{
    struct Case {
        const char *name;
        int side2Board;
        const char *dpc1;  // last field of DPC_1
        Strings want;
    };
    const Case cases[] = {
        {"one board",
         1,
         "2",
         {"stack 0.1.0 opc1 len2", "stack 0.1.1 opc2 len2", "linkset 0.1.0.0 apc2", "link 0.1.0.0 id0 ch0.0.0.16",
          "linkset 0.1.1.0 apc1", "link 0.1.1.0 id1 ch0.1.0.16", "routeset 0.1.0 dpc2 rta1", "route 0.1.0.0.0",
          "routeset 0.1.1 dpc1 rta1", "route 0.1.1.0.0", "activate 0.1.0", "activate 0.1.1"}},
        {"two boards, side 1 towards another point",
         3,
         "5",
         {"stack 0.1.0 opc1 len2", "stack 0.3.0 opc2 len2", "linkset 0.1.0.0 apc2", "link 0.1.0.0 id0 ch0.0.0.16",
          "linkset 0.3.0.0 apc1", "link 0.3.0.0 id0 ch0.1.0.16", "routeset 0.1.0 dpc5 rta0", "route 0.1.0.0.0",
          "routeset 0.3.0 dpc1 rta1", "route 0.3.0.0.0", "activate 0.1.0", "activate 0.3.0"}},
    };
    setNode(0, 2, {{0, 5}, {1, 5}, {2, 7}}, {{0, 3}, {1, 4}, {3, 4}});
    for (const Case &c : cases) {
        auto d = open<Ss7Loop>();
        ASSERT_TRUE(d->ss7BoardCombo(1)->selectCode(c.side2Board));
        d->dpcField(0, 2)->setText(QString::fromLatin1(c.dpc1));
        d->okBntProc();
        Strings ss7;
        for (const std::string &r : requests())
            if (r.rfind("stack", 0) == 0 || r.rfind("link", 0) == 0 || r.rfind("route", 0) == 0 ||
                r.rfind("activate", 0) == 0)
                ss7.push_back(r);
        EXPECT_EQ(ss7, c.want) << c.name;
        EXPECT_EQ(lastBox(), QStringLiteral("Info: successful !")) << c.name;
    }
}

// Per side the trunk boards in box order (not ticking order), then its
// virtual trunk boards, numbered on from the trunk boards' CICs.
TEST_F(Schemes, Ss7LoopBackCicGroupsPerSideInBoxOrder)
{
    auto d = open<Ss7Loop>();
    set(d->box(0, Loop::Trunk, 0), false);
    set(d->box(1, Loop::Trunk, 1), false);
    set(d->box(0, Loop::Trunk, 2), true);
    set(d->box(0, Loop::Trunk, 0), true);
    set(d->box(0, Loop::Virtual, 0), true);
    set(d->box(1, Loop::Trunk, 1), true);
    set(d->box(1, Loop::Virtual, 1), true);
    d->okBntProc();
    // Boards in box order, each side's box right after the other's.
    EXPECT_EQ(requests("span-"), spanPrep(0, 1) + spanPrep(1, 1) + spanPrep(2, 1));
    EXPECT_EQ(requests("lp-"), lowPaths(0, 0, 15));
    const Strings want = cics(0, 0, kAll, 1) + cics(0, 2, kAll, 257) + cics(1, 1, kAll, 1, 1) + cics(0, 8, kAll, 513) +
                         cics(1, 9, kAll, 257, 1);
    EXPECT_EQ(requests("cic"), want);
    EXPECT_EQ(lastBox(), QStringLiteral("Info: successful !"));
}

// RUV1000: one trunk board carries both sides, side 1 on its even spans,
// side 2 on its odd ones; its spans are prepared once per side. A virtual
// trunk board 15 named in "Borad#_2" gets no group on its missing E1.
TEST_F(Schemes, Ruv1000Ss7LoopBackSplitsOneBoardIntoEvenAndOddSpans)
{
    struct Case {
        const char *name;
        const char *board2;  // typed into "Borad#_2"; null: as preselected
        Strings cic;
    };
    const Case cases[] = {
        {"one board", nullptr, cics(0, 3, kEven, 1) + cics(1, 3, kOdd, 1, 1)},
        {"side 2 on virtual trunk board 15", "15", cics(0, 3, kEven, 1) + cics(1, 15, {1, 3, 5}, 1, 1)},
    };
    setRuv1000Node(0, {{3, 5}}, {{1, 4}});
    for (const Case &c : cases) {
        auto d = open<Ss7Loop1000>();
        EXPECT_EQ(d->boardEdit(0)->text(), QStringLiteral("3"));
        EXPECT_EQ(d->boardEdit(1)->text(), QStringLiteral("3"));
        if (c.board2)
            d->boardEdit(1)->setText(QString::fromLatin1(c.board2));
        d->okBntProc();
        EXPECT_EQ(requests("span-"), spanPrep(3, 1) + spanPrep(3, 1)) << c.name;
        EXPECT_EQ(requests("link "),
                  (Strings{"link 0.1.0.0 id0 ch0.3.0.16",
                           "link 0.1.1.0 id1 ch0." + std::string(c.board2 ? c.board2 : "3") + ".1.16"}))
            << c.name;
        EXPECT_EQ(requests("cic"), c.cic) << c.name;
        EXPECT_EQ(lastBox(), QStringLiteral("Info: successful !")) << c.name;
    }
}

// Every number a scheme sends takes only its field's range (the base CIC
// 16 bits, a point code's fields the widths of the chosen format, the
// link's node, board, span and time slot theirs): a value outside it is
// refused as typed and, put there anyway, keeps OK shut; nothing is sent.
TEST_F(Schemes, NumbersOutsideTheirRangeKeepOkShutAndSendNothing)
{
    auto d = open<Ss7Scheme>();
    struct Case {
        const char *field;
        QLineEdit *edit;
        std::vector<const char *> refused;
        const char *taken;
    };
    ASSERT_TRUE(d->dpcLengthCombo()->selectCode(0));  // 3-8-3
    const Case cases[] = {
        {"base CIC", d->baseCicEdit(), {"70000", "65536", "-1", "x"}, "65535"},
        {"OPC field 1", d->opcField(0), {"8", "256"}, "7"},
        {"OPC field 2", d->opcField(1), {"256"}, "255"},
        {"DPC field 3", d->dpcField(2), {"8", "-1"}, "7"},
        {"node", d->nodeEdit(), {"8", "x"}, "0"},
        {"board", d->boardEdit(), {"256"}, "15"},
        {"span", d->spanEdit(), {"8"}, "7"},
        {"time slot", d->chEdit(), {"32", "6o"}, "16"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        const QString shown = c.edit->text();
        for (const char *bad : c.refused) {
            SCOPED_TRACE(bad);
            krig::expectRefusedAndShut(
                c.edit, QString::fromLatin1(bad), d->okButton(), [&] { d->okBntProc(); },
                [&] { return requests().size(); });
        }
        c.edit->setText(QString::fromLatin1(c.taken));
        EXPECT_TRUE(d->okButton()->isEnabled());
        c.edit->setText(shown);
    }
    // A point code field a wider format took stops fitting a narrower one.
    ASSERT_TRUE(d->dpcLengthCombo()->selectCode(2));
    d->opcField(0)->setText(QStringLiteral("200"));
    EXPECT_TRUE(d->okButton()->isEnabled());
    ASSERT_TRUE(d->dpcLengthCombo()->selectCode(0));
    EXPECT_FALSE(d->okButton()->isEnabled());
}

// A span chain per ticked trunk board and a D-channel per span on the PRI
// board, the side by the radio buttons; a virtual trunk board gets its
// low-order paths re-activated and D-channels on spans 0-6 when it is 15.
TEST_F(Schemes, PriSchemeWritesSpansAndDChannels)
{
    for (const bool network : {false, true}) {
        auto d = open<RuvPRI_Scheme>();
        set(d->box(RuvPRI_Scheme::TrunkGroup, 0), false);  // the demo's D-channel 0.0 exists
        set(d->box(RuvPRI_Scheme::TrunkGroup, 1), true);
        set(d->box(RuvPRI_Scheme::FiberGroup, 7), true);
        if (network)
            d->networkSideButton()->click();
        d->okBntProc();
        const int nf = network ? 1 : 0;
        EXPECT_EQ(requests(), priSpans(1, nf) + Strings{"fiber-info 0"} + priVirtual(0, 15, nf)) << network;
        EXPECT_EQ(lastBox(), QStringLiteral("Info: Success !"));
        clearDChannels();
    }
}

// Network side boards first where both could count; each side its own nf
// and PRI board.
TEST_F(Schemes, PriLoopBackWritesEachBoardForItsSide)
{
    clearDChannels();
    auto d = open<PriLoop>();
    set(d->box(kNet, Loop::Trunk, 0), false);
    set(d->box(kNet, Loop::Trunk, 2), true);
    set(d->box(kUser, Loop::Virtual, 0), true);
    d->okBntProc();
    EXPECT_EQ(requests(), priSpans(1, 0) + priSpans(2, 1) + Strings{"fiber-info 0"} + priVirtual(0, 8, 0));
    EXPECT_EQ(lastBox(), QStringLiteral("Info: Success !"));
}

// RUV1000: the preselected board on both sides, the network side on its odd
// spans, then the user side on the even ones; a board ticked on the network
// side only gets its odd spans; fibre interface 1's boards 16-23.
TEST_F(Schemes, Ruv1000PriLoopBackSplitsOneBoardAndOffersBothFibres)
{
    setRuv1000Node(0, {{2, 5}, {5, 5}}, {{0, 3}});
    clearDChannels();
    auto d = open<PriLoop1000>();
    set(d->box(kNet, Loop::Trunk, 5), true);
    EXPECT_FALSE(d->box(kUser, Loop::Trunk, 5)->isEnabled());
    set(d->box(kUser, Loop::Virtual, 8), true);
    d->okBntProc();
    EXPECT_EQ(requests(), priSpans(2, 1, kOdd) + priSpans(2, 0, kEven) + priSpans(5, 1, kOdd) +
                              Strings{"fiber-info 0"} + priVirtual(1, 16, 0));
    EXPECT_EQ(lastBox(), QStringLiteral("Info: Success !"));
}

// RUV1000 and RUV300 nodes carry their SS7 and PRI boards in C-slots (C4/C5
// and C5/C6), numbered by the slot: every scheme variant these nodes open
// lists that board, keeps OK open and writes to it. The model is read from
// the demo as the pollers publish it.
TEST_F(Schemes, OnRuv1000AndRuv300NodesEverySchemeUsesTheCSlotBoards)
{
    struct Case {
        const char *name;
        int node;
        unsigned char type;
        int board;  // the SS7 or PRI board in its C-slot
    };
    const Case cases[] = {
        {"RUV1000 SS7", 2, 0, 5},
        {"RUV1000 PRI", 2, 0, 4},
        {"RUV300 SS7", 3, 3, 6},
        {"RUV300 PRI", 3, 3, 5},
    };
    for (const Case &c : cases) {
        ASSERT_NO_FATAL_FAILURE(mirrorNode(c.node));
        ASSERT_EQ(window->devManager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(c.node)).type, c.type);
        mcNode(c.node, [](mcsim::Node &n) {
            for (auto &[board, pri] : n.voip.pri)
                pri.dchs.clear();
        });
    }
    const QStringList none;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList listed = {QString::number(c.board)};
        const std::string at = dotted({c.node, c.board});
        // Each variant: what its board combos list, then the written entities' addresses.
        const auto check = [&](const char *variant, QStringList combos, QPushButton *ok, auto run,
                               const std::string &prefix, const QString &success) {
            SCOPED_TRACE(variant);
            EXPECT_EQ(combos, listed + (combos.size() > 1 ? listed : none));
            ASSERT_TRUE(ok->isEnabled());
            run();
            const Strings sent = requests(prefix);
            EXPECT_FALSE(sent.empty());
            for (const std::string &r : sent)
                EXPECT_EQ(r.substr(prefix.size(), at.size() + 1), at + (prefix == "dch-add " ? " " : ".")) << r;
            EXPECT_EQ(lastBox(), success);
        };
        if (std::string(c.name).find("SS7") != std::string::npos) {
            auto scheme = open<Ss7Scheme>(c.node);
            check("scheme", krig::comboTexts(scheme->ss7BoardCombo()), scheme->okButton(),
                  [&] { scheme->okBntProc(); }, "stack ", QStringLiteral("Info: successful !"));
            auto loop = open<Ss7Loop1000>(c.node);
            check("loop-back", krig::comboTexts(loop->ss7BoardCombo(0)) + krig::comboTexts(loop->ss7BoardCombo(1)),
                  loop->okButton(), [&] { loop->okBntProc(); }, "stack ", QStringLiteral("Info: successful !"));
        } else {
            auto scheme = open<RuvPRI_Scheme>(c.node);
            check("scheme", krig::comboTexts(scheme->priBoardCombo()), scheme->okButton(),
                  [&] { scheme->okBntProc(); }, "dch-add ", QStringLiteral("Info: Success !"));
            mcNode(c.node, [](mcsim::Node &n) {
                for (auto &[board, pri] : n.voip.pri)
                    pri.dchs.clear();
            });
            auto loop = open<PriLoop1000>(c.node);
            check("loop-back", krig::comboTexts(loop->priBoardCombo(kNet)) + krig::comboTexts(loop->priBoardCombo(kUser)),
                  loop->okButton(), [&] { loop->okBntProc(); }, "dch-add ", QStringLiteral("Info: Success !"));
        }
    }
}

// With no box ticked the SS7 schemes still write and activate their stacks;
// the PRI schemes only read the fibre board, and say nothing was written.
TEST_F(Schemes, NoBoxTicked)
{
    auto ss7 = open<Ss7Scheme>();
    set(ss7->box(Ss7Scheme::TrunkGroup, 0), false);
    ss7->okBntProc();
    EXPECT_EQ(requests(), ss7Entities() + Strings{"activate 0.1.0"});

    auto loop = open<Ss7Loop>();
    set(loop->box(0, Loop::Trunk, 0), false);
    set(loop->box(1, Loop::Trunk, 1), false);
    loop->okBntProc();
    EXPECT_EQ(requests(), (Strings{"stack 0.1.0 opc1 len2", "stack 0.1.1 opc2 len2",
                                   "linkset 0.1.0.0 apc2", "link 0.1.0.0 id0 ch0.0.0.16", "linkset 0.1.1.0 apc1",
                                   "link 0.1.1.0 id1 ch0.0.0.16", "routeset 0.1.0 dpc2 rta1", "route 0.1.0.0.0",
                                   "routeset 0.1.1 dpc1 rta1", "route 0.1.1.0.0", "activate 0.1.0", "activate 0.1.1"}));

    auto pri = open<RuvPRI_Scheme>();
    set(pri->box(RuvPRI_Scheme::TrunkGroup, 0), false);
    pri->okBntProc();
    EXPECT_EQ(requests(), Strings{"fiber-info 0"});
    EXPECT_EQ(lastBox(), QStringLiteral("Nothing to write: nothing was sent."));
    EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Info);

    auto priLoop = open<PriLoop>();
    set(priLoop->box(kNet, Loop::Trunk, 0), false);
    set(priLoop->box(kUser, Loop::Trunk, 1), false);
    priLoop->okBntProc();
    EXPECT_EQ(requests(), Strings{"fiber-info 0"});
    EXPECT_EQ(lastBox(), QStringLiteral("Nothing to write: nothing was sent."));
}

// ---- Failures ------------------------------------------------------------------------------------------

// One refused step of a dialog: the dialog, its ticks, the request refused
// (type and how many of its type pass first), the box text ("%R": the
// reason) and the last request sent, which is the refused one.
struct Refusal {
    const char *name;
    std::function<std::unique_ptr<QDialog>(Schemes &)> run;  // opens and ticks; the test presses OK
    uint16_t mt;                                             // 0: the MC refuses on its own
    uint32_t skip;
    const char *text;
    const char *last;
    bool rejected = true;  // else neither accepted nor rejected
};

class SchemeRefusals : public Schemes {
protected:
    template <class Dlg>
    static std::function<std::unique_ptr<QDialog>(Schemes &)> with(std::function<void(Dlg &)> ticks)
    {
        return [ticks](Schemes &t) {
            auto d = t.open<Dlg>();
            ticks(*d);
            return std::unique_ptr<QDialog>(std::move(d));
        };
    }

    void check(const std::vector<Refusal> &rows)
    {
        for (const Refusal &row : rows) {
            std::unique_ptr<QDialog> d = row.run(*this);
            if (row.mt)
                refuse(row.mt, row.skip);
            d->setResult(-1);
            QMetaObject::invokeMethod(d.get(), "okBntProc", Q_ARG(bool, false));
            EXPECT_EQ(lastHeading(), withReason(row.text)) << row.name;
            // Then what it wrote before, and the refused write with its reason.
            EXPECT_TRUE(lastBox().contains(QStringLiteral("\nFailed: "))) << row.name;
            EXPECT_TRUE(lastBox().contains(errorText(OAM_sr_lasterr()) + QStringLiteral(")"))) << row.name;
            EXPECT_EQ(boxes.shown.empty() ? -1 : int(boxes.shown.back().kind), int(MsgBoxKind::Error)) << row.name;
            const Strings sent = requests();
            EXPECT_EQ(sent.empty() ? std::string() : sent.back(), row.last) << row.name;
            EXPECT_EQ(d->result(), row.rejected ? int(QDialog::Rejected) : -1) << row.name;
            rig.mc.clearScripts();
            clearDChannels();
        }
    }
};

TEST_F(SchemeRefusals, Ss7Scheme)
{
    using S = Ss7Scheme;
    const auto trunk0 = with<S>([](S &) {});
    const auto none = with<S>([](S &d) { set(d.box(S::TrunkGroup, 0), false); });
    const auto board8 = with<S>([](S &d) {
        set(d.box(S::TrunkGroup, 0), false);
        set(d.box(S::Fiber0Group, 0), true);
    });
    check({
        {"span configuration", trunk0, krig::kMtSpanCfg, 0,
         "Error: set node[0] trunk board[0] span[0] E1 failure [%R]!", "span-cfg 0.0.0 cv1"},
        {"span activation", trunk0, krig::kMtSpanActive, 3, "Error: active node[0] trunk board[0] span[1]failure [%R]!",
         "span-on 0.0.1"},
        {"low-order path", board8, krig::kMtLowPathOn, 2,
         "Error: configure node[0] virtual trunk board[8] low path[2] failure [%R]!", "lp-on 0.0.2"},
        {"stack", none, krig::kMtStack, 0, "Error: set stack[0] failure [%R]!", "stack 0.1.0 opc1 len2"},
        {"link set", none, krig::kMtLinkSet, 0, "Error: set link set[0.0] failure [%R]!", "linkset 0.1.0.0 apc2"},
        {"link", none, krig::kMtLink, 0, "Error: set link[0.0.0] failure [%R]!", "link 0.1.0.0 id0 ch0.0.0.16"},
        {"route set", none, krig::kMtRouteSet, 0, "Error: set route set[0.0] failure [%R]!",
         "routeset 0.1.0 dpc2 rta1"},
        {"route", none, krig::kMtRoute, 0, "Error: set route[0.0.0] failure [%R]!", "route 0.1.0.0.0"},
        {"CIC group", trunk0, krig::kMtCic, 3, "Error: set cic group[0.0.3] failure [%R]!",
         "cic 0.1.0 id3 dpc2 base97 on0.0.3"},
        {"activation", none, krig::kMtSs7Active, 0, "Error: activate stack[0] failure [%R]!", "activate 0.1.0"},
    });
}

TEST_F(SchemeRefusals, Ss7LoopBack)
{
    using S = Ss7Loop;
    const auto none = with<S>([](S &d) {
        set(d.box(0, Loop::Trunk, 0), false);
        set(d.box(1, Loop::Trunk, 1), false);
    });
    const auto virtualBoard = with<S>([](S &d) {
        set(d.box(0, Loop::Trunk, 0), false);
        set(d.box(1, Loop::Trunk, 1), false);
        set(d.box(1, Loop::Virtual, 0), true);
    });
    check({
        {"fibre information", virtualBoard, krig::kMtFiberInfo, 0,
         "Error: Failed to get fiber interface information [%R]", "fiber-info 0", false},
        {"side-2 stack", none, krig::kMtStack, 1, "Error: set stack[1] failure [%R]!", "stack 0.1.1 opc2 len2"},
        {"side-1 link set", none, krig::kMtLinkSet, 0, "Error: set link set[0.0] failure [%R]!",
         "linkset 0.1.0.0 apc2"},
        {"side-2 link", none, krig::kMtLink, 1, "Error: set link[1.0.1] failure [%R]!", "link 0.1.1.0 id1 ch0.0.0.16"},
        {"side-2 route set", none, krig::kMtRouteSet, 1, "Error: set route set[1.0] failure [%R]!",
         "routeset 0.1.1 dpc1 rta1"},
        {"side-1 route", none, krig::kMtRoute, 0, "Error: set route[0.0.0] failure [%R]!", "route 0.1.0.0.0"},
        {"side-2 activation", none, krig::kMtSs7Active, 1, "Error: activate stack[1] failure [%R]!", "activate 0.1.1"},
    });
}

TEST_F(SchemeRefusals, Ruv1000Ss7LoopBack)
{
    using S = Ss7Loop1000;
    setRuv1000Node(0, {{3, 5}}, {{1, 4}});
    const auto board3 = with<S>([](S &) {});
    const auto board8 = with<S>([](S &d) { set(d.box(0, Loop::Virtual, 0), true); });
    check({
        {"span configuration", board3, krig::kMtSpanCfg, 9,
         "Error: Configure node[0] trunk board[3] span[1] E1 failure [%R]!", "span-cfg 0.3.1 cv1", false},
        {"span activation", board3, krig::kMtSpanActive, 1, "Error: active node[0] trunk board[3] span[0]failure [%R]!",
         "span-on 0.3.0", false},
        {"low-order path activation", board8, krig::kMtLowPathOn, 0,
         "Error: configure node[0] virtual trunk board[8] low path[0] failure [%R]!", "lp-on 0.0.0", false},
        {"side-2 CIC group", board3, krig::kMtCic, 5, "Error: set cic group[1.3.27] failure [%R]!",
         "cic 0.1.1 id27 dpc1 base33 on0.3.3"},
    });
}

TEST_F(SchemeRefusals, PriScheme)
{
    using S = RuvPRI_Scheme;
    const auto board0 = with<S>([](S &) {});
    const auto board1 = with<S>([](S &d) {
        set(d.box(S::TrunkGroup, 0), false);
        set(d.box(S::TrunkGroup, 1), true);
    });
    const auto board8 = with<S>([](S &d) {
        set(d.box(S::TrunkGroup, 0), false);
        set(d.box(S::FiberGroup, 0), true);
    });
    check({
        {"a D-channel that exists", board0, 0, 0, "Error: Add d_channle[0.0] failure [%R]!", "dch-add 0.0 0.0 nf0"},
        {"span configuration", board1, krig::kMtSpanCfg, 0, "Error: Configure span[1.0] failure [%R]!",
         "span-cfg 0.1.0 cv0"},
        {"span activation", board1, krig::kMtSpanActive, 1, "Error: Active span[1.0] failure [%R]!", "span-on 0.1.0"},
        {"D-channel", board1, krig::kMtAddDch, 2, "Error: Add d_channle[1.2] failure [%R]!", "dch-add 0.0 1.2 nf0"},
        {"D-channel activation", board1, krig::kMtActiveDch, 0, "Error: Active d_channle[1.0] failure [%R]!",
         "dch-on 0.0 1.0"},
        {"virtual D-channel", board8, krig::kMtAddDch, 0, "Error: Fiber interface0 add d_channle[8.0] failure [%R]!",
         "dch-add 0.0 8.0 nf0"},
        {"virtual D-channel activation", board8, krig::kMtActiveDch, 1,
         "Error: Fiber interface0 active d_channle[8.1] failure [%R]!", "dch-on 0.0 8.1"},
    });
}

TEST_F(SchemeRefusals, PriLoopBack)
{
    using S = PriLoop;
    clearDChannels();
    const auto network = with<S>([](S &d) { set(d.box(kUser, Loop::Trunk, 1), false); });
    const auto user = with<S>([](S &d) { set(d.box(kNet, Loop::Trunk, 0), false); });
    const auto virtualNet = with<S>([](S &d) {
        set(d.box(kNet, Loop::Trunk, 0), false);
        set(d.box(kUser, Loop::Trunk, 1), false);
        set(d.box(kNet, Loop::Virtual, 1), true);
    });
    const auto virtualUser = with<S>([](S &d) {
        set(d.box(kNet, Loop::Trunk, 0), false);
        set(d.box(kUser, Loop::Trunk, 1), false);
        set(d.box(kUser, Loop::Virtual, 1), true);
    });
    check({
        {"network span", network, krig::kMtSpanCfg, 0, "Error: Network side configure span[0.0] failure [%R]!",
         "span-cfg 0.0.0 cv0"},
        {"network span on", network, krig::kMtSpanActive, 1, "Error: Network side active span[0.0] failure [%R]!",
         "span-on 0.0.0"},
        {"network D-channel", network, krig::kMtAddDch, 0, "Error: Network side add d_channle[0.0] failure [%R]!",
         "dch-add 0.0 0.0 nf1"},
        {"network D-channel on", network, krig::kMtActiveDch, 0,
         "Error: Network side active d_channle[0.0] failure [%R]!", "dch-on 0.0 0.0"},
        {"user span", user, krig::kMtSpanCfg, 0, "Error: User side configure span[1.0] failure [%R]!",
         "span-cfg 0.1.0 cv0"},
        {"user span on", user, krig::kMtSpanActive, 1, "Error: User side active span[1.0] failure [%R]!",
         "span-on 0.1.0"},
        {"user D-channel, without its '!'", user, krig::kMtAddDch, 0,
         "Error: User side add d_channle[1.0] failure [%R]", "dch-add 0.0 1.0 nf0"},
        {"user D-channel on", user, krig::kMtActiveDch, 0, "Error: User side active d_channle[1.0] failure [%R]!",
         "dch-on 0.0 1.0"},
        {"virtual network D-channel", virtualNet, krig::kMtAddDch, 0,
         "Error: Fiber interface0 network side add d_channle[9.0] failure [%R]!", "dch-add 0.0 9.0 nf1"},
        {"virtual network D-channel on", virtualNet, krig::kMtActiveDch, 0,
         "Error: Fiber interface0 network side active d_channle[9.0] failure [%R]!", "dch-on 0.0 9.0"},
        {"virtual user D-channel", virtualUser, krig::kMtAddDch, 0,
         "Error: Fiber interface0 user side add d_channle[9.0] failure [%R]!", "dch-add 0.0 9.0 nf0"},
        {"virtual user D-channel on", virtualUser, krig::kMtActiveDch, 0,
         "Error: Fiber interface0 user side active d_channle[9.0] failure [%R]!", "dch-on 0.0 9.0"},
    });
}

TEST_F(SchemeRefusals, Ruv1000PriLoopBack)
{
    using S = PriLoop1000;
    setRuv1000Node(0, {{2, 5}}, {{0, 3}});
    clearDChannels();
    const auto board2 = with<S>([](S &) {});
    const auto fibre1User = with<S>([](S &d) { set(d.box(kUser, Loop::Virtual, 8), true); });
    const auto fibre1Net = with<S>([](S &d) { set(d.box(kNet, Loop::Virtual, 9), true); });
    check({
        {"user D-channel, with its '!'", board2, krig::kMtAddDch, 4,
         "Error: User side add d_channle[2.0] failure [%R]!", "dch-add 0.0 2.0 nf0"},
        {"fibre interface 1, user side", fibre1User, krig::kMtAddDch, 8,
         "Error: Fiber interface1 user side add d_channle[16.0] failure [%R]!", "dch-add 0.0 16.0 nf0"},
        {"fibre interface 1, network side", fibre1Net, krig::kMtActiveDch, 8,
         "Error: Fiber interface1 network side active d_channle[17.0] failure [%R]!", "dch-on 0.0 17.0"},
    });
}

// The loop-back scheme reads the fibre board after the spans whatever is
// ticked; when it can't, the prepared spans stay and no SS7 entity is written.
// The fibre board is asked only for ticked virtual trunk boards: without
// its information they stop the chain; trunk boards alone go on (a node
// without a fibre board still gets its loop-back).
TEST_F(Schemes, Ss7LoopBackStopsWithoutFibreInformation)
{
    for (const bool virtualTicked : {true, false}) {
        SCOPED_TRACE(virtualTicked);
        auto d = open<Ss7Loop>();
        if (virtualTicked)
            set(d->box(1, Loop::Virtual, 0), true);
        refuse(krig::kMtFiberInfo, 0);
        d->okBntProc();
        const Strings sent = requests();
        const Strings spans = spanPrep(0, 1) + spanPrep(1, 1);
        ASSERT_GE(sent.size(), spans.size());
        EXPECT_EQ(Strings(sent.begin(), sent.begin() + std::ptrdiff_t(spans.size())), spans);
        if (virtualTicked) {
            EXPECT_EQ(sent, spans + Strings{"fiber-info 0"});
            EXPECT_EQ(lastHeading(), withReason("Error: Failed to get fiber interface information [%R]"));
        } else {
            EXPECT_EQ(std::count(sent.begin(), sent.end(), "fiber-info 0"), 0);
            EXPECT_EQ(lastBox(), QStringLiteral("Info: successful !"));
        }
        rig.mc.clearScripts();
    }
}

// A write whose result the chain does not wait for lets the chain go on to
// its end; then one error box (and its red line) starts with the failed
// write's text and names it with its reason: never a success box. A
// refused deactivation is no failure.
TEST_F(Schemes, AFailedUncheckedWriteLetsTheChainGoOnAndIsToldAtTheEnd)
{
    struct Case {
        const char *name;
        std::function<std::unique_ptr<QDialog>(Schemes &)> run;
        uint16_t mt;
        uint32_t skip;
        const char *line;  // null: no failure
        const char *success;
        const char *last;
    };
    const auto ss7Loop = [](Schemes &t) -> std::unique_ptr<QDialog> {
        auto d = t.open<Ss7Loop>();
        set(d->box(1, Loop::Trunk, 1), false);
        set(d->box(0, Loop::Virtual, 0), true);
        return d;
    };
    const auto ss7Loop1000 = [](Schemes &t) -> std::unique_ptr<QDialog> {
        t.setRuv1000Node(0, {{3, 5}}, {{1, 4}});
        return t.open<Ss7Loop1000>();
    };
    const auto pri = [](Schemes &t) -> std::unique_ptr<QDialog> {
        t.demoNode();
        auto d = t.open<RuvPRI_Scheme>();
        set(d->box(RuvPRI_Scheme::TrunkGroup, 0), false);
        set(d->box(RuvPRI_Scheme::FiberGroup, 0), true);
        return d;
    };
    const auto pri1000 = [](Schemes &t) -> std::unique_ptr<QDialog> {
        t.setRuv1000Node(0, {}, {{0, 3}});
        auto d = t.open<PriLoop1000>();
        set(d->box(kNet, Loop::Virtual, 0), false);  // preselected
        set(d->box(kUser, Loop::Virtual, 1), false);
        set(d->box(kUser, Loop::Virtual, 8), true);
        return d;
    };
    const Case cases[] = {
        {"span configuration", ss7Loop, krig::kMtSpanCfg, 2,
         "Error: Configure node[0] trunk board[0] span[2] E1 failure [%R]!", "Info: successful !", "activate 0.1.1"},
        {"span activation", ss7Loop, krig::kMtSpanActive, 5,
         "Error: active node[0] trunk board[0] span[2]failure [%R]!", "Info: successful !", "activate 0.1.1"},
        {"span deactivation", ss7Loop, krig::kMtSpanActive, 0, nullptr, "Info: successful !", "activate 0.1.1"},
        {"low-order path activation", ss7Loop, krig::kMtLowPathOn, 3,
         "Error: configure node[0] virtual trunk board[8] low path[3] failure [%R]!", "Info: successful !",
         "activate 0.1.1"},
        {"CIC group", ss7Loop, krig::kMtCic, 9, "Error: set cic group[0.8.65] failure [%R]!", "Info: successful !",
         "activate 0.1.1"},
        {"RUV1000 side-1 CIC group", ss7Loop1000, krig::kMtCic, 1, "Error: set cic group[0.3.26] failure [%R]!",
         "Info: successful !", "activate 0.1.1"},
        {"PRI low-order path activation", pri, krig::kMtLowPathOn, 0,
         "Error: configure node[0] virtual trunk board[8] low path[0] failure [%R]!", "Info: Success !",
         "dch-on 0.0 8.7"},
        {"RUV1000 PRI fibre interface 1 path", pri1000, krig::kMtLowPathOn, 6,
         "Error: configure node[0] virtual trunk board[16] low path[6] failure [%R]!", "Info: Success !",
         "dch-on 0.0 16.7"},
    };
    const QString reason = refusalReason();
    clearDChannels();
    for (const Case &c : cases) {
        std::unique_ptr<QDialog> d = c.run(*this);
        refuse(c.mt, c.skip);
        const QStringList before = redLines();
        QMetaObject::invokeMethod(d.get(), "okBntProc", Q_ARG(bool, false));
        const QStringList after = redLines();
        if (c.line) {
            ASSERT_EQ(after.size(), before.size() + 1) << c.name;
            const QString line = QString::fromUtf8(c.line).replace(QStringLiteral("%R"), reason);
            EXPECT_TRUE(after.first().contains(line.toHtmlEscaped())) << c.name << ": " << after.first().toStdString();
            EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error) << c.name;
            EXPECT_EQ(lastHeading(), line) << c.name;
            EXPECT_EQ(lastBox().count(QStringLiteral("\nFailed: ")), 1) << c.name;
            EXPECT_FALSE(lastBox().contains(QStringLiteral("Not tried"))) << c.name;
        } else {
            EXPECT_EQ(after.size(), before.size()) << c.name;
            EXPECT_EQ(lastBox(), QString::fromLatin1(c.success)) << c.name;
        }
        const Strings sent = requests();
        EXPECT_EQ(sent.empty() ? std::string() : sent.back(), c.last) << c.name;
        rig.mc.clearScripts();
        clearDChannels();
    }
}

// A time-out ends what the chain may ask: nothing more is sent, and the one
// box that ends the chain (with its red line) names the call that timed
// out, never a later one that was not sent (the next checked step); what
// came after it is named as not tried.
TEST_F(Schemes, ATimeOutEndsTheChainInTheNameOfTheCallThatTimedOut)
{
    const QString timeOut = errorText(-4096);
    struct Case {
        const char *what;
        uint16_t mt;
        Strings sent;
        QString heading;
        QString written;  // empty: nothing
        QString failed;
    };
    const Case cases[] = {
        {"an unreported span deactivation", krig::kMtSpanActive, {"span-off 0.0.0"},
         "Error: deactivate node[0] trunk board[0] span[0] failure [" + timeOut + "]!", "",
         "span(0.0.0) deactivation (" + timeOut + ")"},
        {"a logged span configuration", krig::kMtSpanCfg, {"span-off 0.0.0", "span-cfg 0.0.0 cv1"},
         "Error: Configure node[0] trunk board[0] span[0] E1 failure [" + timeOut + "]!", "span(0.0.0) deactivation",
         "span(0.0.0) E1 configuration (" + timeOut + ")"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto d = open<Ss7Loop>();
        mcsim::Script silent;
        silent.mt = c.mt;
        silent.times = 1;
        silent.silent = true;
        rig.mc.script(silent);
        OAM_sr_settimeout(300);
        const QStringList linesBefore = redLines();
        const std::size_t boxesBefore = boxes.shown.size();
        mark();
        d->okBntProc();
        OAM_sr_settimeout(22000);
        EXPECT_EQ(requests(), c.sent);
        EXPECT_EQ(redLines().size(), linesBefore.size() + 1);
        ASSERT_EQ(boxes.shown.size(), boxesBefore + 1);
        const QStringList lines = lastBox().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), c.written.isEmpty() ? 3 : 4) << lastBox().toStdString();
        EXPECT_EQ(lines[0], c.heading);
        if (!c.written.isEmpty()) {
            EXPECT_EQ(lines[1], "Written: " + c.written);
        }
        EXPECT_EQ(lines[lines.size() - 2], "Failed: " + c.failed);
        EXPECT_TRUE(lines.back().startsWith("Not tried: span(0.0.")) << lines.back().toStdString();
        EXPECT_TRUE(lines.back().endsWith("SS7[0:1] stack[1] activation")) << lines.back().toStdString();
        rig.mc.clearScripts();
        RuvMcGate::reset();
    }
}

// The CIC groups of the first side only log their failures: a time-out on
// its first group ends the chain at the second side's first group, which
// was never sent; the box names the first side's group.
TEST_F(Schemes, ATimeOutOnALoggedCicGroupIsNamedNotTheGroupAfterIt)
{
    auto d = open<Ss7Loop>();
    mcsim::Script silent;
    silent.mt = krig::kMtCic;
    silent.times = 1;
    silent.silent = true;
    rig.mc.script(silent);
    OAM_sr_settimeout(300);
    const QStringList linesBefore = redLines();
    d->okBntProc();
    OAM_sr_settimeout(22000);
    const QStringList lines = redLines();
    ASSERT_EQ(lines.size(), linesBefore.size() + 1);
    EXPECT_TRUE(lastHeading().startsWith(QStringLiteral("Error: set cic group[0.")));
    EXPECT_TRUE(lastHeading().endsWith(QStringLiteral(" failure [") + errorText(-4096) + QStringLiteral("]!")));
    EXPECT_TRUE(lines.first().contains(lastHeading().toHtmlEscaped())) << lines.first().toStdString();
}

// ---- Language change -------------------------------------------------------------------------------

class Chinese {
public:
    Chinese() { loaded = translator.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)); }
    void on()
    {
        QApplication::installTranslator(&translator);
        QCoreApplication::processEvents();
    }
    ~Chinese() { QApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

// What the operator typed and chose stays: point codes, base CIC, link
// fields and "DPC Length"; OK then sends them.
TEST_F(Schemes, ALanguageChangeKeepsWhatWasTypedAndChosen)
{
    Chinese chinese;
    ASSERT_TRUE(chinese.loaded);
    auto ss7 = open<Ss7Scheme>();
    auto loop = open<Ss7Loop>();
    auto loop1000 = open<Ss7Loop1000>();
    const auto typeInto = [](std::vector<QLineEdit *> edits, const char *text) {
        for (QLineEdit *e : edits)
            e->setText(QString::fromLatin1(text));
    };
    typeInto({ss7->opcField(0), ss7->opcField(1), ss7->opcField(2)}, "3");
    typeInto({ss7->dpcField(2), ss7->baseCicEdit(), ss7->spanEdit()}, "5");
    ss7->chEdit()->setText(QStringLiteral("1"));
    ASSERT_TRUE(ss7->dpcLengthCombo()->selectCode(0));
    for (RuvSS7LoopBackSchemeBase *l : {static_cast<RuvSS7LoopBackSchemeBase *>(loop.get()),
                                        static_cast<RuvSS7LoopBackSchemeBase *>(loop1000.get())}) {
        typeInto({l->opcField(0, 2), l->dpcField(1, 2)}, "9");
        typeInto({l->dpcField(0, 2), l->opcField(1, 2), l->baseCicEdit(0), l->baseCicEdit(1)}, "7");
        typeInto({l->spanEdit(0), l->spanEdit(1), l->chEdit(0), l->chEdit(1)}, "2");
        ASSERT_TRUE(l->dpcLengthCombo()->selectCode(1));
    }
    const QString englishTitle = loop->windowTitle();
    chinese.on();
    EXPECT_NE(loop->windowTitle(), englishTitle);
    EXPECT_EQ(ss7->opcField(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(ss7->baseCicEdit()->text(), QStringLiteral("5"));
    EXPECT_EQ(ss7->spanEdit()->text(), QStringLiteral("5"));
    EXPECT_EQ(ss7->chEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(ss7->dpcLengthCombo()->code(), 0);
    for (RuvSS7LoopBackSchemeBase *l : {static_cast<RuvSS7LoopBackSchemeBase *>(loop.get()),
                                        static_cast<RuvSS7LoopBackSchemeBase *>(loop1000.get())}) {
        EXPECT_EQ(l->opcField(0, 2)->text(), QStringLiteral("9"));
        EXPECT_EQ(l->dpcField(0, 2)->text(), QStringLiteral("7"));
        EXPECT_EQ(l->baseCicEdit(1)->text(), QStringLiteral("7"));
        EXPECT_EQ(l->spanEdit(1)->text(), QStringLiteral("2"));
        EXPECT_EQ(l->dpcLengthCombo()->code(), 1);
    }

    set(ss7->box(Ss7Scheme::TrunkGroup, 0), false);
    mark();
    ss7->okBntProc();
    // 3-3-3 in 3-8-3 is 6171, 0-0-5 is 5.
    EXPECT_EQ(requests("stack"), Strings{"stack 0.1.0 opc6171 len0"});
    EXPECT_EQ(requests("link "), Strings{"link 0.1.0.0 id0 ch0.0.5.1"});
    set(loop->box(0, Loop::Trunk, 0), false);
    set(loop->box(1, Loop::Trunk, 1), false);
    mark();
    loop->okBntProc();
    // 0-0-9 and 0-0-7 in 7-4-5.
    EXPECT_EQ(requests("stack"), (Strings{"stack 0.1.0 opc9 len1", "stack 0.1.1 opc7 len1"}));
    EXPECT_EQ(requests("routeset"), (Strings{"routeset 0.1.0 dpc7 rta1", "routeset 0.1.1 dpc9 rta1"}));
}

// ---- The node menus ---------------------------------------------------------------------------------

// The four Scheme entries of every node menu open their dialog for the
// clicked node, run once: RUV1000 and RUV300 nodes their own loop-backs.
TEST_F(Schemes, TheNodeMenusOpenTheirDialogsForTheClickedNode)
{
    RuvResWorkViewScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    RuvResWorkView workView{&scene, nullptr};
    RuvResWorkView *view = &workView;
    view->setMcIp(QStringLiteral("10.1.1.1"));
    view->setMcPort(9001);
    view->sarnik_mc_link_ok();
    ASSERT_NE(view->mcItem(), nullptr);
    using M = RuvNodeContextMenu;
    struct Family {
        RUVMODULETYPE type;
        int node;
        const char *image;
        M *menu;
        const char *ss7Loop;
        const char *priLoop;
    };
    const Family families[] = {
        {RUV_MODULE_RUV6000, 0, ":/images/ruv6000_active.bmp", view->ruv6000Menu(),
         "RuvSS7BrdSignalStackLoopBackSchemeConfigWidget", "RuvPRI_LoopbackScheme"},
        {RUV_MODULE_RUV4000, 1, ":/images/ruv4000_active.bmp", view->ruv4000Menu(),
         "RuvSS7BrdSignalStackLoopBackSchemeConfigWidget", "RuvPRI_LoopbackScheme"},
        {RUV_MODULE_RUV1000, 2, ":/images/ruv1000_active.bmp", view->ruv1000Menu(),
         "Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget", "Ruv1000PRI_LoopbackScheme"},
        {RUV_MODULE_RUV300, 3, ":/images/ruv300_active.bmp", view->ruv300Menu(),
         "Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget", "Ruv1000PRI_LoopbackScheme"},
    };
    for (const Family &f : families) {
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        ASSERT_TRUE(view->addModuleItem(&item, line, f.type, QString::fromLatin1(f.image), 10,
                                        QPointF(100 + 120 * f.node, 200), f.node, QStringLiteral("10.2.2.2"), 9001));
        view->setCurrentModule(item);
        item->setWorking(true);
        item->setActive();
        f.menu->applyPopupStates();
        EXPECT_TRUE(f.menu->schemeMenu()->isEnabled()) << f.node;
        const std::pair<M::Entry, std::string> entries[] = {{M::EntrySs7E1, "RuvSS7BrdSignalStackSchemeConfigWidget"},
                                                            {M::EntrySs7LoopBackE1, f.ss7Loop},
                                                            {M::EntryPriE1, "RuvPRI_Scheme"},
                                                            {M::EntryPriLoopBackE1, f.priLoop}};
        for (const auto &[entry, className] : entries) {
            QAction *act = f.menu->action(entry);
            ASSERT_NE(act, nullptr);
            EXPECT_TRUE(act->isEnabled()) << f.node << " " << className;
            std::string opened;
            int node = -1;
            bool anyDefault = false;
            ks7::ModalCatcher catcher([&](QDialog *dialog) {
                opened = dialog->metaObject()->className();
                if (auto *s = qobject_cast<Ss7Scheme *>(dialog))
                    node = s->nodeNo();
                else if (auto *l = qobject_cast<RuvSS7LoopBackSchemeBase *>(dialog))
                    node = l->nodeNo();
                else if (auto *p = qobject_cast<RuvPRI_Scheme *>(dialog))
                    node = p->nodeNo();
                else if (auto *pl = qobject_cast<RuvPRI_LoopbackSchemeBase *>(dialog))
                    node = pl->nodeNo();
                for (QPushButton *b : dialog->findChildren<QPushButton *>())
                    anyDefault = anyDefault || b->isDefault() || b->autoDefault();
                EXPECT_EQ(dialog->parentWidget(), window.get());
                return int(QDialog::Rejected);
            });
            act->trigger();
            EXPECT_EQ(catcher.seen, 1) << className;
            EXPECT_EQ(opened, className);
            EXPECT_EQ(node, f.node) << className;
            EXPECT_FALSE(anyDefault) << className;
        }
    }
}

}  // namespace
