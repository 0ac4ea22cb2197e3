// What the SS7 stack, link set, route set and route editors share: their
// entity records, the confirm/send/report step of a modify pane, the
// set-then-activate step of an add dialog with its options row, and the
// reading of typed numbers.
#ifndef KESTRUN_SS7ENTITYEDITOR_H
#define KESTRUN_SS7ENTITYEDITOR_H

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

#include <telvord.h>

#include "ss7/ss7stackmodel.h"
#include "widgets/ruvwritehold.h"

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvCodeCombo;
class RuvSS7BrdSignalStackCfgTabPage;

constexpr int kSs7ApcMax = 32;  // adjacent point codes a route set editor compares

struct SS7_STACK_EDIT_INFO {
    int32_t opc = 0;
    int32_t moduleNum = 0;
    uint8_t dpcLen = 0;
    uint8_t ssf = 0;
    uint8_t stackId = 0;
    uint8_t activeState = 0;
    SS7_BRD ss7brd;
    ModType modules[OAM_SS7_MODULE_MAX] = {};
};

struct SS7_LINKSET_EDIT_INFO {
    int32_t apc = 0;
    int32_t dpclen = 0;
    uint8_t stackid = 0;
    uint8_t linksetid = 0;
    SS7_BRD ss7brd;
};

struct SS7_ROUTESET_EDIT_INFO {
    uint8_t dpclen = 0;
    uint8_t stackid = 0;
    uint16_t apcnum = 0;
    int32_t apc[kSs7ApcMax] = {};
    SS7_BRD ss7brd;
    SS7_ROUTESET_CFG routeset{};
};

struct SS7_ROUTE_EDIT_INFO {
    uint8_t stackid = 0;
    uint8_t routesetid = 0;
    SS7_BRD ss7brd;
    SS7_ROUTE_CFG route{};
};

// Holds the writes made while it lives to the model of the SS7 page that
// w belongs to (a pane, the tree, a dialog the tree opened): they are not
// sent to a board's node that changed since the page's load. Nothing is
// held without a page.
class Ss7PageHold {
public:
    explicit Ss7PageHold(const QWidget *w);
    explicit Ss7PageHold(const RuvSS7BrdSignalStackCfgTabPage *page);
    Ss7PageHold(const Ss7PageHold &) = delete;
    Ss7PageHold &operator=(const Ss7PageHold &) = delete;

private:
    std::optional<RuvWriteHold> hold_;
};

// Packs three point-code fields by the stack's format; -1 when a field is
// no whole number of its width (never cut to fit).
int32_t ss7PointCode(QLineEdit *const fields[3], int dpclen);
// The same, after an error box when it is -1: what a Set sends or nothing.
std::optional<int32_t> ss7ReadPointCode(QLineEdit *const fields[3], int dpclen);
// A field's whole number of its range (RuvNumberEdit); nothing otherwise.
std::optional<uint8_t> ss7ReadByte(const QLineEdit *field);

// 1 when the route set's DPC is among the stack's first apcnum APCs.
uint8_t ss7Rta(const SS7_ROUTESET_EDIT_INFO &info);

// A translated text with %1, %2, ... filled by the ids in order.
QString ss7Text(QString text, std::initializer_list<int> ids);

// The modify pane's confirmation; true on OK.
bool ss7Confirm(const QString &text);

// Reports a set call's result: failure gets the last error's reason as its
// last argument. True on result 0, after the success box closed.
bool ss7ReportSet(int result, const QString &failure, const QString &success);

// The options row of an add dialog: "options", "Active" (unticked),
// "Refresh" (ticked), a stretch, "Cancel" and "OK".
struct Ss7AddOptionsRow {
    explicit Ss7AddOptionsRow(QWidget *dialog, int buttonMaxWidth = QWIDGETSIZE_MAX);
    void retranslate();

    QHBoxLayout *layout;
    QLabel *optionsLabel;
    QCheckBox *activeCheckBox;
    QCheckBox *refreshCheckBox;
    QPushButton *cancelBnt;
    QPushButton *okBnt;
};

// Every list shows an entry. A Set or OK stays disabled while one does
// not (RuvSetGate); its slot checks again before it sends.
bool ss7IdsChosen(std::initializer_list<const RuvCodeCombo *> lists);

// The texts of one add dialog, ids already filled; failures take the reason.
struct Ss7AddTexts {
    QString setFailure;
    QString activeFailure;
    QString setAndActive;
    QString setOnly;
    QString entity;  // as the tree names it: "stack[0]", "link set [0.1]", ...
};

// The items an add's outcome box names: "set %1", "activate %1", "set %1
// common language location identifier" with the entity's name.
QString ss7SetItem(const QString &entity);
QString ss7ActivateItem(const QString &entity);
QString ss7ClliItem(const QString &entity);

// OK of an add dialog: hides it, sets, activates when asked (held to the
// page's load the dialog was preset from), tells the outcome in one box and
// ends it Accepted only when every call succeeded.
void ss7RunAdd(QDialog *dialog, bool activate, const std::function<int()> &set,
               const std::function<int()> &activeEntity, const Ss7AddTexts &texts);

#endif
