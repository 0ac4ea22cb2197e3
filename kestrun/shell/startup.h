// Start-up steps that come before the main window exists.
#ifndef KESTRUN_STARTUP_H
#define KESTRUN_STARTUP_H

#include <QString>

class OamMainWindow;
class QApplication;
class QWidget;

// Font weight of a <FONT><TYPE> code; -1 is the font's default weight.
int fontWeightForType(int type);

// Sets the paths (those of appDir, else the program's folder), hands the
// log directory and filter to Telvord, creates the invisible parent window,
// sets the application font and the console codec, and makes the console's and Qt's translators, installed with their
// Chinese catalogues when <MC><LANGUAGE> is 1. Returns 0, or the exit code 1
// when the log set-up failed (one line on stderr, no window); *chinese gets
// the language.
int prepareConsole(bool *chinese, const QString &appDir = {});

// The invisible parent window: transparent, shown, 1 x 1 and off-screen;
// stored with setMainWindowParent.
QWidget *createMainWindowParent();

// Creates the main window under the invisible parent, stores it with
// setMainWindow (only once its constructor has returned), sets its language
// flag, places it at (150, 100) with 900 x 700 and shows it.
OamMainWindow *openMainWindow(bool chinese);

// The whole start-up and the event loop; the process's exit code.
int runConsole(QApplication &app);

#endif
