// The front view of an RUV1000 or RUV300 node's mother board: the chassis
// picture with an icon per analogue position, per resource-board and
// span-board position (on the mother-board picture or beside it), the
// memory loop-back (RUV1000), the mother-board picture that leads to the
// mother-board dialog and the arrow to the extend-board view (RUV1000).
// It is refreshed when shown and when the node's board dialogs open; they
// hold its refresh, and it holds its node dialog's refresh once for all of
// them. One engine; the two models give their geometry.
#ifndef KESTRUN_RUV1000FRONTVIEW_H
#define KESTRUN_RUV1000FRONTVIEW_H

#include <QList>
#include <QPoint>
#include <QTimer>
#include <QVector>

#include <telvord.h>

#include "ruv1000boardview.h"
#include "ruvrefreshhold.h"

class QCloseEvent;
class Ruv1000IconButton;

class Ruv1000FrontView : public Ruv1000BoardView {
    Q_OBJECT
public:
    // What the two models differ in.
    struct Model {
        const char *title;  // source text in the model class's context
        const char *chassisPicture;
        const char *motherPicture;
        QVector<QPoint> analogAt;    // 8 positions on the chassis
        QPoint motherAt;
        QVector<QPoint> resourceAt;  // on the mother-board picture
        QVector<QPoint> spanAt;
        bool spansOnMother;          // else on the chassis, before the mother board
        bool memory;                 // the memory loop-back icon at memoryAt
        QPoint memoryAt;
        bool extendArrow;            // the arrow to the extend board at extendAt
        QPoint extendAt;
        bool signalBoards;           // PRI, SS7 and SIP boards get their pictures
        bool mobiles;                // mobile modules in the analogue positions
    };

    static constexpr int kRefreshMs = 1000;

    const Model &model() const { return model_; }
    // The module type the node dialog gave (4 RUV1000, 5 RUV300).
    int nodeType() const { return nodeType_; }
    unsigned char nodeNo() const { return nodeNo_; }
    void setNodeNo(int nodeNo);

    QList<RuvBoardTagIcon *> analogIcons;
    QList<RuvBoardTagIcon *> resourceIcons;
    QList<RuvBoardTagIcon *> spanIcons;
    RuvBoardTagIcon *memoryIcon() const { return memoryIcon_; }
    Ruv1000IconButton *motherBoardButton() const { return motherBoardButton_; }
    Ruv1000IconButton *extendBoardButton() const { return extendBoardButton_; }

    // The refresh hold: the view's own share while shown, and one per board
    // dialog that has it open. Held at all, it holds the node dialog's
    // refresh once.
    void acquireRefreshTimer(int msec);
    void releaseRefreshTimer();
    QTimer *refreshTimer() { return hold_.timer(); }
    int refreshUsers() const { return hold_.users(); }

public slots:
    void updateContext(Ruv1000NodePropertyDlg *context) override;
    void show();
    void updateRuvMainBoardStateIcon();

protected:
    Ruv1000FrontView(QWidget *parent, const Model &model, int nodeType);

    void closeEvent(QCloseEvent *event) override;

private:
    QString resourcePictureOf(int slot, const RUVBOARD &entry);
    QString xoipPicture(int slot);
    // A mobile module in a top-row position hides the icon below it.
    void placeMobileModule(int position, uint8_t brdType);
    void showMemory();

    const Model &model_;
    int nodeType_;
    unsigned char nodeNo_ = 0;
    RuvRefreshHold hold_;
    bool ownShare_ = false;
    Ruv1000IconButton *motherBoardButton_ = nullptr;
    Ruv1000IconButton *extendBoardButton_ = nullptr;
    RuvBoardTagIcon *memoryIcon_ = nullptr;
};

#endif
