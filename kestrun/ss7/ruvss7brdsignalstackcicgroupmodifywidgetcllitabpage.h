// CLLI tab of the CIC-group pane.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETCLLITABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETCLLITABPAGE_H

#include <QWidget>

class RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage(QWidget *parent);
};

#endif
