// What a node dialog's board dialogs (span, signal and resource boards)
// offer their openers: select a board, then execute() to show the dialog
// at (200, 125). The node dialog creates each on first use and keeps it.
#ifndef KESTRUN_RUVBOARDDIALOG_H
#define KESTRUN_RUVBOARDDIALOG_H

#include <QDialog>

class RuvBoardDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Makes board brdNo current; a number beyond the dialog's slots selects
    // nothing.
    virtual void selectBoard(int brdNo) = 0;

public slots:
    virtual void execute() = 0;
};

#endif
