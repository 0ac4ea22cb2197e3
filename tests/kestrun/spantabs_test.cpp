// The span tab pages against mcsim: configuration form, loop-backs, mixing
// and alarm lamps.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "widgets/ruvcodecombo.h"
#include "language_rig.h"
#include "span_dialog_rig.h"
#include "spans/ruvspanbrdchannelselflinkringtabpage.h"
#include "spans/ruvspanbrdconfiguretabpage.h"
#include "spans/ruvspanbrdmixturevoicecfgtabpage.h"
#include "spans/ruvspanbrdrelayselflinkringtabpage.h"
#include "spans/ruvspanbrdwarningmsgtabpage.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvsquarepanel.h"

namespace {

using krig::makeBoard;
using krig::makeItem;
using Page = RuvSpanBrdConfigureTabPage;

// Tests call the pages' slots directly, with no dialog around them, and judge the outcome by three
// things: the texts on the page, the boxes it showed and what the simulated MC received or now
// holds. The configuration page is the only one kept here; the other tabs are built inside their
// own tests.
class SpanTabsTest : public krig::SpanTest {
protected:
    // Texts come in row order, so each expected list in the case tables reads like the form from
    // top to bottom. A combo with no current item gives an empty string, which is how the tables
    // mark a row that shows nothing.
    QStringList formTexts() const
    {
        QStringList texts;
        for (int r = 0; r < Page::kRows; ++r)
            texts << config.combo(r)->currentText();
        return texts;
    }
    // Loading the form and choosing what Save writes are separate calls on the page:
    // spanBoardConfigureInfo fills the rows, while this sets the selection that Save works on.
    // Tests that save need both. The cast is there because the page takes a list of non-const
    // items, and the list itself lives only for this call.
    void selectOnly(const RuvSpanChannelTreeWidgetItem *item)
    {
        const QList<QTreeWidgetItem *> list{const_cast<RuvSpanChannelTreeWidgetItem *>(item)};
        config.storeSelectedItemList(&list);
    }
    // Asks through the same library call an operator tool would use, so it is one more read for
    // the MC and would use up a scripted refusal of that message. EXPECT is used since gtest's
    // ASSERT macros cannot return from a function with a result; after a failure the caller gets a
    // zeroed configuration.
    SPAN_CFG readBack(int board, int s)
    {
        SPAN_CFG cfg{};
        EXPECT_EQ(OAM_mb_getspancfg(kNode, board, s, &cfg, 0), 0);
        return cfg;
    }

