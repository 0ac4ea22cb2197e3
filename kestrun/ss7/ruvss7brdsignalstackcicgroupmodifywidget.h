// CIC-group pane: its general, CLLI and status tabs in a tab widget that
// always covers the pane. The page shows it and fills the tabs.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGET_H

#include <QFrame>

class QTabWidget;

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
    QTabWidget *tabWidget() const { return tabWidget_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QTabWidget *tabWidget_;
    RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage *generalTab_;
    RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage *clliTab_;
    RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage *statusTab_;
};

#endif
