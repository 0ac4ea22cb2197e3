// Link set pane: the page writes a link set into its record and fields;
// "Modify" sends the APC and, after its information box, emits
// sendModifyLinkSetSucceed once so the page re-reads that link set.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKSETMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKSETMODIFYWIDGET_H

#include <QFrame>

#include <memory>

#include "ss7/ss7entityeditor.h"
#include "ss7/ss7entityforms.h"

class QPushButton;

class RuvSS7BrdSignalStackLinkSetModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkSetModifyWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackLinkSetModifyWidget() override;

    Ss7SetForm form;
    QWidget **fieldWidgets;  // form.fieldWidgets
    std::unique_ptr<SS7_LINKSET_EDIT_INFO> entityInfo;
    QPushButton *modifyBnt;

signals:
    void sendModifyLinkSetSucceed(int stackId, int linksetId);

public slots:
    void modifyBntProc(bool);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};

#endif
