// Spans dropped from the PRI span tree onto the D-channel table against
// mcsim: the span tree's press, the parameters dialog, the checks before it
// and the adds after it, and forgetting items before they are deleted.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

#include "language_rig.h"
#include "pri_rig.h"
#include "signalling/ruvspan_d_channel_configureinfoloaddlg.h"
#include "widgets/ruvcodecombo.h"
#include "probe_rig.h"

namespace {

using DchDlg = RuvSpan_D_Channel_ConfigureInfoLoadDlg;
using DchItem = RuvPriD_ChannelTreeWidgetItem;


// A drop as Qt delivers it: the target takes the drag's entry first.
void sendEnterAndDrop(QWidget *target, const QPoint &pos, const QMimeData *mime)
{
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// The span tree with its drag loop replaced by a record of the drag.
class RecordingTree : public RuvPriD_ChannelTreeWidget {
public:
    using RuvPriD_ChannelTreeWidget::RuvPriD_ChannelTreeWidget;
    int drags = 0;
    QStringList formats;

protected:
    void execDrag(QDrag *drag) override
    {
        ++drags;
        formats = drag->mimeData()->formats();
        drag->deleteLater();
    }
};

TEST(PriParamDialogTest, GivesTheChosenValues)
{
    struct Case {
        unsigned char spanType;
        QStringList names;
        QString defaultName;
        QString slot, layer, flag, switchType;  // empty: keep what the last use left
        std::array<unsigned char, 4> want;      // ts, l2, nf, swt
    };
    const Case cases[] = {
        {0, krig::kE1Names, "NET5", "", "", "", "", {16, 0, 0, 34}},
        {1, krig::kT1Names, "4ESS", "23", "Physical layer access", "Network side", "DMS100", {23, 2, 1, 23}},
        {2, krig::kT1Names, "4ESS", "0", "Second layer access", "", "T1QSIGSLAVE", {0, 1, 1, 29}},
        {7, krig::kE1Names, "NET5", "31", "", "User side", "VN", {31, 1, 0, 39}},  // keeps the last use's layer
    };
    DchDlg dlg(nullptr);
    EXPECT_EQ(dlg.param().ts, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.spanType));
        dlg.setSpanType(c.spanType);
        EXPECT_EQ(krig::comboTexts(dlg.switchTypeCombo()), c.names);
        EXPECT_EQ(dlg.switchTypeCombo()->currentText(), c.defaultName);
        const std::pair<QComboBox *, QString> choices[] = {{dlg.timeSlotCombo(), c.slot},
                                                           {dlg.layerCombo(), c.layer},
                                                           {dlg.networkFlagCombo(), c.flag},
                                                           {dlg.switchTypeCombo(), c.switchType}};
        for (const auto &[combo, text] : choices)
            if (!text.isEmpty())
                combo->setCurrentIndex(combo->findText(text));
        dlg.okButton()->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        const DCH_PARAM p = dlg.param();
        EXPECT_EQ((std::array<unsigned char, 4>{p.ts, p.l2, p.nf, p.swt}), c.want);
    }
    // Cancel keeps what the last OK gave.
    dlg.setSpanType(0);
    dlg.cancelButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.param().swt, 39);
}

