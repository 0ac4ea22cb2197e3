// A combo box that stands for a code: each item carries its code as item
// data and the code is read from it, never from the text. Items given with
// their source texts are translated and, at a language change, translated
// again in place: the choice stays. A code that no item carries selects no
// item (the box shows nothing) rather than the first one.
#ifndef KESTRUN_RUVCODECOMBO_H
#define KESTRUN_RUVCODECOMBO_H

#include <QComboBox>
#include <QVector>

#include <optional>

class RuvCodeCombo : public QComboBox {
    Q_OBJECT
public:
    // An item by its untranslated text, translated under the box's context.
    struct SourceItem {
        int code;
        const char *text;
    };
    // An item by its finished text (numbers, names from the MC).
    struct Item {
        int code;
        QString text;
    };

    explicit RuvCodeCombo(QWidget *parent = nullptr);

    // Replace the items; the current code stays chosen when an item still
    // carries it, else nothing is chosen. The box's own signals stay quiet
    // while it is refilled; choiceChanged() tells a changed choice once.
    void setSourceItems(const char *context, const QVector<SourceItem> &items);
    void setItems(const QVector<Item> &items);
    void setNumbers(const QVector<int> &numbers);  // the number is the text and the code
    void clearItems();

    // Chooses the item carrying code; none when no item carries it. True when found.
    bool selectCode(int code);
    void selectNone();
    // Takes out the item carrying code (when there is one).
    void removeCode(int code);
    std::optional<int> code() const;
    int codeOr(int fallback) const { return code().value_or(fallback); }
    bool hasChoice() const { return currentIndex() >= 0; }
    int indexOfCode(int code) const;

signals:
    // The chosen code changed, by the operator or by the program.
    void choiceChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild(const QVector<Item> &items);
    void retranslate();
    void onIndexChanged();

    const char *context_ = nullptr;
    QVector<SourceItem> sources_;
    std::optional<int> lastCode_;
    bool quiet_ = false;
};

#endif
