// The drag palette and adding units by dropping palette icons on the work
// view. Drags are synthetic events sent to the view's viewport (a real drag
// runs a nested loop that waits for a release); the unit dialogs are driven
// from a zero timer while their modal loop runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBitmap>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMimeData>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "configfile.h"
#include "mc_rig.h"
#include "window_rig.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "topology/ruvm3gcinfoloaddlg.h"
#include "topology/ruvnodeinfoloaddlg.h"
#include "topology/ruvprdinfoloaddlg.h"
#include "topology/ruvresdragframe.h"
#include "topology/ruvresworkview.h"
#include "wire_rig.h"

namespace {

using namespace std::chrono_literals;


// Palette icon indices, in layout order.
enum Icon { kIcon6000, kIcon4000, kIcon1000, kIcon300, kIconPrd, kIconM3gc };

// Sends the Enter or Leave event straight to the widget, so no real cursor has to move. sendEvent
// returns after the handler has run, and a test can check the effect on its next line.
void hover(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

// Builds the picture an icon is expected to show: the image with its white pixels made
// transparent. It is returned as a QImage because pixmaps have no pixel comparison of their own.
QImage maskedPicture(const QString &path)
{
    QPixmap picture(path);
    picture.setMask(picture.createMaskFromColor(QColor(255, 255, 255), Qt::MaskInColor));
    return picture.toImage();
}

// A palette-like drag payload for the synthetic events.
std::unique_ptr<QMimeData> paletteMime()
{
    // The unique_ptr takes ownership, since there is no QDrag here to own the payload. The events
    // carry just a pointer to it, so it must stay alive until the last event of the drag is sent.
    return std::unique_ptr<QMimeData>(paletteDragMimeData(QPixmap(":/images/prd_active.bmp"), QPoint(3, 4)));
}

// Tells whether the target took the drag. Qt creates the event as not accepted, so true means that
// a handler accepted it. The event is sent synchronously and the answer is ready at once.
bool sendDragEnter(QWidget *target, const QPoint &pos, const QMimeData *mime)
{
    QDragEnterEvent event(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// Qt hands a move to the widget that accepted the enter before it, so a test sends the enter
// first. After a refused enter the move comes back as not accepted.
bool sendDragMove(QWidget *target, const QPoint &pos, const QMimeData *mime)
{
    QDragMoveEvent event(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// A leave event has neither a position nor a payload, so a view can undo its drag drawing only
// from state it kept since the enter.
void sendDragLeave(QWidget *target)
{
    QDragLeaveEvent event;
    QCoreApplication::sendEvent(target, &event);
}

// Returns nothing, because the tests judge a drop by what it leaves in the view and at the MC. If
// the drop opens a modal dialog, this call does not return until that dialog has closed.
void sendDrop(QWidget *target, const QPoint &pos, const QMimeData *mime)
{
    QDropEvent event(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Finds an edit box by its object name, so the names used in the tests must match those set in the
// dialogs. A missing box fails the test with its name; EXPECT is used because ASSERT cannot stand
// in a function that returns a value.
template <class Dialog>
QLineEdit *field(Dialog *dialog, const char *name)
{
    auto *edit = dialog->template findChild<QLineEdit *>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

// ---- The palette on its own ------------------------------------------------------------

class PaletteTest : public ::testing::Test {
protected:
    // Gives the view an address but no device manager and no link. The icons therefore start
    // disabled, and these tests turn the link on and off by calling the view's slots themselves.
    void SetUp() override
    {
        scene.setSceneRect(0, 0, 1000, 800);
        view.setMcIp(QStringLiteral("10.1.1.1"));
        view.setMcPort(9001);
    }

    krig::BoxRecorder boxes;
    // The order of these members matters: the view takes the scene and the palette takes the view,
    // so each must be built after the one it points to, and is destroyed before it.
    RuvResWorkViewScene scene;
    RuvResWorkView view{&scene, nullptr};
    RuvResDragFrame palette{&view, nullptr};
};

TEST_F(PaletteTest, IconsInOrderFeedTheViewOnHover)
{
    struct Case {
        const char *image;
        const char *text;
        RUVMODULETYPE type;
    };
    // Same order as the Icon enum, whose values the other tests use as indices into icons(). A new
    // or moved icon has to be changed in both places.
    const Case cases[] = {
        {":/images/ruv6000_active.bmp", "Ruv6000", RUV_MODULE_RUV6000},
        {":/images/ruv4000_active.bmp", "Ruv4000", RUV_MODULE_RUV4000},
        {":/images/ruv1000_active.bmp", "Ruv1000", RUV_MODULE_RUV1000},
        {":/images/ruv300_active.bmp", "Ruv300", RUV_MODULE_RUV300},
        {":/images/prd_active.bmp", "PRD", RUV_MODULE_PRD},
        {":/images/m3gc_active.bmp", "M3GC", RUV_MODULE_M3GC},
    };
    // Nothing in the fixture joins the two, so this shows that the palette's constructor registers
    // itself with the view.
    EXPECT_EQ(view.dragFrame(), &palette);
    ASSERT_EQ(palette.icons().size(), 6);
    for (int i = 0; i < 6; ++i) {
        const Case &c = cases[i];
        RuvResDragIcon *icon = palette.icons().at(i);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(icon->imagePath(), QString::fromLatin1(c.image));
        EXPECT_EQ(icon->moduleType(), c.type);
        EXPECT_EQ(icon->textLabel()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(icon->size(), QSize(50, 50));
        // The whole text fits right of its place inside the icon.
        EXPECT_LE(icon->textLabel()->x() + QFontMetrics(icon->textLabel()->font()).horizontalAdvance(c.text), 50);
        // Compares pixels, so an icon drawn with its white background left in would fail here.
        EXPECT_EQ(icon->pictureLabel()->pixmap(Qt::ReturnByValue).toImage(), maskedPicture(c.image));
        EXPECT_EQ(icon->frameStyle(), int(QFrame::NoFrame));
        EXPECT_FALSE(icon->isEnabled()) << "icons wait for the link";

        // Entering an icon is what tells the view which model and image a following drag stands
        // for. The drag payload holds no model type, so the drop tests must hover before they
        // drag.
        hover(icon, QEvent::Enter);
        EXPECT_EQ(view.resourceType(), c.type);
        EXPECT_EQ(view.resourcePath(), QString::fromLatin1(c.image));
        EXPECT_EQ(icon->frameStyle(), int(QFrame::StyledPanel));
        hover(icon, QEvent::Leave);
        EXPECT_EQ(icon->frameStyle(), int(QFrame::NoFrame));
    }
    // An image that belongs to no palette icon, here one of the MC, must map to no module type.
    EXPECT_EQ(RuvResDragIcon::moduleTypeOfImage(QStringLiteral(":/images/mc_A.bmp")), RUV_MODULE_NONE);
}

TEST_F(PaletteTest, IconsFollowTheLink)
{
    // Stops at the first icon that differs, so one icon left behind in the wrong state is enough
    // to fail the check.
    auto allEnabled = [&](bool enabled) {
        for (const RuvResDragIcon *icon : palette.icons())
            if (icon->isEnabled() != enabled)
                return false;
        return true;
    };
    ASSERT_TRUE(allEnabled(false));
    // The link slots are called directly. No MC runs behind this fixture, so the test covers just
    // the way from the view to its palette.
    view.sarnik_mc_link_ok();
    EXPECT_TRUE(allEnabled(true));
    view.sarnik_mc_link_failure();
    EXPECT_TRUE(allEnabled(false));
}

TEST_F(PaletteTest, PayloadHoldsThePixmapThenTheOffset)
{
    const QPixmap pixmap(QStringLiteral(":/images/m3gc_active.bmp"));
    std::unique_ptr<QMimeData> mime(paletteDragMimeData(pixmap, QPoint(10, 5)));
    EXPECT_EQ(mime->formats(), QStringList{QStringLiteral("application/x-dnditemdata")});

    // The stream reads through a pointer to this array, so the data needs a named variable that
    // lives as long as the stream.
    QByteArray data = mime->data(QStringLiteral("application/x-dnditemdata"));
    QDataStream stream(&data, QIODevice::ReadOnly);
    QPixmap readPixmap;
    QPoint readOffset;
    // Must read in the order the payload was written, pixmap first and then offset. The status and
    // atEnd checks below show that both values were whole and that nothing follows them.
    stream >> readPixmap >> readOffset;
    EXPECT_EQ(stream.status(), QDataStream::Ok);
    EXPECT_TRUE(stream.atEnd());
    EXPECT_EQ(readPixmap.toImage(), pixmap.toImage());
    EXPECT_EQ(readOffset, QPoint(10, 5));
}

TEST_F(PaletteTest, DragStartsOnlyFromThePictureAndEndsByItsResult)
{
    RuvResDragIcon *icon = palette.icons().at(kIconPrd);
    QLabel *picture = icon->pictureLabel();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pos(), QPoint(7, 0));
    EXPECT_EQ(icon->textLabel()->pos(), QPoint(4, 32));
    // The point is in icon coordinates. The picture starts at (7, 0), so (17, 5) lies 10 right and
    // 5 down inside it; the next check's (6, 36) lies 2 right and 4 down inside the text label at
    // (4, 32).
    EXPECT_EQ(icon->dragSourceAt(QPoint(7 + 10, 5)), picture);
    EXPECT_EQ(icon->dragSourceAt(QPoint(4 + 2, 32 + 4)), nullptr) << "the text label starts no drag";

    // Kept before beginDrag changes the label, because endDrag needs the undimmed picture back to
    // restore it.
    const QPixmap original = picture->pixmap(Qt::ReturnByValue);
    // beginDrag and endDrag are called by themselves, without the nested loop that a real drag
    // would run between them.
    icon->beginDrag(original);
    const QImage dimmed = picture->pixmap(Qt::ReturnByValue).toImage();
    // Needed beside the next check: if dimming changed nothing, the comparison with
    // dimmedPalettePixmap alone would still pass.
    EXPECT_NE(dimmed, original.toImage());
    EXPECT_EQ(dimmed, dimmedPalettePixmap(original).toImage());

    // Copy, or a refused drag, gives the picture back.
    for (Qt::DropAction result : {Qt::CopyAction, Qt::IgnoreAction}) {
        // Dims the picture again on each turn, so that the second result is also tested from the
        // dimmed state and not from the one already restored.
        icon->beginDrag(original);
        icon->endDrag(result, original);
        EXPECT_EQ(picture->pixmap(Qt::ReturnByValue).toImage(), original.toImage());
        // The palette is never shown in this fixture, so isVisible() would be false whatever
        // endDrag did. isVisibleTo asks whether the label would show if its icon did.
        EXPECT_TRUE(picture->isVisibleTo(icon));
    }
    // Move removes it for good.
    icon->endDrag(Qt::MoveAction, original);
    // No event loop runs here, so deferred deletions have to be delivered by hand. The label is
    // gone after this, and the local picture pointer must not be used any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(icon->pictureLabel(), nullptr);
    EXPECT_EQ(icon->dragSourceAt(QPoint(7 + 10, 5)), nullptr);
}

TEST_F(PaletteTest, PaletteRefusesEveryDropButTheOtherType)
{
    palette.setIconsEnabled(true);  // a disabled widget sees no drag at all
    RuvResDragIcon *icon = palette.icons().at(kIcon4000);
    const auto own = paletteMime();
    // The palette's own payload is refused on its icons, so an icon dragged out cannot be dropped
    // back on the palette.
    EXPECT_FALSE(sendDragEnter(icon, QPoint(10, 10), own.get()));
    EXPECT_FALSE(sendDragMove(icon, QPoint(10, 10), own.get()));
    QMimeData other;
    // The format name differs from the palette's by one letter and the content is a dummy byte, so
    // the acceptance below rests on the name and not on the data.
    other.setData(QStringLiteral("application/y-dnditemdata"), QByteArray("x"));
    EXPECT_TRUE(sendDragEnter(icon, QPoint(10, 10), &other));
}

// ---- Drops against the stand-in MC -------------------------------------------------------

class DragDropTest : public ::testing::Test {
protected:
    // Order matters: the address is set before connecting, and the view gets its manager before it
    // is told that the link is up. The link signal is what creates the MC's item, from which the
    // drag lines start.
    void SetUp() override
    {
        scene.setSceneRect(0, 0, 1000, 800);
        // The size fixes how viewport points map to the scene. The default drop point (400, 300)
        // is the middle of this 800 by 600 view.
        view.resize(800, 600);
        view.setMcIp(QStringLiteral("10.1.1.1"));
        view.setMcPort(9001);
        view.show();
        krig::McRig::useFreshLogDir("dragdrop");
        // A short poll period, so that waits for the device model to catch up with the MC end
        // quickly.
        manager.setPollPeriodMs(50);
        manager.setMcAddress(rig.host(), rig.port());
        ASSERT_EQ(manager.connectToMc(1), 1);
        manager.SetMcConnectFlg(true);
        view.setDevManager(&manager);
        view.sarnik_mc_link_ok();
        ASSERT_NE(view.mcItem(), nullptr);
        // The demo's nodes are shown, so the dialogs know the numbers in use.
        ASSERT_TRUE(syncUntil([&] {
            // The extra one is the MC's own item, which is in the module list too. With the demo's
            // nodes 0 to 3 the list must reach five.
            return view.moduleList().size() == static_cast<int>(rig.mc.network().nodes().size()) + 1;
        }));
    }
    void TearDown() override
    {
        // The pollers go first, because they use the connection that the next line closes.
        manager.stopThreads();
        manager.disconnectFromMc();
    }

    // Runs the view's synchronisation before each try of the condition, since the view takes up
    // what the pollers have read only when it is synchronised. Returns false if the condition does
    // not hold within ms.
    bool syncUntil(const std::function<bool()> &cond, int ms = krig::kDeadlineMs)
    {
        return krig::waitFor(
            [&] {
                view.updateRuvModuleState();
                return cond();
            },
            ms);
    }

    // Runs act on the modal dialog the drop opens; false when none opened.
    void onModal(std::function<void(QWidget *)> act)
    {
        // Reset on each call, so that a dialog seen in an earlier case cannot satisfy the check of
        // this one.
        modalSeen = false;
        // Must be armed before the drop, which blocks in the dialog's loop; the timer fires in
        // that loop. act has to close the dialog or the drop never returns. Because the drop waits
        // for it, act may refer to the caller's local variables.
        QTimer::singleShot(0, &view, [this, act] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            modalSeen = true;
            act(modal);
        });
    }

    // Hovers the icon, then drags it in and drops it at pos.
    void dragAndDrop(int icon, const QPoint &pos = QPoint(400, 300))
    {
        // Without this the view has no model to add and would refuse the enter below.
        hover(palette.icons().at(icon), QEvent::Enter);
        const auto mime = paletteMime();
        sendDragEnter(view.viewport(), QPoint(300, 250), mime.get());
        sendDragMove(view.viewport(), pos, mime.get());
        // Returns after the dialog has closed and the add has been tried, so callers can check the
        // MC's network straight away.
        sendDrop(view.viewport(), pos, mime.get());
    }

    // Matches type and number together, because a node, a PRD and an M3GC may all have the number
    // 0. Returns null if the view shows no such unit.
    RuvResourceModule *unit(RUVMODULETYPE type, int number) const
    {
        for (RuvResourceModule *item : view.moduleList())
            if (item->moduleType() == type && item->nodeNo() == number)
                return item;
        return nullptr;
    }

    // Every item on the scene belongs to the view's lists: nothing stray.
    bool sceneMatchesLists() const
    {
        // Top-level items only: a unit's number label goes with its icon.
        int topLevel = 0;
        // A drag line or icon that was left on the scene but taken off its list makes this count
        // too high; one that is listed but not drawn makes it too low.
        for (const QGraphicsItem *item : scene.items())
            topLevel += item->parentItem() ? 0 : 1;
        return topLevel == view.moduleList().size() + view.lineList().size();
    }

    // Counts from the start of the test, not of the current case. A test with several cases either
    // expects a running total or takes a count beforehand and compares with that.
    std::size_t received(uint16_t mt) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return rig.mc.recorder().count(match);
    }

    krig::BoxRecorder boxes;
    krig::McRig rig;
    CRuvDevManager manager;
    RuvResWorkViewScene scene;
    RuvResWorkView view{&scene, nullptr};
    RuvResDragFrame palette{&view, nullptr};
    bool modalSeen = false;
};

TEST_F(DragDropTest, DragDrawsARedLineFromTheMcAndLeavingRemovesIt)
{
    hover(palette.icons().at(kIcon6000), QEvent::Enter);
    const auto mime = paletteMime();
    const int before = scene.items().size();
    ASSERT_TRUE(sendDragEnter(view.viewport(), QPoint(300, 250), mime.get()));
    ASSERT_NE(view.currentLine(), nullptr);
    // One item more: the line alone. The unit's icon is not on the scene while the drag is still
    // going on.
    EXPECT_EQ(scene.items().size(), before + 1);
    sendDragMove(view.viewport(), QPoint(320, 260), mime.get());
    // Fetched again after the move, so the checks hold whether the view moves its line or replaces
    // it.
    RuvResLineItem *line = view.currentLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pen().color(), QColor(255, 0, 0));
    // The line starts 15 right of and 15 below the position of the MC's item, and ends at the
    // pointer. The pointer is given in viewport coordinates and must be mapped to the scene before
    // comparing.
    EXPECT_EQ(line->line().p1(), view.mcItem()->position() + QPointF(15, 15));
    EXPECT_EQ(line->line().p2(), view.mapToScene(QPoint(320, 260)));
    sendDragLeave(view.viewport());
    EXPECT_EQ(view.currentLine(), nullptr);
    EXPECT_EQ(scene.items().size(), before);
    // Entering again draws a new one.
    ASSERT_TRUE(sendDragEnter(view.viewport(), QPoint(300, 250), mime.get()));
    // Again exactly one item more, so the first drag left no line behind.
    EXPECT_EQ(scene.items().size(), before + 1);
    sendDragLeave(view.viewport());
    EXPECT_TRUE(sceneMatchesLists());
}

TEST_F(DragDropTest, DragEnterIsRefusedWithoutAnIconOrALink)
{
    const auto mime = paletteMime();
    // No icon entered yet.
    EXPECT_FALSE(sendDragEnter(view.viewport(), QPoint(300, 250), mime.get()));
    EXPECT_EQ(view.currentLine(), nullptr);
    // The same enter that was just refused is now taken, and nothing but the hover has changed.
    // That pins the first refusal on the missing icon.
    hover(palette.icons().at(kIconM3gc), QEvent::Enter);
    EXPECT_TRUE(sendDragEnter(view.viewport(), QPoint(300, 250), mime.get()));
    sendDragLeave(view.viewport());
    // The link went: refused, and nothing is drawn.
    view.sarnik_mc_link_failure();
    // The icon hovered above is still chosen, so this refusal comes from the lost link alone.
    EXPECT_FALSE(sendDragEnter(view.viewport(), QPoint(300, 250), mime.get()));
    EXPECT_FALSE(sendDragMove(view.viewport(), QPoint(310, 250), mime.get()));
    EXPECT_EQ(view.currentLine(), nullptr);
    // Losing the link clears the scene completely, the MC's own item included. Pointers to scene
    // items fetched earlier must not be used after it.
    EXPECT_TRUE(scene.items().isEmpty());
}

TEST_F(DragDropTest, NodesAddedThroughThePaletteReachTheMc)
{
    struct Case {
        Icon icon;
        RUVMODULETYPE type;
        uint8_t mcType;
        const char *ip;
        bool withPort;  // open the connect-port row (port 9000)
    };
    const Case cases[] = {
        {kIcon6000, RUV_MODULE_RUV6000, mcsim::kRuv6000, "10.9.9.4", false},
        {kIcon4000, RUV_MODULE_RUV4000, mcsim::kRuv4000, "10.9.9.5", true},
        {kIcon1000, RUV_MODULE_RUV1000, mcsim::kRuv1000, "10.9.9.6", false},
        {kIcon300, RUV_MODULE_RUV300, mcsim::kRuv300, "10.9.9.7", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ip);
        // Marks where this case begins in the recorder, so the search below leaves out the
        // messages of the cases before it.
        const std::size_t from = rig.mc.recorder().size();
        // Stays at -1 if the dialog never opens or is of another class, which the check for at
        // least 4 then catches.
        int proposed = -1;
        onModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<RuvNodeInfoLoadDlg *>(modal);
            ASSERT_NE(dialog, nullptr);
            proposed = field(dialog, "numberEdit")->text().toInt();
            field(dialog, "ipEdit")->setText(QString::fromLatin1(c.ip));
            if (c.withPort)
                dialog->connectIpBtnProc();
            dialog->okBtnProc();
        });
        dragAndDrop(c.icon);
        ASSERT_TRUE(modalSeen);
        ASSERT_GE(proposed, 4) << "the demo uses nodes 0..3";

        const auto node = rig.mc.network().node(static_cast<uint8_t>(proposed));
        ASSERT_TRUE(node.has_value());
        EXPECT_EQ(node->ip, c.ip);
        EXPECT_EQ(node->type, c.mcType);

        // The add, then (with a port only) the debug switch and the NET1 port.
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.from = from;
        const auto records = rig.mc.recorder().find(match);
        std::vector<uint16_t> mts;
        // The pollers keep sending requests while the dialog is open, so just the three message
        // types of an add are kept, in the order they arrived.
        for (const auto &r : records)
            if (r.mt == krig::kMtAddNode || r.mt == krig::kMtSetNodeParms || r.mt == krig::kMtSetNet1Conn)
                mts.push_back(r.mt);
        const std::vector<uint16_t> expected =
            c.withPort ? std::vector<uint16_t>{krig::kMtAddNode, krig::kMtSetNodeParms, krig::kMtSetNet1Conn} : std::vector<uint16_t>{krig::kMtAddNode};
        // Compares kind, number and order at once. For node 4 without a port this is the add
        // alone; with a port the two settings must come after the add, as they concern a node the
        // MC has to know already.
        EXPECT_EQ(mts, expected);

        RuvResourceModule *item = unit(c.type, proposed);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ipAddress(), QString::fromLatin1(c.ip));
        // -1 stands for a node added without a connect port.
        EXPECT_EQ(item->port(), c.withPort ? 9000 : -1);
        EXPECT_EQ(item->position(), view.mapToScene(QPoint(400, 300)));
        ASSERT_EQ(item->lines().size(), 1);
        EXPECT_TRUE(view.lineList().contains(item->lines().first()));
        // The finished drop must let go of its module and line. They belong to the lists now, and
        // the next drag starts with none of its own.
        EXPECT_EQ(view.currentModule(), nullptr);
        EXPECT_EQ(view.currentLine(), nullptr);
        // Once the device model lists it, the synchronisation keeps the dropped icon.
        const auto n = static_cast<unsigned char>(proposed);
        ASSERT_TRUE(krig::waitFor([&] { return manager.nodeInfo->nodeSnapshot(n).exist; }));
        view.updateRuvModuleState();
        // Compares pointers: the synchronisation must recognise the dropped icon as the node it
        // reads from the model, and not replace it with a new item or add a second one.
        EXPECT_EQ(unit(c.type, proposed), item);
        EXPECT_TRUE(view.usedNodeNumbers().contains(proposed));
        EXPECT_TRUE(sceneMatchesLists());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Nodes of every model share one number space: a drop of one model that
// names another model's node, or names no node, adds and changes nothing.
TEST_F(DragDropTest, ANodeNumberInUseOrMissingAddsNothing)
{
    const auto node3 = rig.mc.network().node(3);
    const auto node0 = rig.mc.network().node(0);
    ASSERT_TRUE(node3 && node0);
    // Guards the first case below. If the demo's node 3 were itself a Ruv4000, the drop would no
    // longer test a clash between two models.
    ASSERT_NE(node3->type, mcsim::kRuv4000);
    struct Case {
        Icon icon;
        const char *number;
        const char *box;  // null: OK stays shut
    };
    const Case cases[] = {
        {kIcon4000, "3", "Error:RUV Node# 3 is already in use!"},
        {kIcon6000, "", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        boxes.shown.clear();
        bool leftOpen = false;
        onModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<RuvNodeInfoLoadDlg *>(modal);
            ASSERT_NE(dialog, nullptr);
            // Overwrites the free number that the dialog proposed, so the refusal comes from the
            // number typed here.
            field(dialog, "numberEdit")->setText(QString::fromLatin1(c.number));
            field(dialog, "ipEdit")->setText(QStringLiteral("10.1.1.50"));
            dialog->okBtnProc();
            // A dialog still visible after OK means the input was refused. It then has to be
            // rejected, because the drop is waiting for the modal loop to end.
            leftOpen = dialog->isVisible();
            if (leftOpen)
                dialog->reject();
        });
        dragAndDrop(c.icon);
        ASSERT_TRUE(modalSeen);
        EXPECT_TRUE(leftOpen);
        if (c.box) {
            EXPECT_EQ(boxes.count(QString::fromLatin1(c.box)), 1);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
    // Counts over both cases, so neither the used number nor the empty one sent an add.
    EXPECT_EQ(received(krig::kMtAddNode), 0u);
    EXPECT_EQ(rig.mc.network().node(3)->type, node3->type);
    // QString::toInt gives 0 for an empty text, so a missing number taken as it stands would land
    // on node 0. That is why this node is checked as well as node 3.
    EXPECT_EQ(rig.mc.network().node(0)->ip, node0->ip);
}

// The node dialog proposes no address, not even the one the last drop
// added; an address a node has (as the network is now, after it changed)
// is refused before anything is sent.
TEST_F(DragDropTest, ANodeDropProposesNoAddressAndRefusesOneInUse)
{
    struct Case {
        const char *name;
        std::vector<std::string> change;  // made at the MC first
        const char *ip;                    // typed, then Enter
        const char *box;                   // null: added
    };
    const Case cases[] = {
        {"a new address", {}, "10.9.9.4", nullptr},
        {"nothing typed", {}, "", "Error:Invalid IP address!"},
        {"node 1's", {}, "192.168.10.11", "Error:IP address 192.168.10.11 is already in use by RUV Node# 1!"},
        {"the node the last drop added", {}, "10.9.9.4",
         "Error:IP address 10.9.9.4 is already in use by RUV Node# 4!"},
        {"node 2's, changed since", {"node remove 2", "node add 2 RUV1000 10.7.7.7"}, "10.7.7.7",
         "Error:IP address 10.7.7.7 is already in use by RUV Node# 2!"},
        {"node 2's old one, free now", {}, "192.168.10.12", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.change.empty()) {
            for (const std::string &line : c.change)
                ASSERT_EQ(rig.control(line).rfind("ok", 0), 0u) << line;
            // The view's own node 2 holds the new address: the drop window
            // takes the addresses in use from the view's last sync.
            ASSERT_TRUE(syncUntil([&] {
                const RuvResourceModule *two = unit(RUV_MODULE_RUV1000, 2);
                return two && two->ipAddress() == QLatin1String("10.7.7.7");
            }));
        } else {
            view.updateRuvModuleState();
        }
        boxes.shown.clear();
        // Earlier cases have added nodes, so the expected count is relative: unchanged after a
        // refusal, one more after an add.
        const std::size_t adds = received(krig::kMtAddNode);
        // A text the dialog would not propose, so a dialog that never opened is not mistaken for
        // one with an empty address.
        QString proposed = QStringLiteral("(not opened)");
        bool leftOpen = false;
        onModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<RuvNodeInfoLoadDlg *>(modal);
            ASSERT_NE(dialog, nullptr);
            proposed = field(dialog, "ipEdit")->text();
            field(dialog, "ipEdit")->setText(QString::fromLatin1(c.ip));
            // Enter is sent to the dialog itself and must act as OK, both for the adds and for the
            // refusals.
            QTest::keyClick(dialog, Qt::Key_Return);
            leftOpen = dialog->isVisible();
            if (leftOpen)
                dialog->reject();
        });
        dragAndDrop(kIcon6000);
        ASSERT_TRUE(modalSeen);
        // A null and an empty QString compare as equal, so this simply demands an empty address
        // field.
        EXPECT_EQ(proposed, QString());
        EXPECT_EQ(leftOpen, c.box != nullptr);
        if (c.box) {
            EXPECT_EQ(boxes.count(QString::fromLatin1(c.box)), 1);
            EXPECT_EQ(received(krig::kMtAddNode), adds);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(received(krig::kMtAddNode), adds + 1);
            // The next case may type an address added here, and the dialog checks against the
            // view's last synchronisation. Waits until the new address is in the view and its node
            // exists in the device model.
            ASSERT_TRUE(syncUntil([&] {
                for (RuvResourceModule *item : view.moduleList())
                    if (item->ipAddress() == QLatin1String(c.ip) && manager.nodeInfo->nodeSnapshot(
                                                                       static_cast<unsigned char>(item->nodeNo())).exist)
                        return true;
                return false;
            }));
        }
    }
}

// A node dropped with a connect port: its board debug flag and its Net1
// connection follow the add. Each refusal is told with its reason, what
// went through too; the node stays added.
TEST_F(DragDropTest, RefusedConnectPortSettingsOfANewNodeAreTold)
{
    struct Case {
        const char *name;
        std::vector<std::string> refusals;
        QStringList told;  // lines the box holds; empty: no box
    };
    // Each case names its node number and address in the expected text, so the order here is tied
    // to the counter below.
    const Case cases[] = {
        {"both taken", {}, {}},
        {"the flag's item refused", {"params refuse node 0:7"},
         {"Error: RUV Node# 5 was added at 10.9.9.5; not all of its connect port settings were made.",
          "Written: Net1 connect IP 10.9.9.5, port 9000", "Failed: board debug flag (Reason:"}},
        {"the Net1 setting refused", {"refuse 1419 -1"},
         {"Error: RUV Node# 6 was added at 10.9.9.6; not all of its connect port settings were made.",
          "Written: board debug flag", "Failed: Net1 connect IP 10.9.9.6, port 9000 (Reason:"}},
        {"both refused", {"refuse 1485 7", "refuse 1419 -1"},
         {"Failed: board debug flag (Reason:", "; Net1 connect IP 10.9.9.7, port 9000 (Reason:"}},
    };
    int number = 3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++number;
        const QString ip = QStringLiteral("10.9.9.%1").arg(number);
        for (const std::string &line : c.refusals)
            ASSERT_EQ(rig.control(line).rfind("ok", 0), 0u) << line;
        boxes.shown.clear();
        onModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<RuvNodeInfoLoadDlg *>(modal);
            ASSERT_NE(dialog, nullptr);
            field(dialog, "numberEdit")->setText(QString::number(number));
            field(dialog, "ipEdit")->setText(ip);
            dialog->connectIpBtnProc();
            dialog->okBtnProc();
        });
        dragAndDrop(kIcon4000);
        ASSERT_TRUE(modalSeen);
        ASSERT_TRUE(rig.mc.network().node(static_cast<uint8_t>(number)).has_value()) << "the node stays added";
        if (c.told.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            // One box reports both settings together, even when both were refused.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            for (const QString &line : c.told)
                EXPECT_TRUE(boxes.shown[0].text.contains(line)) << boxes.shown[0].text.toStdString();
        }
        // Refusals must not carry over: the third case expects the very flag that the second one
        // had refused to be written.
        rig.control("unscript");
        ASSERT_TRUE(syncUntil([&] { return manager.nodeInfo->nodeSnapshot(static_cast<unsigned char>(number)).exist; }));
    }
}

TEST_F(DragDropTest, PrdAndM3gcUnitsAddedThroughThePaletteReachTheMc)
{
    struct Case {
        Icon icon;
        RUVMODULETYPE type;
        mcsim::UnitKind kind;
        uint16_t mt;
        int port;  // the dialog's first port
    };
    const Case cases[] = {
        {kIconPrd, RUV_MODULE_PRD, mcsim::UnitKind::Prd, krig::kMtAddPrd, 9004},
        {kIconM3gc, RUV_MODULE_M3GC, mcsim::UnitKind::M3gc, krig::kMtAddM3gc, 9005},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port);
        QString ip;
        onModal([&](QWidget *modal) {
            // Casting to this class works for the PRD and the M3GC dialog alike, so one action
            // serves both cases.
            auto *dialog = qobject_cast<RuvUnitInfoLoadDlg *>(modal);
            ASSERT_NE(dialog, nullptr);
            // Unlike the node dialog, this one is accepted as it opens. The address it proposed is
            // kept here and compared with what the MC stored.
            ip = field(dialog, "ipEdit")->text();
            dialog->okBtnProc();
        });
        dragAndDrop(c.icon);
        ASSERT_TRUE(modalSeen);
        EXPECT_EQ(received(c.mt), 1u);
        const auto units =
            c.kind == mcsim::UnitKind::Prd ? rig.mc.network().prds() : rig.mc.network().m3gcs();
        ASSERT_EQ(units.size(), 1u);
        // PRDs and M3GCs are numbered separately from the nodes and from each other, so both cases
        // get 0 although the demo has a node 0.
        EXPECT_EQ(units.front().number, 0);
        EXPECT_EQ(QString::fromStdString(units.front().ip), ip);
        EXPECT_EQ(units.front().port, static_cast<uint32_t>(c.port));
        RuvResourceModule *item = unit(c.type, 0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->port(), c.port);
        // Wait for the pollers before synchronising. A synchronisation that does not find the unit
        // in the device model removes its icon, as the refused add in the next test shows.
        ASSERT_TRUE(krig::waitFor([&] {
            return (c.type == RUV_MODULE_PRD ? manager.nodeInfo->prdSnapshot(0) : manager.nodeInfo->m3gcSnapshot(0))
                .exist;
        }));
        view.updateRuvModuleState();
        EXPECT_EQ(unit(c.type, 0), item) << "the synchronisation keeps the dropped icon";
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DragDropTest, RefusedAddShowsTheErrorAndTheIconGoesAtTheNextSync)
{
    // The MC refuses the unit and keeps nothing.
    rig.mc.on(krig::kMtAddPrd, [](mcsim::Call &call) { call.reply.ret = -301; });
    const int before = view.moduleList().size();
    // The dialog is accepted with what it proposes, so the input is valid and the failure comes
    // from the MC's reply.
    onModal([](QWidget *modal) { qobject_cast<RuvUnitInfoLoadDlg *>(modal)->okBtnProc(); });
    dragAndDrop(kIconPrd);
    ASSERT_TRUE(modalSeen);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().kind, MsgBoxKind::Error);
    const QString prefix = QStringLiteral("Error add PRD(0)failure! for[");
    EXPECT_TRUE(boxes.shown.front().text.startsWith(prefix)) << boxes.shown.front().text.toStdString();
    EXPECT_TRUE(boxes.shown.front().text.endsWith(QStringLiteral("]")));
    // The prefix and the closing bracket alone would have exactly prefix.size() + 1 characters.
    // Anything longer has a reason between the brackets.
    EXPECT_GT(boxes.shown.front().text.size(), prefix.size() + 1) << "a reason is given";
    EXPECT_TRUE(rig.mc.network().prds().empty());
    // The icon stays until the synchronisation finds no such unit.
    EXPECT_EQ(view.moduleList().size(), before + 1);
    // The refused add itself does not take the icon away. It goes here because the device model
    // lists no PRD 0.
    view.updateRuvModuleState();
    EXPECT_EQ(view.moduleList().size(), before);
    EXPECT_EQ(unit(RUV_MODULE_PRD, 0), nullptr);
    EXPECT_TRUE(sceneMatchesLists());
}

