// The fibre board window's line multiplex and high-order pages against the
// stand-in MC: what a read shows by line type, the boxes' codes, the bit
// groups and traces, what Set sends and says, Default, the page buttons and
// pages, the alarm frame and its refresh, a language change and the Set
// that waits for every box it sends.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fibre/fiberinterfacebrdcfgdlg.h"
#include "fibre/fiberlinehighordermulttab.h"
#include "fibre/ruv6000fiberinterfacebrdcfgdlg.h"
#include "fibre/ruvfiberbrdaboutalarminformationwidget.h"
#include "fibre/ruvfiberbrdalarmtabpages.h"
#include "fibre/ruvfiberbrdhighorderpath_0_widget.h"
#include "fibre/ruvfiberbrdlinemultiplexconfigwidget.h"
#include "fibre/ruvfiberbrdformkit.h"
#include "fibre/ruvfiberbrdtabpagebutton.h"
#include "fibre/ruvfiberlinehighorderpage.h"
#include "fibre_rig.h"
#include "ruv.h"
#include "scenario.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsquarepanel.h"

namespace {

using namespace RuvFiberBrdForms;
using Line = RuvFiberBrdLineMultiplexConfigWidget::Controls;
using Path = RuvFiberBrdHighOrderPath_0_Widget::Controls;
using HoConfig = std::array<uint8_t, mcsim::kOptHoConfigSize>;
using Alarm = std::array<uint8_t, mcsim::kOptHoAlarmSize>;

// Where the fields sit in the MC's records.
constexpr size_t kJ0Local = 1, kJ0Remote = 17, kB1 = 33, kB2 = 34, kLineRdi = 35, kLineAis = 36;
// The line part takes bytes 0 to 36 and each path 36 bytes, so the paths start at 37, 73 and 109
// and the last one ends at byte 144.
constexpr size_t pathAt(int i) { return 37 + 36 * size_t(i); }
// Offsets from the start of a path: two traces of 16 bytes each, then four single bytes, 36 in
// all. Add pathAt(i) before using them on a record.
constexpr size_t kJ1Local = 0, kJ1Remote = 16, kB3 = 32, kC2Local = 33, kC2Remote = 34, kPathRdi = 35;
// The line part of the alarm record: seven alarm bytes at 0 to 6, two counters, a 16-byte trace at
// 9 to 24, and the line type at 25.
constexpr size_t kAlarmB1 = 7, kAlarmB2 = 8, kAlarmJ0 = 9, kAlarmLineType = 25;
// Each path has 24 bytes: six alarms, two counters and a 16-byte trace. The paths thus start at
// 26, 50 and 74.
constexpr size_t alarmPathAt(int i) { return 26 + 24 * size_t(i); }
constexpr size_t kAlarmB3 = 6, kAlarmC2 = 7, kAlarmJ1 = 8;

const QString kStm0 = QStringLiteral("[STM-0]AU3-VC-3");
const QString kStm1Three = QStringLiteral("[STM-1]3*AU3-VC-3");
const QString kStm1 = QStringLiteral("[STM-1]AU4-VC-4");

// Lamps are drawn into pixmaps, so the colour is read back from a pixel inside the lamp.
// frameColor() does the same near the left edge of the row's description, where its frame is
// drawn. Both sample points depend on how large the panel draws its rows.
QColor lampColor(RuvFiberBrdAlarmTabPage *page, int row)
{
    return page->controls().lamps->lamp(row)->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10);
}
QColor frameColor(RuvFiberBrdAlarmTabPage *page, int row)
{
    return page->controls().lamps->description(row)->pixmap(Qt::ReturnByValue).toImage().pixelColor(2, 10);
}

class FibreHighOrderTest : public krig::FibreTest {
protected:
    // The base must be set up first, since open() already talks to the MC. A failed ASSERT in
    // open() counts as a fatal failure of SetUp(), and gtest then skips the test body.
    void SetUp() override
    {
        krig::FibreTest::SetUp();
        open(RuvFiberModel::Ruv4000);
    }
    // The window goes before the base is torn down, as its pages use the connection that the base
    // looks after.
    void TearDown() override
    {
        dlg.reset();
        krig::FibreTest::TearDown();
    }
    // Replaces the window, so pointers taken from the earlier one, page included, are no longer
    // valid. A failed ASSERT in here leaves only this function, not the test that called it.
    void open(RuvFiberModel model)
    {
        dlg.reset();
        if (model == RuvFiberModel::Ruv6000)
            dlg = std::make_unique<Ruv6000FiberInterfaceBrdCfgDlg>();
        else
            dlg = std::make_unique<FiberInterfaceBrdCfgDlg>();
        dlg->updateCurrentRuvNodeNo(kNode);
        dlg->execute();
        ASSERT_EQ(dlg->highOrderTabs().size(), 2);
        // The tests work on fibre 1, not fibre 0, so a page that ignored its fibre number and used
        // the first record would be noticed.
        page = dynamic_cast<RuvFiberLineHighOrderPage *>(dlg->highOrderTabs().at(1));
        ASSERT_NE(page, nullptr);
    }
    // Fibre 1's records on the MC.
    void config(const std::function<void(HoConfig &)> &fn)
    {
        change([&](mcsim::Node &n) { fn(n.opt.fibers[1].hoCfg); });
    }
    void alarm(const std::function<void(Alarm &)> &fn)
    {
        change([&](mcsim::Node &n) { fn(n.opt.fibers[1].hoAlarm); });
    }
    HoConfig sentConfig() { return node().opt.fibers[1].hoCfg; }
    const Line &line() const { return page->lineMultiplexConfigWidget()->controls(); }
    const Path &path(int i) const { return page->highOrderPathWidgets().at(i)->controls(); }
    RuvFiberBrdAboutAlarmInformationWidget *frame() const { return page->alarmInformationWidget(); }
    RuvFiberBrdAlarmTabPage *linePage() const { return frame()->lineMultiplexAlarmTabPage(); }
    RuvFiberBrdAlarmTabPage *pathPage(int i) const { return frame()->highOrderPathAlarmTabPages().at(i); }
    // Calls the page directly, so that the message counts are not mixed with those of the other
    // pages and the view, which the window's own Refresh would also read.
    void read() { page->updateLineMultiplexAndHighOrderMultiplexConfigInfo(); }
    void refresh() { page->updateAboutTheAlarmInformationTabPageInfo(); }
    QStringList alarmTabs() const
    {
        QStringList texts;
        for (int i = 0; i < frame()->alarmTabWidget()->count(); ++i)
            texts << frame()->alarmTabWidget()->tabText(i);
        return texts;
    }
    // Every path form filled with its own values.
    void fillAllPathForms()
    {
        // The traces and the ticked RDI box differ by path, path i ticking bit i, so values that
        // end up in the wrong path's bytes can be told apart. The hidden forms of paths 1 and 2
        // are filled too, whatever the line type.
        for (int i = 0; i < 3; ++i) {
            path(i).j1SendingApIdEdit->setText(QStringLiteral("path%1").arg(i));
            path(i).j1ExpectationApIdEdit->setText(QStringLiteral("far%1").arg(i));
            path(i).b3DetectorTypeCombo->selectCode(1);
            path(i).c2SendingApIdCombo->selectCode(19);
            path(i).c2ExpectationApIdCombo->selectCode(254);
            path(i).rdiChecks[size_t(i)]->setChecked(true);
        }
    }

