// The application font the console's start-up sets from its default
// Kestrun.xml (<FONT> size 10, type 0): "Times", which RuvApplication maps
// to Liberation Serif, then WenQuanYi Micro Hei. The picture
// programs draw with it, so they show the console's own layout.
#pragma once

#include <QApplication>
#include <QFont>

#include "shell/startup.h"

namespace krig {

inline void useConsoleFont()
{
    QApplication::setFont(QFont(QStringLiteral("Times"), 10, fontWeightForType(0), false));
}

}  // namespace krig
