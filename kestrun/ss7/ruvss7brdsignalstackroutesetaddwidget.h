// "Add Route Set": the tree fills the free route set ids, the stack id and
// the record with the stack's APCs; OK sets the DPC (rta computed) and,
// with "Active" ticked, activates the route set. Accepted only when every
// call succeeded.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKROUTESETADDWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKROUTESETADDWIDGET_H

#include "widgets/ruvdialog.h"
#include <QDialog>

#include <memory>

#include "ss7/ss7entityeditor.h"
#include "ss7/ss7entityforms.h"

class RuvSS7BrdSignalStackRouteSetAddWidget : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackRouteSetAddWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackRouteSetAddWidget() override;

    Ss7SetForm form;
    QWidget **fieldWidgets;  // form.fieldWidgets
    std::unique_ptr<SS7_ROUTESET_EDIT_INFO> entityInfo;
    Ss7AddOptionsRow options;
    QCheckBox *activeCheckBox;  // options' boxes
    QCheckBox *refreshCheckBox;

public slots:
    void okBntProc(bool);
    void cancelBntProc(bool);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};

#endif