    Page config;
    std::unique_ptr<RuvSpanChannelTreeWidgetItem> board{makeBoard(kNode, 0)};
};

// The leftmost character is the highest bit, and a character other than 0 counts as a one: "1x0"
// gives 4 + 2 + 0 = 6. Unpacking keeps only the low four bits and pads to four digits, so 0xF5
// becomes "0101". The two are therefore inverse only for values from 0 to 15.
TEST(SpanCasBits, PackAndUnpack)
{
    const std::pair<const char *, uint8_t> packs[] = {{"1010", 10}, {"0001", 1}, {"", 0}, {"11111111", 255}, {"1x0", 6}};
    for (const auto &[text, value] : packs)
        EXPECT_EQ(Page::packCasBits(QString::fromLatin1(text)), value) << text;
    const std::pair<uint8_t, const char *> unpacks[] = {{10, "1010"}, {0xF5, "0101"}, {0, "0000"}, {15, "1111"}};
    for (const auto &[value, text] : unpacks)
        EXPECT_EQ(Page::unpackCasBits(value), QString::fromLatin1(text)) << int(value);
}

// Each case goes the full circle on span 2: written through the library, loaded into the form,
// compared as texts, saved from the form and read back from the MC.
TEST_F(SpanTabsTest, SpansLoadAsTextsAndSaveBackAsCodes)
{
    // The saved configuration is listed apart from the one loaded because the form cannot carry
    // every value through: what a row cannot show is saved as another value.
    struct Case {
        const char *what;
        SPAN_CFG cfg;
        QStringList texts;
        const char *checkingLabel;
        SPAN_CFG saved;
    };
    // Coding method 1 and signalling mode 1 are fixed here and appear as "HDB3" and "CAS" in the
    // E1 case. The law field stays zero, since the form shows no rate change for E1.
    auto e1 = [](uint8_t err, uint8_t line, uint8_t cv) {
        SPAN_CFG c{};
        c.spantype = ST_E1;
        c.codingmethod = 1;
        c.signallingmode = 1;
        c.e1.errchecking = err;
        c.e1.linetype = line;
        c.e1.cv = cv;
        return c;
    };
    // Serves T1 and J1 alike. Coding method is left at zero, which the form shows as "AMI", and
    // signalling mode 2 shows as "Monitor Mode".
    auto t1 = [](uint8_t type, uint8_t law, uint8_t frame, uint8_t cn, uint8_t ll, uint8_t cv) {
        SPAN_CFG c{};
        c.spantype = type;
        c.law = law;
        c.signallingmode = 2;
        c.t1.frametype = frame;
        c.t1.cn = cn;
        c.t1.ll = ll;
        c.t1.cv = cv;
        return c;
    };
    // Three cases change on the way. E1 bits 0xF5 show as "0101" and come back as 5. T1 channel 25
    // has no number in the list, shows as "NON" and comes back as 255, while 24 and 7 keep their
    // values. J1 shows no CAS bits, so its 9 comes back as 0.
    const Case cases[] = {
        {"E1", e1(2, 1, 0xF5), {"E1", "HDB3", "CAS", "FEBE", "120 Ohm", "", "", "0101"}, "Error checking",
         e1(2, 1, 5)},
        {"T1", t1(ST_T1, 1, 1, 25, 2, 3),
         {"T1", "AMI", "Monitor Mode", "ESF", "DSX-1 CSU(267～C399 ft)", "transparence", "NON", "0011"}, "Frame type",
         t1(ST_T1, 1, 1, 255, 2, 3)},
        {"J1", t1(ST_J1, 0, 0, 24, 8, 9),
         {"J1", "AMI", "Monitor Mode", "D4", "-22.5 db CSU long haul", "u_law --> a_law", "24", ""}, "Frame type",
         t1(ST_J1, 0, 0, 24, 8, 0)},
        {"T1 without CAS", t1(ST_T1, 0, 0, 7, 4, 0),
         {"T1", "AMI", "Monitor Mode", "D4", "DSX-1 CSU(534~C655 ft)", "u_law --> a_law", "7", ""}, "Frame type",
         t1(ST_T1, 0, 0, 7, 4, 0)},
    };
    config.spanBoardConfigureInfo(board.get());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(OAM_mb_setspancfg(kNode, 0, 2, c.cfg), 0);
        config.spanBoardConfigureInfo(board->spanItem(2));
        EXPECT_EQ(formTexts(), c.texts);
        EXPECT_EQ(config.label(Page::CheckingRow)->text(), QString::fromLatin1(c.checkingLabel));
        selectOnly(board->spanItem(2));
        config.saveSpanBoardConfigureSetting();
        EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: setting span configure successful !"));
        const SPAN_CFG back = readBack(0, 2);
        // The block compare stops after seven bytes, so the T1 and J1 bits are checked by name
        // below it.
        EXPECT_EQ(std::memcmp(&back, &c.saved, 7), 0);
        if (c.cfg.spantype != ST_E1) {
            EXPECT_EQ(back.t1.cv, c.saved.t1.cv);
        }
    }
    // An E1 span leaves the rate change empty and disabled.
    ASSERT_EQ(OAM_mb_setspancfg(kNode, 0, 2, cases[0].cfg), 0);
    // The last case was a T1 span with a law text in this row, so an empty combo here proves that
    // loading an E1 span clears it.
    config.spanBoardConfigureInfo(board->spanItem(2));
    EXPECT_EQ(config.combo(Page::LawRow)->count(), 0);
    EXPECT_FALSE(config.combo(Page::LawRow)->isEnabled());

    // A failed read leaves the value rows empty.
    mc("refuse 1436 -1");
    // In the refuse command the first number is the message type in hex and the second is the code
    // the call returns. The span loaded well just before, so the empty coding row shows that old
    // values are removed when a read fails.
    config.spanBoardConfigureInfo(board->spanItem(2));
    EXPECT_EQ(config.combo(Page::CodingRow)->count(), 0);
}

