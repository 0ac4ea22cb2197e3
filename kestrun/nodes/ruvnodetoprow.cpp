#include "ruvnodetoprow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <cstring>

#include "widgets/ruvmodifynodeipdlg.h"

RuvNodeTopRow::RuvNodeTopRow(QWidget *dialog) : QObject(dialog)
{
    nodeNoLabel = new QLabel(dialog);
    nodeNoEdit = new QLineEdit(dialog);
    statusLabel = new QLabel(dialog);
    statusEdit = new QLineEdit(dialog);
    ipLabel = new QLabel(dialog);
    ipEdit = new QLineEdit(dialog);
    netmaskLabel = new QLabel(dialog);
    netmaskEdit = new QLineEdit(dialog);
    modifyButton = new QPushButton(dialog);
    nodeMenu = new QMenu(dialog);
    activeAction = nodeMenu->addAction(QString());
    deactiveAction = nodeMenu->addAction(QString());
    nodeMenu->addSeparator();
    modifyIpAction = nodeMenu->addAction(QString());
    prepareMenu(false, false);
    connect(activeAction, &QAction::triggered, this, [this] {
        if (activeAction->isEnabled())
            emit activateChosen();
    });
    connect(deactiveAction, &QAction::triggered, this, [this] {
        if (deactiveAction->isEnabled())
            emit deactivateChosen();
    });
}

void RuvNodeTopRow::retranslateUi()
{
    nodeNoLabel->setText(tr("RUV Node No"));
    statusLabel->setText(tr("Status>"));
    ipLabel->setText(tr("IP:"));
    netmaskLabel->setText(tr("NetMask:"));
    modifyButton->setText(tr("Modify IP Address"));
    activeAction->setText(tr("&Activate"));
    deactiveAction->setText(tr("&Deactivate"));
    modifyIpAction->setText(tr("&Modify IP"));
}

// Without the node's record (read false) nothing is offered: an
// activation or deactivation would act on a state nobody saw.
void RuvNodeTopRow::prepareMenu(bool read, bool nodeActive)
{
    activeAction->setEnabled(read && !nodeActive);
    deactiveAction->setEnabled(read && nodeActive);
    modifyIpAction->setEnabled(read && nodeActive);
}

bool RuvNodeTopRow::popupFor(const QMouseEvent *event, bool read, bool nodeActive)
{
    if (event->button() != Qt::RightButton || event->pos().y() > kHeight)
        return false;
    prepareMenu(read, nodeActive);
    nodeMenu->popup(QCursor::pos());
    return true;
}

bool RuvNodeTopRow::takeNet1(const OAM_EVT_DATA *event, uint8_t node)
{
    if (!event || event->nodeNo != node || event->brdType != 0)
        return false;
    const auto *config = static_cast<const NET1_CONFIG *>(event->payload);
    if (!config || event->result != 0) {
        netmaskEdit->setText(QString());
        return true;
    }
    char mask[sizeof config->netmask + 1] = {};
    std::memcpy(mask, config->netmask, sizeof config->netmask);
    netmaskEdit->setText(QStringLiteral("%1").arg(QString::fromLatin1(mask)));
    return true;
}

void RuvNodeTopRow::modifyIp(I_NODE_INFO_EX &info)
{
    RuvModifyNodeIpDlg dialog;
    info.ip[sizeof info.ip - 1] = '\0';
    const QByteArray mask = netmaskEdit->text().toLatin1();
    dialog.setNodeAddress(info.n, info.ip, mask.constData());
    dialog.exec();
}
