// General tab of the "Add CIC Group" dialog: the CIC-group form with a
// choice of free ids, boards of any node (or all with "Show All Span") and
// the spans of a board that no group uses and that are not failed.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPADDWIDGETGENERALTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPADDWIDGETGENERALTABPAGE_H

#include <QWidget>

#include "ss7/ruvss7cicgroupform.h"
#include "ss7/ss7cicgrouprecords.h"

class CRuvDevManager;
class QCheckBox;
class RuvSS7BrdSignalStackCICGroupAddWidget;

class RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage(QWidget *parent);

    QWidget *const *fieldWidgets() const { return form_.fieldWidgets(); }
    SS7_CICGRP_EDIT_INFO entityInfo;
    RuvSS7BrdSignalStackCICGroupAddWidget *ownerDialog() const { return ownerDialog_; }
    QCheckBox *showAllSpanCheck() const { return showAllSpan_; }
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }

    void refreshSpanChoices();
    // While the dialog is preset its node and board changes ask the MC
    // nothing; ending the preset reads the chosen board's spans once.
    void beginPreset() { presetting_ = true; }
    void endPreset();
    // Writes the group, its CLLI texts when typed, and activates it when
    // active: 0 once the group is written (a later failure has its box), else -1.
    int applyCicGroup(bool active);

public slots:
    void baseCICProc(int index);
    void boardNumberComboCurrentIndexChanged(const QString &text);
    void ruvNodeNumberComboCurrentIndexChanged(const QString &text);
    void showAllSpanStateChangedSlots(int state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    RuvSS7CicGroupForm form_;
    QCheckBox *showAllSpan_;
    RuvSS7BrdSignalStackCICGroupAddWidget *ownerDialog_;
    CRuvDevManager *devManager_ = nullptr;
    bool presetting_ = false;
};

#endif
