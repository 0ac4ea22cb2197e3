// The field handling the SIP stack sub-tabs share: number fields that take
// only their record field's range (a port 1-65535, a 32-bit count 0 up),
// address and name fields limited to what their 32-byte record fields hold,
// and the address lists built from the board's own addresses.
#ifndef KESTRUN_RUVSIPFORMFIELDS_H
#define KESTRUN_RUVSIPFORMFIELDS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "sipconfigrecords.h"

class QComboBox;
class QLineEdit;
class QWidget;

class RuvSipFormFields {
    Q_DECLARE_TR_FUNCTIONS(RuvSipFormFields)
public:
    // Pattern of the dotted-address edits.
    static const char *const kDottedDigits;

    // A line edit whose text must match pattern (null: any text); address
    // and name edits take at most kSipFieldMaxChars characters.
    static QLineEdit *numberEdit(QWidget *parent, const char *pattern);
    // A port field: 1 to 65535 and nothing else.
    static QLineEdit *portEdit(QWidget *parent);
    // A field of a signed 32-bit record value: low to 2147483647.
    static QLineEdit *int32Edit(QWidget *parent, qint64 low = 0);
    static QLineEdit *textEdit(QWidget *parent, const char *pattern = nullptr);
    // An editable address list, at least 120 wide.
    static QComboBox *addressList(QWidget *parent);

    // Base-10 number of the text; 0 when it is none (or beyond 32 bits).
    static int32_t intValue(const QString &text);
    static uint32_t uintValue(const QString &text);
    // The whole number a ranged field holds, else shown: the page sends a
    // form only while every field it sends is whole (formComplete).
    static uint16_t portValue(const QLineEdit *edit, uint16_t shown = 0);
    static int32_t int32Value(const QLineEdit *edit, int32_t shown = 0);
    static void copyText(char (&field)[OAM_SIP_TEXT_SIZE], const QString &text);
    static QString fieldText(const char (&field)[OAM_SIP_TEXT_SIZE]);

    // Sets the fixed entries of a list: added the first time, renamed in
    // place later, so a language change keeps the current entry.
    static void setEntries(QComboBox *list, const QStringList &entries);

    // Makes current the entry equal to text (case-sensitive), else the first.
    static void selectText(QComboBox *list, const QString &text);

    // Rebuilds an address list: "0.0.0.0", the valid board addresses of set
    // (derived, second port, MC connection; repeats kept; none when set is
    // null), then the
    // configured address unless it is "0.0.0.0", empty, invalid or one of
    // the board addresses; the configured address becomes current.
    static void rebuildAddressList(QComboBox *list, const SIPBRDIPSET *set, const QString &configured);
    // The address to write from a list: the configured one while the list
    // shows what the rebuild chose for it (an empty or invalid address shows
    // as "0.0.0.0" and is written back as it was), else the text shown.
    static QString addressText(const QComboBox *list);
};

#endif
