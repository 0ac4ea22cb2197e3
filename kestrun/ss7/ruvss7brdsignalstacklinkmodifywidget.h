// Link pane: its general and status tabs.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGET_H

#include <QFrame>

#include "ss7/ruvss7brdsignalstacklinkmodifywidgetgeneraltabpage.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidgetstatustabpage.h"

class RuvSS7BrdSignalStackLinkModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkModifyWidget(QWidget *parent);

    RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage *generalTab() const { return generalTab_; }
    RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage *statusTab() const { return statusTab_; }

private:
    RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage *generalTab_;
    RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage *statusTab_;
};

#endif
