#include "ruvconsolewindow.h"

#include <QDialog>

#include "oammainwindow.h"
#include "ruv.h"

void RuvConsoleWindow::adopt(QDialog *dialog, bool maximizable)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    dialog->setParent(mainWindowParent(), flags);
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
