/*
 * Lays out one icon and text pair per span state on a panel and refills the texts when the
 * language changes. The labels are made once in the constructor; both loops run from 0 to
 * RuvSpanState::Unknown, so texts_ needs a place for each state.
 */
#include "ruvspanstatelegend.h"

#include <QEvent>
#include <QPalette>
#include <QPixmap>

#include "spans/ruvspanstate.h"
#include "widgets/ruvlegendroom.h"

RuvSpanStateLegend::RuvSpanStateLegend(QWidget *parent) : QLabel(parent)
{
    setMaximumWidth(245);
    setMinimumHeight(115);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 224));
    setPalette(pal);
    QList<QLabel *> placed;
    for (int s = 0; s <= RuvSpanState::Unknown; ++s) {
        // Rows are 16 pixels apart: state 0 sits at y 5 and state 5 at y 85.
        const int y = 5 + 16 * s;
        auto *icon = new QLabel(this);
        icon->setPixmap(QPixmap(QString::fromLatin1(RuvSpanState::legendIconPath(RuvSpanState::State(s)))));
        icon->move(5, y);
        texts_[s] = new QLabel(this);
        texts_[s]->move(25, y);
        placed << icon << texts_[s];
    }
    // Never narrower than its longest text in the language shown.
    new RuvLegendRoom(this, placed);
    retranslateUi();
}

void RuvSpanStateLegend::retranslateUi()
{
    for (int s = 0; s <= RuvSpanState::Unknown; ++s) {
        texts_[s]->setText(RuvSpanState::legendText(RuvSpanState::State(s)));
        // The labels are placed with move, so each is resized here to fit its new text.
        texts_[s]->adjustSize();
    }
}

void RuvSpanStateLegend::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QLabel::changeEvent(event);
}
