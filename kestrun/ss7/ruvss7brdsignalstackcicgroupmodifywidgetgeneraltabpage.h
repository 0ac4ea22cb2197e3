// General tab of the CIC-group pane: emits sendModifySatckCicGroupSucceed after
// it wrote its CIC group.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETGENERALTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETGENERALTABPAGE_H

#include <QWidget>

class RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage(QWidget *parent);

signals:
    void sendModifySatckCicGroupSucceed(int stackId, int cicgrpId);
};

#endif
