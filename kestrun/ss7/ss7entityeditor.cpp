/*
 * Turns typed text into values an SS7 set call can take, and runs the add itself with its report.
 * The readers give nothing or a negative code for bad text, so a caller can stop before sending.
 * An add goes through ss7RunAdd, which keeps an Ss7PageHold alive around both calls and lets the
 * report decide how the dialog ends. Ss7AddOptionsRow supplies the ticks and buttons of such a
 * dialog and needs retranslate() before its texts appear.
 */
#include "ss7/ss7entityeditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "ruv.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvwritereport.h"

Ss7PageHold::Ss7PageHold(const QWidget *w) : Ss7PageHold(RuvSS7BrdSignalStackCfgTabPage::pageOf(w)) {}

Ss7PageHold::Ss7PageHold(const RuvSS7BrdSignalStackCfgTabPage *page)
{
    // emplace builds the hold in place, so it ends with this object; a null page leaves the
    // optional empty.
    if (page)
        hold_.emplace(page->formReads());
}

int32_t ss7PointCode(QLineEdit *const fields[3], int dpclen)
{
    const QString texts[3] = {fields[0]->text(), fields[1]->text(), fields[2]->text()};
    return pointCodeFromText(texts, dpclen, nullptr);
}

std::optional<int32_t> ss7ReadPointCode(QLineEdit *const fields[3], int dpclen)
{
    const int32_t code = ss7PointCode(fields, dpclen);
    // Zero passes too: only a negative result means the fields could not be packed.
    if (code >= 0)
        return code;
    // The three-argument arg() fills its markers in one pass, so a "%2" typed into the first field
    // is not replaced.
    errorMsgBoxText(QCoreApplication::translate("Ss7PointCode", "Error: %1-%2-%3 is no point code of the stack's DPC length!")
                        .arg(fields[0]->text(), fields[1]->text(), fields[2]->text()));
    return std::nullopt;
}

std::optional<uint8_t> ss7ReadByte(const QLineEdit *field)
{
    const std::optional<qint64> value = RuvNumberEdit::value(field);
    // The range is checked before the cast, which would otherwise turn 256 into 0.
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return static_cast<uint8_t>(*value);
}

uint8_t ss7Rta(const SS7_ROUTESET_EDIT_INFO &info)
{
    // The count is capped to the array: an apcnum of 40 searches 32 entries, and 0 searches none
    // and gives 0.
    const int n = std::min<int>(info.apcnum, kSs7ApcMax);
    const int32_t dpc = info.routeset.dpc;  // a packed field: copied, never bound to a reference
    return std::find(info.apc, info.apc + n, dpc) != info.apc + n ? 1 : 0;
}

QString ss7Text(QString text, std::initializer_list<int> ids)
{
    // Each arg() replaces the lowest marker left, so "[%1.%2]" with {0, 1} becomes "[0.%2]" and
    // then "[0.1]".
    for (int id : ids)
        text = text.arg(id);
    return text;
}

bool ss7Confirm(const QString &text) { return warningMsgBoxText(text) == QMessageBox::Ok; }

bool ss7ReportSet(int result, const QString &failure, const QString &success)
{
    return RuvWriteReport::tellOne(result, failure, success);
}

Ss7AddOptionsRow::Ss7AddOptionsRow(QWidget *dialog, int buttonMaxWidth)
    : layout(new QHBoxLayout),
      optionsLabel(new QLabel(dialog)),
      activeCheckBox(new QCheckBox(dialog)),
      refreshCheckBox(new QCheckBox(dialog)),
      cancelBnt(new QPushButton(dialog)),
      okBnt(new QPushButton(dialog))
{
    refreshCheckBox->setChecked(true);
    cancelBnt->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/cancel.bmp"))));
    okBnt->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/ok.bmp"))));
    cancelBnt->setMaximumWidth(buttonMaxWidth);
    okBnt->setMaximumWidth(buttonMaxWidth);
    layout->addWidget(optionsLabel);
    layout->addWidget(activeCheckBox);
    layout->addWidget(refreshCheckBox);
    layout->addStretch();
    layout->addWidget(cancelBnt);
    layout->addWidget(okBnt);
}

void Ss7AddOptionsRow::retranslate()
{
    optionsLabel->setText(QCoreApplication::translate("Ss7AddOptionsRow", "options"));
    activeCheckBox->setText(QCoreApplication::translate("Ss7AddOptionsRow", "Active"));
    refreshCheckBox->setText(QCoreApplication::translate("Ss7AddOptionsRow", "Refresh"));
    cancelBnt->setText(QCoreApplication::translate("Ss7AddOptionsRow", "Cancel"));
    okBnt->setText(QCoreApplication::translate("Ss7AddOptionsRow", "OK"));
}

bool ss7IdsChosen(std::initializer_list<const RuvCodeCombo *> lists)
{
    return std::all_of(lists.begin(), lists.end(), [](const RuvCodeCombo *c) { return c->hasChoice(); });
}

QString ss7SetItem(const QString &entity) { return QCoreApplication::translate("Ss7RunAdd", "set %1").arg(entity); }

QString ss7ActivateItem(const QString &entity)
{
    return QCoreApplication::translate("Ss7RunAdd", "activate %1").arg(entity);
}

QString ss7ClliItem(const QString &entity)
{
    return QCoreApplication::translate("Ss7RunAdd", "set %1 common language location identifier").arg(entity);
}

void ss7RunAdd(QDialog *dialog, bool activate, const std::function<int()> &set,
               const std::function<int()> &activeEntity, const Ss7AddTexts &texts)
{
    dialog->hide();  // gone at once; the result is decided below
    // Made before the first call and kept to the end of the function, so both the set and the
    // activation run under it.
    const Ss7PageHold hold(dialog);
    // The activation follows only a set that worked.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    QString failure;
    // The reason is read right after the failed call, before another OAM call can replace it.
    if (!report.attempt(ss7SetItem(texts.entity), set))
        failure = texts.setFailure.arg(errorText(OAM_sr_lasterr()));
    // The isEmpty() test keeps the set's reason when the set has already failed, so a later false
    // cannot overwrite it.
    if (activate && !report.attempt(ss7ActivateItem(texts.entity), activeEntity) && failure.isEmpty())
        failure = texts.activeFailure.arg(errorText(OAM_sr_lasterr()));
    if (report.tell(activate ? texts.setAndActive : texts.setOnly, failure))
        dialog->accept();
    else
        dialog->reject();
}
