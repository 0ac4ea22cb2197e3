// Fills a form's fields from one answer: each field the answer covers is
// set through the fill; when the fill ends, every other field it was given
// is emptied (a label's or an edit's text, a code box's choice, a tick),
// so nothing of an earlier read stays shown to be written.
#ifndef KESTRUN_RUVFORMFILL_H
#define KESTRUN_RUVFORMFILL_H

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

class RuvCodeCombo;

class RuvFormFill {
public:
    explicit RuvFormFill(const QList<QWidget *> &fields);
    ~RuvFormFill();
    RuvFormFill(const RuvFormFill &) = delete;
    RuvFormFill &operator=(const RuvFormFill &) = delete;

    // A label or a line edit shows text.
    void setText(QWidget *field, const QString &text);
    // A code box chooses code (none when no item carries it).
    void setCode(RuvCodeCombo *field, int code);
    // A check box (or radio button) is ticked or not.
    void setChecked(QWidget *field, bool checked);

    // Empties one field as the fill's end would.
    static void empty(QWidget *field);

private:
    QList<QPointer<QWidget>> fields_;
    QSet<const QWidget *> set_;
};

#endif
