// The node menus' "Sc&heme" entries: each runs its provisioning dialog
// once for the clicked node. RUV1000 and RUV300 nodes have loop-back
// dialogs of their own.
#include <QAction>

#include <functional>

#include "ruvnodecontextmenu.h"
#include "ruvresworkview.h"
#include "schemes/ruvpri_loopbackscheme.h"
#include "schemes/ruvpri_scheme.h"
#include "schemes/ruvss7brdsignalstackschemeconfigwidget.h"
#include "schemes/ruvss7loopbackscheme.h"

namespace {

// Made for one use with the menu as parent, given the node, run modally,
// gone when it returns.
template <class Dlg>
void runSs7(QWidget *menu, int node)
{
    Dlg dialog(menu);
    dialog.updateCurrentRuvNodeNo(node);
    dialog.exec();
}

template <class Dlg>
void runPri(QWidget *menu, int node)
{
    Dlg dialog(menu);
    dialog.updateNodeNo(static_cast<unsigned char>(node));
    dialog.exec();
}

}  // namespace

void RuvNodeContextMenu::connectSchemeEntries()
{
    const bool small = family_ == Family::Ruv1000;
    const std::pair<Entry, void (*)(QWidget *, int)> entries[] = {
        {EntrySs7E1, &runSs7<RuvSS7BrdSignalStackSchemeConfigWidget>},
        {EntrySs7LoopBackE1, small ? &runSs7<Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget>
                                   : &runSs7<RuvSS7BrdSignalStackLoopBackSchemeConfigWidget>},
        {EntryPriE1, &runPri<RuvPRI_Scheme>},
        {EntryPriLoopBackE1, small ? &runPri<Ruv1000PRI_LoopbackScheme> : &runPri<RuvPRI_LoopbackScheme>},
    };
    for (const auto &[entry, run] : entries) {
        connect(actions_[entry], &QAction::triggered, this, [this, run = run] {
            const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
            if (item)
                run(this, item->nodeNo());
        });
        setEntryAvailable(entry, true);
    }
}
