// Status tab of the link pane.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGETSTATUSTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGETSTATUSTABPAGE_H

#include <QWidget>

class RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage(QWidget *parent);
};

#endif
