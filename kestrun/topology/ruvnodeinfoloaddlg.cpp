/*
 * Fits the shared number-and-address dialog to a node: the base class gets a table of texts and
 * settings, and a button is added that folds the connect port away. The flag portRowShown_ ties
 * the parts together, since the arrow, the port widgets, getConnectPort() and portSent() follow
 * it. Construction, a click and prepareToOpen() all change it through setPortRowShown().
 */
#include "topology/ruvnodeinfoloaddlg.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
// QT_TRANSLATE_NOOP leaves the literals as they are, so the table holds source texts that still
// need translating where they are used.
const UnitInfoDlgLook kNodeLook = {
    "RuvNodeInfoLoadDlg",
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "Please Input Node Information..."),
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "RUV Node Information"),
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "RUV Node#"),
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "IP:"),
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "Connect Port:"),
    8,
    "9000",
    false,
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "Error:RUV Node# %1 is already in use!"),
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "Error:IP address %1 is already in use by RUV Node# %2!"),
};
// Shared texts, listed for the translation tools under this class.
[[maybe_unused]] const char *const kNodeSharedTexts[] = {
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "OK"),
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "Cancel"),
    QT_TRANSLATE_NOOP("RuvNodeInfoLoadDlg", "Error:Invalid IP address!"),
};
// Room beside the toggle's text for the button's frame and padding.
constexpr int kToggleMargins = 10;

}  // namespace

RuvNodeInfoLoadDlg::RuvNodeInfoLoadDlg(QWidget *parent) : RuvUnitInfoLoadDlg(kNodeLook, parent)
{
    ipEdit->setMinimumWidth(100);
    portEdit->setMinimumWidth(50);
    portToggleBtn = new QPushButton(QStringLiteral(">>"), this);
    portToggleBtn->setObjectName(QStringLiteral("portToggleBtn"));
    // Narrow, yet wide enough for either arrow with the button's margins.
    const QFontMetrics metrics = portToggleBtn->fontMetrics();
    // The wider arrow counts: if the two measure 14 and 13 pixels, the limit is 24, and swapping
    // the text never needs more.
    portToggleBtn->setMaximumWidth(
        std::max(metrics.horizontalAdvance(QStringLiteral(">>")), metrics.horizontalAdvance(QStringLiteral("<<"))) +
        kToggleMargins);
    // Between the IP field and the connect port label.
    groupRow->insertWidget(groupRow->indexOf(portLabel), portToggleBtn);
    connect(portToggleBtn, &QPushButton::clicked, this, &RuvNodeInfoLoadDlg::connectIpBtnProc);
    // Comes last because it writes to portToggleBtn, which must exist by then.
    setPortRowShown(false);
}

RuvNodeInfoLoadDlg::~RuvNodeInfoLoadDlg() = default;

// Hiding the row does not clear portEdit, so the flag decides here, not the field's text.
int RuvNodeInfoLoadDlg::getConnectPort() { return portRowShown_ ? fieldNumber(portEdit) : -1; }

void RuvNodeInfoLoadDlg::connectIpBtnProc() { setPortRowShown(!portRowShown_); }

void RuvNodeInfoLoadDlg::prepareToOpen() { setPortRowShown(false); }

void RuvNodeInfoLoadDlg::setPortRowShown(bool shown)
{
    portToggleBtn->setText(shown ? QStringLiteral("<<") : QStringLiteral(">>"));
    portEdit->setVisible(shown);
    portLabel->setVisible(shown);
    // Stored before updateOk(), so a check that asks portSent() gets the new state.
    portRowShown_ = shown;
    updateOk();
}
