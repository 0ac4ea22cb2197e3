/*
 * Gives small dialogs their common window setup, OK and Cancel styling and password clearing.
 */
#include "mcconfig/inputdialog.h"

#include <QBitmap>
#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {
QIcon whiteTransparentIcon(const QString &path)
{
    QPixmap pixmap(path);
    // Only pixels of exactly this white become transparent; an off-white one stays visible.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 255, 255)));
    return QIcon(pixmap);
}
}  // namespace

void prepareInputDialog(QDialog *dialog)
{
    dialog->setSizeGripEnabled(true);
    // setWindowFlags replaces the whole flag set and hides a visible window, so this must run
    // before the dialog is shown.
    dialog->setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void setupOkCancelButtons(QPushButton *ok, QPushButton *cancel)
{
    ok->setDefault(true);
    ok->setMaximumWidth(80);
    ok->setIcon(whiteTransparentIcon(QStringLiteral(":/images/ok.bmp")));
    cancel->setMaximumWidth(80);
    cancel->setIcon(whiteTransparentIcon(QStringLiteral(":/images/cancel.bmp")));
}

void forgetPasswords(std::initializer_list<QLineEdit *> edits)
{
    for (QLineEdit *edit : edits)
        edit->clear();
}
