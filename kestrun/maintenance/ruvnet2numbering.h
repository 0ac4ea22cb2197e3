// Hands out Net2 addresses from a start address by a step, keeping each
// inside the host range of the start's subnet: never its network or
// broadcast address, never past its end.
#ifndef KESTRUN_MAINTENANCE_RUVNET2NUMBERING_H
#define KESTRUN_MAINTENANCE_RUVNET2NUMBERING_H

#include <QString>

#include <cstdint>
#include <optional>

class RuvNet2Numbering {
public:
    enum class Outcome { Address, NoNetmask, Exhausted };
    struct Taken {
        Outcome outcome;
        QString address;  // set for Address
    };

    // start must pass isValidIpAddress; step is 0, 1 or 2.
    RuvNet2Numbering(const QString &start, int step);

    // The next address for a row that will hold netmask, which must be a
    // dotted mask of contiguous ones.
    Taken take(const QString &netmask);

private:
    uint32_t start_;
    uint64_t next_;  // above 0xFFFFFFFF: past the last address
    int step_;
};

#endif
