// Route pane: the page writes a route into its record and fields and lists
// the stack's link sets; "Modify" sends the chosen link set and the
// priority (its low byte) and, after its information box, emits
// sendModifyStackRouteSucceed once. Without a current link set (the
// route's is gone) "Modify" stays disabled.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKROUTEMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKROUTEMODIFYWIDGET_H

#include <QFrame>

#include <memory>

#include "ss7/ss7entityeditor.h"
#include "ss7/ss7entityforms.h"

class QPushButton;

class RuvSS7BrdSignalStackRouteModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackRouteModifyWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackRouteModifyWidget() override;

    Ss7RouteForm form;
    QWidget **fieldWidgets;  // form.fieldWidgets
    std::unique_ptr<SS7_ROUTE_EDIT_INFO> entityInfo;
    QPushButton *modifyBnt;

signals:
    void sendModifyStackRouteSucceed(int stackId, int routesetId, int routeId);

public slots:
    void modifyBntProc(bool);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};

#endif
