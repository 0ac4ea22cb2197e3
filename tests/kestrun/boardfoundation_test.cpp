// The records, tables, hold and pictures every board dialog builds on.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>

#include <cstring>

#include "boards/ruvboard.h"
#include "boards/ruvboardstatustable.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvtreewidgetitem.h"
#include "fake_node_context.h"
#include "nodes/ruvnodeholdshare.h"
#include "spans/ruvspanstate.h"

namespace {

// Compares the raw bytes of the whole record, padding included, so a record passes only when its
// entire storage is zero, not just the fields a test happens to name.
bool allZero(const RUVBOARD &b)
{
    static const unsigned char zero[sizeof(RUVBOARD)] = {};
    return std::memcmp(&b, zero, sizeof b) == 0;
}

TEST(BoardRecord, NewItemsHoldAZeroRecordAndKeepTheirPointer)
{
    RuvTreeWidgetItem item(nullptr, {QStringLiteral("[0] NODE")}, 0);
    RuvSignalBoardTreeWidgetItem signalItem(nullptr, {QStringLiteral("[0]Uninstall")}, 0);
    EXPECT_TRUE(allZero(*item.brdInfo));
    EXPECT_TRUE(allZero(signalItem.brdInfo));
    EXPECT_EQ(item.text(0), QStringLiteral("[0] NODE"));

    RUVBOARD source;
    source.iconKind = 5;
    source.nodeNo = 3;
    source.brdNo = 12;
    source.brdType = 14;
    source.brdStatus = 4;
    source.iconRefresh = 1;
    source.virtualFlag = 1;
    // Taken before the assignment to show that writing through brdInfo fills the record the item
    // already has. The signal item holds its record by value, so it has no pointer to check.
    RUVBOARD *const before = item.brdInfo;
    *item.brdInfo = source;
    signalItem.brdInfo = source;
    EXPECT_EQ(item.brdInfo, before);
    // The byte comparison also covers fields not set above, so a copy that skipped one would fail
    // if the values differ.
    EXPECT_EQ(std::memcmp(item.brdInfo, &source, sizeof source), 0);
    EXPECT_EQ(std::memcmp(&signalItem.brdInfo, &source, sizeof source), 0);
}

TEST(BoardRecord, EmptySlotNeedsTypeAndNoVirtualMark)
{
    RUVBOARD b;
    EXPECT_FALSE(b.isEmptySlot());
    // A default record does not count as an empty slot. Type 255 makes it one, and a set
    // virtualFlag cancels that even though the type stays 255.
    b.brdType = 255;
    EXPECT_TRUE(b.isEmptySlot());
    b.virtualFlag = 1;
    EXPECT_FALSE(b.isEmptySlot());
}

// One expected lookup: status is the full line with its "Status> " prefix, legend the bare text
// (empty for an unknown code), and image the resource path exactly as the table stores it.
struct StatusCase {
    int code;
    // Highest code the board kind knows; anything above it falls back to the unknown entry. Code 7
    // is "DSP chip fatal error" with a limit of 9 but "Unknown" with a limit of 6.
    int lastCode;
    const char *status;
    const char *legend;
    const char *image;
};

const StatusCase kStatusCases[] = {
    {0, 9, "Status> Uninstall", "Uninstall", ":images/nonexist.bmp"},
    {1, 9, "Status> Link failure", "Link failure", ":images/linkFail.bmp"},
    {2, 9, "Status> User stoped", "User stoped", ":images/userStop.bmp"},
    {3, 9, "Status> Stoped", "Stoped", ":images/stop.bmp"},
    {4, 9, "Status> Working", "Working", ":images/workingok.bmp"},
    {5, 9, "Status> Boot Failure[TFFS ERROR]", "Boot Failure[TFFS ERROR]", ":images/tffsError.bmp"},
    {6, 9, "Status> Boot Failure[LOAD APP]", "Boot Failure[LOAD APP]", ":images/loadAppErr.bmp"},
    {7, 9, "Status> DSP chip fatal error", "DSP chip fatal error", ":images/dspError1.bmp"},
    {8, 9, "Status> DSP chip read error", "DSP chip read error", ":images/dspError2.bmp"},
    {9, 9, "Status> DSP chip read and fatal error", "DSP chip read and fatal error", ":images/dspError3.bmp"},
    {10, 9, "Status> Unknown", "", ":images/nonexist.bmp"},
    {255, 9, "Status> Unknown", "", ":images/nonexist.bmp"},
    {-1, 9, "Status> Unknown", "", ":images/nonexist.bmp"},
    // Signal boards know 0..6 only.
    {6, 6, "Status> Boot Failure[LOAD APP]", "Boot Failure[LOAD APP]", ":images/loadAppErr.bmp"},
    {7, 6, "Status> Unknown", "", ":images/nonexist.bmp"},
};

TEST(BoardStatusTable, TextsAndPicturesPerCode)
{
    for (const StatusCase &c : kStatusCases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " of 0.." << c.lastCode);
        const RuvBoardStatusTable::Entry &e = RuvBoardStatusTable::entry(c.code, c.lastCode);
        EXPECT_EQ(RuvBoardStatusTable::statusText(c.code, c.lastCode), QString::fromLatin1(c.status));
        // The legend is looked up by the entry's own code, because legendText() takes no limit.
        // For code 7 of 0..6 the fallback entry must carry a code without a legend; passing 7
        // itself would give the DSP text.
        EXPECT_EQ(RuvBoardStatusTable::legendText(e.code), QString::fromLatin1(c.legend));
        EXPECT_STREQ(e.image, c.image);
        const QPixmap icon = RuvBoardStatusTable::icon(c.code, c.lastCode);
        ASSERT_FALSE(icon.isNull());
        // The uninstalled picture hides black, the others white: the corner
        // (ground) pixel is transparent in each.
        EXPECT_FALSE(icon.mask().isNull());
        EXPECT_EQ(icon.toImage().pixelColor(0, 0).alpha(), 0);
        // True for code 0 and for the unknown fallback, which share nonexist.bmp, and false for
        // the other pictures.
        EXPECT_EQ(e.blackTransparent, QString::fromLatin1(c.image).endsWith(QLatin1String("nonexist.bmp")));
    }
    const QVector<int> order = RuvBoardStatusTable::legendOrder();
    // Not numeric order: Working (4) comes second, right after Uninstall (0), and the rest follow
    // ascending. The unknown entry has no place in the legend.
    EXPECT_EQ(order, (QVector<int>{0, 4, 1, 2, 3, 5, 6, 7, 8, 9}));
    EXPECT_EQ(RuvBoardStatusTable::legendText(4), QStringLiteral("Working"));
    EXPECT_TRUE(RuvBoardStatusTable::legendText(12).isEmpty());
}