    std::unique_ptr<RuvFiberBrdCfgDialog> dlg;
    // Owned by the window, not by the fixture. It has to be looked up again whenever the window's
    // pages are replaced.
    RuvFiberLineHighOrderPage *page = nullptr;
};

// ---- reads ------------------------------------------------------------------------------

TEST_F(FibreHighOrderTest, AReadFillsThePathFormsTheLineTypeCarriesAndClearsTheOthers)
{
    const struct {
        uint8_t lineType;
        QString shown;     // empty: no item
        int filledPaths;
        bool threeButtons;  // path buttons 1 and 2 shown
    } cases[] = {
        {0, kStm0, 1, false}, {1, kStm1Three, 3, true}, {2, kStm1, 1, false}, {3, QString(), 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.lineType));
        // Start from the three-path layout with every form holding something.
        page->lineMultiplexTypeCombo()->selectCode(1);
        // Without old values in every form, one that the read should have cleared would look right
        // although nobody touched it.
        fillAllPathForms();
        config([&](HoConfig &r) {
            r.fill(0);
            r[0] = c.lineType;
            krig::putText(&r[kJ0Local], "sent-j0");
            krig::putText(&r[kJ0Remote], "expected-j0");
            r[kB1] = 1;
            r[kB2] = 0;
            // 0x5 is 0101 and 0xA is 1010, so RDI ticks boxes 0 and 2 and AIS ticks boxes 1 and 3.
            // The two groups are complementary, and swapping them would show in every box.
            r[kLineRdi] = 0x5;
            r[kLineAis] = 0xA;
            for (int i = 0; i < 3; ++i) {
                uint8_t *p = &r[pathAt(i)];
                krig::putText(p + kJ1Local, "j1-" + std::to_string(i));
                krig::putText(p + kJ1Remote, "far-" + std::to_string(i));
                p[kB3] = uint8_t(i % 2);
                // The C2 codes differ by path and by direction, so neither two paths nor the sent
                // and expected codes can be mixed up unnoticed.
                p[kC2Local] = std::array<uint8_t, 3>{0, 18, 255}[size_t(i)];
                p[kC2Remote] = std::array<uint8_t, 3>{4, 21, 1}[size_t(i)];
                // Paths 0, 1 and 2 set bits 3, 4 and 5. The forms were filled with bits 0, 1 and 2
                // before, so a tick left over from then shows as well.
                p[kPathRdi] = uint8_t(1u << (i + 3));
            }
        });
        // The loop-back is a record of its own with its own read. The value 5 is 101 in binary, so
        // boxes 0 and 2 are ticked and box 1 is not.
        change([](mcsim::Node &n) { n.opt.fibers[1].hoLoop = 5; });
        read();

        EXPECT_EQ(page->lineMultiplexTypeCombo()->currentText(), c.shown);
        EXPECT_EQ(line().j0SendingApIdEdit->text(), QStringLiteral("sent-j0"));
        EXPECT_EQ(line().j0ExpectationApIdEdit->text(), QStringLiteral("expected-j0"));
        EXPECT_EQ(line().b1DetectorTypeCombo->currentText(), QStringLiteral("(1)Accumulate One More BIP errors"));
        EXPECT_EQ(line().b2DetectorTypeCombo->currentText(), QStringLiteral("(0)Accumulate All BIP errors"));
        for (size_t bit = 0; bit < 4; ++bit) {
            EXPECT_EQ(line().msRdiChecks[bit]->isChecked(), bit == 0 || bit == 2) << bit;
            EXPECT_EQ(line().msAisChecks[bit]->isChecked(), bit == 1 || bit == 3) << bit;
        }
        for (size_t bit = 0; bit < 3; ++bit)
            EXPECT_EQ(line().loopbackChecks[bit]->isChecked(), bit != 1) << bit;
        // Type 3 has no item in the type box, so no layout follows from it, and the test asks
        // nothing about the buttons then.
        if (c.lineType != 3) {
            EXPECT_EQ(page->pageButtons().at(2)->isHidden(), !c.threeButtons);
            EXPECT_EQ(page->pageButtons().at(3)->isHidden(), !c.threeButtons);
            EXPECT_EQ(frame()->shownPathCount(), c.threeButtons ? 3 : 1);
        }
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Path &p = path(i);
            // Type 1 carries three paths, types 0 and 2 one, and the unknown type 3 none. The
            // forms beyond that number must be empty, although the record sent here holds values
            // for all three paths.
            if (i < c.filledPaths) {
                EXPECT_EQ(p.j1SendingApIdEdit->text(), QStringLiteral("j1-%1").arg(i));
                EXPECT_EQ(p.j1ExpectationApIdEdit->text(), QStringLiteral("far-%1").arg(i));
                EXPECT_EQ(p.b3DetectorTypeCombo->code(), i % 2);
                EXPECT_EQ(p.c2SendingApIdCombo->code(), (std::array<int, 3>{0, 18, 255}[size_t(i)]));
                EXPECT_EQ(p.c2ExpectationApIdCombo->code(), (std::array<int, 3>{4, 21, 1}[size_t(i)]));
                for (size_t bit = 0; bit < 6; ++bit)
                    EXPECT_EQ(p.rdiChecks[bit]->isChecked(), int(bit) == i + 3) << bit;
            } else {
                EXPECT_TRUE(p.j1SendingApIdEdit->text().isEmpty());
                EXPECT_TRUE(p.j1ExpectationApIdEdit->text().isEmpty());
                for (RuvCodeCombo *box : {p.b3DetectorTypeCombo, p.c2SendingApIdCombo, p.c2ExpectationApIdCombo})
                    EXPECT_EQ(box->currentIndex(), -1);
                for (QCheckBox *check : p.rdiChecks)
                    EXPECT_FALSE(check->isChecked());
            }
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FibreHighOrderTest, EachCodeShowsItsItemAndAnOtherCodeNone)
{
    // C2 codes differ from their item's position from 18 on.
    const std::vector<int> c2Items = {0, 1, 2, 3, 4, 18, 19, 20, 21, 254, 255};
    ASSERT_EQ(path(0).c2SendingApIdCombo->count(), int(c2Items.size()));
    // Position 9 carries code 254: the box has to look codes up and cannot use them as positions.
    EXPECT_EQ(path(0).c2SendingApIdCombo->itemText(9), QStringLiteral("(254)Test Signal 0.181 specific mapping"));
    const struct {
        const char *name;
        size_t at;
        std::function<RuvCodeCombo *()> box;
        std::vector<int> codes;  // in item order
        // A code that has no item. For C2, 5 is a telling choice, since position 5 does exist and
        // carries code 18; a box that took the code for a position would show that item instead of
        // none.
        int outside;
    } cases[] = {
        {"B1", kB1, [&] { return line().b1DetectorTypeCombo; }, {0, 1}, 2},
        {"B2", kB2, [&] { return line().b2DetectorTypeCombo; }, {0, 1}, 255},
        {"B3", pathAt(0) + kB3, [&] { return path(0).b3DetectorTypeCombo; }, {0, 1}, 7},
        {"C2 sent", pathAt(0) + kC2Local, [&] { return path(0).c2SendingApIdCombo; }, c2Items, 5},
        {"C2 expected", pathAt(0) + kC2Remote, [&] { return path(0).c2ExpectationApIdCombo; }, c2Items, 17},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each code is written to the record and read back through the page, so the check covers
        // both the byte's place in the record and the choice of the item.
        for (size_t i = 0; i < c.codes.size(); ++i) {
            config([&](HoConfig &r) { r[c.at] = uint8_t(c.codes[i]); });
            read();
            EXPECT_EQ(c.box()->currentIndex(), int(i));
            EXPECT_TRUE(page->setButton()->isEnabled());
        }
        config([&](HoConfig &r) { r[c.at] = uint8_t(c.outside); });
        read();
        EXPECT_EQ(c.box()->currentIndex(), -1);
        // Set waits for an item in every box it sends.
        EXPECT_FALSE(page->setButton()->isEnabled());
        // Back to a code that has an item. Set looks at all the boxes it sends, so one left empty
        // here would keep it shut in the next case.
        config([&](HoConfig &r) { r[c.at] = 0; });
        read();
    }
}

