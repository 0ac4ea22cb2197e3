// What every console dialog shares:
// - Escape closes the dialog as its close button does, so what closeEvent
//   releases (holds, timers, ticks) is released either way; a closeEvent
//   that refuses keeps the dialog open.
// - Enter presses only a button made default on purpose: no button is an
//   auto-default one, and a destructive button is never made default.
// - Run modally, it closes with "Close All" as every free-standing window
//   does (the main window's, at a link loss among others): what it read
//   before the loss is never written after it, to a network that may have
//   changed meanwhile.
#ifndef KESTRUN_RUVDIALOG_H
#define KESTRUN_RUVDIALOG_H

#include <QDialog>

class RuvDialog : public QDialog {
    Q_OBJECT
public:
    explicit RuvDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setVisible(bool visible) override;

    // For the console's own address and login dialogs, which read nothing of
    // the MC: a modal run stays open through "Close All".
    void keepOpenOnCloseAll() { closesWithOthers_ = false; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool closesWithOthers_ = true;
};

#endif