TEST(SpanState, ActiveFlagAndAlarmGiveSixStates)
{
    using S = RuvSpanState;
    // The flag picks the state first. A nonzero alarm matters only for flags 0 and 2: flag 1 stays
    // ActiveWithError with alarm 0 or 0xFFFF, and flags such as 3, -1 or 255 give Unknown, even
    // with alarm 5.
    struct Case {
        int flag;
        unsigned alarm;
        S::State state;
        const char *icon;
        const char *legend;
    };
    const Case cases[] = {
        {0, 0, S::Deactive, ":/images/stop.bmp", "Deactive"},
        {0, 0x80, S::DeactiveWithAlarm, ":/images/stop_warning.bmp", "Deactive With Alarm"},
        {1, 0, S::ActiveWithError, ":/images/active_fail.bmp", "Active With Error"},
        {1, 0xFFFF, S::ActiveWithError, ":/images/active_fail.bmp", "Active With Error"},
        {2, 0, S::Active, ":/images/workingok.bmp", "Active"},
        {2, 1, S::ActiveWithAlarm, ":/images/active_warning.bmp", "Active With Alarm"},
        {3, 0, S::Unknown, ":/images/Null.bmp", "Uninstall, Unknow"},
        {-1, 5, S::Unknown, ":/images/Null.bmp", "Uninstall, Unknow"},
        {255, 0, S::Unknown, ":/images/Null.bmp", "Uninstall, Unknow"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " alarm " << c.alarm);
        const S::State s = S::fromFlags(c.flag, c.alarm);
        EXPECT_EQ(s, c.state);
        EXPECT_STREQ(S::iconPath(s), c.icon);
        EXPECT_EQ(S::legendText(s), QString::fromLatin1(c.legend));
        EXPECT_FALSE(S::icon(s).isNull());
    }
    // Unknown is the state whose two pictures differ: iconPath() gives Null.bmp, while the legend
    // shows nonexist.bmp.
    EXPECT_STREQ(S::legendIconPath(S::Unknown), ":/images/nonexist.bmp");
    EXPECT_STREQ(S::legendIconPath(S::ActiveWithAlarm), ":/images/active_warning.bmp");
}

