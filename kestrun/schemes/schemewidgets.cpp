/*
 * Builds the fields and boxes shared by the scheme dialogs and reads them back as numbers. Rule
 * states flow one way, from SchemeBox and SchemeBoardGroup into the check boxes. Point-code fields
 * and the length box meet in one format code: both start at kDefaultFormat, followFormat renews
 * the limits on each change, and pointCode must be given the format the fields are then limited
 * to.
 */
#include "schemewidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ruv.h"
#include "ruvcheckbox.h"
#include "schemerules.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvnumberedit.h"

namespace schemewidgets {

namespace {
constexpr int kDefaultFormat = 2;  // "24 bit"
}  // namespace

void showBox(QCheckBox *widget, const SchemeBox &box)
{
    const QSignalBlocker quiet(widget);
    widget->setEnabled(box.enabled);
    widget->setChecked(box.ticked);
}

BoardRow boardRow(QGroupBox *group, int firstBoard)
{
    BoardRow row{};
    auto *layout = new QHBoxLayout(group);
    for (int i = 0; i < int(row.size()); ++i) {
        auto *box = new RuvCheckBox(group);
        box->index = i;
        // With firstBoard 8 the captions run from 8 to 15 while the indexes stay 0 to 7.
        if (i < 8)
            box->setText(QString::number(firstBoard + i));
        layout->addWidget(box);
        row[std::size_t(i)] = box;
    }
    return row;
}

void showRow(const BoardRow &row, const SchemeBoardGroup &group)
{
    // group.boxes may hold at most eight entries, since row[8] belongs to group.all.
    for (std::size_t i = 0; i < group.boxes.size(); ++i)
        showBox(row[i], group.boxes[i]);
    showBox(row[8], group.all);
}

QLineEdit *numberEdit(QWidget *parent, Range range, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    RuvNumberEdit::limit(edit, range.low, range.high);
    return edit;
}

int number(const QLineEdit *edit) { return static_cast<int>(RuvNumberEdit::value(edit).value_or(0)); }

QHBoxLayout *pointCodeRow(QWidget *parent, PointCodeEdits *edits, const char *a, const char *b, const char *c)
{
    auto *row = new QHBoxLayout;
    const char *defaults[3] = {a, b, c};
    for (std::size_t i = 0; i < edits->size(); ++i) {
        (*edits)[i] = new QLineEdit(QString::fromLatin1(defaults[i]), parent);
        row->addWidget((*edits)[i]);
    }
    // Runs after the loop because it takes the raw array, whose three pointers must be set by
    // then.
    RuvNumberEdit::limitPointCode(edits->data(), kDefaultFormat);
    return row;
}

void followFormat(RuvCodeCombo *dpcLength, const QVector<PointCodeEdits *> &edits)
{
    // The lambda keeps the pointers, not the arrays, so each PointCodeEdits must live as long as
    // the combo can signal.
    QObject::connect(dpcLength, &RuvCodeCombo::choiceChanged, dpcLength, [dpcLength, edits] {
        for (PointCodeEdits *fields : edits)
            RuvNumberEdit::limitPointCode(fields->data(), dpcLength->codeOr(kDefaultFormat));
    });
}

int pointCode(const PointCodeEdits &edits, int format)
{
    const QString texts[3] = {edits[0]->text(), edits[1]->text(), edits[2]->text()};
    return pointCodeFromText(texts, format, nullptr);
}

RuvCodeCombo *dpcLengthCombo(QWidget *parent)
{
    auto *combo = new RuvCodeCombo(parent);
    combo->setSourceItems("RuvSchemeWidgets", {{0, QT_TRANSLATE_NOOP("RuvSchemeWidgets", "14 bit")},
                                               {1, QT_TRANSLATE_NOOP("RuvSchemeWidgets", "16 bit")},
                                               {2, QT_TRANSLATE_NOOP("RuvSchemeWidgets", "24 bit")}});
    combo->selectCode(kDefaultFormat);
    return combo;
}

void fillBoards(RuvCodeCombo *combo, const QVector<int> &boards)
{
    combo->setNumbers(boards);
    // A choice that is still there after setNumbers is kept; an empty list gets no selection here.
    if (!combo->hasChoice() && !boards.isEmpty())
        combo->selectCode(boards.first());
}

}  // namespace schemewidgets