// Span 0 read, span 1's read refused: nothing of span 0 stays in the form,
// and no Save (nor a default set) writes span 1 until a read of it works.
TEST_F(SpanTabsTest, ASpanWhoseReadFailedShowsNothingAndIsNeverWritten)
{
    // Span 0 gets values of its own, so anything of it left in the form after span 1 fails would
    // be visible.
    SPAN_CFG t1{};
    t1.spantype = ST_T1;
    t1.signallingmode = 1;
    t1.t1.frametype = 1;
    t1.t1.cn = 3;
    ASSERT_EQ(OAM_mb_setspancfg(kNode, 0, 0, t1), 0);
    const SPAN_CFG before = readBack(0, 1);
    // Counts the enabled push buttons other than Save, which are the default sets. A further
    // button added to the page would change the expected 0 and 3.
    const auto presets = [&] {
        int enabled = 0;
        for (QPushButton *button : config.findChildren<QPushButton *>())
            if (button != config.saveButton() && button->isEnabled())
                ++enabled;
        return enabled;
    };
    config.spanBoardConfigureInfo(board.get());
    config.spanBoardConfigureInfo(board->spanItem(0));
    selectOnly(board->spanItem(0));
    ASSERT_EQ(config.combo(Page::TypeRow)->currentText(), QStringLiteral("T1"));
    EXPECT_TRUE(config.saveButton()->isEnabled());
    // Taken as a starting count because the setup above has already sent one write for span 0.
    const size_t sets = received(mcsim::kMtMbSetSpanCfg);

    // Without a count the refusal covers a single read. The read back of span 1 further down and
    // its second loading therefore succeed, and the test needs no command to lift the refusal.
    mc("refuse 1436 -301");
    config.spanBoardConfigureInfo(board->spanItem(1));
    selectOnly(board->spanItem(1));
    for (int r = 0; r < Page::kRows; ++r)
        EXPECT_TRUE(config.combo(r)->currentText().isEmpty()) << r;
    // A disabled button stops only clicks, so the slot is also called directly below to show that
    // Save checks for itself.
    EXPECT_FALSE(config.saveButton()->isEnabled());
    EXPECT_EQ(presets(), 0);
    // Pressed anyway, twice: no box, no write, no default set filled in.
    config.saveSpanBoardConfigureSetting();
    config.saveSpanBoardConfigureSetting();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(config.combo(Page::CodingRow)->count(), 0);

    // Span 0 read again while span 1 stays selected with it: still shut.
    const QList<QTreeWidgetItem *> both{board->spanItem(1), board->spanItem(0)};
    // The good read of the span on display is not enough: Save covers the whole selection, and one
    // unread span in it keeps the writes shut.
    config.spanBoardConfigureInfo(board->spanItem(0));
    config.storeSelectedItemList(&both);
    EXPECT_FALSE(config.saveButton()->isEnabled());
    config.saveSpanBoardConfigureSetting();
    EXPECT_EQ(received(mcsim::kMtMbSetSpanCfg), sets);
    const SPAN_CFG after = readBack(0, 1);
    EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);

    // Once span 1 reads, its own values open the writes.
    config.spanBoardConfigureInfo(board->spanItem(1));
    EXPECT_FALSE(config.combo(Page::TypeRow)->currentText().isEmpty());
    EXPECT_TRUE(config.saveButton()->isEnabled());
    EXPECT_EQ(presets(), 3);
}

// Each set must replace every row, including those the set before it filled: the J1 set has to
// blank the CAS bits that T1 left as "1010".
TEST_F(SpanTabsTest, DefaultSetsFillTheForm)
{
    config.spanBoardConfigureInfo(board.get());
    const std::pair<void (Page::*)(bool), QStringList> sets[] = {
        {&Page::setSpanBoardConfigureToDefaultE1, {"E1", "HDB3", "Clear Channel", "NO", "75 Ohm", "", "NON", "1010"}},
        {&Page::setSpanBoardConfigureToDefaultT1,
         {"T1", "B8ZS", "Clear Channel", "ESF", "DSX-1 CSU(000～C133 ft)", "u_law --> a_law", "24", "1010"}},
        {&Page::setSpanBoardConfigureToDefaultJ1,
         {"J1", "B8ZS", "Clear Channel", "ESF", "DSX-1 CSU(000～C133 ft)", "u_law --> a_law", "24", ""}},
    };
    // The argument is spelled out because a call through a member pointer cannot use the default
    // that the direct calls in other tests rely on.
    for (const auto &[apply, texts] : sets) {
        (config.*apply)(false);
        EXPECT_EQ(formTexts(), texts);
    }
    // Mode and label are those of the last set applied, so J1 must stay at the end of the table.
    EXPECT_EQ(config.mode(), Page::J1Mode);
    EXPECT_EQ(config.label(Page::LineRow)->text(), QStringLiteral("Line length"));
    config.spanModeComboActivatedSlot(Page::NoMode);
    EXPECT_EQ(config.combo(Page::CodingRow)->count(), 0);
}

