/*
 * Turns a dialog into a top-level console window and, when a host is found, ties it to that host's
 * close signal.
 */
#include "ruvconsolewindow.h"

#include <QDialog>

#include "base/ruv.h"
#include "base/ruvconsolehost.h"

void RuvConsoleWindow::adopt(QDialog *dialog, QWidget *creator, bool maximizable)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    // Parent and flags go in together: setParent replaces the window flags and hides the dialog.
    dialog->setParent(mainWindowParent(), flags);
    auto *host = qobject_cast<RuvConsoleHost *>(creator);
    if (!host)
        host = consoleHost();
    if (host)
        QObject::connect(host, &RuvConsoleHost::closeAllWindows, dialog, &QDialog::close);
    dialog->setSizeGripEnabled(true);
}

void RuvConsoleWindow::showAt(QWidget *window, const QPoint &place)
{
    // Hidden and back to normal state first, so the move places an ordinary window, not a
    // maximised one.
    window->hide();
    window->setWindowState(Qt::WindowNoState);
    window->move(place);
    window->show();
}

CRuvDevManager *RuvConsoleWindow::devManager(CRuvDevManager *chosen)
{
    if (chosen)
        return chosen;
    RuvConsoleHost *host = consoleHost();
    return host ? host->devManager : nullptr;
}
