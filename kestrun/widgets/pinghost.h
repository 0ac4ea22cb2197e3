// One ICMP echo from the console's own machine, to find out whether an
// IPv4 address is already in use before a board is given it.
#ifndef KESTRUN_PINGHOST_H
#define KESTRUN_PINGHOST_H

#include <cstdint>
#include <functional>

// 0 when an echo reply from host came back within one second, -1 on every
// failure or time-out (also when no ICMP socket can be opened). host is a
// dotted IPv4 address or a host name. Blocks for up to about two seconds.
int pingHost(const char *host);

// Writes type 8, code 0, checksum 0, identifier and sequence 0 and fills
// bytes 12 .. size - 1 with 'E'. size is at least 12.
void fillEchoRequest(char *buffer, int size);

// The Internet checksum (RFC 1071) over length bytes read as 16-bit words
// in host order; an odd last byte is added as it is.
unsigned short icmpChecksum(const unsigned short *data, int length);

// What counts as the answer to our request.
struct EchoReplyWant {
    uint32_t from = 0;        // destination address, network order
    uint16_t identifier = 0;  // as written into the request (host order)
    uint16_t sequence = 0;
    bool ipHeader = true;     // raw sockets deliver the IP header, datagram ICMP sockets do not
};

// True when the datagram received from sender (network order) is an echo
// reply (type 0, code 0) from the destination with our identifier and
// sequence. The IP header's length is read from the header.
bool isEchoReplyFor(const unsigned char *datagram, int length, uint32_t sender, const EchoReplyWant &want);

// The pinger the pages use: pingHost unless a test replaced it.
using Pinger = std::function<int(const char *host)>;
void setPinger(Pinger pinger);  // an empty pinger restores pingHost
int pingWithPinger(const char *host);

#endif
