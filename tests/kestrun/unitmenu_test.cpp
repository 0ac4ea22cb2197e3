// The PRD, M3GC and MC context menus (entry states, activate, deactivate and
// delete against the stand-in MC) and the keeper of per-node windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

#include <telvord.h>

#include "mc_model.h"
#include "mc_rig.h"
#include "network.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "topology/ruvmenudialogkeeper.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"
#include "topology/ruvunitcontextmenu.h"
#include "units/m3gcpropertydlg.h"
#include "units/prdpropertydlg.h"
#include "workview_rig.h"

namespace {

// Expected pen colours of a unit's icon: green when the unit is active and working, red when it is
// active but not working, grey when it is deactivated, whatever its working flag says.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kGrey(192, 192, 192);

// ---- menus against the stand-in MC ----------------------------------------------

// A view with the MC icon, Telvord connected to the stand-in MC and the
// device model's pollers stopped, so only the test changes the icons.
class UnitMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        krig::McRig::useFreshLogDir("unitmenu");
        scene.setSceneRect(0, 0, 1000, 800);
        view.resize(800, 600);
        view.setMcIp(QString::fromLatin1(rig.host()));
        view.setMcPort(rig.port());
        manager.setMcAddress(rig.host(), rig.port());
        ASSERT_EQ(manager.connectToMc(1), 1);
        ASSERT_TRUE(manager.stopThreads());
        // The link is usable once a plain read goes through.
        ASSERT_TRUE(krig::waitFor([] {
            int32_t count = 0;
            // Only the return code counts; the units read are thrown away. The buffer has room for
            // OAM_MAX_UNITS entries so that a full answer has somewhere to go.
            std::vector<I_PRD_INFO> units(OAM_MAX_UNITS);
            return OAM_mc_getallprd(&count, units.data(), 0) == 0;
        }));
        view.setDevManager(&manager);
        view.sarnik_mc_link_ok();
        ASSERT_NE(view.mcItem(), nullptr);
        prdMenu = new RuvPrdContextMenu(&view);
        m3gcMenu = new RuvM3gcContextMenu(&view);
        mcMenu = new RuvMcContextMenu(&view);
    }
    // gtest runs this even when SetUp stopped at a failed ASSERT, so the disconnect is also
    // reached after a failed or half-finished connect.
    void TearDown() override { manager.disconnectFromMc(); }

    RuvUnitContextMenu *menuOf(bool prd) const
    {
        // The two branches have unrelated pointer types, so one is cast to the shared base and the
        // other then converts by itself.
        return prd ? static_cast<RuvUnitContextMenu *>(prdMenu) : m3gcMenu;
    }
    static mcsim::UnitKind kindOf(bool prd) { return prd ? mcsim::UnitKind::Prd : mcsim::UnitKind::M3gc; }

    // A unit icon (current module) with the given flags; the stand-in MC
    // knows the unit too unless inMc is false.
    RuvResourceModule *placeUnit(bool prd, int number, bool active, bool working, bool inMc = true)
    {
        // The number becomes the last part of the address, so unit 9 gets 10.0.0.9. Tests that
        // compare message texts rely on this. It must therefore stay a valid octet, which also
        // keeps it within the uint8_t used for the MC's unit below.
        const QString ip = QStringLiteral("10.0.0.%1").arg(number);
        if (inMc) {
            mcsim::Unit unit;
            unit.number = static_cast<uint8_t>(number);
            unit.state = active ? mcsim::kNodeActive : mcsim::kNodeDeactivated;
            unit.ip = ip.toStdString();
            unit.port = 7000;
            EXPECT_TRUE(rig.mc.network().putUnit(kindOf(prd), unit));
        }
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        const QString image = prd ? QStringLiteral(":/images/prd_active.bmp") : QStringLiteral(":/images/m3gc_active.bmp");
        // On success the view keeps the line together with the icon; when the call returns false
        // the line still belongs to this function and is deleted here.
        if (!view.addModuleItem(&item, line, prd ? RUV_MODULE_PRD : RUV_MODULE_M3GC, image, 10, view.takeFreePosition(),
                                number, ip, 7000)) {
            delete line;
            ADD_FAILURE() << "unit " << number << " not placed";
            return nullptr;
        }
        item->setWorking(working);
        if (active)
            item->setActive();
        else
            item->setInactive();
        // The menu slots take no unit as argument and work on the view's current module, so the
        // unit placed last is the one the next slot call acts on.
        view.setCurrentModule(item);
        view.setCurrentLine(line);
        return item;
    }

    std::optional<mcsim::Unit> mcUnit(bool prd, int number)
    {
        const auto units = prd ? rig.mc.network().prds() : rig.mc.network().m3gcs();
        for (const mcsim::Unit &unit : units)
            if (unit.number == number)
                return unit;
        return std::nullopt;
    }

    // Enabled states of the three entries that depend on whether the unit is active. Property is
    // left out because it follows a different rule and is checked by itself. The defaulted
    // comparison lets a test check all three at once.
    struct Entries {
        bool active, deactive, remove;
        bool operator==(const Entries &) const = default;
    };
    static Entries entriesOf(const RuvUnitContextMenu *menu)
    {
        return {menu->activeAction()->isEnabled(), menu->deactiveAction()->isEnabled(),
                menu->deleteAction()->isEnabled()};
    }

    krig::McRig rig;
    // Records the message boxes and answers them. Tests that leave the answer alone get the
    // question accepted. Tests clear the list just before the slot call, so index 0 is the
    // question and index 1 the outcome.
    krig::BoxRecorder boxes;
    CRuvDevManager manager;
    RuvResWorkViewScene scene;
    RuvResWorkView view{&scene, nullptr};
    // Children of the view, which deletes them.
    RuvPrdContextMenu *prdMenu = nullptr;
    RuvM3gcContextMenu *m3gcMenu = nullptr;
    RuvMcContextMenu *mcMenu = nullptr;
};

