// One thing, one Chinese word: wherever an English source names a thing,
// its translation uses the console's one term for it, never a second one
// that an operator would take for something else.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "boards/ruvboardstatustable.h"
#include "fibre/ruvfiberbrdloworderpathmultiplexmappinggeneraltabpage.h"
#include "language_rig.h"
#include "maintenance/ruvsntpsecondipmanagedlg.h"
#include "mother/ruvresetcomponentdialog.h"
#include "spans/ruv4000watchallspanstatusdialog.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvwritereport.h"

namespace {

struct OneTerm {
    const char *english;  // a pattern, matched without regard to case in the source without its '&'
    const char *chinese;  // what every such translation says
    const char *other;    // a pattern for another word of the same thing, which no translation may use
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
    // A board state reads alike in a status line and in a legend.
    {"\\buser\\s+(request\\s+)?stop", "用户停止", "请求停止"},
    {"\\bTFFS\\b", "启动失败[TFFS错误]", "(?<!启动失败\\[)TFFS错误"},
    {"\\bdsp\\s+chip\\s+(read\\s+and\\s+fatal|fatal\\s+error\\s+and\\s+read)", "DSP芯片读错误及致命错误", "致命错误及读"},
    {"\\bdsp\\s+chip\\s+read\\b", "DSP芯片读错误", "读取错误"},
    // The second network port, in menus, titles, columns and messages.
    {"\\bnet2\\b|\\bsecond\\s+(net|port)\\b", "第二网口", "Net2"},
    // The virtual trunk boards 8-15 and 19-26 of a fibre trunk board, and their spans.
    {"\\bvirtual\\s*(trunk|span)\\s*board|\\bfiber\\s*span\\s*board", "虚拟中继板", "光纤中继板"},
    {"\\bvirtual\\s*trunk\\s*span\\b", "虚拟中继", "[Ss]pan"},
    {"\\breset\\s+components\\b", "复位部件", "单板"},
    {"\\bwatch\\b", "监视", "查看"},
    {"\\bdefault", "默认", "默认值"},
    {"\\bkestrun\\s+version\\b", "版本", "Version"},
    // A switch that turns debugging on, not a run that starts it.
    {"\\bstart\\s+debug\\b", "启用调试", "启动"},
    {"^from\\s*\\(in\\s+ftp\\)$", "FTP目录", "来源|FTP中"},
    {"^upgrade\\?$", "是否升级", "\\?"},
    {"\\bpublic\\s+info\\b", "总体统计", "公共"},
    {"\\bprivate\\s+info\\b", "专项统计", "私有"},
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
                translation.contains(QRegularExpression(QString::fromUtf8(term.other))))
                wrong << QStringLiteral("\"%1\" -> \"%2\" (wants %3)")
                             .arg(rawSource, translation, QString::fromUtf8(term.chinese));
        }
    });
    EXPECT_EQ(wrong.join(QLatin1Char('\n')).toStdString(), "");
    // Each pattern found its texts: a renamed source would leave the check empty.
    for (std::size_t t = 0; t < std::size(kOneTerms); ++t)
        EXPECT_GT(seen[t], 0) << kOneTerms[t].english;
}

