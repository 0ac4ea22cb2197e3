/*
 * Builds the alarm pages and the lamp table each one holds. The page base class lays out two
 * counters, a trace and the lamps, while a subclass supplies only the alarm names, their
 * translation context and the three label texts. Values come in from outside through the controls;
 * the lamp table remembers the colour of each row, so that its texts can be redone without the
 * alarms being read again.
 */
#include "ruvfiberbrdalarmtabpages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

// ---- lamps -----------------------------------------------------------------------------

RuvFiberBrdAlarmLampTable::RuvFiberBrdAlarmLampTable(QWidget *parent, const char *context,
                                                     const QVector<const char *> &names)
    : RuvSpanAlarmLampPanel(parent, names.size()), context_(context), names_(names),
      colors_(names.size(), kGrey)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table());
    // Runs last: it paints from names_ and colors_, where every row starts as kGrey.
    retranslateUi();
}

void RuvFiberBrdAlarmLampTable::paint(int row, const QColor &color)
{
    // Rows outside the name list are dropped without a trace: with seven names, rows 0 to 6 are
    // painted and row 7 changes nothing.
    if (row < 0 || row >= colors_.size())
        return;
    // Every colour change goes through here, so colors_ matches what was last painted;
    // retranslateUi() depends on that.
    colors_[row] = color;
    paintRow(row, color, QCoreApplication::translate(context_, names_.at(row)));
}

void RuvFiberBrdAlarmLampTable::showAlarm(int row, unsigned alarm) { paint(row, alarm ? kAlarmSet : kAlarmClear); }

void RuvFiberBrdAlarmLampTable::clearAlarm(int row) { paint(row, kGrey); }

void RuvFiberBrdAlarmLampTable::retranslateUi()
{
    QStringList names;
    for (const char *name : qAsConst(names_))
        names << QCoreApplication::translate(context_, name);
    retranslateTable(names);
    // paintRow() takes the name together with the colour, so each row is painted again with its
    // stored colour and newly translated name.
    for (int row = 0; row < colors_.size(); ++row)
        paint(row, colors_.at(row));
    fitAllRows();  // the header's height follows its translated texts
}

// ---- pages -------------------------------------------------------------------------------

RuvFiberBrdAlarmTabPage::RuvFiberBrdAlarmTabPage(QWidget *parent, const char *context,
                                                 const QVector<const char *> &names)
    : QWidget(parent)
{
    auto *group = new QGroupBox(this);
    // The reference to the pointer makes the assignment land in labels_. The labels stay without
    // text until a subclass calls setLabels().
    for (QLabel *&label : labels_)
        label = new QLabel(group);
    const auto readOnly = [group] {
        auto *edit = new QLineEdit(group);
        edit->setReadOnly(true);
        return edit;
    };
    // Each readOnly() call makes a separate edit owned by the group box; the list is filled left
    // to right, so the first one made is counterEdits[0].
    c_.counterEdits = {readOnly(), readOnly()};
    c_.traceEdit = readOnly();
    c_.lamps = new RuvFiberBrdAlarmLampTable(group, context, names);

    auto *counters = new QGridLayout;
    counters->addWidget(labels_[0], 0, 0);
    counters->addWidget(c_.counterEdits[0], 0, 1);
    // Column 2 holds no widget; it keeps at least 20 pixels between the two label and counter
    // pairs.
    counters->setColumnMinimumWidth(2, 20);
    counters->addWidget(labels_[1], 0, 3);
    counters->addWidget(c_.counterEdits[1], 0, 4);
    auto *trace = new QHBoxLayout;
    trace->addWidget(labels_[2]);
    trace->addWidget(c_.traceEdit);
    auto *column = new QVBoxLayout(group);
    column->addLayout(counters);
    column->addLayout(trace);
    column->addWidget(c_.lamps);
    auto *row = new QHBoxLayout(this);
    row->addWidget(group);
    row->addStretch();
}

void RuvFiberBrdAlarmTabPage::clearAll()
{
    for (QLineEdit *edit : c_.counterEdits)
        edit->clear();
    c_.traceEdit->clear();
    // Goes through clearAlarm() so that the stored colours turn grey too; otherwise the next
    // language change would paint the old ones back.
    for (int row = 0; row < c_.lamps->rowCount(); ++row)
        c_.lamps->clearAlarm(row);
}

// The order follows the layout: the first two texts stand beside counterEdits[0] and
// counterEdits[1], the third beside traceEdit.
void RuvFiberBrdAlarmTabPage::setLabels(const QString &firstCounter, const QString &secondCounter,
                                        const QString &trace)
{
    labels_[0]->setText(firstCounter);
    labels_[1]->setText(secondCounter);
    labels_[2]->setText(trace);
}

void RuvFiberBrdAlarmTabPage::changeEvent(QEvent *event)
{
    // Reaches the subclass's retranslateUi(), which renews the three labels only; the alarm names
    // belong to the lamp table.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The position of a name is its lamp row: MS RDI is row 0 and RS TIM row 6, so reordering the list
// changes which lamp a caller's row number lights. The macro only marks a text for translation and
// leaves it as it is; the lookup happens later with the context passed here, which therefore has
// to equal the one in each macro.
RuvFiberBrdLineMultiplexAlarmTabPage::RuvFiberBrdLineMultiplexAlarmTabPage(QWidget *parent)
    : RuvFiberBrdAlarmTabPage(parent, "RuvFiberBrdLineMultiplexAlarmTabPage",
                              {QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexAlarmTabPage", "MS RDI"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexAlarmTabPage", "MS AIS"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexAlarmTabPage", "MS REI"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexAlarmTabPage", "LOS"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexAlarmTabPage", "LOF"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexAlarmTabPage", "OOF"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdLineMultiplexAlarmTabPage", "RS TIM")})
{
    // Called here because the base constructor cannot reach a subclass's override; without it the
    // labels would stay blank until a language change.
    retranslateUi();
}

void RuvFiberBrdLineMultiplexAlarmTabPage::retranslateUi()
{
    setLabels(tr("B1 Counter"), tr("B2 Counter"), tr("J0 Counter"));
}

// One class serves every high-order path: the page holds no path number, and its place in the
// frame's list tells which path it shows. Rows run from High Order Path RDI at 0 to High Order
// Path LIM at 5.
RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage::RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage(QWidget *parent)
    : RuvFiberBrdAlarmTabPage(parent, "RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage",
                              {QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage", "High Order Path RDI"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage", "High Order Path AIS"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage", "AU LOP"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage", "LOM"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage", "High Order Path TIM"),
                               QT_TRANSLATE_NOOP("RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage", "High Order Path LIM")})
{
    retranslateUi();
}

void RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage::retranslateUi()
{
    setLabels(tr("B3 Counter"), tr("C2 Counter"), tr("labJ1"));
}
