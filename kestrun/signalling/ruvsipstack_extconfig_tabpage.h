// "WebRTC" sub-tab of the SIP stack page: SIP over WebSocket (WS) and
// secure WebSocket (WSS) listeners and two trace switches, held as one
// SIPEXTCONFIGINFO record. Makes no Telvord call.
#ifndef KESTRUN_RUVSIPSTACK_EXTCONFIG_TABPAGE_H
#define KESTRUN_RUVSIPSTACK_EXTCONFIG_TABPAGE_H

#include <QWidget>

#include "boards/ruvboard.h"
#include "sipconfigrecords.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class RuvSIPstack_ExtConfig_TabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSIPstack_ExtConfig_TabPage(QWidget *parent = nullptr);

    QGroupBox *wsGroup() const { return ws_.group; }
    QComboBox *wsIpList() const { return ws_.ip; }
    QLineEdit *wsPortEdit() const { return ws_.port; }
    QGroupBox *wssGroup() const { return wss_.group; }
    QComboBox *wssIpList() const { return wss_.ip; }
    QLineEdit *wssPortEdit() const { return wss_.port; }
    QCheckBox *traceTlsBox() const { return traceTls_; }
    QCheckBox *traceWssBox() const { return traceWss_; }

    // Rebuilds both address lists from the board's addresses and the
    // configured ones of the tab's record. board is unused.
    void updateLocalIpAddressList(const RUVBOARD *board, const SIPBRDIPSET *set);

public slots:
    const SIPEXTCONFIGINFO *getSipExtConfigInfo();
    void setSipExtConfigInfo(const SIPEXTCONFIGINFO *configInfo);

protected:
    void changeEvent(QEvent *event) override;

private:
    // One checkable listener group: "IP", address list, "Port", port edit.
    struct Listener {
        QGroupBox *group = nullptr;
        QLabel *ipLabel = nullptr;
        QComboBox *ip = nullptr;
        QLabel *portLabel = nullptr;
        QLineEdit *port = nullptr;
    };
    Listener makeListener();
    // An unticked group's port is sent as last shown when its field is not whole.
    static void readListener(const Listener &from, uint16_t shownPort, SIP_WS_CFG &to);
    static void showListener(const SIP_WS_CFG &from, const Listener &to);
    void retranslateUi();

    SIPEXTCONFIGINFO record_{};
    uint16_t shownPorts_[2] = {5062, 5063};  // WS, WSS as last put into the fields
    Listener ws_;
    Listener wss_;
    QGroupBox *traceGroup_;
    QCheckBox *traceTls_;
    QCheckBox *traceWss_;
};

#endif