// Walks one page through a series of type changes, each step starting from the boxes the previous
// one left. Paths 1 and 2 count only while the type box stands at three paths; their empty boxes
// are no obstacle otherwise.
TEST_F(FibreHighOrderTest, SetWaitsForEveryBoxItSendsPathsOneAndTwoOnlyWithThreePaths)
{
    const auto enabled = [&] { return page->setButton()->isEnabled(); };
    config([](HoConfig &r) { r[0] = 0; });
    read();  // paths 1 and 2 cleared: no items
    EXPECT_TRUE(enabled());
    // Three paths bring the boxes of paths 1 and 2 into what Set sends, and the read had left
    // those without items.
    page->lineMultiplexTypeCombo()->selectCode(1);
    EXPECT_FALSE(enabled());
    page->defaultButton()->click();  // back to one path, every box filled
    EXPECT_TRUE(enabled());
    // Default filled the hidden paths too, so now the same change of type leaves Set open.
    page->lineMultiplexTypeCombo()->selectCode(1);
    EXPECT_TRUE(enabled());
    path(2).c2ExpectationApIdCombo->selectNone();
    EXPECT_FALSE(enabled());
    // Path 2's empty box no longer matters, because with one path it is not sent.
    page->lineMultiplexTypeCombo()->selectCode(2);
    EXPECT_TRUE(enabled());
    // Type 3 has no item, and the type box is itself one of the boxes Set waits for.
    config([](HoConfig &r) { r[0] = 3; });
    read();
    EXPECT_EQ(page->lineMultiplexTypeCombo()->currentIndex(), -1);
    EXPECT_FALSE(enabled());
}

