/*
 * Builds the frame parts that board dialogs have in common: the window set-up, the node bar and
 * the left pane with its tree and legend. The helpers create their widgets under the parent they
 * are handed, so Qt's parent chain deletes them, and return the pieces the caller still has to
 * fill.
 */
#include "ruvboarddialog.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ruv.h"
#include "widgets/ruvlegendroom.h"
#include "widgets/ruvplacedlabel.h"

void RuvBoardDialog::makeTopLevel(int minWidth, int minHeight, Qt::WindowFlags extraHints)
{
    const Qt::WindowFlags flags =
        Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | extraHints;
    if (QWidget *top = mainWindowParent())
        setParent(top, flags);
    else
        setWindowFlags(flags);
    setSizeGripEnabled(true);
    setMinimumSize(minWidth, minHeight);
}

QHBoxLayout *RuvBoardDialog::makeNodeBar(QWidget *bar, QLabel *&label, QLineEdit *&edit, int editWidth)
{
    auto *layout = new QHBoxLayout(bar);
    label = new QLabel(bar);
    edit = new QLineEdit(bar);
    edit->setReadOnly(true);  // the dialog's node: shown, never typed
    edit->setMaximumWidth(editWidth);
    layout->addWidget(label);
    layout->addWidget(edit);
    return layout;
}

QGraphicsView *RuvBoardDialog::makeTreePane(QSplitter *splitter, QTreeWidget *tree, const QList<QPixmap> &icons,
                                            QLabel **texts, QLabel **iconLabels)
{
    auto *left = new QGraphicsView(splitter);
    left->setBackgroundRole(QPalette::Window);
    auto *leftLayout = new QVBoxLayout(left);
    tree->setHeaderHidden(true);
    // Adding the tree to the layout also makes it a child of the left pane, whatever parent it
    // came with.
    leftLayout->addWidget(tree);
    auto *legend = new QGraphicsView(left);
    auto *scene = new QGraphicsScene(legend);
    scene->setBackgroundBrush(QColor(255, 255, 233));
    legend->setScene(scene);
    QList<QLabel *> placed;
    // texts, and iconLabels when given, need room for icons.size() entries. Row 2 puts its icon at
    // (5, 45) and its text at (25, 45).
    for (int i = 0; i < icons.size(); ++i) {
        // The labels sit on the viewport at fixed pixel positions and are not items of the scene,
        // which only supplies the background.
        auto *icon = new QLabel(legend->viewport());
        icon->setPixmap(icons.at(i));
        icon->move(5, 5 + 20 * i);
        if (iconLabels)
            iconLabels[i] = icon;
        texts[i] = new RuvPlacedLabel(legend->viewport());
        texts[i]->move(25, 5 + 20 * i);
        placed << icon << texts[i];
    }
    new RuvLegendRoom(legend, placed);
    leftLayout->addWidget(legend);
    return legend;
}
