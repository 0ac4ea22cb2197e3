// What the RUV4000 and RUV6000 front state lights share: a strip picture
// framed in blue under the pointer, whose press opens the mother-board card
// (kind 1) or the extend-board card (kind 2). Each light creates both cards
// of its model; only the one of its kind is used.
#ifndef KESTRUN_RUVFRONTSTATELIGHT_H
#define KESTRUN_RUVFRONTSTATELIGHT_H

#include <QLabel>
#include <QPixmap>

class QEvent;
class QMouseEvent;
class RuvBoardCard;

class RuvFrontStateLight : public QLabel {
    Q_OBJECT
public:
    ~RuvFrontStateLight() override;

    void setCardKind(int kind) { cardKind_ = kind; }
    int cardKind() const { return cardKind_; }
    RuvBoardCard *mainBoardCard() const { return mainBoardCard_; }
    RuvBoardCard *extendBoardCard() const { return extendBoardCard_; }
    // The picture shown when the pointer entered.
    const QPixmap &picture() const { return picture_; }

protected:
    RuvFrontStateLight(const QPixmap &pixmap, QWidget *parent, Qt::WindowFlags f);
    explicit RuvFrontStateLight(QWidget *parent, Qt::WindowFlags f);
    // The model's two cards, made by the model's constructor.
    void setCards(RuvBoardCard *mainCard, RuvBoardCard *extendCard);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPixmap picture_;
    int cardKind_ = 0;
    RuvBoardCard *mainBoardCard_ = nullptr;
    RuvBoardCard *extendBoardCard_ = nullptr;
};

#endif
