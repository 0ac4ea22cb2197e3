// CLLI tab of the CIC-group pane: the page fills clliCfg and the three
// edits; "Modify" sends the edits' texts for that group and, after its
// success box, emits sendModifyClliSucceed so the page reads them back.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETCLLITABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETCLLITABPAGE_H

#include <QWidget>

#include "ss7/ruvss7cicgroupclliform.h"

class QPushButton;

class RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage(QWidget *parent);

    QLineEdit *const *clliWidgets() const { return form_.clliWidgets(); }
    SS7_CICGRP_CLLI clliCfg;
    QPushButton *modifyButton() const { return modifyButton_; }

signals:
    void sendModifyClliSucceed(int stackId, int cicGrpId);

public slots:
    void modifyBntProc(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    RuvSS7CicGroupClliForm form_;
    QPushButton *modifyButton_;
};

#endif
