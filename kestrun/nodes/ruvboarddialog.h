// What a node dialog's board dialogs (span, signal and resource boards)
// offer their openers: select a board, then execute() to show the dialog
// at (200, 125). The node dialog creates each on first use and keeps it.
#ifndef KESTRUN_RUVBOARDDIALOG_H
#define KESTRUN_RUVBOARDDIALOG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QList>
#include <QPixmap>

class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSplitter;
class QTreeWidget;

class RuvBoardDialog : public RuvDialog {
    Q_OBJECT
public:
    using RuvDialog::RuvDialog;

    // Makes board brdNo current; a number beyond the dialog's slots selects
    // nothing.
    virtual void selectBoard(int brdNo) = 0;

public slots:
    virtual void execute() = 0;

protected:
    // What every board dialog's frame has. A top-level window under the
    // main window's parent with minimize and close buttons (and the extra
    // hints) and a size grip.
    void makeTopLevel(int minWidth, int minHeight, Qt::WindowFlags extraHints = {});
    // The top bar's node label and node number edit (at most editWidth
    // wide); the caller adds its buttons to the returned layout.
    static QHBoxLayout *makeNodeBar(QWidget *bar, QLabel *&label, QLineEdit *&edit, int editWidth);
    // The splitter's left pane: the tree (header hidden) above the legend,
    // one icon and one text label per row, 20 px apart on a pale scene.
    // The text labels go to texts (one per icon), the icon labels to
    // iconLabels when given; returns the legend.
    static QGraphicsView *makeTreePane(QSplitter *splitter, QTreeWidget *tree, const QList<QPixmap> &icons,
                                       QLabel **texts, QLabel **iconLabels = nullptr);
};

#endif
