// Link pane: its "General" and "Status>" tabs in a tab widget that always
// fills the pane. The page shows it for a clicked link and fills it.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGET_H

#include <QFrame>

#include "ss7/ruvss7brdsignalstacklinkmodifywidgetgeneraltabpage.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidgetstatustabpage.h"

class QTabWidget;

class RuvSS7BrdSignalStackLinkModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkModifyWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackLinkModifyWidget() override;

    RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage *generalTab() const { return generalTab_; }
    RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage *statusTab() const { return statusTab_; }
    QTabWidget *tabWidget() const { return tabWidget_; }

    // At least 300 high, and as high as the whole form of the current tab
    // needs: at the dialog's default size no field scrolls out of sight.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QTabWidget *tabWidget_;
    RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage *generalTab_;
    RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage *statusTab_;
};

#endif
