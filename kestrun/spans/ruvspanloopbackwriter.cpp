#include "ruvspanloopbackwriter.h"

#include "ruv.h"
#include "ruvspanchanneltreewidgetitem.h"
#include "telvord.h"

bool RuvSpanLoopbackWriter::read(const RuvSpanChannelTreeWidgetItem *item,
                                 const std::function<int(int, int, int)> &read)
{
    if (!item || item->info->board.brdType == 255)
        return false;
    const int n = item->info->board.nodeNo;
    const int b = item->info->board.brdNo;
    if (item->isSpan)
        return read(n, b, item->info->spanNo) == 0;
    for (int s = 0; s < 8; ++s)
        if (read(n, b, s) != 0)
            return false;
    return true;
}

void RuvSpanLoopbackWriter::save(const RuvSpanChannelTreeWidgetItem *item,
                                 const std::function<int(int, int, int)> &write, const RuvSpanLoopbackTexts &texts)
{
    if (!item)
        return;
    const int n = item->info->board.nodeNo;
    const int b = item->info->board.brdNo;
    if (item->isSpan) {
        const int s = item->info->spanNo;
        if (write(n, b, s) != 0)
            errorMsgBoxText(texts.spanFailed(s, errorText(OAM_sr_lasterr())));
        else
            infoMsgBoxText(texts.spanDone(s));
        return;
    }
    bool failed = false;
    for (int s = 0; s < 8; ++s) {
        if (write(n, b, s) != 0) {
            failed = true;
            errorMsgBoxText(texts.spanFailed(s, errorText(OAM_sr_lasterr())));
        }
    }
    if (failed)
        warningMsgBoxText(texts.boardIncomplete);
    else
        infoMsgBoxText(texts.boardDone);
}
