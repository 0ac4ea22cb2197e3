// General tab of the CIC-group pane: the page fills the form and the
// record; "Modify" writes the group and emits sendModifySatckCicGroupSucceed.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETGENERALTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETGENERALTABPAGE_H

#include <QWidget>

#include "ss7/ruvss7cicgroupform.h"
#include "ss7/ss7cicgrouprecords.h"

class CRuvDevManager;
class QPushButton;
class RuvSetGate;

class RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage(QWidget *parent);

    // The form's widgets in RuvSS7CicGroupForm::Field order.
    QWidget *const *fieldWidgets() const { return form_.fieldWidgets(); }
    SS7_CICGRP_EDIT_INFO entityInfo;
    QPushButton *modifyButton() const { return modifyButton_; }
    // The device model the board list reads; null: the main window's.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }
    // Whether the node shown may be written (the page's preset says yes for
    // the group's own; a node the operator picks must be the SS7 board's).
    void acceptNode(bool accepted);

signals:
    void sendModifySatckCicGroupSucceed(int stackId, int cicgrpId);

public slots:
    void baseCICProc(int index);
    void boardNumberComboCurrentIndexChanged(const QString &text);
    void ruvNodeNumberComboCurrentIndexChanged(const QString &text);
    void modifyBntProc(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    RuvSS7CicGroupForm form_;
    QPushButton *modifyButton_;
    // "Modify" waits for an entry in every list it sends, and for a trunk
    // node the SS7 board's own.
    RuvSetGate *modifyGate_ = nullptr;
    bool nodeAccepted_ = true;
    CRuvDevManager *devManager_ = nullptr;
};

#endif
