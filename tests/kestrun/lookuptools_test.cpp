// The Help menu's lookup tools: the error lookup with its history and the
// alarm value parser's lamps, and how the main window opens them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest/QTest>

#include <optional>
#include <string>
#include <vector>

#include "maintenance/ruv4000trunkalarmparser.h"
#include "maintenance/ruverrorlookup.h"
#include "mc_rig.h"
#include "ruv.h"
#include "ss7_rig.h"
#include "widgets/ruvsquarepanel.h"
#include "window_rig.h"

namespace {

const QColor kRed(255, 0, 0), kGreen(0, 255, 0);

// ---- the error lookup -----------------------------------------------------------

class ErrorLookupTest : public ::testing::Test {
protected:
    void SetUp() override { setMainWindowParent(&hiddenParent); }
    void TearDown() override { setMainWindowParent(nullptr); }

    void lookUp(const QString &code)
    {
        lookup->codeEdit()->setText(code);
        lookup->lookUpButton()->click();
    }
    // What the two fields show: "code|reason".
    std::string shown() const
    {
        return (lookup->codeEdit()->text() + QLatin1Char('|') + lookup->reasonView()->toPlainText()).toStdString();
    }
    static std::string entry(const QString &code, int value) { return (code + QLatin1Char('|') + errorText(value)).toStdString(); }

    QWidget hiddenParent;
    std::unique_ptr<RuvErrorLookup> lookup = std::make_unique<RuvErrorLookup>(nullptr);
};

// Hexadecimal as the library's log prints results ("ret from mc is: 0xfffe"),
// four digits being the MC's 16 bits; decimal with its sign as the boxes and
// the library's header give codes; anything else is no code.
TEST_F(ErrorLookupTest, HexadecimalIsReadAsTheLogPrintsItAndASignedTextAsDecimal)
{
    const struct {
        const char *text;
        std::optional<int> code;
    } cases[] = {
        // Up to four digits: the MC's 16-bit result.
        {"fffe", -2}, {"0xfffe", -2}, {"FDD5", -555}, {"fdd5", -555}, {"8000", INT16_MIN}, {"7fff", INT16_MAX},
        {"1000", 0x1000}, {"A", 10}, {"0x3", 3},
        // Five to eight: the code's 32 bits.
        {"0fffe", 0xfffe}, {"fffff000", -4096}, {"FFFFFDE3", -541}, {"7fffffff", INT32_MAX}, {"80000000", INT32_MIN},
        // A sign: decimal.
        {"-4096", -4096}, {"-1000", -1000}, {"+3", 3}, {"-0", 0}, {"-2147483648", INT32_MIN},
        // No code: a signed text with hexadecimal in it, too many digits, junk.
        {"-21D", std::nullopt}, {"-0x1000", std::nullopt}, {"-2147483649", std::nullopt},
        {"123456789", std::nullopt}, {"xyz", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt},
        {"0x", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RuvErrorLookup::codeFromText(QString::fromLatin1(c.text)), c.code) << c.text;
}

// The lookup shows the very text the error boxes show for the code: a
// result the log printed in hexadecimal reads as the MC's refusal it was,
// never as an unknown code with the maker's name; a decimal one as itself.
TEST_F(ErrorLookupTest, ShowsTheTextTheBoxesShowForTheCode)
{
    krig::BoxRecorder boxes;
    const struct {
        const char *typed;
        int code;
    } cases[] = {
        {"fffe", -2}, {"0xfdd5", -555}, {"-4096", -4096}, {"f000", -4096}, {"-1", -1}, {"-541", -541}, {"3", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        lookUp(QString::fromLatin1(c.typed));
        EXPECT_EQ(lookup->reasonView()->toPlainText(), errorText(c.code));
        EXPECT_FALSE(lookup->reasonView()->toPlainText().contains(QLatin1String("Unknown error code")));
    }
    EXPECT_EQ(lookup->reasonView()->toPlainText(), errorText(3));
    EXPECT_TRUE(boxes.shown.empty());

    // A code beyond the MC's 16 bits has no text of its own: the one the
    // boxes give any such code.
    lookUp(QStringLiteral("12345"));
    EXPECT_EQ(lookup->reasonView()->toPlainText(), errorText(0x12345));
    EXPECT_TRUE(lookup->reasonView()->toPlainText().contains(QStringLiteral("[0X12345]")));
}

// The window names itself and says how the field reads what is typed; the
// examples it gives are the same code in both forms.
TEST_F(ErrorLookupTest, SaysWhatItIsAndHowItReadsTheCode)
{
    EXPECT_EQ(lookup->windowTitle(), QStringLiteral("Error Lookup"));
    EXPECT_TRUE(lookup->codeLabel()->text().contains(QLatin1String("hexadecimal")));
    EXPECT_TRUE(lookup->codeLabel()->text().contains(QLatin1String("decimal with its sign")));
    EXPECT_EQ(lookup->codeLabel()->buddy(), lookup->codeEdit());
    const QStringList examples = lookup->codeEdit()->placeholderText().split(QStringLiteral(" or "));
    ASSERT_EQ(examples.size(), 2);
    EXPECT_EQ(RuvErrorLookup::codeFromText(examples.at(0)), -2);
    EXPECT_EQ(RuvErrorLookup::codeFromText(examples.at(1)), -2);
    lookUp(examples.at(0));
    const QString first = lookup->reasonView()->toPlainText();
    lookUp(examples.at(1));
    EXPECT_EQ(lookup->reasonView()->toPlainText(), first);
    EXPECT_EQ(first, errorText(-2));
}

// Text that is no code is refused with a box that says how to type one,
// never looked up as 0 ("Success"); Enter in the field looks up as the
// button does.
TEST_F(ErrorLookupTest, JunkIsRefusedAndEnterLooksUp)
{
    krig::BoxRecorder boxes;
    lookUp(QStringLiteral("-541"));
    ASSERT_EQ(lookup->historySize(), 1);
    for (const char *junk : {"-21D", "123456789", "0x", "-"}) {
        SCOPED_TRACE(junk);
        boxes.shown.clear();
        lookUp(QString::fromLatin1(junk));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromLatin1(junk)));
        EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String("decimal with its sign")));
        EXPECT_TRUE(lookup->reasonView()->toPlainText().isEmpty());
        EXPECT_EQ(lookup->historySize(), 1);
    }
    // Letters cannot be typed after a sign, nor past the hexadecimal ones.
    const struct {
        const char *keys;
        const char *shown;
    } typing[] = {{"-2x1Dz4", "-214"}, {"fgfzxe", "ffe"}, {"0xfz", "0xf"}};
    for (const auto &t : typing) {
        lookup->codeEdit()->clear();
        QTest::keyClicks(lookup->codeEdit(), QString::fromLatin1(t.keys));
        EXPECT_EQ(lookup->codeEdit()->text().toStdString(), t.shown) << t.keys;
    }

    lookup->codeEdit()->setText(QStringLiteral("-4095"));
    QTest::keyClick(lookup->codeEdit(), Qt::Key_Return);
    EXPECT_EQ(lookup->reasonView()->toPlainText(), errorText(-4095));
    EXPECT_EQ(lookup->historySize(), 2);
}

