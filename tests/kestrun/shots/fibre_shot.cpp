// Draws the fibre board window of the demo's RUV6000 node 0 on its first
// fibre into the PNG file named on the command line, on one of two tabs:
//   high: the line multiplex and high-order tab at "About The Alarm
//         Information" (the demo's raised line and path alarms, three path
//         tabs);
//   low:  the low-order mapping tab (the demo's seeded path states in the
//         tree, the alarmed path 2 pressed and shown on the general page).
// Runs offscreen against an in-process mcsim serving the shipped demo network.
#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "console_font.h"
#include "shell/ruvapplication.h"
#include "fibre/ruv6000fiberinterfacebrdcfgdlg.h"
#include "fibre/ruvfiberbrdtabpagebutton.h"
#include "fibre/ruvfiberbrdvirtualtrunktreewidget.h"
#include "fibre/ruvfiberbrdvirtualtrunktreewidgetitem.h"
#include "fibre/ruvfiberlinehighorderpage.h"
#include "fibre/ruvfiberlowordermappingpage.h"
#include "mc_rig.h"
#include "ruv.h"
#include "scenario.h"

namespace {

// Brings the first fibre's page of the kind asked for to the front, as the
// picture shows it; false when the dialog made no such page.
bool showPage(Ruv6000FiberInterfaceBrdCfgDlg &dialog, bool high)
{
    if (high) {
        auto *page = dynamic_cast<RuvFiberLineHighOrderPage *>(dialog.highOrderTabs().value(0));
        if (!page)
            return false;
        dialog.tabWidget()->setCurrentWidget(page);  // reads its alarms
        page->pageButtons().at(RuvFiberLineHighOrderPage::kAlarmPage)->pressWidget();
        return true;
    }
    auto *page = dynamic_cast<RuvFiberLowOrderMappingPage *>(dialog.lowOrderTabs().value(0));
    if (!page)
        return false;
    dialog.tabWidget()->setCurrentWidget(page);  // reads the span states
    if (RuvFiberBrdVirtualTrunkTreeWidgetItem *alarmed = page->spanItems().value(2)) {
        alarmed->setSelected(true);
        page->pressedTreeWidgetItemProc(alarmed);
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(images);
    // The console's own application: its fonts, whatever else is installed.
    RuvApplication app(argc, argv);
    krig::useConsoleFont();
    if (argc != 3 || (std::strcmp(argv[1], "high") != 0 && std::strcmp(argv[1], "low") != 0)) {
        std::fprintf(stderr, "usage: fibre_shot high|low OUT.png\n");
        return 2;
    }
    const bool high = std::strcmp(argv[1], "high") == 0;
    QWidget top;
    setMainWindowParent(&top);
    krig::McRig rig(false, false);
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    if (!demo) {
        std::fprintf(stderr, "fibre_shot: no demo scenario\n");
        return 1;
    }
    mcsim::LoadScenario(*demo, rig.mc.network());
    rig.mc.start();
    krig::McRig::useFreshLogDir("shot");
    if (OAM_Api_Init(rig.host(), rig.port(), 1) != 0 ||
        !krig::waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; })) {
        std::fprintf(stderr, "fibre_shot: no link to mcsim\n");
        return 1;
    }
    // The board poll starts once the node list was asked for.
    int32_t count = 0;
    I_NODE_INFO_EX nodes[OAM_MAX_NODES];
    OAM_mc_getallnode(&count, nodes, 0);
    const bool fibre = krig::waitFor([] {
        uint8_t seen = 255;
        OAM_com_chkbrdexistEx(0, &seen, 0);
        return seen == RuvFiberBrdCfgDialog::kFiberTrunk;
    });
    int result = 1;
    if (fibre) {
        Ruv6000FiberInterfaceBrdCfgDlg dialog;
        dialog.updateCurrentRuvNodeNo(0);
        dialog.execute();
        if (showPage(dialog, high)) {
            app.processEvents();
            result = dialog.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
        }
        dialog.close();
    } else {
        std::fprintf(stderr, "fibre_shot: node 0 shows no fibre board\n");
    }
    OAM_Api_Uninit();
    setMainWindowParent(nullptr);
    return result;
}