TEST(PriParamDialogTest, LanguageChangeKeepsTheChoices)
{
    DchDlg dlg(nullptr);
    dlg.setSpanType(1);
    dlg.timeSlotCombo()->setCurrentText("3");
    dlg.layerCombo()->setCurrentText("Physical layer access");
    dlg.networkFlagCombo()->setCurrentText("Network side");
    dlg.switchTypeCombo()->setCurrentText("NTT");
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("D-Channel Parameters"));
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    // The title is the dialog's own, in the language now chosen.
    EXPECT_EQ(dlg.windowTitle(), krig::Chinese::text("RuvSpan_D_Channel_ConfigureInfoLoadDlg", "D-Channel Parameters"));
    EXPECT_NE(dlg.windowTitle(), QStringLiteral("D-Channel Parameters"));
    EXPECT_EQ(dlg.timeSlotCombo()->count(), 32);
    EXPECT_EQ(dlg.switchTypeCombo()->count(), krig::kT1Names.size());
    const auto zh = [](const char *source) { return krig::Chinese::text("DchParamFields", source); };
    const QStringList shown = {dlg.timeSlotCombo()->currentText(), dlg.layerCombo()->currentText(),
                               dlg.networkFlagCombo()->currentText(), dlg.switchTypeCombo()->currentText()};
    EXPECT_EQ(shown, (QStringList{"3", zh("Physical layer access"), zh("Network side"), zh("NTT")}));
    EXPECT_NE(zh("Network side"), QStringLiteral("Network side"));
    // What OK hands on is what was chosen before the change.
    dlg.okButton()->click();
    const DCH_PARAM p = dlg.param();
    EXPECT_EQ((std::array<unsigned char, 4>{p.ts, p.l2, p.nf, p.swt}), (std::array<unsigned char, 4>{3, 2, 1, 25}));
}

class PriDropTest : public krig::PriRigTest {
protected:
    PriDropTest() : PriRigTest("pridrop") {}

    void SetUp() override
    {
        PriRigTest::SetUp();
        setDchs({});
        QObject::connect(&tree, &RuvPriD_ChannelTreeWidget::draged_D_ChannelItem, table(),
                         &RuvPri_D_ChannelTableWidget::draged_D_ChannelItemProc);
        refresh();
    }

    // Ctrl-presses the first item with the rest selected, as an operator
    // starts a drag of several items.
    void press(const std::vector<QTreeWidgetItem *> &items)
    {
        tree.clearSelection();
        for (QTreeWidgetItem *item : items) {
            if (item->parent())
                item->parent()->setExpanded(true);
            item->setSelected(item != items.front());
        }
        tree.resize(300, 600);
        const QRect rect = tree.visualItemRect(items.front());
        QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    }

    // Drops on the table (or presses the arrow), accepting the parameters
    // dialog with time slot 16 when it shows; true when it showed.
    bool drop(bool byArrow = false)
    {
        DchDlg *dlg = table()->paramDialog();
        krig::OnShown accept(dlg, [dlg] { dlg->okButton()->click(); });
        if (byArrow) {
            page.arrowButton()->click();
        } else {
            QMimeData mime;
            mime.setData(RuvPriD_ChannelTreeWidget::kMimeFormat, QByteArray());
            sendEnterAndDrop(table()->viewport(), QPoint(5, 5), &mime);
        }
        return accept.fired();
    }

    std::vector<std::pair<int, int>> modelSpans()
    {
        std::vector<std::pair<int, int>> out;
        for (const auto &[at, d] : modelDchs())
            out.emplace_back(at.board, at.span);
        return out;
    }

    RecordingTree tree{&hiddenParent};
};

TEST_F(PriDropTest, PressReportsTheSelectedItemsOfATrunkBoard)
{
    DchItem *t0 = boardItem(&tree, 0, 0);
    DchItem *t1 = boardItem(&tree, 0, 1);
    DchItem *none = boardItem(&tree, 0, 2, 0, 0);
    none->info()->spanBrd.brdType = 255;
    QSignalSpy spy(&tree, &RuvPriD_ChannelTreeWidget::draged_D_ChannelItem);

    press({none});
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(tree.drags, 0);
    EXPECT_EQ(tree.pressedItem(), none);

    press({spanOf(t1, 4), spanOf(t0, 1), t1});
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(tree.drags, 1);
    EXPECT_EQ(tree.formats, QStringList{"QTreeWidgetItem"});
    const auto &reported = table()->draggedItemList();
    EXPECT_EQ(QSet<DchItem *>(reported.begin(), reported.end()), (QSet<DchItem *>{spanOf(t1, 4), spanOf(t0, 1), t1}));
}

