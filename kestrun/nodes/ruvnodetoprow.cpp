/*
 * Builds the widgets and menu of a dialog's top row and keeps their texts, enabled states and
 * model line in step with what the dialog passes in. Activate and deactivate choices leave as
 * signals. takeNet1 fills the netmask edit, whose text modifyIp later hands to its own dialog. The
 * constructor gives the labels and actions no text, so retranslateUi must run before the row is
 * shown.
 */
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

// The row is a child of the dialog, like its widgets, so Qt's parent ownership removes them all
// with the dialog.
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
    modelLine = new QLabel(dialog);
    modelLine->setWordWrap(true);
    modelLine->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    modelLine->hide();
    // No node state is known yet, so the entries start disabled.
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
    showModelLine();
}

namespace {

// The models by the MC's node type code.
QString modelName(int code)
{
    static const char *const kNames[] = {"RUV1000", "RUV4000", "RUV6000", "RUV300"};
    // Code 2 gives RUV6000; a code outside the table is shown as its number, so 7 gives "7".
    return code >= 0 && code < 4 ? QString::fromLatin1(kNames[code]) : QString::number(code);
}

}  // namespace

bool RuvNodeTopRow::showModel(int node, int drawnType, bool listed, int listedType)
{
    // An unlisted node hides the line, yet the result is still false. Drawn 1 with listed 2 shows
    // the line and returns false; drawn 1 with listed 1 hides it and returns true.
    const bool other = listed && listedType != drawnType;
    lineNode_ = node;
    lineDrawn_ = drawnType;
    // -1 marks that there is nothing to say, which showModelLine tests for.
    lineListed_ = other ? listedType : -1;
    showModelLine();
    return listed && !other;
}

void RuvNodeTopRow::showModelLine()
{
    if (lineListed_ < 0) {
        modelLine->hide();
        modelLine->clear();
        return;
    }
    // This form of arg replaces all three markers in one pass, so a percent sign in a value is not
    // taken for a marker.
    modelLine->setText(tr("Node %1 is now an %2, not the %3 this window shows: nothing is written to it from here. "
                          "Close this window and open the node again from its icon.")
                           .arg(QString::number(lineNode_), modelName(lineListed_), modelName(lineDrawn_)));
    modelLine->show();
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
    // A click at y 34 still counts as on the row, one at 35 does not.
    if (event->button() != Qt::RightButton || event->pos().y() > kHeight)
        return false;
    // Set just before the menu opens, so its entries match the state passed with this click.
    prepareMenu(read, nodeActive);
    nodeMenu->popup(QCursor::pos());
    return true;
}

bool RuvNodeTopRow::takeNet1(const OAM_EVT_DATA *event, uint8_t node)
{
    // An answer for another node or for a daughter board leaves the edit as it is.
    if (!event || event->nodeNo != node || event->brdType != 0)
        return false;
    const auto *config = static_cast<const NET1_CONFIG *>(event->payload);
    // A failed or empty answer still belongs to this node, so the old netmask is cleared and the
    // event counts as taken.
    if (!config || event->result != 0) {
        netmaskEdit->setText(QString());
        return true;
    }
    // One zeroed byte more than the field, so the text ends properly even when the netmask fills
    // the field completely.
    char mask[sizeof config->netmask + 1] = {};
    std::memcpy(mask, config->netmask, sizeof config->netmask);
    netmaskEdit->setText(QStringLiteral("%1").arg(QString::fromLatin1(mask)));
    return true;
}

void RuvNodeTopRow::modifyIp(I_NODE_INFO_EX &info, const RuvFormReads::Stamp &stamp)
{
    RuvModifyNodeIpDlg dialog;
    // Must precede exec, which returns only once the dialog has closed.
    dialog.holdTo(stamp);
    // Ends the address within its field before it is passed as a plain pointer; this changes the
    // caller's record.
    info.ip[sizeof info.ip - 1] = '\0';
    // A named variable, so the buffer behind constData lives until exec has returned.
    const QByteArray mask = netmaskEdit->text().toLatin1();
    dialog.setNodeAddress(info.n, info.ip, mask.constData());
    dialog.exec();
}
