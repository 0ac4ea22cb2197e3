// The SS7 page's tree. The page fills it with its model's items; the tree
// never creates or deletes items. It remembers the item and stack pressed
// last, which the page clears at the start of every full load because the
// load may delete them.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKTREEWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKTREEWIDGET_H

#include <QTreeWidget>

class RuvSS7BrdSignalStackCfgTabPage;
class RuvSS7BrdSignalStackTreeWidgetItem;
struct SS7_STACK_INFO;

class RuvSS7BrdSignalStackTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackTreeWidget(QWidget *parent);
    ~RuvSS7BrdSignalStackTreeWidget() override;

    RuvSS7BrdSignalStackCfgTabPage *stackPage() const { return stackPage_; }
    SS7_STACK_INFO *pressedStack() const { return pressedStack_; }
    RuvSS7BrdSignalStackTreeWidgetItem *pressedItem() const { return pressedItem_; }
    void clearPressed();

signals:
    void clickedSS7BrdSignalStackItem(const RuvSS7BrdSignalStackTreeWidgetItem *item);

private:
    RuvSS7BrdSignalStackCfgTabPage *stackPage_;
    SS7_STACK_INFO *pressedStack_ = nullptr;
    RuvSS7BrdSignalStackTreeWidgetItem *pressedItem_ = nullptr;
};

#endif
