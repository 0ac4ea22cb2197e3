/*
 * Paints the slip counters and the eight alarm bits of a clicked span. The constructor lays out a
 * fixed table with one row per bit, storeClickedBoard keeps the item, and updateStatus takes the
 * values from the item's info and recolours each row. The row texts live in texts_, filled by
 * retranslateUi, which the constructor runs at its end so that they are there for the first
 * update.
 */
#include "ruvspanbrdwarningmsgtabpage.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "ruv.h"
#include "ruvspanchanneltreewidgetitem.h"
#include "widgets/ruvsquarepanel.h"

namespace {

const QColor kClear(0, 255, 0);
const QColor kSet(238, 180, 180);
const QColor kLostSync(255, 0, 0);
const QColor kGround(201, 201, 201);
// Matches the place of RLOS in kBitTexts; this is the one bit that lights in kLostSync when set.
constexpr int kLostSyncBit = 4;
const QRect kDescriptionRect(0, 0, 302, 20);

// The position is the bit number in the alarm value, so the order is fixed. The macro only marks
// the texts, and retranslateUi looks them up.
const char *const kBitTexts[RuvSpanBrdWarningMsgTabPage::kBits] = {
    QT_TRANSLATE_NOOP("RuvSpanBrdWarningMsgTabPage", "LOLITC(Lost of line interface transmit clock)"),
    QT_TRANSLATE_NOOP("RuvSpanBrdWarningMsgTabPage", "TOCD(Transmit open-circuit detector)"),
    QT_TRANSLATE_NOOP("RuvSpanBrdWarningMsgTabPage", "TCLE(Transmit current limit exceeded)"),
    QT_TRANSLATE_NOOP("RuvSpanBrdWarningMsgTabPage", "LRCL(Line interface receive carrier lost)"),
    QT_TRANSLATE_NOOP("RuvSpanBrdWarningMsgTabPage", "RLOS(Rx lost of sync)"),
    QT_TRANSLATE_NOOP("RuvSpanBrdWarningMsgTabPage", "FRCL(Framer receive carrier lost)"),
    QT_TRANSLATE_NOOP("RuvSpanBrdWarningMsgTabPage", "RUA1(Receive unframed all ones)"),
    QT_TRANSLATE_NOOP("RuvSpanBrdWarningMsgTabPage", "RYEL(Receive yellow alarm)"),
};

QString number(long value)
{
    char buf[32];
    // fromLatin1 copies the characters, so the local buffer may end here.
    return QString::fromLatin1(longToStr(value, buf, sizeof buf));
}

}  // namespace

RuvSpanBrdWarningMsgTabPage::RuvSpanBrdWarningMsgTabPage(QWidget *parent) : QWidget(parent), RuvSpanItemHolder(this)
{
    auto *outer = new QVBoxLayout(this);
    auto *group = new QGroupBox(this);
    outer->addWidget(group);
    auto *inner = new QVBoxLayout(group);
    auto *slipRow = new QHBoxLayout;
    txLabel_ = new QLabel(group);
    txEdit_ = new QLineEdit(group);
    rxLabel_ = new QLabel(group);
    rxEdit_ = new QLineEdit(group);
    // The counters as read: shown, never typed.
    txEdit_->setReadOnly(true);
    rxEdit_->setReadOnly(true);
    // The casts give the list one element type, which the braces could not deduce from two widget
    // classes.
    for (QWidget *w : {static_cast<QWidget *>(txLabel_), static_cast<QWidget *>(txEdit_),
                       static_cast<QWidget *>(rxLabel_), static_cast<QWidget *>(rxEdit_)})
        slipRow->addWidget(w);
    inner->addLayout(slipRow);

    auto *board = new QLabel(group);
    board->setFrameShape(QFrame::Box);
    board->setFrameShadow(QFrame::Raised);
    board->setLineWidth(2);
    board->setMinimumSize(365, 188);
    board->setMaximumSize(385, 188);
    inner->addWidget(board);
    inner->addStretch();

    // Placed by hand, not by a layout: 4 above, 180 high and 4 below fill the board's 188.
    auto *picture = new QLabel(board);
    QPixmap ground(376, 180);
    ground.fill(kGround);
    picture->setPixmap(ground);
    picture->move(4, 4);
    picture->resize(376, 180);

    bitHeader_ = new RuvSquarePanelForDisplayText(picture);
    bitHeader_->move(0, 0);
    (new RuvSquarePanelForDisplayText(QStringLiteral(">>>"), picture))->move(30, 0);
    header_ = new RuvSquarePanelForDisplayText(QStringLiteral("描述"), picture);
    header_->setMinimumWidth(300);
    header_->move(64, 0);
    for (int k = 0; k < kBits; ++k) {
        // The header takes the first 20 pixels, so bit 0 starts at 20 and bit 7 at 160, ending
        // with the ground's 180.
        const int y = 20 + 20 * k;
        (new RuvSquarePanelForDisplayText(number(k), picture))->move(0, y);
        lamps_[k] = new RuvSquareColorPanel(kClear, picture);
        lamps_[k]->move(30, y);
        descriptions_[k] = new RuvSquareColorPanel(picture);
        descriptions_[k]->setColorText(kDescriptionRect, kClear, kGround, QStringLiteral("-"));
        descriptions_[k]->move(62, y);
    }
    lamps_[0]->setColor(kLostSync, 0, 0);

    // Belongs to the page and to no layout, so its place is fixed and does not follow the table.
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Raised);
    line->setLineWidth(2);
    line->setMinimumHeight(186);
    line->move(36, 46);

    retranslateUi();
}

QColor RuvSpanBrdWarningMsgTabPage::lampColor(int bit, bool set)
{
    if (!set)
        return kClear;
    return bit == kLostSyncBit ? kLostSync : kSet;
}

// A null item clears clicked_ but leaves the last values on the screen.
void RuvSpanBrdWarningMsgTabPage::storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item)
{
    clicked_ = item;
    if (item)
        updateStatus();
}

// With a board clicked the display stays as it was, since only a span's info is shown here.
void RuvSpanBrdWarningMsgTabPage::updateStatus()
{
    if (!clicked_ || !clicked_->isSpan)
        return;
    const SPAN_ITEM_INFO &info = *clicked_->info;
    txEdit_->setText(number(info.txSlips()));
    rxEdit_->setText(number(info.rxSlips()));
    for (int k = 0; k < kBits; ++k) {
        // An alarm of 0x11 has bits 0 and 4 set: lamp 0 takes kSet, lamp 4 kLostSync and the
        // others kClear.
        const QColor color = lampColor(k, (info.alarm >> k) & 1u);
        lamps_[k]->setColor(color, 0, 0);
        descriptions_[k]->setColorText(kDescriptionRect, color, kGround, texts_[k]);
    }
}

void RuvSpanBrdWarningMsgTabPage::retranslateUi()
{
    txLabel_->setText(tr("Slip counter(TX)"));
    rxLabel_->setText(tr("Slip counter(RX)"));
    bitHeader_->setText(tr("Bit"));
    header_->setText(tr("Description"));
    for (int k = 0; k < kBits; ++k)
        texts_[k] = tr(kBitTexts[k]);
}

void RuvSpanBrdWarningMsgTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
