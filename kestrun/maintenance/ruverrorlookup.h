// "&Error Lookup": the reason text the console's boxes show for an error
// code the operator types as the log prints it (hexadecimal) or as the
// boxes and Telvord's header give it (decimal with a sign), with a history
// of the codes looked up that "<<" and ">>" step through.
#ifndef KESTRUN_RUVERRORLOOKUP_H
#define KESTRUN_RUVERRORLOOKUP_H

#include <QString>
#include <QVector>

#include <optional>

#include "widgets/ruvdialog.h"

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class RuvErrorLookup : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvErrorLookup(QWidget *parent = nullptr);

    // The code of a text: a sign and decimal digits are decimal (-4096);
    // otherwise up to eight hexadecimal digits, "0x" before them allowed,
    // where up to four are the MC's 16-bit result (fffe is -2) and more the
    // code's 32 bits. Nothing for any other text or a decimal beyond 32
    // signed bits.
    static std::optional<int> codeFromText(const QString &text);

    QLabel *codeLabel() const { return codeLabel_; }
    QLineEdit *codeEdit() const { return codeEdit_; }
    QTextBrowser *reasonView() const { return reasonView_; }
    QPushButton *lookUpButton() const { return lookUpButton_; }
    QPushButton *backButton() const { return backButton_; }
    QPushButton *forwardButton() const { return forwardButton_; }
    QPushButton *exitButton() const { return exitButton_; }
    int historySize() const { return history_.size(); }
    int historyCursor() const { return cursor_; }

public slots:
    void lookUpBntProc(bool checked = false);
    void backBntProc(bool checked = false);
    void forwardBntProc(bool checked = false);
    void exitBntProc(bool checked = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Entry {
        QString code;
        QString reason;
    };

    void retranslateUi();
    void showEntry(const Entry &entry);
    void clearFields();

    QVector<Entry> history_;  // only ever appended to
    int cursor_ = -1;         // the entry "<<" or ">>" shows next
    QLabel *codeLabel_ = nullptr;
    QLineEdit *codeEdit_ = nullptr;
    QPushButton *lookUpButton_ = nullptr;
    QPushButton *backButton_ = nullptr;
    QPushButton *forwardButton_ = nullptr;
    QTextBrowser *reasonView_ = nullptr;
    // Nothing reads it: the lookup has nothing to suspend.
    QCheckBox *suspendBox_ = nullptr;
    QPushButton *exitButton_ = nullptr;
};

#endif