TEST_F(PriDropTest, DropBackOnTheTreeLeavesAPictureOnly)
{
    boardItem(&tree, 0, 0);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    QPixmap red(30, 30);
    red.fill(Qt::red);
    out << QIcon(red) << QPoint(10, 4);
    QMimeData mime;
    mime.setData(RuvPriD_ChannelTreeWidget::kMimeFormat, bytes);
    sendEnterAndDrop(tree.viewport(), QPoint(50, 40), &mime);
    const QList<QLabel *> pictures = tree.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0]->pos(), QPoint(40, 36));
    EXPECT_FALSE(pictures[0]->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 8);
}

TEST_F(PriDropTest, BoardAndItsOwnSpansAreAddedOnce)
{
    DchItem *t0 = boardItem(&tree, 0, 0);
    DchItem *t1 = boardItem(&tree, 0, 1);
    press({spanOf(t0, 3), t0, spanOf(t0, 0), spanOf(t1, 6)});
    ASSERT_TRUE(drop());
    std::vector<std::pair<int, int>> want;
    for (int s = 0; s < 8; ++s)
        want.emplace_back(0, s);
    want.emplace_back(1, 6);
    EXPECT_EQ(modelSpans(), want);
    EXPECT_EQ(received(mcsim::kMtAddDch), 9u);
    EXPECT_EQ(table()->rowCount(), 9);
    for (const auto &[at, d] : modelDchs())
        EXPECT_EQ((std::array<int, 4>{d.ts, d.l2, d.nf, d.swt}), (std::array<int, 4>{16, 0, 0, 34}));
    // The marks are cleared after the add.
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(spanOf(t0, s)->addedMark(), 0);
}

