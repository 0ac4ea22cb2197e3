// "Advanced" page of the MC property dialog: the MC's immediate
// configuration (print switches, keep-alive and response timing, with its
// software version) and its deferred configuration (buffers, ports, counts
// and queues, taken over after a restart). Each group reads the MC's
// values, puts the MC's defaults into effect ("Default") or sends what the
// edits hold ("Apply"). A group whose read failed shows nothing and its
// Apply stays shut; each edit takes only its field's range.
#ifndef KESTRUN_MCADVANCEDTAB_H
#define KESTRUN_MCADVANCEDTAB_H

#include <QWidget>

#include <memory>

#include <telvord.h>

#include "widgets/ruvformreads.h"

class QFileInfo;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvRecordEdits;

class McAdvancedTab : public QWidget {
    Q_OBJECT
public:
    McAdvancedTab(const QFileInfo &fileInfo, QWidget *parent = nullptr);
    ~McAdvancedTab() override;

    // The edits of the records' fields, in record order.
    QLineEdit *immediateEdit(int field) const;
    QLineEdit *deferredEdit(int field) const;
    QLineEdit *versionEdit() const { return version_; }
    QPushButton *deferredDefaultButton() const { return deferredDefault_; }
    QPushButton *deferredApplyButton() const { return deferredApply_; }
    QPushButton *immediateDefaultButton() const { return immediateDefault_; }
    QPushButton *immediateApplyButton() const { return immediateApply_; }

public slots:
    void loadDefferDefaultCfg();
    void saveDefferCfg();
    void loadImmediateDefaultCfg();
    void saveImmediateCfg();
    // flag 0: the values in force, 1: the MC's defaults. A failed read is
    // not reported: the group shows nothing.
    void loadImmediateCfg(int flag);
    void loadDeferredCfg(int flag);

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the page's reads showed: its writes are held to them.
    RuvFormReads reads_{this};
    // The MC's record (zeroed when the read failed); true when read.
    bool readImmediate(int flag, MC_IMMEDIATE_CFG_MORE *cfg) const;
    bool readDeferred(int flag, MC_DEFERRED_CFG *cfg) const;
    // defaults: the MC's defaults, not the page's values, are written.
    void sendImmediate(const MC_IMMEDIATE_CFG &cfg, bool defaults);
    void sendDeferred(bool defaults);
    void retranslateUi();

    MC_IMMEDIATE_CFG_MORE immediate_{};
    MC_DEFERRED_CFG deferred_{};

    QGroupBox *deferredBox_;
    QGroupBox *immediateBox_;
    std::unique_ptr<RuvRecordEdits> deferredEdits_;
    std::unique_ptr<RuvRecordEdits> immediateEdits_;
    QLabel *versionCaption_;
    QLineEdit *version_;
    QPushButton *deferredDefault_;
    QPushButton *deferredApply_;
    QPushButton *immediateDefault_;
    QPushButton *immediateApply_;
};

#endif
