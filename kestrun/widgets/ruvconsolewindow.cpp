#include "ruvconsolewindow.h"

#include <QDialog>

#include "oammainwindow.h"
#include "ruv.h"

void RuvConsoleWindow::adopt(QDialog *dialog)
{
    dialog->setParent(mainWindowParent(), Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                              Qt::WindowCloseButtonHint);
    if (OamMainWindow *window = mainWindow())
        QObject::connect(window, &OamMainWindow::closeAllWindows, dialog, &QDialog::close);
    dialog->setSizeGripEnabled(true);
}

CRuvDevManager *RuvConsoleWindow::devManager(CRuvDevManager *chosen)
{
    if (chosen)
        return chosen;
    OamMainWindow *window = mainWindow();
    return window ? window->devManager : nullptr;
}
