// The gateway tab of the resource and signal board dialogs: the default
// gateway of an XOIP or M3G board, and the gateway status list of XOIP, M3G
// and SIP boards (asked for asynchronously, answered as an event). Set is
// held to the gateway's read when the board was shown (the window's load or
// Refresh), never to a poll or to the status list.
#ifndef KESTRUN_RUV4000RESOURCEBRDGATEWAYTABPAGE_H
#define KESTRUN_RUV4000RESOURCEBRDGATEWAYTABPAGE_H

#include <QWidget>

#include "boards/ruvboardaddress.h"
#include "telvord.h"
#include "widgets/ruvformreads.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class RuvSetGate;

class Ruv4000ResourceBrdGatewayTabPage : public QWidget {
    Q_OBJECT
public:
    explicit Ruv4000ResourceBrdGatewayTabPage(QWidget *parent = nullptr);
    ~Ruv4000ResourceBrdGatewayTabPage() override;

    // Shows the board: XOIP and M3G get their gateway read and the status
    // list asked for, SIP only the list; other types change nothing more.
    void updateBrdInfo(int nodeNo, int brdNo, int brdType);
    void retranslateUi();

    const RuvBoardAddress &board() const { return board_; }
    QLabel *gatewayLabel() const { return gatewayLabel_; }
    QLineEdit *gatewayEdit() const { return gatewayEdit_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *statusButton() const { return statusButton_; }
    QTextBrowser *statusBrowser() const { return statusBrowser_; }
    // When the gateway on show was read.
    const RuvFormReads &reads() const { return reads_; }

public slots:
    void setGateway(bool checked = false);
    void GetGatewayInfoSlot(bool checked = false);
    void ProcGetGatewayInfoResultSlot(const OAM_EVT_DATA *pEvtData);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setGatewayRowVisible(bool visible);
    // The failed status read of the board shown, with its reason.
    QString statusFailedText(int reason) const;

    RuvFormReads reads_{this};
    RuvBoardAddress board_;
    GW_STATUS_INFO statusInfo_{};
    QLabel *gatewayLabel_ = nullptr;
    QLineEdit *gatewayEdit_ = nullptr;
    bool gatewayRead_ = false;  // the board's gateway, read: Set waits for it
    RuvSetGate *setGate_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QLabel *statusLabel_ = nullptr;
    QPushButton *statusButton_ = nullptr;
    QTextBrowser *statusBrowser_ = nullptr;
};

#endif
