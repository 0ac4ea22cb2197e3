// The component list of "Reset Components...": every resettable component of
// a node, one row each; resets the rows the selection shows (however it was
// made: mouse or keyboard), or the whole node.
#ifndef KESTRUN_RUVRESETCOMPONENTTREEVIEW_H
#define KESTRUN_RUVRESETCOMPONENTTREEVIEW_H

#include <QList>
#include <QTreeView>

class QAction;
class QMenu;
class QStandardItemModel;

class RuvResetComponentTreeView : public QTreeView {
    Q_OBJECT
public:
    static constexpr int kRows = 100;
    static constexpr int kWholeNode = 255;

    explicit RuvResetComponentTreeView(QWidget *parent = nullptr);

    // The component number of a row; -1 for a row that resets nothing.
    static int componentOfRow(int row);

    const QList<int> &selectedComponents() const { return selected_; }
    QMenu *contextMenu() const { return menu_; }
    QAction *resetAction() const { return resetAction_; }
    QAction *resetAllAction() const { return resetAllAction_; }
    QStandardItemModel *componentModel() const { return model_; }

public slots:
    void updateNodeNo(unsigned char no) { nodeNo_ = no; }
    void resetActionProc(bool checked = false);
    void resetAllActionProc(bool checked = false);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Pops the menu up; a seam so tests need no modal menu.
    virtual void popupContextMenu(const QPoint &globalPos);

private:
    void retranslateUi();
    void rebuildSelected();
    void fitColumns();
    // The component's name as its row shows it.
    QString componentName(int component) const;

    unsigned char nodeNo_ = 255;
    QList<int> selected_;
    QStandardItemModel *model_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *resetAction_ = nullptr;
    QAction *resetAllAction_ = nullptr;
};

#endif
