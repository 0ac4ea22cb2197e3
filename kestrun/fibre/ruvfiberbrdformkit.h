// What the fibre pages' forms share: the code lists of their boxes (each
// item carries its code), check-box rows that stand for the bits of one
// byte, and the 16-byte trail traces of the records.
#ifndef KESTRUN_RUVFIBERBRDFORMKIT_H
#define KESTRUN_RUVFIBERBRDFORMKIT_H

#include <QCheckBox>
#include <QString>
#include <QVector>

#include <array>
#include <cstddef>
#include <cstdint>

#include "widgets/ruvcodecombo.h"

namespace RuvFiberBrdForms {

using Items = QVector<RuvCodeCombo::SourceItem>;

// The translation context of the lists.
constexpr const char *kContext = "RuvFiberBrdForms";

// "(0)Accumulate All BIP errors" and "(1)Accumulate One More BIP errors".
const Items &detectorTypes();
// The C2 signal labels by their codes.
const Items &c2Labels();
// The line multiplex types by LineType.
const Items &lineTypes();
// A low-order path's mapping by LoType: VC-3 (1) listed before VC-4 (0).
const Items &lowOrderMappingTypes();
// The V5 signal labels 0 to 7.
const Items &v5Labels();
// The frame types 0 to 4 of the span a low-order path carries.
const Items &frameTypes();

// A box filled with a list, showing the item of code.
RuvCodeCombo *codeCombo(QWidget *parent, const Items &items, int code);

// Check box i stands for bit i of the byte.
template <std::size_t N>
uint8_t bitsOf(const std::array<QCheckBox *, N> &checks)
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (checks[i]->isChecked())
            bits |= 1u << i;
    return static_cast<uint8_t>(bits);
}

template <std::size_t N>
void showBits(const std::array<QCheckBox *, N> &checks, unsigned bits)
{
    for (std::size_t i = 0; i < N; ++i)
        checks[i]->setChecked((bits >> i) & 1u);
}

// A received or configured trace: the field up to its first zero byte.
QString traceText(const char *field);
// Into a trace field: zero-padded, no terminator when the text fills it.
void putTrace(char *field, const QString &text);

}  // namespace RuvFiberBrdForms

#endif