TEST_F(ErrorLookupTest, BackAndForwardShowAnEntryThenMoveAndEmptyTheFieldsAtTheEnds)
{
    // On an empty history both buttons only empty the fields.
    lookup->codeEdit()->setText(QStringLiteral("typed"));
    lookup->backButton()->click();
    EXPECT_EQ(shown(), "|");
    lookup->codeEdit()->setText(QStringLiteral("typed"));
    lookup->forwardButton()->click();
    EXPECT_EQ(shown(), "|");
    EXPECT_EQ(lookup->historySize(), 0);
    lookUp(QString());  // an empty code looks nothing up
    EXPECT_EQ(lookup->historySize(), 0);

    const std::string a = entry(QStringLiteral("-541"), -541);
    const std::string b = entry(QStringLiteral("f001"), -4095);
    enum Button { Back, Forward };
    const struct {
        std::vector<Button> presses;
        std::vector<std::string> shows;
    } walks[] = {
        {{Back, Back, Forward}, {a, "|", "|"}},
        {{Forward, Forward, Forward, Back}, {a, b, "|", b}},
    };
    for (const auto &walk : walks) {
        lookup = std::make_unique<RuvErrorLookup>(nullptr);
        lookUp(QStringLiteral("-541"));
        lookUp(QStringLiteral("f001"));
        EXPECT_EQ(shown(), b);
        for (size_t i = 0; i < walk.presses.size(); ++i) {
            (walk.presses[i] == Back ? lookup->backButton() : lookup->forwardButton())->click();
            EXPECT_EQ(shown(), walk.shows[i]) << "press " << i;
        }
    }
}

