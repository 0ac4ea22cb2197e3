// Draws the "Advanced" page of the M3GC property dialog for the demo's
// M3GC 0 after node 0 was dropped on its table (both of node 0's 3G boards
// assigned, one of them with a failing link) into the PNG file named on the
// command line. Runs offscreen against an in-process mcsim serving the demo
// network.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QTabWidget>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "console_font.h"
#include "shell/ruvapplication.h"
#include "control.h"
#include "devmodel_rig.h"
#include "mc_rig.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "scenario.h"
#include "units/m3gcadvancedtab.h"
#include "units/m3gch324mcnftab.h"
#include "units/m3gcpropertydlg.h"
#include "units/m3gtablewidget.h"

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(images);
    // The console's own application: its fonts, whatever else is installed.
    RuvApplication app(argc, argv);
    krig::useConsoleFont();
    if (argc != 2) {
        std::fprintf(stderr, "usage: m3gc_dialog_shot OUT.png\n");
        return 2;
    }
    QWidget top;
    setMainWindowParent(&top);
    krig::McRig rig;
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    if (!demo) {
        std::fprintf(stderr, "m3gc_dialog_shot: no demo scenario\n");
        return 1;
    }
    mcsim::LoadScenario(*demo, rig.mc.network());
    krig::McRig::useFreshLogDir("m3gcshot");
    int result = 1;
    {
        CRuvDevManager manager;
        manager.setMcAddress(rig.host(), rig.port());
        if (manager.connectToMc(1) != 1 || !manager.stopThreads() || !krig::waitFor([] {
                int32_t count = 0;
                std::vector<I_PRD_INFO> units(OAM_MAX_UNITS);
                return OAM_mc_getallm3gc(&count, units.data(), 0) == 0;
            })) {
            std::fprintf(stderr, "m3gc_dialog_shot: no link to mcsim\n");
            return 1;
        }
        krig::readDeviceModel(manager);

        M3gcPropertyDlg dialog(QStringLiteral("."), nullptr);
        M3gcAdvancedTab *advanced = dialog.advancedTab();
        advanced->setDevManager(&manager);
        dialog.generalTab()->updateM3gcNo(0);
        dialog.h324mTab()->updateM3gcNo(0);
        advanced->updateM3gcNo(0);
        dialog.generalTab()->loadM3gcCFG();
        dialog.h324mTab()->loadM3gcH324mCfg();
        advanced->loadM3gcResourceBoardInfo();
        dialog.tabWidget()->setCurrentWidget(advanced);
        dialog.resize(640, 360);
        dialog.show();

        // Node 0 dragged from the tree and dropped on the table.
        emit advanced->tree()->draggingTreeWidgetItems({advanced->nodeCards().at(0)});
        QMimeData mime;
        mime.setData(QStringLiteral("QTreeWidgetItem"), QByteArray());
        // Qt hands a drop to the widget that took the drag last.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(advanced->table()->viewport(), &enter);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(advanced->table()->viewport(), &drop);
        // Then the link of one board fails, and the page is refreshed.
        mcsim::Control(rig.mc).execute("m3gc conn 0 0 3 1");
        advanced->loadM3gcResourceBoardInfo();
        advanced->tree()->expandAll();
        app.processEvents();
        result = dialog.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        dialog.close();
        manager.disconnectFromMc();
    }
    setMainWindowParent(nullptr);
    return result;
}
