// "Set Net1 Connect IP...": shows one board's Net1 connect setting, read
// through the Net1 reader, and writes a new address and port.
#ifndef KESTRUN_RUVSETNET1CONFIGDLG_H
#define KESTRUN_RUVSETNET1CONFIGDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class RuvSetNet1ConfigDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSetNet1ConfigDlg(QWidget *parent = nullptr);

    // Fills the dialog for the board, asks the reader for its setting and
    // runs the dialog modally.
    using QDialog::exec;
    int exec(int nodeNo, int brdNo, int brdType);
    // The first half of exec(n, b, t), without the modal run (tests drive
    // the open dialog through it).
    void load(int nodeNo, int brdNo, int brdType);

    // The board type's name as the "Board Type:" field shows it.
    static QString boardTypeName(int nodeNo, int brdNo, int brdType);

    QLineEdit *nodeEdit() const { return nodeEdit_; }
    QLineEdit *boardEdit() const { return boardEdit_; }
    QLineEdit *typeEdit() const { return typeEdit_; }
    QLineEdit *ipEdit() const { return ipEdit_; }
    QLineEdit *portEdit() const { return portEdit_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

public slots:
    void okBtnProc();
    void updateCurrentNet1ConfigData(int nodeno, int brdno, int brdtype, QString ip, ulong port);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    int nodeNo_ = -1;
    int brdNo_ = -1;
    int brdType_ = -1;
    // Where the network's changes stood at the last request for the setting.
    quint64 requestedAt_ = 0;
    QLabel *labels_[5] = {};
    QLineEdit *nodeEdit_ = nullptr;
    QLineEdit *boardEdit_ = nullptr;
    QLineEdit *typeEdit_ = nullptr;
    QLineEdit *ipEdit_ = nullptr;
    QLineEdit *portEdit_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

#endif
