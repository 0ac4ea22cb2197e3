// What every free-standing console window does on construction: it hangs
// under the invisible main-window parent as a top-level window with
// minimise, maximise (unless it keeps a fixed picture) and close buttons
// and a size grip, and closes with "Close All". Also the device model such
// a window reads.
#ifndef KESTRUN_RUVCONSOLEWINDOW_H
#define KESTRUN_RUVCONSOLEWINDOW_H

class CRuvDevManager;
class QDialog;
class QPoint;
class QWidget;

class RuvConsoleWindow {
public:
    // creator: the widget that makes the dialog; when it is the main window
    // (still being built, so not yet the console host) its "Close All" is taken.
    static void adopt(QDialog *dialog, QWidget *creator = nullptr, bool maximizable = true);
    // Shows a kept window anew at place: out of a minimised or maximised
    // state and on top of the others.
    static void showAt(QWidget *window, const QPoint &place);
    // `chosen` when set (tests hand one in), else the main window's model.
    static CRuvDevManager *devManager(CRuvDevManager *chosen);
};

#endif
