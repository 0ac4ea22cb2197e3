#include "ss7batchcicfile.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

unsigned char lowByte(const QString &number)
{
    // Blanks around the digits are fine; anything else reads as 0.
    return static_cast<unsigned char>(number.toUShort() & 0xFF);
}

}  // namespace

std::vector<BATCH_CIC_FILE_ENTRY> parseBatchCicText(const QString &text)
{
    static const QRegularExpression kForeign(QStringLiteral("[^0123456789;, ]"));
    std::vector<BATCH_CIC_FILE_ENTRY> entries;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.contains(QLatin1String("CONFIG")) || !line.contains(QLatin1Char('=')))
            continue;
        BATCH_CIC_FILE_ENTRY e;
        const int eq = line.indexOf(QLatin1Char('='));
        e.key = line.left(eq);
        const QString value = line.mid(eq + 1);
        const QStringList parts = value.split(QLatin1Char(';'));
        const QStringList numbers = parts.size() == 3 ? parts[2].split(QLatin1Char(',')) : QStringList();
        const bool good = !value.contains(kForeign) && !value.isEmpty() && parts.size() == 3 &&
                          parts[0].size() == 1 && parts[1].size() == 1 && numbers.size() == 8;
        if (good) {
            e.runFlag = parts[0].toUShort();
            e.command = parts[1].toUShort();
            e.ss7Node = lowByte(numbers[0]);
            e.ss7Brd = lowByte(numbers[1]);
            e.group.grp.ucNodeNo = lowByte(numbers[2]);
            e.group.grp.ucTrunkBrdNo = lowByte(numbers[3]);
            e.group.grp.ucSpan = lowByte(numbers[4]);
            e.group.grp.ucFirstCh = lowByte(numbers[5]);
            e.group.grp.ucLastCh = lowByte(numbers[6]);
            e.group.SupMTypInd = lowByte(numbers[7]);
        }
        entries.push_back(e);
    }
    return entries;
}

QString batchCicLineHead(const BATCH_CIC_FILE_ENTRY &e)
{
    const CIC_GROUP &g = e.group.grp;
    return QStringLiteral("SS7[%1:%2]-Trunk[%3:%4:%5][%6 - %7] ")
        .arg(QString::number(e.ss7Node), QString::number(e.ss7Brd), QString::number(g.ucNodeNo),
             QString::number(g.ucTrunkBrdNo), QString::number(g.ucSpan), QString::number(g.ucFirstCh),
             QString::number(g.ucLastCh));
}
