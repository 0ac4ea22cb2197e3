// The console's application object: every operator input, timer tick and
// queued call dispatched on the GUI thread opens its own pass of Telvord
// calls (RuvMcGate).
#ifndef KESTRUN_RUVAPPLICATION_H
#define KESTRUN_RUVAPPLICATION_H

#include <QApplication>

class RuvApplication : public QApplication {
public:
    RuvApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

#endif
