// Reason texts of API error codes, as shown in the console's error boxes.
#include "ruv.h"
#include "errorreason.h"
#include "ruvconsolehost.h"
#include "ruvnetworkchanges.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {
// One table entry, pairing a code with its English source text. It stays a plain aggregate so that
// the table can be filled with brace lists, and its two fields serve two callers: errorText
// translates the text for display, while bareErrorText inspects the untranslated text to see
// whether it opens with a lead.
struct ReasonRow {
    // The same signed 16-bit type as the key RowOf builds, so the two compare without any further
    // conversion. A code outside -32768 to 32767 cannot be listed: a constant that does not fit is
    // rejected by the brace initialisation.
    int16_t code;
    // Points at a string literal, so nothing owns or frees it. The text is also the key for the
    // translation lookup: a reworded row, even with just a typo corrected, is shown in English
    // until the translation files carry the new wording.
    const char *text;
};

// Several codes share a text; the odd prefixes are the operators' texts as
// they have always read them.
const ReasonRow kReasons[] = {
    {3, QT_TRANSLATE_NOOP("QObject", "Reason: Board load App error, it can not work normally, only accept maintenance class instructions!")},
    {2, QT_TRANSLATE_NOOP("QObject", "Reason:The flash of the Board has error and the board can not work normally, only accept maintenance class instructions (For example: Format FLASH,Download Firmware or Update Firmware)")},
    {1, QT_TRANSLATE_NOOP("QObject", "Reason: The server does not allow multiple client connections with the same type. If there is a client connected to the server, when a new client with the same type connected to the server, the server disconnect the original connection and accepting the new connection request.")},
    {0, QT_TRANSLATE_NOOP("QObject", "Reason:Success")},
    // The MC's plain refusal: what a removed node or board gives.
    {-1, QT_TRANSLATE_NOOP("QObject", "Reason: Refused by the MC: the node or board is not there or does not take this request")},
    {-7, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid Parameter")},
    {-8, QT_TRANSLATE_NOOP("QObject", "Reasonv: Authorization fail")},
    {-9, QT_TRANSLATE_NOOP("QObject", "Reason:Channel is already occupied")},
    {-10, QT_TRANSLATE_NOOP("QObject", "Reason:Channel is not exsit")},
    {-11, QT_TRANSLATE_NOOP("QObject", "Reason:The device has no the capability")},
    {-12, QT_TRANSLATE_NOOP("QObject", "Reason:The memory voice is not exist")},
    {-13, QT_TRANSLATE_NOOP("QObject", "Reason:Can not open the file")},
    {-14, QT_TRANSLATE_NOOP("QObject", "Reason: Unknown file format")},
    {-15, QT_TRANSLATE_NOOP("QObject", "Reason:The DSP not support the data format")},
    {-16, QT_TRANSLATE_NOOP("QObject", "Reason:The PRD is out of Service")},
    {-17, QT_TRANSLATE_NOOP("QObject", "Reason:The channel is out of service")},
    {-18, QT_TRANSLATE_NOOP("QObject", "Reason:Connection between Play&Record Device and StreamServer fails")},
    {-19, QT_TRANSLATE_NOOP("QObject", "Reason:The channel is not recording")},
    {-20, QT_TRANSLATE_NOOP("QObject", "Reason:The channel is not playing")},
    {-21, QT_TRANSLATE_NOOP("QObject", "Reason:Can not create the file")},
    {-22, QT_TRANSLATE_NOOP("QObject", "Reason:The PRD is not exsit")},
    {-23, QT_TRANSLATE_NOOP("QObject", "Reason:No empty memory voice number")},
    {-24, QT_TRANSLATE_NOOP("QObject", "Reason:The memory is not enough")},
    {-25, QT_TRANSLATE_NOOP("QObject", "Reason:Cache sound number is not available")},
    {-26, QT_TRANSLATE_NOOP("QObject", "Reason:Cache sound number does not exist")},
    {-27, QT_TRANSLATE_NOOP("QObject", "Reason:The DSP is not exist")},
    {-28, QT_TRANSLATE_NOOP("QObject", "Reason:The DSP is out of service")},
    {-29, QT_TRANSLATE_NOOP("QObject", "Reason:Specified conference number does not exist")},
    {-30, QT_TRANSLATE_NOOP("QObject", "Reason:Parameter LstnrIdx is invalid(DEBUG Only)")},
    {-31, QT_TRANSLATE_NOOP("QObject", "Reason: Parameter LstnrMsk is invalid (DEBUG Only)")},
    {-32, QT_TRANSLATE_NOOP("QObject", "Reason:Channel is playing")},
    {-33, QT_TRANSLATE_NOOP("QObject", " Reason:Channel is recording")},
    {-34, QT_TRANSLATE_NOOP("QObject", "Reason:Channel is in conference")},
    {-35, QT_TRANSLATE_NOOP("QObject", "Reason:The system has no conf id")},
    {-36, QT_TRANSLATE_NOOP("QObject", "Reason:Endian convert fail")},
    {-37, QT_TRANSLATE_NOOP("QObject", "Reason:Send network message fail")},
    {-38, QT_TRANSLATE_NOOP("QObject", "Reason:The cache prompt is not belong to the APP")},
    {-39, QT_TRANSLATE_NOOP("QObject", "Reason: Wrong cache prompt state")},
    {-40, QT_TRANSLATE_NOOP("QObject", "Reason:The channel is not belong to the APP")},
    {-41, QT_TRANSLATE_NOOP("QObject", "Reason:Wrong conference state")},
    {-42, QT_TRANSLATE_NOOP("QObject", "Reason:The channel is not in conference state")},
    {-75, QT_TRANSLATE_NOOP("QObject", "Reason:Read file fail")},
    {-76, QT_TRANSLATE_NOOP("QObject", "Reason:The network disconnected")},
    {-77, QT_TRANSLATE_NOOP("QObject", "Reason:Write file fail")},
    {-78, QT_TRANSLATE_NOOP("QObject", "Reason:File not exist or closed")},
    {-79, QT_TRANSLATE_NOOP("QObject", "Reason:Send network message fail")},
    {-80, QT_TRANSLATE_NOOP("QObject", "Reason:Write WAVE file fail")},
    {-81, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid WAVE file format")},
    {-82, QT_TRANSLATE_NOOP("QObject", "Reason:The channel is not occupied")},
    {-83, QT_TRANSLATE_NOOP("QObject", "Reason:File seek operation fail")},
    {-84, QT_TRANSLATE_NOOP("QObject", "Reason:Get file info fail")},
    {-85, QT_TRANSLATE_NOOP("QObject", "Reason:Create APR pool fail")},
    {-86, QT_TRANSLATE_NOOP("QObject", "Reason:Wrong state for cache voice")},
    {-87, QT_TRANSLATE_NOOP("QObject", "Reason:Unknown Format")},
    {-88, QT_TRANSLATE_NOOP("QObject", "Reason:FIFO BUFFER is full")},
    {-89, QT_TRANSLATE_NOOP("QObject", "Reason:Resample init fail")},
    {-90, QT_TRANSLATE_NOOP("QObject", "Reason:Not enough resample resource")},
    {-91, QT_TRANSLATE_NOOP("QObject", "Reason: Not enough data in the file")},
    {-92, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid file handle")},
    {-93, QT_TRANSLATE_NOOP("QObject", "Reason:Can not create the file")},
    {-94, QT_TRANSLATE_NOOP("QObject", "Reason:Unknown file format")},
    {-95, QT_TRANSLATE_NOOP("QObject", "Reason:Can not open the file")},
    {-96, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid Parameter")},
    {-120, QT_TRANSLATE_NOOP("QObject", "Reasonv: Call FILTER fail")},
    {-121, QT_TRANSLATE_NOOP("QObject", "Reason:The communication to PRD busy")},
    {-122, QT_TRANSLATE_NOOP("QObject", "Reason:The inner queue busy")},
    {-123, QT_TRANSLATE_NOOP("QObject", "Reason:The communication to PRD error")},
    {-124, QT_TRANSLATE_NOOP("QObject", "Reason:CN8478 Error")},
    {-125, QT_TRANSLATE_NOOP("QObject", "Reason:Octasic access error")},
    {-126, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid state")},
    {-127, QT_TRANSLATE_NOOP("QObject", "Reason: Can not create the file")},
    {-128, QT_TRANSLATE_NOOP("QObject", "Reason:Channel is recording")},
    {-129, QT_TRANSLATE_NOOP("QObject", "Reason: Channel is playing")},
    {-130, QT_TRANSLATE_NOOP("QObject", "Reason:Unknown file format")},
    {-131, QT_TRANSLATE_NOOP("QObject", "Reason:The cache is not exist")},
    {-132, QT_TRANSLATE_NOOP("QObject", "Reason:The memory is not enough")},
    {-133, QT_TRANSLATE_NOOP("QObject", "Reason:The PRD is not exsit")},
    {-134, QT_TRANSLATE_NOOP("QObject", "Reason:The PRD is out of service")},
    {-135, QT_TRANSLATE_NOOP("QObject", "Reason:The DSP not support the data format")},
    {-136, QT_TRANSLATE_NOOP("QObject", "Reason:Can not open the file")},
    {-137, QT_TRANSLATE_NOOP("QObject", "Reason:The conference is not flexiable")},
    {-138, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid cache voice index")},
    {-139, QT_TRANSLATE_NOOP("QObject", "Reason:The conference is not flexiable")},
    {-140, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid listener index")},
    {-141, QT_TRANSLATE_NOOP("QObject", "Reason:Delete fail because of the cache voice is in use")},
    {-142, QT_TRANSLATE_NOOP("QObject", "Reason:The Channel is not exsit")},
    {-143, QT_TRANSLATE_NOOP("QObject", "Reason:The conference is not exist")},
    {-144, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid parameter")},
    {-145, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid parameter")},
    {-146, QT_TRANSLATE_NOOP("QObject", "Reason:The specified outgoing channel was occupied")},
    {-147, QT_TRANSLATE_NOOP("QObject", "Reason: State error")},
    {-197, QT_TRANSLATE_NOOP("QObject", "Reason:FXO on-hook/off-hook fail")},
    {-198, QT_TRANSLATE_NOOP("QObject", "Reasonv:FXO on-hook/off-hook success")},
    {-199, QT_TRANSLATE_NOOP("QObject", "Reason:FXO on-hook/off-hook error")},
    {-200, QT_TRANSLATE_NOOP("QObject", "Reason:Command conflicts with the state error")},
    {-201, QT_TRANSLATE_NOOP("QObject", "Reason:Unknown error")},
    {-202, QT_TRANSLATE_NOOP("QObject", "Reason:FXS channel is feeding")},
    {-203, QT_TRANSLATE_NOOP("QObject", "Reason:FXS channel is ringing")},
    {-204, QT_TRANSLATE_NOOP("QObject", "Reason:Current ring array was fulled")},
    {-205, QT_TRANSLATE_NOOP("QObject", "Reason: Set Link fail(from driver)")},
    {-206, QT_TRANSLATE_NOOP("QObject", "Reason: Set loopback fail(from driver)")},
    {-207, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid parameter")},
    {-234, QT_TRANSLATE_NOOP("QObject", "Reason: Start SIP-stack error")},
    {-236, QT_TRANSLATE_NOOP("QObject", "Reason: Resources busy")},
    {-237, QT_TRANSLATE_NOOP("QObject", "Reason: No Resources")},
    {-238, QT_TRANSLATE_NOOP("QObject", "Reason:Channel is not exsit")},
    {-239, QT_TRANSLATE_NOOP("QObject", "Reason: State error")},
    {-240, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid Parameter")},
    {-267, QT_TRANSLATE_NOOP("QObject", "Reason: Set SDH board reference clock source error")},
    {-268, QT_TRANSLATE_NOOP("QObject", "Reason: Set Low-Order-Path LOOPBACK parameter error")},
    {-269, QT_TRANSLATE_NOOP("QObject", "Reason: Set High-Order-Path LOOPBACK parameter error")},
    {-270, QT_TRANSLATE_NOOP("QObject", "Reason: Set High-Order-Path-Multiplex parameter error")},
    {-271, QT_TRANSLATE_NOOP("QObject", "Reason: Set Line-Multiplex parameter error")},
    {-272, QT_TRANSLATE_NOOP("QObject", "Reason: Set fiber interface parameter error")},
    {-289, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid netmask")},
    {-290, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid Ip address")},
    {-291, QT_TRANSLATE_NOOP("QObject", "Reason: The file is not exist")},
    {-292, QT_TRANSLATE_NOOP("QObject", "Reason:Device is busy")},
    {-293, QT_TRANSLATE_NOOP("QObject", "Reason: Network error")},
    {-294, QT_TRANSLATE_NOOP("QObject", "Reason: The use is not exist")},
    {-295, QT_TRANSLATE_NOOP("QObject", "Reason: Read FLASH fail")},
    {-296, QT_TRANSLATE_NOOP("QObject", "Reason: Write FLASH fail")},
    {-297, QT_TRANSLATE_NOOP("QObject", "Reason: The user is exist")},
    {-298, QT_TRANSLATE_NOOP("QObject", "Reason: The device module is not exist")},
    {-299, QT_TRANSLATE_NOOP("QObject", "Reason: Span type error")},
    {-300, QT_TRANSLATE_NOOP("QObject", "Reason:The specified reference clock source was not defined")},
    {-301, QT_TRANSLATE_NOOP("QObject", "Reason:No valid clock available in the specified reference clock source")},
    {-302, QT_TRANSLATE_NOOP("QObject", "Reason:One clock source was not defined in the clock priority table")},
    {-303, QT_TRANSLATE_NOOP("QObject", "Reason:One clock source was not unique in the clock priority table")},
    {-304, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid Parameter")},
    // The M3GC units' own refusals.
    {-320, QT_TRANSLATE_NOOP("QObject", "Reason: The M3GC unit does not exist")},
    {-321, QT_TRANSLATE_NOOP("QObject", "Reason: No 3G board at this address")},
    {-322, QT_TRANSLATE_NOOP("QObject", "Reason: The 3G board is already assigned to this M3GC unit")},
    {-323, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid M3GC request")},
    {-324, QT_TRANSLATE_NOOP("QObject", "Reason: The 3G board is not assigned to this M3GC unit")},
    {-347, QT_TRANSLATE_NOOP("QObject", "Reason:The channel is not recording")},
    {-348, QT_TRANSLATE_NOOP("QObject", "Reason:The channel is not playing")},
    {-351, QT_TRANSLATE_NOOP("QObject", "Reason:No available promptid in dsp")},
    {-353, QT_TRANSLATE_NOOP("QObject", "Reason:Too more files opened")},
    {-354, QT_TRANSLATE_NOOP("QObject", "Reason:File operation fail")},
    {-397, QT_TRANSLATE_NOOP("QObject", "Reason:The file handle is not belong to the APP")},
    {-398, QT_TRANSLATE_NOOP("QObject", "Reason:Bad channel state")},
    {-399, QT_TRANSLATE_NOOP("QObject", "Reason:The Channel is not exsit")},
    {-400, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid Parameter")},
    {-517, QT_TRANSLATE_NOOP("QObject", "Reason: The node's board debug flag (BrdsDbgFlag) is not enabled")},
    {-518, QT_TRANSLATE_NOOP("QObject", "Reason: The function is not support")},
    {-519, QT_TRANSLATE_NOOP("QObject", "Reason: Route table delete fail")},
    {-520, QT_TRANSLATE_NOOP("QObject", "Reason:Read file fail")},
    {-521, QT_TRANSLATE_NOOP("QObject", "Reason:File seek operation fail")},
    {-522, QT_TRANSLATE_NOOP("QObject", "Reason:Get file info fail")},
    {-523, QT_TRANSLATE_NOOP("QObject", "Reason: No idle buffer")},
    {-524, QT_TRANSLATE_NOOP("QObject", "Reason: Inner fatal error: Get module pointer fail")},
    {-525, QT_TRANSLATE_NOOP("QObject", "Reason: The configuration is exist")},
    {-526, QT_TRANSLATE_NOOP("QObject", "Reason: Upper entity config failed")},
    {-527, QT_TRANSLATE_NOOP("QObject", "Reason: Config fail")},
    {-528, QT_TRANSLATE_NOOP("QObject", "Reason: No idle d channel:Beyond the maximum number of the pri d channel")},
    {-529, QT_TRANSLATE_NOOP("QObject", "Reason: Write configuration files fail")},
    {-530, QT_TRANSLATE_NOOP("QObject", "Reason:state error")},
    {-531, QT_TRANSLATE_NOOP("QObject", "Reason: The PRD is exist")},
    {-532, QT_TRANSLATE_NOOP("QObject", "Reason: The PRD is not exist")},
    {-533, QT_TRANSLATE_NOOP("QObject", "Reason: The node is not exist")},
    {-534, QT_TRANSLATE_NOOP("QObject", "Reason: The node is exist")},
    {-535, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid span type")},
    {-536, QT_TRANSLATE_NOOP("QObject", "Reason: Network error")},
    {-537, QT_TRANSLATE_NOOP("QObject", "Reason: Device busy")},
    {-538, QT_TRANSLATE_NOOP("QObject", "Reason: The D-channel is not exist")},
    {-539, QT_TRANSLATE_NOOP("QObject", "Reason: Channel was in active state")},
    {-540, QT_TRANSLATE_NOOP("QObject", "Reason: The D-channel is exist")},
    {-541, QT_TRANSLATE_NOOP("QObject", "Reason: Span is not exist")},
    {-542, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid board type")},
    {-543, QT_TRANSLATE_NOOP("QObject", "eason: Route table is full")},
    {-544, QT_TRANSLATE_NOOP("QObject", "Reason: The file is not exist")},
    {-545, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid PRD number")},
    {-546, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid port number")},
    {-547, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid netmask")},
    {-548, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid Ip address")},
    {-549, QT_TRANSLATE_NOOP("QObject", "Reason: Read FLASH fail")},
    {-550, QT_TRANSLATE_NOOP("QObject", "Reason: Write FLASH fail")},
    {-551, QT_TRANSLATE_NOOP("QObject", "Reason: The user is not exsit")},
    {-552, QT_TRANSLATE_NOOP("QObject", "Reason: The user is exist")},
    {-553, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid reference clock sources")},
    {-556, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid other parameter")},
    {-557, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid module number")},
    {-558, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid span number")},
    {-559, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid board number")},
    {-560, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid node number")},
    // What Telvord makes of the MC's -301 and -237.
    {-3584, QT_TRANSLATE_NOOP("QObject", "Reason:No valid clock available in the specified reference clock source")},
    {-3583, QT_TRANSLATE_NOOP("QObject", "Reason: No Resources")},
    {-1016, QT_TRANSLATE_NOOP("QObject", "Reason: Start receive fax fail")},
    {-1017, QT_TRANSLATE_NOOP("QObject", "Reason: Authorization fail")},
    {-1018, QT_TRANSLATE_NOOP("QObject", "Reason: Dialogic IPM channel operation fail")},
    {-1019, QT_TRANSLATE_NOOP("QObject", "Reason: Start send fax fail")},
    {-1020, QT_TRANSLATE_NOOP("QObject", "Reason: Initialization state error")},
    {-1021, QT_TRANSLATE_NOOP("QObject", "Reason: Can not open the file")},
    {-1022, QT_TRANSLATE_NOOP("QObject", "Reason: Invalid channel number")},
    {-1023, QT_TRANSLATE_NOOP("QObject", "Reason:channel is busy")},
    {-1024, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid Parameter")},
    // Telvord's own codes, with the library's words.
    {-4096, QT_TRANSLATE_NOOP("QObject", "Reason: time out.")},
    {-4095, QT_TRANSLATE_NOOP("QObject", "Reason: LinkLost.")},
    {-4094, QT_TRANSLATE_NOOP("QObject", "Reason: no SN")},
    {-4093, QT_TRANSLATE_NOOP("QObject", "Reason: mc com send queue is full")},
    {-4092, QT_TRANSLATE_NOOP("QObject", "Reason: not support")},
    {-1270, QT_TRANSLATE_NOOP("QObject", "Reason: Transaction Error")},
    {-1271, QT_TRANSLATE_NOOP("QObject", "Reason: No gateway was setted")},
    {-1272, QT_TRANSLATE_NOOP("QObject", "Reason: Device not initialized")},
    {-1273, QT_TRANSLATE_NOOP("QObject", "Reason: Underlying device return error")},
    {-1274, QT_TRANSLATE_NOOP("QObject", "Reason: Get SESSION info fail")},
    {-1275, QT_TRANSLATE_NOOP("QObject", "Reason: State error")},
    {-1277, QT_TRANSLATE_NOOP("QObject", "Reason: Set VOX attribute fail")},
    {-1278, QT_TRANSLATE_NOOP("QObject", "Reason: Set fax attribute fail")},
    {-1279, QT_TRANSLATE_NOOP("QObject", "Reason: Set TOS fail")},
    {-1280, QT_TRANSLATE_NOOP("QObject", "Reason:Invalid Parameter")},
    {-31744, QT_TRANSLATE_NOOP("QObject", "Reason: Byte order conversion error")},
    {-32000, QT_TRANSLATE_NOOP("QObject", "Reason:Unknown Msg Type")},
    {-32256, QT_TRANSLATE_NOOP("QObject", "Reason:Out of service")},
    {-32508, QT_TRANSLATE_NOOP("QObject", "Reason: The module is not exist")},
    {-32509, QT_TRANSLATE_NOOP("QObject", "Reason: Error module number")},
    {-32512, QT_TRANSLATE_NOOP("QObject", "Reason: A client has been connected to the server, and the server does not allow multiple client connections with the same type.")},
    {-32768, QT_TRANSLATE_NOOP("QObject", "Reason: Unknown error")},
};

// The row of a code, by its low 16 bits as the MC sends them; null when none.
const ReasonRow *RowOf(int code)
{
    // Folds the signed and the unsigned form of a 16-bit result into one key: -1 and 65535 both
    // give the bits ffff and so find the row for -1. In the same way 65236 finds the row for -300.
    // Higher bits are dropped, so a caller must first pick out the codes whose full value has a
    // meaning of its own.
    const int16_t key = static_cast<int16_t>(static_cast<uint16_t>(code & 0xffff));
    // A linear scan, because the rows are not in numeric order: -3584 and -3583 stand between -560
    // and -1016. A binary search would need the table sorted first. The first match wins, so a
    // second row for a code already listed would not be reached.
    const auto it = std::find_if(std::begin(kReasons), std::end(kReasons), [key](const ReasonRow &r) { return r.code == key; });
    // Null is an ordinary answer here, as for -2 or -554, and callers test for it before using the
    // row. A non-null result points into the constant table and stays valid for the life of the
    // program.
    return it == std::end(kReasons) ? nullptr : &*it;
}

// The MC's result is 16 bits wide and Telvord's own codes all have rows: a
// code of that width without a row is an MC result no table names.
bool IsMcResult(int code) { return code >= INT16_MIN && code <= INT16_MAX; }

// Kept as untranslated source because two functions need it: errorText translates it and fills in
// the markers, and bareErrorText checks its lead. The macro just marks the literal for
// translation; the lookup happens at run time. Translations must keep both %1 and %2, the decimal
// and the hex form of the code.
const char kMcRefused[] = QT_TRANSLATE_NOOP("QObject", "Reason: Refused by the MC with result %1 (0x%2)");
// It has no marker to fill, since the code tells nothing beyond the fact that the request was not
// made. The text must go on starting with a "Reason:" lead, because bareErrorText assumes one for
// this code without looking at the string.
const char kNotAsked[] =
    QT_TRANSLATE_NOOP("QObject", "Reason: not asked, as the MC had not answered an earlier request.");
}  // namespace

// Turns a code into a full sentence, trying the most specific source first: the three codes
// handled by name, then the table, then the general text for 16-bit results, then the unknown-code
// text. The returned reference is to one string per thread that the next call on that thread
// overwrites. Take a copy before asking for a second text; two references held side by side would
// both show the later one.
const QString &errorText(int code)
{
    // Per thread, so worker threads never see another caller's text.
    thread_local QString text;
    // The codes handled by name are compared in full before RowOf is asked. RowOf looks at the low
    // 16 bits alone, so with the order reversed a wider code could pick up the text of an
    // unrelated row.
    if (code == RuvNetworkChanges::kChangedSinceRead) {
        text = QCoreApplication::translate("QObject",
                                           "Reason: %1 changed since this window read it (removed, replaced, a board "
                                           "gone or added, or the link lost); nothing was sent. Read it again first")
                   .arg(RuvNetworkChanges::refused().text());
    } else if (code == RuvNetworkChanges::kGone) {
        // The code does not say which item is meant. The name comes from refused() at the moment
        // the text is built, so the same code can give different sentences, and the text should be
        // asked for while the refusal is still the current one.
        text = QCoreApplication::translate("QObject", "Reason: %1 is no longer in the MC's list; nothing was sent")
                   .arg(RuvNetworkChanges::refused().text());
    } else if (code == kErrNotAsked) {
        // Translated on each call rather than stored once, so a translator installed later takes
        // effect with the next call. The same holds for the other branches.
        text = QCoreApplication::translate("QObject", kNotAsked);
    } else if (const ReasonRow *row = RowOf(code)) {
        // The context "QObject" has to match the one given in the table's macros, or the lookup
        // finds nothing and the English source is returned. A row's text goes out as it stands,
        // with no markers filled in.
        text = QCoreApplication::translate("QObject", row->text);
    } else if (IsMcResult(code)) {
        // Reached just for codes that fit 16 bits and have no row. For example, -554 has none, so
        // the text ends in "result -554 (0xfdd6)". The first arg call fills %1 and the second %2,
        // so their order matters. The cast to quint16 keeps the hex form to the 16 bits of the
        // result, where a sign-extended int would carry extra leading digits. A code such as 70000
        // is too wide for this branch and is shown as 0X11170 by the next one.
        text = QCoreApplication::translate("QObject", kMcRefused)
                   .arg(code)
                   .arg(QString::number(static_cast<quint16>(code), 16));
    } else {
        // The code's own 32 bits, so -1 reads ffffffff.
        text = QCoreApplication::translate("QObject",
                                           "Unknown error code[0X%1] please communication with varko corporation")
                   .arg(QString::number(static_cast<quint32>(code), 16));
    }
    // Each branch above has assigned the string anew, so nothing of an earlier call's text is left
    // in it.
    return text;
}

// Like errorText, but for a request addressed to one node: a failure is put down to the node's
// removal when the host reports it removed. The reference may be to this function's own string or
// to the one of errorText, so it follows the same rule: copy it before the next call on this
// thread.
const QString &nodeErrorText(unsigned char node, int code)
{
    // Telvord's own codes (the link lost, a time-out) and a call not made
    // say more than the node list.
    const bool ownCode = (code >= -4096 && code <= -4092) || code == kErrNotAsked;
    // Null is allowed for and means that nothing is known about removed nodes; the plain reason is
    // then used.
    const RuvConsoleHost *host = consoleHost();
    // The host is consulted last, after the null test and only for a failure that the node's
    // removal could explain. Success stays success even for a removed node, and -4096 still reads
    // as a time-out. With the node removed, -1 becomes the removal text instead of the general
    // refusal. The range in ownCode does not take in -3584 and -3583, so those two give way to the
    // removal text as well.
    if (code == 0 || ownCode || !host || !host->nodeRemoved(node))
        return errorText(code);
    // A string apart from the one in errorText, so building the removal text leaves a reference
    // obtained earlier from errorText unchanged.
    thread_local QString text;
    // The node goes in as a number, not as a character: node 5 reads "Node 5". The original code
    // is not part of this text, so a caller that wants it shown or logged must keep it.
    text = QCoreApplication::translate("QObject", "Reason: Node %1 is no longer in the MC's node list: it was removed")
               .arg(node);
    // Valid until this function builds another removal text on the same thread, or the thread
    // ends.
    return text;
}

// Gives the closing text of a transfer. Both codes tested below have "Network error" rows, which
// would mislead an operator who had just pressed cancel. The flag alone is not enough: a transfer
// that was cancelled but ended with 0 still reads as success, and one that failed with -549 still
// reports the FLASH read failure.
const QString &transferEndText(int result, bool cancelled)
{
    // The MC's -293 as Telvord passes it on, or as the MC sent it.
    if (cancelled && (result == -536 || result == -293)) {
        // Has static lifetime per thread, which is what allows a reference to it to be returned
        // from inside this block.
        thread_local QString text;
        // Keeps the "Reason:" lead of the other texts, so callers can show either result in the
        // same way.
        text = QCoreApplication::translate("QObject", "Reason: Cancelled by the operator");
        // The cancelled text replaces the network error entirely; the result code is not mentioned
        // in it.
        return text;
    }
    // Without the cancelled flag, -536 and -293 are treated as real network errors and get their
    // table text.
    return errorText(result);
}

// Builds the full text first and then cuts off the lead, so the wording cannot drift from that of
// errorText. The English source decides whether there is a lead to cut, since a translated lead
// could not be recognised by its spelling; the translated text then decides where to cut. It
// returns by value, so unlike errorText the result survives later calls.
QString bareErrorText(int code)
{
    // Refers to the per-thread string, so errorText must not be called again in this function
    // before the result has been built.
    const QString &text = errorText(code);
    // These are the codes errorText handles by name ahead of the table. The two lists must agree:
    // a code added there and not here would have its lead judged by a row, or by a fallback, that
    // did not supply its text.
    const bool own =
        code == RuvNetworkChanges::kChangedSinceRead || code == RuvNetworkChanges::kGone || code == kErrNotAsked;
    // Skipping the lookup for these codes mirrors the order in errorText, so a chance match on the
    // low 16 bits cannot bring in an unrelated row.
    const ReasonRow *row = own ? nullptr : RowOf(code);
    // Picks the English source in the same order as errorText. The bare "Reason:" stands in for
    // the three special texts, which all open with it; just the lead is examined, so the rest is
    // not needed. Null marks the unknown-code text, which has no lead.
    const char *source = own ? "Reason:" : row ? row->text : IsMcResult(code) ? kMcRefused : nullptr;
    // The operators' leads, odd spellings too ("eason:", "Reasonv:").
    static const QRegularExpression lead(QStringLiteral("^\\s*R?easonv?:"));
    // Without a lead the whole text is returned. That is the case for 70000, whose text would
    // otherwise be searched for a colon that does not belong to a lead. It also covers a future
    // row written without "Reason:".
    if (!source || !lead.match(QLatin1String(source)).hasMatch())
        return text;
    // The lead ends at the first colon of the text as translated (full-width in Chinese).
    const int colon = text.indexOf(QRegularExpression(QStringLiteral("[:\\x{FF1A}]")));
    // Cuts after the first colon alone, so later ones survive: -528 gives "No idle d
    // channel:Beyond the maximum number of the pri d channel". Trimming evens out rows with and
    // without a space after the lead, so -14 and -94 both give "Unknown file format". A
    // translation with no colon is returned whole; one that has a colon must have its first
    // directly after the lead, or part of the message is lost.
    return colon < 0 ? text : text.mid(colon + 1).trimmed();
}