// Bad input is tried first and busy spans second, each with the other condition absent, so every
// refusal has one possible cause. The write counts stay at zero throughout.
TEST_F(SpanTabsTest, SaveRefusesBadInputAndBusySpans)
{
    config.spanBoardConfigureInfo(board.get());
    selectOnly(board->spanItem(1));
    config.setSpanBoardConfigureToDefaultT1();
    config.combo(Page::CodingRow)->setCurrentIndex(0);  // "==Select=="
    config.saveSpanBoardConfigureSetting();
    EXPECT_EQ(boxes.shown.back().text,
              QStringLiteral("Error: setting span configure failure because of bad input parameters !"));
    // The form stays as the operator left it: no default is put in silently
    // for the next Save to write.
    EXPECT_EQ(config.combo(Page::CodingRow)->currentText(), QStringLiteral("==Select=="));
    config.saveSpanBoardConfigureSetting();
    // The second Save must fail like the first. Had the page put a default in place of the missing
    // choice, this one would have gone through and written it.
    EXPECT_EQ(boxes.count(QStringLiteral("Error: setting span configure failure because of bad input parameters !")), 2);
    EXPECT_EQ(received(mcsim::kMtMbSetSpanCfg), 0u);

    // Makes the form valid again, so the refusals that follow can come only from the busy check.
    config.setSpanBoardConfigureToDefaultT1();

    const QString busy = QStringLiteral("Error: setting span configure failure because of device is busy now !");
    // Busy is read from the tree item, not from the MC. One active span is enough to block its
    // whole board: with the board selected, the seven idle spans are not written either.
    board->spanItem(6)->info->active = 2;
    const RuvSpanChannelTreeWidgetItem *busyItems[] = {board->spanItem(6), board.get()};
    for (const RuvSpanChannelTreeWidgetItem *item : busyItems) {
        selectOnly(item);
        config.saveSpanBoardConfigureSetting();
        EXPECT_EQ(boxes.shown.back().text, busy);
    }
    EXPECT_EQ(received(mcsim::kMtMbSetSpanCfg), 0u);
}

// The board is first set to T1 throughout, so that after the broken E1 save the type of each span
// tells whether it was reached.
TEST_F(SpanTabsTest, ABoardIsWrittenSpanBySpanAndAFailureNamesTheSpan)
{
    config.spanBoardConfigureInfo(board.get());
    config.setSpanBoardConfigureToDefaultT1();
    selectOnly(board.get());
    config.saveSpanBoardConfigureSetting();
    EXPECT_EQ(received(mcsim::kMtMbSetSpanCfg), 8u);
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(readBack(0, s).t1.cn, 24) << s;

    // The third refused: one box names the two written, the third with the
    // MC's reason and the five not tried.
    config.setSpanBoardConfigureToDefaultE1();
    // The last argument lets two writes pass before the refusal, which puts the failure on span 2.
    rig.mc.script(krig::refusal(mcsim::kMtMbSetSpanCfg, -1, 2));
    boxes.shown.clear();
    config.saveSpanBoardConfigureSetting();
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString text = boxes.shown[0].text;
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    for (const QString &part :
         {QStringLiteral("Error: setting span configure failure !"), QStringLiteral("Written: [0.0], [0.1]"),
          QStringLiteral("Failed: [0.2] (") + errorText(-1) + QLatin1Char(')'),
          QStringLiteral("Not tried: [0.3], [0.4], [0.5], [0.6], [0.7]")})
        EXPECT_TRUE(text.contains(part)) << text.toStdString();
    // Eight writes from the T1 save plus three from this one: two accepted and one refused. This
    // page stops at the first refusal, unlike the loop-back pages, which go on to the next span.
    EXPECT_EQ(received(mcsim::kMtMbSetSpanCfg), 11u);
    EXPECT_EQ(readBack(0, 0).spantype, ST_E1);
    EXPECT_EQ(readBack(0, 2).spantype, ST_T1);
}

