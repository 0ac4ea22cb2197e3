// The node context menus: entry states at popup, the node state actions
// against the stand-in MC (accepted and refused), items that vanish under a
// question, and the view's right-click, double-click and key paths.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <cstdio>
#include <functional>
#include <set>
#include <vector>

#include <telvord.h>

#include "families.h"
#include "mc_rig.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "ruvresetboardcontext.h"
#include "spans/ruv4000watchallspanstatusdialog.h"
#include "ss7/ruvss7batchconfigcicgrp.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"
#include "probe_rig.h"
#include "workview_rig.h"

namespace {

using M = RuvNodeContextMenu;

// Pen colours to compare with what krig::penOf reads from an icon. An accepted activate has to
// leave kMenuGreen and an accepted deactivate kMenuGrey.
const QColor kMenuRed(255, 0, 0);
const QColor kMenuGreen(0, 255, 0);
const QColor kMenuGrey(192, 192, 192);

// The order matters to the tests that walk this array: the double-click test keeps one spy per
// type at the same index, and node numbers counted up in the loops run 0 to 3 in this order.
const RUVMODULETYPE kNodeTypes[] = {RUV_MODULE_RUV6000, RUV_MODULE_RUV4000, RUV_MODULE_RUV1000,
                                    RUV_MODULE_RUV300};

// Splits the node types into two families. The RUV1000 and RUV300 menus have no signalling or
// fibre entry, use other question texts and treat Reset differently after an activate or
// deactivate, so most expectations below branch on this.
bool isSmall(RUVMODULETYPE type)
{
    return type == RUV_MODULE_RUV1000 || type == RUV_MODULE_RUV300;
}

// The default label serves RUV_MODULE_RUV300 and also any type not listed, so a new module type
// would be added with the RUV300 picture until it gets a case of its own.
const char *imageOf(RUVMODULETYPE type)
{
    switch (type) {
    case RUV_MODULE_RUV6000: return ":/images/ruv6000_active.bmp";
    case RUV_MODULE_RUV4000: return ":/images/ruv4000_active.bmp";
    case RUV_MODULE_RUV1000: return ":/images/ruv1000_active.bmp";
    case RUV_MODULE_PRD: return ":/images/prd_active.bmp";
    case RUV_MODULE_M3GC: return ":/images/m3gc_active.bmp";
    default: return ":/images/ruv300_active.bmp";
    }
}

// The questions and texts of each family, as the operator reads them.
struct FamilyTexts {
    QString askDeactivate;
    QString askDelete;
    QString askReset;
};

// The results are compared with the recorded box texts character by character, so wording, spacing
// and colons must match the menus exactly. Most questions carry the full-width colon U+FF1A, while
// the reset question of the small nodes has a plain ASCII colon.
FamilyTexts textsOf(RUVMODULETYPE type)
{
    if (isSmall(type))
        return {QStringLiteral("Warning\uFF1AStop this RUV Node, all functions of this node will be disabled! "
                               "Do you continue?"),
                QStringLiteral("Warning\uFF1ADelete this RUV Node, all the config data on it will be lost "
                               "forever! Do you continue?"),
                QStringLiteral("Warning: Reset this RUV Node, all connection with MC and PRD will be lost and "
                               "all commands to this RUV Node will fail. The mother board, expand board and all "
                               "daugther boards will be reset! Do you continue?")};
    return {QStringLiteral("Warning\uFF1Astop this ruv node, all functions of this node will be disabled! Do "
                           "you continue ?"),
            QStringLiteral("Warning\uFF1Adelete this ruv node, all the configure data on it will be lost "
                           "foreever! Do you continue ?"),
            QStringLiteral("Warning\uFF1Areset this RUV node, all connections with MC and and PRD will be lost "
                           "and all commands to this RUV node will fail. The mother board, expand board and all "
                           "daughter boards will be reset !Do you continue ?")};
}

// Entries whose enabled state follows "working or boot failure" at popup.
std::set<M::Entry> gatedEntries(RUVMODULETYPE type)
{
    // The small nodes gate the span watch and the four PRI and SS7 scheme entries. On the RUV4000
    // and RUV6000 those five are expected to stay enabled even for an unreachable node, although
    // the Scheme submenu that leads to the four is itself disabled then.
    if (isSmall(type))
        return {M::EntryReset,          M::EntryUpgradeFirmware,  M::EntryResetComponents, M::EntryStopBoards,
                M::EntryNet2Gateway,    M::EntryMotherBoardConfig, M::EntryDspXoipConfig,  M::EntryTrunkConfig,
                M::EntryWatchAllSpan,   M::EntryWatchAllCic,      M::EntryGetAllBoardInfo, M::EntryScheme,
                M::EntryPriLoopBackE1,  M::EntryPriE1,            M::EntrySs7LoopBackE1,   M::EntrySs7E1,
                M::EntryBatchCicGroup};
    return {M::EntryReset,           M::EntryUpgradeFirmware, M::EntryResetComponents,  M::EntryStopBoards,
            M::EntryNet2Gateway,     M::EntryMotherBoardConfig, M::EntryDspXoipConfig,  M::EntryTrunkConfig,
            M::EntrySignalingConfig, M::EntryFiberConfig,     M::EntryWatchAllCic,      M::EntryScheme,
            M::EntryBatchCicGroup,   M::EntryGetAllBoardInfo};
}

// Sets the flags the synchronisation would set (working makes a unit active).
void setFlags(RuvResourceModule *item, bool active, bool working, bool bootFailure)
{
    // The active flag has to be set last. As a working unit becomes active, calling
    // setWorking(true) after setInactive() would lose the combination "inactive but working" that
    // several tests need.
    item->setWorking(working);
    item->setBootFailure(bootFailure);
    if (active)
        item->setActive();
    else
        item->setInactive();
}

// Takes a snapshot for comparing one menu before and after an action. Entries the menu does not
// have are skipped, so a position in the vector is not an entry number, and snapshots of different
// families have different lengths.
std::vector<bool> statesOf(const M *menu)
{
    std::vector<bool> states;
    for (int e = 0; e < M::EntryCount; ++e)
        if (QAction *a = menu->action(M::Entry(e)))
            states.push_back(a->isEnabled());
    return states;
}

// ---- A view with its menus, no MC -------------------------------------------------------

class NodeMenuTest : public ::testing::Test {
protected:
    // Gives the view an address and port and then reports the link as up, after which the MC icon
    // has to exist. Later tests select that icon and look at the lines attached to it.
    void SetUp() override
    {
        scene.setSceneRect(0, 0, 1000, 800);
        view.resize(800, 600);
        view.setMcIp(QStringLiteral("10.1.1.1"));
        view.setMcPort(9001);
        view.show();
        view.sarnik_mc_link_ok();
        ASSERT_NE(view.mcItem(), nullptr);
    }

