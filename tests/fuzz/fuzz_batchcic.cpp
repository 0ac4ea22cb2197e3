// BatchCic.ini text (UTF-8, as the window reads it) through the line
// parser: every line holding "CONFIG" and "=" gives one entry, in order;
// an entry that may run has single-digit flags, and written back out in
// the file's format it parses to the same numbers.
#include "ss7/ss7batchcicfile.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

bool sameEntry(const BATCH_CIC_FILE_ENTRY &a, const BATCH_CIC_FILE_ENTRY &b)
{
    const CIC_GROUP &g = a.group.grp, &h = b.group.grp;
    return a.runFlag == b.runFlag && a.command == b.command && a.ss7Node == b.ss7Node && a.ss7Brd == b.ss7Brd &&
           g.ucNodeNo == h.ucNodeNo && g.ucTrunkBrdNo == h.ucTrunkBrdNo && g.ucSpan == h.ucSpan &&
           g.ucFirstCh == h.ucFirstCh && g.ucLastCh == h.ucLastCh && a.group.SupMTypInd == b.group.SupMTypInd;
}

QString lineOf(const BATCH_CIC_FILE_ENTRY &e)
{
    const CIC_GROUP &g = e.group.grp;
    QStringList numbers;
    for (unsigned n : {unsigned{e.ss7Node}, unsigned{e.ss7Brd}, unsigned{g.ucNodeNo}, unsigned{g.ucTrunkBrdNo},
                       unsigned{g.ucSpan}, unsigned{g.ucFirstCh}, unsigned{g.ucLastCh}, unsigned{e.group.SupMTypInd}})
        numbers << QString::number(n);
    return QStringLiteral("CONFIG=%1;%2;%3").arg(e.runFlag).arg(e.command).arg(numbers.join(QLatin1Char(',')));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const std::vector<BATCH_CIC_FILE_ENTRY> entries = parseBatchCicText(text);

    size_t taking = 0;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.contains(QLatin1String("CONFIG")) && line.contains(QLatin1Char('=')))
            ++taking;
    if (entries.size() != taking)
        std::abort();

    for (const BATCH_CIC_FILE_ENTRY &e : entries) {
        if (e.key.contains(QLatin1Char('=')) || e.key.contains(QLatin1Char('\n')))
            std::abort();
        if (!batchCicLineHead(e).startsWith(QLatin1String("SS7[")))
            std::abort();
        if (e.runFlag == BATCH_CIC_FILE_ENTRY::kBadLine)
            continue;
        if (e.runFlag > 9 || e.command > 9)
            std::abort();
        const std::vector<BATCH_CIC_FILE_ENTRY> again = parseBatchCicText(lineOf(e));
        if (again.size() != 1 || again[0].key != QLatin1String("CONFIG") || !sameEntry(again[0], e))
            std::abort();
    }
    return 0;
}