TEST(StateTexts, TranslatedInTheirTablesContexts)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QCoreApplication::installTranslator(&chinese);
    // The texts must be translated at the time of the call, so a table that kept English strings
    // from an earlier lookup would fail here. The three results keep their Chinese text after the
    // translator is removed.
    const QString status = RuvBoardStatusTable::statusText(4);
    const QString legend = RuvBoardStatusTable::legendText(1);
    const QString span = RuvSpanState::legendText(RuvSpanState::DeactiveWithAlarm);
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(status, QString::fromUtf8("状态> 工作"));
    EXPECT_EQ(legend, QString::fromUtf8("链路故障"));
    EXPECT_EQ(span, QString::fromUtf8("去激活有告警"));
}

TEST(StateImages, ShortAndLongResourceNamesGiveTheSamePicture)
{
    for (const char *name : {"nonexist.bmp", "linkFail.bmp", "userStop.bmp", "stop.bmp", "workingok.bmp",
                             "tffsError.bmp", "loadAppErr.bmp", "dspError1.bmp", "dspError2.bmp", "dspError3.bmp",
                             "Null.bmp", "active_fail.bmp", "active_warning.bmp", "stop_warning.bmp"}) {
        SCOPED_TRACE(name);
        // The status table uses the form without the slash and the span states the one with it, so
        // both must reach the same resource.
        const QImage shortForm(QStringLiteral(":images/") + QLatin1String(name));
        const QImage longForm(QStringLiteral(":/images/") + QLatin1String(name));
        // Two null images compare equal, so without this check a picture missing under both names
        // would pass.
        ASSERT_FALSE(longForm.isNull());
        EXPECT_EQ(shortForm, longForm);
    }
}

// ---- the refresh hold through the context interface ---------------------------

class StubBoardDialog : public RuvBoardDialog {
public:
    void selectBoard(int brdNo) override { selected = brdNo; }
    // Shows the dialog without a modal loop, so a caller gets control back at once.
    void execute() override { show(); }
    // -1 means no board was selected yet, since 0 is a valid board number.
    int selected = -1;
};

