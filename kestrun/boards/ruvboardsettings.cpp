/*
 * Checks the addresses typed in, sends them to the board and reports the outcome in a box. Each
 * setter stops at the first check that fails, shows that check's text and sends nothing; past the
 * checks, RuvWriteReport turns the result of the call into the box and the return value.
 */
#include "ruvboardsettings.h"

#include <cstring>

#include "ruv.h"
#include "telvord.h"
#include "widgets/pinghost.h"
#include "widgets/ruvwritereport.h"

namespace {

// Copies text into a zeroed 32-byte field (at most 31 bytes) and trims it.
void trimmedField(const QByteArray &text, char (&field)[32])
{
    // The field is zeroed and at most 31 bytes are copied, so the last byte stays NUL even for a
    // text of 40 characters, which is cut to 31.
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text.constData(), sizeof field - 1);
    trimChar(field, ' ');
    trimChar(field, '\t');
}

}  // namespace

bool RuvBoardSettings::setSntp(const Board &board, const QString &server, uint32_t interval,
                               const QString &invalidAddress, const QString &failure, const QString &success)
{
    if (!isValidIpAddress(server)) {
        errorMsgBoxText(invalidAddress);
        return false;
    }
    // The byte array made by toConsole lives until the end of the whole expression, so its pointer
    // holds during the call. The masks keep the low byte of each number, as the board records do.
    return RuvWriteReport::tellOne(OAM_com_setsntpparm(board.node & 0xFF, board.brd & 0xFF, board.type & 0xFF,
                                                       toConsole(server).constData(), interval),
                                   failure, success);
}

bool RuvBoardSettings::setSecondPort(const Board &board, const QString &ip, const QString &mask, bool forced,
                                     const SecondPortTexts &texts)
{
    if (!isValidIpAddress(ip)) {
        errorMsgBoxText(texts.invalidAddress);
        return false;
    }
    if (!isValidIpAddress(mask)) {
        errorMsgBoxText(texts.invalidNetmask);
        return false;
    }
    const int node = board.node & 0xFF;
    const int brd = board.brd & 0xFF;
    const int type = board.type & 0xFF;
    char current[32] = {};
    char currentMask[32] = {};
    OAM_com_getnet2cfg(node, brd, type, current, currentMask, static_cast<unsigned char>(log2FileFlag));
    char present[32];
    // The field need not end in a NUL, so its length is bounded by its size. Both addresses are
    // trimmed the same way because strcmp below would take a trailing blank for a different
    // address.
    trimmedField(QByteArray(current, static_cast<int>(strnlen(current, sizeof current))), present);
    char wanted[32];
    trimmedField(toConsole(ip), wanted);

    // An address that answers belongs to someone already, unless it is the
    // board's own.
    if (forced && pingWithPinger(wanted) == 0 && std::strcmp(wanted, present) != 0) {
        errorMsgBoxText(texts.addressInUse);
        return false;
    }
    // The failure text is the bare placeholder, so the box shows only the reason.
    return RuvWriteReport::tellOne(
        OAM_com_setnet2cfg(node, brd, type, toConsole(ip).constData(), toConsole(mask).constData()),
        QStringLiteral("%1"), texts.success);
}
