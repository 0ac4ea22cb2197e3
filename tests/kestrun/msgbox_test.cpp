/*
 * Checks the message boxes in two ways: through a hook that stands in for the user, and as real
 * boxes driven by simulated keys. In the hooked tests a call goes through its formatting to the
 * hook, which stores the kind and text and hands back a preset answer. The keyboard tests install
 * no hook, so a key rig has to be in place before each box opens. The hook, the console codec and
 * the language outlive a single call, so the tests set them before use.
 */
#include "box_rig.h"
#include "language_rig.h"
#include "ruv.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTextCodec>

#include <string>
#include <vector>

namespace {
struct BoxShown {
    MsgBoxKind kind;
    QString text;
};

// Records every box and answers with a chosen button.
class MsgBoxSeam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda holds a pointer to this fixture and reads answer at each call, so a test can
        // change the reply after SetUp.
        setMsgBoxHook([this](MsgBoxKind kind, const QString &text) {
            shown.push_back({kind, text});
            return answer;
        });
    }
    // An empty hook replaces the lambda before the fixture is destroyed; otherwise a later box
    // would call into a dead object.
    void TearDown() override { setMsgBoxHook({}); }

    std::vector<BoxShown> shown;
    int answer = QMessageBox::Ok;
};

TEST_F(MsgBoxSeam, EachBoxFormatsAndReturnsTheAnswer)
{
    struct Case {
        int (*box)(const char *, ...);
        MsgBoxKind kind;
        int answer;
    };
    // The answers alternate between Ok and Cancel, so a reply left over from the previous row
    // would fail the check.
    const Case cases[] = {
        {errorMsgBox, MsgBoxKind::Error, QMessageBox::Ok},
        {warningMsgBox, MsgBoxKind::Warning, QMessageBox::Cancel},
        {infoMsgBox, MsgBoxKind::Info, QMessageBox::Ok},
        {infoConfirmMsgBox, MsgBoxKind::InfoConfirm, QMessageBox::Cancel},
    };
    for (const Case &c : cases) {
        shown.clear();
        answer = c.answer;
        EXPECT_EQ(c.box("Error: Active span[%d.%d] failure [%s]!", 3, 12, "x"), c.answer);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, c.kind);
        EXPECT_EQ(shown[0].text, QStringLiteral("Error: Active span[3.12] failure [x]!"));
    }
}

TEST_F(MsgBoxSeam, FinishedTextIsShownUnchanged)
{
    // The %d and %s have no arguments behind them, so this text must never be used as a format
    // string.
    const QString text = QStringLiteral("Info: 100%d done %s");
    EXPECT_EQ(infoMsgBoxText(text), QMessageBox::Ok);
    EXPECT_EQ(errorMsgBoxText(text), QMessageBox::Ok);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, text);
    EXPECT_EQ(shown[1].kind, MsgBoxKind::Error);
    EXPECT_EQ(shown[1].text, text);
}

TEST_F(MsgBoxSeam, FormattingStopsAtTheBufferEnd)
{
    // 20000 characters overrun both limits. The expected lengths are 10240 - 1 and 2048 - 1, which
    // leaves room for the terminating null.
    const std::string longText(20000, 'a');
    errorMsgBox("%s", longText.c_str());
    warningMsgBox("%s", longText.c_str());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text.size(), 10239);
    EXPECT_EQ(shown[1].text.size(), 2047);
}

