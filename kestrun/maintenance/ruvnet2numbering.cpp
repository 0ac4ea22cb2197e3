#include "ruvnet2numbering.h"

#include <QStringList>

#include "ruv.h"

RuvNet2Numbering::RuvNet2Numbering(const QString &start, int step)
    : start_(parseAddress(start).value_or(0)), next_(start_), step_(step < 0 ? 0 : step)
{
}

std::optional<uint32_t> RuvNet2Numbering::parseAddress(const QString &text)
{
    if (!isValidIpAddress(text))
        return std::nullopt;
    uint32_t value = 0;
    for (const QString &part : text.split(QLatin1Char('.')))
        value = value << 8 | part.toUInt();
    return value;
}

std::optional<uint32_t> RuvNet2Numbering::parseNetmask(const QString &text)
{
    const std::optional<uint32_t> mask = parseAddress(text);
    // Contiguous ones from the top: the inverted mask plus one is a power of two.
    if (!mask)
        return std::nullopt;
    const uint32_t hosts = ~*mask;
    if ((hosts & (hosts + 1u)) != 0)
        return std::nullopt;
    return mask;
}

QString RuvNet2Numbering::addressText(uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg(address >> 16 & 0xFF)
        .arg(address >> 8 & 0xFF)
        .arg(address & 0xFF);
}

RuvNet2Numbering::Taken RuvNet2Numbering::take(const QString &netmask)
{
    const std::optional<uint32_t> mask = parseNetmask(netmask);
    if (!mask)
        return {Outcome::NoNetmask, {}};
    const uint64_t network = start_ & *mask;
    const uint64_t broadcast = network | ~*mask;
    // Network and broadcast addresses are stepped over; a step of 0 cannot leave them.
    while (step_ > 0 && (next_ == network || next_ == broadcast))
        next_ += static_cast<uint64_t>(step_);
    if (next_ <= network || next_ >= broadcast)
        return {Outcome::Exhausted, {}};
    const uint32_t address = static_cast<uint32_t>(next_);
    next_ += static_cast<uint64_t>(step_);
    return {Outcome::Address, addressText(address)};
}
