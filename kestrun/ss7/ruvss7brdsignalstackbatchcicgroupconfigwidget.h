// "Batch Circuit Group Config": every span of the trunk and virtual trunk
// boards of all nodes in one table, with the CIC group configured on it,
// whether a stack of the page's own SS7 board owns it (read from the page's
// model, never changed) or another SS7 board does (asked of the MC). The
// operator fills empty rows with new groups and marks configured ones for
// deletion through the table's editor; "Save Setting" then writes every
// changed row to the stack the dialog was opened for and reports all
// failures in one box. A marked row of another stack or SS7 board, or a
// filled row naming another stack, is refused there, not written to this
// stack. The SS7 stack tree owns the dialog and runs it modally.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKBATCHCICGROUPCONFIGWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKBATCHCICGROUPCONFIGWIDGET_H

#include <QSet>

#include <optional>
#include <vector>

#include "ss7/ss7batchcicrecords.h"
#include "widgets/ruvdialog.h"
#include "widgets/ruvformreads.h"

class CRuvDevManager;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class RuvSetGate;
class RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget;
class RuvSS7BrdSignalStackCfgTabPage;
struct SS7_CICGRP_STATUS;

class RuvSS7BrdSignalStackBatchCICGroupConfigWidget : public RuvDialog {
    Q_OBJECT
public:
    // Most rows the outcome box names in each of its lists; the message
    // log names them all.
    static constexpr int kBoxItems = 20;

    explicit RuvSS7BrdSignalStackBatchCICGroupConfigWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackBatchCICGroupConfigWidget() override;

    const RuvSS7BrdSignalStackCfgTabPage *page() const { return page_; }
    SS7_STACK_INFO *currentStack() const;
    std::vector<BATCH_CIC_TRUNK_INFO> &trunkList() { return trunks_; }
    std::vector<BATCH_CIC_ROW_INFO> &rowList() { return rows_; }
    // The device model read for nodes and T-slots; the main window's when unset.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }

    RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget *table() const { return table_; }
    QPushButton *saveButton() const { return save_; }
    QProgressBar *progressBar() const { return progress_; }
    QCheckBox *showAllSpanCheck() const { return showAll_; }
    QLineEdit *startTimeSlotEdit() const { return startEdit_; }
    QLineEdit *timeSlotNumberEdit() const { return numberEdit_; }
    QTimer *refreshTimer() const { return refreshTimer_; }
    QTimer *progressTimer() const { return progressTimer_; }
    QLabel *noteLabel() const { return note_; }
    QLabel *legendLabel() const { return legend_; }
    // When the rows were read: the table's fill stamps it, Save holds to it.
    const RuvFormReads &formReads() const { return reads_; }

    // The ids of every CIC group the MC lists for the stack, also those no
    // row shows (a trunk board not listed, a second group on a span);
    // nothing when the list cannot be read (*error then its code).
    static std::optional<QSet<int>> stackGroupIds(const SS7_STACK_INFO &stack, int *error = nullptr);

signals:
    void propagateStackConfigWidget(const RuvSS7BrdSignalStackCfgTabPage *page);

public slots:
    void currentStackIdProc(int id);
    void saveSettingBntProc(bool checked = false);
    void updateBatchCICGroupConfigTableWidget();
    void updateBatchCICGroupConfigTableWidget(const RuvSS7BrdSignalStackCfgTabPage *context);
    void progressBarProc();
    void myTimerOutProc();
    void showAllSpanStateChangedSlots(int state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    CRuvDevManager *devManager() const;
    void addTrunkBoards(int node);
    // Shows the group on its span when its trunk board is listed.
    void placeGroup(const SS7_CICGRP_STATUS &group);
    void readOtherBoards(const SS7_BRD &own);
    void rebuildRows();
    void setProgress(int value);

    const RuvSS7BrdSignalStackCfgTabPage *page_ = nullptr;
    std::optional<int> currentStackId_;
    CRuvDevManager *devManager_ = nullptr;
    std::vector<BATCH_CIC_TRUNK_INFO> trunks_;
    std::vector<BATCH_CIC_ROW_INFO> rows_;
    int progressValue_ = 0;

    RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget *table_;
    QLabel *legend_;
    QCheckBox *showAll_;
    QLabel *startLabel_;
    QLineEdit *startEdit_;
    QLabel *numberLabel_;
    QLineEdit *numberEdit_;
    QLabel *note_;
    QPushButton *save_;
    QProgressBar *progress_;
    QTimer *progressTimer_;
    QTimer *refreshTimer_;
    RuvSetGate *saveGate_;
    RuvFormReads reads_{this};
};

#endif