// The operator opens the page, ticks one box and presses Set: nothing the
// page did not read goes out. A fresh page shows nothing and Set is shut; a
// failed configuration or loop-back read empties it again; a read opens Set.
TEST_F(FibreHighOrderTest, UntilAReadWorkedThePageShowsNothingAndSetSendsNothing)
{
    // Both messages are counted, because one press of Set can send a configuration and a
    // loop-back.
    const auto sends = [&] { return received(mcsim::kMtOptSetHoConfig) + received(mcsim::kMtOptSetHoLoop); };
    const auto showsNothing = [&] {
        EXPECT_EQ(page->lineMultiplexTypeCombo()->currentIndex(), -1);
        EXPECT_TRUE(line().j0SendingApIdEdit->text().isEmpty());
        EXPECT_TRUE(line().j0ExpectationApIdEdit->text().isEmpty());
        for (RuvCodeCombo *box : {line().b1DetectorTypeCombo, line().b2DetectorTypeCombo, path(0).b3DetectorTypeCombo,
                                  path(0).c2SendingApIdCombo, path(0).c2ExpectationApIdCombo})
            EXPECT_EQ(box->currentIndex(), -1);
        // Each group gives its ticks as a bit mask; the OR of the three is 0 only if no box in any
        // of them is ticked.
        EXPECT_EQ(bitsOf(line().loopbackChecks) | bitsOf(line().msRdiChecks) | bitsOf(line().msAisChecks), 0);
        EXPECT_FALSE(page->setButton()->isEnabled());
    };
    const struct {
        const char *name;
        const char *refuse;  // the read that fails; none: a fresh page
    } cases[] = {
        {"opened with its first read refused", nullptr},
        {"configuration read refused", "refuse 14E4 -543"},
        {"loop-back read refused", "refuse 14EA -543"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refuse) {
            // A working read comes first, so that there are values to lose and Set is open before
            // the failure.
            read();
            ASSERT_TRUE(page->setButton()->isEnabled());
            mc(c.refuse);
            read();
        } else {
            // The refusal has to last through all the reads that opening makes, one page for each
            // of the two fibres, and it must be in place before the window is built. It is lifted
            // only afterwards, which leaves a page that never read anything.
            mc("refuse 14E4 -543 always");
            open(RuvFiberModel::Ruv4000);
            mc("unscript");
        }
        showsNothing();
        line().msRdiChecks[0]->setChecked(true);
        EXPECT_FALSE(page->setButton()->isEnabled());
        const size_t before = sends();
        // Calls the handler directly, past the shut button. The handler must refuse by itself when
        // nothing was read, even with a box ticked by the operator.
        page->setBntProc();
        EXPECT_EQ(sends(), before);
        mc("unscript");
    }
    read();
    EXPECT_TRUE(page->setButton()->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- Set and Default ------------------------------------------------------------------

TEST_F(FibreHighOrderTest, SetSendsTheFormsBitsAndTracesAsTheRecordLaysThemOut)
{
    // Exactly the 16 bytes of a trace field, so it is sent without a closing zero.
    const std::string full = "0123456789ABCDEF";
    const struct {
        const char *name;
        int type;
        QString j0;
        std::string j0Sent;
        QString j1;
        std::string j1Sent;
        bool threePaths;
    } cases[] = {
        // 16 bytes fill the field, more are cut, nothing is zeros, the
        // default trace keeps one zero.
        {"one path (STM-0), a trace cut", 0, QString::fromLatin1("0123456789ABCDEFGHIJ"), full, QString(),
         std::string(16, '\0'), false},
        {"three paths, a full trace", 1, QString::fromStdString(full), full, QStringLiteral("rUV4000VarkoCom"),
         std::string("rUV4000VarkoCom") + '\0', true},
        {"one path (STM-1)", 2, QStringLiteral("a"), std::string("a") + std::string(15, '\0'), QStringLiteral("b"),
         std::string("b") + std::string(15, '\0'), false},
    };
    read();  // Set writes over what the page read
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        page->lineMultiplexTypeCombo()->selectCode(c.type);
        fillAllPathForms();
        line().j0SendingApIdEdit->setText(c.j0);
        line().j0ExpectationApIdEdit->setText(QStringLiteral("x"));
        // Replaces the text that fillAllPathForms() has just put here, so it has to stay after
        // that call. The first case sets an empty text, which must go out as 16 zero bytes.
        path(0).j1ExpectationApIdEdit->setText(c.j1);
        line().b1DetectorTypeCombo->selectCode(1);
        line().b2DetectorTypeCombo->selectCode(0);
        // 0x9 ticks boxes 0 and 3, 0x6 boxes 1 and 2. The same numbers are expected in the record
        // below, so box n must stand for bit n.
        showBits(line().msRdiChecks, 0x9);
        showBits(line().msAisChecks, 0x6);
        ASSERT_TRUE(page->setButton()->isEnabled());
        page->setButton()->click();

        const HoConfig r = sentConfig();
        EXPECT_EQ(r[0], c.type);
        EXPECT_EQ(krig::textAt(&r[kJ0Local]), c.j0Sent);
        EXPECT_EQ(krig::textAt(&r[kJ0Remote]), std::string("x") + std::string(15, '\0'));
        EXPECT_EQ(r[kB1], 1);
        EXPECT_EQ(r[kB2], 0);
        EXPECT_EQ(r[kLineRdi], 0x9);
        EXPECT_EQ(r[kLineAis], 0x6);
        // "path0" takes 5 bytes and 11 zeros fill the field up to 16.
        EXPECT_EQ(krig::textAt(&r[pathAt(0) + kJ1Local]), std::string("path0") + std::string(11, '\0'));
        EXPECT_EQ(krig::textAt(&r[pathAt(0) + kJ1Remote]), c.j1Sent);
        EXPECT_EQ(r[pathAt(0) + kB3], 1);
        EXPECT_EQ(r[pathAt(0) + kC2Local], 19);
        EXPECT_EQ(r[pathAt(0) + kC2Remote], 254);
        EXPECT_EQ(r[pathAt(0) + kPathRdi], 1);
        // With three paths, path i ticked box i and so sends 1 << i: 2 for path 1 and 4 for path
        // 2.
        if (c.threePaths) {
            for (int i = 1; i < 3; ++i) {
                EXPECT_EQ(krig::textAt(&r[pathAt(i) + kJ1Local]).substr(0, 5), "path" + std::to_string(i));
                EXPECT_EQ(r[pathAt(i) + kC2Remote], 254);
                EXPECT_EQ(r[pathAt(i) + kPathRdi], 1 << i);
            }
        } else {
            // Bytes 73 to 144 stay zero whatever paths 1 and 2 hold.
            EXPECT_TRUE(std::all_of(r.begin() + 73, r.end(), [](uint8_t b) { return b == 0; }));
        }
        // back() on an empty list is undefined, so the test must stop here if Set said nothing.
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Info);
        EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: set line multiplex/high order path multiplex success !"));
    }
}

// The loop-back is sent only after the configuration was taken; a refusal
// of either is told with what was written before it and what was not
// tried.
TEST_F(FibreHighOrderTest, TheLoopBackFollowsAnAcceptedConfigurationOnly)
{
    const QString failure = QStringLiteral("Error: set line multiplex/high order path multiplex failure !");
    // Each row gives the outcome at both records. A refused configuration must stop the loop-back
    // from being sent at all, while a refused loop-back leaves the configuration written, and the
    // message has to tell the operator which of the two happened.
    const struct {
        const char *name;
        unsigned checks;
        const char *refuse;  // nullptr: nothing refused
        bool configTaken;
        bool loopSent;
        uint8_t loopAfter;
        QString told;  // after the failure's line; %1 the reason
    } cases[] = {
        {"all three", 7, nullptr, true, true, 7, {}},
        {"none", 0, nullptr, true, true, 0, {}},
        {"one", 2, nullptr, true, true, 2, {}},
        {"configuration refused", 7, "refuse 14E3 -543", false, false, 0,
         "Failed: configuration (%1)\nNot tried: loop-back"},
        {"loop-back refused", 4, "refuse 14E9 -543", true, true, 0,
         "Written: configuration\nFailed: loop-back (%1)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both records go back to zero, so what stands there after the press came from this case.
        // The read that follows opens Set, which the zero codes allow.
        change([](mcsim::Node &n) {
            n.opt.fibers[1].hoLoop = 0;
            n.opt.fibers[1].hoCfg.fill(0);
        });
        read();
        // Type 2 differs from the 0 just stored, so byte 0 tells whether the configuration was
        // taken.
        page->lineMultiplexTypeCombo()->selectCode(2);
        showBits(line().loopbackChecks, c.checks);
        if (c.refuse)
            mc(c.refuse);
        const size_t loops = received(mcsim::kMtOptSetHoLoop);
        page->setButton()->click();
        // Taken right after the press, since a later call could replace the last error. The
        // expected message is built from it below.
        const int error = OAM_sr_lasterr();
        EXPECT_EQ(received(mcsim::kMtOptSetHoLoop), loops + (c.loopSent ? 1 : 0));
        EXPECT_EQ(node().opt.fibers[1].hoLoop, c.loopAfter);
        EXPECT_EQ(sentConfig()[0], c.configTaken ? 2 : 0);
        ASSERT_FALSE(boxes.shown.empty());
        if (c.refuse) {
            ASSERT_NE(error, 0);
            EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
            // With the loop-back refused, the box reads as the failure line, then "Written:
            // configuration", then "Failed: loop-back" with the reason in brackets, each on its
            // own line.
            EXPECT_EQ(boxes.shown.back().text, failure + "\n" + c.told.arg(errorText(error)));
        } else {
            EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Info);
        }
        mc("unscript");
    }
}