TEST_F(UnitMenuTest, EntriesInOrderWithTheirStatesAfterConstruction)
{
    struct Row {
        QMenu *menu;
        std::vector<const char *> texts;  // "" is a separator
    };
    const Row rows[] = {
        {prdMenu, {"&Property", "&Active", "D&eactive", "&Delete"}},
        {m3gcMenu, {"&Property", "", "&Active", "D&eactive", "&Delete"}},
        {mcMenu, {"&Property"}},
    };
    for (const Row &row : rows) {
        const QList<QAction *> actions = row.menu->actions();
        // This has to be an ASSERT: the loop below uses the action's index to read the expected
        // texts, and a menu with more entries than the row would read past the end.
        ASSERT_EQ(actions.size(), static_cast<int>(row.texts.size())) << row.menu->metaObject()->className();
        for (int i = 0; i < actions.size(); ++i) {
            const QString want = QString::fromLatin1(row.texts[i]);
            EXPECT_EQ(actions[i]->isSeparator(), want.isEmpty());
            EXPECT_EQ(actions[i]->text(), want);
        }
    }
    // Before any unit is chosen the entries stand as they do for an active unit: only Deactive is
    // enabled. An accepted delete brings them back to this same state.
    for (RuvUnitContextMenu *menu : {menuOf(true), menuOf(false)})
        EXPECT_EQ(entriesOf(menu), (Entries{false, true, false})) << menu->metaObject()->className();
    // Every menu has its property dialog.
    EXPECT_TRUE(prdMenu->propertyAction()->isEnabled());
    EXPECT_TRUE(m3gcMenu->propertyAction()->isEnabled());
    EXPECT_TRUE(mcMenu->propertyAction()->isEnabled());
}

// The three entries follow the active flag alone, while the working flag matters only to the
// M3GC's Property entry. All four flag combinations are tried for both kinds, so a mix-up of the
// two flags would show in the mixed rows.
TEST_F(UnitMenuTest, EntriesAtPopupFollowTheUnitsFlags)
{
    struct Case {
        bool active, working;
        Entries want;
    };
    const Case cases[] = {
        {true, true, {false, true, false}},
        {true, false, {false, true, false}},
        {false, true, {true, false, true}},
        {false, false, {true, false, true}},
    };
    int number = 1;
    for (bool prd : {true, false}) {
        for (const Case &c : cases) {
            // The MC is not told about these units, as updating the entries needs only the icon's
            // flags. The number runs on over both kinds, 1 to 4 for PRD and 5 to 8 for M3GC, so
            // each icon has its own address.
            placeUnit(prd, number++, c.active, c.working, false);
            RuvUnitContextMenu *menu = menuOf(prd);
            menu->updateEntries();
            EXPECT_EQ(entriesOf(menu), c.want) << (prd ? "PRD" : "M3GC") << " active " << c.active << " working "
                                               << c.working;
            // The M3GC sheet only while the unit works.
            EXPECT_EQ(menu->propertyAction()->isEnabled(), prd || c.working);
        }
    }
    // With no current module the entries keep what they had.
    view.setCurrentModule(nullptr);
    // The last PRD case was an inactive unit, so the entries are now {true, false, true}. That
    // differs from the state after construction, so a silent reset to the starting values would
    // fail the comparison.
    const Entries before = entriesOf(prdMenu);
    prdMenu->updateEntries();
    EXPECT_EQ(entriesOf(prdMenu), before);
}

