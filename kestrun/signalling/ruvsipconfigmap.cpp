/*
 * Converts a SIP_CONFIG to the three per-tab records and back by copying the byte ranges of one
 * table, and builds the default records. split and compose walk that table in opposite directions,
 * so it alone decides which tab holds which bytes. No state is kept: each call zeroes a record of
 * its own, fills it and returns it by value.
 */
#include "ruvsipconfigmap.h"

#include <cstring>
#include <initializer_list>

namespace {

using P = RuvSipConfigMap::Part;

constexpr const char *kAnyAddress = "0.0.0.0";

void setAddr(SIP_ADDR &addr, uint16_t port)
{
    addr.port = port;
    std::strcpy(addr.ip, kAnyAddress);
}

// Timer leaves the switch so that the last return serves it and still gives the function a value
// on every path.
unsigned char *partBytes(RuvSipConfigMap::Parts &parts, P part)
{
    switch (part) {
    case P::Transport: return reinterpret_cast<unsigned char *>(&parts.transport);
    case P::DnsProxy: return reinterpret_cast<unsigned char *>(&parts.dnsProxy);
    case P::Timer: break;
    }
    return reinterpret_cast<unsigned char *>(&parts.timer);
}

}  // namespace

// A SIP_CONFIG member without a row here would be dropped by split and come out of compose as
// zero. The timer row has part offset 0 because that part is the whole SIP_TIMER_CFG, not a member
// of a larger record.
const RuvSipConfigMap::Slice RuvSipConfigMap::kSlices[7] = {
    {offsetof(SIP_CONFIG, udp), sizeof(SIP_ADDR), P::Transport, offsetof(TRANSPORTOPTIONS, udp)},
    {offsetof(SIP_CONFIG, proxy), sizeof(SIP_PROXY_CFG), P::DnsProxy, offsetof(DNSPROXYCONFIGINFO, proxy)},
    {offsetof(SIP_CONFIG, tcp), sizeof(SIP_TCP_CFG), P::Transport, offsetof(TRANSPORTOPTIONS, tcp)},
    {offsetof(SIP_CONFIG, tls), sizeof(SIP_TLS_CFG), P::Transport, offsetof(TRANSPORTOPTIONS, tls)},
    {offsetof(SIP_CONFIG, timer), sizeof(SIP_TIMER_CFG), P::Timer, 0},
    {offsetof(SIP_CONFIG, ack), sizeof(SIP_ACK_CFG), P::Transport, offsetof(TRANSPORTOPTIONS, ack)},
    {offsetof(SIP_CONFIG, dns), sizeof(SIP_DNS_CFG), P::DnsProxy, offsetof(DNSPROXYCONFIGINFO, dns)},
};

RuvSipConfigMap::Parts RuvSipConfigMap::split(const SIP_CONFIG &config)
{
    Parts parts;
    std::memset(&parts, 0, sizeof(parts));
    const auto *from = reinterpret_cast<const unsigned char *>(&config);
    for (const Slice &s : kSlices)
        std::memcpy(partBytes(parts, s.part) + s.partOffset, from + s.configOffset, s.size);
    return parts;
}

SIP_CONFIG RuvSipConfigMap::compose(const Parts &parts)
{
    SIP_CONFIG config;
    std::memset(&config, 0, sizeof(config));
    auto *to = reinterpret_cast<unsigned char *>(&config);
    // partBytes takes a non-const reference, so the slices are read from a copy.
    Parts source = parts;
    for (const Slice &s : kSlices)
        std::memcpy(to + s.configOffset, partBytes(source, s.part) + s.partOffset, s.size);
    return config;
}

SIP_CONFIG RuvSipConfigMap::defaultConfig(const SIP_TIMER_CFG &timers)
{
    SIP_CONFIG c;
    // Zeroing first is what leaves the switches, the transport choices and the unused text bytes
    // at 0; the lines below set just the ports, addresses and timers.
    std::memset(&c, 0, sizeof(c));
    setAddr(c.udp, 5060);
    c.proxy.Port = 5060;
    std::strcpy(c.proxy.Ip, kAnyAddress);
    c.tcp.Port = 5060;
    std::strcpy(c.tcp.Ip, kAnyAddress);
    for (SIP_ADDR &remote : c.tcp.remote_addr)
        setAddr(remote, 5060);
    c.tls.Port = 5061;
    std::strcpy(c.tls.Ip, kAnyAddress);
    c.timer = timers;
    for (SIP_DNS_SERVER *server : {&c.dns.DNS1, &c.dns.DNS2, &c.dns.DNS3}) {
        std::strcpy(server->ip, kAnyAddress);
        server->port = 53;
    }
    return c;
}

SIPEXTCONFIGINFO RuvSipConfigMap::defaultExtConfig()
{
    SIPEXTCONFIGINFO e;
    std::memset(&e, 0, sizeof(e));
    e.WSConfig.port = 5062;
    std::strcpy(e.WSConfig.ip, kAnyAddress);
    e.WSSConfig.port = 5063;
    std::strcpy(e.WSSConfig.ip, kAnyAddress);
    return e;
}
