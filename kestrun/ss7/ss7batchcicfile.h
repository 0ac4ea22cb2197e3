// The batch CIC group maintenance file ("BatchCic.ini"): lines that hold
// "CONFIG" and "=" take part; their value is
//     run;command;ss7node,ss7board,node,board,span,first,last,supmtypind
// with a one-character run flag (only 1 runs) and command (0 reset,
// 1 block, 2 unblock). Every other line is ignored without trace, so
// comments need no marker; a taking-part line that breaks the format (an
// empty field or a number beyond a byte among them) is kept with run flag
// 255 and never runs.
#ifndef KESTRUN_SS7BATCHCICFILE_H
#define KESTRUN_SS7BATCHCICFILE_H

#include <QString>

#include <cstdint>
#include <vector>

#include <telvord.h>

struct BATCH_CIC_FILE_ENTRY {
    static constexpr uint16_t kBadLine = 255;
    enum Command : uint16_t { kReset = 0, kBlock = 1, kUnblock = 2 };

    QString key;     // the text before the first "="
    int lineNo = 0;  // its line in the text, from 1
    unsigned char ss7Node = 0;
    unsigned char ss7Brd = 0;
    uint16_t runFlag = kBadLine;
    uint16_t command = 0;
    // Trunk node, board, span, first and last time slot, SupMTypInd: the
    // first five are a reset's circuit group.
    CIC_GROUP_SUP group{};
};

std::vector<BATCH_CIC_FILE_ENTRY> parseBatchCicText(const QString &text);

// "SS7[n:b]-Trunk[n:b:s][first - last] ": how a run line starts, in the
// console's language.
QString batchCicLineHead(const BATCH_CIC_FILE_ENTRY &entry);

#endif
