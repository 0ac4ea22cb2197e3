#include "ruvtemperaturedlg.h"

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

#include <telvord.h>

#include "base/ruvnetworkchanges.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvtablefill.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr int kColumnWidth = 80;
// An over-heat threshold: Set sends it with a recovery value below it.
constexpr int kThresholdLow = -2147483647;
constexpr int kThresholdHigh = 2147483647;
constexpr int kFillMs = 1000;
constexpr unsigned char kRuv1000 = 0;
constexpr unsigned char kRuv300 = 3;

CRuvDevManager *devModel() { return RuvConsoleWindow::devManager(nullptr); }

// The recovery value Set writes with a threshold: the one read for the
// detector while it lies below the threshold, else one below the threshold.
int recoveryValue(const QTableWidgetItem *cell, int overHeat)
{
    bool read = false;
    const int value = cell ? cell->data(Qt::UserRole).toInt(&read) : 0;
    return read && value < overHeat ? value : overHeat - 1;
}

// RUV1000 and RUV300 nodes: one detector in a 1U chassis.
bool smallChassis(int node)
{
    CRuvDevManager *m = devModel();
    if (!m || node < 0 || node >= RuvNodeDetectorTable::kMaxRows)
        return false;
    const MODULE_INFO record = m->nodeInfo->nodeSnapshot(static_cast<unsigned char>(node));
    return record.exist && (record.type == kRuv1000 || record.type == kRuv300);
}

}  // namespace

// ---- the tables --------------------------------------------------------------------

RuvNodeDetectorTable::RuvNodeDetectorTable(QWidget *parent, const char *context, const char *nodeHead,
                                           const char *detectorHead, bool editable)
    : QTableWidget(0, kDetectors + 1, parent),
      context_(context),
      nodeHead_(nodeHead),
      detectorHead_(detectorHead),
      editable_(editable)
{
    verticalHeader()->hide();
    for (int c = 0; c <= kDetectors; ++c) {
        setColumnWidth(c, kColumnWidth);
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    }
    if (!editable_)
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A threshold typed is a whole number the record holds, above a
    // recovery value the record holds too (never an overflow).
    for (int c = 1; c <= kDetectors; ++c)
        setItemDelegateForColumn(c, new RuvLineEditDelegate(
                                        [](QLineEdit *edit) { RuvNumberEdit::limit(edit, kThresholdLow, kThresholdHigh); },
                                        this));
    retranslateUi();
}

void RuvNodeDetectorTable::retranslateUi()
{
    horizontalHeaderItem(0)->setText(QCoreApplication::translate(context_, nodeHead_));
    for (int k = 1; k <= kDetectors; ++k)
        horizontalHeaderItem(k)->setText(QCoreApplication::translate(context_, detectorHead_).arg(k));
    // Each column as wide as its heading in the language shown.
    for (int c = 0; c <= kDetectors; ++c)
        setColumnWidth(c, std::max(kColumnWidth, horizontalHeader()->sectionSizeHint(c)));
}

void RuvNodeDetectorTable::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

QTableWidgetItem *RuvNodeDetectorTable::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column > kDetectors)
        return nullptr;
    return item(row, column);
}

std::optional<int> RuvNodeDetectorTable::nodeOf(int row) const
{
    const QTableWidgetItem *node = cell(row, 0);
    if (!node)
        return std::nullopt;
    bool ok = false;
    const int n = node->data(Qt::UserRole).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

int RuvNodeDetectorTable::rowOf(int node) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (nodeOf(r) == node)
            return r;
    return -1;
}

int RuvNodeDetectorTable::showNode(int node)
{
    if (node < 0 || node >= kMaxRows)
        return -1;
    int row = rowOf(node);
    if (row < 0) {
        row = 0;
        while (row < rowCount() && nodeOf(row).value_or(kMaxRows) < node)
            ++row;
        insertRow(row);
        for (int c = 0; c <= kDetectors; ++c)
            setItem(row, c, new QTableWidgetItem);
    }
    setNodeCell(item(row, 0), node);
    return row;
}

void RuvNodeDetectorTable::setNodeCell(QTableWidgetItem *cell, int node)
{
    // The node is the row's, as read: Set writes to the node shown, never
    // to one typed over it.
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    cell->setData(Qt::UserRole, node);
    cell->setText(QString::number(node));
}

void RuvNodeDetectorTable::giveEveryCellAnItem()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c <= kDetectors; ++c)
            if (!item(r, c))
                setItem(r, c, new QTableWidgetItem);
}

void RuvNodeDetectorTable::dropNode(int node)
{
    if (const int row = rowOf(node); row >= 0)
        removeRow(row);
}

