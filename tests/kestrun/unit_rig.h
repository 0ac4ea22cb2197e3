// A work view linked to the in-process stand-in MC (its demo nodes, plus
// PRD units 0 and 1 as the demo network has them), with the device model's
// pollers stopped so only the test changes what the console knows, and
// every message box recorded. The view's own PRD and MC menus keep their
// property dialogs under a hidden main-window parent.
#ifndef KESTRUN_TESTS_UNIT_RIG_H
#define KESTRUN_TESTS_UNIT_RIG_H

#include <gtest/gtest.h>

#include <QMutexLocker>
#include <QWidget>

#include <string>
#include <vector>

#include <telvord.h>

#include "mc_rig.h"
#include "network.h"
#include "params_model.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"
#include "topology/ruvunitcontextmenu.h"

namespace krig {

class UnitRigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        McRig::useFreshLogDir("units");
        for (uint8_t n : {0, 1}) {
            mcsim::Unit unit;
            unit.number = n;
            unit.ip = "192.168.10." + std::to_string(30 + n);
            unit.port = 5000;
            ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, unit));
        }
        scene.setSceneRect(0, 0, 1000, 800);
        view.resize(800, 600);
        view.setMcIp(QString::fromLatin1(rig.host()));
        view.setMcPort(rig.port());
        manager.setMcAddress(rig.host(), rig.port());
        ASSERT_EQ(manager.connectToMc(1), 1);
        ASSERT_TRUE(manager.stopThreads());
        ASSERT_TRUE(waitFor([] {
            int32_t count = 0;
            std::vector<I_PRD_INFO> units(OAM_MAX_UNITS);
            return OAM_mc_getallprd(&count, units.data(), 0) == 0;
        }));
        view.setDevManager(&manager);
        view.sarnik_mc_link_ok();
        ASSERT_NE(view.mcItem(), nullptr);
        prdMenu = view.findChild<RuvPrdContextMenu *>();
        mcMenu = view.findChild<RuvMcContextMenu *>();
        ASSERT_NE(prdMenu, nullptr);
        ASSERT_NE(mcMenu, nullptr);
        knowNodes({});
    }

    void TearDown() override
    {
        manager.disconnectFromMc();
        setMainWindowParent(nullptr);
    }

    // The nodes the device model holds records of.
    void knowNodes(const std::vector<int> &nodes)
    {
        QMutexLocker lock(&manager.nodeInfo->recordsMutex);
        for (MODULE_INFO &record : manager.nodeInfo->nodes)
            record.exist = 0;
        for (int n : nodes)
            manager.nodeInfo->nodes[n].exist = 1;
    }

    // A PRD icon of the view, made the current module.
    RuvResourceModule *placePrd(int number)
    {
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        if (!view.addModuleItem(&item, line, RUV_MODULE_PRD, QStringLiteral(":/images/prd_active.bmp"), 10,
                                view.takeFreePosition(), number, QStringLiteral("192.168.10.%1").arg(30 + number),
                                5000)) {
            delete line;
            ADD_FAILURE() << "PRD " << number << " not placed";
            return nullptr;
        }
        view.setCurrentModule(item);
        view.setCurrentLine(line);
        return item;
    }

    // The value bytes the stand-in MC holds for a parameter (by ParmId).
    std::vector<uint8_t> param(mcsim::ParamList list, uint8_t unit, uint16_t parmId)
    {
        return rig.mc.network().params().items(list, unit, false).at(parmId).value;
    }
    void setParam(mcsim::ParamList list, uint8_t unit, uint16_t parmId, std::vector<uint8_t> value)
    {
        ASSERT_TRUE(rig.mc.network().params().set(
            list, unit, {mcsim::ParamsModel::Types(list)[parmId], std::move(value)}));
    }
    mcsim::CfgValues cfg(mcsim::CfgKind kind, uint8_t prd = 0)
    {
        return rig.mc.network().mc().cfg(kind, prd, false);
    }

    // Declared first: it outlives the view, whose menus hand it their dialogs.
    QWidget hiddenParent;
    // In place before the view makes its menus and their dialogs, as the
    // console sets it before its work view.
    struct ParentInPlace {
        explicit ParentInPlace(QWidget *parent) { setMainWindowParent(parent); }
    } parentInPlace{&hiddenParent};
    McRig rig;
    BoxRecorder boxes;
    CRuvDevManager manager;
    RuvResWorkViewScene scene;
    RuvResWorkView view{&scene, nullptr};
    RuvPrdContextMenu *prdMenu = nullptr;
    RuvMcContextMenu *mcMenu = nullptr;
};

}  // namespace krig

#endif
