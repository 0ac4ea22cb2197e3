#include "ruvnumberedit.h"

#include <QLineEdit>
#include <QPointer>

#include <utility>

#include "ruv.h"
#include "ruvsetgate.h"

RuvRangeValidator::RuvRangeValidator(qint64 low, qint64 high, QObject *parent)
    : QValidator(parent), low_(low), high_(high)
{
}

QValidator::State RuvRangeValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    const bool negative = input.startsWith(QLatin1Char('-'));
    if (negative && low_ >= 0)
        return Invalid;
    const QStringRef digits = input.midRef(negative ? 1 : 0);
    if (digits.isEmpty())
        return Intermediate;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    // Past 18 digits the number is beyond any field (and beyond qint64).
    if (digits.size() > 18)
        return Invalid;
    const qint64 magnitude = digits.toLongLong();
    const qint64 number = negative ? -magnitude : magnitude;
    if (number >= low_ && number <= high_)
        return Acceptable;
    // More digits move a number away from zero: one already past the bound
    // on its side of zero stays out.
    if (number > high_ && number >= 0)
        return Invalid;
    if (number < low_ && number <= 0)
        return Invalid;
    return Intermediate;
}

RuvLengthValidator::RuvLengthValidator(int maxLength, Length length, QObject *parent)
    : QValidator(parent), max_(maxLength), length_(std::move(length))
{
}

QValidator::State RuvLengthValidator::validate(QString &input, int &) const
{
    return (length_ ? length_(input) : input.size()) <= max_ ? Acceptable : Invalid;
}

namespace RuvNumberEdit {

void limit(QLineEdit *edit, qint64 low, qint64 high) { edit->setValidator(new RuvRangeValidator(low, high, edit)); }

void limitLength(QLineEdit *edit, int maxLength, RuvLengthValidator::Length length)
{
    edit->setValidator(new RuvLengthValidator(maxLength, std::move(length), edit));
}

std::optional<qint64> value(const QLineEdit *edit)
{
    const auto *range = qobject_cast<const RuvRangeValidator *>(edit->validator());
    if (!range || !edit->hasAcceptableInput())
        return std::nullopt;
    return edit->text().toLongLong();
}

bool complete(const QLineEdit *edit) { return edit->hasAcceptableInput(); }

qint64 pointCodeFieldHigh(int format, int field)
{
    // A code of all ones shows each field's largest value.
    QString largest[3] = {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("255")};
    pointCodeToText(-1, format, largest);
    return field >= 0 && field < 3 ? largest[field].toLongLong() : 0;
}

void limitPointCode(QLineEdit *const fields[3], int format)
{
    for (int i = 0; i < 3; ++i)
        limit(fields[i], 0, pointCodeFieldHigh(format, i));
}

void requireComplete(RuvSetGate *gate, const QVector<QLineEdit *> &edits, std::function<bool()> also)
{
    QVector<QPointer<QLineEdit>> watched;
    for (QLineEdit *edit : edits) {
        watched << edit;
        QObject::connect(edit, &QLineEdit::textChanged, gate, &RuvSetGate::update);
    }
    gate->setCondition([watched, also = std::move(also)] {
        for (const QPointer<QLineEdit> &edit : watched)
            if (edit && !edit->hasAcceptableInput())
                return false;
        return !also || also();
    });
}

}  // namespace RuvNumberEdit
