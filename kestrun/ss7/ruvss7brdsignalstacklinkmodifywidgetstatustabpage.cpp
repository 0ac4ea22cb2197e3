/*
 * Shows a link's state byte as a two-column table, with a counter field above it. Row 0 holds the
 * column titles and rows 1 to 8 hold bits 0 to 7, the bit number on the left and its meaning on
 * the right. The constructor builds the widgets once, and showLinkState then rewrites the counter
 * and the eight meanings in place.
 */
#include "ruvss7brdsignalstacklinkmodifywidgetstatustabpage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "widgets/ruvsquarepanel.h"

namespace {

// Used for the columns and for the panels inside them, so a panel's minimum width matches its
// column.
constexpr int kBitWidth = 50;
constexpr int kDescriptionWidth = 350;

// Per bit: the text when set, the text when clear.
const char *const kBitTexts[8][2] = {
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Available"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Unavailable")},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Failed"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Connected")},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Local Busy"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Local Idle")},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Remote Busy"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Remote Idle")},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Local Blocked"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Local Unblocked")},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Remote Blocked"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Remote Unblocked")},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Local Inhibited"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Local Uninhibited")},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Remote Inhibited"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage", "Link Remote Uninhibited")},
};

// The panel starts without a parent; setCellWidget hands it to the table, which then owns it.
RuvSquarePanelForDisplayText *panel(int minWidth)
{
    auto *p = new RuvSquarePanelForDisplayText;
    p->setMinimumWidth(minWidth);
    return p;
}

}  // namespace

RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage::RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage(QWidget *parent)
    : QWidget(parent), statusFields(new SS7_LINK_STATUS_FIELDS{}), counterLabel_(new QLabel(this)),
      table_(new QTableWidget(9, 2, this))
{
    statusFields->counter = new QLineEdit(this);
    // The link's state as the MC reports it: shown, never typed into.
    statusFields->counter->setReadOnly(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setColumnWidth(0, kBitWidth);
    table_->setColumnWidth(1, kDescriptionWidth);
    for (int r = 0; r < 9; ++r)
        table_->setRowHeight(r, 20);
    bitTitle_ = panel(kBitWidth);
    descriptionTitle_ = panel(kDescriptionWidth);
    table_->setCellWidget(0, 0, bitTitle_);
    table_->setCellWidget(0, 1, descriptionTitle_);
    // Bit b sits in row b + 1 because row 0 holds the titles: bit 0 is in row 1 and bit 7 in row
    // 8, the last of the nine.
    for (int b = 0; b < 8; ++b) {
        bitPanels_[b] = panel(kBitWidth);
        table_->setCellWidget(b + 1, 0, bitPanels_[b]);
        // Owned by the destructor, not by the table.
        statusFields->bits[b] = new QTableWidgetItem;
        table_->setItem(b + 1, 1, statusFields->bits[b]);
    }

    auto *row = new QHBoxLayout;
    row->addWidget(counterLabel_);
    row->addWidget(statusFields->counter);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(table_);
    retranslateUi();
}

RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage::~RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage()
{
    // The items must go while the table still exists; it is deleted later, by the QWidget
    // destructor. takeItem gives up the table's ownership, so the item is deleted once, here.
    for (QTableWidgetItem *item : statusFields->bits)
        delete table_->takeItem(table_->row(item), 1);
    // Frees the struct of handles alone; the counter field is a child of this page and goes with
    // it.
    delete statusFields;
}

// tr finds the texts because the context named in each QT_TRANSLATE_NOOP is this class.
void RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage::showLinkState(uint8_t st, int32_t cnt)
{
    statusFields->counter->setText(QString::number(cnt));
    // A set bit picks the first text of its pair, a clear bit the second. With st = 5 (binary
    // 101), bits 0 and 2 are set: row 1 reads "Link Available", row 2 "Link Connected", row 3
    // "Link Local Busy", and the other rows show their clear texts.
    for (int b = 0; b < 8; ++b)
        statusFields->bits[b]->setText(tr(kBitTexts[b][(st >> b) & 1 ? 0 : 1]));
}

void RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage::retranslateUi()
{
    counterLabel_->setText(tr("Link up counter(LUC)"));
    bitTitle_->setText(tr("Bit"));
    descriptionTitle_->setText(tr("Status>Description"));
    for (int b = 0; b < 8; ++b)
        bitPanels_[b]->setText(QStringLiteral("%1").arg(b));
}

void RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
