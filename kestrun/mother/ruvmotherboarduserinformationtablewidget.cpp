/*
 * Keeps selectedRows in step with the table's selection and gives two columns their own delegates.
 * Selection changes and mouse releases both end in takeSelectedRows(), which rebuilds the list
 * from scratch. The password mask touches painting only: the cells keep the real text.
 */
#include "ruvmotherboarduserinformationtablewidget.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvnumberedit.h"

namespace {

// Paints a fixed mask over a password and edits it hidden.
class PasswordDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return RuvMotherBoardUserInformationTableWidget::passwordMask(value.toString());
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only a line edit has an echo mode; another editor type passes through as made.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setEchoMode(QLineEdit::Password);
        return editor;
    }
};

}  // namespace

QString RuvMotherBoardUserInformationTableWidget::passwordMask(const QString &password)
{
    // An empty password shows blank; 3 or 20 characters both show eight stars, so the length stays
    // hidden.
    return password.isEmpty() ? QString() : QStringLiteral("********");
}

RuvMotherBoardUserInformationTableWidget::RuvMotherBoardUserInformationTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    // The view does not own its delegates, so the table is made their parent to delete them.
    setItemDelegateForColumn(kPasswordColumn, new PasswordDelegate(this));
    setItemDelegateForColumn(kPriorityColumn, new RuvLineEditDelegate(
                                                  [](QLineEdit *edit) { RuvNumberEdit::limit(edit, 0, kMaxPriority); },
                                                  this));
    // Keys and Ctrl+A choose rows as the mouse does: Delete acts on what is selected.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RuvMotherBoardUserInformationTableWidget::takeSelectedRows);
}

void RuvMotherBoardUserInformationTableWidget::takeSelectedRows()
{
    selectedRows.clear();
    // selectedIndexes() gives one index per cell, so a row with several selected cells is added
    // once.
    for (const QModelIndex &index : selectedIndexes())
        if (!selectedRows.contains(index.row()))
            selectedRows.append(index.row());
}

void RuvMotherBoardUserInformationTableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    takeSelectedRows();
    QTableWidget::mouseReleaseEvent(event);
}
