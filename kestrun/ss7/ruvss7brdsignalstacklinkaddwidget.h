// "Add Link": creates a link in a link set of an SS7 stack and can activate
// it at once. The SS7 tree creates it once, writes its ids and lists and
// runs it modally; accepted with "Refresh" ticked, the tree reloads.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKADDWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKADDWIDGET_H

#include "widgets/ruvdialog.h"
#include <QDialog>

#include <memory>

#include "ss7/ruvss7linkform.h"

class QCheckBox;
class QLabel;
class QPushButton;

class RuvSS7BrdSignalStackLinkAddWidget : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkAddWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackLinkAddWidget() override;

    RuvSS7LinkForm *form() const { return form_.get(); }
    QCheckBox *showAllSpanBox() const { return showAllSpan_; }
    QCheckBox *activeBox() const { return active_; }
    QCheckBox *refreshBox() const { return refresh_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }

    // Owned by the form.
    QWidget **fieldWidgets;
    SS7_LINK_EDIT_INFO *entityInfo;

signals:
    void isChangeChannelSig();
    void removeLinkSS7LinkId();

public slots:
    void cancelBntProc(bool);
    void okBntProc(bool);
    void changeLinkType(int flg);
    void RuvNodeChangeProc(QString str);
    void ss7brdChangeProc(QString str);
    void updateSpanBrdNo(int nodeno);
    void updateSS7BrdNo(int nodeno);
    void updateSS7LinkId(int nodeno, int brdno);
    void changeErrorTypeComboProc(int flg);
    void changeChannelProc(int flg);
    void showAllSpanStateChangedSlots(int);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    std::unique_ptr<RuvSS7LinkForm> form_;
    QCheckBox *showAllSpan_, *active_, *refresh_;
    QLabel *optionsLabel_;
    QPushButton *cancel_, *ok_;
};

#endif
