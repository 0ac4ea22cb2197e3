// A table cell typed as the operator types it.
#ifndef KESTRUN_TESTS_CELL_RIG_H
#define KESTRUN_TESTS_CELL_RIG_H

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "widgets/ruvlineeditdelegate.h"

namespace krig {

// Opens the editor of a table cell shaped by a RuvLineEditDelegate and
// empties it as the operator would; null when none opens.
inline QLineEdit *emptiedCellEditor(QTableWidget *table, int row, int column)
{
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    QLineEdit *editor = RuvLineEditDelegate::openEditor(table);
    if (editor) {
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
    }
    return editor;
}

}  // namespace krig

#endif
