/*
 * Builds and paints a table with one row per alarm bit, kept as three parallel lists of number,
 * lamp and description widgets indexed by row. A derived panel passes its row count, lays the
 * table out itself and calls retranslateUi at the end of its constructor. paintAlarm then colours
 * each row through paintRow. A language change comes in through changeEvent and reaches the
 * derived retranslateUi, which hands its names to retranslateTable.
 */
#include "ruvspanalarmlamppanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QTableWidget>

#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvtableheaderview.h"
#include "widgets/ruvviewwidth.h"

const QColor RuvSpanAlarmLampPanel::kAlarmSet(255, 0, 0);
const QColor RuvSpanAlarmLampPanel::kAlarmClear(0, 255, 0);
const QColor RuvSpanAlarmLampPanel::kGrey(192, 192, 192);

namespace {

const QRect kDescriptionRect(0, 0, 300, 20);
const int kColumnWidths[] = {40, 40, 300};
// The macro only marks the texts for translation; retranslateTable looks them up under the same
// context name, so the two must stay alike.
const char *const kHeaders[] = {QT_TRANSLATE_NOOP("RuvSpanAlarmLampPanel", "Bit"),
                                QT_TRANSLATE_NOOP("RuvSpanAlarmLampPanel", ">>>"),
                                QT_TRANSLATE_NOOP("RuvSpanAlarmLampPanel", "Alarm Information")};

}  // namespace

// Texts are left to the derived constructor, because retranslateUi is pure virtual and can't be
// called from here.
RuvSpanAlarmLampPanel::RuvSpanAlarmLampPanel(QWidget *parent, int rows) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    table_ = new QTableWidget(rows, 3, this);
    table_->setHorizontalHeader(new RuvTableHeaderView(Qt::Horizontal, table_));
    table_->verticalHeader()->hide();
    for (int c = 0; c < 3; ++c) {
        table_->setColumnWidth(c, kColumnWidths[c]);
        table_->setHorizontalHeaderItem(c, new QTableWidgetItem);
    }
    for (int r = 0; r < rows; ++r) {
        table_->setRowHeight(r, 20);
        auto *number = new RuvSquarePanelForDisplayText;
        number->setMinimumWidth(40);
        auto *lamp = new RuvSquareColorPanel;
        auto *description = new RuvSquareColorPanel;
        table_->setCellWidget(r, 0, number);
        table_->setCellWidget(r, 1, lamp);
        table_->setCellWidget(r, 2, description);
        numbers_.append(number);
        lamps_.append(lamp);
        descriptions_.append(description);
    }
}

void RuvSpanAlarmLampPanel::paintAlarm(unsigned alarm, const QStringList &names)
{
    // The row count sets how many bits are looked at: with five rows, 0x25 turns rows 0 and 2 red
    // and bit 5 is ignored. A list with too few names yields an empty description, as value()
    // returns an empty string past the end.
    for (int k = 0; k < lamps_.size(); ++k)
        paintRow(k, (alarm >> k) & 1u ? kAlarmSet : kAlarmClear, names.value(k));
}

void RuvSpanAlarmLampPanel::paintRow(int row, const QColor &color, const QString &name)
{
    // A row outside the table is ignored, so callers need not know how many rows the panel has.
    if (row < 0 || row >= lamps_.size())
        return;
    lamps_[row]->setColor(color, 0, 0);
    descriptions_[row]->setColorText(kDescriptionRect, color, kGrey, name);
}

void RuvSpanAlarmLampPanel::retranslateTable(const QStringList &names)
{
    QFont font(QStringLiteral("Times"), 10, 87);
    for (int c = 0; c < 3; ++c) {
        QTableWidgetItem *head = table_->horizontalHeaderItem(c);
        head->setText(QCoreApplication::translate("RuvSpanAlarmLampPanel", kHeaders[c]));
        head->setFont(font);
    }
    for (int k = 0; k < lamps_.size(); ++k) {
        numbers_[k]->setText(QCoreApplication::translate("RuvSpanAlarmLampPanel", "%1").arg(k));
        // This resets the description frame to green even where the lamp beside it is red; the two
        // agree again at the next paintAlarm.
        descriptions_[k]->setColorText(kDescriptionRect, kAlarmClear, kGrey, names.value(k));
    }
}

void RuvSpanAlarmLampPanel::fitAllRows()
{
    // With both scroll bars off, the minimum height below is what keeps the rows in view.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame counts twice, for the top and the bottom edge. Eight rows of 20 pixels need 160
    // plus this and the header.
    const int frame = 2 * table_->frameWidth();
    int height = frame + table_->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < table_->rowCount(); ++r)
        height += table_->rowHeight(r);
    table_->setMinimumHeight(height);
    RuvViewWidth::holdColumns(table_);
}

void RuvSpanAlarmLampPanel::paintLampsGrey()
{
    for (RuvSquareColorPanel *lamp : qAsConst(lamps_))
        lamp->setColor(kGrey, 0, 0);
}

void RuvSpanAlarmLampPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