std::optional<int> RuvNodeDetectorTable::number(int row, int column) const
{
    const QTableWidgetItem *item = cell(row, column);
    bool ok = false;
    const int value = item ? item->text().trimmed().toInt(&ok, 10) : 0;
    // A threshold outside the record's range (and Set's normal value below
    // it) is no number to send.
    if (ok && column > 0 && (value < kThresholdLow || value > kThresholdHigh))
        return std::nullopt;
    return ok ? std::optional<int>(value) : std::nullopt;
}

RuvTemperatureTableWidget::RuvTemperatureTableWidget(QWidget *parent)
    : RuvNodeDetectorTable(parent, "RuvTemperatureTableWidget",
                           QT_TRANSLATE_NOOP("RuvTemperatureTableWidget", "NodeNo"),
                           QT_TRANSLATE_NOOP("RuvTemperatureTableWidget", "TempDetNo%1"), false)
{
}

void RuvTemperatureTableWidget::GetCurrtempdetvalue() { showReadings(true); }

void RuvTemperatureTableWidget::showReadings(bool current)
{
    CRuvDevManager *m = devModel();
    if (!m)
        return;
    for (int n = 0; n < kMaxRows; ++n) {
        const auto node = static_cast<unsigned char>(n);
        if (!m->nodeInfo->nodeSnapshot(node).exist) {
            dropNode(n);
            continue;
        }
        const NODE_TEMP_INFO t = m->nodeInfo->temperatureSnapshot(node);
        const int row = showNode(n);
        // A reading that was not read shows nothing, never an older one.
        const int shown = t.valid ? std::min<int>(t.count, kDetectors) : 0;
        for (int k = 0; k < kDetectors; ++k) {
            QTableWidgetItem *item = cell(row, k + 1);
            if (k >= shown) {
                item->setText(QString());
                item->setData(Qt::BackgroundRole, QVariant());
                continue;
            }
            item->setText(QString::number(t.values[k].CurrTemp));
            if (current)
                item->setBackground(QBrush(t.values[k].OverHeatAlarm ? QColor(255, 0, 0) : QColor(0, 255, 0)));
            else
                item->setData(Qt::BackgroundRole, QVariant());
        }
    }
}

TempalarmcfgItemWidget::TempalarmcfgItemWidget(QWidget *parent)
    : RuvNodeDetectorTable(parent, "TempalarmcfgItemWidget", QT_TRANSLATE_NOOP("TempalarmcfgItemWidget", "NodeNo"),
                           QT_TRANSLATE_NOOP("TempalarmcfgItemWidget", "OverHeat%1"), true)
{
    setMinimumSize(400, 200);
}

// ---- the alarm configuration dialog ---------------------------------------------------

RuvTempalarmcfgDlg::RuvTempalarmcfgDlg(QWidget *parent) : RuvDialog(parent)
{
    table_ = new TempalarmcfgItemWidget(this);
    auto *notes = new QVBoxLayout;
    for (QLabel *&note : notes_) {
        note = new QLabel(this);
        notes->addWidget(note);
    }
    default1U_ = new QPushButton(this);
    default2U_ = new QPushButton(this);
    setButton_ = new QPushButton(this);
    auto *defaults = new QVBoxLayout;
    defaults->addWidget(default1U_);
    defaults->addWidget(default2U_);
    defaults->addStretch();
    auto *set = new QVBoxLayout;
    set->addWidget(setButton_);
    set->addStretch();
    auto *row = new QHBoxLayout;
    row->addLayout(notes);
    row->addStretch();
    row->addLayout(defaults);
    row->addLayout(set);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(row);
    setMinimumWidth(450);

    connect(setButton_, &QPushButton::clicked, this, &RuvTempalarmcfgDlg::SetBntProc);
    // Set waits for a node read: with none, the table holds nothing to write.
    setGate_ = new RuvSetGate(setButton_, {}, this);
    setGate_->setCondition([this] { return table_->filledRows() > 0; });
    // A threshold being typed counts as shown: Set waits for a whole one.
    setGate_->addTable(table_);
    setGate_->update();
    connect(default1U_, &QPushButton::clicked, this, &RuvTempalarmcfgDlg::Def1UConfigProc);
    connect(default2U_, &QPushButton::clicked, this, &RuvTempalarmcfgDlg::Def2UConfigProc);
    retranslateUi();
}

void RuvTempalarmcfgDlg::retranslateUi()
{
    setWindowTitle(tr("Tempalarm Config Manage..."));
    notes_[0]->setText(tr("Notes:"));
    notes_[1]->setText(tr("         Alarm is generated when the temperature is higher than the OverHeat value,"));
    // The recovery value is the node's own, kept by Set (recoveryValue).
    notes_[2]->setText(
        tr("         and alarm recovery when it is lower than the recovery value read (else the OverHeat value)."));
    default1U_->setText(tr("1U Default Config"));
    default2U_->setText(tr("2U Default Config"));
    setButton_->setText(tr("Set"));
}

void RuvTempalarmcfgDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

int RuvTempalarmcfgDlg::show()
{
    RuvConsoleWindow::showAt(this, QPoint(200, 120));
    if (const QString failures = loadTable(); !failures.isEmpty())
        reportFailureText(failures);
    return 0;
}

QString RuvTempalarmcfgDlg::loadTable()
{
    CRuvDevManager *m = devModel();
    if (!m)
        return QString();
    {
        // The fill: Set is held to these reads, never to one made elsewhere.
        RuvFormReads::Filling filling(reads_);
        m->refreshTempAlarmCfgs();
    }
    QStringList failures;
    std::vector<std::pair<int, NODE_TEMP_ALARM_CFG>> read;
    for (int n = 0; n < RuvNodeDetectorTable::kMaxRows; ++n) {
        const auto node = static_cast<unsigned char>(n);
        const NODE_TEMP_ALARM_CFG c = m->nodeInfo->tempAlarmCfgSnapshot(node);
        if (c.valid == 1) {
            read.emplace_back(n, c);
            continue;
        }
        if (const int error = m->nodeInfo->tempAlarmCfgError(node); error != 0)
            failures << tr("Error: failed to get node[%1]'s over-heat values [%2]!")
                            .arg(QString::number(n), errorText(error));
    }
    {
        // A row per node read; a threshold the answer does not give shows
        // nothing (a node replaced since may have none).
        RuvTableFill fill(table_, static_cast<int>(read.size()));
        for (int row = 0; row < static_cast<int>(read.size()); ++row) {
            const auto &[node, c] = read[static_cast<size_t>(row)];
            RuvNodeDetectorTable::setNodeCell(fill.set(row, 0, QString()), node);
            const int shown = std::min<int>(c.count, kDetectorsOf);
            // The cell keeps the detector's recovery value for Set.
            for (int k = 0; k < shown; ++k)
                fill.set(row, k + 1, QString::number(c.cfgs[k].OverHeat))
                    ->setData(Qt::UserRole, c.cfgs[k].NormalTemp);
        }
    }
    table_->giveEveryCellAnItem();
    setGate_->update();
    return failures.join(QLatin1Char('\n'));
}

void RuvTempalarmcfgDlg::SetBntProc()
{
    // The cell being typed is written as it shows, or nothing is.
    if (!RuvLineEditDelegate::commitEditing(table_)) {
        reportFailureText(tr("Error: the over-heat value typed is not a whole number from %1 to %2; nothing is set.")
                              .arg(QString::number(kThresholdLow), QString::number(kThresholdHigh)));
        return;
    }
    if (!setGate_->open())
        return;
    const RuvWriteHold hold(reads_);
    // Each node on its own: a refusal of one does not keep the others.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    for (int r = 0; r < table_->filledRows(); ++r) {
        const std::optional<int> node = table_->nodeOf(r);
        if (!node)
            continue;
        // Only thresholds the operator sees are sent: an empty cell would
        // put its detector into over-heat alarm.
        std::vector<TEMPDET_ALARM_CFG> entries;
        for (int k = 0; k < kDetectorsOf; ++k) {
            const std::optional<int> overHeat = table_->number(r, k + 1);
            if (!overHeat)
                continue;
            TEMPDET_ALARM_CFG entry{};
            entry.TempDetNo = static_cast<uint8_t>(k);
            entry.OverHeat = *overHeat;
            entry.NormalTemp = recoveryValue(table_->cell(r, k + 1), *overHeat);
            entries.push_back(entry);
        }
        if (entries.empty())
            continue;
        report.attempt(tr("node[%1]").arg(*node), [&] {
            return OAM_mb_settempalarmcfg(*node, static_cast<uint8_t>(entries.size()), entries.data());
        });
    }
    // The table shows what the MC holds now; after a time-out nothing more
    // is asked in this action, and the table keeps what it shows.
    if (!RuvMcGate::passTimedOut()) {
        if (const QString reload = loadTable(); !reload.isEmpty())
            logFailureText(reload);
    }
    report.tell(tr("Info: set over-heat values success !"), tr("Error: failed to set the over-heat values!"));
}

void RuvTempalarmcfgDlg::applyDefaults(const Defaults &defaults, bool selectedRowsOnly)
{
    QSet<int> rows;
    if (selectedRowsOnly)
        for (const QModelIndex &index : table_->selectionModel()->selectedIndexes())
            rows.insert(index.row());
    for (int r = 0; r < table_->filledRows(); ++r) {
        if (!rows.isEmpty() && !rows.contains(r))
            continue;
        const std::optional<int> node = table_->nodeOf(r);
        const auto &values = smallChassis(node.value_or(-1)) ? defaults.small : defaults.large;
        for (int k = 0; k < kDetectorsOf; ++k) {
            const int v = values[static_cast<size_t>(k)];
            table_->cell(r, k + 1)->setText(v < 0 ? QString() : QString::number(v));
        }
    }
}