// A span has one loop-back mode: ticking a box clears the others, so Save
// writes the mode shown. A board entry shows a mode only when its eight
// spans all hold it; else nothing is ticked and Save waits for the
// operator's choice, which it writes to every span, in one box.
TEST_F(SpanTabsTest, LoopBackShowsOneModeAndABoardWritesWhatItShows)
{
    RuvSpanBrdRelaySelfLinkRingTabPage page;
    // Gathers the four boxes into one array, so a single comparison covers both the box that must
    // be ticked and those that must not.
    const auto ticked = [&page] {
        std::array<bool, 4> t{};
        for (int i = 0; i < 4; ++i)
            t[i] = page.modeBox(i)->isChecked();
        return t;
    };
    using Ticks = std::array<bool, 4>;
    using Modes = std::array<uint8_t, 4>;
    // With no entry clicked yet, Save has no target and does nothing, not even show a box.
    page.saveSettingProc();
    EXPECT_TRUE(boxes.shown.empty());

    page.storeClickedBoard(board->spanItem(3));
    page.modeBox(1)->click();
    page.modeBox(3)->click();
    EXPECT_EQ(ticked(), (Ticks{false, false, false, true}));
    page.saveSettingProc();
    // The MC holds one flag per mode, in the order of the boxes. Box 1 was clicked first and box 3
    // last, so only the last flag is set.
    EXPECT_EQ(span(0, 3).loopback, (Modes{0, 0, 0, 1}));
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: successful setting span loop back [No:3] !"));
    // Clicking the ticked box again leaves no mode chosen, which a plain radio group would not
    // allow. This is not saved, so span 3 keeps its mode in the MC for the board check below.
    page.modeBox(3)->click();
    EXPECT_EQ(ticked(), (Ticks{}));

    // Span 3 holds LLB, the others none: nothing of span 3 shows, and
    // nothing is written until the operator chooses.
    page.storeClickedBoard(board.get());
    EXPECT_EQ(ticked(), (Ticks{}));
    EXPECT_FALSE(page.saveButton()->isEnabled());
    const size_t writes = received(mcsim::kMtMbSetSpanLoop);
    page.saveSettingProc();
    EXPECT_EQ(received(mcsim::kMtMbSetSpanLoop), writes);

    page.modeBox(2)->click();
    EXPECT_TRUE(page.saveButton()->isEnabled());
    // The third number is how many writes are refused, here those of spans 0 and 1. A refusal
    // concerns one span only, so the save carries on and spans 2 to 7 are written.
    mc("refuse 1437 -1 2");
    boxes.shown.clear();
    page.saveSettingProc();
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString text = boxes.shown[0].text;
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    for (const QString &part : {QStringLiteral("Written: [No:2], [No:3], [No:4], [No:5], [No:6], [No:7]"),
                                QStringLiteral("Failed: [No:0] (") + errorText(-1) + QStringLiteral("); [No:1] (")})
        EXPECT_TRUE(text.contains(part)) << text.toStdString();
    for (int s = 2; s < 8; ++s)
        EXPECT_EQ(span(0, s).loopback, (Modes{0, 0, 1, 0})) << s;
    EXPECT_EQ(span(0, 1).loopback, (Modes{}));

    // Both refusals are used up, so the same choice now reaches all eight spans.
    page.saveSettingProc();
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: Set span board loop back successful !"));
    // The eight spans agree now: the board shows their mode, ready to write.
    page.storeClickedBoard(board->spanItem(0));
    // Another entry was clicked in between, so the ticks checked next come from loading the board
    // and not from the choice still on the page.
    page.storeClickedBoard(board.get());
    EXPECT_EQ(ticked(), (Ticks{false, false, true, false}));
    EXPECT_TRUE(page.saveButton()->isEnabled());
}

// The channel tab alike: a board shows the channels its eight spans loop
// back alike; when they differ nothing is ticked and Save waits for a choice.
TEST_F(SpanTabsTest, ChannelLoopBackOfABoardShowsOnlyWhatItsSpansAgreeOn)
{
    // The state is put straight into the simulator, which sends no message, so the write count
    // below can be expected to be exactly zero.
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) {
        mcsim::MbSpan &s = n.mb.spans[{0, 2}];
        s.chLoop.fill(0);
        s.chLoop[7] = 1;
    });
    RuvSpanBrdChannelSelfLinkRingTabPage page;
    const auto tickedChannels = [&page] {
        QList<int> on;
        for (int c = 0; c < RuvSpanBrdChannelSelfLinkRingTabPage::kChannels; ++c)
            if (page.channelBox(c)->isChecked())
                on << c;
        return on;
    };
    page.storeClickedBoard(board->spanItem(2));
    EXPECT_EQ(tickedChannels(), QList<int>{7});
    page.storeClickedBoard(board.get());
    EXPECT_TRUE(tickedChannels().isEmpty());
    EXPECT_FALSE(page.saveButton()->isEnabled());
    page.saveSettingProc();
    EXPECT_EQ(received(mcsim::kMtMbSetChLoop), 0u);

    // Save sends the whole set of 32 flags to every span. Span 2 therefore loses channel 7 and
    // ends with channel 9 alone, like the others.
    page.channelBox(9)->click();
    EXPECT_TRUE(page.saveButton()->isEnabled());
    page.saveSettingProc();
    std::array<uint8_t, 32> expected{};
    expected[9] = 1;
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(span(0, s).chLoop, expected) << s;
    page.storeClickedBoard(board->spanItem(2));
    page.storeClickedBoard(board.get());
    EXPECT_EQ(tickedChannels(), QList<int>{9});
    EXPECT_TRUE(page.saveButton()->isEnabled());
}

