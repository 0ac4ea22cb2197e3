// CIC-group pane: its general, CLLI and status tabs.
// The page shows and fills it; its form comes with the SS7 editors.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGET_H

#include <QFrame>

#include "ss7/ruvss7brdsignalstackcicgroupmodifywidgetgeneraltabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidgetcllitabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidgetstatustabpage.h"

class RuvSS7BrdSignalStackCICGroupModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackCICGroupModifyWidget(QWidget *parent);

    RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage *generalTab() const { return generalTab_; }
    RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage *clliTab() const { return clliTab_; }
    RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage *statusTab() const { return statusTab_; }

private:
    RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage *generalTab_;
    RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage *clliTab_;
    RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage *statusTab_;
};

#endif
