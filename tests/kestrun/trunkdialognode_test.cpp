// The RUV1000 trunk board dialog against an MC that answers nothing: the
// window names the node it belongs to, never a number of a record the MC
// did not fill.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <memory>

#include "ruv1000_rig.h"
#include "spans/ruv1000spanbrdcfgdialog.h"

namespace {

class TrunkDialogNodeTest : public krig::Ruv1000Test {
protected:
    TrunkDialogNodeTest() : krig::Ruv1000Test("trunkdialognode") {}

    void TearDown() override
    {
        rig.control("unscript");
        node.reset();
        krig::Ruv1000Test::TearDown();
    }

    std::unique_ptr<Ruv1000NodePropertyDlg> node;
};

TEST_F(TrunkDialogNodeTest, ASilentMcLeavesTheTrunkDialogShowingItsOwnNode)
{
    ASSERT_NO_FATAL_FAILURE(linkSeeded());
    OAM_sr_settimeout(300);
    ASSERT_EQ(rig.control("silence all always").rfind("ok", 0), 0u);
    node = std::make_unique<Ruv1000NodePropertyDlg>(Ruv1000NodePropertyDlg::kRuv1000);
    node->setNodeNo(kNode1000);
    node->executeSpanBrdDialog(0);
    Ruv1000SpanBrdCfgDialog *dialog = node->spanBoardDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nodeEdit()->text(), QStringLiteral("2"));
    // The node dialog's tick, and the second board chosen, keep it.
    node->myTimeOutProc();
    dialog->selectBoard(1);
    EXPECT_EQ(dialog->nodeEdit()->text(), QStringLiteral("2"));
    dialog->close();
}

}  // namespace
