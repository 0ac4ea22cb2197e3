// Item delegate whose line editors take at most a given number of
// characters, for table columns that end up in fixed-size record fields.
#ifndef KESTRUN_RUVTEXTLENGTHDELEGATE_H
#define KESTRUN_RUVTEXTLENGTHDELEGATE_H

#include <QStyledItemDelegate>

class RuvTextLengthDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RuvTextLengthDelegate(int maxLength, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    int maxLength_;
};

#endif
