/*
 * Creates the edits and address lists of the SIP tabs and converts between their contents and
 * record fields. The address lists carry state of their own: rebuildAddressList stores the
 * configured address and the text it led to as properties of the combo box, and addressText
 * compares against them later. A list that was never rebuilt has no such properties, and its
 * visible text is used as it is.
 */
#include "ruvsipformfields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cstdint>
#include <optional>

#include "ruv.h"
#include "widgets/ruvnumberedit.h"

const char *const RuvSipFormFields::kDottedDigits = "[0123456789.]+$";

namespace {

// What an address list was last rebuilt for, kept on the list itself.
const char *const kConfiguredAddress = "ruvConfiguredAddress";
// Kept beside the configured address because the two differ when that address could not be listed.
const char *const kShownForConfigured = "ruvShownForConfigured";

}  // namespace

QLineEdit *RuvSipFormFields::numberEdit(QWidget *parent, const char *pattern)
{
    auto *edit = new QLineEdit(parent);
    // The edit is the validator's parent, so the validator is deleted with it.
    if (pattern)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), edit));
    return edit;
}

QLineEdit *RuvSipFormFields::portEdit(QWidget *parent)
{
    QLineEdit *edit = numberEdit(parent, nullptr);
    RuvNumberEdit::limit(edit, 1, 65535);
    return edit;
}

QLineEdit *RuvSipFormFields::int32Edit(QWidget *parent, qint64 low)
{
    QLineEdit *edit = numberEdit(parent, nullptr);
    RuvNumberEdit::limit(edit, low, INT32_MAX);
    return edit;
}

QLineEdit *RuvSipFormFields::textEdit(QWidget *parent, const char *pattern)
{
    QLineEdit *edit = numberEdit(parent, pattern);
    edit->setMaxLength(kSipFieldMaxChars);
    return edit;
}

QComboBox *RuvSipFormFields::addressList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setEditable(true);
    list->setMinimumWidth(120);
    list->lineEdit()->setMaxLength(kSipFieldMaxChars);
    return list;
}

// Text such as "" or "12x" gives 0, and so does "3000000000", which is beyond a signed 32-bit
// value; uintValue still accepts that last one.
int32_t RuvSipFormFields::intValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

uint32_t RuvSipFormFields::uintValue(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

// The cast to 16 bits relies on the edit coming from portEdit, which limits it to 65535. When the
// field yields no number, shown is returned, so a half-typed port does not turn into some other
// one.
uint16_t RuvSipFormFields::portValue(const QLineEdit *edit, uint16_t shown)
{
    const std::optional<qint64> port = RuvNumberEdit::value(edit);
    return port ? static_cast<uint16_t>(*port) : shown;
}

int32_t RuvSipFormFields::int32Value(const QLineEdit *edit, int32_t shown)
{
    const std::optional<qint64> value = RuvNumberEdit::value(edit);
    return value ? static_cast<int32_t>(*value) : shown;
}

void RuvSipFormFields::copyText(char (&field)[OAM_SIP_TEXT_SIZE], const QString &text)
{
    copyToField(field, sizeof(field), text);
}

QString RuvSipFormFields::fieldText(const char (&field)[OAM_SIP_TEXT_SIZE])
{
    return fromConsoleField(field, sizeof(field));
}

void RuvSipFormFields::setEntries(QComboBox *list, const QStringList &entries)
{
    // With the count unchanged the entries are renamed below and the current index survives.
    // Clearing the list loses the selection, so that is kept for the first fill or a changed
    // number of entries.
    if (list->count() != entries.size()) {
        list->clear();
        list->addItems(entries);
        return;
    }
    for (int i = 0; i < entries.size(); ++i)
        list->setItemText(i, entries.at(i));
}

void RuvSipFormFields::selectText(QComboBox *list, const QString &text)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    list->setCurrentIndex(index >= 0 ? index : 0);
}

void RuvSipFormFields::rebuildAddressList(QComboBox *list, const SIPBRDIPSET *set, const QString &configured)
{
    const QString anyAddress = QStringLiteral("0.0.0.0");
    QString own[3];
    if (set) {
        own[0] = fromConsoleField(set->boardIp, sizeof(set->boardIp));
        own[1] = fromConsoleField(set->net2Ip, sizeof(set->net2Ip));
        own[2] = fromConsoleField(set->net1Ip, sizeof(set->net1Ip));
    }
    list->clear();
    list->addItem(tr("0.0.0.0"));
    bool isOwn = false;
    for (const QString &address : own) {
        if (!address.isEmpty() && isValidIpAddress(address))
            list->addItem(address);
        isOwn = isOwn || address == configured;
    }
    if (configured != anyAddress && !isOwn && !configured.isEmpty() && isValidIpAddress(configured))
        list->addItem(configured);
    selectText(list, configured);
    list->setProperty(kConfiguredAddress, configured);
    list->setProperty(kShownForConfigured, list->currentText());
}

QString RuvSipFormFields::addressText(const QComboBox *list)
{
    // property() returns an invalid QVariant for a name that was never set, which marks a list not
    // yet rebuilt.
    const QVariant shown = list->property(kShownForConfigured);
    if (shown.isValid() && shown.toString() == list->currentText())
        return list->property(kConfiguredAddress).toString();
    return list->currentText();
}
