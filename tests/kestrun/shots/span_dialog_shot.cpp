// Draws the span board dialog of the demo's RUV6000 node 0, on its second
// trunk board's span 3 (the demo's alarmed span), into the PNG file named
// on the command line. Runs offscreen against an in-process mcsim serving
// the demo network that mcsim's demo serves, with a stand-in node dialog
// holding the demo's span boards.
#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <filesystem>
#include <string>

#include "console_font.h"
#include "shell/ruvapplication.h"
#include "fake_node_context.h"
#include "mc_rig.h"
#include "ruv.h"
#include "scenario.h"
#include "spans/ruv6000spansubboardpropertiescfgdlg.h"
#include "spans/ruvspanchanneltreewidgetitem.h"
#include "spans/ruvspansubboardtreewidget.h"

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(images);
    // The console's own application: its fonts, whatever else is installed.
    RuvApplication app(argc, argv);
    krig::useConsoleFont();
    if (argc != 2) {
        std::fprintf(stderr, "usage: span_dialog_shot OUT.png\n");
        return 2;
    }
    QWidget top;
    setMainWindowParent(&top);
    krig::McRig rig;
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    if (!demo) {
        std::fprintf(stderr, "span_dialog_shot: no demo scenario\n");
        return 1;
    }
    mcsim::LoadScenario(*demo, rig.mc.network());
    krig::McRig::useFreshLogDir("shot");
    if (OAM_Api_Init(rig.host(), rig.port(), 1) != 0 ||
        !krig::waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; })) {
        std::fprintf(stderr, "span_dialog_shot: no link to mcsim\n");
        return 1;
    }

    krig::FakeNodeContext node(0);
    node.tSlots[0].brdType = BRD_TYPE_TRUNK;
    node.tSlots[1].brdType = BRD_TYPE_TRUNK;
    node.tSlots[2].brdType = BRD_TYPE_FIBERTRUNK;
    int result = 0;
    {
        Ruv6000SpanSubBoardPropertiesCfgDlg dialog(&node);
        dialog.resize(dialog.sizeHint().expandedTo(QSize(820, 520)));  // as the console opens it
        dialog.selectBoard(1);
        dialog.execute();
        dialog.tree()->setCurrentItem(dialog.boardItem(1)->spanItem(3));
        dialog.storeSelectedBoard(dialog.boardItem(1)->spanItem(3));
        app.processEvents();
        result = dialog.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        dialog.close();
    }
    OAM_Api_Uninit();
    setMainWindowParent(nullptr);
    return result;
}
