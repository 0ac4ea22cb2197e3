// Item delegate that shapes each line editor it opens (a length limit, a
// number range), for table cells that end up in fixed record fields or are
// sent as numbers: what a cell shows is what is kept. A cell being typed
// counts with what its editor shows: a Set commits it first, and waits
// while it is not a whole value in range. An editor left (another cell
// chosen, the focus gone) with a text that is no whole value leaves its
// cell empty, never the value it held before nor a half-typed one; only
// Escape gives the cell back its value.
#ifndef KESTRUN_RUVLINEEDITDELEGATE_H
#define KESTRUN_RUVLINEEDITDELEGATE_H

#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;
class QLineEdit;

class RuvLineEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // shape runs on every line editor as it opens, so it may follow a
    // setting that changes meanwhile.
    using Shape = std::function<void(QLineEdit *)>;
    RuvLineEditDelegate(Shape shape, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The line editor of this kind open in view's current cell, or null.
    static QLineEdit *openEditor(const QAbstractItemView *view);
    // No such editor is open, or its text is acceptable (in range, whole).
    static bool editingAcceptable(const QAbstractItemView *view);
    // Puts the open editor's text into its cell and closes the editor;
    // false, the editor left open and nothing committed, when the text
    // is not acceptable.
    static bool commitEditing(QAbstractItemView *view);

signals:
    // One of its editors opened, changed its text or closed.
    void editingChanged();

private:
    // Before the view lets an editor go: one closed without committing a
    // whole value (the focus left it) empties its cell.
    void editorClosing(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);

    Shape shape_;
};

#endif