TEST_F(ErrorLookupTest, ARepeatAddsNothingWhileTheSameReasonUnderAnotherTextDoes)
{
    lookUp(QStringLiteral("-541"));
    lookUp(QStringLiteral("f001"));
    lookUp(QStringLiteral("-4096"));
    ASSERT_EQ(lookup->historySize(), 3);
    ASSERT_EQ(lookup->historyCursor(), 1);
    // The first entry again: shown, the history and its cursor unchanged.
    lookUp(QStringLiteral("-541"));
    EXPECT_EQ(lookup->reasonView()->toPlainText(), errorText(-541));
    EXPECT_EQ(lookup->historySize(), 3);
    EXPECT_EQ(lookup->historyCursor(), 1);
    // Another text of the same code is an entry of its own.
    lookUp(QStringLiteral("fde3"));
    EXPECT_EQ(lookup->historySize(), 4);
    EXPECT_EQ(lookup->historyCursor(), 2);
    lookup->backButton()->click();
    EXPECT_EQ(shown(), entry(QStringLiteral("-4096"), -4096));
    lookup->backButton()->click();
    lookup->backButton()->click();
    EXPECT_EQ(shown(), entry(QStringLiteral("-541"), -541));
}

// ---- the alarm value parser -----------------------------------------------------------

class AlarmParserTest : public ::testing::Test {
protected:
    void SetUp() override { setMainWindowParent(&hiddenParent); }
    void TearDown() override { setMainWindowParent(nullptr); }

    // Lamp colours of a table as "R" and "G", bit 0 first.
    static std::string lamps(const RuvAlarmValueLampTable *table)
    {
        std::string out;
        for (int bit = 0; bit < table->rowCount(); ++bit) {
            const QColor c = table->lamp(bit)->pixmap(Qt::ReturnByValue).toImage().pixelColor(20, 10);
            out += c == kRed ? 'R' : c == kGreen ? 'G' : '?';
        }
        return out;
    }

    void decode(Ruv4000TrunkAlarmParser::Kind kind, const char *value)
    {
        parser.radio(kind)->click();
        parser.valueEdit()->setText(QString::fromLatin1(value));
        parser.okButton()->click();
    }

    QWidget hiddenParent;
    Ruv4000TrunkAlarmParser parser{nullptr};
};

TEST_F(AlarmParserTest, EachKindDecodesItsOwnBitsOfTheLowByte)
{
    using P = Ruv4000TrunkAlarmParser;
    const struct {
        P::Kind kind;
        const char *value;
        const char *lamps;
    } cases[] = {
        {P::Span, "A5", "RGRGGRGR"},        {P::Span, "1FF", "RRRRRRRR"},   {P::Span, "0x3", "RRGGGGGG"},
        {P::V12LowOrder, "FF", "RRRRRGGG"}, {P::V5LineMulti, "FF", "RRRRRRRG"}, {P::V5HighOrder, "FF", "RRRRRRGG"},
        {P::V5HighOrder, "8", "GGGRGGGG"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.value) + " kind " + std::to_string(c.kind));
        decode(c.kind, c.value);
        const bool span = c.kind == P::Span;
        EXPECT_EQ(parser.spanTable()->isVisibleTo(&parser), span);
        EXPECT_EQ(parser.virtualSpanTable()->isVisibleTo(&parser), !span);
        EXPECT_EQ(lamps(span ? parser.spanTable() : parser.virtualSpanTable()), c.lamps);
    }
    // The rows past a kind's bits have no names.
    decode(P::V12LowOrder, "FF");
    const QStringList v12 = parser.virtualSpanTable()->names();
    EXPECT_EQ(v12.mid(3, 5), (QStringList{QStringLiteral("VC-12 TIM"), QStringLiteral("VC-12 PSLM"), QString(), QString(),
                                         QString()}));
    decode(P::V5HighOrder, "FF");
    EXPECT_EQ(parser.virtualSpanTable()->names().at(3), QStringLiteral("LOM"));
    EXPECT_EQ(parser.spanTable()->names().at(7), QStringLiteral("RYEL(Receive yellow alarm)"));
}

