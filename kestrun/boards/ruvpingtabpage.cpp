/*
 * Starts and stops a ping from the chosen board and prints what comes back as plain lines.
 * startPing copies the fields into networkNo_, parameters_ and destination_; switchPing sends
 * these for the start and again for the stop, so a field edited during a run does not affect it.
 * Three event slots, each filtered by board_, print the lines, and the statistics event also
 * queues the stop. running_ follows each successful switchPing and decides the button's text and
 * action. A stop goes to board_, so a run has to be stopped before board_ changes.
 */
#include "ruvpingtabpage.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "oameventprocessor.h"
#include "ruv.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"

namespace {

// These two values go out as the mode of OAM_com_ping and come back in the event that ProcPingSlot
// reads.
constexpr int kStart = 0;
constexpr int kStop = 1;
constexpr int kNetworkButtons = 3;
// Network number per radio button id: "No.1", "No.2", "NotSpecified".
constexpr uint8_t kNetworkNumbers[kNetworkButtons] = {0, 1, 255};

QString eventText(const char *field, size_t size)
{
    // A field filled to its last byte has no terminator, so the search for one ends at the field's
    // size.
    return fromConsole(QByteArray(field, static_cast<int>(strnlen(field, size))));
}

}  // namespace

RuvPingTabPage::RuvPingTabPage(QWidget *parent) : QWidget(parent)
{
    ipLabel_ = new QLabel(this);
    destinationEdit_ = new QLineEdit(tr("127.0.0.1"), this);
    // The request's field holds 31 bytes and their end: a longer name would
    // be cut on the way and another host pinged.
    RuvNumberEdit::limitLength(destinationEdit_, 31,
                               [](const QString &text) { return toConsole(text).size(); });
    operButton_ = new QPushButton(this);
    advancedButton_ = new QPushButton(this);
    auto *top = new QHBoxLayout;
    top->addWidget(ipLabel_);
    top->addWidget(destinationEdit_);
    top->addStretch();
    top->addWidget(operButton_);
    top->addWidget(advancedButton_);

    networkLabel_ = new QLabel(this);
    networkGroup_ = new QButtonGroup(this);
    networkGroup_->setExclusive(true);
    auto *radios = new QVBoxLayout;
    for (int id = 0; id < kNetworkButtons; ++id) {
        auto *radio = new QRadioButton(this);
        // The id is the index into kNetworkNumbers: the third button, id 2, sends 255.
        networkGroup_->addButton(radio, id);
        radios->addWidget(radio);
    }
    auto *parameterRow = new QHBoxLayout;
    parameterRow->addWidget(networkLabel_);
    parameterRow->addLayout(radios);
    // TTL goes as a byte (a hop at least), the others as 32-bit numbers.
    const qint64 lows[kParameters] = {1, 0, 0, 0, 0};
    // The upper bounds are the largest values that the casts in startPing can keep: 255 for the
    // uint8_t, INT32_MAX for the int32_t.
    const qint64 highs[kParameters] = {255, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    for (int i = 0; i < kParameters; ++i) {
        parameterLabels_[i] = new QLabel(this);
        parameterEdits_[i] = new QLineEdit(this);
        parameterEdits_[i]->setMaximumWidth(40);
        RuvNumberEdit::limit(parameterEdits_[i], lows[i], highs[i]);
        parameterRow->addWidget(parameterLabels_[i]);
        parameterRow->addWidget(parameterEdits_[i]);
    }

    output_ = new QTextBrowser(this);
    clearButton_ = new QPushButton(this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(clearButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(parameterRow);
    layout->addWidget(output_);
    layout->addLayout(bottom);

    // Touches every label and button, so it has to wait until all of them are made.
    retranslateUi();
    // Start waits for whole parameters; Stop is always there.
    startGate_ = new RuvSetGate(operButton_, {}, this);
    for (QLineEdit *edit : parameterEdits_)
        connect(edit, &QLineEdit::textChanged, startGate_, &RuvSetGate::update);
    // The condition reads running_ and the fields directly, so whatever changes one of them must
    // call update(): the connections above do it for the fields, switchPing for running_.
    startGate_->setCondition([this] {
        return running_ || std::all_of(std::begin(parameterEdits_), std::end(parameterEdits_),
                                       [](const QLineEdit *e) { return e->hasAcceptableInput(); });
    });
    connect(operButton_, &QPushButton::clicked, this, &RuvPingTabPage::OperBtnSlot);
    connect(advancedButton_, &QPushButton::clicked, this, &RuvPingTabPage::AdvancedBtnSlot);
    connect(clearButton_, &QPushButton::clicked, this, &RuvPingTabPage::ClearPingInfoBtnSlot);
    // The slots read the payload through the event's pointer, so the emitting thread waits until
    // they return. That thread must not be the page's own, or Qt would deadlock.
    const auto blocking = Qt::BlockingQueuedConnection;
    // Each instance() call here takes a reference that the destructor gives back, so another
    // connection needs another release there.
    connect(OamEventProcessor::instance(), &OamEventProcessor::Ruv_EVT_COM_PING, this, &RuvPingTabPage::ProcPingSlot,
            blocking);
    connect(OamEventProcessor::instance(), &OamEventProcessor::Ruv_EVT_COM_PING_RESULT, this,
            &RuvPingTabPage::ProcPingResultSlot, blocking);
    connect(OamEventProcessor::instance(), &OamEventProcessor::Ruv_EVT_COM_PING_STATINFO, this,
            &RuvPingTabPage::ProcPingStatinfoSlot, blocking);
    // One toggle brings the row's visibility, the button text and, when the row ends up hidden,
    // the default values into step.
    AdvancedBtnSlot();
}

RuvPingTabPage::~RuvPingTabPage()
{
    // One reference per connection the constructor made.
    for (int i = 0; i < 3; ++i)
        OamEventProcessor::releaseInstance();
}

QAbstractButton *RuvPingTabPage::networkButton(int id) const { return networkGroup_->button(id); }

void RuvPingTabPage::setDefaultPingParameters()
{
    networkGroup_->button(0)->setChecked(true);
    // In the order of the labels and of startPing: TTL 128, count 4, size 32, interval 1000,
    // timeout 3000. A translation has to stay a number within its field's range, or Start is shut.
    static const char *const defaults[kParameters] = {QT_TR_NOOP("128"), QT_TR_NOOP("4"), QT_TR_NOOP("32"),
                                                      QT_TR_NOOP("1000"), QT_TR_NOOP("3000")};
    for (int i = 0; i < kParameters; ++i)
        parameterEdits_[i]->setText(tr(defaults[i]));
}

bool RuvPingTabPage::startPing()
{
    // A run under way counts as success, and the fields are not read again.
    if (running_)
        return true;
    const int id = networkGroup_->checkedId();
    // checkedId() is -1 when no button is checked; networkNo_ then keeps its last value.
    if (id >= 0 && id < kNetworkButtons)
        networkNo_ = kNetworkNumbers[id];
    // Collected here first, so that a field without a value leaves parameters_ and destination_ as
    // the last start set them.
    int32_t values[kParameters];
    for (int i = 0; i < kParameters; ++i) {
        const std::optional<qint64> value = RuvNumberEdit::value(parameterEdits_[i]);
        if (!value)
            return false;  // never a number the field does not show
        values[i] = static_cast<int32_t>(*value);
    }
    parameters_.TTL = static_cast<uint8_t>(values[0]);
    parameters_.Count = values[1];
    parameters_.Size = values[2];
    parameters_.Interval = values[3];
    parameters_.Timeout = values[4];
    // Bounded: the field keeps at most kDestinationMax characters.
    std::memset(destination_, 0, sizeof destination_);
    const QByteArray dest = toConsole(destinationEdit_->text());
    std::memcpy(destination_, dest.constData(), static_cast<size_t>(qMin<int>(dest.size(), kDestinationMax)));
    return switchPing(true);
}

// With nothing running there is nothing to send, and that counts as success.
bool RuvPingTabPage::stopPing() { return running_ ? switchPing(false) : true; }

// Sends the start or the stop with the values of the last start.
bool RuvPingTabPage::switchPing(bool run)
{
    const int mode = run ? kStart : kStop;
    NET_PING_PARM options{};
    options.TTL = parameters_.TTL;
    options.Count = parameters_.Count;
    options.Size = parameters_.Size;
    options.Interval = parameters_.Interval;
    options.Timeout = parameters_.Timeout;
    if (OAM_com_ping(board_.nodeNo, board_.brdNo, board_.brdType, networkNo_, destination_, &options, mode, 0) != 0) {
        // Both name the board alike. One arg() call: a "%" in the
        // destination is never substituted into.
        const QString reason = errorText(OAM_sr_lasterr());
        char symbol[16] = {};
        getBoardTypeSymbol(board_.brdType, symbol);
        const QString text = run ? tr("Error: %1[%2.%3] Start Ping IP:%4 mode=%5 failed!")
                                 : tr("Error: %1[%2.%3] Stop Ping IP:%4 mode=%5 failed!");
        // The reason is appended after arg(), so a "%" in it is left alone too.
        errorMsgBoxText(text.arg(QString::fromLatin1(symbol), QString::number(board_.nodeNo),
                                 QString::number(board_.brdNo), fromConsole(destination_), QString::number(mode)) +
                        QLatin1Char('\n') + reason);
        // running_ is untouched, so after a failed stop the button still offers Stop and the
        // operator can try again.
        return false;
    }
    running_ = run;
    operButton_->setText(run ? tr("Stop") : tr("Start"));
    // After a stop the fields count again: if one was left incomplete during the run, Start is
    // shut now.
    startGate_->update();
    return true;
}

void RuvPingTabPage::updateBrdInfo(int nodeNo, int brdNo, int brdType)
{
    const RuvBoardAddress next = RuvBoardAddress::of(nodeNo, brdNo, brdType);
    // The same board again changes nothing, so a repeated call keeps the output and a ping under
    // way.
    if (next == board_)
        return;
    output_->clear();
    if (running_)
        stopPing();  // still addressed to the old board
    board_ = next;
}

void RuvPingTabPage::OperBtnSlot(bool)
{
    if (running_)
        stopPing();
    else
        startPing();
}

void RuvPingTabPage::AdvancedBtnSlot(bool)
{
    parameterRowHidden_ = !parameterRowHidden_;
    const bool visible = !parameterRowHidden_;
    networkLabel_->setVisible(visible);
    for (QAbstractButton *radio : networkGroup_->buttons())
        radio->setVisible(visible);
    for (int i = 0; i < kParameters; ++i) {
        parameterLabels_[i]->setVisible(visible);
        parameterEdits_[i]->setVisible(visible);
    }
    // Hiding the row restores the defaults, so the next start never uses values the operator
    // cannot see. The button names what its next press does: "Default" while the row is shown.
    if (parameterRowHidden_)
        setDefaultPingParameters();
    advancedButton_->setText(parameterRowHidden_ ? tr("Advaced") : tr("Default"));
}

void RuvPingTabPage::ClearPingInfoBtnSlot(bool) { output_->clear(); }

// Lines go in as plain text: the MC's texts are never markup.
void RuvPingTabPage::appendLine(const QString &line)
{
    // A cursor of its own on the document leaves the operator's cursor and selection in the
    // browser alone.
    QTextCursor cursor(output_->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block; inserting another would put a blank line on top.
    if (!output_->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
}

void RuvPingTabPage::ProcPingSlot(const OAM_EVT_DATA *pEvtData)
{
    if (!board_.owns(pEvtData))
        return;
    uint8_t mode = 0;
    // The mode lies in the payload member itself, not behind it: its first byte is copied and no
    // pointer is followed. Any value but 0 or 1 prints the line without a lead.
    std::memcpy(&mode, &pEvtData->payload, sizeof mode);
    const QString lead = mode == kStart ? tr("Start Ping ") : mode == kStop ? tr("Stop Ping ") : QString();
    // Names the destination and size kept from the last start, not what the fields show now.
    appendLine(lead + tr("%1 %2 bytes of data.").arg(fromConsole(destination_), QString::number(parameters_.Size)));
}

void RuvPingTabPage::ProcPingResultSlot(const OAM_EVT_DATA *pEvtData)
{
    if (!board_.owns(pEvtData) || !pEvtData->payload)
        return;
    const auto *result = static_cast<const NET_PING_RESULT *>(pEvtData->payload);
    // One arg() call: the MC's address is never substituted into.
    const QString from = eventText(result->DestIP, sizeof result->DestIP);
    const QString size = QString::number(result->Size);
    const QString ttl = QString::number(result->TTL);
    // A trip time of 0 is printed as less than 1 ms.
    if (result->TripTime != 0) {
        appendLine(tr("from %1: bytes=%2 ttl=%3 time=%4ms").arg(from, size, ttl, QString::number(result->TripTime)));
        return;
    }
    // The text carries the less-than sign as a markup entity.
    QString line = tr("from %1: bytes=%2 ttl=%3 time&lt;1ms");
    // Done before arg(), so only the translated text is altered and never the address put into it.
    line.replace(QLatin1String("&lt;"), QLatin1String("<"));
    appendLine(line.arg(from, size, ttl));
}

void RuvPingTabPage::ProcPingStatinfoSlot(const OAM_EVT_DATA *pEvtData)
{
    if (!board_.owns(pEvtData))
        return;
    // Lost is printed as the percentage it arrives as, not worked out here: Sent 4, Received 3 and
    // Lost 25 give "4 packets transmitted, 3 received, 25% packet loss." Without a payload these
    // lines are left out, but the stop below is still queued.
    if (const auto *stat = static_cast<const NET_PING_STATINFO *>(pEvtData->payload)) {
        appendLine(tr("%1 Ping statistics:").arg(eventText(stat->DestIP, sizeof stat->DestIP)));
        // The text writes its percent sign doubled, as a format would.
        appendLine(tr("    %1 packets transmitted, %2 received, %3%% packet loss.")
                       .arg(stat->Sent)
                       .arg(stat->Received)
                       .arg(stat->Lost)
                       .replace(QLatin1String("%%"), QLatin1String("%")));
        appendLine(tr("Round Trip Time(ms):"));
        appendLine(tr("    Min = %1ms, Max = %2ms, Avage = %3ms").arg(stat->Min).arg(stat->Max).arg(stat->Avage));
    }
    // The run is over even when its figures could not be carried. The event
    // thread waits for this slot: the stop (a call that waits for the MC, and
    // its failure box) comes after the slot returned, as the operator's.
    QMetaObject::invokeMethod(
        this,
        [this] {
            RuvMcPass pass(RuvMcGate::Kind::Operator);
            // Sends nothing if the operator stopped the run before this queued call came. Qt drops
            // the call if the page is destroyed first, since the page is its context object.
            stopPing();
        },
        Qt::QueuedConnection);
}

void RuvPingTabPage::retranslateUi()
{
    ipLabel_->setText(tr("IP:"));
    networkLabel_->setText(tr("NetworkNo:"));
    static const char *const networks[kNetworkButtons] = {QT_TR_NOOP("No.1"), QT_TR_NOOP("No.2"),
                                                         QT_TR_NOOP("NotSpecified")};
    for (int id = 0; id < kNetworkButtons; ++id)
        networkGroup_->button(id)->setText(tr(networks[id]));
    static const char *const labels[kParameters] = {QT_TR_NOOP("TTL:"), QT_TR_NOOP("Count:"), QT_TR_NOOP("Size:"),
                                                    QT_TR_NOOP("Interval:"), QT_TR_NOOP("Timeout:")};
    for (int i = 0; i < kParameters; ++i)
        parameterLabels_[i]->setText(tr(labels[i]));
    // Chosen by running_, as in switchPing, so a language change during a run keeps Stop on the
    // button.
    operButton_->setText(running_ ? tr("Stop") : tr("Start"));
    advancedButton_->setText(parameterRowHidden_ ? tr("Advaced") : tr("Default"));
    clearButton_->setText(tr("Clear Ping Info"));
}

void RuvPingTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
