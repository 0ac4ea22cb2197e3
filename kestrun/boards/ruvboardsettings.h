// The two settings every general tab sends for its board: the SNTP server
// with its interval, and the address of the board's second network port
// (with the optional in-use check by ping). The tabs hand in their own
// finished texts.
#ifndef KESTRUN_RUVBOARDSETTINGS_H
#define KESTRUN_RUVBOARDSETTINGS_H

#include <QString>

#include <cstdint>

class RuvBoardSettings {
public:
    struct Board {
        int node;
        int brd;
        int type;
    };
    struct SecondPortTexts {
        QString invalidAddress;
        QString invalidNetmask;
        QString addressInUse;
        QString success;
    };

    // Checks the address, sends, and shows the outcome box; true on success.
    static bool setSntp(const Board &board, const QString &server, uint32_t interval, const QString &invalidAddress,
                        const QString &failure, const QString &success);
    // Checks address and netmask; when forced, an address that answers a
    // ping and is not the port's present one is refused. A refusal by the
    // MC shows its reason alone.
    static bool setSecondPort(const Board &board, const QString &ip, const QString &mask, bool forced,
                              const SecondPortTexts &texts);
};

#endif
