// "Add CIC Group": the tree fills the general tab with a stack's context
// and proposals and runs the dialog; OK writes the group, sends the CLLI
// texts when any was typed, and activates it when "Active" is ticked. The
// dialog ends Accepted exactly when all of that succeeded.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPADDWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPADDWIDGET_H

#include "widgets/ruvdialog.h"
#include <QDialog>

#include "ss7/ruvss7brdsignalstackcicgroupaddwidgetcllitabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidgetgeneraltabpage.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

class RuvSS7BrdSignalStackCICGroupAddWidget : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackCICGroupAddWidget(QWidget *parent);

    RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage *generalTab() const { return generalTab_; }
    RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage *clliTab() const { return clliTab_; }
    QCheckBox *activeCheck() const { return activeCheck_; }
    QCheckBox *refreshCheck() const { return refreshCheck_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    void refreshBoardSelection();

public slots:
    void okProc(bool checked);
    void cancelProc(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QTabWidget *tabWidget_;
    RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage *generalTab_;
    RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage *clliTab_;
    QLabel *optionsLabel_;
    QCheckBox *activeCheck_;
    QCheckBox *refreshCheck_;
    QPushButton *cancelButton_;
    QPushButton *okButton_;
};

#endif
