// Draws one window of the Chinese console, at its default size, into the
// PNG file named on the command line:
//   link-pane:     the signal board dialog of the demo's RUV6000 node 0 on
//                  its SS7 board's "Stack" tab, link 0 of stack 0 chosen;
//   add-stack:     the "Add Stack" dialog;
//   d-channel:     the signal board dialog on the PRI board's D-channel tab;
//   circuit-watch: the circuit watch window of the demo's first CIC group.
// Runs offscreen against an in-process mcsim serving the shipped demo
// network, with the real translation installed.
#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTranslator>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "console_font.h"
#include "shell/ruvapplication.h"
#include "boards/ruv6000signalbrdcfgdlg.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "fake_node_context.h"
#include "mc_rig.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "scenario.h"
#include "text_rig.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackaddwidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidget.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidgetstatustabpage.h"
#include "ss7/ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ss7stackmodel.h"

namespace {

bool save(QWidget &w, const char *path)
{
    QApplication::processEvents();
    return w.grab().save(QString::fromLocal8Bit(path));
}

int draw(const std::string &what, const char *out)
{
    if (what == "add-stack") {
        RuvSS7BrdSignalStackAddWidget dialog(nullptr);
        dialog.show();
        return save(dialog, out) ? 0 : 1;
    }
    krig::FakeNodeContext node(0);
    const std::array<unsigned char, 4> rSlots{BRD_TYPE_PRI, BRD_TYPE_SS7, BRD_TYPE_SIP, 255};
    for (int n = 0; n < 4; ++n) {
        node.rSlots[n].brdType = rSlots[n];
        node.rSlots[n].brdStatus = rSlots[n] == 255 ? 0 : 4;
    }
    node.tSlots[0].brdType = BRD_TYPE_TRUNK;
    // The link form lists nodes, boards and time slots from the device
    // model, as the running console's pollers fill it from the demo.
    CRuvDevManager manager;
    manager.nodeInfo->linkUp.store(true);
    if (!krig::waitFor([&] {
            return manager.nodeInfo->nodeSnapshot(0).exist && manager.nodeInfo->boardSnapshot(0).exist;
        }))
        return 1;
    Ruv6000SignalBrdCfgDlg dialog(&node);
    const bool pri = what == "d-channel";
    dialog.selectBoard(pri ? 0 : 1);
    dialog.execute();
    if (pri) {
        dialog.tabWidget()->setCurrentWidget(dialog.priPage());
        return save(dialog, out) ? 0 : 1;
    }
    RuvSS7BrdSignalStackCfgTabPage *page = dialog.ss7Page();
    page->setDevManager(&manager);
    dialog.tabWidget()->setCurrentWidget(page);
    if (!krig::waitFor([&] { return !page->loadTimer()->isActive() && !page->stackList().empty(); }))
        return 1;
    const RuvSS7BrdSignalStackTreeWidgetItem *item =
        krig::firstSs7Item(page, what == "circuit-watch" ? kSs7ItemCicGroup : kSs7ItemLink);
    if (!item)
        return 1;
    page->clickedSS7BrdSignalStackItemProc(item);
    if (what == "link-pane")
        return save(dialog, out) ? 0 : 1;
    auto *status = page->cicGroupPane()->statusTab();
    status->watchAllDlgProc(false);
    RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg *watch = status->watchAllDlg();
    const int result = save(*watch, out) ? 0 : 1;
    watch->close();
    return result;
}

}  // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(images);
    // The console's own application: its fonts, whatever else is installed.
    RuvApplication app(argc, argv);
    krig::useConsoleFont();
    const std::string what = argc == 3 ? argv[1] : "";
    if (what != "link-pane" && what != "add-stack" && what != "d-channel" && what != "circuit-watch") {
        std::fprintf(stderr, "usage: chinese_shot link-pane|add-stack|d-channel|circuit-watch OUT.png\n");
        return 2;
    }
    QTranslator chinese;
    if (!chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)) ||
        !QCoreApplication::installTranslator(&chinese)) {
        std::fprintf(stderr, "chinese_shot: no translation in %s\n", KESTRUN_QM_DIR);
        return 1;
    }
    QWidget top;
    setMainWindowParent(&top);
    krig::McRig rig;
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    if (!demo) {
        std::fprintf(stderr, "chinese_shot: no demo scenario\n");
        return 1;
    }
    mcsim::LoadScenario(*demo, rig.mc.network());
    krig::McRig::useFreshLogDir("shot");
    if (OAM_Api_Init(rig.host(), rig.port(), 1) != 0 || !krig::waitLinkOk()) {
        std::fprintf(stderr, "chinese_shot: no link to mcsim\n");
        return 1;
    }
    const int result = draw(what, argv[2]);
    OAM_Api_Uninit();
    setMainWindowParent(nullptr);
    return result;
}
