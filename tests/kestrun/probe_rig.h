// What a test reads off a widget as the operator sees it (the texts of a tab
// bar or of a combo's entries), the mouse it sends and the numbers it types
// as the operator would.
#ifndef KESTRUN_TESTS_PROBE_RIG_H
#define KESTRUN_TESTS_PROBE_RIG_H

#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <cstddef>
#include <functional>

namespace krig {

// The colours of the front views' lights and marks.
const QColor kGreen(Qt::green), kDarkGreen(Qt::darkGreen), kRed(Qt::red), kDarkRed(Qt::darkRed), kGrey(Qt::lightGray);

inline QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

inline QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// "from" to "to" as texts, the numbers in `without` left out.
inline QStringList numberTexts(int from, int to, std::initializer_list<int> without = {})
{
    QStringList texts;
    for (int i = from; i <= to; ++i)
        if (std::find(without.begin(), without.end(), i) == without.end())
            texts << QString::number(i);
    return texts;
}

inline void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A number field given a value outside its range: typed, the keystroke
// that leaves the range is refused (what stays is not that value whole);
// put there all the same, write stays shut and writing past the gate
// (press) sends nothing (sent() unchanged).
inline void expectRefusedAndShut(QLineEdit *edit, const QString &value, const QWidget *write,
                                 const std::function<void()> &press, const std::function<std::size_t()> &sent)
{
    edit->clear();
    QTest::keyClicks(edit, value);
    EXPECT_FALSE(edit->text() == value && edit->hasAcceptableInput());
    edit->setText(value);
    EXPECT_FALSE(write->isEnabled());
    const std::size_t before = sent();
    press();
    EXPECT_EQ(sent(), before);
}

}  // namespace krig

#endif
