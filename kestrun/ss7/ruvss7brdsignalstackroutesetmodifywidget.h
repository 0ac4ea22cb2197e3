// Route set pane: the page writes a route set and its stack's APCs into
// its record and fields; "Modify" sends the DPC with rta recomputed and,
// after its information box, emits sendModifyStackRouteSetSucceed once.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKROUTESETMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKROUTESETMODIFYWIDGET_H

#include <QFrame>

#include <memory>

#include "ss7/ss7entityeditor.h"
#include "ss7/ss7entityforms.h"

class QPushButton;

class RuvSS7BrdSignalStackRouteSetModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackRouteSetModifyWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackRouteSetModifyWidget() override;

    Ss7SetForm form;
    QWidget **fieldWidgets;  // form.fieldWidgets
    std::unique_ptr<SS7_ROUTESET_EDIT_INFO> entityInfo;
    QPushButton *modifyBnt;

signals:
    void sendModifyStackRouteSetSucceed(int stackId, int routesetId);

public slots:
    void modifyBntProc(bool);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};

#endif