// Default is checked for both models, as each has its own trace text. Every form starts with other
// values, so nothing can pass by already holding its default.
TEST_F(FibreHighOrderTest, DefaultFillsTheFormsAndSendsNothing)
{
    const struct {
        RuvFiberModel model;
        QString trace;
    } models[] = {{RuvFiberModel::Ruv4000, QStringLiteral("rUV4000VarkoCom")},
                  {RuvFiberModel::Ruv6000, QStringLiteral("rUV6000VarkoCom")}};
    for (const auto &m : models) {
        SCOPED_TRACE(m.trace.toStdString());
        open(m.model);
        page->lineMultiplexTypeCombo()->selectCode(1);
        fillAllPathForms();
        showBits(line().loopbackChecks, 7);
        showBits(line().msRdiChecks, 15);
        showBits(line().msAisChecks, 15);
        const size_t sets = received(mcsim::kMtOptSetHoConfig) + received(mcsim::kMtOptSetHoLoop);
        page->defaultButton()->click();
        EXPECT_EQ(received(mcsim::kMtOptSetHoConfig) + received(mcsim::kMtOptSetHoLoop), sets);
        EXPECT_EQ(page->lineMultiplexTypeCombo()->currentText(), kStm1);
        EXPECT_TRUE(page->pageButtons().at(2)->isHidden());
        EXPECT_EQ(line().j0SendingApIdEdit->text(), m.trace);
        EXPECT_EQ(line().j0ExpectationApIdEdit->text(), m.trace);
        EXPECT_EQ(line().b1DetectorTypeCombo->code(), 0);
        EXPECT_EQ(line().b2DetectorTypeCombo->code(), 1);
        EXPECT_EQ(bitsOf(line().loopbackChecks) | bitsOf(line().msRdiChecks) | bitsOf(line().msAisChecks), 0);
        // All three paths get the defaults although the type is back at one path. An operator who
        // then chooses three paths finds every box filled and Set open.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(path(i).j1SendingApIdEdit->text(), m.trace);
            EXPECT_EQ(path(i).j1ExpectationApIdEdit->text(), m.trace);
            EXPECT_EQ(path(i).b3DetectorTypeCombo->code(), 0);
            EXPECT_EQ(path(i).c2SendingApIdCombo->currentText(), QStringLiteral("(2)TUG Structure"));
            EXPECT_EQ(path(i).c2ExpectationApIdCombo->code(), 2);
            EXPECT_EQ(bitsOf(path(i).rdiChecks), 0);
        }
        // The next read shows the MC's values again.
        config([](HoConfig &r) { r[0] = 1; });
        read();
        EXPECT_EQ(page->lineMultiplexTypeCombo()->currentText(), kStm1Three);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- page buttons and pages -------------------------------------------------------------

TEST(FibrePageButton, PressRecoverAndHoverFollowTheStateTable)
{
    QWidget owner;
    RuvFiberBrdTabPageButton button(&owner);
    std::vector<const RuvFiberBrdTabPageButton *> pressed;
    QObject::connect(&button, &RuvFiberBrdTabPageButton::pressedSignal,
                     [&](const RuvFiberBrdTabPageButton *b) { pressed.push_back(b); });
    // Kept from before any pointer event: this is the palette the button must return to whenever
    // the pointer leaves.
    const QPalette normal = button.palette();
    const auto cyan = [&] { return button.palette().color(QPalette::Window) == QPalette(Qt::cyan).color(QPalette::Window); };
    EXPECT_EQ(button.maximumHeight(), 40);

    struct Step {
        const char *what;
        std::function<void()> act;
        int emitted;  // pressedSignal since the last step
        bool pressedAfter;
        bool cyanAfter;
    };
    // The steps run in order on one button, each starting from the state the last one left. A
    // mouse press emits only when the button was released; pressWidget() emits even when it is
    // pressed already; recover() never emits. The cyan hover colour appears only on a released
    // button.
    const Step steps[] = {
        {"recover while released", [&] { button.recover(); }, 0, false, false},
        {"pointer enters released", [&] { QEvent e(QEvent::Enter); QCoreApplication::sendEvent(&button, &e); }, 0,
         false, true},
        {"pointer leaves", [&] { QEvent e(QEvent::Leave); QCoreApplication::sendEvent(&button, &e); }, 0, false, false},
        {"left press", [&] { QTest::mousePress(&button, Qt::LeftButton); }, 1, true, false},
        {"right press on pressed", [&] { QTest::mousePress(&button, Qt::RightButton); }, 0, true, false},
        {"left press on pressed", [&] { QTest::mousePress(&button, Qt::LeftButton); }, 0, true, false},
        {"pointer enters pressed", [&] { QEvent e(QEvent::Enter); QCoreApplication::sendEvent(&button, &e); }, 0,
         true, false},
        {"pressWidget on pressed", [&] { button.pressWidget(); }, 1, true, false},
        {"recover", [&] { button.recover(); }, 0, false, false},
        {"right press", [&] { QTest::mousePress(&button, Qt::RightButton); }, 1, true, false},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        // Emptied before each step, so the count covers that step alone.
        pressed.clear();
        s.act();
        EXPECT_EQ(int(pressed.size()), s.emitted);
        for (const RuvFiberBrdTabPageButton *b : pressed)
            EXPECT_EQ(b, &button);
        EXPECT_EQ(button.isPressed(), s.pressedAfter);
        EXPECT_EQ(button.frameShape(), s.pressedAfter ? QFrame::WinPanel : QFrame::NoFrame);
        if (s.pressedAfter) {
            EXPECT_EQ(button.frameShadow(), QFrame::Sunken);
        }
        EXPECT_EQ(cyan(), s.cyanAfter);
    }
    // A palette set later gives way to the saved one at the next leave.
    button.setPalette(QPalette(Qt::red));
    // The button is still pressed from the last step, so this also shows that leaving restores the
    // palette in that state.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.palette().color(QPalette::Window), normal.color(QPalette::Window));
}

// The five buttons stand for page 0, the line; pages 1 to 3, the paths; and page 4, the alarms.
// Only one page shows at a time, and Set and Default go with the alarm page because it has nothing
// to send.
TEST_F(FibreHighOrderTest, EachPageButtonShowsItsPageAndTheAlarmPageHidesSetAndDefault)
{
    page->lineMultiplexTypeCombo()->selectCode(1);
    const auto &buttons = page->pageButtons();
    // Page 0 starts pressed.
    EXPECT_TRUE(buttons.at(0)->isPressed());
    // The order goes into the alarm page from a path and from the line, and out of it to each of
    // these, so Set and Default have to come back as well as disappear.
    for (int pressed : {1, 2, 3, 4, 0, 4, 2}) {
        SCOPED_TRACE(pressed);
        QTest::mousePress(buttons.at(pressed), Qt::LeftButton);
        for (int i = 0; i < RuvFiberLineHighOrderPage::kPageCount; ++i)
            EXPECT_EQ(buttons.at(i)->isPressed(), i == pressed) << i;
        EXPECT_EQ(page->lineMultiplexConfigWidget()->isHidden(), pressed != 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page->highOrderPathWidgets().at(i)->isHidden(), pressed != i + 1) << i;
        EXPECT_EQ(frame()->isHidden(), pressed != 4);
        EXPECT_EQ(page->setButton()->isHidden(), pressed == 4);
        EXPECT_EQ(page->defaultButton()->isHidden(), pressed == 4);
    }
    // A one-path type while path 2's page is shown keeps that page, its
    // button gone, until another button is pressed.
    QTest::mousePress(buttons.at(3), Qt::LeftButton);
    page->lineMultiplexTypeCombo()->selectCode(0);
    EXPECT_TRUE(buttons.at(3)->isHidden());
    EXPECT_TRUE(buttons.at(3)->isPressed());
    EXPECT_FALSE(page->highOrderPathWidgets().at(2)->isHidden());
    QTest::mousePress(buttons.at(1), Qt::LeftButton);
    EXPECT_TRUE(page->highOrderPathWidgets().at(2)->isHidden());
    EXPECT_FALSE(page->highOrderPathWidgets().at(0)->isHidden());
}

// At the window's default size, with the usual font and a large one, every
// lamp of the line and path alarm tabs shows whole (RS TIM, the line's last).
TEST_F(FibreHighOrderTest, EveryAlarmLampRowShowsWholeAtTheDefaultSize)
{
    // The window is opened inside the callback, so that it is built and laid out anew with each
    // font.
    krig::withUsualAndLargeFont([&] {
        open(RuvFiberModel::Ruv4000);
        // Three paths, so that the alarm frame has all four of its tabs to check.
        page->lineMultiplexTypeCombo()->selectCode(1);
        dlg->show();
        dlg->tabWidget()->setCurrentWidget(page);
        QTest::mousePress(page->pageButtons().at(4), Qt::LeftButton);
        QTabWidget *tabs = frame()->alarmTabWidget();
        ASSERT_GT(tabs->count(), 1);
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            // A page that has just become current is laid out through the event loop; measured
            // before that, its rows could still have their old sizes.
            QApplication::processEvents();
            auto *alarmPage = qobject_cast<RuvFiberBrdAlarmTabPage *>(tabs->widget(t));
            ASSERT_NE(alarmPage, nullptr);
            EXPECT_TRUE(krig::lampRowsWhole(alarmPage->controls().lamps)) << "tab " << t;
        }
        dlg->hide();
    });
}

