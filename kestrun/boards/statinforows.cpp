/*
 * Keeps labels, edits and texts in parallel lists where one index means one row. build() creates
 * the rows, retranslate() puts the texts on the labels, and setValues(), reset() and empty() write
 * the edits. The selector row holds a null edit to keep the indexes aligned. Call clear() before
 * building again, because build() replaces the texts but appends to the other lists.
 */
#include "statinforows.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cstdint>
#include <cstring>

#include "ruv.h"

StatinfoRows::StatinfoRows(QGroupBox *box) : box_(box), grid_(new QGridLayout(box)) {}

void StatinfoRows::build(const QVector<const char *> &labels, int selectorRow, QWidget *selector)
{
    texts_ = labels;
    for (int row = 0; row < labels.size(); ++row) {
        auto *label = new QLabel(box_);
        labels_.append(label);
        grid_->addWidget(label, row, 0);
        // Without a selector widget the row gets an ordinary edit.
        if (row == selectorRow && selector) {
            selector->setParent(box_);
            selector_ = selector;
            grid_->addWidget(selector, row, 1);
            edits_.append(nullptr);
            continue;
        }
        auto *edit = new QLineEdit(box_);
        edit->setReadOnly(true);
        edits_.append(edit);
        grid_->addWidget(edit, row, 1);
    }
}

void StatinfoRows::clear()
{
    qDeleteAll(labels_);
    for (QLineEdit *edit : edits_)
        delete edit;
    // The selector is deleted too, so its pointer must not be used after clear().
    delete selector_;
    selector_ = nullptr;
    labels_.clear();
    edits_.clear();
    texts_.clear();
}

void StatinfoRows::setLabelTexts(const QVector<const char *> &labels)
{
    // A list of another length is ignored, since retranslate() indexes the texts by label row.
    if (labels.size() == texts_.size())
        texts_ = labels;
}

void StatinfoRows::retranslate(const char *context)
{
    for (int row = 0; row < labels_.size(); ++row)
        labels_[row]->setText(QCoreApplication::translate(context, texts_[row]));
}

void StatinfoRows::setValues(int first, const void *words, int n)
{
    const auto *bytes = static_cast<const unsigned char *>(words);
    for (int i = 0; i < n; ++i) {
        // A skipped row still uses up its word: with first 0 and the selector at row 0, word 0 is
        // passed over and word 1 goes to row 1.
        QLineEdit *target = edit(first + i);
        if (!target)
            continue;
        int32_t value;
        std::memcpy(&value, bytes + 4 * i, sizeof value);
        char text[32];
        target->setText(QString::fromLatin1(ulongToStr(static_cast<uint32_t>(value), text, sizeof text)));
    }
}

void StatinfoRows::reset() { setAll(QStringLiteral("0")); }

void StatinfoRows::empty() { setAll(QString()); }

void StatinfoRows::setAll(const QString &text)
{
    for (QLineEdit *e : edits_)
        if (e)
            e->setText(text);
}

QLabel *StatinfoRows::label(int row) const { return row >= 0 && row < labels_.size() ? labels_[row] : nullptr; }

// Null also covers rows out of range, which lets setValues() skip words that have no row.
QLineEdit *StatinfoRows::edit(int row) const { return row >= 0 && row < edits_.size() ? edits_[row] : nullptr; }
