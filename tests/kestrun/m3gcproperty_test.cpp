// The M3GC property dialog against the stand-in MC holding the demo
// network, opened the way the operator opens it: what each page reads and
// sends, the H.324M boxes both ways, the board table's refresh, drops and
// removals, the board tree built from the device model, and what a language
// change, a tree rebuild between drag and drop and an oversized board list
// leave behind. Drops are synthetic drop events after the tree's signal.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "boards/m3gcstatinfotabpage.h"
#include "devmodel_rig.h"
#include "families.h"
#include "language_rig.h"
#include "m3g_model.h"
#include "probe_rig.h"
#include "report_rig.h"
#include "scenario.h"
#include "server.h"
#include "unit_rig.h"
#include "units/m3gcadvancedtab.h"
#include "units/m3gch324mcnftab.h"
#include "units/m3gcpropertydlg.h"
#include "units/m3gtablewidget.h"
#include "base/ruvnetworkchanges.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvshowntimer.h"

namespace {

using Box = M3gcH324mCnfTab::Box;
using Number = M3gcH324mCnfTab::Number;
using Addr = std::pair<int, int>;  // node, board

// A table row as the operator sees it.
struct Shown {
    int node;
    int board;
    QString picture;
    QString count;
    bool operator==(const Shown &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Shown &s)
{
    return out << "{" << s.node << ":" << s.board << " " << s.picture.toStdString() << " cnt '"
               << s.count.toStdString() << "'}";
}

const QString kStop = QStringLiteral(":/images/stop_.bmp");
const QString kLinkFail = QStringLiteral(":/images/active_link_error_.bmp");
const QString kWorking = QStringLiteral(":/images/active_connect-ok_.bmp");

class M3gcPropertyTest : public krig::UnitRigTest {
protected:
    void SetUp() override
    {
        krig::UnitRigTest::SetUp();
        const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
        ASSERT_TRUE(demo);
        mcsim::LoadScenario(*demo, rig.mc.network());
        menu = view.findChild<RuvM3gcContextMenu *>();
        ASSERT_NE(menu, nullptr);
        dlg = menu->propertyDlg();
        ASSERT_NE(dlg, nullptr);
        adv = dlg->advancedTab();
        adv->setDevManager(&manager);
        table = adv->table();
        h324 = dlg->h324mTab();
        // The demo came after the link: its 3G boards show at the next poll.
        ASSERT_TRUE(cachedM3gBoard(0, 2) && cachedM3gBoard(0, 3));
        loadDeviceModel();
    }

    // Waits until Telvord's board cache shows a 3G board in the C-slot (its
    // poll takes the nodes of the last node list asked for).
    static bool cachedM3gBoard(int node, int slot)
    {
        int32_t count = 0;
        I_NODE_INFO_EX nodes[OAM_MAX_NODES];
        OAM_mc_getallnode(&count, nodes, 0);
        return krig::waitFor([=] {
            uint8_t c[OAM_CSLOT_NUM], r[OAM_RSLOT_NUM], t[OAM_TSLOT_NUM], slot2[OAM_CSLOT_NUM];
            return OAM_com_chkbrdexist(node, c, r, t, slot2, 0) == 0 && c[slot] == BRD_TYPE_M3G;
        });
    }

    // What the console's pollers would have read by now.
    void loadDeviceModel() { krig::readDeviceModel(manager); }

    // An M3GC icon, working and made current, then "&Property".
    void open(int number)
    {
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        if (!view.addModuleItem(&item, line, RUV_MODULE_M3GC, QStringLiteral(":/images/m3gc_active.bmp"), 10,
                                view.takeFreePosition(), number, QStringLiteral("192.168.10.%1").arg(40 + number),
                                5100)) {
            delete line;
            FAIL() << "M3GC " << number << " not placed";
        }
        item->setWorking(true);
        item->setActive();
        view.setCurrentModule(item);
        view.setCurrentLine(line);
        menu->updateEntries();
        ASSERT_TRUE(menu->propertyAction()->isEnabled());
        menu->propertyAction()->trigger();
    }

    mcsim::M3gModel &model() { return rig.mc.network().m3g(); }
    void assign(uint8_t unit, std::vector<Addr> boards, uint8_t st = mcsim::kM3gWorking)
    {
        model().withUnit(unit, [&](mcsim::M3gUnitState &u) {
            for (auto [node, board] : boards)
                u.boards[{static_cast<uint8_t>(node), static_cast<uint8_t>(board)}] = mcsim::M3gConn{st, 0};
        });
    }
    std::set<Addr> assigned(uint8_t unit)
    {
        std::set<Addr> out;
        if (const auto u = model().unit(unit))
            for (const auto &[a, conn] : u->boards)
                out.insert({a.node, a.board});
        return out;
    }

