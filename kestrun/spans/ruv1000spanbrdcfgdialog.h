// "Trunk Interface Daughter Board Property(E1/T1/J1)" of an RUV1000 or RUV300
// node: the span board dialog over the trunk boards of the node's
// main-board view (two on an RUV1000, one on an RUV300). No "Refresh"
// button: the node dialog's tick refreshes it while it is open. While shown
// it holds the node dialog and the main-board view once each; both buttons
// open the node's common board dialog at board 0.
#ifndef KESTRUN_RUV1000SPANBRDCFGDIALOG_H
#define KESTRUN_RUV1000SPANBRDCFGDIALOG_H

#include <QPointer>

#include "nodes/ruv1000viewholdshare.h"
#include "ruvspansubboardpropertiescfgdlg.h"

class Ruv1000NodePropertyDlg;

class Ruv1000SpanBrdCfgDialog : public RuvSpanSubBoardPropertiesCfgDlg {
    Q_OBJECT
public:
    // parent: the node's Ruv1000NodePropertyDlg.
    explicit Ruv1000SpanBrdCfgDialog(QWidget *parent);
    ~Ruv1000SpanBrdCfgDialog() override;

    // Set from execute() until the dialog closes: the node dialog's tick
    // refreshes the tree only then.
    bool refreshActive() const { return shownFlag(); }
    bool holdsMainBoardView() const { return viewHold_.held(); }

public slots:
    void execute() override;

protected:
    QList<RUVBOARD> spanBoardRecords() const override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<Ruv1000NodePropertyDlg> nodeDialog_;
    Ruv1000ViewHoldShare viewHold_;
};

#endif
