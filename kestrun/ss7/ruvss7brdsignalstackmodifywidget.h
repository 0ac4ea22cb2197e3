// Stack pane: the page writes a stack into its record and form, the
// operator edits it and presses "Modify"; a stack that is active is
// refused before anything is sent. After a successful set the pane emits
// sendModifyStackSucceed once, after its information box closed.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKMODIFYWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKMODIFYWIDGET_H

#include <QFrame>
#include <QModelIndex>

#include <memory>

#include "ss7/ruvss7stackform.h"
#include "ss7/ss7entityeditor.h"

class QPushButton;

class RuvSS7BrdSignalStackModifyWidget : public QFrame {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackModifyWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackModifyWidget() override;

    // What the page does when a stack is clicked: form and record.
    void loadStack(const SS7_STACK_INFO &stack);

    RuvSS7StackForm form;
    QObject **fieldWidgets;  // form.fieldWidgets
    std::unique_ptr<SS7_STACK_EDIT_INFO> entityInfo;
    QPushButton *modifyBnt;
    // The height the pane keeps to when its form needs no more.
    static constexpr int kMostHeight = 300;

signals:
    void sendModifyStackSucceed(int stackId);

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
    void modifyBntProc(bool);
    void modifyBntProc();

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void retranslateUi();
};

#endif
