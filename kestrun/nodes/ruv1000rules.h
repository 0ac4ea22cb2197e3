// The plain rules of the RUV1000 and RUV300 views: which picture an
// analogue, resource or span position shows for its board type, which
// link and loop-back entries the views draw, and the colour and place of
// every front light on the node dialog's strips. No widgets, no MC: the
// views and the node dialog feed them what they read.
#ifndef KESTRUN_RUV1000RULES_H
#define KESTRUN_RUV1000RULES_H

#include <QColor>
#include <QPoint>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

#include <telvord.h>

#include "boards/ruvboard.h"

class Ruv1000Rules {
public:
    static constexpr const char *kAgNull = ":/images/ag_null.bmp";
    static constexpr const char *kMemory = ":/images/memory.bmp";
    static constexpr const char *kMemoryLoopBack = ":/images/memory_loopback.bmp";
    static constexpr uint8_t kNoBoard = 255;
    static constexpr int kAnalogEntries = 30;  // analogue positions 0..29
    static constexpr int kMainBoardPorts = 8;  // 0..7 on the mother board, 8..29 on the extend board

    // The picture of an analogue position, plain or linked; null: the
    // position keeps the picture it has. withMobiles: the RUV300 view,
    // which also shows mobile modules and shows an unknown plain type as
    // an empty position.
    static const char *analogPicture(int brdType, bool linked, bool withMobiles);
    // A resource position for the types the view needs no MC for (XOIP and
    // M3G are the caller's); null: keep. withSignalBoards: PRI, SS7 and
    // SIP boards get their pictures (the RUV1000 view).
    static const char *resourcePicture(int brdType, bool withSignalBoards);
    // A span position: empty or one of the trunk boards; null: keep.
    static const char *spanPicture(int brdType);
    // A link entry a view draws: state 1 between two ports in first..last.
    static bool linkShown(const AG_LINK_STATUS &entry, int first, int last);
    // The memory (position 0xFFFF) is looped in these entries.
    static bool memoryLooped(const AG_LOOP_STATUS *entries, int count);

    // ---- front lights -------------------------------------------------------------
    struct Light {
        QPoint at;  // top-left of the light's 4 x 4 box
        QColor colour;
    };
    // A span status read: ok false when the read failed.
    struct SpanRead {
        bool ok = false;
        uint16_t alarm = 0;
        uint8_t active = 0;
    };
    // What a strip's lights are drawn from. readSpan asks the MC for span s
    // of span board b (only for boards present); spanResetting tells a
    // resetting span column (RUV1000).
    struct Inputs {
        const std::vector<RUVBOARD> *resources = nullptr;
        const std::vector<RUVBOARD> *spans = nullptr;
        const std::vector<RUVBOARD> *analogs = nullptr;
        bool nodeActive = false;
        int paintValue = kNoBoard;  // the mother board's: its status, 4 working, 255 no record
        std::function<SpanRead(int board, int span)> readSpan;
        std::function<bool(int span)> spanResetting;
    };

    static QColor analogLight(uint8_t brdType, bool nodeActive);
    static QColor spanLight(uint8_t brdType, const SpanRead &read, bool nodeActive);
    static QColor resourceAlarmLight(const RUVBOARD &entry);
    static QColor resourceRunLight(const RUVBOARD &entry, bool nodeActive);
    // Upper (alarm) and lower (run) light of the mother board.
    static std::pair<QColor, QColor> motherBoardLights(int paintValue, bool nodeActive);
    // Upper and lower light of the RUV300's single span column.
    static std::pair<QColor, QColor> ruv300SpanLights(uint8_t brdType, const SpanRead &read, bool nodeActive);

    // Every light of a strip, in drawing order.
    static QVector<Light> ruv1000MainLights(const Inputs &in);
    static QVector<Light> ruv300MainLights(const Inputs &in);
    static QVector<Light> extendLights(const Inputs &in);
};

#endif
