// "Add Stack": the tree fills the free stack ids and the record's board
// and opens it; OK sets the stack and, with "Active" ticked, activates
// it, and the dialog ends Accepted only when every call succeeded. The
// tree reads "Refresh" afterwards. Kept and reused with what the operator
// left in it.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKADDWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKADDWIDGET_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QModelIndex>

#include <memory>

#include "ss7/ruvss7stackform.h"
#include "ss7/ss7entityeditor.h"

class RuvSS7BrdSignalStackAddWidget : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackAddWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackAddWidget() override;

    RuvSS7StackForm form;
    QObject **fieldWidgets;  // form.fieldWidgets; the first is the stack id list
    std::unique_ptr<SS7_STACK_EDIT_INFO> entityInfo;
    Ss7AddOptionsRow options;

public slots:
    void protocolModeTreeViewItemClickedProc(QModelIndex index);
    void currentIndexChangedProc(int index);
    void addBntProc(bool);
    void addBntProc();
    void deleteBntProc(bool);
    void deleteBntProc();
    void deleteAllBntProc(bool);
    void deleteAllBntProc();
    void defaultBntProc(bool);
    void defaultBntProc();
    void okBntProc(bool);
    void okBntProc();
    void cancelBntProc(bool);
    void cancelBntProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};

#endif
