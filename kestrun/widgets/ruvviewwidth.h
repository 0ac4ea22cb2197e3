// Views as wide as what they show: a table of fixed column widths, or a
// tree of items, never scrolls sideways nor cuts an entry, whatever room
// its window's layout would give it.
#ifndef KESTRUN_RUVVIEWWIDTH_H
#define KESTRUN_RUVVIEWWIDTH_H

class QScrollArea;
class QTableView;
class QTreeView;

namespace RuvViewWidth {

// What the table needs to show every column whole: its frame, every column
// shown and, unless it is switched off, the vertical scroll bar.
int columnsWidth(const QTableView *table);
// The table's least width: its frame, every column shown and, unless it is
// switched off, the vertical scroll bar.
void holdColumns(QTableView *table);
// The tree's least width: its frame, its widest entry as now filled (with
// its indentation and icon) and, unless it is switched off, the vertical
// scroll bar. Call again after a refill or a language change.
void holdItems(QTreeView *tree);

// The area's least width, as long as it lives: its frame, its page's least
// width as now laid out (after a language change too) and, unless it is
// switched off, the vertical scroll bar. The page scrolls only up and down.
void holdPage(QScrollArea *area);

}  // namespace RuvViewWidth

#endif
