#include "ruvsetgate.h"

#include <QWidget>

#include "ruvcodecombo.h"

RuvSetGate::RuvSetGate(QWidget *button, const QVector<RuvCodeCombo *> &boxes, QObject *parent)
    : QObject(parent ? parent : button), button_(button)
{
    for (RuvCodeCombo *box : boxes)
        addBox(box);
    update();
}

void RuvSetGate::setCondition(std::function<bool()> condition)
{
    condition_ = std::move(condition);
    update();
}

void RuvSetGate::addBox(RuvCodeCombo *box)
{
    boxes_.push_back(box);
    connect(box, &RuvCodeCombo::choiceChanged, this, &RuvSetGate::update);
    update();
}

bool RuvSetGate::open() const
{
    for (const QPointer<RuvCodeCombo> &box : boxes_)
        if (box && !box->hasChoice())
            return false;
    return !condition_ || condition_();
}

void RuvSetGate::update()
{
    if (button_)
        button_->setEnabled(open());
}
