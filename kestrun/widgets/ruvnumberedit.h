// Edits that stand for a number take only the numbers of their field's
// range, so what an edit shows is what is sent: typing or pasting a text out
// of range is refused (not cut), and the value is read back only when whole.
#ifndef KESTRUN_RUVNUMBEREDIT_H
#define KESTRUN_RUVNUMBEREDIT_H

#include <QStringList>
#include <QValidator>
#include <QVector>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;
class RuvSetGate;

// Whole numbers in [low, high], written in decimal (a leading '-' only when
// low is negative). A beginning that more digits can bring into the range is
// Intermediate (so is an empty text or a lone '-'); a text no digits can
// bring into it is Invalid.
class RuvRangeValidator : public QValidator {
    Q_OBJECT
public:
    RuvRangeValidator(qint64 low, qint64 high, QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
    qint64 low() const { return low_; }
    qint64 high() const { return high_; }

private:
    qint64 low_;
    qint64 high_;
};

// Texts of at most maxLength units (characters, or what length counts:
// e.g. the bytes a text takes on the wire); a longer text is refused whole.
class RuvLengthValidator : public QValidator {
    Q_OBJECT
public:
    using Length = std::function<int(const QString &)>;
    RuvLengthValidator(int maxLength, Length length = {}, QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;

private:
    int max_;
    Length length_;
};

namespace RuvNumberEdit {

// Installs a RuvRangeValidator on edit (owned by edit).
void limit(QLineEdit *edit, qint64 low, qint64 high);
// Makes edit at least wide enough to show the widest number its range
// (limit()) takes whole; an edit without a range keeps its width.
void fitRange(QLineEdit *edit);
// Makes edit at least wide enough to show the widest of texts whole.
void fitTexts(QLineEdit *edit, const QStringList &texts);
// Installs a RuvLengthValidator on edit (owned by edit).
void limitLength(QLineEdit *edit, int maxLength, RuvLengthValidator::Length length = {});
// The edit's number when its text is whole and in its range; nothing else.
std::optional<qint64> value(const QLineEdit *edit);
// True when the edit's text is acceptable to its validator.
bool complete(const QLineEdit *edit);
// The largest value of point-code field 0, 1 or 2 in format (DPC length
// code); 255 each for an unknown format.
qint64 pointCodeFieldHigh(int format, int field);
// Limits the three fields of a point code to the widths its format (DPC
// length code) gives them; an unknown format allows a byte each.
void limitPointCode(QLineEdit *const fields[3], int format);
// Keeps gate's button disabled while any of edits is not complete, and
// while also (when given) says no.
void requireComplete(RuvSetGate *gate, const QVector<QLineEdit *> &edits, std::function<bool()> also = {});
// For a form whose number fields come and go with its check boxes and
// choices: every edit under form that has a range (limit()), is enabled
// within form and lies in no unticked group box holds a whole value of it.
// Such a field sends nothing of its own, so it is not asked.
bool formComplete(const QWidget *form);
// Keeps gate's button disabled while formComplete(form) does not hold, and
// while also (when given) says no; every edit, group box and choice under
// form as it is now updates the gate when it changes.
void requireFormComplete(RuvSetGate *gate, QWidget *form, std::function<bool()> also = {});

}  // namespace RuvNumberEdit

#endif
