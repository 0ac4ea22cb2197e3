// "Set Node Parameter..." against the stand-in MC: the board debug flag as
// the MC reports it, OK writing it, failed reads and writes, and the node
// menus' entry that runs the dialog for the current node.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

#include "params_model.h"
#include "server.h"
#include "topology/ruvnodecontextmenu.h"
#include "unit_rig.h"
#include "units/ruvsetnodeparamterdlg.h"

namespace {

using mcsim::ParamList;

// Answers every modal dialog that comes up with handle(dialog), checked
// from a timer inside its modal loop.
class ModalWatch {
public:
    // A modal dialog blocks the test's own code until it closes, so the answer has to come from an
    // event that the nested loop delivers. The watch must therefore exist before the dialog is
    // opened; it polls every 5 ms and stops when it is destroyed, because the timer is its member.
    explicit ModalWatch(std::function<void(RuvSetNodeParamterDlg *)> handle) : handle_(std::move(handle))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<RuvSetNodeParamterDlg *>(QApplication::activeModalWidget());
            // The timer goes on ticking while a dialog is open, so last_ keeps the same dialog
            // from being answered on each tick. Dialogs are told apart by address.
            if (!dialog || !dialog->isVisible() || dialog == last_)
                return;
            // Recorded before handle_ runs: a handler that spins the event loop lets the timer
            // tick again, and that tick must find the dialog already taken.
            last_ = dialog;
            ++seen;
            handle_(dialog);
        });
        timer_.start(5);
    }
    int seen = 0;

private:
    QTimer timer_;
    RuvSetNodeParamterDlg *last_ = nullptr;
    std::function<void(RuvSetNodeParamterDlg *)> handle_;
};

class NodeParameterTest : public krig::UnitRigTest {
protected:
    // Reads the flag back through the rig, so a test compares what the simulated MC holds and not
    // what the dialog shows. The result is a vector, hence the one-byte vectors in the
    // comparisons.
    std::vector<uint8_t> flagOf(uint8_t node) { return param(ParamList::Node, node, 0); }

    // The next node-parameter read answers a list without items.
    void answerEmptyList()
    {
        // The read itself succeeds (ret 0), so load() still returns true, which sets this case
        // apart from a refused read. With times = 1 the script is spent on one read and the next
        // load gets the MC's ordinary answer.
        mcsim::Script s;
        s.mt = mcsim::kMtGetNodeParms;
        s.times = 1;
        s.ret = 0;
        s.body = mcsim::Bytes{0, 0};
        rig.mc.script(s);
    }
};

TEST_F(NodeParameterTest, TheBoxShowsTheFlagAndOkWritesWhatItShows)
{
    struct Case {
        const char *what;
        std::optional<uint8_t> flag;  // none: the MC answers no parameter
        bool ticked;
    };
    // Just the value 1 ticks the box. A flag of 2 loads as unticked, and an unchanged OK then
    // writes 0 over it, which is why the check after the click derives its byte from ticked and
    // not from flag.
    const Case cases[] = {
        {"on", 1, true},
        {"off", 0, false},
        {"another value", 2, false},
        {"no flag in the list", std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.flag)
            setParam(ParamList::Node, 2, 0, {*c.flag});
        else
            answerEmptyList();
        RuvSetNodeParamterDlg dialog;
        ASSERT_TRUE(dialog.load(2));
        EXPECT_EQ(dialog.nodeNo(), 2);
        EXPECT_EQ(dialog.debugBox()->isChecked(), c.ticked);
        EXPECT_TRUE(boxes.shown.empty());
        if (!c.flag) {
            // Nothing read, nothing to write: OK is shut and sends nothing.
            EXPECT_FALSE(dialog.okButton()->isEnabled());
            // The empty list was only a reply; the simulated node may still hold a flag from the
            // cases before. Both the flag and the write count are therefore compared with their
            // values from just before the attempt.
            const std::vector<uint8_t> held = flagOf(2);
            const size_t writes = rig.received(mcsim::kMtSetNodeParms);
            dialog.debugBox()->setChecked(true);
            // QPushButton::click() does nothing on a disabled button, so the handler is called
            // directly to show that it refuses by itself.
            dialog.okBtnProc();
            EXPECT_EQ(rig.received(mcsim::kMtSetNodeParms), writes);
            EXPECT_EQ(flagOf(2), held);
            continue;
        }
        // OK unchanged still sends the flag as shown.
        dialog.okButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(flagOf(2), std::vector<uint8_t>{static_cast<uint8_t>(c.ticked ? 1 : 0)});
    }
    // Ticked by the operator, then written.
    RuvSetNodeParamterDlg dialog;
    ASSERT_TRUE(dialog.load(2));
    dialog.debugBox()->setChecked(true);
    dialog.okButton()->click();
    EXPECT_EQ(flagOf(2), std::vector<uint8_t>{1});
    // Nothing in this test writes node 1, so its 7 must survive all the writes to node 2.
    EXPECT_EQ(flagOf(1), std::vector<uint8_t>{7}) << "another node's flag changed";
    EXPECT_TRUE(boxes.shown.empty()) << "success is not announced";
}

