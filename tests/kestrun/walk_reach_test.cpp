// The window walk reaches every window of the console: each class of
// kestrun/ that is a dialog or a main window (found in the sources, so a new
// one counts at once) is walked by a row of the walk, or named below with
// the reason no row walks it. Each row records what it walked and what it
// saw shown (walk_fixture.h); CTest runs this check after every row.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <map>
#include <set>
#include <string>

#include "console_sources.h"

namespace {

struct NotWalked {
    const char *windowClass;
    const char *reason;
};

// Classes that are never shown as themselves: only the classes built on them are.
const NotWalked kBases[] = {
    {"RuvConsoleHost", "the main window as the lower floors see it"},
    {"RuvBoardDialog", "what the board windows share"},
    {"RuvChassisNodeDialog", "what the RUV6000 and RUV4000 node windows share"},
    {"RuvBoardSlotCfgDlg", "what the daughter-board windows share"},
    {"RuvBoardCard", "what the main and extend board cards share"},
    {"Ruv1000BoardView", "what the RUV1000 and RUV300 board views share"},
    {"Ruv1000FrontView", "the engine of the RUV1000 and RUV300 main-board views"},
    {"RuvFiberBrdCfgDialog", "what the RUV6000 and RUV4000 fibre windows share"},
    {"RuvMotherBrdCfgDlg", "what the mother-board windows share"},
    {"RuvSignalBrdCfgDlg", "what the RUV6000 and RUV4000 signalling board windows share"},
    {"RuvSubResourceBoardCfgDlg", "what the RUV6000 and RUV4000 resource board windows share"},
    {"RuvSchemeDialog", "what the scheme windows share"},
    {"RuvPRI_LoopbackSchemeBase", "what the PRI(LoopBack) schemes share"},
    {"RuvSS7LoopBackSchemeBase", "what the SS7(LoopBack) schemes share"},
    {"RuvUnitInfoLoadDlg", "what the node, PRD and M3GC information windows share"},
    {"RuvUnitPropertyDlg", "what the MC, PRD and M3GC property windows share"},
    {"RuvWatchallStatinfoDlg", "what the three statistics Watch All windows share"},
};

// Windows no row walks, and why.
const NotWalked kNotWalked[] = {
    {"OamMainWindow", "the main window: every row starts from it, and its menus' windows are rows"},
    {"RuvMainWindowParent", "the invisible parent of the console's free-standing windows, never shown"},
};

// A class of the console as its source declares it.
struct Declared {
    QString file;
    QStringList bases;
};

// Every class and struct of the console with the classes it derives from.
std::map<QString, Declared> consoleClasses()
{
    std::map<QString, Declared> out;
    static const QRegularExpression kClass(
        QStringLiteral("\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:(?!:)\\s*([^{;()]+)\\{"));
    static const QRegularExpression kAccess(QStringLiteral("^\\s*(?:(?:public|protected|private|virtual)\\s+)*"));
    krig::eachConsoleSource([&](const QString &path, const QString &text) {
        for (auto m = kClass.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            Declared d{path, {}};
            for (QString base : one.captured(2).split(QLatin1Char(','))) {
                base.remove(kAccess);
                base = base.trimmed();
                base.remove(QRegularExpression(QStringLiteral("<.*")));
                d.bases << base;
            }
            out[one.captured(1)] = d;
        }
    });
    return out;
}

// The Qt classes a console window derives from.
const QStringList kWindowRoots = {
    QStringLiteral("QDialog"),       QStringLiteral("QMainWindow"),  QStringLiteral("QMessageBox"),
    QStringLiteral("QInputDialog"),  QStringLiteral("QFileDialog"),  QStringLiteral("QProgressDialog"),
    QStringLiteral("QWizard"),       QStringLiteral("QColorDialog"), QStringLiteral("QFontDialog"),
    QStringLiteral("QErrorMessage"),
};

bool derivesFrom(const std::map<QString, Declared> &classes, const QString &name, const QStringList &roots)
{
    const auto it = classes.find(name);
    if (it == classes.end())
        return false;
    for (const QString &base : it->second.bases)
        if (roots.contains(base) || derivesFrom(classes, base, roots))
            return true;
    return false;
}

// The rows of the walk in this program, by the names their records take.
QStringList walkRows()
{
    QStringList out;
    const ::testing::UnitTest *all = ::testing::UnitTest::GetInstance();
    for (int i = 0; i < all->total_test_suite_count(); ++i) {
        const ::testing::TestSuite *suite = all->GetTestSuite(i);
        if (!QString::fromLatin1(suite->name()).endsWith(QLatin1String("/WindowWalk")))
            continue;
        for (int j = 0; j < suite->total_test_count(); ++j)
            out << QString::fromLatin1(suite->GetTestInfo(j)->name()).section(QLatin1Char('/'), -1);
    }
    return out;
}

TEST(WindowWalkReach, EveryWindowClassIsWalkedByARowOrNamedWithItsReason)
{
    const std::map<QString, Declared> classes = consoleClasses();
    std::map<QString, QString> windows;  // class -> its file
    for (const auto &[name, d] : classes)
        if (derivesFrom(classes, name, kWindowRoots))
            windows[name] = d.file;
    ASSERT_GT(windows.size(), 0u) << "no window class found under " KESTRUN_SOURCE_DIR;

    std::map<QString, QStringList> walkedBy, shownBy;
    QStringList missing;
    const QStringList rows = walkRows();
    ASSERT_FALSE(rows.isEmpty());
    for (const QString &row : rows) {
        QFile file(QStringLiteral(KESTRUN_WALK_DIR "/%1.txt").arg(row));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            missing << row;
            continue;
        }
        QTextStream in(&file);
        for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
            const QString kind = line.section(QLatin1Char(' '), 0, 0), name = line.section(QLatin1Char(' '), 1);
            (kind == QLatin1String("walked") ? walkedBy : shownBy)[name] << row;
        }
    }
    EXPECT_EQ(missing.join(QLatin1Char('\n')).toStdString(), "")
        << "rows that left no record in " KESTRUN_WALK_DIR " (CTest runs every row before this check)";

    std::map<QString, QString> excluded;
    for (const NotWalked &n : kNotWalked)
        excluded[QString::fromLatin1(n.windowClass)] = QString::fromUtf8(n.reason);
    QStringList unreached, stale, unknown, notBases;
    for (const NotWalked &b : kBases) {
        const QString name = QString::fromLatin1(b.windowClass);
        excluded[name] = QString::fromUtf8(b.reason);
        // A base is one: some window class is built on it.
        bool based = false;
        for (const auto &[other, d] : classes)
            based = based || (windows.count(other) && derivesFrom(classes, other, {name}));
        if (!based)
            notBases << name;
    }
    for (const auto &[name, file] : windows) {
        const bool walked = walkedBy.count(name) > 0;
        if (!walked && !excluded.count(name))
            unreached << QStringLiteral("%1 (%2)").arg(name, file);
        if (walked && excluded.count(name))
            stale << QStringLiteral("%1, walked by %2").arg(name, walkedBy[name].join(QStringLiteral(", ")));
    }
    for (const auto &[name, reason] : excluded)
        if (!windows.count(name))
            unknown << name;
    // A class of the console shown as a window must be one the scan counts.
    QStringList unseenKinds;
    for (const auto &[name, seenIn] : shownBy)
        if (classes.count(name) && !windows.count(name))
            unseenKinds << QStringLiteral("%1 (shown by %2)").arg(name, seenIn.join(QStringLiteral(", ")));

    EXPECT_EQ(unreached.join(QLatin1Char('\n')).toStdString(), "")
        << "window classes no row walks: give each a row, or a reason in this file";
    EXPECT_EQ(stale.join(QLatin1Char('\n')).toStdString(), "") << "named as not walked, yet a row walks them";
    EXPECT_EQ(unknown.join(QLatin1Char('\n')).toStdString(), "") << "named here, but no window class of the console";
    EXPECT_EQ(notBases.join(QLatin1Char('\n')).toStdString(), "") << "named as bases, but no window derives from them";
    EXPECT_EQ(unseenKinds.join(QLatin1Char('\n')).toStdString(), "")
        << "shown as windows, but no dialog or main window by their declaration";
}

}  // namespace
