// The node menus' "GetTing ALL Borad Info": each menu keeps one report
// window, made at the first use and raised at every later one; the report
// covers every node whichever node's menu was used.
#include <QAction>
#include <QPointer>

#include <memory>

#include "maintenance/ruvgetallboardandseconportipdlg.h"
#include "ruvnodecontextmenu.h"

void RuvNodeContextMenu::attachAllBoardReport()
{
    QAction *entry = actions_[EntryGetAllBoardInfo];
    if (!entry)
        return;
    auto report = std::make_shared<QPointer<RuvGetAllBoardAndSeconPortIpDlg>>();
    connect(entry, &QAction::triggered, this, [this, report] {
        if (!*report)
            *report = new RuvGetAllBoardAndSeconPortIpDlg(this);
        (*report)->show();
    });
    setEntryAvailable(EntryGetAllBoardInfo, true);
}