enum class Act { Activate, Deactivate };

TEST_F(UnitMenuTest, AcceptedActivateAndDeactivateChangeMcLineItemAndEntries)
{
    struct Case {
        bool prd;
        Act act;
        bool working;
        QColor pen;
        const char *box;
    };
    // The first row is PRD 2, placed deactivated but working. After Activate the MC holds
    // kNodeActive, the pen is green, the entries are {false, true, false}, and the boxes are the
    // question followed by the success text. The second row differs only in the working flag,
    // which turns the pen red.
    const Case cases[] = {
        {true, Act::Activate, true, kGreen, "Info: Active PRD Success!"},
        {true, Act::Activate, false, kRed, "Info: Active PRD Success!"},
        {true, Act::Deactivate, true, kGrey, "Info: Deactive PRD Success!"},
        {false, Act::Activate, true, kGreen, "Info: Active M3GC success!"},
        {false, Act::Activate, false, kRed, "Info: Active M3GC success!"},
        {false, Act::Deactivate, false, kGrey, "Info: Deactive M3GC success!"},
    };
    int number = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.prd ? "PRD " : "M3GC ") << number);
        const bool activate = c.act == Act::Activate;
        // The unit starts in the state opposite to the one the action leads to; otherwise the
        // checks below would pass even if the slot did nothing.
        RuvResourceModule *unit = placeUnit(c.prd, number, !activate, c.working);
        ASSERT_NE(unit, nullptr);
        RuvUnitContextMenu *menu = menuOf(c.prd);
        boxes.shown.clear();
        if (activate)
            menu->activeResourceModule();
        else
            menu->stopResourceModule();

        const auto inMc = mcUnit(c.prd, number);
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(inMc);
        EXPECT_EQ(inMc->state, activate ? mcsim::kNodeActive : mcsim::kNodeDeactivated);
        EXPECT_EQ(unit->isActive(), activate);
        EXPECT_EQ(krig::penOf(unit), c.pen);
        EXPECT_EQ(entriesOf(menu), (activate ? Entries{false, true, false} : Entries{true, false, true}));
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Info);
        EXPECT_EQ(boxes.shown[1].text, QString::fromUtf8(c.box));
        ++number;
    }
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

TEST_F(UnitMenuTest, QuestionsUseTheirOwnColons)
{
    struct Case {
        bool prd;
        // The slots are named through the base class, so one table can drive both menus; the call
        // on the object then reaches the PRD or the M3GC menu.
        void (RuvUnitContextMenu::*slot)(bool);
        const char *question;
    };
    // The PRD questions carry a full-width colon and the M3GC questions an ASCII one. The file
    // must therefore stay UTF-8, and the texts are compared through fromUtf8, as fromLatin1 would
    // break the full-width colon into several characters.
    const Case cases[] = {
        {true, &RuvUnitContextMenu::activeResourceModule, "Warning：Confirm to do this?"},
        {true, &RuvUnitContextMenu::stopResourceModule,
         "Warning：Stop this PRD, all functions of this PRD will be disabled! Do you continue?"},
        {true, &RuvUnitContextMenu::deleteResourceModule,
         "Warning：Delete this PRD, all the config data with it will be lost forever! Do you continue?"},
        {false, &RuvUnitContextMenu::activeResourceModule, "Warning: Confirm to do this?"},
        {false, &RuvUnitContextMenu::stopResourceModule,
         "Warning: Stop this M3GC, all of functions of this M3GC will be disabled! Do you continue?"},
        {false, &RuvUnitContextMenu::deleteResourceModule,
         "Warning: Delete this M3GC, all of the config data with it will be lost forever! Do you continue?"},
    };
    // Cancel: nothing is called, nothing changes.
    boxes.answer = QMessageBox::Cancel;
    int number = 1;
    for (const Case &c : cases) {
        // Only the stop case starts with an active unit. Activate and Delete apply to a
        // deactivated one, so each slot is asked from the state in which its entry is enabled.
        RuvResourceModule *unit = placeUnit(c.prd, number, c.slot == &RuvUnitContextMenu::stopResourceModule, true);
        ASSERT_NE(unit, nullptr);
        const bool wasActive = unit->isActive();
        const QColor pen = krig::penOf(unit);
        RuvUnitContextMenu *menu = menuOf(c.prd);
        const Entries entries = entriesOf(menu);
        boxes.shown.clear();
        (menu->*c.slot)(false);
        // Exactly one box: after Cancel neither a success nor an error text may follow the
        // question.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
        EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(c.question));
        const auto inMc = mcUnit(c.prd, number);
        ASSERT_TRUE(inMc) << "cancelled delete kept the unit";
        EXPECT_EQ(inMc->state, wasActive ? mcsim::kNodeActive : mcsim::kNodeDeactivated);
        EXPECT_EQ(view.currentModule(), unit);
        EXPECT_EQ(unit->isActive(), wasActive);
        EXPECT_EQ(krig::penOf(unit), pen);
        EXPECT_EQ(entriesOf(menu), entries);
        ++number;
    }
}