    std::vector<Shown> rows() const
    {
        std::vector<Shown> out;
        for (int r = 0; r < table->rowCount(); ++r) {
            const auto *state = qobject_cast<BoardCardState *>(table->cellWidget(r, 0));
            out.push_back({table->item(r, 1)->text().toInt(), table->item(r, 2)->text().toInt(),
                           state ? state->statePath() : QString(), table->item(r, 3)->text()});
            EXPECT_EQ(table->rowBoard(r).nodeno, out.back().node);
            EXPECT_EQ(table->rowBoard(r).brdno, out.back().board);
        }
        return out;
    }
    std::vector<Addr> rowBoards() const
    {
        std::vector<Addr> out;
        for (const Shown &s : rows())
            out.push_back({s.node, s.board});
        return out;
    }

    RuvM3gBoardCard *nodeCard(int node) const { return adv->nodeCards().at(node); }
    RuvM3gBoardCard *boardCard(int node, int slot) const
    {
        RuvM3gBoardCard *parent = nodeCard(node);
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto *card = dynamic_cast<RuvM3gBoardCard *>(parent->child(i)); card && card->brdNo == slot)
                return card;
        return nullptr;
    }

    // What a press on the tree reports, then a drop on the table.
    void drop(const QList<RuvM3gBoardCard *> &cards)
    {
        emit adv->tree()->draggingTreeWidgetItems(cards);
        dropOnly();
    }
    void dropOnly()
    {
        QMimeData mime;
        mime.setData(QStringLiteral("QTreeWidgetItem"), QByteArray());
        // Qt hands a drop to the widget that took the drag last.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &enter);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &event);
    }

