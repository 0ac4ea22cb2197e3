// The requests that change what the stand-in MC or a node of it holds, or
// start a change at a node (a transfer, a reset, a test message): settings,
// adds and deletes, state changes, circuit maintenance, firmware. Reads,
// pings, logins and statistics are not among them. One table, for whoever
// needs to tell a client's writes from its reads (the console's tests).
#pragma once

#include <cstdint>
#include <span>

namespace mcsim {

struct WriteRequest {
    uint16_t mt;
    const char *name;
    // For a type that carries reads too: true when this body writes (the
    // body after the header). Null: every request of the type writes.
    bool (*writes)(std::span<const uint8_t> body) = nullptr;
};

// Every request type that writes, once each.
std::span<const WriteRequest> WriteRequests();

// The entry of type mt, or null when no request of that type writes.
const WriteRequest *WriteRequestOf(uint16_t mt);

// Does this request (its type and its body after the header) change state?
bool IsWrite(uint16_t mt, std::span<const uint8_t> body);

}  // namespace mcsim
