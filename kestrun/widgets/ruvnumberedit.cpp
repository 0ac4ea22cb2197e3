#include "ruvnumberedit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <utility>

#include "base/ruv.h"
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
        return digits.size() > 1 && digits.front() == QLatin1Char('0') ? Invalid : Acceptable;
    // A number is written without leading zeros: a 0 out of the range
    // begins nothing.
    if (magnitude == 0)
        return Invalid;
    // More digits move a number away from zero: the text is a beginning
    // only when some of its longer forms fall in the range (with k more
    // digits a magnitude m spans m * 10^k to m * 10^k + 10^k - 1).
    qint64 scale = 1;
    for (int more = 1; digits.size() + more <= 18; ++more) {
        scale *= 10;
        const qint64 least = magnitude * scale;
        const qint64 most = least + scale - 1;
        const qint64 from = negative ? -most : least;
        const qint64 to = negative ? -least : most;
        if (to >= low_ && from <= high_)
            return Intermediate;
        if (negative ? to < low_ : from > high_)
            break;
    }
    return Invalid;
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

namespace {
// A validator limit() or limitLength() made goes with the one replacing it.
void replaceValidator(QLineEdit *edit, QValidator *validator)
{
    const QValidator *old = edit->validator();
    edit->setValidator(validator);
    if (old && old->parent() == edit && (qobject_cast<const RuvRangeValidator *>(old) ||
                                         qobject_cast<const RuvLengthValidator *>(old)))
        delete old;
}
}  // namespace

void limit(QLineEdit *edit, qint64 low, qint64 high) { replaceValidator(edit, new RuvRangeValidator(low, high, edit)); }

void fitRange(QLineEdit *edit)
{
    const auto *range = qobject_cast<const RuvRangeValidator *>(edit->validator());
    if (!range)
        return;
    fitTexts(edit, {QString::number(range->low()), QString::number(range->high())});
}

void fitTexts(QLineEdit *edit, const QStringList &texts)
{
    const QFontMetrics fm = edit->fontMetrics();
    int text = 0;
    for (const QString &t : texts)
        text = std::max(text, fm.horizontalAdvance(t));
    // The frame on both sides, the edit's own text margins and the cursor.
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const QMargins margins = edit->textMargins();
    edit->setMinimumWidth(std::max(edit->minimumWidth(), text + 2 * frame + margins.left() + margins.right() + 8));
}

void limitLength(QLineEdit *edit, int maxLength, RuvLengthValidator::Length length)
{
    replaceValidator(edit, new RuvLengthValidator(maxLength, std::move(length), edit));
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

namespace {
// Enabled within form, and under no unticked group box (which sends none
// of its fields, whether or not Qt has disabled them yet).
bool sentFrom(const QWidget *edit, const QWidget *form)
{
    if (!edit->isEnabledTo(form))
        return false;
    for (const QWidget *w = edit->parentWidget(); w && w != form; w = w->parentWidget())
        if (const auto *group = qobject_cast<const QGroupBox *>(w); group && group->isCheckable() && !group->isChecked())
            return false;
    return true;
}
}  // namespace

bool formComplete(const QWidget *form)
{
    for (const QLineEdit *edit : form->findChildren<QLineEdit *>())
        if (qobject_cast<const RuvRangeValidator *>(edit->validator()) && sentFrom(edit, form) &&
            !edit->hasAcceptableInput())
            return false;
    return true;
}

void requireFormComplete(RuvSetGate *gate, QWidget *form, std::function<bool()> also)
{
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        QObject::connect(edit, &QLineEdit::textChanged, gate, &RuvSetGate::update);
    for (QGroupBox *group : form->findChildren<QGroupBox *>())
        QObject::connect(group, &QGroupBox::toggled, gate, &RuvSetGate::update);
    for (QComboBox *choice : form->findChildren<QComboBox *>())
        QObject::connect(choice, qOverload<int>(&QComboBox::currentIndexChanged), gate, &RuvSetGate::update);
    const QPointer<QWidget> watched(form);
    gate->setCondition([watched, also = std::move(also)] {
        return watched && formComplete(watched) && (!also || also());
    });
}

}  // namespace RuvNumberEdit
