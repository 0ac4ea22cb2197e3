/*
 * Works out one button's enabled state afresh whenever a watched box, a table editor or the caller
 * reports a change. addBox(), addTable() and setCondition() each store their source and end in
 * update(), which applies open(). Boxes and views are held by QPointer, so a destroyed one no
 * longer counts.
 */
#include "ruvsetgate.h"

#include <QAbstractItemView>
#include <QSet>
#include <QWidget>

#include "ruvcodecombo.h"
#include "ruvlineeditdelegate.h"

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

void RuvSetGate::addTable(QAbstractItemView *view)
{
    tables_.push_back(view);
    // One delegate may serve several columns, and the set connects it once. Only delegates and
    // columns present now are seen, so the view needs its model and delegates first.
    QSet<QAbstractItemDelegate *> delegates = {view->itemDelegate()};
    if (const QAbstractItemModel *model = view->model())
        for (int c = 0; c < model->columnCount(); ++c)
            delegates.insert(view->itemDelegateForColumn(c));
    for (QAbstractItemDelegate *d : delegates)
        if (auto *line = qobject_cast<RuvLineEditDelegate *>(d))
            connect(line, &RuvLineEditDelegate::editingChanged, this, &RuvSetGate::update);
    update();
}

bool RuvSetGate::open() const
{
    for (const QPointer<RuvCodeCombo> &box : boxes_)
        if (box && !box->hasChoice())
            return false;
    for (const QPointer<QAbstractItemView> &view : tables_)
        if (view && !RuvLineEditDelegate::editingAcceptable(view))
            return false;
    // No condition counts as yes.
    return !condition_ || condition_();
}

void RuvSetGate::update()
{
    if (button_)
        button_->setEnabled(open());
}
