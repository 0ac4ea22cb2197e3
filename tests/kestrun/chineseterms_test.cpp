// One thing, one Chinese word: wherever an English source names a thing,
// its translation uses the console's one term for it, never a second one
// that an operator would take for something else.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

#include <string>

#include "fibre/ruvfiberbrdloworderpathmultiplexmappinggeneraltabpage.h"
#include "language_rig.h"
#include "widgets/ruvcodecombo.h"

namespace {

struct OneTerm {
    const char *english;  // a pattern, matched without regard to case in the source without its '&'
    const char *chinese;  // what every such translation says
    const char *other;    // a word for the same thing that no translation may use
};

const OneTerm kOneTerms[] = {
    {"\\bCIC\\s*groups?\\b", "CIC群", "CIC组"},
    {"\\bContin\\w*\\s+check", "导通检验", "连续性检验"},
    {"\\bCIC Control Req\\b", "导通检验", "连续性检验"},
    {"\\bMother\\s*Bo(ard|rad)\\b", "母板", "主板"},
    {"\\bMain\\s*Board\\b", "母板", "主板"},
    {"\\bMB\\b", "母板", "主板"},
    // The path's signal label mismatch, not a multiframe indicator one.
    {"\\bHigh Order Path LIM\\b", "高阶通道信号标记失配(LIM)", "复帧指示"},
    // A circuit group is the CIC group of the menus and forms.
    {"\\bcircuit\\s*groups?\\b", "CIC群", "电路群"},
    {"\\breset\\s+circuit\\s+group", "复原", "复位"},
    // The state and the action share one word.
    {"\\bdeactiv", "去激活", "未激活"},
    {"\\bdactive\\b", "去激活", "未激活"},
    {"\\b(board|brd)\\b", "板", "板卡"},
    {"\\b(board|brd)\\s*(#|no\\b|num)", "板号", "板卡号"},
    {"\\b(board|brd)\\s*(#|no\\b|num)", "板号", "单板号"},
    {"\\bload\\s*app\\b", "加载应用程序", "加载应用错误"},
    // The field is an interval, not a frequency.
    {"\\brefresh\\s+interval\\b", "刷新间隔", "刷新频率"},
    // The link states of the Device List, the D-channels and the M3GC units.
    {"\\bactive\\s+but\\s+link\\s+fail", "已激活，链路故障", "链路失败"},
    {"\\bactive\\s+and\\s+link\\s+success", "已激活，链路正常", "链路成功"},
    // A board's state "Working", wherever a legend or status field names it.
    {"^(status>\\s*)?working$", "工作", "工作中"},
    {"\\bRYELC?\\b", "接收黄色告警", "接收黄告警"},
};

TEST(ChineseTerms, EachThingHasOneWordInEveryCatalogue)
{
    int seen[std::size(kOneTerms)] = {};
    QStringList wrong;
    krig::forEachCatalogueEntry([&](const QString &rawSource, const QString &translation, bool finished) {
        if (!finished || translation.isEmpty())
            return;
        const QString source = QString(rawSource).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        for (std::size_t t = 0; t < std::size(kOneTerms); ++t) {
            const OneTerm &term = kOneTerms[t];
            const QRegularExpression english(QString::fromUtf8(term.english),
                                             QRegularExpression::CaseInsensitiveOption);
            if (!source.contains(english))
                continue;
            ++seen[t];
            if (!translation.contains(QString::fromUtf8(term.chinese)) ||
                translation.contains(QString::fromUtf8(term.other)))
                wrong << QStringLiteral("\"%1\" -> \"%2\" (wants %3)")
                             .arg(rawSource, translation, QString::fromUtf8(term.chinese));
        }
    });
    EXPECT_EQ(wrong.join(QLatin1Char('\n')).toStdString(), "");
    // Each pattern found its texts: a renamed source would leave the check empty.
    for (std::size_t t = 0; t < std::size(kOneTerms); ++t)
        EXPECT_GT(seen[t], 0) << kOneTerms[t].english;
}

// Two batch tools, two names: the node menu's runs block, unblock and
// reset lines from a file, the stack menu's writes new CIC groups. Each menu
// entry reads as the title of the window it opens.
TEST(ChineseTerms, TheTwoBatchCicGroupToolsHaveNamesOfTheirOwn)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    // A text without its mnemonic and ellipsis.
    const auto name = [](const char *context, const char *source) {
        return krig::Chinese::text(context, source)
            .remove(QRegularExpression(QStringLiteral("\\(&.\\)|\\.\\.\\.$")))
            .trimmed()
            .toStdString();
    };
    const std::string fileTool = name("RuvSS7BatchConfigCicGrp", "Batch Config CiC Groups");
    const std::string stackTool = name("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "Batch Circuit Group Config");
    EXPECT_EQ(name("RuvNodeContextMenu", "&Batch Circuit Group Config..."), fileTool);
    EXPECT_EQ(name("RuvSS7BrdSignalStackTreeWidget", "&Batch Circuit Group Config"), stackTool);
    EXPECT_NE(fileTool, stackTool);
    for (const std::string &tool : {fileTool, stackTool})
        EXPECT_NE(tool.find("CIC群"), std::string::npos) << tool;
}

// The caption left of a field in its group's grid.
QString gridCaptionOf(const QWidget *field)
{
    const auto *grid = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
    if (!grid)
        return QStringLiteral("(no grid)");
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(const_cast<QWidget *>(field)), &row, &column, &rows, &columns);
    QLayoutItem *item = grid->itemAtPosition(row, 0);
    const auto *label = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QStringLiteral("(no label)");
}

// The low-order path's J2 trace and V5 signal label share their English
// captions; in Chinese each reads as the high-order page's J1 trace and C2
// signal label do.
TEST(ChineseTerms, TheLowOrderTraceAndSignalLabelReadAsTheHighOrderOnes)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage page;
    const auto &c = page.controls();
    const struct {
        const QWidget *field;
        const char *english;
        const char *highOrder;  // the high-order page's caption of the same thing
    } rows[] = {
        {c.j2SendingApIdEdit, "Sending APId ", "Seding APId "},
        {c.j2ExpectationApIdEdit, "Expectation APId ", "Expectation APId "},
        {c.v5SendingApIdCombo, "Sending APId", "Seding APId"},
        {c.v5ExpectationApIdCombo, "Expectation APId", "Expectation APId"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(gridCaptionOf(r.field).toStdString(), r.english);
    chinese.on();
    for (const auto &r : rows) {
        SCOPED_TRACE(r.english);
        const QString want = krig::Chinese::text("RuvFiberBrdHighOrderPath_0_Widget", r.highOrder);
        ASSERT_NE(want, QString::fromLatin1(r.highOrder));
        EXPECT_EQ(gridCaptionOf(r.field).trimmed().toStdString(), want.trimmed().toStdString());
    }
    EXPECT_NE(gridCaptionOf(c.j2SendingApIdEdit).trimmed().toStdString(),
              gridCaptionOf(c.v5SendingApIdCombo).trimmed().toStdString());
}

}  // namespace