    void selectRows(std::initializer_list<int> rowsToSelect)
    {
        table->clearSelection();
        for (int r : rowsToSelect)
            table->selectionModel()->select(table->model()->index(r, 1),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::vector<QString> boxesOf(MsgBoxKind kind) const
    {
        std::vector<QString> out;
        for (const auto &box : boxes.shown)
            if (box.kind == kind)
                out.push_back(box.text);
        return out;
    }
    std::vector<QString> infoBoxes() const { return boxesOf(MsgBoxKind::Info); }
    std::vector<QString> errorBoxes() const { return boxesOf(MsgBoxKind::Error); }

    // The H.324M record the MC holds for a unit.
    std::array<uint8_t, mcsim::kH324Size> mcH324(uint8_t unit)
    {
        return model().withUnit(unit, [](mcsim::M3gUnitState &u) { return u.h324; });
    }

    RuvM3gcContextMenu *menu = nullptr;
    M3gcPropertyDlg *dlg = nullptr;
    M3gcAdvancedTab *adv = nullptr;
    M3gTableWidget *table = nullptr;
    M3gcH324mCnfTab *h324 = nullptr;
};

// ---- opening --------------------------------------------------------------------

TEST_F(M3gcPropertyTest, EachOpeningShowsTheUnitsValuesOnEveryPage)
{
    struct Unit {
        uint8_t number;
        uint8_t console, level;
        std::string software, lib;
        uint8_t msdTimeout, linkType;
        std::vector<Addr> boards;
    };
    const Unit units[] = {
        {0, 1, 4, "M3GC 2.1.0", "H324M 1.4.2", 10, 2, {{0, 3}}},
        {1, 200, 7, "M3GC 3.0.1", "H324M 2.0.0", 30, 1, {{1, 2}}},
    };
    for (const Unit &u : units) {
        model().withUnit(u.number, [&](mcsim::M3gUnitState &s) {
            s.consoleOut = u.console;
            s.logLevel = u.level;
            s.softwareVer = u.software;
            s.libVer = u.lib;
            s.h324[0] = u.msdTimeout;
            s.h324[9] = u.linkType;
        });
        assign(u.number, u.boards);
    }
    for (const Unit &u : units) {
        SCOPED_TRACE(u.number);
        open(u.number);
        ASSERT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->windowTitle(), "M3GC Property");
        EXPECT_EQ(dlg->pos(), QPoint(200, 125));
        EXPECT_EQ(dlg->parentWidget(), &hiddenParent);
        const QTabWidget *tabs = dlg->tabWidget();
        ASSERT_EQ(tabs->count(), 4);
        EXPECT_EQ(tabs->tabText(0), "General");
        EXPECT_EQ(tabs->tabText(1), "H324M");
        EXPECT_EQ(tabs->tabText(2), "Advanced");
        EXPECT_EQ(tabs->tabText(3), "Statistical Info");
        const M3gcGeneralTab *general = dlg->generalTab();
        EXPECT_EQ(general->consoleOutEdit()->text(), QString::number(u.console));
        EXPECT_EQ(general->logLevelEdit()->text(), QString::number(u.level));
        EXPECT_EQ(general->softwareVerEdit()->text(), QString::fromStdString(u.software));
        EXPECT_EQ(general->libVerEdit()->text(), QString::fromStdString(u.lib));
        EXPECT_TRUE(general->softwareVerEdit()->isReadOnly());
        EXPECT_TRUE(general->libVerEdit()->isReadOnly());
        EXPECT_EQ(h324->edit(Number::MSDTimeout)->text(), QString::number(u.msdTimeout));
        EXPECT_EQ(h324->box(Box::LinkType)->code(), u.linkType);
        EXPECT_EQ(table->m3gcNo(), u.number);
        EXPECT_EQ(rowBoards(), u.boards);
        EXPECT_EQ(dlg->statinfoPage()->nodeNo(), u.number);
        EXPECT_EQ(dlg->statinfoPage()->brdNo(), 0);
        EXPECT_EQ(dlg->statinfoPage()->statType(), DEV_TYPE_M3GC);
        // The tree: nodes 0-7, the demo's node 0 with its 3G boards in C2
        // and C3 named by sub-type, every board card aimed at this unit.
        ASSERT_EQ(adv->tree()->topLevelItemCount(), 8);
        ASSERT_EQ(nodeCard(0)->childCount(), 2);
        EXPECT_EQ(nodeCard(0)->child(0)->text(0), "[2] MGW_M3G");
        EXPECT_EQ(nodeCard(0)->child(1)->text(0), "[3] MGW_XOIP");
        EXPECT_EQ(boardCard(0, 3)->m3gcNo, u.number);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(M3gcPropertyTest, StatisticsRefreshRunsOnlyWhileShown)
{
    dlg->statinfoPage()->intervalEdit()->setText("5");
    dlg->statinfoPage()->settingRefreshInterval();
    dlg->statinfoPage()->stopRefreshTimer();
    const auto *timer = static_cast<const RuvShownTimer *>(dlg->statinfoPage()->refreshTimer());
    open(0);
    EXPECT_TRUE(timer->wanted());
    // It ticks once its page is the one shown.
    dlg->tabWidget()->setCurrentWidget(dlg->statinfoPage());
    EXPECT_TRUE(timer->isActive());
    // Escape closes as the close button does: hidden, the refresh stops.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dlg, &escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(timer->wanted());
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(menu->propertyDlg(), dlg);
}

// ---- general and H.324M pages ---------------------------------------------------------

// Every number of both pages is one byte of the record: a number outside
// 0-255 or a text that is no number keeps Set shut and sends nothing (never
// cut to a low byte); a refused Set says so with the MC's reason.
TEST_F(M3gcPropertyTest, NumbersTakeOnlyAByteAndARefusedSetSaysWhy)
{
    open(0);
    M3gcGeneralTab *general = dlg->generalTab();
    struct Case {
        const char *field;
        QLineEdit *edit;
        QPushButton *set;
        uint16_t write;
    };
    const Case cases[] = {
        {"Console Out", general->consoleOutEdit(), general->setButton(), mcsim::kMtM3gcSetCfg},
        {"Log Level", general->logLevelEdit(), general->setButton(), mcsim::kMtM3gcSetCfg},
        {"MSD Timeout", h324->edit(Number::MSDTimeout), h324->setButton(), mcsim::kMtM3gcSetH324},
        {"RM Timeout", h324->edit(Number::RMTimeout), h324->setButton(), mcsim::kMtM3gcSetH324},
        {"LocalTerminalType", h324->edit(Number::LocalTermType), h324->setButton(), mcsim::kMtM3gcSetH324},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(c.set->isEnabled());
        for (const char *bad : {"300", "256", "-1", "abc", ""}) {
            SCOPED_TRACE(bad);
            krig::expectRefusedAndShut(
                c.edit, QString::fromLatin1(bad), c.set,
                [&] { QMetaObject::invokeMethod(c.set, "clicked", Q_ARG(bool, false)); },
                [&] { return rig.received(c.write); });
        }
        c.edit->setText(QStringLiteral("255"));
        EXPECT_TRUE(c.set->isEnabled());
    }
    boxes.shown.clear();
    krig::ownBoxesAfterWrites();
    general->consoleOutEdit()->setText(QStringLiteral("7"));
    general->setButton()->click();
    ASSERT_TRUE(model().unit(0));
    EXPECT_EQ(model().unit(0)->consoleOut, 7);
    EXPECT_EQ(model().unit(0)->logLevel, 255);
    EXPECT_EQ(infoBoxes(), std::vector<QString>{"Info: successful setting M3GC configure information !"});
    // Told by the write report, as every box after a write.
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");

    // Refused: a box with the reason, for both pages' Set.
    const struct Refused {
        const char *control;
        QPushButton *set;
        QString box;
    } refusals[] = {
        {"refuse 1500 -320", general->setButton(),
         "Error: failed setting M3GC's configure information [" + errorText(-320) + "] !"},
        {"refuse 150A -320", h324->setButton(),
         "Error: failed setting M3GC's H324M configure information [" + errorText(-320) + "] !"},
    };
    for (const Refused &r : refusals) {
        SCOPED_TRACE(r.control);
        boxes.shown.clear();
        ASSERT_EQ(rig.control(r.control).rfind("ok", 0), 0u);
        r.set->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[0].text, r.box);
        EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    }
}

// A page whose read failed shows nothing and its Set stays shut, also for
// a unit opened after another (never the other unit's values), until a
// read works.
TEST_F(M3gcPropertyTest, AFailedReadShowsNothingAndKeepsSetShut)
{
    M3gcGeneralTab *general = dlg->generalTab();
    open(0);
    ASSERT_TRUE(general->setButton()->isEnabled());
    ASSERT_TRUE(h324->setButton()->isEnabled());
    ASSERT_EQ(rig.control("refuse 1501 -320").rfind("ok", 0), 0u);
    ASSERT_EQ(rig.control("refuse 150B -320").rfind("ok", 0), 0u);
    open(1);
    for (QLineEdit *edit : {general->consoleOutEdit(), general->logLevelEdit(), general->softwareVerEdit(),
                            general->libVerEdit(), h324->edit(Number::MSDTimeout), h324->edit(Number::LocalTermType)})
        EXPECT_EQ(edit->text(), QString());
    for (int b = 0; b < Box::BoxCount; ++b)
        EXPECT_FALSE(h324->box(static_cast<Box>(b))->hasChoice()) << b;
    EXPECT_FALSE(general->setButton()->isEnabled());
    EXPECT_FALSE(h324->setButton()->isEnabled());
    // Typed over, still shut; forced, nothing goes out.
    general->consoleOutEdit()->setText(QStringLiteral("1"));
    general->logLevelEdit()->setText(QStringLiteral("1"));
    EXPECT_FALSE(general->setButton()->isEnabled());
    const size_t cfgWrites = rig.received(mcsim::kMtM3gcSetCfg);
    const size_t h324Writes = rig.received(mcsim::kMtM3gcSetH324);
    general->setM3gcGeneralCfg();
    h324->setH324mCfg();
    EXPECT_EQ(rig.received(mcsim::kMtM3gcSetCfg), cfgWrites);
    EXPECT_EQ(rig.received(mcsim::kMtM3gcSetH324), h324Writes);

    open(1);
    EXPECT_TRUE(general->setButton()->isEnabled());
    EXPECT_TRUE(h324->setButton()->isEnabled());
}

TEST_F(M3gcPropertyTest, H324mValuesMapBothWays)
{
    // bytes the MC holds -> what the boxes choose -> what Set sends
    struct Case {
        const char *name;
        std::map<int, uint8_t> mc;           // byte -> value
        std::map<Box, std::optional<int>> shown;
        std::map<Number, QString> typed;     // typed before Set
        std::map<int, uint8_t> sent;         // bytes checked after Set
    };
    const Case cases[] = {
        {"manual 7 is yes", {{5, 7}}, {{Box::IsMSDManual, 1}}, {}, {{5, 1}}},
        {"dtmf 2 is no", {{19, 2}, {20, 1}}, {{Box::DtmfByString, 0}, {Box::DtmfByUi, 1}}, {}, {{19, 0}, {20, 1}}},
        {"codes", {{9, 2}, {10, 1}, {11, 2}, {14, 1}, {15, 2}, {18, 1}},
         {{Box::LinkType, 2}, {Box::OLCPolicy, 1}, {Box::Audio0, 2}, {Box::Audio3, 1}, {Box::Video0, 2},
          {Box::Video3, 1}},
         {},
         {{9, 2}, {10, 1}, {11, 2}, {14, 1}, {15, 2}, {18, 1}}},
        {"time-outs", {{0, 9}, {3, 8}, {8, 6}},
         {},
         {{Number::RTDTimeout, "44"}, {Number::MSDTimeout, "0"}, {Number::LocalTermType, "255"}},
         {{0, 0}, {3, 44}, {8, 255}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model().withUnit(0, [&](mcsim::M3gUnitState &u) {
            u.h324 = {};
            for (auto [at, v] : c.mc)
                u.h324[at] = v;
        });
        open(0);
        for (auto [box, code] : c.shown)
            EXPECT_EQ(h324->box(box)->code(), code) << box;
        for (auto [number, text] : c.typed)
            h324->edit(number)->setText(text);
        boxes.shown.clear();
        krig::ownBoxesAfterWrites();
        ASSERT_TRUE(h324->setButton()->isEnabled());
        h324->setButton()->click();
        EXPECT_EQ(infoBoxes(), std::vector<QString>{"Info: successful setting M3GC's H324M configure information !"});
        EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
        const auto sent = mcH324(0);
        for (auto [at, v] : c.sent)
            EXPECT_EQ(sent[at], v) << "byte " << at;
    }
}

TEST_F(M3gcPropertyTest, ValueBeyondTheItemsShowsNoItemAndShutsSet)
{
    for (int byte : {9, 10, 12, 17}) {
        SCOPED_TRACE(byte);
        model().withUnit(0, [&](mcsim::M3gUnitState &u) {
            u.h324 = {};
            u.h324[byte] = 5;
        });
        open(0);
        int shut = 0;
        for (int b = 0; b < Box::BoxCount; ++b)
            shut += h324->box(static_cast<Box>(b))->hasChoice() ? 0 : 1;
        EXPECT_EQ(shut, 1);
        EXPECT_FALSE(h324->setButton()->isEnabled());
        const auto before = rig.received(mcsim::kMtM3gcSetH324);
        h324->setH324mCfg();
        EXPECT_EQ(rig.received(mcsim::kMtM3gcSetH324), before);
        // Choosing an item opens Set again.
        for (int b = 0; b < Box::BoxCount; ++b)
            if (!h324->box(static_cast<Box>(b))->hasChoice())
                h324->box(static_cast<Box>(b))->selectCode(1);
        EXPECT_TRUE(h324->setButton()->isEnabled());
    }
}

TEST_F(M3gcPropertyTest, LanguageChangeKeepsTheH324mChoicesAndEdits)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    model().withUnit(0, [](mcsim::M3gUnitState &u) {
        u.h324 = {};
        u.h324[1] = 12;
        u.h324[6] = 1;
        u.h324[9] = 2;
        u.h324[10] = 2;
        u.h324[13] = 2;
        u.h324[16] = 1;
        u.h324[19] = 1;
    });
    open(0);
    h324->edit(Number::OLCTimeout)->setText("77");
    const H324mCfg before = h324->recordFromControls();
    chinese.on();
    EXPECT_NE(h324->setButton()->text(), "Set");
    EXPECT_NE(dlg->windowTitle(), "M3GC Property");
    EXPECT_NE(h324->box(Box::DtmfByString)->currentText(), "Yes");
    const H324mCfg after = h324->recordFromControls();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(after.OLCTimeout, 77);
    EXPECT_EQ(after.LinkType, 2);
    h324->setButton()->click();
    EXPECT_EQ(mcH324(0)[16], 1);
    EXPECT_EQ(mcH324(0)[2], 77);
    chinese.off();
    EXPECT_EQ(h324->box(Box::DtmfByString)->currentText(), "Yes");
}

// ---- board table ----------------------------------------------------------------------

TEST_F(M3gcPropertyTest, RefreshFollowsTheMcList)
{
    assign(0, {{0, 2}, {0, 3}});
    open(0);
    EXPECT_EQ(rows(), (std::vector<Shown>{{0, 2, kWorking, "0"}, {0, 3, kWorking, "0"}}));

    // The MC drops 0:2, gains 1:2 (assigned elsewhere), and the states change.
    struct Step {
        const char *what;
        std::function<void()> change;
        std::vector<Shown> want;
    };
    const Step steps[] = {
        {"states",
         [&] {
             ASSERT_EQ(rig.control("m3gc conn 0 0 2 1").rfind("ok", 0), 0u);
             ASSERT_EQ(rig.control("m3gc conn 0 0 3 0").rfind("ok", 0), 0u);
         },
         {{0, 2, kLinkFail, "1"}, {0, 3, kStop, "1"}}},
        {"removed and appended",
         [&] {
             model().withUnit(0, [](mcsim::M3gUnitState &u) { u.boards.erase({0, 2}); });
             assign(0, {{1, 2}});
         },
         {{0, 3, kStop, "1"}, {1, 2, kWorking, "0"}}},
        {"none listed", [&] { model().withUnit(0, [](mcsim::M3gUnitState &u) { u.boards.clear(); }); }, {}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        adv->refreshButton()->click();
        EXPECT_EQ(rows(), s.want);
    }
    EXPECT_TRUE(boxes.shown.empty());

    // A failed list read says so once and empties the table: rows the unit
    // did not confirm offer nothing to delete.
    assign(0, {{0, 3}});
    adv->refreshButton()->click();
    ASSERT_EQ(rig.control("refuse 1507 -320").rfind("ok", 0), 0u);
    adv->refreshButton()->click();
    EXPECT_EQ(rowBoards(), std::vector<Addr>{});
    EXPECT_TRUE(infoBoxes().empty());
    ASSERT_EQ(errorBoxes().size(), 1u);
    EXPECT_TRUE(errorBoxes()[0].startsWith("Error:failed to M3GC[0] get board[255:255] connection status![")) << errorBoxes()[0].toStdString();
}

// The operator opens M3GC 1 after M3GC 0 and its list read fails: the table
// shows none of M3GC 0's rows, so "&Delete" takes nothing from either unit.
TEST_F(M3gcPropertyTest, AFailedListReadForAnotherUnitLeavesNothingToDelete)
{
    assign(0, {{0, 2}, {0, 3}});
    assign(1, {{0, 2}});
    open(0);
    ASSERT_EQ(rowBoards(), (std::vector<Addr>{{0, 2}, {0, 3}}));
    ASSERT_EQ(rig.control("refuse 1507 -320").rfind("ok", 0), 0u);
    open(1);
    EXPECT_EQ(table->m3gcNo(), 1);
    EXPECT_EQ(table->rowCount(), 0);
    const size_t deletes = rig.received(mcsim::kMtM3gcDelBrd);
    table->selectAll();
    table->deleteAction()->trigger();
    EXPECT_EQ(rig.received(mcsim::kMtM3gcDelBrd), deletes);
    EXPECT_EQ(assigned(0), (std::set<Addr>{{0, 2}, {0, 3}}));
    EXPECT_EQ(assigned(1), (std::set<Addr>{{0, 2}}));
}

// A press on a card that starts no drop onto the table (a plain click, or a
// drag that ends elsewhere) leaves nothing stored: a later drop of anything
// else assigns nothing.
TEST_F(M3gcPropertyTest, ACardPressedButNotDroppedIsForgotten)
{
    // The tab's tree with its drag left out: a drag that ends at once.
    struct NoDragTree : M3gTreeWidget {
        using M3gTreeWidget::M3gTreeWidget;
        void execDrag(QDrag *drag) override { delete drag; }
    };
    open(0);
    NoDragTree tree(nullptr);
    QObject::connect(&tree, &M3gTreeWidget::draggingTreeWidgetItems, table,
                     &M3gTableWidget::storeDraggedTreeWidgetItems);
    auto *card = new RuvM3gBoardCard(&tree, {QStringLiteral("[2] MGW_M3G")}, RuvM3gBoardCard::kBoardKind);
    card->nodeNo = 0;
    card->m3gcNo = 0;
    card->brdNo = 2;
    tree.resize(200, 200);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QPoint at = tree.visualItemRect(card).center();
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(table->draggedCards().isEmpty());
    const size_t adds = rig.received(mcsim::kMtM3gcAddBrd);
    dropOnly();
    EXPECT_EQ(rig.received(mcsim::kMtM3gcAddBrd), adds);
    EXPECT_TRUE(assigned(0).empty());
}

TEST_F(M3gcPropertyTest, AnOversizedListFillsAtMost128Rows)
{
    open(0);
    // A scripted answer: StatusNum 200 with 200 entries (nodes 0-7, boards 0-24).
    mcsim::Bytes body{200};
    for (int k = 0; k < 200; ++k)
        for (uint8_t b : {uint8_t(k / 25), uint8_t(k % 25), uint8_t(0), uint8_t(2), uint8_t(0), uint8_t(0),
                          uint8_t(0), uint8_t(k)})
            body.push_back(b);
    mcsim::Script s;
    s.mt = mcsim::kMtM3gcGetBrdStatus;
    s.times = 1;
    s.ret = 0;
    s.body = body;
    rig.mc.script(s);
    adv->refreshButton()->click();
    EXPECT_EQ(table->rowCount(), 128);
    EXPECT_EQ(rowBoards().back(), (Addr{5, 2}));  // entry 127
}

TEST_F(M3gcPropertyTest, DropsAssignInSortedPlaceAfterAppendedRows)
{
    // Assigned elsewhere before the dialog opened: the refresh appends it.
    assign(0, {{1, 2}});
    open(0);
    drop({boardCard(0, 3)});
    drop({boardCard(0, 2)});
    EXPECT_EQ(rowBoards(), (std::vector<Addr>{{0, 2}, {0, 3}, {1, 2}}));
    EXPECT_EQ(assigned(0), (std::set<Addr>{{0, 2}, {0, 3}, {1, 2}}));
    EXPECT_EQ(rows()[0], (Shown{0, 2, kWorking, "0"}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(M3gcPropertyTest, DropTakesEachBoardOnceAndReportsRefusalsInOneBox)
{
    struct Case {
        const char *what;
        std::vector<Addr> before;             // assigned before the drop
        std::function<QList<RuvM3gBoardCard *>()> cards;
        const char *refuse;                   // a control line, or none
        size_t adds;                          // add requests the drop sends
        std::set<Addr> after;
        std::vector<QString> box;
    };
    const Case cases[] = {
        {"node with one board assigned", {{0, 3}}, [&] { return QList<RuvM3gBoardCard *>{nodeCard(0)}; }, nullptr, 1,
         {{0, 2}, {0, 3}}, {}},
        {"node with its own board", {}, [&] { return QList<RuvM3gBoardCard *>{nodeCard(0), boardCard(0, 2)}; },
         nullptr, 2, {{0, 2}, {0, 3}}, {}},
        {"a board and a node, one refused", {},
         [&] { return QList<RuvM3gBoardCard *>{boardCard(1, 2), nodeCard(0)}; }, "refuse 1502 -322", 3,
         {{0, 2}, {0, 3}},
         {"Error:failed to M3GC[0] add board[1:2]![" + errorText(-322) + "]\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        model().withUnit(0, [](mcsim::M3gUnitState &u) { u.boards.clear(); });
        assign(0, c.before);
        open(0);
        boxes.shown.clear();
        if (c.refuse) {
            ASSERT_EQ(rig.control(c.refuse).rfind("ok", 0), 0u);
        }
        const size_t adds = rig.received(mcsim::kMtM3gcAddBrd);
        drop(c.cards());
        EXPECT_EQ(rig.received(mcsim::kMtM3gcAddBrd) - adds, c.adds);
        EXPECT_EQ(assigned(0), c.after);
        const std::vector<Addr> shown = rowBoards();
        EXPECT_EQ(std::set<Addr>(shown.begin(), shown.end()), c.after);
        EXPECT_EQ(errorBoxes(), c.box);
        EXPECT_TRUE(infoBoxes().empty());
        EXPECT_TRUE(table->draggedCards().isEmpty());
    }
    // Nothing reported since the last drop: a drop does nothing.
    const size_t adds = rig.received(mcsim::kMtM3gcAddBrd);
    dropOnly();
    EXPECT_EQ(rig.received(mcsim::kMtM3gcAddBrd), adds);
}

TEST_F(M3gcPropertyTest, TreeRebuildBetweenDragAndDropMakesTheDropDoNothing)
{
    open(0);
    emit adv->tree()->draggingTreeWidgetItems({nodeCard(0)});
    adv->refreshButton()->click();  // deletes the reported cards
    EXPECT_TRUE(table->draggedCards().isEmpty());
    const size_t adds = rig.received(mcsim::kMtM3gcAddBrd);
    dropOnly();
    EXPECT_EQ(rig.received(mcsim::kMtM3gcAddBrd), adds);
    EXPECT_EQ(table->rowCount(), 0);
}

TEST_F(M3gcPropertyTest, DeleteRemovesTheSelectedRowsButTheRefusedOne)
{
    ASSERT_EQ(rig.control("board add 0 C5 M3G").rfind("ok", 0), 0u);
    assign(0, {{0, 2}, {0, 3}, {0, 5}});
    open(0);
    ASSERT_EQ(rowBoards(), (std::vector<Addr>{{0, 2}, {0, 3}, {0, 5}}));
    // Rows go from the last up: the second request is the middle row's.
    mcsim::Script s;
    s.mt = mcsim::kMtM3gcDelBrd;
    s.skip = 1;
    s.times = 1;
    s.ret = -322;
    rig.mc.script(s);
    boxes.shown.clear();
    selectRows({0, 1, 2});
    table->deleteAction()->trigger();
    EXPECT_EQ(rowBoards(), (std::vector<Addr>{{0, 3}}));
    EXPECT_EQ(assigned(0), (std::set<Addr>{{0, 3}}));
    EXPECT_EQ(errorBoxes(), std::vector<QString>{"Error:failed to M3GC[0] delete board[0,3]![" + errorText(-322) + "]\n"});
    EXPECT_TRUE(infoBoxes().empty());
    // Nothing selected: nothing asked, nothing shown.
    boxes.shown.clear();
    table->clearSelection();
    const size_t deletes = rig.received(mcsim::kMtM3gcDelBrd);
    table->deleteAction()->trigger();
    EXPECT_EQ(rig.received(mcsim::kMtM3gcDelBrd), deletes);
    EXPECT_TRUE(boxes.shown.empty());
}

// The unit left the MC and came back while its rows were shown: what they
// name is not known to hold any more, so Delete sends nothing and says why.
TEST_F(M3gcPropertyTest, DeleteAfterTheUnitChangedSendsNothingAndSaysWhy)
{
    assign(0, {{0, 2}});
    manager.SetMcConnectFlg(true);
    manager.nodeInfo->refreshM3gcs();
    open(0);
    ASSERT_EQ(rowBoards(), (std::vector<Addr>{{0, 2}}));
    std::optional<mcsim::Unit> held;
    for (const mcsim::Unit &u : rig.mc.network().m3gcs())
        if (u.number == 0)
            held = u;
    ASSERT_TRUE(held.has_value());
    const RuvUnit unit{RuvUnit::M3gc, 0};
    const auto counted = [&](quint64 since) {
        return krig::waitFor([&] {
            manager.nodeInfo->refreshM3gcs();
            return RuvNetworkChanges::changedAt(unit) > since;
        });
    };
    ASSERT_TRUE(rig.mc.network().removeUnit(mcsim::UnitKind::M3gc, 0));
    ASSERT_TRUE(counted(RuvNetworkChanges::changedAt(unit)));
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::M3gc, *held));
    ASSERT_TRUE(counted(RuvNetworkChanges::changedAt(unit)));

    boxes.shown.clear();
    selectRows({0});
    const size_t deletes = rig.received(mcsim::kMtM3gcDelBrd);
    table->deleteAction()->trigger();
    EXPECT_EQ(rig.received(mcsim::kMtM3gcDelBrd), deletes);
    EXPECT_EQ(assigned(0), (std::set<Addr>{{0, 2}}));
    ASSERT_EQ(errorBoxes().size(), 1u);
    EXPECT_TRUE(errorBoxes()[0].contains(errorText(RuvMcGate::kUnitChanged))) << errorBoxes()[0].toStdString();
}

// Delete is offered while the table shows a board: a failed list read
// leaves none, and Delete shut.
TEST_F(M3gcPropertyTest, DeleteIsOfferedOnlyWhileABoardIsShown)
{
    assign(0, {{0, 2}});
    open(0);
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_TRUE(table->deleteAction()->isEnabled());
    ASSERT_EQ(rig.control("refuse 1507 -320").rfind("ok", 0), 0u);
    adv->refreshButton()->click();
    ASSERT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(table->deleteAction()->isEnabled());
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    adv->refreshButton()->click();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_TRUE(table->deleteAction()->isEnabled());
}

// The rows show what the unit reported: the view opens an editor on none
// of their cells (whose text no write would send anyway).
TEST_F(M3gcPropertyTest, TheBoardRowsOfferNoEditor)
{
    assign(0, {{0, 2}, {0, 3}});
    open(0);
    ASSERT_EQ(table->rowCount(), 2);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 1; column < table->columnCount(); ++column)
            EXPECT_FALSE(table->model()->flags(table->model()->index(row, column)) & Qt::ItemIsEditable)
                << "row " << row << ", column " << column;
}

// ---- board tree -----------------------------------------------------------------------

TEST_F(M3gcPropertyTest, TreeListsBoardsOnlyUnderPresentNodesWithAWorkingMotherBoard)
{
    // node 1's mother board down; node 3 a RUV300 with a 3G board added.
    ASSERT_EQ(rig.control("board set 1 mb link_failure").rfind("ok", 0), 0u);
    ASSERT_EQ(rig.control("board add 3 C4 M3G").rfind("ok", 0), 0u);
    ASSERT_TRUE(cachedM3gBoard(3, 4));
    loadDeviceModel();
    open(0);
    struct Row {
        int node;
        int kind;
        std::vector<QString> boards;
    };
    const Row want[] = {
        {0, 1, {"[2] MGW_M3G", "[3] MGW_XOIP"}}, {1, 2, {}}, {2, 3, {}}, {3, 4, {"[4] M3G Board"}},
        {4, 0, {}}, {5, 0, {}}, {6, 0, {}}, {7, 0, {}},
    };
    ASSERT_EQ(adv->tree()->topLevelItemCount(), 8);
    for (const Row &r : want) {
        SCOPED_TRACE(r.node);
        RuvM3gBoardCard *node = nodeCard(r.node);
        EXPECT_EQ(adv->tree()->topLevelItem(r.node), node);
        EXPECT_EQ(node->text(0), QStringLiteral("[%1] NODE").arg(r.node));
        EXPECT_EQ(node->cardKind, r.kind);
        EXPECT_EQ(node->nodeNo, r.kind ? r.node : -1);
        std::vector<QString> boards;
        for (int i = 0; i < node->childCount(); ++i) {
            auto *card = dynamic_cast<RuvM3gBoardCard *>(node->child(i));
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->cardKind, RuvM3gBoardCard::kBoardKind);
            EXPECT_EQ(card->nodeNo, r.node);
            boards.push_back(card->text(0));
        }
        EXPECT_EQ(boards, r.boards);
    }
    // Only cards of a kind other than 0 are dragged.
    M3gTreeWidget *tree = adv->tree();
    tree->expandAll();
    struct Pick {
        std::vector<QTreeWidgetItem *> selected;
        QList<RuvM3gBoardCard *> dragged;
    };
    const Pick picks[] = {
        {{nodeCard(5), nodeCard(6)}, {}},
        {{boardCard(0, 2), nodeCard(5), boardCard(0, 3)}, {boardCard(0, 2), boardCard(0, 3)}},
        {{nodeCard(1)}, {nodeCard(1)}},
    };
    for (const Pick &p : picks) {
        tree->clearSelection();
        for (QTreeWidgetItem *item : p.selected)
            item->setSelected(true);
        QList<RuvM3gBoardCard *> got = tree->dragCards();
        std::sort(got.begin(), got.end());
        QList<RuvM3gBoardCard *> want = p.dragged;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

}  // namespace
