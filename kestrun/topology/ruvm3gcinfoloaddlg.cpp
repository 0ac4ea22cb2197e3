/*
 * Fits the shared unit form of RuvUnitInfoLoadDlg to M3GC units by handing the base class a table
 * of texts and values.
 */
#include "topology/ruvm3gcinfoloaddlg.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {
// Filled by position, so the entries must follow the field order of UnitInfoDlgLook.
const UnitInfoDlgLook kM3gcLook = {
    "RuvM3gcInfoLoadDlg",
    QT_TRANSLATE_NOOP("RuvM3gcInfoLoadDlg", "Please Input M3GC Information..."),
    QT_TRANSLATE_NOOP("RuvM3gcInfoLoadDlg", "M3GC Information"),
    QT_TRANSLATE_NOOP("RuvM3gcInfoLoadDlg", "M3GC#:"),
    QT_TRANSLATE_NOOP("RuvM3gcInfoLoadDlg", "IP:"),
    QT_TRANSLATE_NOOP("RuvM3gcInfoLoadDlg", "Port:"),
    32,
    "9005",
    true,
    QT_TRANSLATE_NOOP("RuvM3gcInfoLoadDlg", "Error:M3GC# %1 is already in use!"),
    nullptr,
};
// Shared texts, listed for the translation tools under this class.
[[maybe_unused]] const char *const kM3gcSharedTexts[] = {
    QT_TRANSLATE_NOOP("RuvM3gcInfoLoadDlg", "OK"),
    QT_TRANSLATE_NOOP("RuvM3gcInfoLoadDlg", "Cancel"),
    QT_TRANSLATE_NOOP("RuvM3gcInfoLoadDlg", "Error:Invalid IP address!"),
};
}  // namespace

RuvM3gcInfoLoadDlg::RuvM3gcInfoLoadDlg(QWidget *parent) : RuvUnitInfoLoadDlg(kM3gcLook, parent)
{
    // The base constructor has already run, so the inherited field can be narrowed here.
    portEdit->setMaximumWidth(40);
}

RuvM3gcInfoLoadDlg::~RuvM3gcInfoLoadDlg() = default;
