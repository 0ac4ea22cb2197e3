// Components reset in the last 20 seconds, so dialogs can show them as
// resetting rather than failed.
#ifndef KESTRUN_RUVRESETBOARDCONTEXT_H
#define KESTRUN_RUVRESETBOARDCONTEXT_H

#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "signallingboards.h"

class QTimer;

struct RESET_MB_INFO {
    unsigned char node;
    uint32_t time;  // seconds since 1970
};

struct RESET_SPAN_INFO {
    unsigned char node;
    unsigned char board;
    unsigned char span;
    uint32_t time;
};

struct RESET_BRD_INFO {
    unsigned char node;
    unsigned char slot;
    uint32_t time;
};

void addResetMotherBoardInfo(unsigned char node);
void addResetSpanInfo(unsigned char node, unsigned char board, unsigned char span);
void addResetRslotBoardInfo(unsigned char node, unsigned char slot);
void addResetCslotBoardInfo(unsigned char node, unsigned char slot);

// Component numbers of OAM_mb_resetcomponent for a board: 32 + C-slot,
// 16 + R-slot. The slot group follows from the type and the node's type
// (DSP, XOIP and M3G boards sit in C-slots, PRI, SS7 and SIP boards in
// R-slots except on RUV1000 and RUV300 nodes, where they too sit in
// C-slots). Any other type: slotBase -1 gives 0 for the mother board (the
// whole node) and -1 otherwise; a board tree passes the base of its own
// slots instead, which such a slot (an empty one, never the node) takes.
constexpr int kResetRslotBase = 16;
constexpr int kResetCslotBase = 32;
int boardResetComponent(unsigned char brdType, unsigned char brdNo, int slotBase = -1,
                        unsigned char nodeType = kNodeTypeUnknown);
// The same on node by the type the main window's model holds for it.
int nodeBoardResetComponent(unsigned char node, unsigned char brdType, unsigned char brdNo);
// Enters a component reset that succeeded: 0 the mother board, 16-19 an
// R-slot, 32-47 a C-slot, 128-191 a span (8 per board); others nothing.
void registerComponentReset(unsigned char node, int component);
// OAM_mb_resetcomponent, and on success the registry entry; its result (the
// failure's reason is OAM_sr_lasterr()).
int resetAndRegisterComponent(unsigned char node, int component);

// Copies of the lists; the entries stay owned by the registry, so use them
// before the next expiry pass.
QList<RESET_MB_INFO *> resetMotherBoardInfoList();
QList<RESET_SPAN_INFO *> resetSpanInfoList();
QList<RESET_BRD_INFO *> resetRslotBoardInfoList();
QList<RESET_BRD_INFO *> resetCslotBoardInfoList();

// Whether the registry holds an entry for the component now.
bool motherBoardResetting(unsigned char node);
bool cslotBoardResetting(unsigned char node, unsigned char slot);
bool rslotBoardResetting(unsigned char node, unsigned char slot);
bool spanResetting(unsigned char node, unsigned char board, unsigned char span);
// Whether the registry holds the board of this component (or its node).
bool componentResetting(unsigned char node, int component);

// The registry's clock in seconds since 1970; an empty function restores
// the system clock (tests inject their own).
using ResetClock = std::function<uint32_t()>;
void setResetClock(ResetClock clock);

class RuvResetBoardContext : public QWidget
{
    Q_OBJECT
public:
    explicit RuvResetBoardContext(QWidget *parent = nullptr);
    ~RuvResetBoardContext() override;  // frees every entry of the four lists

    QTimer *timer;

public slots:
    void removeInfo();  // drops entries older than 20 s or stamped in the future
};

#endif