TEST_F(MsgBoxSeam, MissingCodecWarnsOnceWithItsName)
{
    struct Case {
        const char *name;
        const char *codecName;  // null: no codec
        int boxes;
    };
    // A name that merely begins with NULL still gives GBK without a box. Only the unknown name
    // yields a null codec and one warning.
    const Case cases[] = {
        {"NULL", "GBK", 0},
        {"NULLxyz", "GBK", 0},
        {"Big5", "Big5", 0},
        {"NoSuchCodec", nullptr, 1},
    };
    for (const Case &c : cases) {
        shown.clear();
        QTextCodec *codec = selectConsoleCodec(c.name);
        if (c.codecName) {
            // The assertion ends the test on null, before the next line dereferences codec.
            ASSERT_NE(codec, nullptr) << c.name;
            EXPECT_EQ(codec->name(), QByteArray(c.codecName));
        } else {
            EXPECT_EQ(codec, nullptr) << c.name;
        }
        // The selection also becomes the current codec, even when it is null.
        EXPECT_EQ(consoleCodec(), codec) << c.name;
        ASSERT_EQ(static_cast<int>(shown.size()), c.boxes) << c.name;
        if (c.boxes) {
            EXPECT_EQ(shown[0].text, QStringLiteral("Warning: the system failed to support Chinese [NoSuchCodec] code !"));
        }
    }
    shown.clear();
    // The name "0" picks the locale's codec and shows no box.
    EXPECT_EQ(selectConsoleCodec("0"), QTextCodec::codecForLocale());
    EXPECT_TRUE(shown.empty());
    // Clears the process-wide codec so that later tests don't inherit the locale's one.
    setConsoleCodec(nullptr);
}
// The real boxes at the keyboard: a box that asks before acting declines
// on Return, Enter and Escape alike (Cancel is its default and escape
// button and holds the focus); a box that only tells closes with OK.
TEST(MsgBoxKeys, ABoxThatAsksDeclinesOnEveryKeyAndOnlyATellingBoxTakesReturn)
{
    struct Case {
        const char *name;
        int (*box)(const QString &);
        Qt::Key key;
        int result;
        const char *defaultButton;
    };
    const Case cases[] = {
        {"warning, Return", warningMsgBoxText, Qt::Key_Return, QMessageBox::Cancel, "Cancel"},
        {"warning, Enter", warningMsgBoxText, Qt::Key_Enter, QMessageBox::Cancel, "Cancel"},
        {"warning, Escape", warningMsgBoxText, Qt::Key_Escape, QMessageBox::Cancel, "Cancel"},
        {"confirm, Return", infoConfirmMsgBoxText, Qt::Key_Return, QMessageBox::Cancel, "Cancel"},
        {"confirm, Enter", infoConfirmMsgBoxText, Qt::Key_Enter, QMessageBox::Cancel, "Cancel"},
        {"confirm, Escape", infoConfirmMsgBoxText, Qt::Key_Escape, QMessageBox::Cancel, "Cancel"},
        {"error, Return", errorMsgBoxText, Qt::Key_Return, QMessageBox::Ok, "OK"},
        {"info, Return", infoMsgBoxText, Qt::Key_Return, QMessageBox::Ok, "OK"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Built before the box opens, because the box call doesn't return until something answers
        // it. A fresh rig per row keeps answered down to that row's box.
        krig::KeyInBoxes keys(c.key);
        EXPECT_EQ(c.box(QStringLiteral("Warning: Stop this module?")), c.result);
        ASSERT_EQ(keys.answered.size(), 1u);
        EXPECT_FALSE(keys.answered[0].stayed);
        EXPECT_EQ(keys.answered[0].defaultButton, QString::fromLatin1(c.defaultButton));
        // Focus is checked apart from the default button, since a focused button can take the key
        // itself.
        EXPECT_EQ(keys.answered[0].focused, QString::fromLatin1(c.defaultButton));
    }
}

// The real boxes' titles speak the console's language.
TEST(MsgBoxKeys, TitlesFollowTheLanguage)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    const struct {
        int (*box)(const QString &);
        const char *english;
        const char *chinese;
    } cases[] = {
        {errorMsgBoxText, "Error", "错误"},
        {warningMsgBoxText, "Warning", "警告"},
        {infoMsgBoxText, "Infomation", "提示"},
        {infoConfirmMsgBoxText, "Infomation", "提示"},
    };
    for (const bool inChinese : {false, true}) {
        chinese.set(inChinese);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.english) + (inChinese ? " in Chinese" : " in English"));
            // Escape serves all four kinds here, and the result is ignored because only the title
            // matters.
            krig::KeyInBoxes keys(Qt::Key_Escape);
            c.box(QStringLiteral("text"));
            ASSERT_EQ(keys.answered.size(), 1u);
            // toStdString gives UTF-8 and the comparison is by content, so the Chinese literals
            // must be UTF-8 too.
            EXPECT_EQ(keys.answered[0].title.toStdString(), inChinese ? c.chinese : c.english);
        }
    }
}

}  // namespace
