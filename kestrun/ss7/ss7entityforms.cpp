/*
 * Builds the label-and-field grids behind the set and route editors and ties a button to their
 * input. Each constructor makes its widgets under owner, fills a grid that has no parent yet, and
 * lists the fields in fieldWidgets; the caller then places the grid and calls setLabels(), as the
 * labels start empty. addDialog picks an id list or a read-only id field, and a list pointer left
 * null later tells gate() that it serves a pane.
 */
#include "ss7/ss7entityforms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

#include "ruv.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"

namespace {

QLabel *rightLabel(QWidget *owner)
{
    auto *l = new QLabel(owner);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit *edit(QWidget *owner, int maxWidth, bool readOnly)
{
    auto *e = new QLineEdit(owner);
    e->setMaximumWidth(maxWidth);
    e->setReadOnly(readOnly);
    return e;
}

RuvCodeCombo *list(QWidget *owner, int maxWidth)
{
    auto *c = new RuvCodeCombo(owner);
    c->setMaximumWidth(maxWidth);
    return c;
}

}  // namespace

Ss7SetForm::Ss7SetForm(QWidget *owner, bool addDialog, int fieldWidth, int pointCodeWidth, int statusWidth)
    : grid(new QGridLayout),
      stackIdEdit(edit(owner, fieldWidth, true)),
      pointCode{edit(owner, pointCodeWidth, false), edit(owner, pointCodeWidth, false),
                edit(owner, pointCodeWidth, false)},
      status(edit(owner, statusWidth, addDialog))
{
    // Only one of idList and idEdit is set; id stands for either, so the layout below needs no
    // second branch.
    QWidget *id = nullptr;
    if (addDialog)
        id = idList = list(owner, fieldWidth);
    else
        id = idEdit = edit(owner, fieldWidth, true);
    // The reference writes the new label into the array; a copied pointer would leave the entries
    // uninitialised.
    for (QLabel *&l : labels)
        l = rightLabel(owner);
    labels[StatusRow]->setEnabled(!addDialog);
    for (QLineEdit *e : pointCode)
        e->setText(QStringLiteral("0"));
    setFormat(-1);

    auto *pcRow = new QHBoxLayout;
    for (QLineEdit *e : pointCode)
        pcRow->addWidget(e);
    // The enumerators serve as label index and grid row alike, so reordering them moves the rows
    // too.
    grid->addWidget(labels[IdRow], IdRow, 1);
    grid->addWidget(id, IdRow, 2);
    grid->addWidget(labels[StackRow], StackRow, 1);
    grid->addWidget(stackIdEdit, StackRow, 2);
    grid->addWidget(labels[PointCodeRow], PointCodeRow, 1);
    grid->addLayout(pcRow, PointCodeRow, 2);
    grid->addWidget(labels[StatusRow], StatusRow, 1);
    grid->addWidget(status, StatusRow, 2);
    // Columns 0 and 3 hold nothing and share the spare width 1 to 3: of 400 spare pixels about 100
    // go left and 300 right.
    grid->setColumnStretch(0, 100);
    grid->setColumnStretch(3, 300);

    QWidget *const handles[6] = {id, stackIdEdit, pointCode[0], pointCode[1], pointCode[2], status};
    std::copy(std::begin(handles), std::end(handles), fieldWidgets);
}

void Ss7SetForm::setLabels(const QString (&texts)[Rows])
{
    for (int i = 0; i < Rows; ++i)
        labels[i]->setText(texts[i]);
}

void Ss7SetForm::setPointCodeText(int code, int dpclen)
{
    QString texts[3];
    pointCodeToText(code, dpclen, texts);
    // The fields take the new format before the new texts go in, so these never stand under the
    // limits of the format shown before.
    setFormat(dpclen);
    for (int i = 0; i < 3; ++i)
        pointCode[i]->setText(texts[i]);
}

void Ss7SetForm::setFormat(int dpclen) { RuvNumberEdit::limitPointCode(pointCode, dpclen); }

RuvSetGate *Ss7SetForm::gate(QWidget *action, QObject *owner)
{
    QVector<RuvCodeCombo *> lists;
    if (idList)
        lists << idList;
    auto *g = new RuvSetGate(action, lists, owner);
    RuvNumberEdit::requireComplete(g, {pointCode[0], pointCode[1], pointCode[2]});
    // Run once all conditions are in, so action starts in the state they give instead of waiting
    // for the first edit.
    g->update();
    return g;
}

Ss7RouteForm::Ss7RouteForm(QWidget *owner, bool addDialog)
    : grid(new QGridLayout),
      linkSetList(list(owner, 150)),
      stackIdEdit(edit(owner, 150, true)),
      priority(edit(owner, 80, false)),
      routeSetIdEdit(edit(owner, 150, true)),
      status(edit(owner, 150, addDialog))
{
    QWidget *id = nullptr;
    if (addDialog)
        id = routeIdList = list(owner, 150);
    else
        id = routeIdEdit = edit(owner, 150, true);
    for (QLabel *&l : labels)
        l = rightLabel(owner);
    // Must come after the loop, which aligned every label right: this one follows the priority
    // field and sits against it.
    labels[RangeLabel]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labels[StatusLabel]->setEnabled(!addDialog);

    RuvNumberEdit::limit(priority, 0, 23);
    auto *priorityRow = new QHBoxLayout;
    priorityRow->addWidget(priority);
    priorityRow->addWidget(labels[RangeLabel]);
    grid->addWidget(labels[RouteIdLabel], 0, 1);
    grid->addWidget(id, 0, 2);
    grid->addWidget(labels[LinkSetLabel], 0, 3);
    grid->addWidget(linkSetList, 0, 4);
    grid->addWidget(labels[StackLabel], 1, 1);
    grid->addWidget(stackIdEdit, 1, 2);
    grid->addWidget(labels[PriorityLabel], 1, 3);
    grid->addLayout(priorityRow, 1, 4);
    grid->addWidget(labels[RouteSetLabel], 2, 1);
    grid->addWidget(routeSetIdEdit, 2, 2);
    grid->addWidget(labels[StatusLabel], 2, 3);
    grid->addWidget(status, 2, 4);
    grid->setColumnStretch(0, 100);
    grid->setColumnStretch(5, 300);

    // The order runs down the left fields and then the right ones, unlike the label enum; the last
    // slot stays null until the owner fills it.
    QWidget *const handles[7] = {id, stackIdEdit, routeSetIdEdit, linkSetList, priority, status, nullptr};
    std::copy(std::begin(handles), std::end(handles), fieldWidgets);
}

RuvSetGate *Ss7RouteForm::gate(QWidget *action, QObject *owner)
{
    QVector<RuvCodeCombo *> lists{linkSetList};
    if (routeIdList)
        lists << routeIdList;
    auto *g = new RuvSetGate(action, lists, owner);
    RuvNumberEdit::requireComplete(g, {priority});
    g->update();
    return g;
}

void Ss7RouteForm::setLabels(const QString (&texts)[Labels])
{
    for (int i = 0; i < Labels; ++i)
        labels[i]->setText(texts[i]);
}
