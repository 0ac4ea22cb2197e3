// The RUV6000 mother-board card.
#ifndef KESTRUN_RUV6000MAINBOARDCARD_H
#define KESTRUN_RUV6000MAINBOARDCARD_H

#include "ruvboardcard.h"

class Ruv6000MainBoardIcon;

class Ruv6000MainBoardCard : public RuvBoardCard {
    Q_OBJECT
public:
    explicit Ruv6000MainBoardCard(QWidget *parent, Qt::WindowFlags f = {});

    // Gives the icon its concrete type, which the node dialog needs to connect to the RUV6000
    // property signal.
    Ruv6000MainBoardIcon *modelIcon() const;
};

#endif