TEST_F(PriDropTest, ArrowOffersTheSameSpansAgain)
{
    DchItem *t1 = boardItem(&tree, 0, 1, 1);
    press({spanOf(t1, 2)});
    krig::BoxRecorder boxes;
    ASSERT_TRUE(drop(true));
    EXPECT_EQ(table()->paramDialog()->spanType(), 1);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(drop(true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Error: [Board#0] add D-Channel(0.1.2)failure! for ["))
        << boxes.shown[0].text.toStdString();
    // The box names the D-channel that failed, with its reason.
    EXPECT_TRUE(boxes.shown[0].text.contains("\nFailed: [Board#0] D-Channel(0.1.2) (")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(modelSpans(), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(PriDropTest, SpansThatCannotCarryADChannel)
{
    DchItem *t0 = boardItem(&tree, 0, 0);
    DchItem *lost = boardItem(&tree, 6, 0);  // node 6 does not answer
    setSpan(0, 0, 5, 3, 0);               // span 5 is not configured
    struct Case {
        const char *name;
        std::vector<QTreeWidgetItem *> items;
        QString box;  // empty: the dialog opens
        std::vector<std::pair<int, int>> added;
        // With the dialog opened: a line of the box before it for each span left out.
        QStringList leftOut;
    };
    const Case cases[] = {
        {"unconfigured alone", {spanOf(t0, 5)}, "Error: span(0.0.5) not configure !", {}, {}},
        {"unreadable alone", {spanOf(lost, 1)}, "*", {}, {"Error: span(6.0.1) state not read! for ["}},
        {"left out among several", {spanOf(t0, 5), spanOf(t0, 4), spanOf(lost, 1)}, "", {{0, 4}},
         {"Error: span(0.0.5) not configure !", "Error: span(6.0.1) state not read! for ["}},
        // None left: no parameters are asked for nothing; the box names each
        // span left out, with its reason.
        {"every one left out", {spanOf(lost, 1), spanOf(t0, 5)}, "*", {},
         {"Error: span(6.0.1) state not read! for [", "Error: span(0.0.5) not configure !"}},
        // A dropped board's spans are each checked as a span dropped alone.
        {"a board with one unconfigured span", {t0}, "", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 6}, {0, 7}},
         {"Error: span(0.0.5) not configure !"}},
        {"a board of a node that does not answer", {lost}, "*", {},
         {"Error: span(6.0.0) state not read! for [", "Error: span(6.0.1) state not read! for [",
          "Error: span(6.0.2) state not read! for [", "Error: span(6.0.3) state not read! for [",
          "Error: span(6.0.4) state not read! for [", "Error: span(6.0.5) state not read! for [",
          "Error: span(6.0.6) state not read! for [", "Error: span(6.0.7) state not read! for ["}},
        {"a board and its unconfigured span", {spanOf(t0, 5), t0}, "",
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 6}, {0, 7}}, {"Error: span(0.0.5) not configure !"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setDchs({});
        press(c.items);
        krig::BoxRecorder boxes;
        EXPECT_EQ(drop(), c.box.isEmpty());
        if (c.box.isEmpty() && c.leftOut.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
        } else if (c.box.isEmpty() || c.box == "*") {
            // One box (before the parameters, when some span is left), a
            // line for each span left out.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            const QStringList lines = boxes.shown[0].text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_EQ(lines.size(), c.leftOut.size()) << boxes.shown[0].text.toStdString();
            for (const QString &span : c.leftOut)
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(span); }))
                    << span.toStdString();
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            EXPECT_EQ(boxes.shown[0].text, c.box);
        }
        EXPECT_EQ(modelSpans(), c.added);
    }
}

// A whole trunk board dropped on an MC that leaves the first span's state
// unanswered: one time-out, told for that span; the spans after it were
// not asked, and their lines say so rather than blame a time-out.
TEST_F(PriDropTest, SpansAfterATimeOutAreToldAsNotAsked)
{
    DchItem *t0 = boardItem(&tree, 0, 0);
    OAM_sr_settimeout(300);
    ASSERT_EQ(rig.control("silence 143B 1").rfind("ok", 0), 0u);
    const size_t asked = received(mcsim::kMtMbGetSpanStatus);
    press({t0});
    krig::BoxRecorder boxes;
    EXPECT_FALSE(drop());
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), asked + 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QStringList lines = boxes.shown[0].text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Error: span(0.0.0) state not read! for [%1] !").arg(errorText(-4096)));
    for (int s = 1; s < 8; ++s) {
        EXPECT_TRUE(lines[s].startsWith(QStringLiteral("Error: span(0.0.%1) state not read! for [").arg(s)))
            << lines[s].toStdString();
        EXPECT_TRUE(lines[s].contains(QStringLiteral("not asked"))) << lines[s].toStdString();
        EXPECT_FALSE(lines[s].contains(errorText(-4096))) << lines[s].toStdString();
    }
    EXPECT_TRUE(modelSpans().empty());
}

TEST_F(PriDropTest, VirtualBoardSpanIsAddedOnItsOwnNumber)
{
    DchItem *virtualBoard = boardItem(&tree, 0, 19);
    press({spanOf(virtualBoard, 0)});
    ASSERT_TRUE(drop());
    EXPECT_EQ(modelSpans(), (std::vector<std::pair<int, int>>{{19, 0}}));
}

TEST_F(PriDropTest, BoardWithoutSpansAddsNothing)
{
    DchItem *empty = boardItem(&tree, 0, 0, 0, 0);
    press({empty});
    EXPECT_TRUE(drop());
    EXPECT_EQ(received(mcsim::kMtAddDch), 0u);
}

