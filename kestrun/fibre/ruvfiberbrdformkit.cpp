/*
 * Holds the code lists the fibre forms put in their combo boxes and converts trail traces between
 * text and record fields. A list function builds its list on the first call and hands out the same
 * one from then on; an item pairs a code with an untranslated English text. codeCombo() gives such
 * a list to a new box together with kContext, the context its texts are translated in. The trace
 * helpers work on fields of OAM_OPT_TRACE_SIZE bytes, which need not end in a zero byte.
 */
#include "ruvfiberbrdformkit.h"

#include <cstring>

#include <telvord.h>

#include "ruv.h"

namespace RuvFiberBrdForms {

const Items &detectorTypes()
{
    // QT_TRANSLATE_NOOP only marks a text for translation and yields the English literal. Its
    // context has to stay equal to kContext, or the lookup would miss the translation.
    static const Items items = {{0, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(0)Accumulate All BIP errors")},
                                {1, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(1)Accumulate One More BIP errors")}};
    return items;
}

const Items &c2Labels()
{
    // The codes have gaps, so a position in this list is not a code: position 5 holds code 18 and
    // position 9 holds code 254.
    static const Items items = {
        {0, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(0)Unequipped Or Supervisory-Unequipped")},
        {1, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(1)Equipped-Non-Specific")},
        {2, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(2)TUG Structure")},
        {3, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(3)Locked TU-n")},
        {4, QT_TRANSLATE_NOOP("RuvFiberBrdForms",
                              "(4)Asynchronous mapping of 34.368 kbit/s or 44.736 /kbit/s into the Container-3")},
        {18, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(18)Asynchronous mapping of 139.264 kbit/s into the Container-4")},
        {19, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(19)ATM mapping")},
        {20, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(20)MAN (DQDB) mapping")},
        {21, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(21)FDDI mapping")},
        {254, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(254)Test Signal 0.181 specific mapping")},
        {255, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(255)VC-AIS")}};
    return items;
}

const Items &lineTypes()
{
    static const Items items = {{0, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "[STM-0]AU3-VC-3")},
                                {1, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "[STM-1]3*AU3-VC-3")},
                                {2, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "[STM-1]AU4-VC-4")}};
    return items;
}

const Items &lowOrderMappingTypes()
{
    // Position and code are crossed here: position 0 carries code 1 and position 1 carries code 0.
    static const Items items = {{1, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "VC-3 --> C-12")},
                                {0, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "VC-4 --> C-12")}};
    return items;
}

const Items &v5Labels()
{
    static const Items items = {
        {0, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(0)Unequipped or supervisory-unequipped")},
        {1, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(1)Equipped -non-specific")},
        {2, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(2)Asynchronous")},
        {3, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(3)Bit synchronous")},
        {4, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(4)Byte synchronous")},
        {5, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(5)Reserved for future use")},
        {6, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(6)Test signal 0.181 specific mapping")},
        {7, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "(7)VC-AIS")}};
    return items;
}

const Items &frameTypes()
{
    static const Items items = {{0, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "CAS No CRC")},
                                {1, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "CCS No CRC")},
                                {2, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "Unframed")},
                                {3, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "CAS With CRC")},
                                {4, QT_TRANSLATE_NOOP("RuvFiberBrdForms", "CCS With CRC")}};
    return items;
}

RuvCodeCombo *codeCombo(QWidget *parent, const Items &items, int code)
{
    auto *box = new RuvCodeCombo(parent);
    // The list goes in first, so that selectCode() has items to choose from.
    box->setSourceItems(kContext, items);
    box->selectCode(code);
    return box;
}

QString traceText(const char *field) { return fromConsoleField(field, OAM_OPT_TRACE_SIZE); }

void putTrace(char *field, const QString &text)
{
    // One byte more than the field for the terminator, which is left out.
    char terminated[OAM_OPT_TRACE_SIZE + 1];
    // A text of 16 single-byte characters fills a 16-byte field, and its terminator falls in the
    // extra byte that the copy below drops. The buffer starts uninitialised and the whole field is
    // copied, so the zeros after a shorter text have to come from copyToField().
    copyToField(terminated, sizeof terminated, text);
    std::memcpy(field, terminated, OAM_OPT_TRACE_SIZE);
}

}  // namespace RuvFiberBrdForms
