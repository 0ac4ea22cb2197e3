// The topology view and its items: pictures and line colours by state, the
// position table, link OK and failure, selection and dragging, and the
// once-a-second synchronisation against the stand-in MC's network.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QGraphicsSimpleTextItem>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <memory>
#include <vector>

#include "configfile.h"
#include "mc_rig.h"
#include "window_rig.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"
#include "probe_rig.h"
#include "workview_rig.h"

namespace {

// The pen colours expected on a unit's line: green for an active unit that works, red for an
// active one that does not, grey once it is made inactive. The pen can lag behind the state when a
// selected unit is made active again.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kGrey(192, 192, 192);

using Boxes = krig::BoxRecorder;

// The picture with white made transparent, as the items build theirs.
QImage maskedImage(const char *path)
{
    // The mask ends up as transparency in the returned image, so comparing against it checks which
    // pixels are see-through as well as their colours.
    QPixmap picture{QString::fromLatin1(path)};
    picture.setMask(picture.createMaskFromColor(QColor(255, 255, 255), Qt::MaskInColor));
    return picture.toImage();
}

// Compares pixel content, not the pixmap object. The null check matters because two null pixmaps
// give equal null images: an item drawn with nothing would otherwise count as showing a picture
// that was not loaded or does not exist, such as the MC's grey one.
bool shows(const RuvResourceModule *item, const QPixmap &picture)
{
    return !picture.isNull() && item->pixmap().toImage() == picture.toImage();
}

// The view's single unit of a kind (node types count as one kind) and number.
RuvResourceModule *unitItem(const RuvResWorkView &view, bool node, int type, int number)
{
    // Returns the first match in list order, or null when there is none, so a duplicate icon stays
    // hidden here; tests that care about duplicates count the list themselves. With node set, type
    // is ignored and callers pass 0. This lets a test find node 2 before it knows which model the
    // view took it for.
    for (RuvResourceModule *item : view.moduleList()) {
        const bool isNode = isNodeModuleType(item->moduleType());
        if (item->nodeNo() == number && (node ? isNode : item->moduleType() == type))
            return item;
    }
    return nullptr;
}

// Compares the coordinates exactly, with no tolerance. A unit placed from the table matches its
// slot, while one moved by hand gives -1 unless it lands on a slot's very coordinates.
int slotIndexOf(const RuvResWorkView &view, const QPointF &pos)
{
    const auto &table = view.positionTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].x == pos.x() && table[i].y == pos.y())
            return static_cast<int>(i);
    return -1;
}

// ---- A view with no main window and no device model -----------------------------

class WorkViewTest : public ::testing::Test {
protected:
    // The address and port go in before the link comes up, since the MC's tool tip is checked
    // against them. Showing the view lays out its viewport, which the mouse tests need for turning
    // scene points into view points. Derived fixtures call this first and then attach a device
    // model.
    void SetUp() override
    {
        scene.setSceneRect(0, 0, 1000, 800);
        view.resize(800, 600);
        view.setMcIp(QStringLiteral("10.1.1.1"));
        view.setMcPort(9001);
        view.show();
    }

    // Plays the link OK by calling the slot directly. The ASSERT leaves this helper alone, not the
    // test that called it, so a caller still runs on after a failure here.
    void linkUp()
    {
        view.sarnik_mc_link_ok();
        ASSERT_NE(view.mcItem(), nullptr);
    }

    // Puts a unit straight into the view at a position of the test's choice, without a device
    // record and without taking a slot from the position table. Returns null after recording a
    // failure when the view refuses, so callers check the result before using it.
    RuvResourceModule *addUnit(RUVMODULETYPE type, int number, const QPointF &pos, int port = 9001,
                               const QString &ip = QStringLiteral("10.2.2.2"))
    {
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        // Indexed by the module type, so the order of the entries must follow the values of
        // RUVMODULETYPE, with 0 for the type without a picture. Types outside 0 to 7 must not be
        // passed in: they would read past the end of the array.
        static const char *const kImages[] = {
            "", ":/images/mc_A.bmp", ":/images/ruv6000_active.bmp", ":/images/ruv4000_active.bmp",
            ":/images/ruv1000_active.bmp", ":/images/ruv300_active.bmp", ":/images/prd_active.bmp",
            ":/images/m3gc_active.bmp"};
        if (!view.addModuleItem(&item, line, type, QString::fromLatin1(kImages[type]), 10, pos, number, ip,
                                port)) {
            // A refused call leaves the line with the caller, so it is freed here; after a
            // successful one the view keeps it.
            delete line;
            ADD_FAILURE() << "unit of type " << type << " not added";
        }
        return item;
    }

