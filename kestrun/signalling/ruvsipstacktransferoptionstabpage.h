// "Transport" sub-tab of the SIP stack page: UDP, TLS and TCP listeners,
// TCP persistency with four remote addresses and a time-out, and who sends
// ACK and PRACK. Holds them as one TRANSPORTOPTIONS record; makes no
// Telvord call.
#ifndef KESTRUN_RUVSIPSTACKTRANSFEROPTIONSTABPAGE_H
#define KESTRUN_RUVSIPSTACKTRANSFEROPTIONSTABPAGE_H

#include <QWidget>

#include "boards/ruvboard.h"
#include "sipconfigrecords.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class RuvSIPstackTransferOptionsTabPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRemotes = OAM_SIP_REMOTE_NUM;

    explicit RuvSIPstackTransferOptionsTabPage(QWidget *parent = nullptr);

    QComboBox *udpIpList() const { return udpIp_; }
    QLineEdit *udpPortEdit() const { return udpPort_; }
    QGroupBox *tlsGroup() const { return tlsGroup_; }
    QComboBox *tlsIpList() const { return tlsIp_; }
    QLineEdit *tlsPortEdit() const { return tlsPort_; }
    QGroupBox *tcpGroup() const { return tcpGroup_; }
    QComboBox *tcpIpList() const { return tcpIp_; }
    QLineEdit *tcpPortEdit() const { return tcpPort_; }
    QComboBox *persistencyList() const { return persistency_; }
    QLineEdit *timeoutEdit() const { return timeout_; }
    QLineEdit *remoteIpEdit(int i) const { return remoteIp_[i]; }
    QLineEdit *remotePortEdit(int i) const { return remotePort_[i]; }
    QComboBox *ackList() const { return ack_; }
    QComboBox *prackList() const { return prack_; }

public slots:
    // Reads the form into the tab's record; valid until the next call.
    // Every field counts, those of a group switched off too, so a group
    // the operator leaves off is written as it was read.
    const TRANSPORTOPTIONS *getTransportOptions();
    void setTransportOptions(const TRANSPORTOPTIONS *configInfo);
    // Keeps config and rebuilds the UDP, TLS and local TCP address lists
    // from the board's addresses and the configured ones. board is unused.
    void setLocalIpList(const RUVBOARD *board, SIP_CONFIG config, const SIPBRDIPSET *pSipBrdIpSet);
    void activeRemoteAddrProc(bool on);
    void activeRemoteAddrProc(int index);
    void activeRemoteTlsGroupBoxProc(bool on);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void setRemotesEnabled(bool enabled);
    bool persistent() const;

    TRANSPORTOPTIONS read_{};    // as the last setTransportOptions gave it
    TRANSPORTOPTIONS record_{};  // as the last getTransportOptions made it
    SIP_CONFIG config_{};

    QGroupBox *udpGroup_;
    QLabel *udpIpLabel_;
    QComboBox *udpIp_;
    QLabel *udpPortLabel_;
    QLineEdit *udpPort_;
    QGroupBox *tlsGroup_;
    QLabel *tlsIpLabel_;
    QComboBox *tlsIp_;
    QLabel *tlsPortLabel_;
    QLineEdit *tlsPort_;
    QGroupBox *tcpGroup_;
    QLabel *tcpIpLabel_;
    QLabel *tcpPortLabel_;
    QLabel *flagLabel_;
    QLabel *localLabel_;
    QComboBox *tcpIp_;
    QLineEdit *tcpPort_;
    QComboBox *persistency_;
    QLabel *remoteLabel_[kRemotes];
    QLineEdit *remoteIp_[kRemotes];
    QLineEdit *remotePort_[kRemotes];
    QLabel *timeoutLabel_;
    QLineEdit *timeout_;
    QGroupBox *ackGroup_;
    QLabel *ackLabel_;
    QComboBox *ack_;
    QLabel *prackLabel_;
    QComboBox *prack_;
};

#endif
