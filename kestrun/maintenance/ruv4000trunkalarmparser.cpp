/*
 * Shows a typed hexadecimal alarm value as a table of lamps, named after one of four kinds of
 * alarm chosen by radio button. RuvAlarmValueLampTable paints a value under the names of its
 * current kind; Ruv4000TrunkAlarmParser holds two of them, one kept on the span kind and one
 * shared by the three virtual kinds. Enter and Ok both lead to parsedAlarmValue, which reads the
 * text and paints the table of the checked kind. Choosing a kind empties the input and both tables
 * and swaps which table is visible.
 */
#include "ruv4000trunkalarmparser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include "oammainwindow.h"
#include "ruv.h"
#include "ruvalarmvalue.h"

// The rows stand in the order of Kind, which also indexes radios_ and kindSlots, so a new or moved
// kind must change in all of them. The number is how many bits the kind uses; unused names at the
// end are null. The texts are only marked for translation here and looked up when shown, so they
// follow a change of language.
const RuvAlarmValueKind Ruv4000TrunkAlarmParser::kKinds[KindCount] = {
    {QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "Span"),
     8,
     {QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "LOLITC(Lost of line interface transmit clock)"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "TOCD(Transmit open-circuit detector)"),
      QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "TCLE(Transmit current limit exceeded)"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "LRCL(Line interface receive carrier lost)"),
      QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "RLOS(Rx lost of sync)"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "FRCL(Framer receive carrier lost)"),
      QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "RUA1(Receive unframed all ones)"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "RYEL(Receive yellow alarm)")}},
    {QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "Virtual Span V12-LowOrder"),
     5,
     {QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "VC-12 REI"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "VC-12 RDI"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "VC-12 TU LOP"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "VC-12 TIM"),
      QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "VC-12 PSLM"), nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "Virtual Span V5-LineMulti"),
     7,
     {QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "MS RDI"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "MS AIS"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "MS REI"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "LOS"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "LOF"),
      QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "OOF"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "RS TIM"), nullptr}},
    {QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "Virtual Span V5-HighOrder"),
     6,
     {QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "High Order Path RDI"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "High Order Path AIS"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "AU LOP"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "LOM"),
      QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "High Order Path TIM"), QT_TRANSLATE_NOOP("Ruv4000TrunkAlarmParser", "High Order Path LIM"), nullptr, nullptr}},
};

namespace {

// The context must be the one given in the QT_TRANSLATE_NOOP marks above, or the lookup finds no
// translation and returns the source text.
QString parserText(const char *source) { return QCoreApplication::translate("Ruv4000TrunkAlarmParser", source); }

}  // namespace

// ---- the lamp table ------------------------------------------------------------

RuvAlarmValueLampTable::RuvAlarmValueLampTable(QWidget *parent) : RuvSpanAlarmLampPanel(parent, 8)
{
    QPalette palette = table()->palette();
    // Active and inactive get the same base colour, so the table does not change its look when the
    // window loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, QColor(201, 201, 201));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    table()->setPalette(palette);
    table()->setFont(QFont(QStringLiteral("Times"), 10, QFont::Bold));
    setMinimumSize(400, 280);
    // Every row and column whole: the table never scrolls.
    fitAllRows();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table());
    retranslateUi();
}

// Returns eight entries in every case, so that position and bit stay in step: for the V12 kind
// positions 0 to 4 have names and 5 to 7 are empty. With no kind set all eight are empty.
QStringList RuvAlarmValueLampTable::names() const
{
    QStringList out;
    for (int bit = 0; bit < 8; ++bit) {
        const char *name = kind_ ? kind_->names[static_cast<size_t>(bit)] : nullptr;
        out << (name ? parserText(name) : QString());
    }
    return out;
}

// Repaints the kept value under the new names. That value has already been through litBits with
// the former kind's bit count, so a caller with a fresh value sets the kind first and paints
// afterwards, as parsedAlarmValue does.
void RuvAlarmValueLampTable::setKind(const RuvAlarmValueKind *kind)
{
    kind_ = kind;
    paint(value_);
}