void RuvTempalarmcfgDlg::Def1UConfigProc()
{
    static constexpr Defaults k1U = {{78, -1, -1, -1}, {80, 85, -1, -1}};
    applyDefaults(k1U, true);
}

void RuvTempalarmcfgDlg::Def2UConfigProc()
{
    static constexpr Defaults k2U = {{70, -1, -1, -1}, {75, 85, 55, 75}};
    applyDefaults(k2U, false);
}

// ---- the temperature dialog ------------------------------------------------------------

RuvTemperatureDlg::RuvTemperatureDlg(QWidget *parent) : RuvDialog(parent), fillTimer_(this)
{
    RuvConsoleWindow::adopt(this, parent);
    overHeatSet_ = new QPushButton(this);
    refresh_ = new QPushButton(this);
    table_ = new RuvTemperatureTableWidget(this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(overHeatSet_);
    buttons->addWidget(refresh_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(table_);
    setMinimumSize(500, 300);

    connect(overHeatSet_, &QPushButton::clicked, this, &RuvTemperatureDlg::SetBntProc);
    connect(refresh_, &QPushButton::clicked, this, &RuvTemperatureDlg::RefreshBntProc);
    connect(&fillTimer_, &QTimer::timeout, this, &RuvTemperatureDlg::fillTable);
    retranslateUi();
}

void RuvTemperatureDlg::retranslateUi()
{
    setWindowTitle(tr("Temperature Manage..."));
    overHeatSet_->setText(tr("OverHeatSet"));
    refresh_->setText(tr("Refresh"));
}

void RuvTemperatureDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

int RuvTemperatureDlg::show()
{
    RuvConsoleWindow::showAt(this, QPoint(200, 120));
    RefreshBntProc();
    fillTimer_.start(kFillMs);
    return 0;
}

void RuvTemperatureDlg::requestRead()
{
    CRuvDevManager *m = devModel();
    if (!m)
        return;
    // A read already under way began before the request: the next one serves it.
    requestedAt_ = RuvNetworkChanges::now();
    awaitedRead_ = m->nodeInfo->temperatureReadsBegun.load() + 1;
    m->requestTemperatureRefresh();
}

void RuvTemperatureDlg::fillTable()
{
    CRuvDevManager *m = devModel();
    // Taken before the readings: a read that ends meanwhile shows as
    // current at the next fill.
    const bool waiting = m && awaitedRead_ != 0 && m->nodeInfo->temperatureReadsEnded.load() < awaitedRead_;
    table_->showReadings(!waiting);
    if (!m || awaitedRead_ == 0 || waiting)
        return;
    awaitedRead_ = 0;
    // The rows now show the read asked for: the nodes are as read then (a
    // node no longer shown is no longer named).
    reads_.forget();
    for (int n = 0; n < RuvNodeDetectorTable::kMaxRows; ++n)
        if (table_->rowOf(n) >= 0)
            reads_.markRead({RuvUnit::Node, n}, requestedAt_);
    // The read asked for is done: its failures say so, once, with the reasons.
    QStringList failures;
    for (int n = 0; n < RuvNodeDetectorTable::kMaxRows; ++n) {
        const auto node = static_cast<unsigned char>(n);
        if (!m->nodeInfo->nodeSnapshot(node).exist || m->nodeInfo->temperatureSnapshot(node).valid)
            continue;
        failures << tr("Error: failed to get node[%1]'s temperatures [%2]!")
                        .arg(QString::number(n), errorText(m->nodeInfo->temperatureError(node)));
    }
    if (!failures.isEmpty())
        logFailureText(failures.join(QLatin1Char('\n')));
}

void RuvTemperatureDlg::hideEvent(QHideEvent *event)
{
    fillTimer_.stop();
    QDialog::hideEvent(event);
}

void RuvTemperatureDlg::RefreshBntProc()
{
    requestRead();
    // What was read before is no reading of now from here on.
    fillTable();
}

void RuvTemperatureDlg::SetBntProc()
{
    if (!alarmCfgDlg_) {
        alarmCfgDlg_ = new RuvTempalarmcfgDlg(this);
        alarmCfgDlg_->setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        if (OamMainWindow *window = mainWindow())
            connect(window, &OamMainWindow::closeAllWindows, alarmCfgDlg_, &QDialog::close);
    }
    alarmCfgDlg_->show();
    requestRead();
}