// ---- alarm frame and refresh ----------------------------------------------------------------

TEST(FibreAlarmFrame, PathTabsFollowTheCountAndKeepTheCurrentTabWhileItStays)
{
    RuvFiberBrdAboutAlarmInformationWidget frame;
    QTabWidget *tabs = frame.alarmTabWidget();
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    // A new frame starts with the line's tab and one path tab, although pages for all three paths
    // exist from the beginning.
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(frame.highOrderPathAlarmTabPages().size(), 3);
    const struct {
        int current;  // before
        int count;
        int tabs;
        int currentAfter;
    } cases[] = {{0, 3, 4, 0}, {3, 3, 4, 3}, {3, 1, 2, 0}, {1, 3, 4, 1}, {1, 1, 2, 1}, {1, 0, 1, 0}, {0, 3, 4, 0},
                 {2, 3, 4, 2}};
    // Each row starts from the tabs that the row before left. In the third, tab 3 is current when
    // the count falls from 3 to 1, so it disappears and the line's tab becomes current; in the
    // fourth, tab 1 stays and keeps its place.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " -> " + std::to_string(c.count));
        tabs->setCurrentIndex(c.current);
        const auto pages = frame.highOrderPathAlarmTabPages();
        frame.updateHighOrderPathAlarmTabPages(c.count);
        // The three pages are only put into or taken out of the tabs. Their lamps and texts would
        // be lost if a change of count made new ones.
        EXPECT_EQ(frame.highOrderPathAlarmTabPages(), pages);  // none made or deleted
        ASSERT_EQ(tabs->count(), c.tabs);
        EXPECT_EQ(tabs->currentIndex(), c.currentAfter);
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("Line Multiplex Alarm"));
        EXPECT_EQ(tabs->widget(0), frame.lineMultiplexAlarmTabPage());
        // The line's tab comes first, so tab i shows path i - 1.
        for (int i = 1; i < tabs->count(); ++i) {
            EXPECT_EQ(tabs->tabText(i), QStringLiteral("High Order Path Alarm/Status-%1").arg(i - 1));
            EXPECT_EQ(tabs->widget(i), pages.at(i - 1));
        }
    }
}

