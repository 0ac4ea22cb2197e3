// The front state light of an RUV4000 chassis, with the RUV4000 cards.
#ifndef KESTRUN_RUV4000MAINBOARDFRONTSTATELIGHT_H
#define KESTRUN_RUV4000MAINBOARDFRONTSTATELIGHT_H

#include "ruvfrontstatelight.h"

class Ruv4000MainBoardFrontStateLight : public RuvFrontStateLight {
    Q_OBJECT
public:
    Ruv4000MainBoardFrontStateLight(const QPixmap &pixmap, QWidget *parent = nullptr, Qt::WindowFlags f = {});
    explicit Ruv4000MainBoardFrontStateLight(QWidget *parent = nullptr, Qt::WindowFlags f = {});

private:
    void makeCards();
};

#endif