    // Adds an icon together with its line. If the view refuses the node, the line is deleted here,
    // the test is marked failed and null is returned. ADD_FAILURE does not end the test, so a
    // caller that could meet a refusal has to check the pointer itself.
    RuvResourceModule *addNode(RUVMODULETYPE type, int number, const QString &ip = QStringLiteral("10.2.2.2"),
                               const QPointF &pos = QPointF(200, 200))
    {
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        if (!view.addModuleItem(&item, line, type, QString::fromLatin1(imageOf(type)), 10, pos, number, ip,
                                9001)) {
            delete line;
            ADD_FAILURE() << "node of type " << type << " not added";
        }
        return item;
    }

    // Sets the module and its line as a pair, because the delete paths are expected to clear both.
    // An item without lines gets a null current line, so that no line of an earlier selection
    // stays behind.
    void makeCurrent(RuvResourceModule *item)
    {
        view.setCurrentModule(item);
        view.setCurrentLine(item->lines().isEmpty() ? nullptr : item->lines().first());
    }

    // Every type other than the first three ends at the RUV300 menu, so this must be called with
    // node types and not with PRD or M3GC.
    M *menuFor(int type) const
    {
        switch (type) {
        case RUV_MODULE_RUV6000: return view.ruv6000Menu();
        case RUV_MODULE_RUV4000: return view.ruv4000Menu();
        case RUV_MODULE_RUV1000: return view.ruv1000Menu();
        default: return view.ruv300Menu();
        }
    }

    // Availability is kept apart from the enabled state: the popup enables an entry when it is
    // available and the node's state allows it. Making all of them available leaves the node's
    // state as the single thing that decides.
    void makeAllAvailable(M *menu)
    {
        for (int e = 0; e < M::EntryCount; ++e)
            if (menu->action(M::Entry(e)))
                menu->setEntryAvailable(M::Entry(e), true);
    }

    // Sends just the release, without a press before it, since the view acts on key release.
    // sendEvent delivers directly, so all boxes caused by the key are recorded when this returns.
    void releaseKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(&view, &event);
    }

    // Stands in for the message boxes: it records each one in shown, replies with answer, and runs
    // onBox while the question counts as open. Declared before the view, it is destroyed after it.
    krig::BoxRecorder boxes;
    RuvResWorkViewScene scene;
    // Has to follow the scene, whose address it takes at construction. Members are destroyed in
    // reverse order, so the view goes before its scene.
    RuvResWorkView view{&scene, nullptr};
};

// Checks every entry of every menu against six combinations of the flags. Nodes of the four types
// stay in the view side by side, each with its own number.
TEST_F(NodeMenuTest, PopupStatesFollowActiveWorkingAndBootFailure)
{
    struct Flags {
        // The field reachable is the expected result of "working or bootFailure", written out by
        // hand so that the test does not repeat the rule it checks. The row {true, false, true,
        // true} is a node that failed to boot and still gets its gated entries.
        bool active, working, bootFailure, reachable;
    };
    // Alternating, so every row changes what the row before left.
    const Flags rows[] = {
        {true, true, false, true},   {false, false, false, false}, {true, false, true, true},
        {true, false, false, false}, {false, false, true, true},   {false, true, false, true},
    };
    int number = 0;
    for (RUVMODULETYPE type : kNodeTypes) {
        M *menu = menuFor(type);
        ASSERT_NE(menu, nullptr);
        // Without this, an entry switched off for want of its dialog would look the same as one
        // switched off by the node's state.
        makeAllAvailable(menu);
        RuvResourceModule *item = addNode(type, number++);
        makeCurrent(item);
        const std::set<M::Entry> gated = gatedEntries(type);
        for (const Flags &f : rows) {
            setFlags(item, f.active, f.working, f.bootFailure);
            menu->applyPopupStates();
            for (int e = 0; e < M::EntryCount; ++e) {
                const auto entry = M::Entry(e);
                QAction *a = menu->action(entry);
                // The signalling and fibre entries are the two that the small menus lack. For them
                // action() has to return null, and the rest of the loop body is skipped.
                const bool present = !(isSmall(type) && (entry == M::EntrySignalingConfig || entry == M::EntryFiberConfig));
                ASSERT_EQ(a != nullptr, present) << "type " << type << " entry " << e;
                if (!a)
                    continue;
                // Starts from enabled, which is also the answer for entries no rule covers, such
                // as EntryProperty. For an active node that neither works nor failed to boot,
                // Activate and Delete are off, Deactivate is on, and Reset with the other gated
                // entries is off.
                bool expected = true;
                if (entry == M::EntryActivate || entry == M::EntryDelete)
                    expected = !f.active;
                else if (entry == M::EntryDeactivate)
                    expected = f.active;
                else if (gated.count(entry))
                    expected = f.reachable;
                EXPECT_EQ(a->isEnabled(), expected) << "type " << type << " entry " << e << " active " << f.active
                                                    << " working " << f.working << " boot " << f.bootFailure;
            }
            // The submenu is a QMenu with an enabled state of its own, so it is checked in
            // addition to the EntryScheme action.
            EXPECT_EQ(menu->schemeMenu()->isEnabled(), f.reachable);
        }
    }
}

