// "Status>" tab of the CIC-group pane: decodes the circuit state of the
// chosen time slot of the group the page put into statusRecord; "Watch All"
// opens the span's time-slot window on the same record.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETSTATUSTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCICGROUPMODIFYWIDGETSTATUSTABPAGE_H

#include <QPointer>
#include <QWidget>

#include "ss7/ss7cicgrouprecords.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class RuvCodeCombo;
class RuvSquarePanelForDisplayText;
class RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg;

class RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 7;

    explicit RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage(QWidget *parent);
    // The watch window reads this tab's record: it goes with the tab.
    ~RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage() override;

    SS7_CICGRP_STATUS statusRecord;
    RuvCodeCombo *timeSlotCombo() const { return timeSlotCombo_; }
    QPushButton *watchAllButton() const { return watchAllButton_; }
    RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg *watchAllDlg() const;
    // Text of row 1 (RHB) to 7 (LU).
    QString rowText(int row) const;
    // The texts of circuit state byte s, RHB first.
    static QStringList decode(unsigned char s);

public slots:
    void watchAllDlgProc(bool checked);
    void currentIndexChangedProc(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void fitTable();

    QLabel *timeSlotLabel_;
    RuvCodeCombo *timeSlotCombo_;
    QPushButton *watchAllButton_;
    QTableWidget *table_;
    RuvSquarePanelForDisplayText *headers_[2 + kRows] = {};
    QTableWidgetItem *items_[kRows] = {};
    QPointer<RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg> watchAllDlg_;
};

#endif
