#include "ruvmainwindowparent.h"

#include "oammainwindow.h"
#include "ruv.h"

#include <QEvent>
#include <QWindowStateChangeEvent>

RuvMainWindowParent::RuvMainWindowParent(QWidget *parent) : QMainWindow(parent) {}

void RuvMainWindowParent::changeEvent(QEvent *event)
{
    // Restoring the task-bar entry restores the main window. Only a change
    // away from minimised counts: the main window minimises this window
    // itself, and answering that would undo the operator's minimise at once.
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized) &&
        (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized)) {
        if (OamMainWindow *window = mainWindow())
            window->setWindowState(Qt::WindowNoState);
    }
    QWidget::changeEvent(event);
}
