/*
 * Lets the base delegate create its usual editor, then caps the length if that is a QLineEdit;
 * other editors, such as a spin box, pass unchanged.
 */
#include "ruvtextlengthdelegate.h"

#include <QLineEdit>

RuvTextLengthDelegate::RuvTextLengthDelegate(int maxLength, QObject *parent)
    : QStyledItemDelegate(parent), maxLength_(maxLength)
{
}

QWidget *RuvTextLengthDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setMaxLength(maxLength_);
    return editor;
}
