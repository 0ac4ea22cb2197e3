// Status tab of the CIC-group pane.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETSTATUSTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETSTATUSTABPAGE_H

#include <QWidget>

class RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage(QWidget *parent);
};

#endif