TEST_F(DragDropTest, CancelledOrUnconnectedDropsAddNothing)
{
    // beforeDrop runs before the drag starts and inDialog while the dialog is open. An empty
    // inDialog also means that the drop must open no dialog.
    struct Case {
        const char *name;
        std::function<void(RuvResWorkView &)> beforeDrop;
        std::function<void(QWidget *, RuvResWorkView &)> inDialog;  // null: no dialog expected
    };
    const Case cases[] = {
        {"cancelled", {}, [](QWidget *modal, RuvResWorkView &) { qobject_cast<QDialog *>(modal)->reject(); }},
        {"link failed while the dialog was open", {},
         [](QWidget *modal, RuvResWorkView &v) {
             // The link goes while the drop still waits for its dialog, and then OK is pressed.
             // The drop has to notice this and add nothing, although the view's items were cleared
             // in the meantime.
             v.sarnik_mc_link_failure();
             qobject_cast<RuvUnitInfoLoadDlg *>(modal)->okBtnProc();
         }},
        {"link down before the drop", [](RuvResWorkView &v) { v.sarnik_mc_link_failure(); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The second case leaves the link down. It is brought back here, before the count is
        // taken, so that the third case starts from a connected view too.
        if (!view.mcConnected())
            view.sarnik_mc_link_ok();
        const int before = view.moduleList().size();
        if (c.beforeDrop)
            c.beforeDrop(view);
        bool dialogRan = false;
        onModal([&](QWidget *modal) {
            dialogRan = true;
            if (c.inDialog)
                c.inDialog(modal, view);
            else if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();  // never hang on a dialog that should not be there
        });
        hover(palette.icons().at(kIconM3gc), QEvent::Enter);
        const auto mime = paletteMime();
        sendDragEnter(view.viewport(), QPoint(300, 250), mime.get());
        sendDrop(view.viewport(), QPoint(400, 300), mime.get());
        QCoreApplication::processEvents();  // a timer left unfired must not leak into the next case
        // A std::function converts to true when it holds something, so this requires the dialog
        // exactly in the cases that have an action for it.
        EXPECT_EQ(dialogRan, static_cast<bool>(c.inDialog));
        EXPECT_EQ(received(krig::kMtAddM3gc), 0u);
        EXPECT_TRUE(rig.mc.network().m3gcs().empty());
        EXPECT_EQ(view.currentModule(), nullptr);
        EXPECT_EQ(view.currentLine(), nullptr);
        EXPECT_EQ(unit(RUV_MODULE_M3GC, 0), nullptr);
        // Losing the link empties the view, so the count taken before the drop can be compared
        // only while the link is still up.
        if (view.mcConnected()) {
            EXPECT_EQ(view.moduleList().size(), before);
        }
        EXPECT_TRUE(sceneMatchesLists()) << "no stray item or line";
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- In the main window ------------------------------------------------------------------

class DragDropWindowTest : public krig::WindowTest {
protected:
    DragDropWindowTest() : krig::WindowTest("dragdrop_window") {}
};

TEST_F(DragDropWindowTest, PaletteSitsLeftOfTheViewAndFollowsTheLinkEvents)
{
    RuvResDragFrame *palette = window->dragFrame;
    ASSERT_NE(palette, nullptr);
    auto *splitter = qobject_cast<QSplitter *>(window->centralWidget());
    ASSERT_NE(splitter, nullptr);
    // Index 0 is the first pane of the splitter and the view is the second, which puts the palette
    // on the left.
    EXPECT_EQ(splitter->indexOf(palette), 0);
    EXPECT_EQ(splitter->indexOf(window->workView), 1);
    EXPECT_EQ(window->workView->dragFrame(), palette);
    // The first icon stands for the whole palette here; PaletteTest checks that the icons change
    // together.
    auto enabled = [&] { return palette->icons().first()->isEnabled(); };
    EXPECT_FALSE(enabled());

    CRuvDevManager *manager = window->devManager;
    manager->setMcAddress(rig.host(), rig.port());
    // A real connection this time. The view's link slots are not called by the test, so the icons
    // turn on only if the main window passes the manager's link events on.
    ASSERT_EQ(manager->connectToMc(1), 1);
    ASSERT_TRUE(krig::waitFor(enabled));

    // With the pollers stopped, the loss of the link has to reach the palette without one of their
    // requests failing first.
    ASSERT_TRUE(manager->stopThreads());
    // New connections are refused before the open ones are closed. The other way round, a quick
    // reconnect could bring the link back and the icons might never be seen disabled.
    rig.mc.refuseConnections(true);
    for (auto conn : rig.mc.connections())
        rig.mc.closeNow(conn);
    ASSERT_TRUE(krig::waitFor([&] { return !enabled(); }));
}

}  // namespace