TEST_F(UnitMenuTest, RefusedCallsShowTheReasonAndChangeNothing)
{
    struct Case {
        bool prd;
        void (RuvUnitContextMenu::*slot)(bool);
        uint16_t mt;
        bool activeBefore;
        const char *failure;  // with %1 for the reason
    };
    // Activate and deactivate of one kind go out with the same message type, so their rows share
    // the mt value and differ in the starting state; delete has a type of its own.
    const Case cases[] = {
        {true, &RuvUnitContextMenu::activeResourceModule, mcsim::kMtActivePrd, false,
         "Error: active prd:[%d] ip:[%s] failed [%1]!\n"},
        {true, &RuvUnitContextMenu::stopResourceModule, mcsim::kMtActivePrd, true,
         "Error: deactive prd:[%d] ip:[%s] failed [%1]!\n"},
        {true, &RuvUnitContextMenu::deleteResourceModule, mcsim::kMtDelPrd, false,
         "Error: delete prd:[%d] ip:[%s] failed [%1]!\n"},
        {false, &RuvUnitContextMenu::activeResourceModule, mcsim::kMtActiveM3gc, false,
         "Error: active m3gc:[%d] ip:[%s] failed [%1]!\n"},
        {false, &RuvUnitContextMenu::stopResourceModule, mcsim::kMtActiveM3gc, true,
         "Error: deactive m3gc:[%d] ip:[%s] failed [%1]!\n"},
        {false, &RuvUnitContextMenu::deleteResourceModule, mcsim::kMtDelM3gc, false,
         "Error: delete m3gc:[%d] ip:[%s] failed [%1]!\n"},
    };
    constexpr int16_t kRefusal = 3;  // an error answer of the MC
    int number = 11;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failure);
        // The refusal applies to a single request of this type. Each case sends one such request,
        // so nothing is left over to disturb the next row.
        mcsim::Script refuse;
        refuse.mt = c.mt;
        refuse.ret = kRefusal;
        refuse.times = 1;
        rig.mc.script(refuse);
        RuvResourceModule *unit = placeUnit(c.prd, number, c.activeBefore, true);
        ASSERT_NE(unit, nullptr);
        const int itemsBefore = view.moduleList().size();
        const QColor pen = krig::penOf(unit);
        RuvUnitContextMenu *menu = menuOf(c.prd);
        const Entries entries = entriesOf(menu);
        boxes.shown.clear();
        (menu->*c.slot)(false);

        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        QString want = QString::fromLatin1(c.failure);
        want.replace(QLatin1String("%d"), QString::number(number));
        want.replace(QLatin1String("%s"), QStringLiteral("10.0.0.%1").arg(number));
        // The reason is Telvord's text of the call's error.
        const int code = OAM_sr_lasterr();
        EXPECT_NE(code, 0);
        want.replace(QLatin1String("%1"), errorText(code));
        EXPECT_EQ(boxes.shown[1].text.toStdString(), want.toStdString());
        // (The stand-in MC still applies a request whose answer a script
        // bends, so only the console's side is checked here.)
        EXPECT_EQ(view.moduleList().size(), itemsBefore);
        EXPECT_EQ(view.currentModule(), unit);
        EXPECT_EQ(unit->isActive(), c.activeBefore);
        EXPECT_EQ(krig::penOf(unit), pen);
        EXPECT_EQ(entriesOf(menu), entries);
        ++number;
    }
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

