#include "ruvlineeditdelegate.h"

#include <QLineEdit>

RuvLineEditDelegate::RuvLineEditDelegate(Shape shape, QObject *parent)
    : QStyledItemDelegate(parent), shape_(std::move(shape))
{
}

QWidget *RuvLineEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor); line && shape_)
        shape_(line);
    return editor;
}
