// The RUV4000 extend-board card.
#ifndef KESTRUN_RUV4000EXTENDBOARDCARD_H
#define KESTRUN_RUV4000EXTENDBOARDCARD_H

#include "ruvboardcard.h"

class Ruv4000MainBoardIcon;

class Ruv4000ExtendBoardCard : public RuvBoardCard {
    Q_OBJECT
public:
    explicit Ruv4000ExtendBoardCard(QWidget *parent = nullptr);

    // The card's icon in its own type, so that the node dialog can connect to its RUV4000 signal.
    Ruv4000MainBoardIcon *modelIcon() const;
};

#endif
