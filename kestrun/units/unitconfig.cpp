#include "unitconfig.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

#include <telvord.h>

#include "ruv.h"

quint32 typedValue(const QString &text, int width)
{
    // Read wide, so a 32-bit field takes its unsigned form as well as the
    // signed one it is shown in; wider fields than 4 bytes do not exist.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok)
        return 0;
    const quint64 bits = static_cast<quint64>(value);
    switch (width) {
    case 1: return static_cast<quint8>(bits);
    case 2: return static_cast<quint16>(bits);
    default: return static_cast<quint32>(bits);
    }
}

QString fieldText(const void *record, const RecordField &field)
{
    const auto *at = static_cast<const unsigned char *>(record) + field.offset;
    switch (field.width) {
    case 1: return QString::number(*at);
    case 2: {
        quint16 v = 0;
        std::memcpy(&v, at, sizeof v);
        return QString::number(v);
    }
    default: {
        qint32 v = 0;
        std::memcpy(&v, at, sizeof v);
        return QString::number(v);
    }
    }
}

void storeField(void *record, const RecordField &field, const QString &text)
{
    auto *at = static_cast<unsigned char *>(record) + field.offset;
    const quint32 value = typedValue(text, field.width);
    switch (field.width) {
    case 1: *at = static_cast<quint8>(value); break;
    case 2: {
        const auto v = static_cast<quint16>(value);
        std::memcpy(at, &v, sizeof v);
        break;
    }
    default: std::memcpy(at, &value, sizeof value); break;
    }
}

RuvRecordEdits::RuvRecordEdits(const char *context, const QVector<RecordField> &fields, QWidget *parent)
    : context_(context), fields_(fields)
{
    for (int i = 0; i < fields_.size(); ++i) {
        captions_.push_back(new QLabel(parent));
        edits_.push_back(new QLineEdit(parent));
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

void RuvRecordEdits::show(const void *record) const
{
    for (int i = 0; i < fields_.size(); ++i)
        edits_[i]->setText(fieldText(record, fields_[i]));
}

void RuvRecordEdits::fill(void *record) const
{
    for (int i = 0; i < fields_.size(); ++i)
        storeField(record, fields_[i], edits_[i]->text());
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

QString refusalReport(const uint16_t *results, int examined,
                      const std::function<QString(int entry, const QString &reason)> &line)
{
    QString report;
    for (int i = 0; i < examined; ++i)
        if (results[i] != 0)
            report += line(i, errorText(results[i]));
    return report;
}