    // A press names its button twice, as the one that changed and as the one now held.
    void press(const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
    {
        krig::sendMouse(view.viewport(), QEvent::MouseButtonPress, at, button, button);
    }
    // By the time of a release the button is no longer held, so the held set is empty and the
    // button appears only as the one that changed.
    void release(const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
    {
        krig::sendMouse(view.viewport(), QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }

    // Members are built in this order and destroyed in reverse. The recorder is therefore in place
    // before the view exists and outlives it, and the scene is still there when the view that
    // points to it goes.
    Boxes boxes;
    RuvResWorkViewScene scene;
    RuvResWorkView view{&scene, nullptr};
};

// ---- items -------------------------------------------------------------------------

enum class Pic { Active, SelectedActive, Inactive, SelectedInactive };

// Every path returns a picture: the last enumerator breaks out to the final return. Leaving out a
// default lets the compiler warn when a value is added to Pic but not handled here.
const QPixmap &pictureOf(const RuvResourceModule *item, Pic pic)
{
    switch (pic) {
    case Pic::Active: return item->activeIcon();
    case Pic::SelectedActive: return item->selectedActiveIcon();
    case Pic::Inactive: return item->inactiveIcon();
    case Pic::SelectedInactive: break;
    }
    return item->selectedInactiveIcon();
}

// Runs each row's steps on a fresh unit, so no row inherits state from the one before. The units
// lie on top of one another at (200, 200), which does no harm because no mouse event is sent here.
TEST_F(WorkViewTest, StateOperationsPickPictureAndLineColour)
{
    linkUp();
    struct Case {
        const char *name;
        std::function<void(RuvResourceModule *)> steps;
        QColor pen;
        Pic shown;
        bool active;
    };
    // Picture, pen and active flag are separate results and can disagree. Take the last row:
    // setWorking(true) makes the pen green, setInactive turns it grey, useAlternateIcon picks the
    // selected grey picture, and setActive then brings the selected active picture and the active
    // flag but leaves the pen grey.
    const Case cases[] = {
        {"a new unit is active and not working", [](RuvResourceModule *) {}, kRed, Pic::Active, true},
        {"working", [](RuvResourceModule *m) { m->setWorking(true); }, kGreen, Pic::Active, true},
        {"stops working", [](RuvResourceModule *m) { m->setWorking(true); m->setWorking(false); }, kRed,
         Pic::Active, true},
        {"inactive", [](RuvResourceModule *m) { m->setInactive(); }, kGrey, Pic::Inactive, false},
        {"working again makes it active", [](RuvResourceModule *m) { m->setInactive(); m->setWorking(true); },
         kGreen, Pic::Active, true},
        {"setActive leaves a working unit green", [](RuvResourceModule *m) { m->setWorking(true); m->setActive(); },
         kGreen, Pic::Active, true},
        {"selected", [](RuvResourceModule *m) { m->useAlternateIcon(); }, kRed, Pic::SelectedActive, true},
        {"selected, then inactive: selected picture, grey line",
         [](RuvResourceModule *m) { m->useAlternateIcon(); m->setInactive(); }, kGrey, Pic::SelectedInactive, false},
        {"selected setActive changes only the picture",
         [](RuvResourceModule *m) { m->setWorking(true); m->setInactive(); m->useAlternateIcon(); m->setActive(); },
         kGrey, Pic::SelectedActive, true},
    };
    int number = 0;
    for (const Case &c : cases) {
        RuvResourceModule *item = addUnit(RUV_MODULE_RUV6000, number++, QPointF(200, 200));
        ASSERT_NE(item, nullptr);
        c.steps(item);
        EXPECT_EQ(krig::penOf(item), c.pen) << c.name;
        EXPECT_EQ(item->lines().first()->pen().widthF(), 2.0) << c.name;
        EXPECT_TRUE(shows(item, pictureOf(item, c.shown))) << c.name;
        EXPECT_EQ(item->isActive(), c.active) << c.name;
    }
}

// The MC has no line of its own, so its working state must be settable with an empty line list. It
// also has no grey pictures: both stay null, and code that handles an inactive item cannot count
// on having one for the MC.
TEST_F(WorkViewTest, McItemHasNoNumberNoGreyPicturesAndWorksWithoutALine)
{
    linkUp();
    RuvResourceModule *mc = view.mcItem();
    EXPECT_TRUE(mc->isWorking());
    EXPECT_TRUE(mc->lines().isEmpty());
    EXPECT_EQ(mc->activeIcon().toImage(), maskedImage(":/images/mc_A.bmp"));
    EXPECT_TRUE(mc->inactiveIcon().isNull());
    EXPECT_TRUE(mc->selectedInactiveIcon().isNull());
    EXPECT_TRUE(shows(mc, mc->activeIcon()));
}

TEST_F(WorkViewTest, UnitNumberStandsBesideItsPictureAndPicturesCarrySelectionDots)
{
    linkUp();
    // A one-digit and a two-digit number, since the label grows with the text. The units stand at
    // y 370 and 610, far enough apart that a click on one number does not fall on the other unit.
    for (int number : {7, 31}) {
        RuvResourceModule *item = addUnit(RUV_MODULE_PRD, number, QPointF(300, 300 + 10 * number));
        ASSERT_NE(item, nullptr);
        // The pictures stay as drawn; the whole number reads right of them.
        EXPECT_EQ(item->activeIcon().toImage(), maskedImage(":/images/prd_active.bmp"));
        EXPECT_EQ(item->inactiveIcon().toImage(), maskedImage(":/images/prd_deactive_.png"));
        ASSERT_NE(item->numberLabel(), nullptr);
        EXPECT_EQ(item->numberLabel()->text(), QString::number(number));
        // The label's rectangle is taken in scene coordinates so that it can be compared with the
        // item's position, which is also in the scene.
        const QRectF label = item->numberLabel()->sceneBoundingRect();
        EXPECT_GE(label.left(), item->pos().x() + item->activeIcon().width()) << number;
        EXPECT_GT(label.top(), item->pos().y()) << number;
        EXPECT_LT(label.bottom(), item->pos().y() + item->activeIcon().height()) << number;
        // A press on the number takes the unit, as one on its picture does.
        const QPoint onNumber = view.mapFromScene(label.center());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onNumber);
        EXPECT_EQ(view.currentModule(), item) << number;
    }
    EXPECT_EQ(view.mcItem()->numberLabel(), nullptr) << "the MC shows no number";

    RuvResourceModule *item = addUnit(RUV_MODULE_PRD, 7, QPointF(500, 300));
    const QImage plain = maskedImage(":/images/prd_active.bmp");
    const int w = plain.width();
    const int h = plain.height();
    const QImage dotted = item->selectedActiveIcon().toImage();
    // Eight dots: the four corners and the middle of each side, with centres two pixels in from
    // the edge. The last column is w - 1, so the right-hand centres lie at w - 3; a picture 32
    // pixels wide would have them at x 2, 16 and 29.
    const QPoint dotCentres[] = {{2, 2},         {w / 2, 2},     {w - 3, 2},     {2, h / 2},
                                 {w - 3, h / 2}, {2, h - 3},     {w / 2, h - 3}, {w - 3, h - 3}};
    for (const QPoint &p : dotCentres) {
        EXPECT_EQ(dotted.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
        EXPECT_EQ(item->selectedInactiveIcon().toImage().pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    }
    // Selection may only add the dots, so a pixel away from them must be the same as in the plain
    // picture.
    EXPECT_EQ(dotted.pixel(w / 2, h / 2), plain.pixel(w / 2, h / 2)) << "the middle is no dot";
}

// The item is built on its own, without a view. Giving it an active picture also makes it look up
// the two grey ones by type; type 0 has neither, so each lookup raises a box with its own text,
// and the inactive picture stays null instead of falling back to the active one.
TEST_F(WorkViewTest, UnknownItemTypeIsReportedForBothGreyPictures)
{
    RuvResourceModule item(RUV_MODULE_NONE, 0);
    item.setIcons(QPixmap(QStringLiteral(":/images/prd_active.bmp")));
    EXPECT_EQ(boxes.count(QStringLiteral("|ruvresourcemodule|170|Error:invalidate resource module type[0] !")), 1);
    EXPECT_EQ(boxes.count(QStringLiteral("|ruvresourcemodule|109|Error:invalidate resource module type[0] !")), 1);
    EXPECT_TRUE(item.inactiveIcon().isNull());
}

// ---- position table -------------------------------------------------------------------

TEST_F(WorkViewTest, PositionTableKeepsEveryLineApart)
{
    const auto &table = view.positionTable();
    // Room for every unit the MC can report: 8 nodes, 32 PRD and 32 M3GC units.
    ASSERT_GE(table.size(), 72u);
    // The MC stands at (50, 50) and lines start 15 to the right and 15 below an item's position,
    // which gives (65, 65). The same offset turns a slot's position into the far end of its line.
    const QPointF mcCentre(65, 65);
    auto centre = [&](std::size_t i) { return QPointF(table[i].x + 15, table[i].y + 15); };
    // The angle in degrees at which a slot's line leaves the MC. Scene y grows downwards, so
    // values between 0 and 90 mean to the right of and below the MC.
    auto angle = [&](std::size_t i) {
        const QPointF d = centre(i) - mcCentre;
        return std::atan2(d.y(), d.x()) * 180 / M_PI;
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_FALSE(table[i].used);
        EXPECT_GT(angle(i), 0) << i;
        EXPECT_LT(angle(i), 90) << i;
        // With j below i each pair of slots is compared once, and the whole table is covered.
        for (std::size_t j = 0; j < i; ++j) {
            // Icon and number of one unit never cover another's.
            const QRectF a(table[i].x - 3, table[i].y - 3, 54, 36), b(table[j].x - 3, table[j].y - 3, 54, 36);
            EXPECT_FALSE(a.intersects(b)) << i << " and " << j;
            // The lines of a first set of units each leave the MC at their own angle.
            if (i < 30) {
                // Two lines closer than 1.5 degrees would look like one. The rule is held for the
                // first 30 slots only; beyond them just the icons have to stay apart.
                EXPECT_GE(std::fabs(angle(i) - angle(j)), 1.5) << i << " and " << j;
            }
        }
    }
    // A full set of nodes: no line runs through another node's icon.
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t j = 0; j < 8; ++j) {
            // A line ends inside its own unit's icon, so a slot compared with itself would fail
            // every time.
            if (i == j)
                continue;
            const QRectF icon(table[j].x, table[j].y, 32, 32);
            // The line is checked at 101 evenly spaced points from the MC's centre to the centre
            // of slot i. Only the first eight slots are held to this, enough for a full set of
            // nodes when they are placed first.
            const QLineF line(mcCentre, centre(i));
            for (int step = 0; step <= 100; ++step)
                ASSERT_FALSE(icon.contains(line.pointAt(step / 100.0))) << "line " << i << " crosses icon " << j;
        }
    }
}

TEST_F(WorkViewTest, TakeAndReleaseSlots)
{
    // This is a copy, since auto drops any reference. The calls below mark slots in the view's own
    // table, while the copy keeps the coordinates in their original order for the comparisons.
    const auto table = view.positionTable();
    for (const auto &slot : table)
        EXPECT_EQ(view.takeFreePosition(), QPointF(slot.x, slot.y));
    // Full: the first slot's position, nothing marked.
    EXPECT_EQ(view.takeFreePosition(), QPointF(table[0].x, table[0].y));
    for (const auto &slot : view.positionTable())
        EXPECT_TRUE(slot.used);

    view.releasePosition(QPointF(table[9].x, table[9].y));
    view.releasePosition(QPointF(333, 333));  // no slot: nothing changes
    int freeSlots = 0;
    for (const auto &slot : view.positionTable())
        freeSlots += slot.used ? 0 : 1;
    // Only slot 9 came free, so the next take must return exactly that one. It shows that a
    // released slot is handed out again, and that a position matching no slot is ignored.
    EXPECT_EQ(freeSlots, 1);
    EXPECT_EQ(view.takeFreePosition(), QPointF(table[9].x, table[9].y));
}

// ---- link OK and failure; items ------------------------------------------------------

TEST_F(WorkViewTest, LinkOkShowsOneMcItem)
{
    EXPECT_FALSE(view.mcConnected());
    linkUp();
    // Must be harmless: the counts below stay at one item in the list and one in the scene, so a
    // repeated link OK neither adds a second MC icon nor leaves a stray one behind.
    linkUp();  // a second link OK without a failure between
    ASSERT_EQ(view.moduleList().size(), 1);
    RuvResourceModule *mc = view.moduleList().first();
    EXPECT_EQ(mc, view.mcItem());
    EXPECT_EQ(mc->moduleType(), RUV_MODULE_MC);
    EXPECT_EQ(mc->position(), QPointF(50, 50));
    EXPECT_EQ(mc->pos(), QPointF(50, 50));
    EXPECT_EQ(mc->zValue(), 10);
    // Only node modules have a node type; the MC, PRD and M3GC items report -1.
    EXPECT_EQ(mc->nodeType(), -1);
    EXPECT_EQ(mc->toolTip(), QStringLiteral("MC[IP: 10.1.1.1,9001]"));
    EXPECT_TRUE(view.mcConnected());
    EXPECT_EQ(scene.items().size(), 1);
}

TEST_F(WorkViewTest, UnitsGetTheirLineNodeTypeAndToolTip)
{
    linkUp();
    struct Case {
        RUVMODULETYPE type;
        int nodeType;
        const char *tip;
    };
    // The node type is a different numbering from the module type. RUV6000 is 2 in both, but
    // RUV4000 has module type 3 and node type 1, RUV1000 has 4 and 0, and RUV300 has 5 and 3. Code
    // that converts between them needs a mapping, not a cast.
    const Case cases[] = {
        {RUV_MODULE_RUV6000, 2, "RUV Node 3[IP: 10.2.2.2,9001]"},
        {RUV_MODULE_RUV4000, 1, "RUV Node 3[IP: 10.2.2.2,9001]"},
        {RUV_MODULE_RUV1000, 0, "RUV Node 3[IP: 10.2.2.2,9001]"},
        {RUV_MODULE_RUV300, 3, "RUV Node 3[IP: 10.2.2.2,9001]"},
        {RUV_MODULE_PRD, -1, "PRD 3[IP: 10.2.2.2,9001]"},
        {RUV_MODULE_M3GC, -1, "M3GC 3[IP: 10.2.2.2,9001]"},
    };
    RuvResourceModule *mc = view.mcItem();
    for (const Case &c : cases) {
        // Each type gets its own x. RUV6000 has module type 2, so it stands at (120, 300) and its
        // line must end at (135, 315).
        const QPointF pos(100 + 10 * c.type, 300);
        RuvResourceModule *item = addUnit(c.type, 3, pos);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->nodeType(), c.nodeType) << c.type;
        EXPECT_EQ(item->toolTip(), QString::fromLatin1(c.tip)) << c.type;
        EXPECT_EQ(item->zValue(), 10);
        EXPECT_EQ(item->position(), pos);
        ASSERT_EQ(item->lines().size(), 1);
        RuvResLineItem *line = item->lines().first();
        EXPECT_EQ(line->line(), QLineF(QPointF(65, 65), pos + QPointF(15, 15)));
        EXPECT_EQ(line->endPoint(), pos + QPointF(15, 15));
        EXPECT_EQ(line->startItem(), mc);
        EXPECT_EQ(line->endItem(), item);
        EXPECT_EQ(line->pen().color(), kRed);
        // A line is registered in three places: with the unit, with the MC and in the view's own
        // list. Removal has to clear all of them, which the removal tests check.
        EXPECT_TRUE(mc->lines().contains(line));
        EXPECT_TRUE(view.lineList().contains(line));
        EXPECT_EQ(view.moduleList().last(), item);
    }
}

TEST_F(WorkViewTest, AddModuleItemRefusesMissingPartsAndBadTypes)
{
    // Stays null through all the refusals, so the last check also proves that a refused call
    // writes nothing through the pointer.
    RuvResourceModule *item = nullptr;
    // A line on the stack will do because every call here is refused, and a refused call does not
    // take the line over.
    RuvResLineItem line;
    // A unit needs the MC item to start its line from.
    EXPECT_FALSE(view.addModuleItem(&item, &line, RUV_MODULE_PRD, QString(), 10, QPointF(), 0, QString(), 1));
    linkUp();
    EXPECT_FALSE(view.addModuleItem(nullptr, &line, RUV_MODULE_PRD, QString(), 10, QPointF(), 0, QString(), 1));
    EXPECT_FALSE(view.addModuleItem(&item, nullptr, RUV_MODULE_PRD, QString(), 10, QPointF(), 0, QString(), 1));
    EXPECT_FALSE(view.addModuleItem(&item, &line, static_cast<RUVMODULETYPE>(9), QString(), 10, QPointF(), 0,
                                    QString(), 1));
    EXPECT_EQ(boxes.count(QStringLiteral("Warning: invalidate module type [9]")), 1);
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(view.moduleList().size(), 1);
}

TEST_F(WorkViewTest, LinkFailureRemovesEverythingAndForgetsCurrentItems)
{
    linkUp();
    // The positions come from the table this time, so two slots are marked as used and the check
    // after the link failure has something to find cleared.
    RuvResourceModule *unit = addUnit(RUV_MODULE_RUV4000, 1, QPointF(view.takeFreePosition()));
    addUnit(RUV_MODULE_PRD, 2, QPointF(view.takeFreePosition()));
    ASSERT_NE(unit, nullptr);
    // Both current pointers refer to things the link failure takes away. They must be null
    // afterwards, or a later press or menu action would work on an item that is no longer in the
    // view.
    view.setCurrentModule(unit);
    view.setCurrentLine(unit->lines().first());

    view.sarnik_mc_link_failure();
    EXPECT_FALSE(view.mcConnected());
    EXPECT_TRUE(view.moduleList().isEmpty());
    EXPECT_TRUE(view.lineList().isEmpty());
    EXPECT_EQ(view.currentModule(), nullptr);
    EXPECT_EQ(view.currentLine(), nullptr);
    EXPECT_EQ(view.mcItem(), nullptr);
    EXPECT_TRUE(scene.items().isEmpty());
    for (const auto &slot : view.positionTable())
        EXPECT_FALSE(slot.used);
    view.updateRuvModuleState();  // disconnected: nothing to do, nothing to crash on
    EXPECT_TRUE(view.moduleList().isEmpty());
}

TEST_F(WorkViewTest, RemovingOwnedItemsAndLines)
{
    linkUp();
    RuvResourceModule *unit = addUnit(RUV_MODULE_M3GC, 4, QPointF(200, 100));
    ASSERT_NE(unit, nullptr);
    RuvResLineItem *line = unit->lines().first();
    view.setCurrentModule(unit);
    view.setCurrentLine(line);

    // The second call gets a pointer the view has already given up and must answer false. Removing
    // the unit does not remove its line: the line is still in the view's list and needs its own
    // call below.
    EXPECT_TRUE(view.removePixmapFromPixmapItem(unit));
    EXPECT_FALSE(view.removePixmapFromPixmapItem(unit));
    EXPECT_EQ(view.currentModule(), nullptr);
    EXPECT_TRUE(view.removeLineFromLineItem(line));
    EXPECT_FALSE(view.removeLineFromLineItem(line));
    EXPECT_EQ(view.currentLine(), nullptr);
    // Removing the line also takes it off the MC's list. If it stayed there, dragging the MC would
    // redraw a line that is gone.
    EXPECT_TRUE(view.mcItem()->lines().isEmpty());
    EXPECT_EQ(view.moduleList().size(), 1);
    EXPECT_TRUE(view.lineList().isEmpty());
    EXPECT_EQ(scene.items().size(), 1);
}

// ---- mouse ----------------------------------------------------------------------------

TEST_F(WorkViewTest, PressSelectsAndTheNextPressClears)
{
    linkUp();
    RuvResourceModule *unit = addUnit(RUV_MODULE_RUV6000, 0, QPointF(300, 200));
    ASSERT_NE(unit, nullptr);
    const QPoint onUnit = krig::viewPointOn(view, unit);
    const QPoint empty = view.mapFromScene(QPointF(900, 700));

    press(onUnit);
    EXPECT_EQ(view.currentModule(), unit);
    // Selecting a unit makes the first of its lines current as well, and clearing the selection
    // drops both.
    EXPECT_EQ(view.currentLine(), unit->lines().first());
    EXPECT_TRUE(unit->isSelected());
    EXPECT_TRUE(shows(unit, unit->selectedActiveIcon()));
    // The qualified call reads Qt's own selection flag, which the item class hides behind an
    // isSelected of its own. The view keeps its selection itself, so Qt's flag has to stay off.
    EXPECT_FALSE(unit->QGraphicsItem::isSelected());

    // The right button clears the selection on press and acts on release.
    press(empty, Qt::RightButton);
    EXPECT_EQ(view.currentModule(), nullptr);
    EXPECT_EQ(view.currentLine(), nullptr);
    EXPECT_FALSE(unit->isSelected());
    EXPECT_TRUE(shows(unit, unit->activeIcon()));
    release(empty, Qt::RightButton);
    EXPECT_EQ(view.currentModule(), nullptr);

    press(onUnit, Qt::RightButton);
    EXPECT_EQ(view.currentModule(), nullptr);
    release(onUnit, Qt::RightButton);
    EXPECT_EQ(view.currentModule(), unit);
    EXPECT_TRUE(unit->isSelected());
    EXPECT_TRUE(boxes.shown.empty());

    // An inactive unit is made current by the right button but not selected.
    press(empty);
    // The press on empty space first drops the selection left by the step before, so the unit is
    // inactive and unselected when the release arrives. Sending only the release is enough, as the
    // right button acts there.
    unit->setInactive();
    release(onUnit, Qt::RightButton);
    EXPECT_EQ(view.currentModule(), unit);
    EXPECT_FALSE(unit->isSelected());
}

TEST_F(WorkViewTest, RightReleaseOnAnItemOfUnknownTypeIsAnError)
{
    linkUp();
    RuvResourceModule *unit = addUnit(RUV_MODULE_PRD, 1, QPointF(300, 200));
    ASSERT_NE(unit, nullptr);
    // The type is changed after the unit is in place, so it was added and drawn as a normal PRD
    // unit. The right button looks at the type on release, so no press is needed.
    unit->setModuleType(RUV_MODULE_NONE);
    release(krig::viewPointOn(view, unit), Qt::RightButton);
    EXPECT_EQ(boxes.count(QStringLiteral("|ruvresworkview|403|Error:invalidate resource module type !")), 1);
}

TEST_F(WorkViewTest, DoubleClickAsksForThePropertyDialogOfTheType)
{
    linkUp();
    QSignalSpy ruv6000(&view, &RuvResWorkView::ruv6000PropertyProcess);
    QSignalSpy ruv4000(&view, &RuvResWorkView::ruv4000PropertyProcess);
    QSignalSpy ruv1000(&view, &RuvResWorkView::ruv1000PropertyProcess);
    QSignalSpy prd(&view, &RuvResWorkView::prdPropertyProcess);
    QSignalSpy m3gc(&view, &RuvResWorkView::m3gcPropertyProcess);
    QSignalSpy mc(&view, &RuvResWorkView::mcPropertyProcess);
    QSignalSpy *const spies[] = {&ruv6000, &ruv4000, &ruv1000, &prd, &m3gc, &mc};

    struct Case {
        RUVMODULETYPE type;  // RUV_MODULE_MC: the MC item itself
        bool working;
        QSignalSpy *expected;  // null: no signal
    };
    // RUV300 shares the signal of RUV1000. An M3GC unit asks for its dialog only while it works,
    // so it appears twice, once expecting no signal at all; the other units are asked about even
    // when they do not work.
    const Case cases[] = {
        {RUV_MODULE_RUV6000, false, &ruv6000}, {RUV_MODULE_RUV4000, false, &ruv4000},
        {RUV_MODULE_RUV1000, false, &ruv1000}, {RUV_MODULE_RUV300, false, &ruv1000},
        {RUV_MODULE_PRD, false, &prd},         {RUV_MODULE_M3GC, false, nullptr},
        {RUV_MODULE_M3GC, true, &m3gc},        {RUV_MODULE_MC, true, &mc},
    };
    int number = 0;
    for (const Case &c : cases) {
        const QPointF pos(400, 100 + 60 * number);
        // The number advances only when a unit is added, after pos was computed from its old
        // value. The seven units so stand at y 100, 160 and on to 460, clear of each other, and
        // the MC row leaves its pos unused.
        RuvResourceModule *item = c.type == RUV_MODULE_MC ? view.mcItem() : addUnit(c.type, number++, pos);
        ASSERT_NE(item, nullptr);
        item->setWorking(c.working);
        std::vector<int> before;
        // The spies keep counting through the whole table, and RUV1000's fires for two rows.
        // Comparing with the count before each row shows that exactly the expected signal came,
        // once, and no other.
        for (QSignalSpy *spy : spies)
            before.push_back(spy->count());
        const QPoint at = krig::viewPointOn(view, item);
        // Press, release, double click, release is the sequence Qt delivers for a real double
        // click. The first press also makes the item current.
        press(at);
        release(at);
        krig::sendMouse(view.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        release(at);
        for (std::size_t i = 0; i < std::size(spies); ++i) {
            const int expected = before[i] + (spies[i] == c.expected ? 1 : 0);
            EXPECT_EQ(spies[i]->count(), expected) << "type " << c.type << " signal " << i;
        }
        if (c.expected) {
            EXPECT_EQ(c.expected->last().at(0).toBool(), true);
        }
    }
    // Double-click on empty space: nothing.
    const QPoint empty = view.mapFromScene(QPointF(950, 50));
    // Clears the current item left by the last row, so the double click cannot fall back on it.
    press(empty);
    // The total starts at minus the signals so far and gets the new counts added: after seven
    // signals it goes to -7 and back to 0 if the double click sent nothing.
    int total = 0;
    for (QSignalSpy *spy : spies)
        total -= spy->count();
    krig::sendMouse(view.viewport(), QEvent::MouseButtonDblClick, empty, Qt::LeftButton, Qt::LeftButton);
    for (QSignalSpy *spy : spies)
        total += spy->count();
    EXPECT_EQ(total, 0);
}

TEST_F(WorkViewTest, DraggingMovesTheItemAndItsLine)
{
    linkUp();
    RuvResourceModule *unit = addUnit(RUV_MODULE_RUV1000, 2, QPointF(200, 200));
    RuvResourceModule *other = addUnit(RUV_MODULE_PRD, 3, QPointF(500, 200));
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(other, nullptr);
    QSignalSpy save(&view, &RuvResWorkView::saveActionValidate);

    press(krig::viewPointOn(view, unit));
    const QPoint target = view.mapFromScene(QPointF(600, 450));
    krig::sendMouse(view.viewport(), QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
    // View points are whole pixels, so the expected position is mapped back from the point
    // actually sent and not taken as (600, 450). The item's position becomes the mouse point
    // itself, wherever on the picture the drag began.
    const QPointF p = view.mapToScene(target);
    EXPECT_EQ(unit->position(), p);
    EXPECT_EQ(unit->pos(), p);
    EXPECT_EQ(unit->lines().first()->line(), QLineF(QPointF(65, 65), p + QPointF(15, 15)));
    EXPECT_EQ(unit->lines().first()->endPoint(), p + QPointF(15, 15));
    // A move with the left button held asks once for the save action to be enabled. The hover move
    // later must leave this count as it is.
    ASSERT_EQ(save.count(), 1);
    EXPECT_TRUE(save.first().at(0).toBool());
    release(target);

    // A hover move (no button held) moves nothing.
    krig::sendMouse(view.viewport(), QEvent::MouseMove, view.mapFromScene(QPointF(100, 600)), Qt::NoButton,
              Qt::NoButton);
    EXPECT_EQ(unit->position(), p);
    EXPECT_EQ(save.count(), 1);

    // Dragging the MC redraws every line from its new centre to the units.
    press(krig::viewPointOn(view, view.mcItem()));
    const QPoint mcTarget = view.mapFromScene(QPointF(80, 90));
    krig::sendMouse(view.viewport(), QEvent::MouseMove, mcTarget, Qt::NoButton, Qt::LeftButton);
    // The MC's lines start from its new position plus the usual (15, 15), while their far ends
    // stay with the units, the dragged one included.
    const QPointF mcCentre = view.mapToScene(mcTarget) + QPointF(15, 15);
    for (RuvResourceModule *item : {unit, other}) {
        const RuvResLineItem *line = item->lines().first();
        EXPECT_EQ(line->line(), QLineF(mcCentre, item->position() + QPointF(15, 15)));
    }
    EXPECT_EQ(save.count(), 2);
}

// ---- against device-model records set by the test -------------------------------------

// The device model with its pollers stopped, so the test writes its records
// and every synchronisation pass sees exactly them.
class WorkViewModelTest : public WorkViewTest {
protected:
    void SetUp() override
    {
        WorkViewTest::SetUp();
        // The pollers must be stopped before any test writes records, or they could overwrite them
        // between a write and the pass that reads it.
        ASSERT_TRUE(manager.stopThreads());
        view.setDevManager(&manager);
        linkUp();
    }

    // Writes a node as the two polls would leave it: the node record with its type, state and
    // address, and the board table with the mother board's status. By default the node is an
    // RUV6000 that is active and working. In the state tests st 2 is active, 0 and 1 are not;
    // mbStatus 4 is working, 5 and 6 are boot failures.
    void setNode(int n, bool exist, unsigned char type = 2, unsigned char st = 2, unsigned char mbStatus = 4,
                 const char *ip = "192.168.1.1")
    {
        {
            // The inner block ends before the board table is locked, so the two mutexes are not
            // held together and no locking order between them is created.
            QMutexLocker lock(&manager.nodeInfo->recordsMutex);
            MODULE_INFO &rec = manager.nodeInfo->nodes[n];
            rec.exist = exist ? 1 : 0;
            rec.type = type;
            rec.st = st;
            // Cuts the address to the size of the field and always ends it with a null, so a long
            // one cannot run into the next member.
            std::snprintf(rec.ip, sizeof rec.ip, "%s", ip);
        }
        QMutexLocker lock(&manager.nodeInfo->boardInfo->tablesMutex);
        manager.nodeInfo->boardInfo->tables[n].exist = exist ? 1 : 0;
        manager.nodeInfo->boardInfo->tables[n].mbStatus = mbStatus;
    }

    // PRD and M3GC units have no board table: st alone says whether they are active and whether
    // they work. They carry a port of their own, which nodes do not get here.
    void setUnit(bool prd, int n, bool exist, unsigned char st, int port, const char *ip = "10.0.0.1")
    {
        QMutexLocker lock(&manager.nodeInfo->recordsMutex);
        MODULE_INFO &rec = prd ? manager.nodeInfo->prds[n] : manager.nodeInfo->m3gcs[n];
        rec.exist = exist ? 1 : 0;
        rec.st = st;
        rec.port = port;
        std::snprintf(rec.ip, sizeof rec.ip, "%s", ip);
    }

    // Runs the passes directly, so a test decides exactly how many happen between two changes and
    // does not wait for a timer.
    void sync(int passes = 1)
    {
        for (int i = 0; i < passes; ++i)
            view.updateRuvModuleState();
    }

    CRuvDevManager manager;
};

TEST_F(WorkViewModelTest, NodeStateFollowsTheRecords)
{
    struct Case {
        const char *name;
        unsigned char st;
        unsigned char mbStatus;
        QColor pen;
        bool active;
        bool working;
        bool bootFailure;
    };
    // The rows run one after another on the same node, so each also tests the change from the row
    // before. The activity comes from st and the working state from mbStatus: the deactivated node
    // is grey and still counts as working. A status of 255 stands for no board record and must
    // read as not working.
    const Case cases[] = {
        {"active and working", 2, 4, kGreen, true, true, false},
        {"deactivated", 0, 4, kGrey, false, true, false},
        {"mother board down", 2, 1, kRed, true, false, false},
        {"boot failure", 2, 5, kRed, true, false, true},
        {"second boot failure, inactive", 1, 6, kGrey, false, false, true},
        {"no board record", 2, 255, kRed, true, false, false},
        {"back to work", 2, 4, kGreen, true, true, false},
    };
    for (const Case &c : cases) {
        setNode(1, true, 1, c.st, c.mbStatus);
        sync();
        RuvResourceModule *item = unitItem(view, true, 0, 1);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->moduleType(), RUV_MODULE_RUV4000) << c.name;
        EXPECT_EQ(krig::penOf(item), c.pen) << c.name;
        EXPECT_EQ(item->isActive(), c.active) << c.name;
        EXPECT_EQ(item->isWorking(), c.working) << c.name;
        EXPECT_EQ(item->isBootFailure(), c.bootFailure) << c.name;
        EXPECT_TRUE(shows(item, c.active ? item->activeIcon() : item->inactiveIcon())) << c.name;
    }
    EXPECT_EQ(view.moduleList().size(), 2) << "one icon all along";
}

TEST_F(WorkViewModelTest, NodeIdentityIsNumberAddressAndType)
{
    setNode(2, true, 0, 2, 4, "192.168.1.2");
    sync();
    RuvResourceModule *first = unitItem(view, true, 0, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->moduleType(), RUV_MODULE_RUV1000);
    // The record is given no port; 9001 is the MC port set on the view, which nodes take over.
    EXPECT_EQ(first->port(), 9001);
    const QPointF firstPos = first->position();

    struct Change {
        unsigned char type;
        const char *ip;
        RUVMODULETYPE module;
    };
    // Each row changes one part of the identity and leaves the number alone: first the address,
    // then the type twice. Every change must replace the icon, with one node item left each time.
    const Change changes[] = {
        {0, "192.168.1.22", RUV_MODULE_RUV1000},  // new address
        {3, "192.168.1.22", RUV_MODULE_RUV300},   // new model
        {2, "192.168.1.22", RUV_MODULE_RUV6000},
    };
    for (const Change &c : changes) {
        setNode(2, true, c.type, 2, 4, c.ip);
        sync();
        int nodeItems = 0;
        for (const RuvResourceModule *item : view.moduleList())
            nodeItems += isNodeModuleType(item->moduleType()) ? 1 : 0;
        ASSERT_EQ(nodeItems, 1);
        RuvResourceModule *now = unitItem(view, true, 0, 2);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->moduleType(), c.module);
        EXPECT_EQ(now->nodeType(), c.type);
        EXPECT_EQ(now->ipAddress(), QString::fromLatin1(c.ip));
        // The stale icon freed its slot before the new one was placed.
        EXPECT_EQ(now->position(), firstPos);
    }
}

// A poller publishes each list whole. However its publishing falls between
// a pass's reads, the pass sees one list: all eight nodes or none, all four
// PRD units or none, and the nodes come onto the slots in number order.
TEST_F(WorkViewModelTest, PassSeesEachListAsOnePollPublishedIt)
{
    for (int n = 0; n < 8; ++n)
        setNode(n, false);
    // Writes the nodes under one lock and the PRD units under a second one. A pass can fall
    // between the two and see new nodes beside old units, so the two counts are judged separately.
    auto publish = [this](bool shown) {
        {
            QMutexLocker lock(&manager.nodeInfo->recordsMutex);
            for (MODULE_INFO &rec : manager.nodeInfo->nodes) {
                rec.exist = shown ? 1 : 0;
                rec.type = 2;
                rec.st = 2;
                std::snprintf(rec.ip, sizeof rec.ip, "192.168.1.1");
            }
        }
        QMutexLocker lock(&manager.nodeInfo->recordsMutex);
        for (int u = 0; u < 4; ++u) {
            MODULE_INFO &rec = manager.nodeInfo->prds[u];
            rec.exist = shown ? 1 : 0;
            rec.st = 2;
            rec.port = 7000;
            std::snprintf(rec.ip, sizeof rec.ip, "10.0.0.1");
        }
    };
    std::atomic<bool> stop{false};
    std::atomic<int> published{0};
    // Publishes without a pause, switching between full and empty lists, so that many passes
    // overlap with a write. It touches only the records; the items belong to the main thread.
    std::thread poller([&] {
        for (bool shown = true; !stop.load(); shown = !shown) {
            publish(shown);
            ++published;
        }
    });
    auto counts = [this] {
        std::pair<int, int> nodesAndPrds{0, 0};
        for (const RuvResourceModule *item : view.moduleList()) {
            nodesAndPrds.first += isNodeModuleType(item->moduleType()) ? 1 : 0;
            nodesAndPrds.second += item->moduleType() == RUV_MODULE_PRD ? 1 : 0;
        }
        return nodesAndPrds;
    };
    // Passes until many of them had the poller publish while they ran.
    int torn = 0;
    int overlapped = 0;
    const bool enough = krig::waitFor([&] {
        const int before = published.load();
        sync();
        // A changed counter means that at least one publication finished while the pass ran. Only
        // such passes can catch a list half written, so they alone count towards the 50.
        overlapped += published.load() != before ? 1 : 0;
        const auto [nodes, prds] = counts();
        if ((nodes != 0 && nodes != 8) || (prds != 0 && prds != 4)) {
            ++torn;
            ADD_FAILURE() << "a pass showed " << nodes << " nodes and " << prds << " PRD units";
        }
        return torn > 0 || overlapped >= 50;
    });
    // The poller is joined before any check that could leave the test: destroying a thread that is
    // still joinable ends the program.
    stop.store(true);
    poller.join();
    EXPECT_TRUE(enough);

    // The PRD units may have come first; the nodes follow each other.
    publish(true);
    sync();
    int lastSlot = -1;
    for (int n = 0; n < 8; ++n) {
        const RuvResourceModule *item = unitItem(view, true, 0, n);
        ASSERT_NE(item, nullptr) << n;
        const int slot = slotIndexOf(view, item->position());
        // The slots must rise with the node number but need not start at 0: with the PRD units on
        // slots 0 to 3, the nodes may stand on 4 to 11.
        EXPECT_GT(slot, lastSlot) << "node " << n;
        lastSlot = slot;
    }
}

TEST_F(WorkViewModelTest, LostNodeTakesItsItemAndTheCurrentPointers)
{
    setNode(0, true);
    setNode(5, true, 1, 2, 4, "192.168.1.5");
    sync();
    RuvResourceModule *item = unitItem(view, true, 0, 5);
    ASSERT_NE(item, nullptr);
    RuvResLineItem *line = item->lines().first();
    const int slot = slotIndexOf(view, item->position());
    // Node 0 takes slot 0 and node 5, the second one present, takes slot 1: slots go by order of
    // arrival, not by node number.
    ASSERT_EQ(slot, 1);
    view.setCurrentModule(item);
    view.setCurrentLine(line);

    setNode(5, false);
    sync();
    EXPECT_EQ(unitItem(view, true, 0, 5), nullptr);
    EXPECT_EQ(view.currentModule(), nullptr);
    EXPECT_EQ(view.currentLine(), nullptr);
    // The line is compared as an address only. After the pass it must not be used, because its
    // item and the line itself have been taken out of the view.
    EXPECT_FALSE(view.lineList().contains(line));
    EXPECT_FALSE(view.mcItem()->lines().contains(line));
    EXPECT_EQ(view.lineList().size(), 1);
    EXPECT_FALSE(view.positionTable().at(slot).used);
    EXPECT_TRUE(view.positionTable().at(0).used);
    EXPECT_EQ(view.usedNodeNumbers(), QList<int>{0});
}

TEST_F(WorkViewModelTest, UnitMovedByHandFreesItsSlotForTheNextUnit)
{
    setNode(0, true);
    setNode(1, true);
    sync();
    RuvResourceModule *first = unitItem(view, true, 0, 0);
    ASSERT_NE(first, nullptr);
    const QPointF slot0(view.positionTable().front().x, view.positionTable().front().y);
    ASSERT_EQ(first->position(), slot0);

    press(krig::viewPointOn(view, first));
    const QPoint target = view.mapFromScene(QPointF(700, 500));
    krig::sendMouse(view.viewport(), QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
    release(target);
    ASSERT_NE(first->position(), slot0);
    EXPECT_TRUE(view.positionTable().front().used) << "moving alone does not touch the table";
    // A pass rebuilds the used marks from where the items stand. Nothing stands on slot 0 any
    // more, so it comes free and the PRD unit added next gets it.
    sync();
    EXPECT_FALSE(view.positionTable().front().used);

    setUnit(true, 0, true, 2, 7000);
    sync();
    RuvResourceModule *prd = unitItem(view, false, RUV_MODULE_PRD, 0);
    ASSERT_NE(prd, nullptr);
    EXPECT_EQ(prd->position(), slot0);
    EXPECT_TRUE(view.positionTable().front().used);
    EXPECT_NE(first->position(), slot0) << "the moved node stays where it was put";
}

TEST_F(WorkViewModelTest, MoreUnitsThanSlotsShareTheFirstSlot)
{
    const auto &table = view.positionTable();
    // Written as i + 3 < size because size is unsigned and a subtraction could wrap round for a
    // tiny table. The slots taken here have no item on them; they only look full to the next pass.
    for (std::size_t i = 0; i + 3 < table.size(); ++i)
        view.takeFreePosition();  // three slots left
    // Even numbers are PRD units (0, 2, 4) and odd ones M3GC units (1, 3), so both lists compete
    // for the three slots within a single pass.
    for (int n = 0; n < 5; ++n)
        setUnit(n % 2 == 0, n, true, 2, 7000 + n);
    sync();
    const QPointF firstSlot(table.front().x, table.front().y);
    int onFirst = 0;
    for (const RuvResourceModule *item : view.moduleList())
        onFirst += item->position() == firstSlot ? 1 : 0;
    // After the pass the table is rebuilt from the items' positions, so only
    // three of the five found a slot of their own; the other two sit on the first.
    EXPECT_EQ(onFirst, 2);
    EXPECT_EQ(view.moduleList().size(), 6);
}

// After a reconnect the MC's node list and its PRD and M3GC lists come back
// in any order: a unit listed first must not take the place of one listed
// later. Each unit stands where it stood before the link went (one of them
// put elsewhere by hand), reconnect after reconnect; a node removed and
// listed again gets its place back too.
TEST_F(WorkViewModelTest, UnitsKeepTheirPlacesAcrossReconnects)
{
    // Node n gets type n and its own address, so the four nodes are four different models. A place
    // given back to the wrong node would then show up in the comparison.
    const auto nodes = [&](bool exist) {
        for (int n = 0; n < 4; ++n)
            setNode(n, exist, static_cast<unsigned char>(n), 2, 4, ("192.168.1." + std::to_string(n)).c_str());
    };
    const auto units = [&](bool exist) {
        setUnit(true, 0, exist, 2, 7000);
        setUnit(false, 0, exist, 2, 7100);
    };
    using Key = std::pair<int, int>;  // 0 for a node, else the unit type; number
    // Maps each unit to its position without regard to list order, which changes with the order of
    // arrival. All node models share kind 0, while PRD and M3GC units keep their type, so PRD 0,
    // M3GC 0 and node 0 remain three entries.
    const auto places = [&] {
        std::map<Key, QPointF> out;
        for (const RuvResourceModule *item : view.moduleList())
            if (item != view.mcItem())
                out[{isNodeModuleType(item->moduleType()) ? 0 : item->moduleType(), item->nodeNo()}] = item->position();
        return out;
    };

    nodes(true);
    units(true);
    sync();
    RuvResourceModule *moved = unitItem(view, true, 0, 1);
    ASSERT_NE(moved, nullptr);
    // Not a slot of the table, so the place can only be restored if the view remembers positions
    // as such. The pass after it runs before the first snapshot is taken.
    moved->setPosition(QPointF(640, 480));
    sync();
    const std::map<Key, QPointF> before = places();
    ASSERT_EQ(before.size(), 6u);

    struct Case {
        const char *name;
        std::function<void()> arrive;  // the lists as they come in, a pass after each
    };
    const Case cases[] = {
        {"units before nodes",
         [&] {
             units(true);
             sync();
             nodes(true);
         }},
        {"nodes before units",
         [&] {
             nodes(true);
             sync();
             units(true);
         }},
        {"node 3, then the units, then the other nodes",
         [&] {
             setNode(3, true, 3, 2, 4, "192.168.1.3");
             sync();
             units(true);
             sync();
             nodes(true);
         }},
        {"units before nodes again", [&] {
             units(true);
             sync();
             nodes(true);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each round empties the view and the records and runs one pass on empty lists, so nothing
        // on screen can help to restore the places. The comparison is always with the first
        // snapshot, which would catch a drift that builds up over several reconnects.
        view.sarnik_mc_link_failure();
        nodes(false);
        units(false);
        linkUp();
        sync();
        c.arrive();
        sync();
        EXPECT_EQ(places(), before);
    }

    // Node 2 removed: a new PRD unit does not take its place; node 2 back
    // stands where it stood.
    setNode(2, false);
    sync();
    setUnit(true, 5, true, 2, 7005);
    sync();
    const RuvResourceModule *prd5 = unitItem(view, false, RUV_MODULE_PRD, 5);
    ASSERT_NE(prd5, nullptr);
    // Node 2's slot is empty at this moment, yet a unit the view has not seen before has to go
    // elsewhere.
    EXPECT_NE(prd5->position(), before.at({0, 2}));
    setNode(2, true, 2, 2, 4, "192.168.1.2");
    sync();
    std::map<Key, QPointF> after = places();
    // PRD 5 was not in the first snapshot; without it the maps must be equal again, node 2
    // included.
    after.erase({RUV_MODULE_PRD, 5});
    EXPECT_EQ(after, before);
}

TEST_F(WorkViewModelTest, UnitStatesAndIdentity)
{
    struct Case {
        unsigned char st;
        QColor pen;
        bool active;
        bool working;
    };
    // The rows run in order on one unit. State 3 shows that a value other than 1 or 2 is treated
    // as inactive, and the repeated 2 at the end that the unit recovers from it.
    const Case cases[] = {
        {2, kGreen, true, true},
        {1, kRed, true, false},
        {0, kGrey, false, false},
        {3, kGrey, false, false},
        {2, kGreen, true, true},
    };
    // The PRD unit is still shown when the M3GC rows run. Both have number 31, so the second round
    // also shows that equal numbers of different types do not get mixed up.
    for (bool prd : {true, false}) {
        const RUVMODULETYPE type = prd ? RUV_MODULE_PRD : RUV_MODULE_M3GC;
        for (const Case &c : cases) {
            setUnit(prd, 31, true, c.st, 7100);
            sync();
            RuvResourceModule *item = unitItem(view, false, type, 31);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(krig::penOf(item), c.pen) << type << " st " << int(c.st);
            EXPECT_EQ(item->isActive(), c.active) << type << " st " << int(c.st);
            EXPECT_EQ(item->isWorking(), c.working) << type << " st " << int(c.st);
        }
        // Known by number, address and port: a new port is a new icon, the
        // old one goes.
        setUnit(prd, 31, true, 2, 7101);
        sync();
        int ofType = 0;
        for (const RuvResourceModule *item : view.moduleList())
            ofType += item->moduleType() == type ? 1 : 0;
        EXPECT_EQ(ofType, 1);
        RuvResourceModule *after = unitItem(view, false, type, 31);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->port(), 7101);
        EXPECT_EQ((prd ? view.usedPrdNumbers() : view.usedM3gcNumbers()), QList<int>{31});
    }
}

TEST_F(WorkViewModelTest, UnknownNodeTypeGetsNoItemAndOneWarning)
{
    const QString warning = QStringLiteral("Warning: bad node type");
    // A box that stays up while the timer fires again must not bring a second.
    boxes.onBox = [&] { sync(3); };
    setNode(6, true, 9);
    sync(30);
    EXPECT_EQ(boxes.count(warning), 1);
    EXPECT_EQ(unitItem(view, true, 0, 6), nullptr);
    EXPECT_EQ(view.moduleList().size(), 1);
    // The number still counts as taken although the node has no icon, so it is not offered for a
    // new node.
    EXPECT_TRUE(view.usedNodeNumbers().contains(6));

    // Another unknown type is a new warning; a known one brings the icon,
    // and an unknown one after it is warned about again.
    setNode(6, true, 200);
    sync(5);
    // The count climbs by one for each new cause: type 9 gives 1, type 200 gives 2. Type 1 is
    // known and clears the memory, so 9 gives 3; the node's absence clears it again, and 9 gives
    // 4.
    EXPECT_EQ(boxes.count(warning), 2);
    setNode(6, true, 1);
    sync();
    ASSERT_NE(unitItem(view, true, 0, 6), nullptr);
    setNode(6, true, 9);
    sync(5);
    EXPECT_EQ(unitItem(view, true, 0, 6), nullptr);
    EXPECT_EQ(boxes.count(warning), 3);
    // Gone and back: warned again.
    setNode(6, false);
    sync();
    setNode(6, true, 9);
    sync(5);
    EXPECT_EQ(boxes.count(warning), 4);
}

// ---- against the stand-in MC ---------------------------------------------------------------

int moduleTypeOfNode(uint8_t nodeType)
{
    switch (nodeType) {
    case mcsim::kRuv6000: return RUV_MODULE_RUV6000;
    case mcsim::kRuv4000: return RUV_MODULE_RUV4000;
    case mcsim::kRuv1000: return RUV_MODULE_RUV1000;
    case mcsim::kRuv300: return RUV_MODULE_RUV300;
    default: return RUV_MODULE_NONE;
    }
}

// The view reads a device model that polls the stand-in MC every 50 ms.
class WorkViewMcTest : public WorkViewTest {
protected:
    void SetUp() override
    {
        WorkViewTest::SetUp();
        krig::McRig::useFreshLogDir("workview");
        // Poll period and address are set before connecting. There is no main window here to pass
        // on the link event, so the connected flag is set and the link OK played by hand, after
        // the view has its device model.
        manager.setPollPeriodMs(50);
        manager.setMcAddress(rig.host(), rig.port());
        ASSERT_EQ(manager.connectToMc(1), 1);
        manager.SetMcConnectFlg(true);
        view.setDevManager(&manager);
        linkUp();
    }
    void TearDown() override
    {
        // The pollers stop before the connection they use is closed, and both happen while the rig
        // is still alive.
        manager.stopThreads();
        manager.disconnectFromMc();
    }

    // Runs the synchronisation (as the 1 s timer would) until cond holds.
    bool syncUntil(const std::function<bool()> &cond, int ms = krig::kDeadlineMs)
    {
        // Each try runs a pass and then the condition, so the condition sees fresh items. The
        // result is false if it does not hold within the time limit.
        return krig::waitFor(
            [&] {
                view.updateRuvModuleState();
                return cond();
            },
            ms);
    }

    bool allDemoNodesShown()
    {
        for (const mcsim::Node &node : rig.mc.network().nodes())
            if (!unitItem(view, true, 0, node.number))
                return false;
        return true;
    }

    krig::McRig rig;
    // Declared after the rig, so it is destroyed first and does not outlive the MC it talks to.
    CRuvDevManager manager;
};

TEST_F(WorkViewMcTest, DemoNodesAppearOnTheSlotsInOrder)
{
    ASSERT_TRUE(syncUntil([&] { return allDemoNodesShown(); }));
    const auto nodes = rig.mc.network().nodes();
    ASSERT_EQ(view.moduleList().size(), static_cast<int>(nodes.size()) + 1);
    int k = 0;
    for (const mcsim::Node &node : nodes) {
        // Index 0 is the MC item, so the k-th node stands at k + 1 in the list while its slot is
        // number k.
        RuvResourceModule *item = view.moduleList().at(k + 1);
        EXPECT_EQ(item->nodeNo(), node.number);
        EXPECT_EQ(item->moduleType(), moduleTypeOfNode(node.type));
        EXPECT_EQ(item->nodeType(), node.type);
        EXPECT_EQ(item->ipAddress(), QString::fromStdString(node.ip));
        // The port shown is the view's own MC port from the base fixture, not the port of the rig
        // that the manager polls.
        EXPECT_EQ(item->port(), 9001);
        const auto &slot = view.positionTable().at(k);
        EXPECT_EQ(item->position(), QPointF(slot.x, slot.y)) << "node " << int(node.number);
        EXPECT_TRUE(slot.used);
        ++k;
    }
    EXPECT_FALSE(view.positionTable().at(k).used);
    // The demo's mother boards work and its nodes are active: green lines.
    EXPECT_TRUE(syncUntil([&] {
        for (const RuvResourceModule *item : view.moduleList())
            if (item != view.mcItem() && krig::penOf(item) != kGreen)
                return false;
        return true;
    }));
    EXPECT_EQ(view.usedNodeNumbers().size(), static_cast<int>(nodes.size()));
}

TEST_F(WorkViewMcTest, PrdAndM3gcUnitsComeChangeAndGo)
{
    auto &net = rig.mc.network();
    ASSERT_TRUE(net.putUnit(mcsim::UnitKind::Prd, {3, 2, "10.0.0.3", 7000}));
    ASSERT_TRUE(net.putUnit(mcsim::UnitKind::M3gc, {5, 1, "10.0.0.5", 7100}));
    RuvResourceModule *prd = nullptr;
    RuvResourceModule *m3gc = nullptr;
    ASSERT_TRUE(syncUntil([&] {
        prd = unitItem(view, false, RUV_MODULE_PRD, 3);
        m3gc = unitItem(view, false, RUV_MODULE_M3GC, 5);
        return prd && m3gc;
    }));
    EXPECT_EQ(prd->port(), 7000);
    EXPECT_EQ(prd->ipAddress(), QStringLiteral("10.0.0.3"));
    EXPECT_EQ(prd->toolTip(), QStringLiteral("PRD 3[IP: 10.0.0.3,7000]"));
    EXPECT_TRUE(prd->isWorking());
    EXPECT_EQ(krig::penOf(prd), kGreen);
    EXPECT_EQ(m3gc->port(), 7100);
    EXPECT_FALSE(m3gc->isWorking());
    EXPECT_TRUE(m3gc->isActive());
    EXPECT_EQ(krig::penOf(m3gc), kRed);
    EXPECT_EQ(view.usedPrdNumbers(), QList<int>{3});
    EXPECT_EQ(view.usedM3gcNumbers(), QList<int>{5});

    ASSERT_TRUE(net.setUnitState(mcsim::UnitKind::M3gc, 5, 0));
    // A change of state keeps the icon, so the pointer found above is still good. The port change
    // below replaces the PRD icon, and the old prd pointer must not be used after it.
    ASSERT_TRUE(syncUntil([&] { return krig::penOf(m3gc) == kGrey; }));
    EXPECT_FALSE(m3gc->isActive());
    EXPECT_TRUE(shows(m3gc, m3gc->inactiveIcon()));

    // A PRD unit is known by number, address and port: a new port is a new icon.
    ASSERT_TRUE(net.putUnit(mcsim::UnitKind::Prd, {3, 2, "10.0.0.3", 7001}));
    ASSERT_TRUE(syncUntil([&] {
        RuvResourceModule *now = unitItem(view, false, RUV_MODULE_PRD, 3);
        return now && now->port() == 7001;
    }));
    int prdItems = 0;
    for (const RuvResourceModule *item : view.moduleList())
        prdItems += item->moduleType() == RUV_MODULE_PRD ? 1 : 0;
    EXPECT_EQ(prdItems, 1) << "the icon of the old port went";

    // Saved now, because the item is gone after the unit is removed and its slot has to be looked
    // up by position.
    const QPointF m3gcPos = m3gc->position();
    ASSERT_TRUE(net.removeUnit(mcsim::UnitKind::M3gc, 5));
    ASSERT_TRUE(syncUntil([&] { return !unitItem(view, false, RUV_MODULE_M3GC, 5); }));
    // Each unit has one line and the MC none, so there is one line fewer than there are items. A
    // line left behind by the replaced PRD icon or the removed M3GC unit would break the count.
    EXPECT_EQ(view.lineList().size(), view.moduleList().size() - 1);
    EXPECT_EQ(view.mcItem()->lines().size(), view.lineList().size());
    const int slot = slotIndexOf(view, m3gcPos);
    ASSERT_GE(slot, 0);
    EXPECT_FALSE(view.positionTable().at(slot).used);
}

// ---- driven by the main window ---------------------------------------------------------------

class WorkViewWindowTest : public krig::WindowTest {
protected:
    WorkViewWindowTest() : krig::WindowTest("workview_window") {}
};

TEST_F(WorkViewWindowTest, LinkEventsDriveTheTimerItemsAndDeleteAction)
{
    RuvResWorkView *view = window->workView;
    ASSERT_NE(view, nullptr);
    QTimer *timer = window->moduleStateTimer();
    CRuvDevManager *manager = window->devManager;
    manager->setPollPeriodMs(50);
    manager->setMcAddress(rig.host(), rig.port());
    view->setMcIp(QString::fromLatin1(rig.host()));
    view->setMcPort(rig.port());
    ASSERT_EQ(manager->connectToMc(1), 1);

    // Link OK arrives as an event: MC icon, timer running, the demo's nodes.
    const int expected = static_cast<int>(rig.mc.network().nodes().size()) + 1;
    // Nothing here calls the synchronisation. The nodes can appear only if the window handles the
    // link event and its own timer runs the passes.
    ASSERT_TRUE(krig::waitFor([&] { return view->moduleList().size() == expected; }));
    EXPECT_TRUE(view->mcConnected());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    RuvResourceModule *unit = view->moduleList().at(1);
    QAction *deleteAction = window->deleteNodeAction();
    ASSERT_NE(deleteAction, nullptr);
    const QPoint onUnit = krig::viewPointOn(*view, unit);
    krig::sendMouse(view->viewport(), QEvent::MouseButtonPress, onUnit, Qt::LeftButton, Qt::LeftButton);
    krig::sendMouse(view->viewport(), QEvent::MouseButtonRelease, onUnit, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(deleteAction->isEnabled());
    EXPECT_EQ(view->currentModule(), unit);

    // The link goes and stays down: everything goes, the timer stops. The
    // pollers stop first: a poll whose answer the cut loses would wait out
    // Telvord's time-out, longer than the shutdown bound.
    ASSERT_TRUE(manager->stopThreads());
    // New connections are refused before the open ones are cut; the other way round, the manager
    // could reconnect in between and the link would not stay down.
    rig.mc.refuseConnections(true);
    for (auto conn : rig.mc.connections())
        rig.mc.closeNow(conn);
    ASSERT_TRUE(krig::waitFor([&] { return !view->mcConnected(); }));
    EXPECT_TRUE(view->moduleList().isEmpty());
    EXPECT_EQ(view->currentModule(), nullptr);
    EXPECT_EQ(view->mcItem(), nullptr);
    EXPECT_FALSE(timer->isActive());

    // A press on empty space disables Delete.
    krig::sendMouse(view->viewport(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(deleteAction->isEnabled());
}

}  // namespace
