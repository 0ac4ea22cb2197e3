// "&Error Lookup": the reason text the console shows for an error code the
// operator types in hexadecimal (a minus sign for negative codes), with a
// history of the codes looked up that "<<" and ">>" step through.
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

    // A signed hexadecimal code; nothing for a text that is none or does
    // not fit into 32 signed bits.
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