TEST_F(AlarmParserTest, ClearAndChoosingAKindEmptyTheValueAndTurnEveryLampGreen)
{
    using P = Ruv4000TrunkAlarmParser;
    decode(P::Span, "FF");
    parser.radio(P::V5LineMulti)->setChecked(true);  // the keyboard's way
    EXPECT_TRUE(parser.valueEdit()->text().isEmpty());
    EXPECT_EQ(lamps(parser.spanTable()), "GGGGGGGG");
    EXPECT_TRUE(parser.virtualSpanTable()->isVisibleTo(&parser));
    EXPECT_EQ(parser.virtualSpanTable()->names().at(6), QStringLiteral("RS TIM"));

    decode(P::V5LineMulti, "7F");
    EXPECT_EQ(lamps(parser.virtualSpanTable()), "RRRRRRRG");
    // Pressing the kind already shown clears it again.
    parser.radio(P::V5LineMulti)->click();
    EXPECT_EQ(lamps(parser.virtualSpanTable()), "GGGGGGGG");

    decode(P::V5LineMulti, "3");
    parser.valueEdit()->setText(QStringLiteral("3"));
    parser.clearButton()->click();
    EXPECT_TRUE(parser.valueEdit()->text().isEmpty());
    EXPECT_EQ(lamps(parser.virtualSpanTable()), "GGGGGGGG");
    EXPECT_EQ(lamps(parser.spanTable()), "GGGGGGGG");

    // The edit's return key decodes as Ok does.
    parser.radio(P::Span)->click();
    parser.valueEdit()->setText(QStringLiteral("80"));
    emit parser.valueEdit()->returnPressed();
    EXPECT_EQ(lamps(parser.spanTable()), "GGGGGGGR");
}

// Text that is no value is refused with a box and leaves the lamps as the
// last value lit them, never all green.
TEST_F(AlarmParserTest, TextThatIsNoValueIsRefused)
{
    using P = Ruv4000TrunkAlarmParser;
    krig::BoxRecorder boxes;
    for (const char *junk : {"-1", "11111111111111111", "xyz", "", "0x"}) {
        SCOPED_TRACE(junk);
        decode(P::Span, "A5");
        boxes.shown.clear();
        parser.valueEdit()->setText(QString::fromLatin1(junk));
        parser.okButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(junk))));
        EXPECT_EQ(lamps(parser.spanTable()), "RGRGGRGR");
    }
    // Only hexadecimal digits can be typed, sixteen at most.
    parser.valueEdit()->clear();
    QTest::keyClicks(parser.valueEdit(), QStringLiteral("-1g2345678901234567890"));
    EXPECT_EQ(parser.valueEdit()->text(), QStringLiteral("1234567890123456"));
    QTest::keyClick(parser.valueEdit(), Qt::Key_Return);
    EXPECT_EQ(lamps(parser.spanTable()), "GRRGRGRG");
}

TEST_F(AlarmParserTest, ALanguageChangeKeepsTheLampsAndTranslatesTheNames)
{
    using P = Ruv4000TrunkAlarmParser;
    decode(P::V5HighOrder, "29");
    const QStringList english = parser.virtualSpanTable()->names();
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QApplication::installTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(lamps(parser.virtualSpanTable()), "RGGRGRGG");
    EXPECT_TRUE(parser.radio(P::V5HighOrder)->isChecked());
    EXPECT_EQ(parser.valueEdit()->text(), QStringLiteral("29"));
    EXPECT_NE(parser.virtualSpanTable()->names().at(0), english.at(0));
    EXPECT_NE(parser.windowTitle(), QStringLiteral("Alarm Value Parser"));
    QApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(parser.virtualSpanTable()->names(), english);
}

// ---- opened from the main window -----------------------------------------------------

class LookupMenuTest : public krig::WindowTest {
protected:
    LookupMenuTest() : krig::WindowTest("lookupmenu") {}
};

TEST_F(LookupMenuTest, HelpOpensEachToolModallyAtTheWindowsPlaceForEachUse)
{
    window->move(40, 30);
    const struct {
        const char *entry;
        const char *tool;
    } tools[] = {{"Alarm &Parser", "Ruv4000TrunkAlarmParser"}, {"&Error Lookup", "RuvErrorLookup"}};
    for (const auto &t : tools) {
        SCOPED_TRACE(t.entry);
        QAction *action = nullptr;
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == QString::fromLatin1(t.entry))
                action = a;
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        std::vector<QPoint> places;
        ks7::ModalCatcher catcher([&](QDialog *dialog) {
            EXPECT_STREQ(dialog->metaObject()->className(), t.tool);
            places.push_back(dialog->pos());
            return QDialog::Rejected;
        });
        action->trigger();
        action->trigger();
        EXPECT_EQ(catcher.seen, 2);
        ASSERT_EQ(places.size(), 2u);
        EXPECT_EQ(places[0], window->pos());
        // Each use had a window of its own, gone when it closed.
        for (QDialog *d : hiddenParent.findChildren<QDialog *>())
            EXPECT_STRNE(d->metaObject()->className(), t.tool);
    }
}

}  // namespace