// A board's Save on a silent MC: one time-out, then one box that names the
// span that failed and the seven not tried, and claims no partial success.
TEST_F(SpanTabsTest, ABoardLoopBackSaveOnASilentMcCostsOneTimeOutAndOneBox)
{
    RuvSpanBrdRelaySelfLinkRingTabPage relay;
    RuvSpanBrdChannelSelfLinkRingTabPage channels;
    relay.storeClickedBoard(board.get());
    channels.storeClickedBoard(board.get());
    relay.modeBox(0)->click();
    channels.selectAllProc();
    // A short time-out keeps the wait on the silent MC brief; the longer value is set again after
    // the loop.
    OAM_sr_settimeout(300);
    const struct {
        const char *name;
        uint16_t mt;
        std::function<void()> save;
    } pages[] = {
        {"span loop back", mcsim::kMtMbSetSpanLoop, [&] { relay.saveSettingProc(); }},
        {"span channel loop back", mcsim::kMtMbSetChLoop, [&] { channels.saveSettingProc(); }},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.name);
        // Each page starts from a reset gate, so nothing left there by the first page's time-out
        // can account for the second page's count.
        RuvMcGate::reset();
        // The command takes the message type in hex, hence the base 16 conversion.
        mc("silence " + QString::number(p.mt, 16).toStdString());
        const size_t before = received(p.mt);
        boxes.shown.clear();
        {
            // The save runs inside an operator pass, and the inner block ends that pass before the
            // results are checked.
            RuvMcPass pass(RuvMcGate::Kind::Operator);
            p.save();
        }
        // Only the request for span 0 goes out. Silence is treated differently from a refusal:
        // after one time-out the other seven spans are given up, where a refused span would not
        // stop the rest.
        EXPECT_EQ(received(p.mt), before + 1);
        ASSERT_EQ(boxes.shown.size(), 1u);
        const QString text = boxes.shown[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("Failed: [No:0] (") + errorText(-4096))) << text.toStdString();
        EXPECT_TRUE(text.contains(
            QStringLiteral("Not tried: [No:1], [No:2], [No:3], [No:4], [No:5], [No:6], [No:7]")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Written"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("not all"))) << text.toStdString();
    }
    OAM_sr_settimeout(22000);
    RuvMcGate::reset();
}

// Both loop-back tabs show a span's state as read and write only spans whose
// state was read: a refused read keeps Save shut, for a span and for a board.
TEST_F(SpanTabsTest, LoopBacksShowTheSpansStateAndWriteNoSpanLeftUnread)
{
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) {
        mcsim::MbSpan &s = n.mb.spans[{0, 2}];
        s.loopback = {0, 0, 1, 0};
        s.chLoop.fill(0);
        s.chLoop[7] = 1;
    });
    RuvSpanBrdRelaySelfLinkRingTabPage relay;
    RuvSpanBrdChannelSelfLinkRingTabPage channels;
    // Before an entry is clicked no state has been read, so both pages start with Save shut.
    EXPECT_FALSE(relay.saveButton()->isEnabled());
    EXPECT_FALSE(channels.saveButton()->isEnabled());
    relay.storeClickedBoard(board->spanItem(2));
    channels.storeClickedBoard(board->spanItem(2));
    EXPECT_TRUE(relay.modeBox(2)->isChecked());
    EXPECT_FALSE(relay.modeBox(0)->isChecked());
    EXPECT_TRUE(channels.channelBox(7)->isChecked());
    EXPECT_FALSE(channels.channelBox(6)->isChecked());
    EXPECT_TRUE(relay.saveButton()->isEnabled());
    EXPECT_TRUE(channels.saveButton()->isEnabled());

    // These are the two read messages, refused for good because a board needs a read for each of
    // its spans and one refusal would cover only the first.
    mc("refuse 1438 -301 always");
    mc("refuse 143A -301 always");
    for (RuvSpanChannelTreeWidgetItem *item : {board->spanItem(3), board.get()}) {
        SCOPED_TRACE(item->isSpan ? "a span" : "a board");
        relay.storeClickedBoard(item);
        channels.storeClickedBoard(item);
        EXPECT_FALSE(relay.saveButton()->isEnabled());
        EXPECT_FALSE(channels.saveButton()->isEnabled());
        // A choice is made and the slots are called directly, so the unread state is the only
        // thing left that can hold the write back.
        relay.modeBox(0)->setChecked(true);
        channels.channelBox(0)->setChecked(true);
        relay.saveSettingProc();
        channels.saveSettingProc();
    }
    EXPECT_EQ(received(mcsim::kMtMbSetSpanLoop) + received(mcsim::kMtMbSetChLoop), 0u);
    EXPECT_TRUE(boxes.shown.empty());
    mc("unscript");
}

