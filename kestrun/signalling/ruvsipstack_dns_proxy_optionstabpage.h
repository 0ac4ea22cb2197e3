// "DNS/Proxy" sub-tab of the SIP stack page: the three DNS servers and the
// outbound proxy, held as one DNSPROXYCONFIGINFO record. Makes no Telvord
// call; the domain and site id are not shown and saved as they were read.
#ifndef KESTRUN_RUVSIPSTACK_DNS_PROXY_OPTIONSTABPAGE_H
#define KESTRUN_RUVSIPSTACK_DNS_PROXY_OPTIONSTABPAGE_H

#include <QWidget>

#include "sipconfigrecords.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class RuvSIPstack_DNS_Proxy_OptionsTabPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kServers = OAM_SIP_DNS_NUM;

    explicit RuvSIPstack_DNS_Proxy_OptionsTabPage(QWidget *parent = nullptr);

    QLineEdit *dnsIpEdit(int i) const { return dnsIp_[i]; }
    QLineEdit *dnsPortEdit(int i) const { return dnsPort_[i]; }
    QComboBox *dnsTransportList(int i) const { return dnsTrans_[i]; }
    QGroupBox *proxyGroup() const { return proxyGroup_; }
    QLineEdit *proxyIpEdit() const { return proxyIp_; }
    QLineEdit *hostNameEdit() const { return hostName_; }
    QLineEdit *proxyPortEdit() const { return proxyPort_; }
    QComboBox *proxyTransportList() const { return proxyTrans_; }

public slots:
    const DNSPROXYCONFIGINFO *getDnsProxyConfigInfo();
    void setDnsProxyConfigInfo(const DNSPROXYCONFIGINFO *configInfo);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    DNSPROXYCONFIGINFO read_{};    // as the last setDnsProxyConfigInfo gave it
    DNSPROXYCONFIGINFO record_{};  // as the last getDnsProxyConfigInfo made it

    QGroupBox *dnsGroup_;
    QLabel *ipLabel_;
    QLabel *portLabel_;
    QLabel *transLabel_;
    QLabel *serverLabel_[kServers];
    QLineEdit *dnsIp_[kServers];
    QLineEdit *dnsPort_[kServers];
    QComboBox *dnsTrans_[kServers];
    QGroupBox *proxyGroup_;
    QLabel *proxyIpLabel_;
    QLineEdit *proxyIp_;
    QLabel *hostNameLabel_;
    QLineEdit *hostName_;
    QLabel *proxyPortLabel_;
    QLineEdit *proxyPort_;
    QLabel *proxyTransLabel_;
    QComboBox *proxyTrans_;
};

#endif
