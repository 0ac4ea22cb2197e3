#include "ruvconsolewindow.h"

#include <QDialog>

#include "oammainwindow.h"
#include "ruv.h"

void RuvConsoleWindow::adopt(QDialog *dialog, QWidget *creator, bool maximizable)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    dialog->setParent(mainWindowParent(), flags);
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
