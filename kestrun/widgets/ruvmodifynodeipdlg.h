// Asks the MC to give a node a new base address and netmask.
#ifndef KESTRUN_RUVMODIFYNODEIPDLG_H
#define KESTRUN_RUVMODIFYNODEIPDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>

#include <optional>

#include "widgets/ruvformreads.h"

class QDialogButtonBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class RuvSetGate;

// Openers create it without a parent, call setNodeAddress, exec() it and
// delete it. OK sends the request and keeps the dialog open; only Cancel or
// the close button end exec().
class RuvModifyNodeIpDlg : public RuvDialog
{
    Q_OBJECT

public:
    explicit RuvModifyNodeIpDlg(QWidget *parent = nullptr);
    ~RuvModifyNodeIpDlg() override;

    // netmask: as read from the node; null or empty when it was not read,
    // which leaves the field empty for the operator (OK waits for it).
    void setNodeAddress(int nodeNo, const char *ip, const char *netmask);
    // OK writes what the opener showed: held to the read that filled it
    // (set after setNodeAddress). Unset, OK is held as any write is.
    void holdTo(const RuvFormReads::Stamp &stamp);

    QLineEdit *nodeNoEdit() const { return nodeEdit; }
    QLineEdit *ipAddressEdit() const { return ipEdit; }
    QLineEdit *netmaskEdit() const { return maskEdit; }
    QDialogButtonBox *buttons() const { return buttonBox; }

public slots:
    void modifyNodeIp();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QGroupBox *group = nullptr;
    QLabel *nodeLabel = nullptr;
    QLineEdit *nodeEdit = nullptr;
    QLabel *ipLabel = nullptr;
    QLineEdit *ipEdit = nullptr;
    QLabel *maskLabel = nullptr;
    QLineEdit *maskEdit = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    RuvSetGate *okGate = nullptr;
    // The opener's read, and the node as of it for the title's mark.
    std::optional<RuvFormReads::Stamp> hold_;
    RuvFormReads reads_{this};
};

#endif
