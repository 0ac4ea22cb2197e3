/*
 * Parses the batch text line by line into entries and formats the start of the line reported for
 * an entry. A line is first checked as a whole, then its ten numbers are converted, and only if
 * all succeed are they copied into the entry. A broken line therefore keeps its defaults and its
 * place in the result.
 */
#include "ss7batchcicfile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

// A field's number: digits with blanks around them, within a byte; an
// empty field or a larger number is no number (never read as 0 or cut).
std::optional<unsigned char> batchByte(const QString &field)
{
    bool ok = false;
    const uint value = field.trimmed().toUInt(&ok, 10);
    // The conversion also fails on an empty field or a blank between digits, such as "1 2".
    if (!ok || value > 255)
        return std::nullopt;
    return static_cast<unsigned char>(value);
}

}  // namespace

std::vector<BATCH_CIC_FILE_ENTRY> parseBatchCicText(const QString &text)
{
    // Anything but digits, separators and blanks spoils the value, a carriage return included, so
    // lines must end in a bare newline.
    static const QRegularExpression kForeign(QStringLiteral("[^0123456789;, ]"));
    std::vector<BATCH_CIC_FILE_ENTRY> entries;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int at = 0; at < lines.size(); ++at) {
        const QString &line = lines[at];
        if (!line.contains(QLatin1String("CONFIG")) || !line.contains(QLatin1Char('=')))
            continue;
        BATCH_CIC_FILE_ENTRY e;
        e.lineNo = at + 1;
        const int eq = line.indexOf(QLatin1Char('='));
        e.key = line.left(eq);
        const QString value = line.mid(eq + 1);
        const QStringList parts = value.split(QLatin1Char(';'));
        // The size test comes first because parts[2] exists only with three parts.
        const QStringList numbers = parts.size() == 3 ? parts[2].split(QLatin1Char(',')) : QStringList();
        bool good = !value.contains(kForeign) && !value.isEmpty() && parts.size() == 3 &&
                    parts[0].size() == 1 && parts[1].size() == 1 && numbers.size() == 8;
        std::optional<unsigned char> v[10];
        for (int k = 0; good && k < 10; ++k) {
            v[k] = batchByte(k < 2 ? parts[k] : numbers[k - 2]);
            good = v[k].has_value();
        }
        // "CONFIG=1;0;0,1,0,2,3,1,15,4" gives run flag 1, command 0, SS7 node 0 and board 1, trunk
        // node 0, board 2, span 3, slots 1 to 15 and indicator 4. A good flag is one digit, so it
        // cannot equal kBadLine.
        if (good) {
            e.runFlag = *v[0];
            e.command = *v[1];
            e.ss7Node = *v[2];
            e.ss7Brd = *v[3];
            e.group.grp.ucNodeNo = *v[4];
            e.group.grp.ucTrunkBrdNo = *v[5];
            e.group.grp.ucSpan = *v[6];
            e.group.grp.ucFirstCh = *v[7];
            e.group.grp.ucLastCh = *v[8];
            e.group.SupMTypInd = *v[9];
        }
        entries.push_back(e);
    }
    return entries;
}

QString batchCicLineHead(const BATCH_CIC_FILE_ENTRY &e)
{
    const CIC_GROUP &g = e.group.grp;
    return QCoreApplication::translate("RuvSS7BatchConfigCicGrp", "SS7[%1:%2]-Trunk[%3:%4:%5][%6 - %7] ")
        .arg(QString::number(e.ss7Node), QString::number(e.ss7Brd), QString::number(g.ucNodeNo),
             QString::number(g.ucTrunkBrdNo), QString::number(g.ucSpan), QString::number(g.ucFirstCh),
             QString::number(g.ucLastCh));
}
