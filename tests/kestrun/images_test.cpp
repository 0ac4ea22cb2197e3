// Every picture the console's code names is in its resources: the sources
// are read as they are now, so a name added without its picture fails here.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <vector>

#include "console_sources.h"

namespace {

struct NamedPicture {
    QString source;  // file that names it, relative to the console's folder
    QString path;    // the resource path as written there
};

std::vector<NamedPicture> picturesNamedInSources()
{
    static const QRegularExpression named(QStringLiteral("\"(:/?images/[^\"]+)\""));
    std::vector<NamedPicture> found;
    krig::eachConsoleSource([&](const QString &path, const QString &text) {
        for (auto match = named.globalMatch(text); match.hasNext();)
            found.push_back({path, match.next().captured(1)});
    });
    return found;
}

}  // namespace

TEST(ConsolePictures, EveryNamedPictureIsInTheResources)
{
    const std::vector<NamedPicture> pictures = picturesNamedInSources();
    ASSERT_FALSE(pictures.empty()) << "no picture names found under " << KESTRUN_SOURCE_DIR;
    for (const NamedPicture &p : pictures) {
        // Animation frames are named with their number as %1: eight of them,
        // counted from 0 or from 1.
        std::vector<QString> paths;
        if (p.path.contains(QStringLiteral("%1"))) {
            const int first = QFile::exists(p.path.arg(0)) ? 0 : 1;
            for (int frame = first; frame < first + 8; ++frame)
                paths.push_back(p.path.arg(frame));
        } else {
            paths.push_back(p.path);
        }
        for (const QString &path : paths) {
            EXPECT_TRUE(QFile::exists(path)) << p.source.toStdString() << " names " << path.toStdString();
            EXPECT_FALSE(QImage(path).isNull()) << p.source.toStdString() << " cannot load " << path.toStdString();
        }
    }
}
