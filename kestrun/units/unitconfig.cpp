/*
 * Moves numbers between packed configuration records and line edits, driven by a table of
 * RecordField entries. show copies a record into the edits and fill copies them back once
 * complete() holds. Gates hung on a group look again at each text change and after show and clear,
 * so a write button follows what the edits hold. The free functions lay out pages, ask before a
 * change and turn a parameter list's results into report entries.
 */
#include "unitconfig.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritereport.h"

qint64 fieldLow(const RecordField &field) { return field.low == 0 && field.high == 0 ? 0 : field.low; }

// One non-zero bound makes the pair count: low 0 with high 10 gives 0 to 10, while 0 and 0 with
// width 2 gives 0 to 65535.
qint64 fieldHigh(const RecordField &field)
{
    if (field.low != 0 || field.high != 0)
        return field.high;
    switch (field.width) {
    case 1: return 0xFF;
    case 2: return 0xFFFF;
    default: return 0xFFFFFFFFLL;
    }
}

QString fieldText(const void *record, const RecordField &field)
{
    const auto *at = static_cast<const unsigned char *>(record) + field.offset;
    switch (field.width) {
    case 1: return QString::number(*at);
    case 2: {
        quint16 v = 0;
        // Copied bytewise because a field of a packed record may sit at an unaligned address.
        std::memcpy(&v, at, sizeof v);
        return QString::number(v);
    }
    default: {
        quint32 v = 0;
        std::memcpy(&v, at, sizeof v);
        return QString::number(v);
    }
    }
}

bool storeField(void *record, const RecordField &field, const QString &text)
{
    int pos = 0;
    QString input = text;
    // Checked before anything is written, so refused text leaves the record as it was. validate
    // takes its text by reference, hence the copy.
    if (RuvRangeValidator(fieldLow(field), fieldHigh(field)).validate(input, pos) != QValidator::Acceptable)
        return false;
    // Read as 64 bits first, since 4294967295, the top of a 4-byte field, does not fit a signed
    // 32-bit int.
    const auto value = static_cast<quint32>(text.toLongLong());
    auto *at = static_cast<unsigned char *>(record) + field.offset;
    switch (field.width) {
    case 1: *at = static_cast<quint8>(value); break;
    case 2: {
        const auto v = static_cast<quint16>(value);
        std::memcpy(at, &v, sizeof v);
        break;
    }
    default: std::memcpy(at, &value, sizeof value); break;
    }
    return true;
}

RuvRecordEdits::RuvRecordEdits(const char *context, const QVector<RecordField> &fields, QWidget *parent)
    : context_(context), fields_(fields)
{
    // Captions and edits are appended in table order, so one index serves fields_, captions_ and
    // edits_ alike.
    for (const RecordField &field : fields_) {
        captions_.push_back(new QLabel(parent));
        auto *edit = new QLineEdit(parent);
        RuvNumberEdit::limit(edit, fieldLow(field), fieldHigh(field));
        RuvNumberEdit::fitRange(edit);
        edits_.push_back(edit);
    }
    retranslate();
}

void RuvRecordEdits::addRows(QFormLayout *form) const
{
    for (int i = 0; i < fields_.size(); ++i)
        form->addRow(captions_[i], edits_[i]);
}

void RuvRecordEdits::addRows(QGridLayout *grid, int firstRow) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        grid->addWidget(captions_[i], firstRow + i, 0, Qt::AlignRight);
        grid->addWidget(edits_[i], firstRow + i, 1);
    }
}

void RuvRecordEdits::show(const void *record)
{
    // Set before the texts: each setText can wake a gate, whose complete() is false while shown_
    // is.
    shown_ = true;
    for (int i = 0; i < fields_.size(); ++i)
        edits_[i]->setText(fieldText(record, fields_[i]));
    updateGates();
}

void RuvRecordEdits::clear()
{
    shown_ = false;
    for (QLineEdit *edit : edits_)
        edit->clear();
    // Edits that were empty already send no textChanged, so the gates are told directly.
    updateGates();
}

bool RuvRecordEdits::complete() const
{
    if (!shown_)
        return false;
    for (const QLineEdit *edit : edits_)
        if (!edit->hasAcceptableInput())
            return false;
    return true;
}

bool RuvRecordEdits::fill(void *record) const
{
    // Looks at all edits before the first store, so that a bad one does not leave the record half
    // filled.
    if (!complete())
        return false;
    for (int i = 0; i < fields_.size(); ++i)
        storeField(record, fields_[i], edits_[i]->text());
    return true;
}

bool RuvRecordEdits::showRead(bool read, const void *record)
{
    if (read)
        show(record);
    else
        clear();
    return read;
}

RuvSetGate *RuvRecordEdits::gateWrite(QWidget *button, QObject *parent)
{
    auto *gate = new RuvSetGate(button, {}, parent);
    // The condition holds this, so the group must live as long as the gate may ask it.
    gate->setCondition([this] { return complete(); });
    watch(gate);
    return gate;
}

void RuvRecordEdits::watch(RuvSetGate *gate)
{
    gates_.push_back(gate);
    for (QLineEdit *edit : edits_)
        QObject::connect(edit, &QLineEdit::textChanged, gate, &RuvSetGate::update);
    // Sets the button's state now, without waiting for a first edit.
    gate->update();
}

void RuvRecordEdits::updateGates() const
{
    // A gate belongs to its own parent and may be deleted before the group; its QPointer is null
    // then.
    for (const QPointer<RuvSetGate> &gate : gates_)
        if (gate)
            gate->update();
}

void RuvRecordEdits::retranslate() const
{
    for (int i = 0; i < fields_.size(); ++i)
        captions_[i]->setText(QCoreApplication::translate(context_, fields_[i].caption));
}

void centreOnPage(QWidget *page, QLayout *content)
{
    auto *column = new QVBoxLayout;
    column->addStretch();
    column->addLayout(content);
    column->addStretch();
    // A widget takes one layout only, so page must not have one yet.
    auto *layout = new QHBoxLayout(page);
    layout->addStretch();
    layout->addLayout(column);
    layout->addStretch();
}

QHBoxLayout *rightButtonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

bool confirmUnitChange()
{
    return warningMsgBoxText(QCoreApplication::translate("RuvUnitConfig", "Waning: are you sure do it ?")) ==
           QMessageBox::Ok;
}

void reportParameterList(RuvWriteReport &report, int result, const uint16_t *results, int count,
                         const std::function<QString(int entry)> &item)
{
    // The per-entry results are not read when the call itself failed.
    if (result != 0) {
        QStringList all;
        for (int i = 0; i < count; ++i)
            all << item(i);
        report.made(all.join(listSeparator()), result);
        return;
    }
    // With results 0, 5, 0 the first and third entries are reported as made and the second as
    // failed with the text for 5.
    for (int i = 0; i < count; ++i) {
        if (results[i] == 0)
            report.made(item(i), 0);
        else
            report.failed(item(i), errorText(results[i]));
    }
}