TEST_F(SpanTabsTest, ChannelLoopBackSendsAllThirtyTwoFlags)
{
    RuvSpanBrdChannelSelfLinkRingTabPage page;
    page.storeClickedBoard(board->spanItem(5));
    // Selecting all and then cancelling leaves every box clear, whatever the span held. Ticking
    // the first and last channel then shows that the flags reach both ends of the array.
    page.selectAllProc();
    page.cancelSelectAllProc();
    page.channelBox(0)->setChecked(true);
    page.channelBox(31)->setChecked(true);
    page.saveSettingProc();
    std::array<uint8_t, 32> expected{};
    expected[0] = expected[31] = 1;
    EXPECT_EQ(span(0, 5).chLoop, expected);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: successful setting [No:5] span channel loopback !"));

    page.storeClickedBoard(board.get());
    page.selectAllProc();
    page.saveSettingProc();
    expected.fill(1);
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(span(0, s).chLoop, expected) << s;
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: successful setting span board channel loopback !"));
}

TEST_F(SpanTabsTest, MixReadsOnClickAndWritesBytes)
{
    RuvSpanBrdMixtureVoiceCfgTabPage page;
    page.settingProc();
    EXPECT_EQ(received(mcsim::kMtSetMix), 0u);

    // The nine bytes are the mix type followed by the eight slots. They belong to the board, which
    // is why clicking span 1 shows them; slot field 7 holds the last byte, 8.
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) { n.stats.mix[0] = {2, 1, 2, 3, 4, 5, 6, 7, 8}; });
    page.storeClickedBoard(board->spanItem(1));
    EXPECT_EQ(page.mixTypeCombo()->currentText(), QStringLiteral("Mix for play"));
    EXPECT_EQ(page.slotEdit(7)->text(), QStringLiteral("8"));

    // A language change keeps the mix type chosen.
    {
        krig::Chinese chinese;
        ASSERT_TRUE(chinese.loaded());
        chinese.on();
        EXPECT_EQ(page.mixTypeCombo()->currentText(),
                  krig::Chinese::text("RuvSpanBrdMixtureVoiceCfgTabPage", "Mix for play"));
        // Guards the line above: if the translation equalled the English text, that comparison
        // would prove nothing about the language change.
        EXPECT_NE(page.mixTypeCombo()->currentText(), QStringLiteral("Mix for play"));
        EXPECT_EQ(page.mixTypeCombo()->code(), 2);
    }

    // A slot field takes a byte: what leaves it is refused as typed.
    const std::pair<const char *, const char *> typings[] = {
        {"300", "30"}, {"-1", "1"}, {"6o", "6"}, {"abc", ""}, {"256", "25"}};
    // Keys are judged one at a time against what is already in the field. For "300" the third
    // digit would make a value above 255 and is dropped, leaving "30"; for "-1" the minus is
    // dropped and the 1 stays.
    for (const auto &[typed, shown] : typings) {
        page.slotEdit(0)->clear();
        QTest::keyClicks(page.slotEdit(0), QString::fromLatin1(typed));
        EXPECT_EQ(page.slotEdit(0)->text(), QString::fromLatin1(shown)) << typed;
    }
    // Set waits for a whole byte in every field: an empty one sends nothing.
    page.slotEdit(3)->clear();
    EXPECT_FALSE(page.setButton()->isEnabled());
    page.settingProc();
    EXPECT_EQ(received(mcsim::kMtSetMix), 0u);
    const char *texts[8] = {"30", "1", "6", "0", "12", "0", "255", "25"};
    for (int i = 0; i < 8; ++i)
        page.slotEdit(i)->setText(QString::fromLatin1(texts[i]));
    EXPECT_TRUE(page.setButton()->isEnabled());
    page.settingProc();
    // The type stays 2 from the reading, since only the slots were filled in. Zero and 255 are
    // among the values to cover both ends of a byte.
    EXPECT_EQ(rig.mc.network().node(kNode)->stats.mix.at(0), (std::array<uint8_t, 9>{2, 30, 1, 6, 0, 12, 0, 255, 25}));
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: successful seeting span borad mixture voice function !"));

    // A type no item stands for shows nothing, and Set stays shut.
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) { n.stats.mix[0][0] = 7; });
    // Only the type byte was changed and the slots still hold valid bytes, so the unknown type
    // alone keeps Set shut.
    page.storeClickedBoard(board.get());
    EXPECT_EQ(page.mixTypeCombo()->currentIndex(), -1);
    EXPECT_FALSE(page.setButton()->isEnabled());
}

