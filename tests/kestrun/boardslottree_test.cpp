// The board menu both daughter-board trees share: its common texts come
// from one translation context, each tree's virtual board types from its
// own, in both languages.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <vector>

#include "boards/ruvsignalboardtreewidget.h"
#include "boards/ruvsubresourceboardtreewidget.h"
#include "mc_rig.h"

namespace {

// One menu text and what it must read in either language. The text is held as a function and not
// as a string, so each check asks the live action or menu again after a translator came or went.
struct MenuText {
    std::function<QString()> text;
    const char *english;
    const char *chinese;
};

TEST(BoardSlotTree, MenuTextsFollowTheLanguageInEachTree)
{
    RuvSubResourceBoardTreeWidget resource;
    RuvSignalBoardTreeWidget signal;
    const auto of = [](QAction *action) { return [action] { return action->text(); }; };
    const std::vector<MenuText> texts{
        {of(resource.updateFirmwareAction()), "&Update Firmware...", "升级固件(&U)..."},
        {of(signal.updateFirmwareAction()), "&Update Firmware...", "升级固件(&U)..."},
        {of(resource.resetAction()), "&Reset", "复位(&R)"},
        {of(signal.stopAction()), "&Stop", "停止(&S)"},
        {[&] { return signal.virtualMenu()->title(); }, "&Virtual", "虚拟(&V)"},
        {of(resource.virtualDspAction()), "&DSP Board", "DSP板(&D)"},
        {of(resource.virtualXoipAction()), "&XOIP Board", "XOIP板(&X)"},
        {of(signal.virtualPriAction()), "&PRI Board", "PRI板(&P)"},
        {of(signal.virtualSs7Action()), "SS&7 Board", "SS7板(&7)"},
        {of(signal.virtualSipAction()), "&SIP Board", "SIP板(&S)"},
        {of(resource.virtualCancelAction()), "&Cancel", "取消(&C)"},
        {of(signal.setNet1ConfigAction()), "Set Connect&IP", "设置连接IP(&I)"},
    };
    // The pointer to member picks the column, so one loop checks the whole table against English
    // or Chinese; the first text that differs ends it with false.
    const auto all = [&](const char *MenuText::*language) {
        for (const MenuText &t : texts)
            if (t.text() != QString::fromUtf8(t.*language))
                return false;
        return true;
    };
    ASSERT_TRUE(all(&MenuText::english));

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QCoreApplication::installTranslator(&chinese);
    // The result is dropped on purpose: after a time-out the comparison below still runs and names
    // each text that is off, where a bare false would name none.
    krig::waitFor([&] { return all(&MenuText::chinese); });
    // Copied while the Chinese translator is still installed; the functions in the table would
    // give English again once it is removed.
    QStringList shown;
    for (const MenuText &t : texts)
        shown << t.text();
    QCoreApplication::removeTranslator(&chinese);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(shown.at(static_cast<int>(i)).toStdString(), texts[i].chinese);
    // Going back must work too: with the translator removed, both trees have to return to their
    // source texts.
    EXPECT_TRUE(krig::waitFor([&] { return all(&MenuText::english); }));
}

}  // namespace
