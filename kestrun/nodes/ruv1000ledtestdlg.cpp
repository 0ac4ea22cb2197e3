/*
 * Builds a three-row form and sends its values to one node as a test message. exec stores the node
 * and the opener's stamp and then blocks in the modal loop; each press of Start reads the fields,
 * keeps what it sends in the members and reports the result without closing the dialog. The number
 * limits set in the constructor are what lets StartBtnProc narrow the values to int.
 */
#include "ruv1000ledtestdlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <optional>

#include <telvord.h>

#include "ruv.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr int kFieldWidth = 100;
// Has to equal the size of duration_: it sizes the buffer that duration_ is copied into and is
// sent as its length.
constexpr int kDurationBytes = 4;

// Both numbers are kept as int: counts and milliseconds of 0 or more.
constexpr qint64 kLedFieldHigh = 2147483647;

}  // namespace

Ruv1000LedTestDlg::Ruv1000LedTestDlg(QWidget *parent) : RuvDialog(parent)
{
    setSizeGripEnabled(true);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    typeLabel_ = new QLabel(this);
    typeBox_ = new RuvCodeCombo(this);
    spareLabel_ = new QLabel(this);
    timesLabel_ = new QLabel(this);
    timesEdit_ = new QLineEdit(this);
    timesUnit_ = new QLabel(this);
    durationLabel_ = new QLabel(this);
    durationEdit_ = new QLineEdit(this);
    durationUnit_ = new QLabel(this);
    startButton_ = new QPushButton(this);

    auto *rows = new QVBoxLayout(this);
    // The empty spareLabel_ takes the unit column in the first row, so all three rows have three
    // columns.
    for (const auto &row : {std::initializer_list<QWidget *>{typeLabel_, typeBox_, spareLabel_},
                            std::initializer_list<QWidget *>{timesLabel_, timesEdit_, timesUnit_},
                            std::initializer_list<QWidget *>{durationLabel_, durationEdit_, durationUnit_}}) {
        auto *line = new QHBoxLayout;
        for (QWidget *w : row)
            line->addWidget(w, 1);
        rows->addLayout(line, 0);
    }
    auto *last = new QHBoxLayout;
    last->addWidget(startButton_);
    rows->addLayout(last, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{typeLabel_, timesLabel_, durationLabel_, typeBox_, timesEdit_,
                                                       durationEdit_, startButton_})
        w->setFixedWidth(kFieldWidth);

    typeBox_->setSourceItems("Ruv1000LedTestDlg", {{0, QT_TRANSLATE_NOOP("Ruv1000LedTestDlg", "LED Testing")}});
    typeBox_->selectCode(0);
    timesEdit_->setText(QStringLiteral("10"));
    durationEdit_->setText(QStringLiteral("1000"));
    // Start sends both numbers: whole and in range only.
    for (QLineEdit *edit : {timesEdit_, durationEdit_})
        RuvNumberEdit::limit(edit, 0, kLedFieldHigh);
    // Ties Start to the type box and to both numbers; StartBtnProc tests all three again.
    RuvNumberEdit::requireComplete(new RuvSetGate(startButton_, {typeBox_}, this), {timesEdit_, durationEdit_});
    connect(startButton_, &QPushButton::clicked, this, &Ruv1000LedTestDlg::StartBtnProc);
    retranslateUi();
}

void Ruv1000LedTestDlg::retranslateUi()
{
    setWindowTitle(tr("LED Testing"));
    typeLabel_->setText(tr("Type-"));
    timesLabel_->setText(tr("Times-"));
    timesUnit_->setText(tr("-th"));
    durationLabel_->setText(tr("Continous time-"));
    durationUnit_->setText(tr("-ms"));
    startButton_->setText(tr("Start"));
}

void Ruv1000LedTestDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

int Ruv1000LedTestDlg::exec(uint nodeno, const RuvFormReads::Stamp &stamp)
{
    // Low byte only: 258 becomes 2.
    nodeNo_ = static_cast<unsigned char>(nodeno);
    hold_ = stamp;
    const RuvUnit node{RuvUnit::Node, nodeNo_};
    // The dialog can be run again for another node, so the earlier reads go first. All of this
    // comes before QDialog::exec, which returns only when the dialog closes.
    reads_.forget();
    reads_.markRead(node, stamp.readAt(node));
    return QDialog::exec();
}

void Ruv1000LedTestDlg::StartBtnProc()
{
    const std::optional<int> type = typeBox_->code();
    const std::optional<qint64> times = RuvNumberEdit::value(timesEdit_);
    const std::optional<qint64> duration = RuvNumberEdit::value(durationEdit_);
    // Returns before the members are touched, so they still tell of the last message sent.
    if (!type || !times || !duration)
        return;
    testType_ = static_cast<uint8_t>(*type);
    times_ = static_cast<int>(*times);
    paramLength_ = kDurationBytes;
    duration_ = static_cast<int>(*duration);
    // Telvord puts the duration in network order for test type 0.
    uint8_t param[kDurationBytes];
    // Copied in the machine's own byte order: 1000 is 0x3E8, on a little-endian machine E8 03 00
    // 00. Converting it here too would swap it twice.
    std::memcpy(param, &duration_, sizeof param);
    // Every press, also one after a refused one, carries what the opener showed.
    std::optional<RuvWriteHold> hold;
    // Held in the function's scope, so it lasts over the call and the report; with no stamp given
    // there is no hold.
    if (hold_)
        hold.emplace(*hold_);
    RuvWriteReport::tellOne(OAM_ag_testmsg(nodeNo_, testType_, static_cast<uint32_t>(times_), paramLength_, param),
                            tr("Error: OAM_ag_testmsg [%1] !"), tr("OAM_ag_testmsg succeed!"));
}
