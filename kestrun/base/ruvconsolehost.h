// The main window as every part of the console below the shell sees it: the
// device model it polls, the "Close All" that every free-standing window
// obeys, and its message log. The shell's main window is the one host; the
// parts below never need to know more of it.
#ifndef KESTRUN_RUVCONSOLEHOST_H
#define KESTRUN_RUVCONSOLEHOST_H

#include <QMainWindow>

class CRuvDevManager;

class RuvConsoleHost : public QMainWindow {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

    CRuvDevManager *devManager = nullptr;

    // A red line at the top of the message log; text is plain (escaped here).
    virtual void logFailureLine(const QString &text) = 0;
    // The status the device model holds for a board; -1 when it holds none.
    virtual int lookupBoardStatus(unsigned char node, unsigned char slot, signed char type,
                                  unsigned char *status) const = 0;
    // The MC is linked and the node list last read from it lacks node.
    virtual bool nodeRemoved(unsigned char node) const = 0;

signals:
    void closeAllWindows();
};

// The host while the console runs (null before start-up, in tests that build
// parts alone, and after shut-down).
RuvConsoleHost *consoleHost();
void setConsoleHost(RuvConsoleHost *host);

#endif
