/*
 * Shows five counters in read-only edits and fills them in three ways: from a record, with zeros
 * or with blanks. The row order is shared by the values array, the label texts and the percent
 * test, so a change to one must be made in all. Labels start empty and get their texts from
 * retranslateUi(), which runs at the end of construction and on a language change.
 */
#include "statinfogeneralview.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "ruv.h"

StatinfoGeneralView::StatinfoGeneralView(QWidget *parent) : QWidget(parent)
{
    box_ = new QGroupBox(this);
    auto *grid = new QGridLayout(box_);
    for (int row = 0; row < kRows; ++row) {
        labels_[row] = new QLabel(box_);
        edits_[row] = new QLineEdit(box_);
        edits_[row]->setReadOnly(true);
        // Wide enough for the largest counter (and the rate's " %") however the page is squeezed.
        edits_[row]->setMinimumWidth(edits_[row]->fontMetrics().horizontalAdvance(QStringLiteral("4294967295 %")) + 12);
        grid->addWidget(labels_[row], row, 0);
        grid->addWidget(edits_[row], row, 1);
    }
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(box_);
    retranslateUi();
}

void StatinfoGeneralView::updateGeneralStatInfo(const GENERAL_STATISTICS *general)
{
    // OccupiedRate must stay at index 3, the row that gets the percent sign below.
    const int32_t values[kRows] = {general->TotalNum, general->AvailableNum, general->OccupiedNum,
                                   general->OccupiedRate, general->StartRate};
    for (int row = 0; row < kRows; ++row) {
        char text[32];
        // The 32-bit cast makes -1 show as 4294967295 instead of a sign-extended wider number.
        ulongToStr(static_cast<uint32_t>(values[row]), text, sizeof text);
        QString shown = QString::fromLatin1(text);
        if (row == 3)
            shown += tr(" %");
        edits_[row]->setText(shown);
    }
}

void StatinfoGeneralView::resetGeneralStatInfo()
{
    for (QLineEdit *edit : edits_)
        edit->setText(QStringLiteral("0"));
}

void StatinfoGeneralView::clearGeneralStatInfo()
{
    for (QLineEdit *edit : edits_)
        edit->clear();
}

void StatinfoGeneralView::changeEvent(QEvent *event)
{
    // Only captions are redone; figures already shown stay as they are.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void StatinfoGeneralView::retranslateUi()
{
    box_->setTitle(tr("Public Info"));
    labels_[0]->setText(tr("Total "));
    labels_[1]->setText(tr("Available Number "));
    labels_[2]->setText(tr("Occupied Number "));
    labels_[3]->setText(tr("Occupied Rate "));
    labels_[4]->setText(tr("Start Rate "));
}
