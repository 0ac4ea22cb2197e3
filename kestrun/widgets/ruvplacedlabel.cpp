/*
 * Fits a hand-placed label to its current text when the language changes.
 */
#include "widgets/ruvplacedlabel.h"

#include <QEvent>

RuvPlacedLabel::RuvPlacedLabel(QWidget *parent) : QLabel(parent) {}

void RuvPlacedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        adjustSize();
}
