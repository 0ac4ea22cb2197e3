// Span board tests: Telvord linked to the demo network of an in-process
// mcsim, a stand-in node dialog for RUV4000 node 1 (span boards TRUNK in
// T0, TRUNK_MIX in T1, as the demo has them) and every box recorded.
#ifndef KESTRUN_TESTS_SPAN_DIALOG_RIG_H
#define KESTRUN_TESTS_SPAN_DIALOG_RIG_H

#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidgetItem>
#include <QWidget>

#include <string>

#include <telvord.h>

#include "control.h"
#include "fake_node_context.h"
#include "families.h"
#include "mc_rig.h"
#include "ruv.h"
#include "spans/ruvspanchanneltreewidgetitem.h"

// The pictures live in the console's static library.
inline void initSpanImages() { Q_INIT_RESOURCE(images); }

namespace krig {

class SpanTest : public ::testing::Test {
protected:
    static constexpr int kNode = 1;

    void SetUp() override
    {
        initSpanImages();
        setMainWindowParent(&hiddenParent);
        McRig::useFreshLogDir("span");
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; }));
        context.tSlots[0].brdType = BRD_TYPE_TRUNK;
        context.tSlots[1].brdType = BRD_TYPE_TRUNK_MIX;
    }

    void TearDown() override
    {
        OAM_Api_Uninit();
        setMainWindowParent(nullptr);
    }

    // Runs an mcsim control command; it must succeed.
    void mc(const std::string &line)
    {
        const std::string reply = rig.control(line);
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << line << ": " << reply;
    }

    size_t received(uint16_t mt) const { return rig.received(mt); }

    mcsim::MbSpan span(int board, int s)
    {
        const auto node = rig.mc.network().node(kNode);
        const auto it = node->mb.spans.find({static_cast<uint8_t>(board), static_cast<uint8_t>(s)});
        return it == node->mb.spans.end() ? mcsim::MbSpan{} : it->second;
    }

public:
    static QImage image(const QIcon &icon)
    {
        return icon.pixmap(icon.availableSizes().value(0, QSize(16, 16))).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static QImage image(const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

protected:

    QWidget hiddenParent;
    McRig rig;
    BoxRecorder boxes;
    FakeNodeContext context{kNode};
};

// A board or span item made by hand, as the span board dialog makes them.
inline RuvSpanChannelTreeWidgetItem *makeItem(int node, int board, int span, uint8_t active = 0,
                                              unsigned char type = BRD_TYPE_TRUNK)
{
    auto *item = new RuvSpanChannelTreeWidgetItem(nullptr, {QStringLiteral("item")});
    item->info->board.nodeNo = static_cast<unsigned char>(node);
    item->info->board.brdNo = static_cast<unsigned char>(board);
    item->info->board.brdType = type;
    if (span >= 0) {
        item->isSpan = 1;
        item->info->spanNo = static_cast<uint8_t>(span);
        item->info->active = active;
    }
    return item;
}

// A board item with its eight span items, span j in the active state actives[j].
inline RuvSpanChannelTreeWidgetItem *makeBoard(int node, int board, const std::array<uint8_t, 8> &actives = {})
{
    RuvSpanChannelTreeWidgetItem *item = makeItem(node, board, -1);
    for (int j = 0; j < 8; ++j)
        item->addChild(makeItem(node, board, j, actives[j]));
    return item;
}

}  // namespace krig

#endif
