// The window walk reaches every window of the console: each class of
// kestrun/ that is a dialog or a main window (found in the sources, so a new
// one counts at once) is walked by a row of the walk, or named below with
// the reason no row walks it. Each row records what it walked and what it
// saw shown (walk_fixture.h); CTest runs this check after every row.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

#include <map>
#include <set>
#include <string>

#include "console_sources.h"
#include "widgets/ruvmcgate.h"

namespace {

struct NotWalked {
    const char *windowClass;
    const char *reason;
};

// Classes that are never shown as themselves: only the classes built on them are.
const NotWalked kBases[] = {
    {"RuvConsoleHost", "the main window as the lower floors see it"},
    {"RuvDialog", "the console's dialog: a window made of it bare is named by the class that made it"},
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

// Writes of the console no row sees reach the MC, and why.
struct NotWritten {
    const char *op;
    const char *reason;
};
// Each reason that says "not seen" or names what the walk does not yet do
// is a gap of the walk to close, not a property of the console.
const NotWritten kNotWritten[] = {
    {"OAM_ag_setlinkctrl",
     "the RUV1000/RUV300 board icons' Link (FXO-FXS) entry writes at once, offered on an analogue board's icon only: the main-board rows right-click the RUV1000's memory icon (no link there). Every board position shows empty (type 255) in the walk because its network (the stand-in's built-in one, not the shipped demo scenario) gives nodes 2 and 3 no analogue boards and no mobile modules. Given them before the link (node.analog, mobileBoard, mobileModules), the round that learns writes still found none to right-click (likely: the node window stops reading its sub-boards after one cache read that failed, before the first poll filled the cache), later rounds did, and the rounds with the reads refused then saw the memory icon's LoopBack and a mobile module's Reset send their writes: to fix before a row right-clicks those icons"},
    {"OAM_com_delroute",
     "the RUV4000 resource board's route page: the row's board lists a route and its preparation clicks the route's row, yet no round found Delete open after that click, so none pressed it; bringing the page to the front before the click did not change that (not yet found why)"},
    {"OAM_com_updatefirmware",
     "the firmware run's update step follows a transfer that the walk's run leaves unended"},
    {"OAM_m3gc_addbrd",
     "M3GC property: a 3G board is added by dragging it from the board tree onto the unit's table, which the walk, pressing controls, never does (m3gcproperty_test.cpp holds the drops)"},
    {"OAM_mc_activeprd",
     "the device list's walk right-clicks the first and the last row of each list (row DeviceList): in each list only the entry pressed first writes (the node list's last row, node 4 deactivated: Activate; the PRD and M3GC lists' first rows), so the PRD list's last row, unit 1 deactivated, never activates. A test of the list alone sees each right-click choose its row and the entry act on it, after an action ran too: the walk's cause is not yet found"},
    {"OAM_mc_addm3gc",
     "a dropped unit is added by the work view once its window's OK ended the loop, which the walk never presses (dragdrop_test.cpp holds it)"},
    {"OAM_mc_addnode",
     "a dropped node is added by the work view once its window's OK ended the loop, which the walk never presses (dragdrop_test.cpp holds it)"},
    {"OAM_mc_addprd",
     "a dropped unit is added by the work view once its window's OK ended the loop, which the walk never presses (dragdrop_test.cpp holds it)"},
    {"OAM_mc_deactivem3gc",
     "the M3GC list's last row, unit 1 active, is right-clicked after the first row's Activate ran, and never deactivates (see OAM_mc_activeprd)"},
    {"OAM_mc_deactivenode",
     "the node list's first row, node 0 active, is right-clicked after the last row's Activate ran, and never deactivates (see OAM_mc_activeprd); the node menus and dialogs act on the node list's state (rows NodeProperty*)"},
    {"OAM_mc_delm3gc",
     "deleting a unit is an entry of the main window and the unit menus, which no row walks"},
    {"OAM_mc_delnode",
     "deleting a node is an entry of the main window and the node menus, which no row walks"},
    {"OAM_mc_delprd",
     "deleting a unit is an entry of the main window and the unit menus, which no row walks"},
    {"OAM_sip_activestack",
     "SIP stack page: its one button activates a stopped stack and deactivates an active one, by the state it reads when pressed; the SIP board row's stack is active and failed (so Set and Default write), and the walk's writes are refused or left undone, so the stack is never stopped there"},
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

// A source's code: its comments and its string and character literals blanked.
QString codeOf(const QString &text)
{
    QString out = text;
    enum { Code, Line, Block, Text, Char } at = Code;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out[i], next = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (at) {
        case Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/'))
                at = Line;
            else if (c == QLatin1Char('/') && next == QLatin1Char('*'))
                at = Block;
            else if (c == QLatin1Char('"'))
                at = Text;
            else if (c == QLatin1Char('\''))
                at = Char;
            continue;
        case Line:
            if (c == QLatin1Char('\n'))
                at = Code;
            else
                out[i] = QLatin1Char(' ');
            continue;
        case Block:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                out[i] = out[i + 1] = QLatin1Char(' ');
                ++i;
                at = Code;
            } else if (c != QLatin1Char('\n')) {
                out[i] = QLatin1Char(' ');
            }
            continue;
        case Text:
        case Char:
            if (c == QLatin1Char('\\')) {
                out[i] = QLatin1Char(' ');
                if (i + 1 < out.size())
                    out[++i] = QLatin1Char(' ');
            } else if (c == QLatin1Char(at == Text ? '"' : '\'')) {
                at = Code;
            } else {
                out[i] = QLatin1Char(' ');
            }
            continue;
        }
    }
    return out;
}

// Every class and struct of the console with the classes it derives from:
// each name in its list of bases (a template's arguments too), whatever
// macro stands before its name (an export) and whatever comment is in the list.
std::map<QString, Declared> consoleClasses()
{
    std::map<QString, Declared> out;
    static const QRegularExpression kClass(
        QStringLiteral("\\b(?:class|struct)\\s+(?:[A-Z][A-Z0-9_]*\\s+)*(\\w+)\\s*(?:final\\s*)?:(?!:)\\s*([^{;()]+)\\{"));
    static const QRegularExpression kName(QStringLiteral("[A-Za-z_]\\w*(?:::\\w+)*"));
    static const QStringList kWords = {QStringLiteral("public"), QStringLiteral("protected"),
                                       QStringLiteral("private"), QStringLiteral("virtual")};
    krig::eachConsoleSource([&](const QString &path, const QString &text) {
        for (auto m = kClass.globalMatch(codeOf(text)); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            Declared d{path, {}};
            for (auto n = kName.globalMatch(one.captured(2)); n.hasNext();) {
                const QString name = n.next().captured(0);
                if (!kWords.contains(name))
                    d.bases << name;
            }
            out[one.captured(1)] = d;
        }
    });
    return out;
}

// The Telvord operations each source's code names (a call, or the address
// of one), by the source's path without its extension.
std::map<QString, std::set<QString>> operationsNamed()
{
    std::map<QString, std::set<QString>> out;
    static const QRegularExpression kOp(QStringLiteral("\\bOAM_[a-z0-9]+_[A-Za-z0-9_]+\\b"));
    krig::eachConsoleSource([&](const QString &path, const QString &text) {
        std::set<QString> &ops = out[path.section(QLatin1Char('.'), 0, 0)];
        for (auto m = kOp.globalMatch(codeOf(text)); m.hasNext();)
            ops.insert(m.next().captured(0));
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

// What one row recorded.
struct Reached {
    std::set<QString> walked, shown, parts, wrote;
    QStringList switches;
};

// The records of this run's rows; the rows without one, or with one of
// another run, are named.
std::map<QString, Reached> records(const QString &run, QStringList *missing, QStringList *stale)
{
    std::map<QString, Reached> out;
    for (const QString &row : walkRows()) {
        QFile file(QStringLiteral(KESTRUN_WALK_DIR "/%1.txt").arg(row));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *missing << row;
            continue;
        }
        QTextStream in(&file);
        const QString head = in.readLine();
        if (head != QStringLiteral("run ") + run) {
            *stale << QStringLiteral("%1 (%2)").arg(row, head);
            continue;
        }
        Reached &r = out[row];
        for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
            const QString kind = line.section(QLatin1Char(' '), 0, 0), name = line.section(QLatin1Char(' '), 1);
            if (kind == QLatin1String("walked"))
                r.walked.insert(name);
            else if (kind == QLatin1String("shown"))
                r.shown.insert(name);
            else if (kind == QLatin1String("part"))
                r.parts.insert(name);
            else if (kind == QLatin1String("wrote"))
                r.wrote.insert(name);
            else if (kind == QLatin1String("switch"))
                r.switches << name;
        }
    }
    return out;
}

QString runFile() { return QStringLiteral(KESTRUN_WALK_DIR "/run"); }

// The run under way (empty: none began, or it ended).
QString currentRun()
{
    QFile file(runFile());
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

const char kNoRun[] = "no run of the walk under way: CTest runs WindowWalkRun.BeginsARun, every row, these checks, "
                      "then WindowWalkRun.EndsTheRun";

// The first test of a run of the walk (CTest runs it before every row): a
// new run begins, and the records of earlier runs are gone.
TEST(WindowWalkRun, BeginsARun)
{
    QDir dir(QStringLiteral(KESTRUN_WALK_DIR));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    for (const QString &old : dir.entryList({QStringLiteral("*.txt")}, QDir::Files))
        ASSERT_TRUE(dir.remove(old)) << old.toStdString();
    QFile file(runFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    const QString id = QStringLiteral("%1-%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(QCoreApplication::applicationPid());
    file.write(id.toUtf8());
}

// The last test of a run of the walk (CTest runs it after the checks): a
// check run again alone finds no run, never the records of this one.
TEST(WindowWalkRun, EndsTheRun)
{
    QFile::remove(runFile());
    EXPECT_FALSE(QFileInfo::exists(runFile()));
}

// The gate's writes and adds the console's code names, and its windows.
std::set<QString> consoleWrites(const std::map<QString, std::set<QString>> &named)
{
    std::set<QString> writes, out;
    for (const RuvMcOpName &o : RuvMcGate::ops())
        if (o.role != RuvMcRole::Read)
            writes.insert(QString::fromLatin1(o.name));
    for (const auto &[file, ops] : named)
        for (const QString &op : ops)
            if (writes.count(op))
                out.insert(op);
    return out;
}

TEST(WindowWalkReach, EveryWindowClassIsWalkedByARowOrNamedWithItsReason)
{
    const QString run = currentRun();
    ASSERT_FALSE(run.isEmpty()) << kNoRun;

    const std::map<QString, Declared> classes = consoleClasses();
    std::map<QString, QString> windows;  // class -> its file
    for (const auto &[name, d] : classes)
        if (derivesFrom(classes, name, kWindowRoots))
            windows[name] = d.file;
    ASSERT_GT(windows.size(), 0u) << "no window class found under " KESTRUN_SOURCE_DIR;

    QStringList missing, staleRecords;
    const std::map<QString, Reached> reached = records(run, &missing, &staleRecords);
    ASSERT_FALSE(walkRows().isEmpty());
    EXPECT_EQ(missing.join(QLatin1Char('\n')).toStdString(), "")
        << "rows that left no record in " KESTRUN_WALK_DIR " (CTest runs every row before this check)";
    EXPECT_EQ(staleRecords.join(QLatin1Char('\n')).toStdString(), "") << "records of another run: " << run.toStdString();

    std::map<QString, QStringList> walkedBy, shownBy, wroteBy;
    for (const auto &[row, r] : reached) {
        for (const QString &w : r.walked)
            walkedBy[w] << row;
        for (const QString &w : r.shown)
            shownBy[w] << row;
        for (const QString &op : r.wrote)
            wroteBy[op] << row;
    }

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
    // What was shown at run time: a window of a bare class by the code that
    // made it, a class the scan of the sources missed.
    for (const auto &[key, seenIn] : shownBy) {
        if (windows.count(key) || walkedBy.count(key) || excluded.count(key))
            continue;
        unreached << QStringLiteral("%1 (shown by %2)").arg(key, seenIn.join(QStringLiteral(", ")));
    }
    for (const auto &[name, reason] : excluded)
        if (!windows.count(name) && !shownBy.count(name))
            unknown << name;

    EXPECT_EQ(unreached.join(QLatin1Char('\n')).toStdString(), "")
        << "windows no row drives: give each a row, or a reason in this file";
    EXPECT_EQ(stale.join(QLatin1Char('\n')).toStdString(), "") << "named as not walked, yet a row walks them";
    EXPECT_EQ(unknown.join(QLatin1Char('\n')).toStdString(), "") << "named here, but no window class of the console";
    EXPECT_EQ(notBases.join(QLatin1Char('\n')).toStdString(), "") << "named as bases, but no window derives from them";
}

// Every write the console's code makes is seen reaching the MC in a row
// whose window's reads were answered, or is named with its reason; and a
// row whose code writes learns a write.
TEST(WindowWalkReach, EveryWriteOfTheConsoleIsSeenOrNamedWithItsReason)
{
    QStringList missing, staleRecords;
    const QString run = currentRun();
    ASSERT_FALSE(run.isEmpty()) << kNoRun;
    const std::map<QString, Reached> reached = records(run, &missing, &staleRecords);
    EXPECT_EQ((missing + staleRecords).join(QLatin1Char('\n')).toStdString(), "") << "rows without a record of this run";

    const std::map<QString, std::set<QString>> named = operationsNamed();
    const std::set<QString> writes = consoleWrites(named);
    ASSERT_GT(writes.size(), 0u);
    std::map<QString, QStringList> wroteBy;
    for (const auto &[row, r] : reached)
        for (const QString &op : r.wrote)
            wroteBy[op] << row;

    QStringList unseen, stale, unknown;
    std::map<QString, QString> reasons;
    for (const NotWritten &n : kNotWritten)
        reasons[QString::fromLatin1(n.op)] = QString::fromUtf8(n.reason);
    for (const QString &op : writes) {
        if (!wroteBy.count(op) && !reasons.count(op))
            unseen << op;
        if (wroteBy.count(op) && reasons.count(op))
            stale << QStringLiteral("%1, written by %2").arg(op, wroteBy[op].join(QStringLiteral(", ")));
    }
    for (const auto &[op, reason] : reasons)
        if (!writes.count(op))
            unknown << op;
    EXPECT_EQ(unseen.join(QLatin1Char('\n')).toStdString(), "")
        << "writes of the console no row saw reach the MC: walk them, or name them with a reason in this file";
    EXPECT_EQ(stale.join(QLatin1Char('\n')).toStdString(), "") << "named as not walked, yet a row wrote them";
    EXPECT_EQ(unknown.join(QLatin1Char('\n')).toStdString(), "") << "named here, but no write the console makes";

    // A row whose code writes learns a write.
    const std::map<QString, Declared> classes = consoleClasses();
    QStringList silent;
    for (const auto &[row, r] : reached) {
        if (!r.wrote.empty())
            continue;
        std::set<QString> calls;
        for (const QString &part : r.parts) {
            const auto c = classes.find(part);
            if (c == classes.end())
                continue;
            const auto ops = named.find(c->second.file.section(QLatin1Char('.'), 0, 0));
            if (ops == named.end())
                continue;
            for (const QString &op : ops->second)
                if (writes.count(op))
                    calls.insert(op);
        }
        if (calls.empty())
            continue;
        const bool excused = std::any_of(r.switches.begin(), r.switches.end(),
                                         [](const QString &s) { return s.startsWith(QLatin1String("learnsNoWrite")); });
        if (!excused)
            silent << QStringLiteral("%1 (its code calls %2)")
                          .arg(row, QStringList(calls.begin(), calls.end()).join(QStringLiteral(", ")));
    }
    EXPECT_EQ(silent.join(QLatin1Char('\n')).toStdString(), "") << "rows whose code writes, yet they learned no write";
}

}  // namespace