TEST_F(FibreHighOrderTest, ARefreshPaintsEveryAlarmByteAndFillsOrClearsThePathPagesByLineType)
{
    const QColor red = RuvSpanAlarmLampPanel::kAlarmSet, green = RuvSpanAlarmLampPanel::kAlarmClear,
                 grey = RuvSpanAlarmLampPanel::kGrey;
    // A new frame shows grey lamps.
    EXPECT_EQ(lampColor(linePage(), 0), grey);
    EXPECT_EQ(frameColor(pathPage(2), 5), grey);
    page->lineMultiplexTypeCombo()->selectCode(1);
    const QStringList tabs = alarmTabs();
    // Three paths come first on purpose: all the path pages are filled then, so the later types
    // have something to clear. The alarm record has its own line type byte, and that one, not the
    // type box, decides how many pages are filled.
    const struct {
        uint8_t lineType;
        int filledPaths;
    } cases[] = {{1, 3}, {0, 1}, {2, 1}, {3, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.lineType));
        alarm([&](Alarm &r) {
            r.fill(0);
            r[kAlarmLineType] = c.lineType;
            // Line alarms 0 to 6: raised by 1, 2 and 255, clear otherwise.
            r[0] = 1;
            r[2] = 2;
            r[4] = 255;
            r[kAlarmB1] = 255;
            r[kAlarmB2] = 7;
            krig::putText(&r[kAlarmJ0], std::string("\xFF\xFF") + "j0 full trace!");
            for (int i = 0; i < 3; ++i) {
                uint8_t *p = &r[alarmPathAt(i)];
                // Path i raises alarm i and each path raises alarm 5, so every page has its own
                // pattern of red rows and a mix-up between paths shows.
                p[i] = 1;        // RDI, AIS, LOP by path
                p[5] = 200;      // PSLM on every path
                // Values of 250 and more check that the counter byte is shown unsigned: 250, 251
                // and 252 for the three paths.
                p[kAlarmB3] = uint8_t(250 + i);
                p[kAlarmC2] = uint8_t(i);
            }
            krig::putText(&r[alarmPathAt(0) + kAlarmJ1], "\xFF\xFFshown as empty");
            krig::putText(&r[alarmPathAt(1) + kAlarmJ1], "0123456789abcdef");
        });
        refresh();
        const auto &line = linePage()->controls();
        EXPECT_EQ(line.counterEdits[0]->text(), QStringLiteral("255"));
        EXPECT_EQ(line.counterEdits[1]->text(), QStringLiteral("7"));
        // The expected text comes from the shared conversion of 16 raw bytes. The next check makes
        // sure that the two are not equal merely by both being empty.
        EXPECT_EQ(line.traceEdit->text(), fromConsoleField("\xFF\xFFj0 full trace!", 16));
        EXPECT_FALSE(line.traceEdit->text().isEmpty());
        for (int row = 0; row < 7; ++row) {
            const QColor want = row == 0 || row == 2 || row == 4 ? red : green;
            EXPECT_EQ(lampColor(linePage(), row), want) << row;
            EXPECT_EQ(frameColor(linePage(), row), want) << row;
        }
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto &p = pathPage(i)->controls();
            if (i < c.filledPaths) {
                for (int row = 0; row < 6; ++row) {
                    const QColor want = row == i || row == 5 ? red : green;
                    EXPECT_EQ(lampColor(pathPage(i), row), want) << row;
                    EXPECT_EQ(frameColor(pathPage(i), row), want) << row;
                }
                EXPECT_EQ(p.counterEdits[0]->text(), QString::number(250 + i));
                EXPECT_EQ(p.counterEdits[1]->text(), QString::number(i));
            } else {
                // A path the line type does not carry goes back to grey, the colour of a page that
                // was never read, and not to green, which would claim that its alarms are clear.
                for (int row = 0; row < 6; ++row) {
                    EXPECT_EQ(lampColor(pathPage(i), row), grey) << row;
                    EXPECT_EQ(frameColor(pathPage(i), row), grey) << row;
                }
                EXPECT_TRUE(p.counterEdits[0]->text().isEmpty());
                EXPECT_TRUE(p.counterEdits[1]->text().isEmpty());
                EXPECT_TRUE(p.traceEdit->text().isEmpty());
            }
        }
        // Path 0's trace starts with the same two FF bytes as the line's trace, but the path page
        // shows it empty, while the line page shows text. The two pages treat such a field
        // differently.
        if (c.filledPaths > 0) {
            EXPECT_TRUE(pathPage(0)->controls().traceEdit->text().isEmpty());
        }
        if (c.filledPaths > 1) {
            EXPECT_EQ(pathPage(1)->controls().traceEdit->text(), QStringLiteral("0123456789abcdef"));
        }
        // The number of path tabs follows the type box, never a refresh.
        EXPECT_EQ(alarmTabs(), tabs);
    }
}

