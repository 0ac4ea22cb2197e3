// Draws the demo's node 0 firmware manager with every board of the node
// brought into its upgrade list, into the PNG file named on the command
// line. Runs offscreen against an in-process mcsim serving the shipped demo
// network, with a device model of its own.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>
#include <filesystem>

#include "console_font.h"
#include "shell/ruvapplication.h"
#include "maintenance/ruvboardpicktreewidget.h"
#include "maintenance/ruvupdatefirmwaremanagedlg.h"
#include "devmodel_rig.h"
#include "mc_rig.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "scenario.h"

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(images);
    // The console's own application: its fonts, whatever else is installed.
    RuvApplication app(argc, argv);
    krig::useConsoleFont();
    if (argc != 2) {
        std::fprintf(stderr, "usage: firmware_manager_shot OUT.png\n");
        return 2;
    }
    QWidget top;
    setMainWindowParent(&top);
    krig::McRig rig(false, false);
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    if (!demo) {
        std::fprintf(stderr, "firmware_manager_shot: no demo scenario\n");
        return 1;
    }
    mcsim::LoadScenario(*demo, rig.mc.network());
    rig.mc.start();
    krig::McRig::useFreshLogDir("shot");
    int result = 1;
    {
        CRuvDevManager model;
        model.setMcAddress(rig.host(), rig.port());
        // Telvord's board cache polls the nodes of the last node list asked
        // for; the node's last C-slot board shows last.
        const bool polled = model.connectToMc(1) == 1 && krig::waitFor([] {
            int32_t count = 0;
            I_NODE_INFO_EX nodes[OAM_MAX_NODES];
            uint8_t c[OAM_CSLOT_NUM], r[OAM_RSLOT_NUM], t[OAM_TSLOT_NUM], slot2[OAM_CSLOT_NUM];
            return OAM_mc_getallnode(&count, nodes, 0) == 0 && OAM_com_chkbrdexist(0, c, r, t, slot2, 0) == 0 &&
                   c[4] == BRD_TYPE_DSP;
        });
        if (polled)
            krig::readDeviceModel(model);
        if (polled) {
            RuvUpdateFirmwareManageDlg manager(nullptr, &model);
            manager.updateBoardInfo(0);
            manager.show();
            RuvBoardPickTreeWidget *tree = manager.boardTree();
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                tree->topLevelItem(i)->setSelected(true);
            tree->offerSelection();
            manager.arrowButton()->click();
            app.processEvents();
            result = manager.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
            manager.close();
        } else {
            std::fprintf(stderr, "firmware_manager_shot: node 0's boards never showed\n");
        }
        model.disconnectFromMc();
    }
    setMainWindowParent(nullptr);
    return result;
}
