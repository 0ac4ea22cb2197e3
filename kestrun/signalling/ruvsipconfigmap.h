// How SIP_CONFIG is split among the SIP stack page's sub-tabs and composed
// again: one table of byte-for-byte slices, so a read followed by a write
// gives the board back exactly what it sent. Also the default records the
// "Default" button writes.
#ifndef KESTRUN_RUVSIPCONFIGMAP_H
#define KESTRUN_RUVSIPCONFIGMAP_H

#include <cstddef>

#include "sipconfigrecords.h"

class RuvSipConfigMap {
public:
    // The page-side records one SIP_CONFIG maps onto.
    struct Parts {
        TRANSPORTOPTIONS transport;
        DNSPROXYCONFIGINFO dnsProxy;
        SIP_TIMER_CFG timer;
    };

    enum class Part { Transport, DnsProxy, Timer };
    struct Slice {
        std::size_t configOffset;
        std::size_t size;
        Part part;
        std::size_t partOffset;
    };
    // The slices in the order they lie in SIP_CONFIG; together they cover it.
    static const Slice kSlices[7];

    static Parts split(const SIP_CONFIG &config);
    static SIP_CONFIG compose(const Parts &parts);

    // The configuration "Default" writes: ports 5060 (UDP, TCP, proxy, the
    // four remotes), 5061 (TLS), 53 (DNS), every address "0.0.0.0", all
    // switches off and the given timers.
    static SIP_CONFIG defaultConfig(const SIP_TIMER_CFG &timers);
    // WS on port 5062, WSS on 5063, both off at "0.0.0.0", no traces.
    static SIPEXTCONFIGINFO defaultExtConfig();
};

#endif