TEST_F(NodeParameterTest, AFailedReadShowsItsBoxAndNoDialog)
{
    struct Case {
        const char *what;
        unsigned char node;
        const char *refuse;
        const char *reason;  // the console's, never Telvord's Chinese text
    };
    const Case cases[] = {
        {"node 8 (refused by Telvord)", 8, nullptr, "Invalid node number"},
        {"refused by the MC", 1, "refuse 1486 -301", "No valid clock available in the specified reference clock source"},
    };
    // If show() did open the dialog, its modal loop would hang the test; rejecting it ends the
    // loop, and seen records that it happened.
    ModalWatch watch([](RuvSetNodeParamterDlg *dialog) { dialog->reject(); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuse) {
            // rfind("ok", 0) == 0 is a starts-with test: the command must have been accepted, or
            // the case would run without its refusal.
            ASSERT_EQ(rig.control(c.refuse).rfind("ok", 0), 0u);
        }
        boxes.shown.clear();
        RuvSetNodeParamterDlg dialog;
        dialog.show(c.node);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("Error: failed to get node[%1] parms.[%2]").arg(c.node).arg(QLatin1String(c.reason)));
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(watch.seen, 0);
    // Two cases but one request: node 8 is turned down before anything is sent, so the single read
    // counted is node 1's.
    EXPECT_EQ(rig.received(mcsim::kMtGetNodeParms), 1u) << "node 8 went to the MC";
}

TEST_F(NodeParameterTest, AFailedWriteShowsItsBoxThenCloses)
{
    struct Case {
        const char *what;
        const char *refuse;
        bool flagKept;
    };
    const Case cases[] = {
        {"the write refused", "refuse 1485 -301", true},
        {"the flag refused", "params refuse node 0:9", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from 0 makes the ticked box a real change, so a write that got through in spite
        // of the refusal would show as 1 at the end.
        setParam(ParamList::Node, 3, 0, {0});
        RuvSetNodeParamterDlg dialog;
        ASSERT_TRUE(dialog.load(3));
        // The qualified call picks QDialog's show() instead of the dialog's own show(node). The
        // dialog becomes visible without a modal loop, so the test can go on and click OK itself.
        dialog.QDialog::show();
        dialog.debugBox()->setChecked(true);
        ASSERT_EQ(rig.control(c.refuse).rfind("ok", 0), 0u);
        std::vector<bool> openDuringBox;
        // Runs while the box is being shown, so the recorded visibility proves the order: box
        // first, then close. The hook refers to locals of this pass and is cleared before they go
        // out of scope.
        boxes.onBox = [&] { openDuringBox.push_back(dialog.isVisible()); };
        boxes.shown.clear();
        dialog.okButton()->click();
        boxes.onBox = nullptr;
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[0].text.startsWith("Error: failed to set node[3] parameter.["));
        EXPECT_EQ(openDuringBox, std::vector<bool>{true});
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(flagOf(3), std::vector<uint8_t>{0});
    }
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

TEST_F(NodeParameterTest, EveryNodeMenuRunsTheDialogForItsCurrentNode)
{
    struct Case {
        RUVMODULETYPE type;
        const char *image;
        int node;
    };
    const Case cases[] = {
        {RUV_MODULE_RUV6000, ":/images/ruv6000_active.bmp", 0},
        {RUV_MODULE_RUV4000, ":/images/ruv4000_active.bmp", 1},
        {RUV_MODULE_RUV1000, ":/images/ruv1000_active.bmp", 2},
        {RUV_MODULE_RUV300, ":/images/ruv300_active.bmp", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.node);
        // Set to 1 so that the box comes up ticked and the handler's untick has something to
        // change; a final 0 proves the write went to this node.
        setParam(ParamList::Node, static_cast<uint8_t>(c.node), 0, {1});
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        ASSERT_TRUE(view.addModuleItem(&item, line, c.type, QString::fromLatin1(c.image), 10, view.takeFreePosition(),
                                       c.node, QStringLiteral("10.0.0.9"), 0));
        // The menu entry gets no node as an argument; it works on the view's current module, so
        // the selection has to be in place before the trigger.
        view.setCurrentModule(item);
        view.setCurrentLine(line);
        RuvNodeContextMenu *menu = nullptr;
        switch (c.type) {
        case RUV_MODULE_RUV6000: menu = view.ruv6000Menu(); break;
        case RUV_MODULE_RUV4000: menu = view.ruv4000Menu(); break;
        case RUV_MODULE_RUV1000: menu = view.ruv1000Menu(); break;
        default: menu = view.ruv300Menu(); break;
        }
        ASSERT_NE(menu, nullptr);
        menu->applyPopupStates();
        QAction *entry = menu->action(RuvNodeContextMenu::EntrySetNodeParameter);
        EXPECT_TRUE(menu->isAvailable(RuvNodeContextMenu::EntrySetNodeParameter));
        EXPECT_TRUE(entry->isEnabled());

        // -1 is no node of the table, so it would show that the handler did not run.
        int node = -1;
        bool ticked = false;
        QString title;
        ModalWatch watch([&](RuvSetNodeParamterDlg *dialog) {
            node = dialog->nodeNo();
            ticked = dialog->debugBox()->isChecked();
            title = dialog->windowTitle();
            dialog->debugBox()->setChecked(false);
            dialog->okButton()->click();
        });
        // Returns once the dialog has closed, which the watch brings about by clicking OK; the
        // captured values are complete after this line.
        entry->trigger();
        EXPECT_EQ(watch.seen, 1);
        EXPECT_EQ(node, c.node);
        EXPECT_TRUE(ticked);
        EXPECT_EQ(title, "Set Node Parameter...");
        EXPECT_EQ(flagOf(static_cast<uint8_t>(c.node)), std::vector<uint8_t>{0});
    }
}

}  // namespace
