// The invisible top-level window: it carries the task-bar entry and parents
// the main window and nearly every dialog.
#ifndef KESTRUN_RUVMAINWINDOWPARENT_H
#define KESTRUN_RUVMAINWINDOWPARENT_H

#include <QMainWindow>

class RuvMainWindowParent : public QMainWindow {
    Q_OBJECT
public:
    explicit RuvMainWindowParent(QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
};

#endif
