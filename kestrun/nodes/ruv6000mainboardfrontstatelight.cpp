/*
 * Fills the shared front state light with an RUV6000 mother-board card and extend-board card,
 * whichever constructor is used.
 */
#include "ruv6000mainboardfrontstatelight.h"

#include "ruv6000extendboardcard.h"
#include "ruv6000mainboardcard.h"

Ruv6000MainBoardFrontStateLight::Ruv6000MainBoardFrontStateLight(const QPixmap &pixmap, QWidget *parent,
                                                                 Qt::WindowFlags f)
    : RuvFrontStateLight(pixmap, parent, f)
{
    makeCards();
}

Ruv6000MainBoardFrontStateLight::Ruv6000MainBoardFrontStateLight(QWidget *parent, Qt::WindowFlags f)
    : RuvFrontStateLight(parent, f)
{
    makeCards();
}

void Ruv6000MainBoardFrontStateLight::makeCards()
{
    // Ruv6000NodePropertyDlg casts the cards back to these two classes, so both places must change
    // together.
    setCards(new Ruv6000MainBoardCard(this), new Ruv6000ExtendBoardCard(this));
}
