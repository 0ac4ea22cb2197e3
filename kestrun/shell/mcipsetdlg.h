// The dialog that asks for the MC's address and port and the two start-up
// options "Auto connect" and "User Login".
#ifndef KESTRUN_MCIPSETDLG_H
#define KESTRUN_MCIPSETDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QString>

class QCheckBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class McIpSetDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit McIpSetDlg(QWidget *parent);

    // Stored address and port; shown at the next exec().
    void setIp(const char *ip);
    void setPort(unsigned short port);
    // Take the edits' current texts into the stored values and return them
    // (an empty port is 0; a larger number keeps its low 16 bits).
    QString ip();
    unsigned short port();

    void setAutoConnect(bool on);  // stores the flag and ticks the box
    void setUserLogin(bool on);    // ticks the box only
    // Read the box into the stored flag and return it.
    unsigned char autoConnect();
    unsigned char userLogin();

public slots:
    // Shows the stored address and port, then runs the dialog modally.
    int exec() override;
    // Accepts only a valid IP address; the port is not checked.
    void okBtnProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QGroupBox *ipGroup;
    QLabel *ipLabel;
    QLineEdit *ipEdit;
    QLabel *portLabel;
    QLineEdit *portEdit;
    QCheckBox *autoConnectBox;
    QCheckBox *userLoginBox;
    QPushButton *okBtn;
    QPushButton *cancelBtn;

    QString storedIp;
    unsigned short storedPort = 0;
    unsigned char storedAutoConnect = 1;
    unsigned char storedUserLogin = 0;
};

#endif
