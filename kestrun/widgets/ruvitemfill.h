// Fills the columns of a tree item from one answer: the columns not set
// through the fill are emptied when it ends (no label kept from a read
// before).
#ifndef KESTRUN_RUVITEMFILL_H
#define KESTRUN_RUVITEMFILL_H

#include <QSet>
#include <QString>

class QTreeWidgetItem;

class RuvItemFill {
public:
    explicit RuvItemFill(QTreeWidgetItem *item);
    ~RuvItemFill();
    RuvItemFill(const RuvItemFill &) = delete;
    RuvItemFill &operator=(const RuvItemFill &) = delete;

    void setText(int column, const QString &text);

private:
    QTreeWidgetItem *item_;
    QSet<int> set_;
};

#endif
