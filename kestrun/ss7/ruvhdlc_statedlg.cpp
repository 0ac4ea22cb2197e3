/*
 * Builds a dialog of one heading and a grid of named, read-only counters, and fills it from an
 * HM_HDLC_STAT record. The row number ties the parts together: it picks the name, the label, the
 * value field and the 32-bit word of the record. The constructor creates the widgets first and
 * sets the translated texts last; showCounters() then writes only the heading and the values.
 */
#include "ruvhdlc_statedlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "oammainwindow.h"
#include "ruv.h"

namespace {

// Order matters: entry n names the record's nth word. The strings are only marked for translation
// here and looked up by tr() in retranslateUi(), so they can follow a language change.
const char *const kCounterNames[RuvHDLC_StateDlg::kCounters] = {
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Rx buffer"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Rx message"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Tx buffer"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Tx message"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Rx over run"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Rx under run"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Interval rx over run"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Interval tx under run"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Rx CRC error"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Rx non-octet-aligned frame"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Rx abort sequence"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Rx longer frame"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Rx shorter frame"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "SUERM Octet increment"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "SUERM Octet decrement"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "Filtered message"),
    QT_TRANSLATE_NOOP("RuvHDLC_StateDlg", "SUERM error"),
};

}  // namespace

RuvHDLC_StateDlg::RuvHDLC_StateDlg(QWidget *parent) : RuvDialog(parent), heading_(new QLabel(this))
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    auto *headingRow = new QHBoxLayout;
    headingRow->addWidget(heading_);
    auto *grid = new QGridLayout;
    widgets_.push_back(heading_);
    for (int row = 0; row < kCounters; ++row) {
        labels_[row] = new QLabel(this);
        values_[row] = new QLineEdit(this);
        // What the MC counted: shown to read and copy, never typed over.
        values_[row]->setReadOnly(true);
        grid->addWidget(labels_[row], row, 0);
        grid->addWidget(values_[row], row, 1);
        // The heading went in first, so the field of row r sits at index r + 1.
        widgets_.push_back(values_[row]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(headingRow);
    layout->addLayout(grid);
    // Without a main window the dialog simply has no such link and is closed by other means.
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &QDialog::close);
    // Has to follow the loop, since it writes through labels_, which is not set before.
    retranslateUi();
}

RuvHDLC_StateDlg::~RuvHDLC_StateDlg() = default;

void RuvHDLC_StateDlg::showCounters(const QString &heading, const HM_HDLC_STAT &stat)
{
    heading_->setText(heading);
    // The record is 17 signed 32-bit counters in row order.
    const auto *counters = reinterpret_cast<const int32_t *>(&stat);
    // Reads 17 words of 4 bytes, 68 in all, so the record must be at least that long.
    for (int row = 0; row < kCounters; ++row)
        values_[row]->setText(QString::number(counters[row]));
}

void RuvHDLC_StateDlg::retranslateUi()
{
    setWindowTitle(tr("HDLC State"));
    heading_->setText(QString());
    heading_->setFont(QFont(QStringLiteral("Times"), 10, 87));
    for (int row = 0; row < kCounters; ++row)
        labels_[row]->setText(tr(kCounterNames[row]));
}

void RuvHDLC_StateDlg::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed; the texts were copied into
    // the widgets and would otherwise stay in the old language.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}
