// What every dialog shares: combos that stand for codes, Sets that wait for
// a choice, Escape and Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include "language_rig.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvdialog.h"
#include "widgets/ruvsetgate.h"

namespace {

// Texts the Chinese translation has under this context.
constexpr const char *kContext = "RuvSpan_D_Channel_ConfigureInfoLoadDlg";
// The codes differ from the positions on purpose: 7 sits at index 1, so a combo that confused
// index with code would fail below.
const QVector<RuvCodeCombo::SourceItem> kItems = {{3, "Layer to access"}, {7, "Network flag"}, {9, "Switch type"}};

TEST(CodeComboTest, TheChoiceIsACodeThatLanguageAndRefillsKeep)
{
    RuvCodeCombo box;
    QSignalSpy changed(&box, &RuvCodeCombo::choiceChanged);
    box.setSourceItems(kContext, kItems);
    EXPECT_FALSE(box.hasChoice());  // filling chooses nothing
    EXPECT_EQ(box.code(), std::nullopt);
    EXPECT_EQ(changed.count(), 0);

    ASSERT_TRUE(box.selectCode(7));
    EXPECT_EQ(box.code(), 7);
    EXPECT_EQ(box.currentText(), "Network flag");
    EXPECT_EQ(changed.count(), 1);

    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    // Only the shown text follows the language; the code stays 7 and the change count stays at 1.
    EXPECT_EQ(box.currentText(), QStringLiteral("网络标志"));
    EXPECT_EQ(box.code(), 7);
    EXPECT_EQ(changed.count(), 1);

    // Refilled: the code stays chosen where an item still carries it, and
    // the box stays quiet about an unchanged choice.
    QSignalSpy indexes(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    box.setSourceItems(kContext, {{7, "Network flag"}, {9, "Switch type"}});
    EXPECT_EQ(box.code(), 7);
    // Code 7 moved from index 1 to index 0 in the refill. The spy was made after the first choice,
    // so it would count any index signal the move let out.
    EXPECT_EQ(indexes.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    // Neither 1 nor 2 is the chosen 7, so the choice is lost, and losing it counts as the second
    // change.
    box.setNumbers({1, 2});
    EXPECT_FALSE(box.hasChoice());
    EXPECT_EQ(changed.count(), 2);

    // A value missing from the list shows no item, never the first one.
    EXPECT_FALSE(box.selectCode(5));
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.codeOr(-1), -1);
}

TEST(SetGateTest, ASetWaitsForEveryBoxAndTheDialogsCondition)
{
    RuvCodeCombo a, b;
    a.setNumbers({0, 1});
    b.setNumbers({4, 5});
    QPushButton set;
    bool linked = true;
    RuvSetGate gate(&set, {&a, &b});
    // The condition reads linked by reference, and the gate can't notice a plain variable
    // changing: update() has to follow each change. Choices in the boxes reach the button without
    // it.
    gate.setCondition([&] { return linked; });
    EXPECT_FALSE(set.isEnabled());
    a.selectCode(1);
    EXPECT_FALSE(set.isEnabled());
    b.selectCode(4);
    EXPECT_TRUE(set.isEnabled());
    // The failed selection also drops the earlier 4, so the button goes off again.
    b.selectCode(6);  // not in the list
    EXPECT_FALSE(set.isEnabled());
    // With both boxes chosen again, only the condition can hold the button off in the next check.
    b.selectCode(5);
    linked = false;
    gate.update();
    EXPECT_FALSE(set.isEnabled());
    linked = true;
    gate.update();
    EXPECT_TRUE(set.isEnabled());
    b.clearItems();
    EXPECT_FALSE(set.isEnabled());
}

// Counts close events and Reset clicks, so a test can tell how the dialog went away and whether a
// key pressed the button.
class CountingDialog : public RuvDialog {
public:
    CountingDialog()
    {
        auto *layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        reset = new QPushButton(QStringLiteral("Reset"), this);
        layout->addWidget(edit);
        layout->addWidget(reset);
        QObject::connect(reset, &QPushButton::clicked, [this] { ++resets; });
    }
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        RuvDialog::closeEvent(event);
    }
    QLineEdit *edit;
    QPushButton *reset;
    int closes = 0;
    int resets = 0;
};

TEST(DialogHabitsTest, EscapeClosesAsTheCloseButtonAndEnterPressesNothingDestructive)
{
    CountingDialog dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Qt makes a push button inside a QDialog auto-default, and Enter in a line edit would then
    // click it. The dialog must have cleared that by the time it is shown.
    EXPECT_FALSE(dlg.reset->autoDefault());
    EXPECT_FALSE(dlg.reset->isDefault());

    dlg.edit->setFocus();
    // Return and the keypad's Enter are separate key codes in Qt, so both are tried.
    QTest::keyClick(dlg.edit, Qt::Key_Return);
    QTest::keyClick(dlg.edit, Qt::Key_Enter);
    EXPECT_EQ(dlg.resets, 0);
    EXPECT_TRUE(dlg.isVisible());

    QTest::keyClick(dlg.edit, Qt::Key_Escape);
    // Exactly one close event: Escape must pass through closeEvent, and not twice.
    EXPECT_EQ(dlg.closes, 1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

}  // namespace
