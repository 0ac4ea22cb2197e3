/*
 * Fills the shared front state light with an RUV4000 mother-board card and extend-board card,
 * whichever constructor is used.
 */
#include "ruv4000mainboardfrontstatelight.h"

#include "ruv4000extendboardcard.h"
#include "ruv4000mainboardcard.h"

Ruv4000MainBoardFrontStateLight::Ruv4000MainBoardFrontStateLight(const QPixmap &pixmap, QWidget *parent,
                                                                 Qt::WindowFlags f)
    : RuvFrontStateLight(pixmap, parent, f)
{
    makeCards();
}

Ruv4000MainBoardFrontStateLight::Ruv4000MainBoardFrontStateLight(QWidget *parent, Qt::WindowFlags f)
    : RuvFrontStateLight(parent, f)
{
    makeCards();
}

void Ruv4000MainBoardFrontStateLight::makeCards()
{
    // Ruv4000NodePropertyDlg casts the cards back to these two classes, so both places must change
    // together.
    setCards(new Ruv4000MainBoardCard(this), new Ruv4000ExtendBoardCard(this));
}
