// The rows of a statistics page's "Private Info" box: a label and a
// read-only counter edit per row, one row optionally holding another widget
// (a channel drop-down) instead of the edit. Counters are 32-bit words
// shown as unsigned decimal.
#ifndef KESTRUN_STATINFOROWS_H
#define KESTRUN_STATINFOROWS_H

#include <QString>
#include <QVector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

class StatinfoRows {
public:
    // Sets a grid layout on the box; rows go into it.
    explicit StatinfoRows(QGroupBox *box);

    // Builds one row per label text (untranslated; see retranslate); the
    // row `selectorRow` holds `selector` (taken over) instead of an edit.
    void build(const QVector<const char *> &labels, int selectorRow = -1, QWidget *selector = nullptr);
    // Deletes every row's widgets.
    void clear();
    // Replaces the label texts (same row count) without translating them.
    void setLabelTexts(const QVector<const char *> &labels);
    // Sets the labels, translated in `context`.
    void retranslate(const char *context);

    // n consecutive 32-bit counters from words into rows first, first+1, ...
    void setValues(int first, const void *words, int n);
    // "0" into every edit.
    void reset();
    // Every edit emptied.
    void empty();

    int size() const { return labels_.size(); }
    QLabel *label(int row) const;
    QLineEdit *edit(int row) const;  // null at the selector row

private:
    void setAll(const QString &text);

    QGroupBox *box_;
    QGridLayout *grid_;
    QVector<const char *> texts_;
    QVector<QLabel *> labels_;
    QVector<QLineEdit *> edits_;
    QWidget *selector_ = nullptr;
};

#endif