// Runs with the availability the menus have from their construction, so it must not call
// makeAllAvailable. It shows which entries a popup can enable without further help.
TEST_F(NodeMenuTest, EntriesWithoutTheirDialogsStayDisabled)
{
    int number = 0;
    for (RUVMODULETYPE type : kNodeTypes) {
        M *menu = menuFor(type);
        ASSERT_NE(menu, nullptr);
        // After construction: Activate and Delete off, Deactivate and Reset on.
        EXPECT_FALSE(menu->action(M::EntryActivate)->isEnabled());
        // ResetAcceptedIsRegisteredAndReported relies on this starting state of Reset: it triggers
        // the action without applying the popup states first.
        EXPECT_TRUE(menu->action(M::EntryDeactivate)->isEnabled());
        EXPECT_FALSE(menu->action(M::EntryDelete)->isEnabled());
        EXPECT_TRUE(menu->action(M::EntryReset)->isEnabled());

        RuvResourceModule *item = addNode(type, number++);
        makeCurrent(item);
        setFlags(item, false, true, false);  // inactive, reachable: the most entries wanted
        menu->applyPopupStates();
        for (int e = 0; e < M::EntryCount; ++e) {
            const auto entry = M::Entry(e);
            QAction *a = menu->action(entry);
            if (!a)
                continue;
            // The RUV4000 and RUV6000 node property dialogs with their span
            // board, mother-board, resource, signal and fibre board dialogs are there;
            // of the RUV1000 and RUV300 ones the node, mother-board, common
            // and span board dialogs.
            const bool chassis = ((entry == M::EntrySignalingConfig || entry == M::EntryFiberConfig) &&
                                  !isSmall(type)) ||
                                 entry == M::EntryTrunkConfig || entry == M::EntryDspXoipConfig ||
                                 entry == M::EntryProperty || entry == M::EntryMotherBoardConfig;
            // The Scheme submenu with its four dialogs is there for every node.
            const bool scheme = entry == M::EntryScheme || entry == M::EntryPriLoopBackE1 ||
                                entry == M::EntryPriE1 || entry == M::EntrySs7LoopBackE1 || entry == M::EntrySs7E1;
            // Lists what a popup has to enable for an inactive, working node. Deactivate is left
            // out because the node is inactive. An entry missing from this list is expected to be
            // off, so one that gains its dialog has to be added here.
            const bool expected = entry == M::EntryActivate || entry == M::EntryDelete || entry == M::EntryReset ||
                                  entry == M::EntryWatchAllSpan || entry == M::EntryResetComponents ||
                                  entry == M::EntrySetConnectIp || entry == M::EntryWatchAllCic ||
                                  entry == M::EntryUpgradeFirmware ||
                                  entry == M::EntryBatchCicGroup || entry == M::EntryGetAllBoardInfo ||
                                  entry == M::EntrySetNodeParameter || entry == M::EntryStopBoards ||
                                  entry == M::EntryNet2Gateway || chassis || scheme;
            EXPECT_EQ(a->isEnabled(), expected) << "type " << type << " entry " << e;
        }

        // Marking an entry available lets the popup enable it.
        menu->setEntryAvailable(M::EntryUpgradeFirmware, true);
        // setEntryAvailable is followed by applyPopupStates each time, because the enabled state
        // is checked as a popup leaves it and not as the setter leaves it.
        menu->applyPopupStates();
        EXPECT_TRUE(menu->action(M::EntryUpgradeFirmware)->isEnabled());
        // And marking it unavailable keeps it off at every popup.
        menu->setEntryAvailable(M::EntryStopBoards, false);
        menu->applyPopupStates();
        EXPECT_FALSE(menu->action(M::EntryStopBoards)->isEnabled());
        menu->setEntryAvailable(M::EntryStopBoards, true);
    }
}

// Compares against an empty key sequence for all other entries, so a shortcut slipped into any
// menu fails here. The ampersands in the texts are mnemonics, which work inside an open menu and
// do not show up in shortcut().
TEST_F(NodeMenuTest, OnlyTheRuv1000PriE1EntryHasAShortcutWithoutTranslation)
{
    for (RUVMODULETYPE type : kNodeTypes) {
        const M *menu = menuFor(type);
        for (int e = 0; e < M::EntryCount; ++e) {
            const QAction *a = menu->action(M::Entry(e));
            if (!a)
                continue;
            // The small family covers both RUV1000 and RUV300, so the entry of the RUV300 menu is
            // expected to carry the key "C" as well.
            const QKeySequence expected = isSmall(type) && e == M::EntryPriE1 ? QKeySequence(QStringLiteral("C"))
                                                                              : QKeySequence();
            EXPECT_EQ(a->shortcut(), expected) << "type " << type << " entry " << e;
        }
        EXPECT_EQ(menu->action(M::EntryDeactivate)->text(),
                  isSmall(type) ? QStringLiteral("Deacti&ve") : QStringLiteral("Deacti&vate"));
        EXPECT_EQ(menu->schemeMenu()->title(), QStringLiteral("Sc&heme"));
    }
}

// ---- the view's paths ------------------------------------------------------------------------

