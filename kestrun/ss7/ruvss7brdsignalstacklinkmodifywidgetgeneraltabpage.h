// General tab of the link pane: emits sendModifyLinkSucceed after it wrote its link,
// isChangeChannelSig when its channel choices change and removeLinkSS7LinkId
// after it refilled its SS7 link id choice.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGETGENERALTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGETGENERALTABPAGE_H

#include <QWidget>

class RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage(QWidget *parent);

signals:
    void sendModifyLinkSucceed(int stackId, int linksetId, int linkId);
    void isChangeChannelSig();
    void removeLinkSS7LinkId();
};

#endif