TEST_F(UnitMenuTest, UnitTheMcDoesNotKnowIsRefused)
{
    // The MC's own refusal: nothing changes on either side.
    RuvResourceModule *unit = placeUnit(false, 9, false, true, false);
    ASSERT_NE(unit, nullptr);
    m3gcMenu->deleteResourceModule();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    // Only the beginning is compared, as the rest is the reason text for whatever error the MC's
    // refusal produced.
    EXPECT_TRUE(boxes.shown[1].text.startsWith(QStringLiteral("Error: delete m3gc:[9] ip:[10.0.0.9] failed [")));
    EXPECT_TRUE(view.moduleList().contains(unit));
    EXPECT_EQ(view.currentModule(), unit);
    EXPECT_TRUE(rig.mc.network().m3gcs().empty());
}

TEST_F(UnitMenuTest, AcceptedDeleteRemovesIconAndLineQuietly)
{
    // Both rounds use number 4 on the same view. The second round can expect the same counts only
    // because the first one left nothing but the MC icon behind.
    for (bool prd : {true, false}) {
        SCOPED_TRACE(prd ? "PRD" : "M3GC");
        RuvResourceModule *unit = placeUnit(prd, 4, false, true);
        ASSERT_NE(unit, nullptr);
        RuvResLineItem *line = unit->lines().first();
        RuvUnitContextMenu *menu = menuOf(prd);
        // Moves the entries to {true, false, true} for the deactivated unit first, so that the
        // {false, true, false} expected after the delete proves a real change.
        menu->updateEntries();
        boxes.shown.clear();
        menu->deleteResourceModule();

        EXPECT_FALSE(mcUnit(prd, 4));
        // From here on the unit and its line may be gone, so both pointers serve only as values to
        // search for and must not be dereferenced.
        EXPECT_FALSE(view.moduleList().contains(unit));
        EXPECT_FALSE(view.lineList().contains(line));
        EXPECT_FALSE(view.mcItem()->lines().contains(line));
        EXPECT_EQ(view.currentModule(), nullptr);
        EXPECT_EQ(view.currentLine(), nullptr);
        EXPECT_EQ(view.moduleList().size(), 1);
        EXPECT_EQ(scene.items().size(), 1) << "only the MC icon is left on the scene";
        EXPECT_EQ(entriesOf(menu), (Entries{false, true, false}));
        // Unlike activate and deactivate, an accepted delete shows no success box.
        ASSERT_EQ(boxes.shown.size(), 1u) << "the question only";
        // A second Delete with no current module asks nothing.
        menu->deleteResourceModule();
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
}

TEST_F(UnitMenuTest, DeleteOfAnActiveUnitCallsNothing)
{
    RuvResourceModule *unit = placeUnit(true, 6, true, true);
    ASSERT_NE(unit, nullptr);
    // The slot is called directly, past the menu entry that is disabled for an active unit. This
    // shows that the slot itself keeps the rule: although the question would be accepted, the unit
    // stays in the MC and in the view.
    prdMenu->deleteResourceModule();
    EXPECT_TRUE(mcUnit(true, 6));
    EXPECT_TRUE(view.moduleList().contains(unit));
    EXPECT_EQ(view.currentModule(), unit);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// The icon goes while the question waits (a synchronisation, a link lost
// and back): OK sends nothing and says why.
TEST_F(UnitMenuTest, UnitRemovedWhileTheQuestionWaitsSendsNothingAndSaysWhy)
{
    const char *const failures[3] = {"Error: active m3gc:[8] ip:[10.0.0.8] failed [",
                                     "Error: deactive m3gc:[8] ip:[10.0.0.8] failed [",
                                     "Error: delete m3gc:[8] ip:[10.0.0.8] failed ["};
    for (int which = 0; which < 3; ++which) {
        const bool stop = which == 1;
        RuvResourceModule *unit = placeUnit(false, 8, stop, true);
        ASSERT_NE(unit, nullptr);
        // Read after placing the unit, because unit 8 stays in the MC from round to round and
        // placeUnit gives it the state this round needs: active for the stop round, deactivated
        // for the other two.
        const uint8_t stateBefore = mcUnit(false, 8)->state;
        // The synchronisation deletes the icon while the box is open.
        bool removed = false;
        // The hook runs for every box, including the error box that follows the question. The
        // removed flag limits it to the first one; a second run would use the unit after its
        // removal.
        boxes.onBox = [&] {
            if (removed)
                return;
            removed = true;
            // The line is reached through the unit, so it has to be fetched and removed before the
            // unit goes.
            RuvResLineItem *line = unit->lines().first();
            view.removeLineFromLineItem(line);
            view.removePixmapFromPixmapItem(unit);
        };
        boxes.shown.clear();
        if (which == 0)
            m3gcMenu->activeResourceModule();
        else if (stop)
            m3gcMenu->stopResourceModule();
        else
            m3gcMenu->deleteResourceModule();
        // The hook captures variables of this loop round by reference, so it must be taken off
        // before they go out of scope.
        boxes.onBox = nullptr;
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[1].text.startsWith(QLatin1String(failures[which])) &&
                    boxes.shown[1].text.contains(QLatin1String("nothing was sent")))
            << boxes.shown[1].text.toStdString();
        const auto inMc = mcUnit(false, 8);
        ASSERT_TRUE(inMc) << "nothing was sent to the MC";
        EXPECT_EQ(inMc->state, stateBefore);
        EXPECT_EQ(view.moduleList().size(), 1);
    }
}

TEST_F(UnitMenuTest, UnitPropertyWithoutACurrentUnitOpensNothing)
{
    view.setCurrentModule(nullptr);
    boxes.shown.clear();
    prdMenu->resourceModuleProperty();
    m3gcMenu->resourceModuleProperty();
    // The property request is tried both ways, through the menus' slots above and through the
    // view's own signals here. Both have to cope with a null current module.
    emit view.prdPropertyProcess(false);
    emit view.m3gcPropertyProcess(false);
    // The dialogs exist without being shown, so visibility is the thing to check, not a null
    // pointer.
    EXPECT_FALSE(prdMenu->propertyDlg()->isVisible());
    EXPECT_FALSE(m3gcMenu->propertyDlg()->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- the keeper of per-node windows ----------------------------------------------

// A window of one node; closing it announces the close through
// QDialog::finished, as the kept dialogs do with their own signal.
class NodeDialog : public QDialog {
public:
    // No parent is given, so nothing in Qt's object tree deletes the dialog and its lifetime is up
    // to the keeper.
    explicit NodeDialog(int node) : node_(node) {}
    int node() const { return node_; }

private:
    int node_;
};

class KeeperTest : public ::testing::Test {
protected:
    using Keeper = RuvMenuDialogKeeper<NodeDialog>;

    // The keeper gets two functions: one reads the node from an existing dialog, the other makes a
    // dialog for a node and counts it, so tests can tell a reused window from a new one. The
    // second captures the fixture, so the keeper must not outlive the test. The policy decides
    // what a close does to the window.
    std::unique_ptr<Keeper> makeKeeper(RuvKeepPolicy policy)
    {
        auto keeper = std::make_unique<Keeper>(
            &context, [](const NodeDialog &dlg) { return dlg.node(); },
            [this](int node) {
                ++created;
                return new NodeDialog(node);
            },
            policy);
        // QDialog emits finished when a visible dialog is closed, but not when a hidden one is.
        // Tests that close a window therefore open it with raiseFor, which shows it.
        keeper->setCloseSignal(&QDialog::finished);
        return keeper;
    }

    // Runs the deletions handed to deleteLater until dlg is gone.
    static bool deletedLater(const QPointer<NodeDialog> &dlg)
    {
        return krig::waitFor(
            [&] {
                // Asking for this event type by name carries out pending deleteLater calls without
                // a return to an event loop. The QPointer turns null once the dialog is destroyed.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return dlg.isNull();
            },
            2000);
    }

    QObject context;
    int created = 0;
};

TEST_F(KeeperTest, OneWindowPerNodeRaisedNotDuplicated)
{
    auto keeper = makeKeeper(RuvKeepPolicy::DeleteOnClose);
    bool isNew = false;
    NodeDialog *two = keeper->obtain(2, &isNew);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(isNew);
    std::vector<bool> seen;
    // The callback gets the dialog and whether it was just made. Node 2 already exists from
    // obtain, so it runs once with false and no second dialog is created; only node 3 brings the
    // count to 2.
    NodeDialog *again = keeper->raiseFor(2, [&](NodeDialog *, bool fresh) { seen.push_back(fresh); });
    EXPECT_EQ(again, two);
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_TRUE(two->isVisible());
    NodeDialog *three = keeper->raiseFor(3);
    EXPECT_NE(three, two);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(keeper->dialogs(), (QList<NodeDialog *>{two, three}));
    EXPECT_EQ(keeper->find(3), three);
    EXPECT_EQ(keeper->find(4), nullptr);
}

TEST_F(KeeperTest, ClosedWindowIsForgottenAtOnceAndDeletedLater)
{
    auto keeper = makeKeeper(RuvKeepPolicy::DeleteOnClose);
    QPointer<NodeDialog> two = keeper->raiseFor(2);
    ASSERT_TRUE(two);
    two->close();
    EXPECT_EQ(keeper->find(2), nullptr);
    EXPECT_EQ(keeper->count(), 0);
    // The close signal comes from inside the dialog's own close call, so deleting it there would
    // destroy an object that is still running. The keeper drops it from its list at once and
    // leaves the deletion for later.
    EXPECT_FALSE(two.isNull()) << "not deleted inside its own close";
    EXPECT_TRUE(deletedLater(two));
    NodeDialog *fresh = keeper->raiseFor(2);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(created, 2);
}

TEST_F(KeeperTest, KeptWindowIsPausedOnCloseAndResumedOnReuse)
{
    auto keeper = makeKeeper(RuvKeepPolicy::KeepOnClose);
    // Logs the hooks in call order, 'c' for closed and 'r' for reuse, each with its dialog.
    std::vector<std::pair<char, NodeDialog *>> hooks;
    keeper->setOnClosed([&](NodeDialog *dlg) { hooks.emplace_back('c', dlg); });
    keeper->setOnReuse([&](NodeDialog *dlg) { hooks.emplace_back('r', dlg); });
    QPointer<NodeDialog> five = keeper->raiseFor(5);
    ASSERT_TRUE(five);
    EXPECT_TRUE(hooks.empty()) << "a new window is not reused";
    five->close();
    // Runs whatever deletions are pending, so that a deleteLater wrongly issued on close would
    // take effect here and fail the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(five.isNull());
    EXPECT_EQ(keeper->find(5), five.data());
    EXPECT_EQ(keeper->raiseFor(5), five.data());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(hooks, (std::vector<std::pair<char, NodeDialog *>>{{'c', five.data()}, {'r', five.data()}}));
}

TEST_F(KeeperTest, CloseAllClosesEveryKeptWindow)
{
    auto keeper = makeKeeper(RuvKeepPolicy::DeleteOnClose);
    QAction closeAllWindows(nullptr);
    keeper->closeAllOn(&closeAllWindows, &QAction::triggered);
    // Two windows are needed: each close takes its window out of the keeper's list, and a walk
    // over that shrinking list could skip the second one.
    QPointer<NodeDialog> one = keeper->raiseFor(1);
    QPointer<NodeDialog> two = keeper->raiseFor(2);
    closeAllWindows.trigger();
    EXPECT_EQ(keeper->count(), 0);
    EXPECT_TRUE(deletedLater(one));
    EXPECT_TRUE(deletedLater(two));
}

TEST_F(KeeperTest, StrangersAndWindowsDeletedElsewhere)
{
    auto keeper = makeKeeper(RuvKeepPolicy::DeleteOnClose);
    // A close notice from a window the keeper never made: deleted as well.
    QPointer<NodeDialog> stranger = new NodeDialog(7);
    keeper->closed(stranger);
    EXPECT_TRUE(deletedLater(stranger));
    keeper->closed(nullptr);
    // A kept window deleted by someone else drops out of the list.
    NodeDialog *gone = keeper->obtain(3);
    // The window was never shown and is deleted without a close, so finished is not emitted; the
    // keeper has to notice the destruction itself.
    delete gone;
    EXPECT_EQ(keeper->find(3), nullptr);
    EXPECT_EQ(keeper->count(), 0);
    // Windows without a parent go with the keeper.
    QPointer<NodeDialog> orphan = keeper->obtain(4);
    // Deletes the window directly: the pointer is null right afterwards, with no pending deletions
    // run in between.
    keeper.reset();
    EXPECT_TRUE(orphan.isNull());
}

}  // namespace