void RuvAlarmValueLampTable::paint(unsigned value)
{
    value_ = RuvAlarmValue::litBits(value, kind_ ? kind_->bits : 0);
    paintAlarm(value_, names());
}

// Needs no new input: value_ still holds what was last painted, so the lamps come back with it
// under the newly translated names.
void RuvAlarmValueLampTable::retranslateUi()
{
    retranslateTable(names());
    paintAlarm(value_, names());
}

// ---- the parser window ----------------------------------------------------------

Ruv4000TrunkAlarmParser::Ruv4000TrunkAlarmParser(QWidget *parent) : RuvDialog(parent)
{
    // Passing window flags along with the parent makes this a window of its own with minimise,
    // maximise and close buttons. Qt hides a widget when it is re-parented, so this comes before
    // anything is shown.
    setParent(mainWindowParent(),
              Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &QDialog::close);

    // Starts in the state that spanRadioButtonPressedProc would produce: span table visible,
    // shared table hidden, and the Span radio checked below.
    spanTable_ = new RuvAlarmValueLampTable(this);
    spanTable_->setKind(&kKinds[Span]);
    virtualTable_ = new RuvAlarmValueLampTable(this);
    virtualTable_->hide();

    auto *controls = new QVBoxLayout;
    for (int k = 0; k < KindCount; ++k) {
        radios_[static_cast<size_t>(k)] = new QRadioButton(this);
        controls->addWidget(radios_[static_cast<size_t>(k)]);
    }
    // Must come before the connections further down: toggled would otherwise run a slot that
    // reaches clearBntProc while valueEdit_ does not exist yet.
    radios_[Span]->setChecked(true);
    valueLabel_ = new QLabel(this);
    valueLabel_->setFont(QFont(QStringLiteral("Times"), 10, QFont::Bold));
    valueEdit_ = new QLineEdit(this);
    valueEdit_->setMaximumWidth(120);
    // Hexadecimal digits only; every prefix is acceptable so that Enter
    // always reaches the check, which names what is still not a value.
    valueEdit_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(0[xX])?[0-9A-Fa-f]{0,16}")), valueEdit_));
    okButton_ = new QPushButton(this);
    clearButton_ = new QPushButton(this);
    closeButton_ = new QPushButton(this);
    controls->addWidget(valueLabel_);
    controls->addWidget(valueEdit_);
    for (QPushButton *b : {okButton_, clearButton_, closeButton_}) {
        b->setMaximumWidth(80);
        controls->addWidget(b);
    }
    controls->addStretch();

    auto *row = new QHBoxLayout;
    row->addWidget(spanTable_);
    row->addWidget(virtualTable_);
    row->addLayout(controls);
    // The stretches to the right and below take up spare room, so enlarging the window leaves the
    // tables and controls at the top left.
    auto *across = new QHBoxLayout;
    across->addLayout(row);
    across->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(across);
    layout->addStretch();

    connect(valueEdit_, &QLineEdit::returnPressed, this, &Ruv4000TrunkAlarmParser::parsedAlarmValue);
    using Slot = void (Ruv4000TrunkAlarmParser::*)();
    const Slot kindSlots[KindCount] = {&Ruv4000TrunkAlarmParser::spanRadioButtonPressedProc,
                                       &Ruv4000TrunkAlarmParser::v12LowOrderPathUi,
                                       &Ruv4000TrunkAlarmParser::v5LineMultiplexAlarmStateUi,
                                       &Ruv4000TrunkAlarmParser::v5HighOrderPathStateUi};
    for (int k = 0; k < KindCount; ++k) {
        QRadioButton *radio = radios_[static_cast<size_t>(k)];
        const Slot slot = kindSlots[k];
        // A press on the kind already shown clears it again; keys that move
        // the choice reach the kind through toggled.
        connect(radio, &QRadioButton::clicked, this, slot);
        connect(radio, &QRadioButton::toggled, this, [this, slot](bool on) {
            // The radio that loses the choice sends toggled too, with false; without this test its
            // slot would run as well and could bring the old kind back. A mouse press on another
            // kind runs the new slot twice, through toggled and clicked, and the second run ends
            // in the same state.
            if (on)
                (this->*slot)();
        });
    }
    connect(okButton_, &QPushButton::clicked, this, &Ruv4000TrunkAlarmParser::okBntProc);
    connect(clearButton_, &QPushButton::clicked, this, &Ruv4000TrunkAlarmParser::clearBntProc);
    connect(closeButton_, &QPushButton::clicked, this, &Ruv4000TrunkAlarmParser::closeBntProc);
    retranslateUi();
}

