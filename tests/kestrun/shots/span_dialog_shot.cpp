// Draws the span board dialog of the demo's RUV6000 node 0 (a few spans
// working, one with an alarm, one with an alias) into the PNG file named
// on the command line. Runs offscreen against an in-process mcsim, with a
// stand-in node dialog holding the demo's span boards.
#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <string>

#include "shell/ruvapplication.h"
#include "control.h"
#include "fake_node_context.h"
#include "mc_rig.h"
#include "ruv.h"
#include "spans/ruv6000spansubboardpropertiescfgdlg.h"
#include "spans/ruvspanchanneltreewidgetitem.h"
#include "spans/ruvspansubboardtreewidget.h"

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(images);
    // The console's own application: its fonts, whatever else is installed.
    RuvApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: span_dialog_shot OUT.png\n");
        return 2;
    }
    QWidget top;
    setMainWindowParent(&top);
    krig::McRig rig;
    mcsim::Control control(rig.mc);
    for (const char *line : {"span active 0 0 0 2", "span active 0 0 1 2", "span active 0 0 2 1",
                             "span active 0 0 3 2", "span 0 0 3 16"})
        control.execute(line);
    krig::McRig::useFreshLogDir("shot");
    if (OAM_Api_Init(rig.host(), rig.port(), 1) != 0 ||
        !krig::waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; })) {
        std::fprintf(stderr, "span_dialog_shot: no link to mcsim\n");
        return 1;
    }
    OAM_mb_setspanalias(0, 0, 1, "to the east");

    krig::FakeNodeContext node(0);
    node.tSlots[0].brdType = BRD_TYPE_TRUNK;
    node.tSlots[1].brdType = BRD_TYPE_TRUNK;
    node.tSlots[2].brdType = BRD_TYPE_FIBERTRUNK;
    int result = 0;
    {
        Ruv6000SpanSubBoardPropertiesCfgDlg dialog(&node);
        dialog.resize(dialog.sizeHint().expandedTo(QSize(820, 520)));  // as the console opens it
        dialog.selectBoard(0);
        dialog.execute();
        dialog.tree()->setCurrentItem(dialog.boardItem(0)->spanItem(1));
        dialog.storeSelectedBoard(dialog.boardItem(0)->spanItem(1));
        app.processEvents();
        result = dialog.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        dialog.close();
    }
    OAM_Api_Uninit();
    setMainWindowParent(nullptr);
    return result;
}
