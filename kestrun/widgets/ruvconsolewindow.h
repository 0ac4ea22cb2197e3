// What every free-standing console window does on construction: it hangs
// under the invisible main-window parent as a top-level window with
// minimise, maximise (unless it keeps a fixed picture) and close buttons
// and a size grip, and closes with "Close All". Also the device model such
// a window reads.
#ifndef KESTRUN_RUVCONSOLEWINDOW_H
#define KESTRUN_RUVCONSOLEWINDOW_H

class CRuvDevManager;
class QDialog;

class RuvConsoleWindow {
public:
    static void adopt(QDialog *dialog, bool maximizable = true);
    // `chosen` when set (tests hand one in), else the main window's model.
    static CRuvDevManager *devManager(CRuvDevManager *chosen);
};

#endif
