// Start-up steps that come before the main window exists.
#ifndef KESTRUN_STARTUP_H
#define KESTRUN_STARTUP_H

class QApplication;

// Font weight of a <FONT><TYPE> code; -1 is the font's default weight.
int fontWeightForType(int type);

// Sets the paths, hands the log directory and filter to Telvord, sets the
// application font and the console codec, and installs the translator
// (loading "oam_Chinese.qm" when <MC><LANGUAGE> is 1). Returns 0, or the
// exit code 1 when the log set-up failed; *chinese gets the language.
int prepareConsole(QApplication &app, bool *chinese);

#endif
