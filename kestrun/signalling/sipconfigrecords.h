// The records the SIP stack page and its sub-tabs pass between them. The
// transport and DNS/proxy records are byte-for-byte slices of SIP_CONFIG;
// the extended record is Telvord's SIP_CONFIG_EX as it is.
#ifndef KESTRUN_SIPCONFIGRECORDS_H
#define KESTRUN_SIPCONFIGRECORDS_H

#include <cstdint>

#include "telvord.h"

// Every address, host name and mask field holds 31 characters and a zero.
constexpr int kSipFieldMaxChars = OAM_SIP_TEXT_SIZE - 1;

#pragma pack(push, 1)
// The udp, tcp, tls and ack parts of SIP_CONFIG, in this order (247 bytes).
struct TRANSPORTOPTIONS {
    SIP_ADDR udp;
    SIP_TCP_CFG tcp;
    SIP_TLS_CFG tls;
    SIP_ACK_CFG ack;
};

// The dns part of SIP_CONFIG followed by its proxy part (240 bytes).
struct DNSPROXYCONFIGINFO {
    SIP_DNS_CFG dns;
    SIP_PROXY_CFG proxy;
};

// The addresses a SIP board owns, gathered at every refresh of the page.
struct SIPBRDIPSET {
    char boardIp[OAM_SIP_TEXT_SIZE];  // derived from the node's address
    char net2Ip[OAM_SIP_TEXT_SIZE];   // the board's second network port
    char net1Ip[OAM_SIP_TEXT_SIZE];   // how the MC reaches its first port
    int32_t net1Port;
    char net2Mask[OAM_SIP_TEXT_SIZE];
};
#pragma pack(pop)

using SIPEXTCONFIGINFO = SIP_CONFIG_EX;

static_assert(sizeof(TRANSPORTOPTIONS) == 247, "TRANSPORTOPTIONS is 247 bytes");
static_assert(sizeof(DNSPROXYCONFIGINFO) == 240, "DNSPROXYCONFIGINFO is 240 bytes");
static_assert(sizeof(SIPEXTCONFIGINFO) == 72, "SIPEXTCONFIGINFO is 72 bytes");
static_assert(sizeof(SIP_TIMER_CFG) == 44, "eleven timers");

#endif