TEST_F(NodeMenuTest, DoubleClickReachesOnlyTheMenuOfTheIconsType)
{
    // One spy for each menu, in the order of kNodeTypes. Watching all four at once shows that a
    // double-click reaches the right menu and also that the other three stay silent.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (RUVMODULETYPE type : kNodeTypes)
        spies.push_back(std::make_unique<QSignalSpy>(menuFor(type), &M::nodePropertyWanted));
    int number = 0;
    qreal x = 150;
    for (RUVMODULETYPE type : kNodeTypes) {
        RuvResourceModule *item = addNode(type, number, QStringLiteral("10.2.2.2"), QPointF(x, 250));
        // The icons stand at x = 150, 270, 390 and 510, so that each click point belongs to one
        // icon although the earlier ones stay in the scene.
        x += 120;
        const QPoint at = krig::viewPointOn(view, item);
        // Follows the sequence Qt delivers for a real double-click: press, release, then the
        // double-click event in place of the second press.
        krig::sendMouse(view.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        krig::sendMouse(view.viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        krig::sendMouse(view.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        ASSERT_EQ(view.currentModule(), item);
        for (std::size_t k = 0; k < spies.size(); ++k) {
            const bool own = kNodeTypes[k] == type;
            ASSERT_EQ(spies[k]->count(), own ? 1 : 0) << "icon type " << type << ", menu of type " << kNodeTypes[k];
            if (own) {
                // The signal carries the node number first and the module type second. Both are
                // compared because a menu could emit the signal with the values of an earlier
                // selection.
                EXPECT_EQ(spies[k]->at(0).at(0).toInt(), number);
                EXPECT_EQ(spies[k]->at(0).at(1).value<RUVMODULETYPE>(), type);
            }
            // Starts the counts again at zero, so that the next type also expects exactly one
            // emission from its own menu and none from the others.
            spies[k]->clear();
        }
        ++number;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Calls the property slot directly on two menus while a RUV4000 is current, a state that clicks do
// not produce. Two calls and a single box mean that one of the menus reports the mismatch and the
// other stays silent, and neither may ask for a property dialog.
TEST_F(NodeMenuTest, Ruv1000PropertyOnAnotherTypeSaysSoOnce)
{
    RuvResourceModule *item = addNode(RUV_MODULE_RUV4000, 1);
    makeCurrent(item);
    QSignalSpy wanted1000(view.ruv1000Menu(), &M::nodePropertyWanted);
    QSignalSpy wanted300(view.ruv300Menu(), &M::nodePropertyWanted);
    view.ruv1000Menu()->resourceModuleProperty(true);
    view.ruv300Menu()->resourceModuleProperty(true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Node Type:3 Error!"));
    EXPECT_EQ(wanted1000.count() + wanted300.count(), 0);
}

// Visibility is checked directly after the release has been delivered, so the menu must be shown
// without a blocking loop. A menu run with exec() would keep sendMouse from returning.
TEST_F(NodeMenuTest, RightButtonReleasePopsUpTheMenuOfTheType)
{
    int number = 0;
    qreal x = 150;
    for (RUVMODULETYPE type : kNodeTypes) {
        RuvResourceModule *item = addNode(type, number++, QStringLiteral("10.2.2.2"), QPointF(x, 250));
        x += 120;
        const QPoint at = krig::viewPointOn(view, item);
        krig::sendMouse(view.viewport(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        krig::sendMouse(view.viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        EXPECT_EQ(view.currentModule(), item);
        for (RUVMODULETYPE other : kNodeTypes)
            EXPECT_EQ(menuFor(other)->isVisible(), other == type) << "icon " << type << ", menu " << other;
        // A menu left open would still count as visible when the next type expects every menu but
        // its own to be hidden, and as an open popup it could take the next click.
        menuFor(type)->hide();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Follows the Delete key through both of its ends: the view refuses an active node itself, and for
// an inactive one it hands over to the menu of the type, which asks.
TEST_F(NodeMenuTest, DeleteKeyRefusesActiveNodesAndAsksForInactiveOnes)
{
    // Indexed by type - RUV_MODULE_RUV6000, so the order has to follow the enum values. The
    // RUV4000 gives index 1 and number 1, and the expected text then contains "delete
    // RUV4000[1]failure!".
    const char *const names[] = {"RUV6000", "RUV4000", "RUV1000", "RUV300"};
    int number = 0;
    for (RUVMODULETYPE type : kNodeTypes) {
        RuvResourceModule *item = addNode(type, number);
        const int count = view.moduleList().size();

        // Active: the view's own refusal, nothing deleted, selection kept.
        setFlags(item, true, false, false);
        // Neither working nor boot failure is set, so the refusal depends on the active flag
        // alone.
        makeCurrent(item);
        boxes.shown.clear();
        releaseKey(Qt::Key_Delete);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("Error\uFF1Adelete %1[%2]failure! Because Device may be activated")
                      .arg(QLatin1String(names[type - RUV_MODULE_RUV6000]))
                      .arg(number));
        EXPECT_EQ(view.currentModule(), item);
        EXPECT_EQ(view.moduleList().size(), count);

        // Inactive: the menu's question (answered Cancel), then no selection.
        setFlags(item, false, false, false);
        // The question is cancelled, so the icon has to stay in the module list. The selection is
        // dropped all the same, which differs from the refusal above, where the item stays
        // current.
        boxes.shown.clear();
        boxes.answer = QMessageBox::Cancel;
        releaseKey(Qt::Key_Delete);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
        EXPECT_EQ(boxes.shown[0].text, textsOf(type).askDelete);
        EXPECT_EQ(view.currentModule(), nullptr);
        EXPECT_EQ(view.currentLine(), nullptr);
        EXPECT_TRUE(view.moduleList().contains(item));
        boxes.answer = QMessageBox::Ok;
        ++number;
    }

    // PRD and M3GC units are refused the same way while active.
    for (RUVMODULETYPE type : {RUV_MODULE_PRD, RUV_MODULE_M3GC}) {
        // Number 7 is fixed in the expected text below and lies outside the 0 to 3 used by the
        // nodes above.
        RuvResourceModule *item = addNode(type, 7);
        setFlags(item, true, false, false);
        makeCurrent(item);
        boxes.shown.clear();
        releaseKey(Qt::Key_Delete);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("Error\uFF1Adelete %1[7]failure! Because Device may be activated")
                      .arg(type == RUV_MODULE_PRD ? QLatin1String("RUVPRD") : QLatin1String("RUVM3GC")));
        EXPECT_TRUE(view.moduleList().contains(item));
    }

    // Only the MC selected: nothing at all.
    view.setCurrentModule(view.mcItem());
    // The MC icon has no line of its own to select, so the current line is cleared by hand. It
    // could otherwise still be the one of the M3GC unit.
    view.setCurrentLine(nullptr);
    boxes.shown.clear();
    releaseKey(Qt::Key_Delete);
    EXPECT_TRUE(boxes.shown.empty());
}

// Needs no node in the view. Both key releases are sent before the count is checked, so a single
// box shows that Control+G asks and that G alone does nothing.
TEST_F(NodeMenuTest, CtrlGAsksAboutTheAllBoardReport)
{
    releaseKey(Qt::Key_G, Qt::ControlModifier);
    releaseKey(Qt::Key_G);  // without Control: nothing
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Warning:  Getting all board info! Do you continue?"));
}

// ---- items that vanish while a question is open -------------------------------------------------

// The device model with its pollers stopped: the test writes its records.
class NodeMenuSyncTest : public NodeMenuTest {
protected:
    // The pollers are stopped first, since they could overwrite the records a test puts in place.
    // The manager is handed to the view before the base SetUp reports the link as up, so the view
    // already has its model at that moment.
    void SetUp() override
    {
        ASSERT_TRUE(manager.stopThreads());
        view.setDevManager(&manager);
        NodeMenuTest::SetUp();
    }

    // Writes one node into the model the way a poll would leave it. The node record and the board
    // table have separate mutexes, and the inner block releases the first before the second is
    // taken, so the two are never held together here.
    void setNode(int n, bool exist, unsigned char mcType, unsigned char st)
    {
        {
            QMutexLocker lock(&manager.nodeInfo->recordsMutex);
            MODULE_INFO &rec = manager.nodeInfo->nodes[n];
            rec.exist = exist ? 1 : 0;
            rec.type = mcType;
            rec.st = st;
            // The address is the same for every node and returns in the failure text that the
            // deactivate case expects.
            std::snprintf(rec.ip, sizeof rec.ip, "%s", "192.168.1.9");
        }
        QMutexLocker lock(&manager.nodeInfo->boardInfo->tablesMutex);
        manager.nodeInfo->boardInfo->tables[n].exist = exist ? 1 : 0;
        manager.nodeInfo->boardInfo->tables[n].mbStatus = 4;
    }

    // Finds the icon of a node number, or null when there is none. The type is tested first,
    // because PRD and M3GC units are numbered too and could carry the same number.
    RuvResourceModule *nodeItem(int n) const
    {
        for (RuvResourceModule *item : view.moduleList())
            if (isNodeModuleType(item->moduleType()) && item->nodeNo() == n)
                return item;
        return nullptr;
    }

    CRuvDevManager manager;
};

// The menu holds an item when it asks, and that item can be removed before the answer comes. For
// four types and three actions this checks that nothing goes on with the removed item and that no
// reset is registered for it.
TEST_F(NodeMenuSyncTest, ItemRemovedBySynchronisationDuringTheQuestion)
{
    struct Case {
        const char *name;
        M::Entry entry;
    };
    const Case cases[] = {{"deactivate", M::EntryDeactivate}, {"delete", M::EntryDelete}, {"reset", M::EntryReset}};
    const size_t resetsBefore = resetMotherBoardInfoList().size();
    for (RUVMODULETYPE type : kNodeTypes) {
        // The records hold the MC's own number for a node type, which has to be converted from the
        // view's enum for the synchronisation to create the right icon.
        const int mcType = mcNodeTypeOfModule(type);
        for (const Case &c : cases) {
            const int n = 4;
            setNode(n, true, static_cast<unsigned char>(mcType), c.entry == M::EntryDelete ? 0 : 2);
            // The icon is created by the synchronisation from the record and not with addNode, so
            // a later pass also removes it once the record says the node is gone.
            view.updateRuvModuleState();
            RuvResourceModule *item = nodeItem(n);
            ASSERT_NE(item, nullptr) << c.name;
            makeCurrent(item);
            boxes.shown.clear();
            // The 1-second pass runs inside the question and finds the node gone.
            boxes.onBox = [&] {
                setNode(n, false, 0, 0);
                view.updateRuvModuleState();
            };
            // QAction::trigger() does nothing on a disabled action. Enabling it by hand makes sure
            // that the handler runs whatever the last popup or action left behind.
            menuFor(type)->action(c.entry)->setEnabled(true);
            menuFor(type)->action(c.entry)->trigger();
            // Taken off before the next round puts the node back, so that no later box removes it
            // again. From here on item points to a removed icon, which is why the checks below
            // search by number instead.
            boxes.onBox = nullptr;

            // No call reached Telvord (which would fail here with the link's
            // reason), and the view has no dangling current item. A deactivate
            // says why it sent nothing.
            if (c.entry == M::EntryDeactivate) {
                // The first box is the question and the second the report that the node was no
                // longer there. Delete and reset end silently after their question.
                ASSERT_EQ(boxes.shown.size(), 2u) << c.name << " type " << type;
                EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
                EXPECT_TRUE(boxes.shown.back().text.startsWith(
                    QStringLiteral("Error: deactive node:[4] ip:[192.168.1.9] failed [Reason: node 4 ")))
                    << boxes.shown.back().text.toStdString();
            } else {
                EXPECT_EQ(boxes.shown.size(), 1u) << c.name << " type " << type;
            }
            EXPECT_EQ(nodeItem(n), nullptr) << c.name;
            EXPECT_EQ(view.currentModule(), nullptr) << c.name;
            EXPECT_EQ(view.currentLine(), nullptr) << c.name;
            // Every unit but the MC has one line to it, so the lines number one less than the
            // modules. A line left over from the removed node would break this.
            EXPECT_EQ(view.lineList().size(), view.moduleList().size() - 1) << c.name;
        }
    }
    EXPECT_EQ(resetMotherBoardInfoList().size(), resetsBefore);
}

// ---- the state actions against the stand-in MC --------------------------------------------------

class NodeMenuMcTest : public NodeMenuTest {
protected:
    void SetUp() override
    {
        NodeMenuTest::SetUp();
        krig::McRig::useFreshLogDir("nodemenu");
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        // The calls need a registered link: wait for its event.
        ASSERT_TRUE(krig::waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; }));
    }
    void TearDown() override { OAM_Api_Uninit(); }

    // The demo node of the model (0 RUV6000, 1 RUV4000, 2 RUV1000, 3 RUV300).
    static int demoNumber(RUVMODULETYPE type) { return type - RUV_MODULE_RUV6000; }
    // Dereferences the optional that node() returns, so it may be called just for a node the model
    // still has. Tests that delete nodes have to read the address beforehand.
    QString demoIp(int n) { return QString::fromStdString(rig.mc.network().node(uint8_t(n))->ip); }

    size_t received(uint16_t mt) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return rig.mc.recorder().count(match);
    }

    krig::McRig rig;
};

TEST_F(NodeMenuMcTest, StateActionsAcceptedChangeMcViewAndEntries)
{
    for (RUVMODULETYPE type : kNodeTypes) {
        const int n = demoNumber(type);
        M *menu = menuFor(type);
        // Puts the model's node into the deactivated state, so that the activate below has
        // something to change and its effect can be read back from the model.
        ASSERT_TRUE(rig.mc.network().setNodeState(uint8_t(n), mcsim::kNodeDeactivated));
        RuvResourceModule *item = addNode(type, n, demoIp(n));
        makeCurrent(item);
        boxes.shown.clear();

        // Activate: a popup over an inactive, not working node leaves Reset off.
        setFlags(item, false, false, false);
        menu->applyPopupStates();
        ASSERT_FALSE(menu->action(M::EntryReset)->isEnabled());
        setFlags(item, false, true, false);  // the board starts working meanwhile
        item->setInactive();
        // No popup is applied between here and the checks, so every change of an entry comes from
        // the action itself. Reset was off before, and a RUV6000 has to switch it on while a
        // RUV300 leaves it off.
        menu->action(M::EntryActivate)->trigger();
        EXPECT_EQ(rig.mc.network().node(uint8_t(n))->state, mcsim::kNodeActive) << type;
        EXPECT_TRUE(item->isActive());
        EXPECT_EQ(krig::penOf(item), kMenuGreen);
        EXPECT_FALSE(menu->action(M::EntryActivate)->isEnabled());
        EXPECT_TRUE(menu->action(M::EntryDeactivate)->isEnabled());
        EXPECT_FALSE(menu->action(M::EntryDelete)->isEnabled());
        // Reset follows a working node on RUV4000/6000 only.
        EXPECT_EQ(menu->action(M::EntryReset)->isEnabled(), !isSmall(type)) << type;
        EXPECT_TRUE(boxes.shown.empty());

        // Deactivate: asked, then grey; Reset off on RUV4000/6000, kept otherwise.
        menu->applyPopupStates();  // active and working: Reset on
        menu->action(M::EntryDeactivate)->trigger();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, textsOf(type).askDeactivate);
        EXPECT_EQ(rig.mc.network().node(uint8_t(n))->state, mcsim::kNodeDeactivated) << type;
        EXPECT_FALSE(item->isActive());
        EXPECT_EQ(krig::penOf(item), kMenuGrey);
        EXPECT_FALSE(menu->action(M::EntryDeactivate)->isEnabled());
        EXPECT_TRUE(menu->action(M::EntryActivate)->isEnabled());
        EXPECT_TRUE(menu->action(M::EntryDelete)->isEnabled());
        // Reset was on before the deactivate for all types. The two large nodes switch it off with
        // the node, and the small ones leave it for the next popup to decide.
        EXPECT_EQ(menu->action(M::EntryReset)->isEnabled(), isSmall(type)) << type;

        // Delete: asked, then the icon and its line are gone and nothing is current.
        RuvResLineItem *line = item->lines().first();
        // The line was fetched while the item still existed. After the delete, item and line are
        // used just as addresses to search for in the lists and must not be dereferenced.
        boxes.shown.clear();
        menu->action(M::EntryDelete)->trigger();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, textsOf(type).askDelete);
        EXPECT_FALSE(rig.mc.network().node(uint8_t(n)).has_value()) << type;
        EXPECT_FALSE(view.moduleList().contains(item));
        EXPECT_FALSE(view.lineList().contains(line));
        EXPECT_FALSE(view.mcItem()->lines().contains(line));
        EXPECT_EQ(view.currentModule(), nullptr);
        EXPECT_EQ(view.currentLine(), nullptr);
        // The entries are back in the state they have after construction: Deactivate on, Activate
        // and Delete off.
        EXPECT_FALSE(menu->action(M::EntryActivate)->isEnabled());
        EXPECT_TRUE(menu->action(M::EntryDeactivate)->isEnabled());
        EXPECT_FALSE(menu->action(M::EntryDelete)->isEnabled());
    }
}

TEST_F(NodeMenuMcTest, ResetAcceptedIsRegisteredAndReported)
{
    for (RUVMODULETYPE type : kNodeTypes) {
        const int n = demoNumber(type);
        RuvResourceModule *item = addNode(type, n, demoIp(n));
        makeCurrent(item);
        boxes.shown.clear();
        // Taken anew for each type, because the registry keeps its entries from round to round.
        // The list grows by exactly one with each accepted reset.
        const auto before = resetMotherBoardInfoList().size();
        menuFor(type)->action(M::EntryReset)->trigger();
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].text, textsOf(type).askReset);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Info);
        EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Info: reset success !"));
        const auto after = resetMotherBoardInfoList();
        ASSERT_EQ(after.size(), before + 1);
        EXPECT_EQ(after.last()->node, n);
        // Comparing the whole vector shows in one step that the board was reset once and with the
        // value 0. A second request would make the vector longer.
        EXPECT_EQ(rig.mc.network().node(uint8_t(n))->mb.resets, std::vector<uint8_t>{0});
    }
    // The entries belong to the registry's context, which frees them as it goes.
    delete new RuvResetBoardContext;
    // The registry is reached through a free function and does not end with the fixture, so
    // emptying it keeps the four entries made above away from later tests.
    EXPECT_TRUE(resetMotherBoardInfoList().isEmpty());
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// The stand-in MC still applies a refused request to its own model; what
// counts is that the console changes nothing.
TEST_F(NodeMenuMcTest, StateActionsRefusedShowTheReasonAndChangeNothing)
{
    // Three scripts cover four actions, because activate and deactivate travel in the same message
    // type, kMtActiveNode.
    rig.mc.script({.mt = mcsim::kMtActiveNode, .ret = 3});
    rig.mc.script({.mt = mcsim::kMtDelNode, .ret = 3});
    rig.mc.script({.mt = mcsim::kMtMbResetHd, .ret = 3});
    struct Case {
        const char *name;
        M::Entry entry;
        bool active;           // the node's state before
        const char *failure;   // %1 number, %2 address, %3 reason
    };
    const Case cases[] = {
        {"activate", M::EntryActivate, false, "Error: active node:[%1] ip:[%2] failed [%3]!\n"},
        {"deactivate", M::EntryDeactivate, true, "Error: deactive node:[%1] ip:[%2] failed [%3]!\n"},
        {"delete", M::EntryDelete, false, "Error: delete node:[%1] ip:[%2] failed [%3]!\n"},
        {"reset", M::EntryReset, true, "Error: reset failure [%3]!"},
    };
    const auto resetsBefore = resetMotherBoardInfoList().size();
    for (RUVMODULETYPE type : kNodeTypes) {
        const int n = demoNumber(type);
        M *menu = menuFor(type);
        const QString ip = demoIp(n);
        RuvResourceModule *item = addNode(type, n, ip);
        makeCurrent(item);
        for (const Case &c : cases) {
            // The active flag is set to suit the action: a delete, for example, sends nothing for
            // an active node and would then show no reason at all.
            setFlags(item, c.active, false, false);
            menu->applyPopupStates();
            // The popup leaves Reset off for a node that is not working, and trigger() would then
            // do nothing. The snapshot is taken after this line, so the forced state is part of
            // what must stay unchanged.
            menu->action(c.entry)->setEnabled(true);
            const std::vector<bool> states = statesOf(menu);
            const QColor pen = krig::penOf(item);
            const int count = view.moduleList().size();
            boxes.shown.clear();
            menu->action(c.entry)->trigger();

            // Uses replace() and not arg(), because the reset text contains %3 alone. arg() fills
            // the lowest marker that is left and would put the node number where the reason
            // belongs.
            const QString expected = QString::fromLatin1(c.failure)
                                         .replace(QLatin1String("%1"), QString::number(n))
                                         .replace(QLatin1String("%2"), ip)
                                         .replace(QLatin1String("%3"), errorText(OAM_sr_lasterr()));
            // Stops here when no box was shown, as back() on an empty list is undefined. The last
            // box is the one checked, since activate reports at once while the other actions ask
            // first.
            ASSERT_FALSE(boxes.shown.empty()) << c.name;
            EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error) << c.name;
            EXPECT_EQ(boxes.shown.back().text, expected) << c.name << " type " << type;
            // An error code other than zero shows that the box reports a failed call and not a
            // check made on the console side.
            EXPECT_NE(OAM_sr_lasterr(), 0) << c.name;
            EXPECT_EQ(item->isActive(), c.active) << c.name;
            EXPECT_EQ(krig::penOf(item), pen) << c.name;
            EXPECT_EQ(statesOf(menu), states) << c.name;
            EXPECT_EQ(view.moduleList().size(), count) << c.name;
            // A refused delete keeps the node selected, so the operator can try again or choose
            // another action.
            EXPECT_EQ(view.currentModule(), item) << c.name;
        }
    }
    EXPECT_EQ(resetMotherBoardInfoList().size(), resetsBefore);
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

TEST_F(NodeMenuMcTest, CancelOrAnActiveNodeCallsNothing)
{
    for (RUVMODULETYPE type : kNodeTypes) {
        const int n = demoNumber(type);
        M *menu = menuFor(type);
        RuvResourceModule *item = addNode(type, n, demoIp(n));
        makeCurrent(item);
        boxes.answer = QMessageBox::Cancel;
        for (M::Entry entry : {M::EntryDeactivate, M::EntryDelete, M::EntryReset}) {
            // The node is inactive for the delete and active for the others, so each action would
            // go on if it were confirmed. The answer Cancel is then the one thing that stops it.
            setFlags(item, entry != M::EntryDelete, true, false);
            menu->action(entry)->setEnabled(true);
            boxes.shown.clear();
            menu->action(entry)->trigger();
            EXPECT_EQ(boxes.shown.size(), 1u) << entry;  // the question only
        }
        // Delete confirmed for an active node: silent, nothing sent.
        boxes.answer = QMessageBox::Ok;
        setFlags(item, true, true, false);
        boxes.shown.clear();
        menu->action(M::EntryDelete)->setEnabled(true);
        menu->action(M::EntryDelete)->trigger();
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(view.moduleList().contains(item));
        EXPECT_TRUE(item->isActive());
    }
    // This message type carries deactivate as well as activate, so the count covers the cancelled
    // deactivates.
    EXPECT_EQ(received(mcsim::kMtActiveNode), 0u);
    EXPECT_EQ(received(mcsim::kMtDelNode), 0u);
    EXPECT_EQ(received(mcsim::kMtMbResetHd), 0u);
    EXPECT_EQ(rig.mc.network().nodes().size(), 4u);
}


// Watch All Span Status: one window per node and menu, made on first use,
// kept across closing and shown again at its place.
TEST_F(NodeMenuTest, WatchAllSpanStatusKeepsOneWindowPerNode)
{
    QWidget hiddenParent;
    // The windows get a parent that is never shown. It is a local of this test, so it has to be
    // withdrawn again before the function ends.
    setMainWindowParent(&hiddenParent);
    for (RUVMODULETYPE type : kNodeTypes) {
        SCOPED_TRACE(type);
        M *menu = menuFor(type);
        RuvResourceModule *first = addNode(type, 1, QStringLiteral("10.2.2.1"), QPointF(100, 100));
        RuvResourceModule *second = addNode(type, 2, QStringLiteral("10.2.2.2"), QPointF(300, 300));
        ASSERT_TRUE(first && second);
        // Looking up a window must not create one. As numbers 1 and 2 are used again for each
        // type, null here also shows that a menu does not see the windows of another menu.
        EXPECT_EQ(menu->watchAllSpanStatusDialog(1), nullptr);

        makeCurrent(first);
        menu->action(M::EntryWatchAllSpan)->trigger();
        Ruv4000WatchAllSpanStatusDialog *dlg = menu->watchAllSpanStatusDialog(1);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->nodeNo(), 1);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->pos(), QPoint(200, 120));

        dlg->close();
        // Moves the closed window away, so that the position check after the second use fails
        // unless the menu places it anew.
        dlg->move(10, 10);
        menu->action(M::EntryWatchAllSpan)->trigger();
        // The same pointer means that closing hides the window and does not delete it, which is
        // why dlg can still be used after close().
        EXPECT_EQ(menu->watchAllSpanStatusDialog(1), dlg);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->pos(), QPoint(200, 120));

        makeCurrent(second);
        menu->action(M::EntryWatchAllSpan)->trigger();
        ASSERT_NE(menu->watchAllSpanStatusDialog(2), nullptr);
        EXPECT_NE(menu->watchAllSpanStatusDialog(2), dlg);
        EXPECT_EQ(menu->watchAllSpanStatusDialog(2)->nodeNo(), 2);
        // Takes the two nodes out of the view, because the next type adds numbers 1 and 2 again at
        // the same places.
        view.removePixmapFromPixmapItem(first);
        view.removePixmapFromPixmapItem(second);
    }
    // hiddenParent goes out of scope here, and later tests must not be left with a pointer to it.
    setMainWindowParent(nullptr);
}

