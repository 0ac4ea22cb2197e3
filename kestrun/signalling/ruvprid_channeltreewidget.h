// The "Span List" of the D-channel tab: trunk boards and their spans, filled
// by the board dialogs. A press on an item that has a trunk board reports
// the selected items and starts a drag towards the D-channel table.
#ifndef KESTRUN_RUVPRID_CHANNELTREEWIDGET_H
#define KESTRUN_RUVPRID_CHANNELTREEWIDGET_H

#include <QList>
#include <QTreeWidget>

class QDrag;
class RuvPriD_ChannelTreeWidgetItem;

class RuvPriD_ChannelTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr const char *kMimeFormat = "QTreeWidgetItem";

    explicit RuvPriD_ChannelTreeWidget(QWidget *parent);
    ~RuvPriD_ChannelTreeWidget() override;

    // The item of the last press; null when it hit none.
    RuvPriD_ChannelTreeWidgetItem *pressedItem() const { return pressedItem_; }
    // Call before deleting items: forgets the pressed item if it is one of
    // them or lies under one.
    void forgetItems(const QList<QTreeWidgetItem *> &items);

signals:
    void draged_D_ChannelItem(const QList<QTreeWidgetItem *> items);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Runs the drag; the only place that enters Qt's drag loop.
    virtual void execDrag(QDrag *drag);

private:
    RuvPriD_ChannelTreeWidgetItem *pressedItem_ = nullptr;
};

// True when item is one of items or lies under one of them.
bool isAmongOrUnder(const QTreeWidgetItem *item, const QList<QTreeWidgetItem *> &items);

#endif
