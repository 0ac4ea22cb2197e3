// The node menus' CIC group entries: "Wat&ch All CIC Groups Status..." (on
// RUV1000 menus "Watch All &CIC Group Status...") keeps one CIC group watch
// per node for the menu's life and shows it again on every later use;
// "&Batch Circuit Group Config..." opens the node's batch file window, which
// goes when it closes, and whose "Detail>>>" raises the same watch.
#include <QAction>

#include "ruvmenudialogkeeper.h"
#include "ruvnodecontextmenu.h"
#include "ruvresworkview.h"
#include "ss7/ruvss7batchconfigcicgrp.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"

using CicWatch = RuvSS7BrdSignalStackWatchAllCICGroupWidget;
using CicBatch = RuvSS7BatchConfigCicGrp;

struct RuvNodeCicGroupEntries {
    RuvNodeCicGroupEntries(QObject *menu)
        : watches(
              menu, [](const CicWatch &w) { return int(w.nodeNo()); },
              [](int node) {
                  auto *w = new CicWatch(nullptr);
                  w->updateCurrentRuvNodeNo(static_cast<unsigned char>(node));
                  return w;
              },
              RuvKeepPolicy::KeepOnClose),
          batches(
              menu, [](const CicBatch &b) { return int(b.nodeNo()); },
              [this, menu](int node) {
                  auto *b = new CicBatch(nullptr);
                  b->setNodeNo(static_cast<unsigned char>(node));
                  // "Detail>>>": the watch of the window's node, this menu's one.
                  QObject::connect(b, &CicBatch::showSS7BatchConfigCicGrpWidget, menu,
                                   [this](unsigned char n) { watches.raiseFor(n); });
                  return b;
              },
              RuvKeepPolicy::DeleteOnClose)
    {
        // The watch never announces its end: it stays in the list.
        watches.setCloseSignal(&CicWatch::destroyMyself);
        batches.setCloseSignal(&CicBatch::destroyMyself);
    }

    RuvMenuDialogKeeper<CicWatch> watches;
    RuvMenuDialogKeeper<CicBatch> batches;
};

void RuvNodeContextMenu::attachCicGroupEntries()
{
    cicGroupEntries_ = std::make_shared<RuvNodeCicGroupEntries>(this);
    const auto currentNode = [this] {
        const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
        return item ? item->nodeNo() : -1;
    };
    if (QAction *act = action(EntryWatchAllCic)) {
        connect(act, &QAction::triggered, this, [this, currentNode] {
            const int node = currentNode();
            if (node >= 0)
                cicGroupEntries_->watches.raiseFor(node);
        });
        setEntryAvailable(EntryWatchAllCic, true);
    }
    if (QAction *act = action(EntryBatchCicGroup)) {
        connect(act, &QAction::triggered, this, [this, currentNode] {
            const int node = currentNode();
            if (node >= 0)
                cicGroupEntries_->batches.raiseFor(node);
        });
        setEntryAvailable(EntryBatchCicGroup, true);
    }
}

CicWatch *RuvNodeContextMenu::watchAllCicGroupWidget(int node) const
{
    return cicGroupEntries_->watches.find(node);
}

CicBatch *RuvNodeContextMenu::batchCicGroupDlg(int node) const
{
    return cicGroupEntries_->batches.find(node);
}
