// The 32 time slots of the span that carries one CIC group: trunk address
// and CIC per slot, and for the group's circuits the remote and local
// blocking and call state as pictures, read every 2 s into the status tab's
// record while open. Ticked slots go out as ranges of a circuit-group
// block, unblock or reset, held to the window's own read; the first
// failing range ends the action, told in one outcome.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKSPANTIMESLOTSTATUSWATCHALLDLG_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKSPANTIMESLOTSTATUSWATCHALLDLG_H

#include <QMainWindow>

#include <telvord.h>

#include <optional>
#include <tuple>

#include "ss7/ss7cicgrouprecords.h"
#include "widgets/ruvformreads.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class RuvSquarePanelForDisplayText;

class RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kSlots = 32;
    static constexpr int kRefreshMs = 2000;
    enum IconColumn { kRemoteBlock, kLocalBlock, kCall, kIconColumns };
    enum Action { kUnblock, kBlock, kReset, kActions };

    explicit RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg(QWidget *parent);
    ~RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg() override;

    // The status tab's record; the window reads and refreshes it, never frees it.
    void setRecord(SS7_CICGRP_STATUS *record) { record_ = record; }
    SS7_CICGRP_STATUS *record() const { return record_; }

    // The picture of one column for circuit state s.
    static QString iconPath(IconColumn column, unsigned char s);

    QTimer *timer() const { return timer_; }
    QCheckBox *slotCheckBox(int slot) const { return checks_[slot]; }
    QCheckBox *allCheckBox() const { return allCheck_; }
    QPushButton *actionButton(Action a) const { return actionButtons_[a]; }
    QPushButton *refreshButton() const { return refreshButton_; }
    QString slotText(int slot) const;
    // The path last shown in a slot's column.
    QString slotIcon(int slot, IconColumn column) const;

public slots:
    // Opens the window with its own read: the ranges an action sends are held to it.
    void show();
    // Reads the group and shows it (the 2-s tick): renews nothing.
    void updateTableWidgetItem();
    void unblockCircuitGroupBntProc(bool checked);
    void blockCircuitGroupBntProc(bool checked);
    void resetCircuitGroupBntProc(bool checked);
    void refreshBntProc(bool checked);
    void allCheckBoxProc(int state);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeButtons();
    void retranslateUi();
    void runAction(Action action);
    // The window's own read (its opening, Refresh): the writes' stamp.
    void fill();
    // Reads the group into the record and shows it; false when nothing was read.
    bool readAndShow();
    void setIcon(int slot, IconColumn column, const QString &path);

    SS7_CICGRP_STATUS *record_ = nullptr;
    // The group the ticks were made on (board, stack, group): ticks go when it changes.
    std::optional<std::tuple<SS7_BRD, unsigned char, uint16_t>> tickedGroup_;
    CIC_GROUP resetItem_{};
    CIC_GROUP_SUP blockItem_{};
    QTableWidget *tables_[2];
    RuvSquarePanelForDisplayText *slotCells_[kSlots] = {};
    QLabel *iconLabels_[kSlots][kIconColumns] = {};
    QString iconPaths_[kSlots][kIconColumns];
    QCheckBox *checks_[kSlots] = {};
    QCheckBox *allCheck_;
    QLabel *headerLabels_[2][5] = {};
    QPushButton *actionButtons_[kActions] = {};
    QPushButton *refreshButton_;
    QFrame *legend_;
    QLabel *legendTexts_[6] = {};
    QLabel *statusLabel_;
    QTimer *timer_;
    RuvFormReads reads_{this};
};

#endif
