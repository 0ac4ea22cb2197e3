// "Add Signal Route": the tree fills the free route ids (0 to 15), the
// usable link sets, the priority "0", the ids and the record; OK sets the
// route and, with "Active" ticked, activates it. "OK" stays disabled while
// either list is empty. Accepted only when every call succeeded.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKROUTEADDWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKROUTEADDWIDGET_H

#include "widgets/ruvdialog.h"
#include <QDialog>

#include <memory>

#include "ss7/ss7entityeditor.h"
#include "ss7/ss7entityforms.h"

class RuvSS7BrdSignalStackRouteAddWidget : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackRouteAddWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackRouteAddWidget() override;

    Ss7RouteForm form;
    QWidget **fieldWidgets;  // form.fieldWidgets; [6] is "OK"
    std::unique_ptr<SS7_ROUTE_EDIT_INFO> entityInfo;
    Ss7AddOptionsRow options;
    QCheckBox *activeCheckBox;  // options' boxes
    QCheckBox *refreshCheckBox;

public slots:
    void cancelBntProc(bool);
    void okBntProc(bool);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};

#endif
