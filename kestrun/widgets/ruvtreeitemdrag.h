// Drags of tree items onto a table: the data every such drag carries under
// "QTreeWidgetItem" (the pressed item's column-0 icon, then the press
// position in the viewport), its 30 x 30 picture with the hot spot at
// (25, 25), and how the trees themselves accept one. What the table takes
// comes from the tree's signal, not from this data.
#ifndef KESTRUN_RUVTREEITEMDRAG_H
#define KESTRUN_RUVTREEITEMDRAG_H

#include <QPixmap>
#include <QPoint>

class QDrag;
class QDropEvent;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace ruvtreedrag {

constexpr const char *kMimeFormat = "QTreeWidgetItem";
constexpr int kIconSide = 30;

// The item's column-0 icon at the drag's size.
QPixmap iconPicture(const QTreeWidgetItem *item);
// A drag from tree with the data and picture above; not started.
QDrag *makeDrag(QTreeWidget *tree, const QTreeWidgetItem *item, const QPoint &pressPos);
// A drag that carries the format: accepted, as a move when it comes from
// tree itself, else as proposed; any other is ignored.
void acceptItemDrag(QDropEvent *event, const QWidget *tree);

}  // namespace ruvtreedrag

#endif
