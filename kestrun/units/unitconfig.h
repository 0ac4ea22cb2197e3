// What the MC, PRD and node configuration pages share: line edits bound to
// the fields of a fixed configuration record, each taking only the numbers
// of its field's range (never cut to fit), that show nothing until a read
// filled them and keep the page's write shut until then; the question
// before a change, Telvord's failure text and the report of a parameter
// list whose items the MC took or refused one by one.
#ifndef KESTRUN_UNITCONFIG_H
#define KESTRUN_UNITCONFIG_H

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "ruv.h"
#include "widgets/ruvsetgate.h"

class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QLabel;
class QPushButton;
class QWidget;

// Room for a parameter-list read: Telvord writes at most OAM_MAX_PARAMS.
constexpr std::size_t kParamListRoom = 512;

// One field of a packed record: its caption (a source text), where it
// sits, how many bytes it has (1, 2 or 4, unsigned) and the numbers it
// takes; low and high both 0 stand for the whole range of the width.
struct RecordField {
    const char *caption;
    std::size_t offset;
    int width;
    qint64 low = 0;
    qint64 high = 0;
};

// The range a field's edit takes.
qint64 fieldLow(const RecordField &field);
qint64 fieldHigh(const RecordField &field);
// A field in decimal, unsigned as the record holds it.
QString fieldText(const void *record, const RecordField &field);
// Stores text into the field when it is a whole number of the field's
// range; false (and the record untouched) for anything else.
bool storeField(void *record, const RecordField &field, const QString &text);

// Caption labels and line edits for the fields of a record, in table
// order. The captions are translated in the given context. Each edit takes
// only its field's range; the edits start empty and stay so until show().
class RuvRecordEdits {
public:
    RuvRecordEdits(const char *context, const QVector<RecordField> &fields, QWidget *parent);

    void addRows(QFormLayout *form) const;
    void addRows(QGridLayout *grid, int firstRow) const;
    // What a read brought: the edits show the record.
    void show(const void *record);
    // A read failed (or none was made): the edits show nothing.
    void clear();
    bool shown() const { return shown_; }
    // Shown, and every edit holds a whole number of its range.
    bool complete() const;
    // Fills the fields of record from the edits (the rest stays); false,
    // and nothing written, unless complete().
    bool fill(void *record) const;
    void retranslate() const;
    // show(record) after a read that worked, clear() after one that failed;
    // returns read.
    bool showRead(bool read, const void *record);
    // gate looks again at every change of the edits, at show() and clear();
    // its condition is the page's (usually complete() and more).
    void watch(RuvSetGate *gate);
    // A gate that keeps button (the group's write) shut until complete().
    RuvSetGate *gateWrite(QWidget *button, QObject *parent);

    int count() const { return fields_.size(); }
    QLineEdit *edit(int index) const { return edits_[index]; }
    QLabel *caption(int index) const { return captions_[index]; }

private:
    void updateGates() const;

    const char *context_;
    QVector<RecordField> fields_;
    QVector<QLabel *> captions_;
    QVector<QLineEdit *> edits_;
    QVector<QPointer<RuvSetGate>> gates_;
    bool shown_ = false;
};

// A record read by read(record), Telvord's 0 meaning success: zeroed
// unless the read worked (whatever a failed read left in it).
template <class Record, class Read>
bool readRecord(Record *record, Read &&read)
{
    *record = {};
    const bool ok = read(record) == 0;
    if (!ok)
        *record = {};
    return ok;
}

// A read's record and the software version it carries (its Version field)
// into a group; nothing shown after a failed read.
template <class Record>
void showWithVersion(RuvRecordEdits &edits, QLineEdit *version, bool read, const Record &record)
{
    version->setText(read ? fromConsoleField(record.Version, sizeof record.Version) : QString());
    edits.showRead(read, &record);
}

// Lays content out in the middle of a page, both ways.
void centreOnPage(QWidget *page, QLayout *content);

// A row with a stretch and then the buttons, so they stand at the right.
QHBoxLayout *rightButtonRow(std::initializer_list<QPushButton *> buttons);

// "Waning: are you sure do it ?" answered with OK.
bool confirmUnitChange();

class RuvWriteReport;

// A parameter-list write's outcome in report, item by item (item(i) names
// entry i): the entries the MC took, those it refused with the reason of
// their 16-bit results. A call that failed as a whole (result) wrote none:
// the list fails as one item, with the call's reason.
void reportParameterList(RuvWriteReport &report, int result, const uint16_t *results, int count,
                         const std::function<QString(int entry)> &item);

#endif