// Board 0 read, board 1's read refused: nothing of board 0 stays, and no
// Set writes board 1.
TEST_F(SpanTabsTest, AMixReadRefusedShowsNothingAndWritesNothing)
{
    RuvSpanBrdMixtureVoiceCfgTabPage page;
    std::unique_ptr<RuvSpanChannelTreeWidgetItem> second{makeBoard(kNode, 1)};
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) { n.stats.mix[0] = {3, 1, 2, 3, 4, 5, 6, 7, 8}; });
    page.storeClickedBoard(board.get());
    ASSERT_EQ(page.mixTypeCombo()->code(), 3);
    ASSERT_TRUE(page.setButton()->isEnabled());
    // A copy of every board's mix, so the last check would also notice a write that went to the
    // wrong board.
    const auto before = rig.mc.network().node(kNode)->stats.mix;

    mc("refuse 1414 -301");
    page.storeClickedBoard(second->spanItem(4));
    EXPECT_FALSE(page.mixTypeCombo()->hasChoice());
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(page.slotEdit(i)->text().isEmpty()) << i;
    EXPECT_FALSE(page.setButton()->isEnabled());
    // Typed in, or pressed anyway: nothing goes.
    for (int i = 0; i < 8; ++i)
        page.slotEdit(i)->setText(QStringLiteral("1"));
    // The form is now complete, with eight valid bytes and a known type, which would open Set
    // after a good read. It stays shut because board 1 itself was never read.
    page.mixTypeCombo()->selectCode(1);
    EXPECT_FALSE(page.setButton()->isEnabled());
    page.settingProc();
    EXPECT_EQ(received(mcsim::kMtSetMix), 0u);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(rig.mc.network().node(kNode)->stats.mix, before);
}

// The page paints from the values stored in the tree item, so the test sets them there and the MC
// plays no part. Bit k drives lamp k: 0x0010 lights lamp 4 alone, in red, while the other lamps
// turn pink when set. The high byte has no lamp, so 0xFF00 leaves all eight green.
TEST_F(SpanTabsTest, AlarmLampsShowTheLowEightBitsAndSignedSlips)
{
    RuvSpanBrdWarningMsgTabPage page;
    EXPECT_EQ(page.descriptionHeader()->label()->text(), QStringLiteral("Description"));
    const QColor green(0, 255, 0), pink(238, 180, 180), red(255, 0, 0);
    struct Case {
        uint16_t alarm;
        std::array<QColor, 8> lamps;
    };
    const Case cases[] = {
        {0x0010, {green, green, green, green, red, green, green, green}},
        {0x00EF, {pink, pink, pink, pink, green, pink, pink, pink}},
        {0xFF00, {green, green, green, green, green, green, green, green}},
    };
    RuvSpanChannelTreeWidgetItem *item = board->spanItem(0);
    // All bits set must read as -1 on this page, while the node-wide status window shows the same
    // slip unsigned, as 4294967295.
    item->info->sslip = 0xFFFFFFFFu;
    item->info->rslip = 12;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alarm);
        item->info->alarm = c.alarm;
        page.storeClickedBoard(item);
        for (int k = 0; k < 8; ++k) {
            const QImage lamp = page.lamp(k)->pixmap(Qt::ReturnByValue).toImage();
            // The middle pixel is sampled to stay clear of the lamp's edge.
            EXPECT_EQ(QColor(lamp.pixel(lamp.width() / 2, lamp.height() / 2)), c.lamps[k]) << k;
        }
    }
    EXPECT_EQ(page.txSlipEdit()->text(), QStringLiteral("-1"));
    EXPECT_EQ(page.rxSlipEdit()->text(), QStringLiteral("12"));

    // A board item leaves the last span on screen.
    board->info->alarm = 0;
    // The last case left every lamp green and a zero alarm would paint them green as well, so the
    // slip text that stays at -1 is what shows that the span's values were kept.
    page.storeClickedBoard(board.get());
    const QImage lamp4 = page.lamp(4)->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_EQ(QColor(lamp4.pixel(20, 10)), green);
    EXPECT_EQ(page.txSlipEdit()->text(), QStringLiteral("-1"));
}

}  // namespace