// Unlike a failed configuration read, which empties the forms, a failed alarm read leaves the last
// picture as it was.
TEST_F(FibreHighOrderTest, AFailedRefreshKeepsEveryLampAndText)
{
    alarm([](Alarm &r) {
        r[kAlarmLineType] = 1;
        r[3] = 1;  // LOS
        r[alarmPathAt(2) + 1] = 1;  // AIS of path 2
        r[kAlarmB1] = 9;
    });
    refresh();
    ASSERT_EQ(lampColor(linePage(), 3), RuvSpanAlarmLampPanel::kAlarmSet);
    // The record is cleared before the refused read. If any of it were painted all the same, the
    // red lamps would turn green and the counter would drop from 9 to 0.
    alarm([](Alarm &r) { r.fill(0); });
    mc("refuse 14E7 -543");
    refresh();
    EXPECT_EQ(lampColor(linePage(), 3), RuvSpanAlarmLampPanel::kAlarmSet);
    EXPECT_EQ(lampColor(linePage(), 0), RuvSpanAlarmLampPanel::kAlarmClear);
    EXPECT_EQ(lampColor(pathPage(2), 1), RuvSpanAlarmLampPanel::kAlarmSet);
    EXPECT_EQ(linePage()->controls().counterEdits[0]->text(), QStringLiteral("9"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FibreHighOrderTest, TheWindowReadsAPageWhenItBecomesCurrentAndAtRefresh)
{
    for (RuvFiberModel model : {RuvFiberModel::Ruv4000, RuvFiberModel::Ruv6000}) {
        open(model);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(dlg->tabWidget()->tabText(dlg->tabWidget()->indexOf(dlg->highOrderTabs().at(i))), QStringLiteral("Line Multiplex/High Order Path Multilex-%1").arg(i));
            EXPECT_EQ(dlg->highOrderTabs().at(i)->fiberNo, i);
        }
        // Opening the window shows the view first, so this page is not current and its timer must
        // not run yet.
        EXPECT_FALSE(page->alarmTimer()->isActive());
        alarm([](Alarm &r) { r[3] = 1; });
        const size_t reads = received(mcsim::kMtOptGetHoAlarm);
        // Becoming current must cause exactly one alarm read.
        dlg->tabWidget()->setCurrentWidget(page);
        EXPECT_EQ(received(mcsim::kMtOptGetHoAlarm), reads + 1);
        EXPECT_EQ(lampColor(linePage(), 3), RuvSpanAlarmLampPanel::kAlarmSet);
        // A Set is seen by the next read, Refresh's included.
        line().j0SendingApIdEdit->setText(QStringLiteral("written"));
        page->setButton()->click();
        // The field is emptied so that the text can only come back from the MC. The alarm count
        // ends at two, one read for the tab change and one for Refresh; Set itself adds none.
        line().j0SendingApIdEdit->clear();
        dlg->refreshButton()->click();
        EXPECT_EQ(received(mcsim::kMtOptGetHoAlarm), reads + 2);
        EXPECT_EQ(line().j0SendingApIdEdit->text(), QStringLiteral("written"));
    }
}

TEST_F(FibreHighOrderTest, TheShippedDemoShowsItsThreePathFibreWithRaisedAlarms)
{
    // The search for the demo starts at the test program's own directory, not at the working
    // directory, so the test can be run from anywhere. The link under /proc exists on Linux only.
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    ASSERT_TRUE(demo);
    mcsim::LoadScenario(*demo, rig.mc.network());
    ASSERT_TRUE(cacheShows(kNode, mcsim::kBrdFiberTrunk));
    open(RuvFiberModel::Ruv6000);
    // Replaces the fixture's usual choice: the fibre with three paths is fibre 0 in the demo.
    page = dynamic_cast<RuvFiberLineHighOrderPage *>(dlg->highOrderTabs().at(0));
    ASSERT_NE(page, nullptr);
    dlg->tabWidget()->setCurrentWidget(page);
    EXPECT_EQ(page->lineMultiplexTypeCombo()->currentText(), kStm1Three);
    EXPECT_EQ(alarmTabs().size(), 4);
    bool red = false;
    // Any red lamp will do, so the demo's alarms may be changed without touching this test as long
    // as one stays raised.
    for (RuvFiberBrdAlarmTabPage *p : {linePage(), pathPage(0), pathPage(1), pathPage(2)})
        for (int row = 0; row < p->controls().lamps->rowCount(); ++row)
            red = red || lampColor(p, row) == RuvSpanAlarmLampPanel::kAlarmSet;
    EXPECT_TRUE(red);
    EXPECT_FALSE(linePage()->controls().traceEdit->text().isEmpty());
}

TEST_F(FibreHighOrderTest, APageOutsideTheWindowAsksNothing)
{
    // Made without a parent, so the page finds no window to ask for a node. It answers with 255 as
    // its node number and must not send anything, neither for its two reads nor for Set.
    FiberLineHighOrderMultTab outside(nullptr);
    EXPECT_EQ(outside.parentDialog(), nullptr);
    const size_t before = received(mcsim::kMtOptGetHoConfig) + received(mcsim::kMtOptGetHoAlarm) +
                          received(mcsim::kMtOptSetHoConfig);
    outside.updateLineMultiplexAndHighOrderMultiplexConfigInfo();
    outside.updateAboutTheAlarmInformationTabPageInfo();
    outside.setButton()->click();
    EXPECT_EQ(received(mcsim::kMtOptGetHoConfig) + received(mcsim::kMtOptGetHoAlarm) +
                  received(mcsim::kMtOptSetHoConfig),
              before);
    EXPECT_EQ(outside.nodeNo(), 255);
}

// ---- language ---------------------------------------------------------------------------------

TEST_F(FibreHighOrderTest, ALanguageChangeKeepsTheTypeLayoutTabsAndEveryValue)
{
    // B1 as 1 and B2 as 0 are the opposite of what Default fills in, so a form that fell back to
    // its defaults during the change would be caught.
    config([](HoConfig &r) {
        r[0] = 1;
        r[kB1] = 1;
        r[kB2] = 0;
        r[pathAt(2) + kC2Local] = 254;
        r[pathAt(1) + kB3] = 1;
    });
    read();
    // This text and the C2 code below are only in the form and were never sent. A relabelling that
    // read the MC again, or built the boxes anew without their choice, would lose them.
    line().j0SendingApIdEdit->setText(QStringLiteral("typed"));
    path(2).c2ExpectationApIdCombo->selectCode(18);
    alarm([](Alarm &r) {
        r[kAlarmLineType] = 1;
        r[1] = 1;
    });
    refresh();
    // The last tab, path 2's, exists only with three paths. It would be lost if the type box
    // passed through "no item" or another type while its texts are replaced.
    frame()->alarmTabWidget()->setCurrentIndex(3);
    const QStringList tabsBefore = alarmTabs();

    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    // The form texts are translated under their own context, while the Set button below uses the
    // page's.
    const auto zh = [](const char *source) { return QCoreApplication::translate("RuvFiberBrdForms", source); };
    // Proves that a translation exists; otherwise English would be compared with English.
    EXPECT_NE(zh("[STM-1]3*AU3-VC-3"), kStm1Three);
    EXPECT_EQ(page->lineMultiplexTypeCombo()->currentText(), zh("[STM-1]3*AU3-VC-3"));
    EXPECT_FALSE(page->pageButtons().at(3)->isHidden());
    EXPECT_EQ(frame()->alarmTabWidget()->count(), 4);
    EXPECT_EQ(frame()->alarmTabWidget()->currentIndex(), 3);
    EXPECT_NE(alarmTabs(), tabsBefore);
    EXPECT_EQ(line().b1DetectorTypeCombo->currentText(), zh("(1)Accumulate One More BIP errors"));
    EXPECT_EQ(path(2).c2SendingApIdCombo->currentText(), zh("(254)Test Signal 0.181 specific mapping"));
    EXPECT_EQ(page->setButton()->text(), QCoreApplication::translate("RuvFiberLineHighOrderPage", "Set"));
    EXPECT_NE(page->setButton()->text(), QStringLiteral("Set"));
    // Lamps and their frames keep their colours.
    EXPECT_EQ(frameColor(linePage(), 1), RuvSpanAlarmLampPanel::kAlarmSet);
    EXPECT_EQ(frameColor(linePage(), 0), RuvSpanAlarmLampPanel::kAlarmClear);
    EXPECT_EQ(lampColor(linePage(), 1), RuvSpanAlarmLampPanel::kAlarmSet);

    // Set sends what was shown.
    config([](HoConfig &r) { r.fill(0); });
    ASSERT_TRUE(page->setButton()->isEnabled());
    page->setButton()->click();
    const HoConfig r = sentConfig();
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[kB1], 1);
    EXPECT_EQ(r[kB2], 0);
    EXPECT_EQ(krig::textAt(&r[kJ0Local]).substr(0, 5), "typed");
    EXPECT_EQ(r[pathAt(1) + kB3], 1);
    EXPECT_EQ(r[pathAt(2) + kC2Local], 254);
    EXPECT_EQ(r[pathAt(2) + kC2Remote], 18);
}

}  // namespace
