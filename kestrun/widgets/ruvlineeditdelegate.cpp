/*
 * Gives line edit cells a caller's shaping, stores an empty value for text the editor does not
 * accept, and lets a window check or finish the edit in progress. createEditor() remembers the
 * cell on the editor, which editorClosing() needs because the closing signal carries no index. The
 * static helpers look only at the view's current cell.
 */
#include "ruvlineeditdelegate.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPersistentModelIndex>

namespace {

// The cell an editor was opened for.
constexpr const char *kEditedCell = "ruvEditedCell";

}  // namespace

RuvLineEditDelegate::RuvLineEditDelegate(Shape shape, QObject *parent)
    : QStyledItemDelegate(parent), shape_(std::move(shape))
{
    // Made before any view connects to the signal: it runs while the view
    // still holds the editor.
    connect(this, &QAbstractItemDelegate::closeEditor, this, &RuvLineEditDelegate::editorClosing);
}

QWidget *RuvLineEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        if (shape_)
            shape_(line);
        // A persistent index follows its cell when rows are inserted or removed above it, and
        // turns invalid when the cell itself goes.
        line->setProperty(kEditedCell, QVariant::fromValue(QPersistentModelIndex(index)));
        auto *self = const_cast<RuvLineEditDelegate *>(this);
        connect(line, &QLineEdit::textChanged, self, &RuvLineEditDelegate::editingChanged);
        // Told once the view has it or has let it go (never from inside a
        // window being taken down).
        connect(line, &QObject::destroyed, self, &RuvLineEditDelegate::editingChanged, Qt::QueuedConnection);
        // Queued, because the view holds the editor only after this method has returned it.
        QMetaObject::invokeMethod(self, &RuvLineEditDelegate::editingChanged, Qt::QueuedConnection);
    }
    return editor;
}

void RuvLineEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // A text that is no whole value (emptied, a lone '-') is no value.
    const auto *line = qobject_cast<QLineEdit *>(editor);
    // With an integer validator, "-" is stored as an empty string, while "-5" within its range
    // goes the usual way. Without a validator or input mask any text is acceptable.
    if (line && !line->hasAcceptableInput()) {
        model->setData(index, QString(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void RuvLineEditDelegate::editorClosing(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const auto *line = qobject_cast<QLineEdit *>(editor);
    // Covers an editor that closes without a commit, so the cell does not keep its old value
    // behind the refused text. Escape closes with RevertModelCache and keeps the old value.
    if (!line || hint == QAbstractItemDelegate::RevertModelCache || line->hasAcceptableInput())
        return;
    const QPersistentModelIndex cell = line->property(kEditedCell).value<QPersistentModelIndex>();
    if (cell.isValid())
        const_cast<QAbstractItemModel *>(cell.model())->setData(cell, QString(), Qt::EditRole);
}

QLineEdit *RuvLineEditDelegate::openEditor(const QAbstractItemView *view)
{
    const QModelIndex index = view->currentIndex();
    if (!index.isValid() || !qobject_cast<RuvLineEditDelegate *>(view->itemDelegate(index)))
        return nullptr;
    // indexWidget() also returns an open editor; null means the cell is not being edited.
    return qobject_cast<QLineEdit *>(view->indexWidget(index));
}

bool RuvLineEditDelegate::editingAcceptable(const QAbstractItemView *view)
{
    const QLineEdit *editor = openEditor(view);
    // No open editor counts as acceptable: nothing is pending.
    return !editor || editor->hasAcceptableInput();
}

bool RuvLineEditDelegate::commitEditing(QAbstractItemView *view)
{
    QLineEdit *editor = openEditor(view);
    if (!editor)
        return true;
    // Refused text leaves the editor open and the model untouched, so the caller can stop and let
    // the operator correct it.
    if (!editor->hasAcceptableInput())
        return false;
    auto *delegate = qobject_cast<RuvLineEditDelegate *>(view->itemDelegate(view->currentIndex()));
    // Commit comes before close: the view writes the model from an editor it still holds, and
    // closing lets go of it.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}
