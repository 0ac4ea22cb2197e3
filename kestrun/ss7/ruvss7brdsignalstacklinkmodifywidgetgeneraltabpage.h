// General tab of the link pane: the link form and "Modify". The page writes
// entityInfo and fieldWidgets for the clicked link; Modify sends the link
// and emits sendModifyLinkSucceed, after which the page re-reads it.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGETGENERALTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKLINKMODIFYWIDGETGENERALTABPAGE_H

#include <QWidget>

#include <memory>

#include "ss7/ruvss7linkform.h"

class QPushButton;

class RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage(QWidget *parent);
    ~RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage() override;

    RuvSS7LinkForm *form() const { return form_.get(); }
    QPushButton *modifyButton() const { return modifyButton_; }

    // Owned by the form.
    QWidget **fieldWidgets;
    SS7_LINK_EDIT_INFO *entityInfo;

signals:
    void sendModifyLinkSucceed(int stackId, int linksetId, int linkId);
    void isChangeChannelSig();
    void removeLinkSS7LinkId();

public slots:
    void modifyBntProc(bool);
    void changeLinkType(int flg, bool isFirst);
    void changeLinkType(int flg);
    void RuvNodeChangeProc(QString str);
    void ss7brdChangeProc(QString str);
    void updateSpanBrdNo(int nodeno);
    void updateSS7BrdNo(int nodeno);
    void updateSS7LinkId(int nodeno, int brdno);
    void changeErrorTypeComboProc(int flg);
    void changeChannelProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    std::unique_ptr<RuvSS7LinkForm> form_;
    QPushButton *modifyButton_;
};

#endif
