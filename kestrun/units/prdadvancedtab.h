// "Advanced" page of the PRD property dialog: one PRD unit's immediate
// configuration (print options and keep-alive timing, with the unit's
// software version) and its deferred configuration (buffers, ports, counts
// and queues, taken over after the unit restarts), with three ready-made
// deferred schemes for 300, 600 and more channels. A group whose read
// failed shows nothing and its Apply stays shut; a scheme or Default whose
// read fails says so and changes nothing; each edit takes only its
// field's range.
#ifndef KESTRUN_PRDADVANCEDTAB_H
#define KESTRUN_PRDADVANCEDTAB_H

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

class PrdAdvancedTab : public QWidget {
    Q_OBJECT
public:
    enum Scheme { Channels300, Channels600, ChannelsMore, SchemeCount };

    PrdAdvancedTab(const QFileInfo &fileInfo, QWidget *parent = nullptr);
    ~PrdAdvancedTab() override;

    int prdNo() const { return prdNo_; }
    // The edits of the records' fields, in record order.
    QLineEdit *immediateEdit(int field) const;
    QLineEdit *deferredEdit(int field) const;
    QLineEdit *versionEdit() const { return version_; }
    QPushButton *schemeButton(Scheme scheme) const { return schemes_[scheme]; }
    QPushButton *immediateDefaultButton() const { return immediateDefault_; }
    QPushButton *immediateApplyButton() const { return immediateApply_; }
    QPushButton *deferredDefaultButton() const { return deferredDefault_; }
    QPushButton *deferredApplyButton() const { return deferredApply_; }

public slots:
    void loadImmediateDefaultCfg();
    void saveImmediateCfg();
    void updatePrdNo(int prdno);
    // getflag 0: the values in force, 1: the MC's defaults. A failed read is
    // not reported: the group shows nothing.
    void loadImmediateCfg(int getflag);
    // A scheme is shown over the unit's current deferred values; nothing
    // is sent until the deferred Apply.
    void loadS300ChansCfg();
    void loadS600ChansCfg();
    void loadSMoreChansCfg();
    void loadDeferredDefaultCfg();
    void saveDeferredCfg();
    void loadDeferredCfg(int flag);

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the page's reads showed: its writes are held to them.
    RuvFormReads reads_{this};
    unsigned char unit() const { return static_cast<unsigned char>(prdNo_ & 0xFF); }
    // The unit's record (zeroed when the read failed); true when read.
    bool readImmediate(int flag, PRD_IMMEDIATE_CFG_MORE *cfg) const;
    bool readDeferred(int flag, PRD_DEFERRED_CFG *cfg) const;
    // The same, a failure told in a box with failure's text (%1 the unit,
    // %2 the reason).
    bool readDeferredOrSay(int flag, PRD_DEFERRED_CFG *cfg, const char *failure) const;
    void loadScheme(Scheme scheme);
    // defaults: the PRD's defaults are written, not the page's values.
    void sendImmediate(const PRD_IMMEDIATE_CFG &cfg, bool defaults);
    void sendDeferred(bool defaults);
    void retranslateUi();

    int prdNo_ = -1;
    PRD_IMMEDIATE_CFG_MORE immediate_{};
    PRD_DEFERRED_CFG deferred_{};

    QGroupBox *deferredBox_;
    QGroupBox *schemeBox_;
    QGroupBox *optionsBox_;
    QGroupBox *immediateBox_;
    std::unique_ptr<RuvRecordEdits> deferredEdits_;
    std::unique_ptr<RuvRecordEdits> immediateEdits_;
    QLabel *versionCaption_;
    QLineEdit *version_;
    QPushButton *schemes_[SchemeCount] = {};
    QPushButton *immediateDefault_;
    QPushButton *immediateApply_;
    QPushButton *deferredDefault_;
    QPushButton *deferredApply_;
};

#endif
