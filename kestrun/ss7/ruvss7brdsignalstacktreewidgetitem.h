// Item of the SS7 page's tree: one per model record, one column, the kind
// of its record in itemType (1 stack .. 7 CIC group, 0 until set).
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKTREEWIDGETITEM_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKTREEWIDGETITEM_H

#include <QStringList>
#include <QTreeWidgetItem>

class RuvSS7BrdSignalStackTreeWidgetItem : public QTreeWidgetItem {
public:
    // Builders pass no view, the label alone and type 0, then attach the item.
    RuvSS7BrdSignalStackTreeWidgetItem(QTreeWidget *view, const QStringList &strings, int type = Type);
    ~RuvSS7BrdSignalStackTreeWidgetItem() override;

    // A new item of a model record, not yet attached: no text, no icon.
    static RuvSS7BrdSignalStackTreeWidgetItem *create(int itemType);

    int itemType = 0;
};

#endif
