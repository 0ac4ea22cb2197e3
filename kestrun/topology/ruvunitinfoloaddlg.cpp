/*
 * Runs the modal dialog in which a user gives a unit its number, IP address and port. The caller
 * first passes the numbers and addresses in use; exec() then takes a free number from the pool,
 * fills the fields and calls prepareToOpen(). OK goes through okBtnProc(), which checks the
 * number, then an address clash, then the address form before accept(); Cancel goes through
 * reject(). The pool and used_ are filled from the same list but serve different ends: the pool
 * proposes, used_ refuses.
 */
#include "topology/ruvunitinfoloaddlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "mcconfig/inputdialog.h"
#include "ruv.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"

// ---- Number pool -------------------------------------------------------------

UnitNumberPool::UnitNumberPool(int size)
{
    // A zero or negative size gives an empty pool; the guard keeps a negative value from turning
    // into a huge size_t. Size 3 gives 0, 1, 2, and this ascending order is what makes take()
    // return the lowest free number.
    entries_.reserve(static_cast<size_t>(size > 0 ? size : 0));
    for (int n = 0; n < size; ++n)
        entries_.push_back({n, false});
}

void UnitNumberPool::setUsed(const int *numbers, int count)
{
    Q_ASSERT_X(count <= size(), "UnitNumberPool::setUsed", "size>=n");
    // Clearing first makes the call a replacement, not an addition: marks left by take() go too,
    // and a null list leaves every number free.
    for (Entry &e : entries_)
        e.taken = false;
    if (!numbers)
        return;
    // Any length is safe here: unknown numbers are skipped.
    for (int i = 0; i < count; ++i)
        for (Entry &e : entries_)
            if (e.number == numbers[i]) {
                e.taken = true;
                break;
            }
}

int UnitNumberPool::take()
{
    for (Entry &e : entries_)
        if (!e.taken) {
            e.taken = true;
            return e.number;
        }
    // 0 is also a real unit number, so this result alone does not tell a full pool. With size 2
    // and both numbers in use, exec() proposes 0 and okBtnProc() refuses it because used_ contains
    // it.
    return 0;
}

void UnitNumberPool::release(int number)
{
    for (Entry &e : entries_)
        if (e.number == number) {
            e.taken = false;
            return;
        }
}

bool UnitNumberPool::isTaken(int number) const
{
    for (const Entry &e : entries_)
        if (e.number == number)
            return e.taken;
    return false;
}

// ---- Dialog --------------------------------------------------------------------

namespace {
QRegularExpressionValidator *filter(const char *pattern, QObject *owner)
{
    return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), owner);
}
}  // namespace

// look_ is a reference, so the look passed in must outlive the dialog, which reads its texts again
// on a language change and in the checks on OK.
RuvUnitInfoLoadDlg::RuvUnitInfoLoadDlg(const UnitInfoDlgLook &look, QWidget *parent)
    : RuvDialog(parent), look_(look), pool_(look.poolSize)
{
    numberLabel = new QLabel(this);
    numberLabel->setObjectName(QStringLiteral("numberLabel"));
    ipLabel = new QLabel(this);
    ipLabel->setObjectName(QStringLiteral("ipLabel"));
    portLabel = new QLabel(this);
    portLabel->setObjectName(QStringLiteral("portLabel"));

    numberEdit = new QLineEdit(this);
    numberEdit->setObjectName(QStringLiteral("numberEdit"));
    numberEdit->setMaximumWidth(40);
    numberEdit->setMaxLength(12);
    RuvNumberEdit::limit(numberEdit, 0, look.poolSize - 1);

    ipEdit = new QLineEdit(this);
    ipEdit->setObjectName(QStringLiteral("ipEdit"));
    // Limits the characters only: 1..2 passes here, and the form of the address is judged by
    // isValidIpAddress() on OK.
    ipEdit->setValidator(filter("[0123456789.]+$", this));

    portEdit = new QLineEdit(this);
    portEdit->setObjectName(QStringLiteral("portEdit"));
    portEdit->setText(QString::fromLatin1(look.initialPort));
    RuvNumberEdit::limit(portEdit, 1, 65535);

    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupRow = new QHBoxLayout(groupBox);
    groupRow->addWidget(numberLabel);
    groupRow->addWidget(numberEdit);
    groupRow->addWidget(ipLabel);
    groupRow->addWidget(ipEdit);
    groupRow->addWidget(portLabel);
    groupRow->addWidget(portEdit);
    groupColumn = new QVBoxLayout;
    groupColumn->addWidget(groupBox);

    okBtn = new QPushButton(this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    setupOkCancelButtons(okBtn, cancelBtn);
    buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cancelBtn);
    buttonRow->addWidget(okBtn);

    mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(groupColumn);
    mainLayout->addLayout(buttonRow);

    okGate_ = new RuvSetGate(okBtn, {}, this);
    // While this constructor runs, portSent() resolves to the base version, which returns true; a
    // derived class that answers otherwise needs updateOk() once it is built.
    RuvNumberEdit::requireComplete(okGate_, {numberEdit}, [this] { return !portSent() || portEdit->hasAcceptableInput(); });
    // The port is not in the list given to requireComplete(), so its edits need their own
    // connection to reach the gate.
    connect(portEdit, &QLineEdit::textChanged, okGate_, &RuvSetGate::update);
    connect(okBtn, &QPushButton::clicked, this, &RuvUnitInfoLoadDlg::okBtnProc);
    connect(cancelBtn, &QPushButton::clicked, this, &RuvUnitInfoLoadDlg::reject);

    retranslateUi();
}

