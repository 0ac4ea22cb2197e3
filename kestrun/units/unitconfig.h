// What the MC, PRD and node configuration pages share: line edits bound to
// the fields of a fixed configuration record, numbers typed into a field of
// a given width, the question before a change, Telvord's failure text and
// the report of a parameter list whose items the MC refused one by one.
#ifndef KESTRUN_UNITCONFIG_H
#define KESTRUN_UNITCONFIG_H

#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Room for a parameter-list read: Telvord writes at most OAM_MAX_PARAMS.
constexpr std::size_t kParamListRoom = 512;

// One field of a packed record: its caption (a source text), where it
// sits and how many bytes it has (1, 2 or 4).
struct RecordField {
    const char *caption;
    std::size_t offset;
    int width;
};

// The text typed into an edit as a base-10 number (0 when it is none),
// cut to the low bytes of a field of that width.
quint32 typedValue(const QString &text, int width);
// A field in decimal: 8- and 16-bit fields unsigned, a 32-bit field as a
// signed number, so its top bit shows as a minus and reads back unchanged.
QString fieldText(const void *record, const RecordField &field);
void storeField(void *record, const RecordField &field, const QString &text);

// Caption labels and line edits for the fields of a record, in table
// order. The captions are translated in the given context.
class RuvRecordEdits {
public:
    RuvRecordEdits(const char *context, const QVector<RecordField> &fields, QWidget *parent);

    void addRows(QFormLayout *form) const;
    void addRows(QGridLayout *grid, int firstRow) const;
    void show(const void *record) const;
    // Fills the fields of record from the edits (the rest stays).
    void fill(void *record) const;
    void retranslate() const;

    int count() const { return fields_.size(); }
    QLineEdit *edit(int index) const { return edits_[index]; }
    QLabel *caption(int index) const { return captions_[index]; }

private:
    const char *context_;
    QVector<RecordField> fields_;
    QVector<QLabel *> captions_;
    QVector<QLineEdit *> edits_;
};

// Lays content out in the middle of a page, both ways.
void centreOnPage(QWidget *page, QLayout *content);

// A row with a stretch and then the buttons, so they stand at the right.
QHBoxLayout *rightButtonRow(std::initializer_list<QPushButton *> buttons);

// "Waning: are you sure do it ?" answered with OK.
bool confirmUnitChange();

// The lines of the refused items of a parameter-list write, in entry
// order: line(i, reason) makes the line of entry i, reason being the text
// of its 16-bit result. Only the first `examined` entries are looked at.
QString refusalReport(const uint16_t *results, int examined,
                      const std::function<QString(int entry, const QString &reason)> &line);

#endif
