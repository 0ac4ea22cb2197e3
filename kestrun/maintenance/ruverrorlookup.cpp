/*
 * Turns a typed hexadecimal code into its error text and lets the operator step through earlier
 * look-ups. A look-up parses the field, shows what errorText() gives and appends a new pair of
 * code and reason to history_; the two step buttons show stored pairs without asking again.
 * cursor_ is the index the next step will show, not the one on screen, and the steps keep it
 * between -1 and the history's size.
 */
#include "ruverrorlookup.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ruv.h"

RuvErrorLookup::RuvErrorLookup(QWidget *parent) : RuvDialog(parent)
{
    Q_UNUSED(parent)
    setParent(mainWindowParent(), Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // It looks up the console's own texts: nothing of the MC to go stale.
    keepOpenOnCloseAll();

    codeEdit_ = new QLineEdit(this);
    // Sign, "0x" and up to eight hexadecimal digits; Enter looks up as the button does.
    codeEdit_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[+-]?(0[xX])?[0-9A-Fa-f]{0,8}")), codeEdit_));
    connect(codeEdit_, &QLineEdit::returnPressed, this, [this] { lookUpBntProc(); });
    lookUpButton_ = new QPushButton(this);
    backButton_ = new QPushButton(this);
    forwardButton_ = new QPushButton(this);
    // Telvord's header gives its codes in decimal: say which the field takes.
    codeLabel_ = new QLabel(this);
    codeLabel_->setBuddy(codeEdit_);
    auto *top = new QHBoxLayout;
    top->addWidget(codeLabel_);
    top->addWidget(codeEdit_);
    for (QPushButton *b : {lookUpButton_, backButton_, forwardButton_})
        top->addWidget(b);

    reasonView_ = new QTextBrowser(this);
    QPalette palette = reasonView_->palette();
    // Both groups get the colour so that it stays when the window loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, QColor(198, 226, 255));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    reasonView_->setPalette(palette);

    suspendBox_ = new QCheckBox(this);
    exitButton_ = new QPushButton(this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(suspendBox_);
    bottom->addStretch();
    bottom->addWidget(exitButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(reasonView_);
    layout->addLayout(bottom);

    connect(lookUpButton_, &QPushButton::clicked, this, &RuvErrorLookup::lookUpBntProc);
    connect(backButton_, &QPushButton::clicked, this, &RuvErrorLookup::backBntProc);
    connect(forwardButton_, &QPushButton::clicked, this, &RuvErrorLookup::forwardBntProc);
    connect(exitButton_, &QPushButton::clicked, this, &RuvErrorLookup::exitBntProc);
    setMinimumWidth(400);
    retranslateUi();
}

// The value must fit an int, from -80000000 to 7FFFFFFF. FFFFF000, the 32-bit pattern of -4096, is
// therefore refused and has to be typed as -1000. A lone sign or "0x" passes the field's validator
// and is refused here.
std::optional<int> RuvErrorLookup::codeFromText(const QString &text)
{
    bool ok = false;
    const int code = text.toInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return code;
}

void RuvErrorLookup::retranslateUi()
{
    setWindowTitle(tr("Error Lookup"));
    codeLabel_->setText(tr("Code (hexadecimal):"));
    codeEdit_->setPlaceholderText(tr("-1000 for -4096"));
    lookUpButton_->setText(tr("Look Up"));
    backButton_->setText(tr("<<"));
    forwardButton_->setText(tr(">>"));
    suspendBox_->setText(tr("Suspend"));
    exitButton_->setText(tr("Exit"));
}

void RuvErrorLookup::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvErrorLookup::showEntry(const Entry &entry)
{
    codeEdit_->setText(entry.code);
    reasonView_->setPlainText(entry.reason);
}

void RuvErrorLookup::clearFields()
{
    codeEdit_->clear();
    reasonView_->clear();
}

void RuvErrorLookup::lookUpBntProc(bool)
{
    const QString typed = codeEdit_->text();
    if (typed.isEmpty())
        return;
    const std::optional<int> code = codeFromText(typed);
    if (!code) {
        // No reason is shown for junk: code 0 would read "Success".
        reasonView_->clear();
        errorMsgBoxText(tr("Error:\"%1\" is no error code: type it in hexadecimal, a negative one with a minus "
                           "sign (-21D)!")
                            .arg(typed));
        return;
    }
    const Entry entry{typed, errorText(*code)};
    reasonView_->setPlainText(entry.reason);
    // Both parts are compared, the code as it was typed: 1000 and 0x1000 make two entries. A
    // repeat leaves history_ and cursor_ as they were.
    for (const Entry &e : qAsConst(history_))
        if (e.code == entry.code && e.reason == entry.reason)
            return;
    // After the third new entry the size is 3 and the cursor 1; after the first the cursor is -1,
    // so "<<" clears the fields.
    history_.append(entry);
    // The cursor lands before the new entry: "<<" shows the one looked up
    // before it.
    cursor_ = history_.size() - 2;
}

void RuvErrorLookup::backBntProc(bool)
{
    if (cursor_ < 0) {
        clearFields();
        return;
    }
    // Steps forward can leave the cursor one past the end. With three entries, 3 becomes 2, the
    // last entry is shown and the cursor moves to 1.
    if (cursor_ >= history_.size())
        cursor_ = history_.size() - 1;
    showEntry(history_.at(cursor_));
    --cursor_;
}

void RuvErrorLookup::forwardBntProc(bool)
{
    if (cursor_ < 0 || cursor_ >= history_.size()) {
        clearFields();
        return;
    }
    // With three entries and the cursor at 1, two steps show the second and third entries and
    // leave the cursor at 3; a further step clears the fields and leaves it there.
    showEntry(history_.at(cursor_));
    ++cursor_;
}

void RuvErrorLookup::exitBntProc(bool) { close(); }
