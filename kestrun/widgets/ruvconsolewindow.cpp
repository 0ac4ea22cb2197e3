#include "ruvconsolewindow.h"

#include <QDialog>

#include "oammainwindow.h"
#include "ruv.h"

void RuvConsoleWindow::adopt(QDialog *dialog, QWidget *creator)
{
    dialog->setParent(mainWindowParent(), Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                              Qt::WindowCloseButtonHint);
    auto *window = qobject_cast<OamMainWindow *>(creator);
    if (!window)
        window = mainWindow();
    if (window)
        QObject::connect(window, &OamMainWindow::closeAllWindows, dialog, &QDialog::close);
    dialog->setSizeGripEnabled(true);
}

void RuvConsoleWindow::showAt(QWidget *window, const QPoint &place)
{
    window->hide();
    window->setWindowState(Qt::WindowNoState);
    window->move(place);
    window->show();
}

CRuvDevManager *RuvConsoleWindow::devManager(CRuvDevManager *chosen)
{
    if (chosen)
        return chosen;
    OamMainWindow *window = mainWindow();
    return window ? window->devManager : nullptr;
}
