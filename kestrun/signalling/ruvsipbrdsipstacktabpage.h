// The "SIP stack" page of a signalling-board dialog for a SIP board: the
// stack's status lamp, "Active"/"Deactive", and the stack configuration
// read from the board, split among the "Transport", "DNS/Proxy", "Timer"
// and "WebRTC" sub-tabs and written back with "Set" or as defaults with
// "Default". The page also gathers the board's own addresses, which the
// transport and WebRTC tabs offer as listening addresses.
//
// The page keeps a pointer to the board item it was given (never owned; the
// dialog keeps its items as long as itself) and reads node, board and type
// from it at every call. Its buttons do nothing until a SIP board is loaded.
#ifndef KESTRUN_RUVSIPBRDSIPSTACKTABPAGE_H
#define KESTRUN_RUVSIPBRDSIPSTACKTABPAGE_H

#include <QString>
#include <QTimer>
#include <QWidget>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "sipconfigrecords.h"
#include "widgets/ruvformreads.h"

class QLabel;
class QPushButton;
class QTabWidget;
class RuvSetGate;
class RuvSIPstackTransferOptionsTabPage;
class RuvSIPstack_DNS_Proxy_OptionsTabPage;
class RuvSIPstackTimerConfigTabPage;
class RuvSIPstack_ExtConfig_TabPage;

class RuvSIPBrdSIPstackTabPage : public QWidget {
    Q_OBJECT
public:
    static constexpr uint8_t kNoStatus = OAM_SIP_STATUS_NONE;

    explicit RuvSIPBrdSIPstackTabPage(QWidget *parent = nullptr);
    ~RuvSIPBrdSIPstackTabPage() override;

    // The board address a SIP board derives from its node's address: the
    // last part plus 2 x board plus 2 on an RUV1000 node, 34 on the others
    // (not limited to 255). Empty when the node address has no ".".
    static QString boardAddressFromNode(const I_NODE_INFO_EX &node, int board);
    // The lamp picture of a stack status.
    static QString lampPicture(uint8_t status);

    const RuvSignalBoardTreeWidgetItem *currentItem() const { return item_; }
    const SIPBRDIPSET &boardIpSet() const { return ipSet_; }
    uint8_t shownStatus() const { return shownStatus_; }
    QLabel *lampLabel() const { return lamp_; }
    QPushButton *activeButton() const { return activeButton_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *defaultButton() const { return defaultButton_; }
    QTabWidget *tabs() const { return tabs_; }
    const QTimer *statusTimer() const { return &statusTimer_; }
    RuvSIPstackTransferOptionsTabPage *transportTab() const { return transport_; }
    RuvSIPstack_DNS_Proxy_OptionsTabPage *dnsProxyTab() const { return dnsProxy_; }
    RuvSIPstackTimerConfigTabPage *timerTab() const { return timer_; }
    RuvSIPstack_ExtConfig_TabPage *extConfigTab() const { return extConfig_; }
    // When the forms' values were read: Set and Default write to what they showed.
    const RuvFormReads &formReads() const { return reads_; }

public slots:
    void timeOutProc();
    void updateSipStackStatusProc();
    void updateSipStackStatusProc(const RuvSignalBoardTreeWidgetItem *item, bool getSipConfig);
    void updateSipStackStatusProc(const RuvSignalBoardTreeWidgetItem *item);
    void activeSipStackProc(bool falg);
    void activeSipStackProc();
    void sipStackDefaultConfigureSettingProc(bool falg);
    void sipStackDefaultConfigureSettingProc();
    void sipStackConfigureSettingProc(bool falg);
    void sipStackConfigureSettingProc();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool hasSipBoard() const;
    BRD_VALUE sipBoard() const;
    // Reads the stack status (255 unless the MC says otherwise); false when the call fails.
    bool readStatus(uint8_t *status, unsigned char logflag) const;
    void showLamp(uint8_t status);
    void showStatus(uint8_t status);
    void setButtonText(bool deactive);
    void loadBoardIpSet();
    // Another board, or none: the forms show nothing and nothing is written.
    void forgetForms();
    void setFormsRead(bool config, bool ext);
    // Both configuration reads of the board shown worked.
    bool formsRead() const { return configRead_ && extRead_; }
    // What "Set" and "Default" share: refused while the stack is active
    // and connected; the extended record, then SIP_CONFIG, then a refresh.
    enum class WriteSource { Forms, Defaults };
    void writeConfiguration(WriteSource source);
    void retranslateUi();

    const RuvSignalBoardTreeWidgetItem *item_ = nullptr;
    SIP_CONFIG config_{};
    SIPEXTCONFIGINFO extRecord_{};
    I_NODE_INFO_EX nodeInfo_{};
    SIPBRDIPSET ipSet_{};
    uint8_t shownStatus_ = kNoStatus;
    bool configRead_ = false;  // its configuration read worked
    bool extRead_ = false;     // its extended configuration read worked
    bool deactiveText_ = false;  // the button reads "Deactive"
    QTimer statusTimer_;

    QLabel *statusLabel_;
    QLabel *lamp_;
    QPushButton *activeButton_;
    QTabWidget *tabs_;
    RuvSIPstackTransferOptionsTabPage *transport_;
    RuvSIPstack_DNS_Proxy_OptionsTabPage *dnsProxy_;
    RuvSIPstackTimerConfigTabPage *timer_;
    RuvSIPstack_ExtConfig_TabPage *extConfig_;
    QPushButton *setButton_;
    QPushButton *defaultButton_;
    RuvSetGate *setGate_;
    // Stamped by the configuration reads alone, never by a status poll or
    // the status read Set makes before it writes.
    RuvFormReads reads_{this};
};

#endif
