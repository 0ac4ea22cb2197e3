// "Add Link Set": the tree fills the free link set ids, the stack id and
// the record; OK sets the APC and, with "Active" ticked, activates the
// link set. Accepted only when every call succeeded.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKSETADDWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKSETADDWIDGET_H

#include "widgets/ruvdialog.h"
#include <QDialog>

#include <memory>

#include "ss7/ss7entityeditor.h"
#include "ss7/ss7entityforms.h"

class RuvSS7BrdSignalStackLinkSetAddWidget : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkSetAddWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackLinkSetAddWidget() override;

    Ss7SetForm form;
    QWidget **fieldWidgets;  // form.fieldWidgets
    std::unique_ptr<SS7_LINKSET_EDIT_INFO> entityInfo;
    Ss7AddOptionsRow options;
    QCheckBox *activeCheckBox;   // options' boxes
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
