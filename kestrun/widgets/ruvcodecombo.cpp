/*
 * Drives a combo box by integer codes held as item data, so callers choose and read codes instead
 * of positions. The functions that set a list end in rebuild, which refills the box and keeps the
 * chosen code if the new list has it. Index changes go through onIndexChanged, which compares the
 * code with lastCode_ before it emits choiceChanged.
 */
#include "ruvcodecombo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>

RuvCodeCombo::RuvCodeCombo(QWidget *parent) : QComboBox(parent)
{
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &RuvCodeCombo::onIndexChanged);
}

void RuvCodeCombo::setSourceItems(const char *context, const QVector<SourceItem> &items)
{
    context_ = context;
    sources_ = items;
    QVector<Item> translated;
    translated.reserve(items.size());
    for (const SourceItem &item : items)
        translated.push_back({item.code, QCoreApplication::translate(context, item.text)});
    rebuild(translated);
}

void RuvCodeCombo::setItems(const QVector<Item> &items)
{
    // Without a context retranslate returns early and leaves these finished texts alone.
    context_ = nullptr;
    sources_.clear();
    rebuild(items);
}

void RuvCodeCombo::setNumbers(const QVector<int> &numbers)
{
    QVector<Item> items;
    items.reserve(numbers.size());
    for (int n : numbers)
        items.push_back({n, QString::number(n)});
    setItems(items);
}

void RuvCodeCombo::clearItems() { setItems({}); }

void RuvCodeCombo::rebuild(const QVector<Item> &items)
{
    // Must be read before clear() drops the items and the choice.
    const std::optional<int> keep = code();
    {
        const QSignalBlocker quiet(this);
        quiet_ = true;
        clear();
        for (const Item &item : items)
            addItem(item.text, item.code);
        // Set even for no choice, because Qt selects the first item added to an empty box.
        setCurrentIndex(keep ? indexOfCode(*keep) : -1);
        quiet_ = false;
    }
    // Called after the blocker is gone, or the signal would be lost. If code 3 was chosen and the
    // new list lacks it, one choiceChanged reports the now empty choice.
    onIndexChanged();
}

void RuvCodeCombo::retranslate()
{
    if (!context_)
        return;
    const QSignalBlocker quiet(this);
    for (int i = 0; i < count() && i < sources_.size(); ++i)
        setItemText(i, QCoreApplication::translate(context_, sources_[i].text));
    // The box took its width from the texts it first showed: it measures
    // the new ones as a box opened now would.
    if (sizeAdjustPolicy() == AdjustToContentsOnFirstShow) {
        setSizeAdjustPolicy(AdjustToContents);
        setSizeAdjustPolicy(AdjustToContentsOnFirstShow);
    }
}

bool RuvCodeCombo::selectCode(int code)
{
    const int index = indexOfCode(code);
    // An unknown code gives -1 and so clears the choice.
    setCurrentIndex(index);
    return index >= 0;
}

void RuvCodeCombo::selectNone() { setCurrentIndex(-1); }

void RuvCodeCombo::removeCode(int code)
{
    const int index = indexOfCode(code);
    if (index >= 0)
        removeItem(index);
}

std::optional<int> RuvCodeCombo::code() const
{
    const int index = currentIndex();
    if (index < 0)
        return std::nullopt;
    bool ok = false;
    const int value = itemData(index).toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

int RuvCodeCombo::indexOfCode(int code) const { return findData(code); }

void RuvCodeCombo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QComboBox::changeEvent(event);
}

void RuvCodeCombo::onIndexChanged()
{
    if (quiet_)
        return;
    const std::optional<int> now = code();
    // A moved index alone is no new choice: removing an item above the chosen one shifts its index
    // but not its code.
    if (now == lastCode_)
        return;
    lastCode_ = now;
    emit choiceChanged();
}
