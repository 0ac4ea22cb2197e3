// Components reset in the last 20 seconds, so dialogs can show them as
// resetting rather than failed.
#ifndef KESTRUN_RUVRESETBOARDCONTEXT_H
#define KESTRUN_RUVRESETBOARDCONTEXT_H

#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>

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
