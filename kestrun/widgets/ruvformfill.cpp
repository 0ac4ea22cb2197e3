/*
 * The setters write a field and note it in set_; the destructor then empties the fields from the
 * list that were not noted, so the fill's scope must end after the last setter.
 */
#include "ruvformfill.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "widgets/ruvcodecombo.h"

RuvFormFill::RuvFormFill(const QList<QWidget *> &fields)
{
    // Kept as QPointer, so a field deleted during the fill is skipped at its end.
    for (QWidget *f : fields)
        fields_ << f;
}

void RuvFormFill::setText(QWidget *field, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(field))
        label->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
    // Noted whatever the field's type, so the destructor leaves it alone.
    set_.insert(field);
}

void RuvFormFill::setCode(RuvCodeCombo *field, int code)
{
    if (field && !field->selectCode(code))
        field->selectNone();
    set_.insert(field);
}

void RuvFormFill::setChecked(QWidget *field, bool checked)
{
    if (auto *box = qobject_cast<QAbstractButton *>(field))
        box->setChecked(checked);
    set_.insert(field);
}

void RuvFormFill::empty(QWidget *field)
{
    // A button that is not checkable is left as it is.
    if (auto *label = qobject_cast<QLabel *>(field))
        label->clear();
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->clear();
    else if (auto *combo = qobject_cast<RuvCodeCombo *>(field))
        combo->selectNone();
    else if (auto *box = qobject_cast<QAbstractButton *>(field); box && box->isCheckable())
        box->setChecked(false);
}

RuvFormFill::~RuvFormFill()
{
    for (const QPointer<QWidget> &f : fields_)
        if (f && !set_.contains(f.data()))
            empty(f);
}
