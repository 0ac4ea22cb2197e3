// The RUV4000 mother-board card.
#ifndef KESTRUN_RUV4000MAINBOARDCARD_H
#define KESTRUN_RUV4000MAINBOARDCARD_H

#include "ruvboardcard.h"

class Ruv4000MainBoardIcon;

class Ruv4000MainBoardCard : public RuvBoardCard {
    Q_OBJECT
public:
    explicit Ruv4000MainBoardCard(QWidget *parent, Qt::WindowFlags f = {});

    // Gives the icon its concrete type, which the node dialog needs to connect to the RUV4000
    // property signal.
    Ruv4000MainBoardIcon *modelIcon() const;
};

#endif
