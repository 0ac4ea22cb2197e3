// Escape and Enter on every dialog that holds a refresh, runs a timer or
// carries a destructive button: Escape closes it as its close button does
// (the hold goes back, the timers stop), and Enter in an edit box presses
// nothing (no reset or delete is asked for).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "mother/ruvresetcomponentdialog.h"
#include "node_window_rig.h"
#include "nodes/ruvboardcard.h"
#include "nodes/ruvfrontstatelight.h"
#include "oammainwindow.h"
#include "signalling/ruvsiptrunksetconfigdlg.h"
#include "spans/ruvspangroupmanagedlg.h"
#include "topology/ruvdevicelistdialog.h"

namespace {

class DialogKeysTest;

// What a row opens: the window and the timer it runs while shown.
struct Opened {
    QWidget *window = nullptr;
    const QTimer *timer = nullptr;
};

struct KeyedDialog {
    const char *name;
    std::function<Opened(DialogKeysTest &)> open;
};

class DialogKeysTest : public krig::NodeWindowTest, public ::testing::WithParamInterface<KeyedDialog> {
public:
    DialogKeysTest() : krig::NodeWindowTest("dialogkeys") {}

    using krig::NodeWindowTest::motherDialog;
    using krig::NodeWindowTest::node;
    using krig::NodeWindowTest::window;

    // A board dialog with its statistics refreshing.
    Opened boardDialog(RuvBoardDialog *(RuvNodeDialogContext::*dialog)(), void (RuvChassisNodeDialog::*open)(int),
                       int slot)
    {
        RuvBoardSlotCfgDlg *board = openBoardDialog(dialog, open, slot, 5);
        return board ? Opened{board, board->statPage()->refreshTimer()} : Opened{};
    }

    // Before the main window goes: it parents the reset dialog.
    void TearDown() override
    {
        resets.reset();
        trunks.reset();
        krig::NodeWindowTest::TearDown();
    }

    std::unique_ptr<RuvSipTrunkSetConfigDlg> trunks;
    std::unique_ptr<RuvResetComponentDialog> resets;
};

const KeyedDialog kDialogs[] = {
    {"NodeDialog", [](DialogKeysTest &t) { return Opened{t.node.get(), t.node->refreshTimer()}; }},
    {"MotherBoardDialog",
     [](DialogKeysTest &t) {
         t.node->executeMainBrdCfgDlg(0);
         RuvMotherBrdCfgDlg *dlg = t.motherDialog();
         return dlg ? Opened{dlg, dlg->refreshTimer()} : Opened{};
     }},
    {"BoardCard",
     [](DialogKeysTest &t) {
         RuvBoardCard *card = t.node->mainBoardLight()->mainBoardCard();
         card->execute();
         return Opened{card, card->cardTimer()};
     }},
    {"SignalBoardDialog",
     [](DialogKeysTest &t) {
         return t.boardDialog(&RuvNodeDialogContext::signalBoardDialog,
                              &RuvChassisNodeDialog::executeRuvSubSignalBrdCfgDlg, 2);
     }},
    {"ResourceBoardDialog",
     [](DialogKeysTest &t) {
         return t.boardDialog(&RuvNodeDialogContext::subResourceBoardDialog,
                              &RuvChassisNodeDialog::executeRuvSubResourceBrdCfgDlg, 0);
     }},
    {"SpanDialog",
     [](DialogKeysTest &t) {
         t.node->executeRuvSubSpanBrdCfgDlg(0);
         return Opened{t.node->spanSubBoardDialog(), nullptr};
     }},
    {"SpanGroupWatcher",
     [](DialogKeysTest &t) {
         RuvSpanGroupManageDlg *dlg = t.window->spanGroupManageDlg;
         dlg->show();
         dlg->intervalEdit()->setText(QStringLiteral("5"));
         dlg->setButton()->click();
         return Opened{dlg, dlg->refreshTimer()};
     }},
    {"DeviceListDialog",
     [](DialogKeysTest &t) {
         t.window->deviceListDlg->show();
         return Opened{t.window->deviceListDlg, t.window->deviceListDlg->refreshTimer()};
     }},
    {"SipTrunkGroupDialog",
     [](DialogKeysTest &t) {
         t.trunks = std::make_unique<RuvSipTrunkSetConfigDlg>(nullptr);
         t.trunks->show();
         return Opened{t.trunks.get(), nullptr};
     }},
    {"ResetComponentDialog",
     [](DialogKeysTest &t) {
         t.resets = std::make_unique<RuvResetComponentDialog>(nullptr);
         t.resets->updateNodeNo(0);
         t.resets->show();
         return Opened{t.resets.get(), nullptr};
     }},
};

TEST_P(DialogKeysTest, EscapeClosesAndReleasesEnterPressesNothing)
{
    const int usersBefore = GetParam().name == std::string("NodeDialog") ? 0 : node->refreshUsers();
    const Opened o = GetParam().open(*this);
    ASSERT_NE(o.window, nullptr);
    ASSERT_TRUE(o.window->isVisible());
    if (o.timer) {
        EXPECT_TRUE(o.timer->isActive());
    }

    // No button takes Enter: none is default, none auto-default.
    // (Dialogs it owns but has not opened are windows of their own.)
    for (QPushButton *button : o.window->findChildren<QPushButton *>()) {
        if (button->window() != o.window)
            continue;
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
    // Enter in each edit box the operator can type into asks for nothing.
    boxes.shown.clear();
    for (QLineEdit *edit : o.window->findChildren<QLineEdit *>()) {
        if (!edit->isVisible() || !edit->isEnabled())
            continue;
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
    }
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown.front().text.toStdString());
    EXPECT_TRUE(o.window->isVisible());

    // Escape: closed as by its close button.
    QTest::keyClick(o.window, Qt::Key_Escape);
    EXPECT_FALSE(o.window->isVisible());
    if (o.timer) {
        EXPECT_FALSE(o.timer->isActive());
    }
    EXPECT_EQ(node->refreshUsers(), usersBefore);
    if (usersBefore == 0) {
        EXPECT_FALSE(node->refreshTimer()->isActive());
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeysTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<KeyedDialog> &info) { return std::string(info.param.name); });

}  // namespace
