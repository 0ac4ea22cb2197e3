// The field handling the SIP stack sub-tabs share: number fields read the
// way the board expects them (not a number: 0; ports cut to 16 bits),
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
    // Patterns of the number and dotted-address edits.
    static const char *const kDigits;
    static const char *const kDottedDigits;
    static const char *const kTimerDigits;

    // A line edit whose text must match pattern (null: any text); address
    // and name edits take at most kSipFieldMaxChars characters.
    static QLineEdit *numberEdit(QWidget *parent, const char *pattern);
    // A port field: 0 to 65535 and nothing else.
    static QLineEdit *portEdit(QWidget *parent);
    static QLineEdit *textEdit(QWidget *parent, const char *pattern = nullptr);
    // An editable address list, at least 120 wide.
    static QComboBox *addressList(QWidget *parent);

    // Base-10 number of the text; 0 when it is none (or beyond 32 bits).
    static int32_t intValue(const QString &text);
    static uint32_t uintValue(const QString &text);
    static uint16_t portValue(const QLineEdit *edit);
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
};

#endif
