// The console's sources as they are now (its .cpp and .h files under
// kestrun/), for the checks that read them.
#ifndef KESTRUN_TESTS_CONSOLE_SOURCES_H
#define KESTRUN_TESTS_CONSOLE_SOURCES_H

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <functional>

namespace krig {

// Calls f with each source's path relative to the console's folder and its text.
inline void eachConsoleSource(const std::function<void(const QString &path, const QString &text)> &f)
{
    const QString root = QStringLiteral(KESTRUN_SOURCE_DIR);
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        f(file.fileName().mid(root.size() + 1), QString::fromUtf8(file.readAll()));
    }
}

}  // namespace krig

#endif
