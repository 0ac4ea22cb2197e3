/*
 * Builds a fixed grid of circuit cells once and afterwards changes only what it shows. The
 * constructor sets a corner panel, slot headings and span headings around the cells and keeps the
 * cells and span headings for lookup by number. setPicture changes a cell's icon, and a click is
 * passed on as a signal carrying the cell's item. The first column is measured from the corner's
 * text, at construction and again after a language change.
 */
#include "ruvss7brdsignalstackwatchallcicgrouptablewidget.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>

#include <algorithm>

#include "spans/ruvspanstatusreader.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvviewwidth.h"


RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::RuvSS7BrdSignalStackWatchAllCICGroupTableWidget(QWidget *parent) : QTableWidget(kSpans + 1, kSlots + 1, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnWidth(0, 60);
    for (int c = 1; c <= kSlots; ++c)
        setColumnWidth(c, 20);
    for (int r = 0; r <= kSpans; ++r)
        setRowHeight(r, 20);
    corner_ = new RuvSquarePanelForDisplayText(tr("Span/ts"), this);
    corner_->setMinimumSize(60, 20);
    setCellWidget(0, 0, corner_);
    for (int c = 1; c <= kSlots; ++c) {
        auto *heading = new RuvSquarePanelForDisplayText(QString::number(c - 1), this);
        setCellWidget(0, c, heading);
    }
    for (int s = 0; s < kSpans; ++s) {
        // Starts out as board 0, so the fourth row reads "0-3"; rowHeading gives access to the
        // panel for another text.
        rowHeadings_[s] = new RuvSquarePanelForDisplayText(QStringLiteral("%1-%2").arg(0).arg(s), this);
        rowHeadings_[s]->setMinimumSize(60, 20);
        setCellWidget(s + 1, 0, rowHeadings_[s]);
        for (int t = 0; t < kSlots; ++t) {
            auto *item = new RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem;
            item->info.span = static_cast<unsigned char>(s);
            item->info.timeSlot = static_cast<unsigned char>(t);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(s + 1, t + 1, item);
            setPicture(item, QString());  // nothing read yet
            // The same formula as in cell: span 2, slot 5 is entry 2 * 32 + 5 = 69, shown at row
            // 3, column 6 because of the headings.
            cells_[s * kSlots + t] = item;
        }
    }
    connect(this, &QTableWidget::itemClicked, this, &RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::itemClickedProc);
    fitFirstColumn();
}

void RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::fitFirstColumn()
{
    // At least 60, and as wide as the corner's text in this language with
    // the panel's frame and margins around it.
    const QFontMetrics fm = corner_->label()->fontMetrics();
    const int width = std::max(60, fm.horizontalAdvance(corner_->label()->text()) + 12);
    corner_->setMinimumWidth(width);
    for (RuvSquarePanelForDisplayText *heading : rowHeadings_)
        heading->setMinimumWidth(width);
    setColumnWidth(0, width);
    RuvViewWidth::holdColumns(this);  // every time slot's column whole
}

void RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::setPicture(RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem *item, const QString &path)
{
    // An unchanged path returns early, so repeated updates cost no icon lookup.
    if (item->picture == path)
        return;
    item->picture = path;
    item->setIcon(RuvSpanStatusReader::icon(path.toLatin1().constData()));
}

void RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::itemClickedProc(QTableWidgetItem *item)
{
    emit currentPressedTableWidget(dynamic_cast<RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem *>(item));
}

void RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        // The text has to be set first, since fitFirstColumn measures it.
        corner_->setText(tr("Span/ts"));
        fitFirstColumn();
    }
    QTableWidget::changeEvent(event);
}
