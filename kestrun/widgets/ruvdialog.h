// What every console dialog shares:
// - Escape closes the dialog as its close button does, so what closeEvent
//   releases (holds, timers, ticks) is released either way; a closeEvent
//   that refuses keeps the dialog open.
// - A dialog that holds input the operator has not saved yet (holdsUnsaved)
//   asks before it closes, Escape included; the close goes on only with OK.
// - Enter presses only a button made default on purpose: no button is an
//   auto-default one, and a destructive button is never made default.
// - Run modally, it closes with "Close All" as every free-standing window
//   does (the main window's, at a link loss among others): what it read
//   before the loss is never written after it, to a network that may have
//   changed meanwhile.
// - A least size set by hand never squeezes what the layout needs: shown,
//   after a language change, and whenever the layout asks for more room
//   after showing (a page added, a view widened), the dialog is at least
//   that wide and high, and grows to it.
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

public slots:
    // Closes without asking: what is unsaved is dropped (a window whose
    // input belongs to what it read of a network that is gone).
    void closeDiscarding();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Input typed or loaded that is not saved yet.
    virtual bool holdsUnsaved() const { return false; }
    // The question a close asks while holdsUnsaved().
    virtual QString unsavedQuestion() const;
    // For a closeEvent of a subclass, before it releases anything: false
    // (and the event ignored) when the operator keeps the dialog open.
    bool closeConfirmed(QCloseEvent *event);

private:
    bool closesWithOthers_ = true;
    bool discarding_ = false;
    void holdLayoutMinimum();
};

#endif
