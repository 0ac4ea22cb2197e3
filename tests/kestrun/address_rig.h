// What the node address dialog ("Modify rUV Node base IP address...")
// proposes when an action brings it up modal: read from its fields, then
// the dialog is cancelled.
#ifndef KESTRUN_TESTS_ADDRESS_RIG_H
#define KESTRUN_TESTS_ADDRESS_RIG_H

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <functional>

#include "widgets/ruvmodifynodeipdlg.h"

namespace krig {

struct ProposedAddress {
    bool shown = false;
    QString node, ip, netmask;
    bool okOpen = false;
};

inline ProposedAddress proposedAddress(const std::function<void()> &open)
{
    ProposedAddress seen;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<RuvModifyNodeIpDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.shown = true;
        seen.node = dialog->nodeNoEdit()->text();
        seen.ip = dialog->ipAddressEdit()->text();
        seen.netmask = dialog->netmaskEdit()->text();
        seen.okOpen = dialog->buttons()->button(QDialogButtonBox::Ok)->isEnabled();
        dialog->reject();
    });
    open();
    return seen;
}

}  // namespace krig

#endif