// Users go 1 (node dialog), 2 (share), still 2 (second take), 1 (node dialog releases), 0 (share
// gives back). Only the step to 0 emits lastReleased and stops the timer.
TEST(NodeHold, LastReleaseEmitsOnceAndDeletesNothing)
{
    auto *context = new krig::FakeNodeContext(2);
    // Both objects live on the heap under a QPointer, so an unwanted deletion shows up as a null
    // pointer in the checks below.
    QPointer<QObject> alive(context);
    QPointer<StubBoardDialog> dialog(new StubBoardDialog);
    context->signalDialog = dialog;
    RuvNodeDialogContext *ctx = context;
    QSignalSpy released(&context->hold, &RuvRefreshHold::lastReleased);

    ctx->acquireRefreshTimer(1000);  // the node dialog itself
    RuvNodeHoldShare share(ctx);      // a board dialog
    share.take();
    share.take();  // shown twice: still one hold
    EXPECT_EQ(context->hold.users(), 2);
    EXPECT_TRUE(context->hold.timer()->isActive());
    EXPECT_EQ(context->hold.timer()->interval(), 1000);

    ctx->releaseRefreshTimer();  // the node dialog closes first
    EXPECT_EQ(released.count(), 0);
    EXPECT_TRUE(context->hold.timer()->isActive());
    share.giveBack();
    share.giveBack();  // closed again: nothing more to give
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(context->destroySelfCount, 1);
    EXPECT_FALSE(context->hold.timer()->isActive());

    // The count must stop at 0. If it fell to -1, the take() further down would only bring it back
    // to 0 instead of 1.
    ctx->releaseRefreshTimer();  // a further release at 0
    EXPECT_EQ(context->hold.users(), 0);
    EXPECT_EQ(released.count(), 1);
    QCoreApplication::processEvents();
    // processEvents() alone can leave deleteLater() requests pending, so they are delivered
    // explicitly; otherwise a scheduled deletion would go unnoticed by the next two checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive.isNull());
    EXPECT_FALSE(dialog.isNull());

    // Reused: the next opening starts the timer again.
    share.take(500);
    EXPECT_TRUE(context->hold.timer()->isActive());
    EXPECT_EQ(context->hold.timer()->interval(), 500);
    // Unlike giveBack(), drop() only makes the share forget its hold, so users() stays at 1.
    share.drop();  // destroyed with its node: the count is left alone
    EXPECT_FALSE(share.held());
    EXPECT_EQ(context->hold.users(), 1);

    // Found from the parent widget, as a board dialog finds its node dialog.
    QWidget *asParent = context;
    // A cast across from the widget base to the context interface; it works only while the object
    // derives from both.
    EXPECT_EQ(dynamic_cast<RuvNodeDialogContext *>(asParent), ctx);
    ctx->subResourceBoardDialog();
    // Goes through the interface to the stub set as signalDialog above, which records the 3.
    ctx->signalBoardDialog()->selectBoard(3);
    EXPECT_EQ(dialog->selected, 3);
    // The releases deleted neither object, so the test frees both itself.
    delete dialog;
    delete context;
}

TEST(NodeHold, ShareWithoutContextDoesNothing)
{
    RuvNodeHoldShare share;
    // Without a context there is nothing to count on, so the share must not mark itself held, and
    // the later giveBack() finds nothing to release.
    share.take();
    EXPECT_FALSE(share.held());
    share.giveBack();
    EXPECT_FALSE(share.held());
}

TEST(NodeHold, FakeSlotRecordsLookLikeANodeDialogs)
{
    krig::FakeNodeContext context(4);
    const QList<RUVBOARD *> c = context.cSlotBoards(), r = context.rSlotBoards(), t = context.tSlotBoards();
    // The sizes are asserted because the checks below index up to the last C and R slot.
    ASSERT_EQ(c.size(), 16);
    ASSERT_EQ(r.size(), 4);
    ASSERT_EQ(t.size(), 8);
    EXPECT_EQ(c[15]->brdNo, 15);
    EXPECT_EQ(r[3]->iconKind, 6);
    EXPECT_EQ(t[0]->nodeNo, 4);
    // 255 is the type isEmptySlot() looks for, so this T slot starts without a board.
    EXPECT_EQ(t[0]->brdType, 255);
    c[2]->virtualFlag = 1;  // written in place, seen by the next reader
    EXPECT_EQ(context.cSlotBoards()[2]->virtualFlag, 1);
}

}  // namespace