// Spans go only to a D-channel list that was read. Its read refused (with a
// negative or a positive code) or unanswered, of the board shown or of
// another board chosen, or the board forgotten: the page shows none of its
// D-channels, says why with the MC's reason, and the arrow is shut; neither
// it nor a drop adds anything. A read that succeeds opens it again.
TEST_F(PriDropTest, NoSpanGoesToADChannelListNotRead)
{
    DchItem *t0 = boardItem(&tree, 0, 0);
    setDchs({{0, 3, 16, 0, 0, 34, 1}});
    press({spanOf(t0, 1)});
    krig::BoxRecorder boxes;
    const auto other = [&] {
        RUVBOARD board = krig::PriBoard();
        board.brdNo = krig::kPriSlot + 1;
        page.updatePriBoardInfoProc(&board);
    };
    struct Case {
        const char *name;
        const char *script;  // empty: nothing refused
        int16_t reason;
        std::function<void()> choose;
    };
    const Case cases[] = {
        {"its board read again, refused", "refuse 1453 -301 always", -301, [&] { refresh(); }},
        {"its board read again, refused with -1", "refuse 1453 -1 always", -1, [&] { refresh(); }},
        {"another board chosen, refused with a positive code", "refuse 1453 7 always", 7, other},
        {"its board read again, unanswered", "silence 1453 always", -4096, [&] { refresh(); }},
        {"the board forgotten", "", 0, [&] { page.forgetBoard(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        refresh();
        ASSERT_EQ(table()->rowCount(), 1);
        ASSERT_TRUE(page.arrowButton()->isEnabled());
        boxes.shown.clear();
        const bool silent = std::string(c.script).rfind("silence", 0) == 0;
        if (silent)
            OAM_sr_settimeout(300);
        if (*c.script) {
            ASSERT_EQ(rig.control(c.script).rfind("ok", 0), 0u);
        }
        c.choose();
        EXPECT_EQ(table()->rowCount(), 0);
        EXPECT_FALSE(page.arrowButton()->isEnabled());
        if (*c.script) {
            // Told once, with the reason.
            ASSERT_TRUE(krig::waitFor([&] { return !boxes.shown.empty(); }));
            QCoreApplication::processEvents();
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            EXPECT_TRUE(boxes.shown[0].text.contains(errorText(c.reason))) << boxes.shown[0].text.toStdString();
        }
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
        if (silent) {
            OAM_sr_settimeout(22000);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(drop(true));
        EXPECT_FALSE(drop());
        EXPECT_EQ(received(mcsim::kMtAddDch), 0u);
    }
    boxes.shown.clear();
    refresh();
    EXPECT_EQ(table()->rowCount(), 1);
    EXPECT_TRUE(page.arrowButton()->isEnabled());
    ASSERT_TRUE(drop(true));
    EXPECT_EQ(modelSpans(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 3}}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.shown.empty());
}

// The list's read failure is told in the console's language: the reason
// in it too.
TEST_F(PriDropTest, AListNotReadIsToldInChinese)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    krig::BoxRecorder boxes;
    ASSERT_EQ(rig.control("refuse 1453 -301 always").rfind("ok", 0), 0u);
    refresh();
    ASSERT_TRUE(krig::waitFor([&] { return !boxes.shown.empty(); }));
    const char *source = "Error: [Board#%1] get D-Channel list failure [%2]!";
    const QString told = krig::Chinese::text("RuvPri_D_ChannelTableWidget", source);
    EXPECT_NE(told, QLatin1String(source));
    EXPECT_EQ(boxes.shown[0].text, told.arg(krig::kPriSlot).arg(errorText(-301)));
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
}

TEST_F(PriDropTest, ForgottenItemsLeaveTheArrowHarmless)
{
    DchItem *t0 = boardItem(&tree, 0, 0);
    DchItem *t1 = boardItem(&tree, 0, 1);
    press({spanOf(t1, 2), t1, spanOf(t0, 1)});
    // The owning dialog rebuilds the tree: it forgets board 1 before deleting it.
    page.forgetSpanTreeItems({t1});  // the page's own tree and the table
    tree.forgetItems({t1});
    EXPECT_EQ(tree.pressedItem(), nullptr);
    delete t1;
    EXPECT_EQ(table()->draggedItemList().size(), 1);
    ASSERT_TRUE(drop(true));
    EXPECT_EQ(modelSpans(), (std::vector<std::pair<int, int>>{{0, 1}}));

    page.forgetSpanTreeItems({t0});
    delete t0;
    EXPECT_FALSE(drop(true));
    EXPECT_TRUE(table()->draggedItemList().isEmpty());
}

}  // namespace
