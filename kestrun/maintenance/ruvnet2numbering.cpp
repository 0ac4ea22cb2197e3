#include "ruvnet2numbering.h"

#include <QHostAddress>

#include "ruv.h"

namespace {

// The console's own rule for a dotted address (no leading zeros), then Qt's reading.
std::optional<uint32_t> parseAddress(const QString &text)
{
    if (!isValidIpAddress(text))
        return std::nullopt;
    return QHostAddress(text).toIPv4Address();
}

std::optional<uint32_t> parseNetmask(const QString &text)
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

}  // namespace

RuvNet2Numbering::RuvNet2Numbering(const QString &start, int step)
    : start_(parseAddress(start).value_or(0)), next_(start_), step_(step < 0 ? 0 : step)
{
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
    const auto address = static_cast<uint32_t>(next_);
    next_ += static_cast<uint64_t>(step_);
    return {Outcome::Address, QHostAddress(address).toString()};
}
