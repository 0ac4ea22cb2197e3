// CLLI tab of the "Add CIC Group" dialog: the CLLI form without a button;
// the dialog sends its texts for the new group once the group is written.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPADDWIDGETCLLITABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPADDWIDGETCLLITABPAGE_H

#include <QWidget>

#include "ss7/ruvss7cicgroupclliform.h"

class RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackCICGroupAddWidgetCLLITabPage(QWidget *parent);

    QLineEdit *const *clliWidgets() const { return form_.clliWidgets(); }
    SS7_CICGRP_CLLI clliCfg;
    // True when any of the three texts is not empty.
    bool hasText() const;
    // Empties the three texts.
    void clearTexts();
    // Sends the texts for the group clliCfg names, no box; 0 on success.
    int write();

public slots:
    // Sends the texts for the group clliCfg names; 0 on success.
    int modifyBntProc(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    RuvSS7CicGroupClliForm form_;
};

#endif
