// What a test reads off a widget as the operator sees it (the texts of a tab
// bar or of a combo's entries) and the mouse it sends as the operator would.
#ifndef KESTRUN_TESTS_PROBE_RIG_H
#define KESTRUN_TESTS_PROBE_RIG_H

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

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

}  // namespace krig

#endif
