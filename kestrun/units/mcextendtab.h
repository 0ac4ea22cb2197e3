// "Extend" page of the MC property dialog: the MC's extended parameters.
// Five immediate ones (automatic CIC group blocking, SS7 stack config
// clean-up, span status following signalling status, reconnect count and
// statistics log period) that the MC takes over at once, and the maximum
// node number, taken over after a restart and checked against the range
// and the nodes the console knows before it is sent. A group whose read
// failed shows nothing and its Apply stays shut; numbers take one byte.
#ifndef KESTRUN_MCEXTENDTAB_H
#define KESTRUN_MCEXTENDTAB_H

#include <QWidget>

#include <array>
#include <vector>

#include <telvord.h>

#include "widgets/ruvformreads.h"

class CRuvDevManager;
class QFileInfo;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvCodeCombo;
class RuvSetGate;

class McExtendTab : public QWidget {
    Q_OBJECT
public:
    // The immediate parameters by ParmId: three choices, then two numbers.
    enum ImmediateParm { AutoCgb, StackConfigClean, SyncSpanStatusToSignalStatus, MaxReConnectNum, LogStatisticPeriod };
    static constexpr int kImmediateCount = 5;
    static constexpr int kChoiceCount = 3;

    McExtendTab(const QFileInfo &fileInfo, QWidget *parent = nullptr);

    // The device model whose nodes the maximum node number is checked
    // against; null (the default) takes the main window's.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }

    RuvCodeCombo *choiceBox(int parm) const { return choices_[parm]; }
    QLineEdit *numberEdit(int parm) const { return numbers_[parm - kChoiceCount]; }
    QLineEdit *maxNodeEdit() const { return maxNode_; }
    QPushButton *deferredDefaultButton() const { return deferredDefault_; }
    QPushButton *deferredApplyButton() const { return deferredApply_; }
    QPushButton *immediateDefaultButton() const { return immediateDefault_; }
    QPushButton *immediateApplyButton() const { return immediateApply_; }

    // The writes behind Apply and Default, without the question.
    void applyImmediateCfg();
    void applyDeferredCfg();

public slots:
    void loadDefferDefaultCfg();
    void saveDefferCfg();
    void loadImmediateDefaultCfg();
    void saveImmediateCfg();
    // flag 0: the values in force, 1: the MC's defaults; a failure is reported.
    void loadImmediateCfg(int flag);
    void loadDeferredCfg(int flag);

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the page's reads showed: its writes are held to them.
    RuvFormReads reads_{this};
    // The MC's list, reported when it failed.
    bool readImmediate(int flag, std::vector<MC_IMMEDIATE_PARAM> *list) const;
    // What the list holds into the group; null: nothing (a failed read).
    void showImmediate(const std::vector<MC_IMMEDIATE_PARAM> *list);
    // True when the MC answered with a maximum node number.
    bool readDeferred(int flag, int *maximum) const;
    // The largest node number the device model knows, -1 for none.
    int largestKnownNode() const;
    void retranslateUi();

    CRuvDevManager *devManager_ = nullptr;
    QGroupBox *deferredBox_;
    QGroupBox *immediateBox_;
    QLabel *maxNodeCaption_;
    QLineEdit *maxNode_;
    std::array<QLabel *, kImmediateCount> captions_{};
    std::array<RuvCodeCombo *, kChoiceCount> choices_{};
    std::array<QLineEdit *, kImmediateCount - kChoiceCount> numbers_{};
    QPushButton *deferredDefault_;
    QPushButton *deferredApply_;
    QPushButton *immediateDefault_;
    QPushButton *immediateApply_;
    RuvSetGate *immediateGate_;
    RuvSetGate *deferredGate_;
    bool immediateRead_ = false;
    bool deferredRead_ = false;
};

#endif
