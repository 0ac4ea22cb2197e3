// The front state light of an RUV6000 chassis, with the RUV6000 cards.
#ifndef KESTRUN_RUV6000MAINBOARDFRONTSTATELIGHT_H
#define KESTRUN_RUV6000MAINBOARDFRONTSTATELIGHT_H

#include "ruvfrontstatelight.h"

class Ruv6000MainBoardFrontStateLight : public RuvFrontStateLight {
    Q_OBJECT
public:
    Ruv6000MainBoardFrontStateLight(const QPixmap &pixmap, QWidget *parent = nullptr, Qt::WindowFlags f = {});
    explicit Ruv6000MainBoardFrontStateLight(QWidget *parent = nullptr, Qt::WindowFlags f = {});

private:
    void makeCards();
};

#endif