// The English sources of the tree entries that list the virtual trunk
// boards (the fibre board's tree, the span and CIC watches, the D-channel
// tab) name them alike.
TEST(ChineseTerms, TheVirtualTrunkBoardsEntriesShareTheirEnglishName)
{
    const QRegularExpression entry(QStringLiteral("^\\[%1\\]\\s*(virtual|fiber)\\s*(trunk|span)\\s*board$"),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList named;
    krig::forEachCatalogueEntry([&](const QString &source, const QString &, bool) {
        if (source.contains(entry))
            named << source;
    });
    named.removeDuplicates();
    EXPECT_EQ(named.join(QLatin1Char('\n')).toStdString(), "[%1]Virtual Trunk Board");
}

// Chinese texts are punctuated as Chinese is: a lead such as "错误" takes a
// full-width colon, and a comma between Chinese words is a Chinese one.
TEST(ChineseTerms, TranslationsUseChinesePunctuation)
{
    const QRegularExpression asciiLead(QStringLiteral("(^|\\n)\\s*(错误|警告|信息|提示|原因|注意)\\s*:"));
    const QRegularExpression asciiComma(QStringLiteral("\\p{Han}\\s*,|,\\s*\\p{Han}"));
    QStringList wrong;
    krig::forEachCatalogueEntry([&](const QString &source, const QString &translation, bool) {
        if (translation.contains(asciiLead) || translation.contains(asciiComma))
            wrong << QStringLiteral("\"%1\" -> \"%2\"").arg(source, translation);
    });
    EXPECT_EQ(wrong.join(QLatin1Char('\n')).toStdString(), "");
}

// A list the console puts together reads as Chinese writes one.
TEST(ChineseTerms, AWriteReportListsItsItemsTheChineseWay)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    report.made(QStringLiteral("A"), 0);
    report.made(QStringLiteral("B"), 0);
    report.failed(QStringLiteral("C"), QStringLiteral("x"));
    report.failed(QStringLiteral("D"), QStringLiteral("y"));
    report.notTried(QStringList{QStringLiteral("E"), QStringLiteral("F")});
    EXPECT_EQ(report.summary().toStdString(), "Written: A, B\nFailed: C (x); D (y)\nNot tried: E, F");
    chinese.on();
    EXPECT_EQ(report.summary().toStdString(), "已写入：A、B\n失败：C (x)；D (y)\n未尝试：E、F");
}

// A board state has one name: a status line ("Status> ...") names it as the
// legend beside the tree does, in both languages.
TEST(ChineseTerms, AStatusLineNamesABoardStateAsTheLegendDoes)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (const bool inChinese : {false, true}) {
        chinese.set(inChinese);
        SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
        for (int code = 0; code <= RuvBoardStatusTable::kLastCode; ++code) {
            const QString legend = RuvBoardStatusTable::legendText(code);
            ASSERT_FALSE(legend.isEmpty()) << code;
            EXPECT_TRUE(RuvBoardStatusTable::statusText(code).endsWith(QLatin1Char(' ') + legend))
                << code << ": " << RuvBoardStatusTable::statusText(code).toStdString() << " / " << legend.toStdString();
        }
    }
}

// A menu entry names the window it opens as the window's title does.
TEST(ChineseTerms, NodeMenuEntriesReadAsTheTitlesOfTheirWindows)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    QWidget parent;
    const struct {
        const char *entry;  // its source in the node menus
        std::function<QWidget *()> make;
    } windows[] = {
        {"Net2 And &Gateway Manage...", [&] { return new RuvSntpSecondipManageDlg(&parent); }},
        {"Re&set Components...", [&] { return new RuvResetComponentDialog(&parent); }},
        {"&Watch All Span Status...", [&] { return new Ruv4000WatchAllSpanStatusDialog(&parent); }},
    };
    // A text without its mnemonic and ellipsis.
    const auto name = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&(?!&)|\\.\\.\\.$"))).trimmed().toStdString();
    };
    for (const bool inChinese : {false, true}) {
        chinese.set(inChinese);
        for (const auto &w : windows) {
            SCOPED_TRACE(std::string(w.entry) + (inChinese ? " in Chinese" : " in English"));
            const std::unique_ptr<QWidget> window(w.make());
            EXPECT_EQ(name(window->windowTitle()), name(krig::Chinese::text("RuvNodeContextMenu", w.entry)));
        }
    }
}

// The CIC watch counts circuits by the states its legend pictures: a count
// is named as the state it counts.
TEST(ChineseTerms, TheCicWatchNamesItsCountsAsItsLegendNamesTheStates)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    QWidget parent;
    RuvSS7BrdSignalStackWatchAllCICGroupWidget watch(&parent);
    for (const bool inChinese : {false, true}) {
        chinese.set(inChinese);
        SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
        // Idle, in busy and out busy: legend rows 0, 3 and 4.
        for (const auto &[count, row] : {std::pair{CIC_WATCH_INFO::kIdle, 0}, std::pair{CIC_WATCH_INFO::kCallIn, 3},
                                        std::pair{CIC_WATCH_INFO::kCallOut, 4}})
            EXPECT_EQ(watch.countLabel(count)->text().toStdString(), watch.legendText(row)->text().toStdString());
    }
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
