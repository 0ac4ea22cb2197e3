// "Advanced" page of the M3GC property dialog: on the left the nodes with
// their 3G boards (from the console's device model), in the middle the
// boards assigned to the unit (from the MC), on the right a legend and
// "Refresh". Boards, or whole nodes, dragged from the tree onto the table
// are assigned to the unit.
#ifndef KESTRUN_M3GCADVANCEDTAB_H
#define KESTRUN_M3GCADVANCEDTAB_H

#include <QList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVector>
#include <QWidget>

#include "widgets/ruvformreads.h"

class CRuvDevManager;
class QDrag;
class QFileInfo;
class QGroupBox;
class QLabel;
class QPushButton;
class M3gTableWidget;
class QTableWidgetItem;

// An item of the board tree. Kinds: 0 never dragged (absent nodes and
// nodes of an unknown model); 1-4 a node (RUV6000, RUV4000, RUV1000,
// RUV300) whose board items a drop takes; 7 one 3G board.
class RuvM3gBoardCard : public QTreeWidgetItem {
public:
    static constexpr int kBoardKind = 7;

    RuvM3gBoardCard(QTreeWidget *view, const QStringList &strings, int kind, int type = 0);

    bool isNodeCard() const { return cardKind >= 1 && cardKind <= 4; }
    bool isBoardCard() const { return cardKind == kBoardKind; }

    int cardKind;
    int nodeNo = -1;
    int m3gcNo = -1;
    int brdNo = -1;
    // Set by a drop once it took the card, so one drop takes it once.
    bool taken = false;
};

class M3gTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit M3gTreeWidget(QWidget *parent);

    // The selected cards a press would drag (kinds other than 0), in the
    // tree's order of selected items.
    QList<RuvM3gBoardCard *> dragCards() const;

signals:
    void draggingTreeWidgetItems(QList<RuvM3gBoardCard *> brdList);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Runs the drag; the only place that enters Qt's drag loop.
    virtual void execDrag(QDrag *drag);
};

class M3gcAdvancedTab : public QWidget {
    Q_OBJECT
public:
    M3gcAdvancedTab(const QFileInfo &fileInfo, QWidget *parent = nullptr);
    ~M3gcAdvancedTab() override;

    int m3gcNo() const { return m3gcNo_; }
    M3gTreeWidget *tree() const { return tree_; }
    M3gTableWidget *table() const { return table_; }
    QPushButton *refreshButton() const { return refresh_; }
    const QList<RuvM3gBoardCard *> &nodeCards() const { return nodeCards_; }
    // The device model the tree is built from (tests hand one in).
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }

signals:
    void sendM3gcNo(int No);
    void loadConnectedM3gBrd(int m3gcNo);

public slots:
    void updateM3gcNo(int No);
    // Refreshes the table from the MC, then rebuilds the tree.
    void loadM3gcResourceBoardInfo();

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuildTree();
    void retranslateUi();

    int m3gcNo_ = -1;
    // The fill: the table's unit read, the tree's nodes as the model held
    // them. The table's writes are held to it.
    RuvFormReads reads_{this};
    CRuvDevManager *devManager_ = nullptr;
    QList<RuvM3gBoardCard *> nodeCards_;
    M3gTreeWidget *tree_;
    M3gTableWidget *table_;
    QVector<QTableWidgetItem *> headerItems_;
    QGroupBox *legend_;
    QVector<QLabel *> legendTexts_;
    QPushButton *refresh_;
};

#endif