RuvUnitInfoLoadDlg::~RuvUnitInfoLoadDlg() = default;

void RuvUnitInfoLoadDlg::setUsedNumbers(const int *numbers, int count)
{
    pool_.setUsed(numbers, count);
    // A null pointer or a count of 0 or less gives an empty range, so used_ is cleared. Numbers
    // beyond the pool are kept here, though the pool ignores them.
    used_.assign(numbers, numbers && count > 0 ? numbers + count : numbers);
}

void RuvUnitInfoLoadDlg::setUsedNumbers(const QList<int> &numbers)
{
    const std::vector<int> copy(numbers.begin(), numbers.end());
    setUsedNumbers(copy.data(), static_cast<int>(copy.size()));
}

void RuvUnitInfoLoadDlg::updateOk() { okGate_->update(); }

const QString &RuvUnitInfoLoadDlg::getIp()
{
    storedIp_ = ipEdit->text();
    return storedIp_;
}

int RuvUnitInfoLoadDlg::fieldNumber(const QLineEdit *field)
{
    const std::optional<qint64> value = RuvNumberEdit::value(field);
    // -1 lies below both field ranges, which start at 0 and 1, so it cannot be mistaken for an
    // entry.
    return value ? static_cast<int>(*value) : -1;
}

int RuvUnitInfoLoadDlg::readNumber()
{
    storedNumber_ = fieldNumber(numberEdit);
    return storedNumber_;
}

int RuvUnitInfoLoadDlg::readPort()
{
    storedPort_ = fieldNumber(portEdit);
    return storedPort_;
}

int RuvUnitInfoLoadDlg::exec()
{
    // With 0, 1 and 3 in use this proposes 2. The number is marked taken in the pool but not in
    // used_, so OK does not refuse the dialog's own proposal.
    numberEdit->setText(QString::number(pool_.take()));
    // An address typed for another unit is never proposed for this one.
    ipEdit->setText(look_.ipFromHost ? localIpAddress() : QString());
    prepareToOpen();
    return QDialog::exec() == QDialog::Accepted ? 1 : 0;
}

void RuvUnitInfoLoadDlg::accept() { QDialog::accept(); }

void RuvUnitInfoLoadDlg::reject()
{
    pool_.release(fieldNumber(numberEdit));
    QDialog::reject();
}

void RuvUnitInfoLoadDlg::okBtnProc()
{
    if (!okGate_->open())
        return;  // a number or port not whole: nothing anybody chose
    const int number = fieldNumber(numberEdit);
    if (std::find(used_.begin(), used_.end(), number) != used_.end()) {
        errorMsgBoxText(QCoreApplication::translate(look_.context, look_.numberInUse).arg(number));
        return;
    }
    const QString ip = ipEdit->text();
    // A null text switches this check off. It runs before the address form is checked, so a clash
    // is reported first.
    if (look_.addressInUse) {
        for (auto used = usedAddresses_.cbegin(); used != usedAddresses_.cend(); ++used)
            if (used.value() == ip) {
                errorMsgBoxText(QCoreApplication::translate(look_.context, look_.addressInUse)
                                    .arg(ip, QString::number(used.key())));
                return;
            }
    }
    if (isValidIpAddress(ip)) {
        accept();
        return;
    }
    errorMsgBoxText(QCoreApplication::translate(look_.context, "Error:Invalid IP address!"));
}

void RuvUnitInfoLoadDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvUnitInfoLoadDlg::retranslateUi()
{
    auto text = [this](const char *source) { return QCoreApplication::translate(look_.context, source); };
    setWindowTitle(text(look_.title));
    groupBox->setTitle(text(look_.groupTitle));
    numberLabel->setText(text(look_.numberLabel));
    ipLabel->setText(text(look_.ipLabel));
    portLabel->setText(text(look_.portLabel));
    okBtn->setText(text("OK"));
    cancelBtn->setText(text("Cancel"));
}
