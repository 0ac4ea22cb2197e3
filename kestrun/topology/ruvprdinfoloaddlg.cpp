/*
 * Fits the shared number-and-address dialog to a PRD unit through a table of texts and settings
 * and a narrower port field. There is no folding port row here, so getPort() reads the field
 * without a condition.
 */
#include "topology/ruvprdinfoloaddlg.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {
// The closing null leaves out the address-in-use text that the node dialog's table supplies.
const UnitInfoDlgLook kPrdLook = {
    "RuvPrdInfoLoadDlg",
    QT_TRANSLATE_NOOP("RuvPrdInfoLoadDlg", "Please Input PRD Information..."),
    QT_TRANSLATE_NOOP("RuvPrdInfoLoadDlg", "PRD Information"),
    QT_TRANSLATE_NOOP("RuvPrdInfoLoadDlg", "PRD#:"),
    QT_TRANSLATE_NOOP("RuvPrdInfoLoadDlg", "IP"),
    QT_TRANSLATE_NOOP("RuvPrdInfoLoadDlg", "Port:"),
    32,
    "9004",
    true,
    QT_TRANSLATE_NOOP("RuvPrdInfoLoadDlg", "Error:PRD# %1 is already in use!"),
    nullptr,
};
// Shared texts, listed for the translation tools under this class.
[[maybe_unused]] const char *const kPrdSharedTexts[] = {
    QT_TRANSLATE_NOOP("RuvPrdInfoLoadDlg", "OK"),
    QT_TRANSLATE_NOOP("RuvPrdInfoLoadDlg", "Cancel"),
    QT_TRANSLATE_NOOP("RuvPrdInfoLoadDlg", "Error:Invalid IP address!"),
};
}  // namespace

RuvPrdInfoLoadDlg::RuvPrdInfoLoadDlg(QWidget *parent) : RuvUnitInfoLoadDlg(kPrdLook, parent)
{
    // The base constructor has finished by now, so its portEdit can be adjusted.
    portEdit->setMaximumWidth(40);
}

RuvPrdInfoLoadDlg::~RuvPrdInfoLoadDlg() = default;