// The CIC group watch: one per node and menu, kept across closing and shown
// again at its place; the batch file window: one per node while open, gone
// when closed, its "Detail>>>" raising the node's watch of the same menu.
TEST_F(NodeMenuTest, CicGroupWatchAndBatchWindowsAreKeptPerNode)
{
    QWidget hiddenParent;
    setMainWindowParent(&hiddenParent);
    // Index 0 is the text of the large nodes and index 1 that of the small ones. They differ in
    // the place of the mnemonic and in the singular "Group".
    const QString watchTexts[] = {"Wat&ch All CIC Groups Status...", "Watch All &CIC Group Status..."};
    for (RUVMODULETYPE type : kNodeTypes) {
        SCOPED_TRACE(type);
        M *menu = menuFor(type);
        EXPECT_EQ(menu->action(M::EntryWatchAllCic)->text(), watchTexts[isSmall(type) ? 1 : 0]);
        EXPECT_EQ(menu->action(M::EntryBatchCicGroup)->text(), "&Batch Circuit Group Config...");
        RuvResourceModule *first = addNode(type, 1, QStringLiteral("10.2.2.1"), QPointF(100, 100));
        RuvResourceModule *second = addNode(type, 2, QStringLiteral("10.2.2.2"), QPointF(300, 300));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(menu->watchAllCicGroupWidget(1), nullptr);

        makeCurrent(first);
        menu->action(M::EntryWatchAllCic)->trigger();
        RuvSS7BrdSignalStackWatchAllCICGroupWidget *watch = menu->watchAllCicGroupWidget(1);
        ASSERT_NE(watch, nullptr);
        EXPECT_EQ(watch->nodeNo(), 1);
        EXPECT_TRUE(watch->isVisible());
        EXPECT_EQ(watch->pos(), QPoint(200, 120));
        watch->close();
        watch->move(10, 10);
        // Minimised as well as moved, so the next use has to restore the window and not merely
        // show it.
        watch->setWindowState(Qt::WindowMinimized);
        menu->action(M::EntryWatchAllCic)->trigger();
        EXPECT_EQ(menu->watchAllCicGroupWidget(1), watch);
        EXPECT_TRUE(watch->isVisible());
        EXPECT_EQ(watch->windowState(), Qt::WindowNoState);
        EXPECT_EQ(watch->pos(), QPoint(200, 120));

        // The batch window of node 2; its Detail>>> raises node 2's watch.
        makeCurrent(second);
        menu->action(M::EntryBatchCicGroup)->trigger();
        RuvSS7BatchConfigCicGrp *batch = menu->batchCicGroupDlg(2);
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->nodeNo(), 2);
        EXPECT_TRUE(batch->isVisible());
        // A second use while the window is open has to find the same window and not open another
        // for the node.
        menu->action(M::EntryBatchCicGroup)->trigger();
        EXPECT_EQ(menu->batchCicGroupDlg(2), batch);
        // Opening the batch window creates no watch by itself, so the watch found after
        // showDetailSlot() is the work of that slot.
        EXPECT_EQ(menu->watchAllCicGroupWidget(2), nullptr);
        batch->showDetailSlot();
        RuvSS7BrdSignalStackWatchAllCICGroupWidget *watch2 = menu->watchAllCicGroupWidget(2);
        ASSERT_NE(watch2, nullptr);
        EXPECT_NE(watch2, watch);
        EXPECT_TRUE(watch2->isVisible());
        // Closes the watch but not the batch window. The slot then has to bring back the same
        // watch object, just as the menu entry does.
        watch2->close();
        batch->showDetailSlot();
        EXPECT_EQ(menu->watchAllCicGroupWidget(2), watch2);
        EXPECT_TRUE(watch2->isVisible());

        // Closed, the batch window goes; the next use makes a new one.
        QPointer<RuvSS7BatchConfigCicGrp> gone(batch);
        batch->close();
        // The menu forgets the window at once, while the object itself may be deleted a little
        // later from the event loop. That is why the next check waits and this one does not.
        EXPECT_EQ(menu->batchCicGroupDlg(2), nullptr);
        EXPECT_TRUE(krig::waitFor([&] { return gone.isNull(); }));
        menu->action(M::EntryBatchCicGroup)->trigger();
        ASSERT_NE(menu->batchCicGroupDlg(2), nullptr);
        // Closes the new batch window and both watches, so that no window of this type stays open
        // when the nodes are removed and the next type begins.
        menu->batchCicGroupDlg(2)->close();
        watch->close();
        watch2->close();
        view.removePixmapFromPixmapItem(first);
        view.removePixmapFromPixmapItem(second);
    }
    setMainWindowParent(nullptr);
}

}  // namespace