// The widgets are children of the dialog, so Qt deletes them with it.
Ruv4000TrunkAlarmParser::~Ruv4000TrunkAlarmParser() = default;

void Ruv4000TrunkAlarmParser::retranslateUi()
{
    setWindowTitle(tr("Alarm Value Parser"));
    for (int k = 0; k < KindCount; ++k)
        radios_[static_cast<size_t>(k)]->setText(parserText(kKinds[k].radioText));
    valueLabel_->setText(tr("Alarm Value(Hex)"));
    okButton_->setText(tr("Ok"));
    clearButton_->setText(tr("Clear"));
    closeButton_->setText(tr("Close"));
}

// Qt sends LanguageChange when a translator is installed or removed; the base class still gets the
// event in either case.
void Ruv4000TrunkAlarmParser::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void Ruv4000TrunkAlarmParser::parsedAlarmValue()
{
    const std::optional<unsigned> read = RuvAlarmValue::valueFromText(valueEdit_->text());
    if (!read) {
        // The lamps keep the last value read rather than turning green for junk.
        errorMsgBoxText(tr("Error:\"%1\" is no hexadecimal alarm value of at most 16 digits!").arg(valueEdit_->text()));
        // The typed text stays in the field too, so it can be corrected.
        return;
    }
    const unsigned value = *read;
    // Finds the checked radio and stops there. With the second one checked k is 1, so the shared
    // table takes kKinds[1] and then the value.
    for (int k = 0; k < KindCount; ++k) {
        if (!radios_[static_cast<size_t>(k)]->isChecked())
            continue;
        if (k == Span) {
            spanTable_->paint(value);
        } else {
            virtualTable_->setKind(&kKinds[k]);
            virtualTable_->paint(value);
        }
        return;
    }
}

void Ruv4000TrunkAlarmParser::okBntProc() { parsedAlarmValue(); }

// Clears the hidden table as well, so no old value reappears when that table is next shown. The
// kinds stay as they are.
void Ruv4000TrunkAlarmParser::clearBntProc()
{
    spanTable_->paint(0);
    virtualTable_->paint(0);
    valueEdit_->clear();
}

// Hiding the other table first keeps the two from standing side by side in the row, and clearing
// before show() means the table appears without its former value.
void Ruv4000TrunkAlarmParser::spanRadioButtonPressedProc()
{
    virtualTable_->hide();
    clearBntProc();
    spanTable_->show();
}

// The common path of the three virtual kinds, which differ only in the row of kKinds they hand to
// the shared table. The names change while old lamps may still be set; clearBntProc then resets
// them before the table is shown.
void Ruv4000TrunkAlarmParser::showVirtualKind(Kind kind)
{
    virtualTable_->setKind(&kKinds[kind]);
    spanTable_->hide();
    clearBntProc();
    virtualTable_->show();
}

void Ruv4000TrunkAlarmParser::v12LowOrderPathUi() { showVirtualKind(V12LowOrder); }

void Ruv4000TrunkAlarmParser::v5LineMultiplexAlarmStateUi() { showVirtualKind(V5LineMulti); }

void Ruv4000TrunkAlarmParser::v5HighOrderPathStateUi() { showVirtualKind(V5HighOrder); }

// Ends the dialog through reject(), the call QDialog also makes for the Escape key.
void Ruv4000TrunkAlarmParser::closeBntProc() { reject(); }
