// "Firmware Revisions Look Up": lists the firmware revision of every "*.out"
// image in a folder (read from the image's header) and saves the list to a
// text file ("revision.txt" proposed).
#ifndef KESTRUN_RUVFIRMWAREREVISIONSLOOKUP_H
#define KESTRUN_RUVFIRMWAREREVISIONSLOOKUP_H

#include <QString>
#include <QVector>

#include "widgets/ruvdialog.h"

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class RuvFirmwareRevisionsLookup : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvFirmwareRevisionsLookup(QWidget *parent = nullptr);

    // One listed image: its name and its revision text or the failure text.
    struct Entry {
        QString name;
        QString revision;
        bool read;  // false: shown in red
    };
    const QVector<Entry> &entries() const { return entries_; }

    // "V%1.%2.%3" of a revision word (major, minor and build numbers).
    static QString revisionText(unsigned word);

    QLineEdit *dirEdit() const { return dirEdit_; }
    QTextBrowser *resultList() const { return list_; }
    QPushButton *dirButton() const { return dirButton_; }
    QPushButton *lookupButton() const { return lookupButton_; }
    QPushButton *saveButton() const { return saveButton_; }

public slots:
    void dirBtnProc();
    void lookupBtnProc();
    void saveBtnProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QVector<Entry> entries_;
    QLabel *dirLabel_ = nullptr;
    QLineEdit *dirEdit_ = nullptr;
    QPushButton *dirButton_ = nullptr;
    QPushButton *lookupButton_ = nullptr;
    QTextBrowser *list_ = nullptr;
    QPushButton *saveButton_ = nullptr;
};

#endif
