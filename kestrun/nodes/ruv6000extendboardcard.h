// The RUV6000 extend-board card.
#ifndef KESTRUN_RUV6000EXTENDBOARDCARD_H
#define KESTRUN_RUV6000EXTENDBOARDCARD_H

#include "ruvboardcard.h"

class Ruv6000MainBoardIcon;

class Ruv6000ExtendBoardCard : public RuvBoardCard {
    Q_OBJECT
public:
    explicit Ruv6000ExtendBoardCard(QWidget *parent = nullptr);

    // The card's icon in its own type, so that the node dialog can connect to its RUV6000 signal.
    Ruv6000MainBoardIcon *modelIcon() const;
};

#endif
