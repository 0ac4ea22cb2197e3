// Item delegate that shapes each line editor it opens (a length limit, a
// number range), for table cells that end up in fixed record fields or are
// sent as numbers: what a cell shows is what is kept.
#ifndef KESTRUN_RUVLINEEDITDELEGATE_H
#define KESTRUN_RUVLINEEDITDELEGATE_H

#include <QStyledItemDelegate>

#include <functional>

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

private:
    Shape shape_;
};

#endif
