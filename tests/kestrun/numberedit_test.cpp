// Edits that stand for a number take only the numbers of their field: each
// field of the console against its range, and what the helper reads back.
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QValidator>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "boards/ruvpingtabpage.h"
#include "boards/ruvsettinggrid.h"
#include "boards/statinfotabpage.h"
#include "fibre/ruvfiberbrdmappingconfiguretablewidget.h"
#include "maintenance/ruv6000fantempalarmcfgsetdlg.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "maintenance/ruvsntpsecondipmanagedlg.h"
#include "maintenance/ruvtemperaturedlg.h"
#include "maintenance/ruvupdatefirmwaremanagedlg.h"
#include "maintenance/ruvupdatefirmwartedlg.h"
#include "mcipsetdlg.h"
#include "nodes/ruv1000ledtestdlg.h"
#include "schemes/ruvss7brdsignalstackschemeconfigwidget.h"
#include "schemes/ruvss7loopbackscheme.h"
#include "signalling/ruvsipformfields.h"
#include "signalling/ruvsiptrunkstatinfotabpage.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidgetgeneraltabpage.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutemodifywidget.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"
#include "ss7/ruvss7linkform.h"
#include "ss7/ruvss7stackform.h"
#include "units/m3gcpropertydlg.h"
#include "units/mcadvancedtab.h"
#include "units/mcpropertydlg.h"
#include "units/prdadvancedtab.h"
#include "units/prdpropertydlg.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"

namespace {

// validate() takes its text and cursor by non-const reference and may change them, so it gets
// copies, with the cursor at the end as after typing. The edit must already have a validator, as
// it is used without a check.
QValidator::State check(const QLineEdit *edit, const QString &text)
{
    QString copy = text;
    int pos = copy.size();
    return edit->validator()->validate(copy, pos);
}

// The bounds are 64 bits wide because the widest field ends at 4294967295 and the test also forms
// high + 1, which would overflow an int for the fields ending at 2147483647.
struct Field {
    const char *what;
    std::function<QLineEdit *(QWidget *host)> make;  // built as children of host
    qint64 low, high;
};

}  // namespace

// Each field is tried at both bounds and one step outside them, then typed into key by key. The
// first part asks the validator directly; the second goes through QLineEdit, which drops a key
// whose result the validator calls Invalid.
TEST(NumberEdits, EveryFieldTakesItsRangeAndNothingElse)
{
    // Builds a maker for one of the three OPC parts. The DPC length is selected first because it
    // decides the ranges: code 0 splits 14 bits as 3, 8 and 3 (7, 255, 7), code 1 splits 16 bits
    // as 7, 4 and 5 (127, 15, 31), and with code 2 the last part takes 8 bits (255).
    const auto stackOpc = [](int dpcLength, int part) {
        // Captured by value, since the maker runs from the table loop long after the stackOpc call
        // has returned.
        return [dpcLength, part](QWidget *host) {
            auto *pane = new RuvSS7BrdSignalStackModifyWidget(host);
            pane->form.dpcLengthList->selectCode(dpcLength);
            return pane->form.opc[part];
        };
    };
    // Each maker builds its page or dialog as a child of host, so the edit it returns lives as
    // long as host does. The two SNTP intervals differ on purpose in this table: the general tab
    // stops at the signed 32-bit maximum, the bulk dialog at the unsigned one.
    const std::vector<Field> fields = {
        {"MC IP Config port", [](QWidget *host) { return (new McIpSetDlg(host))->findChild<QLineEdit *>("portEdit"); },
         0, 65535},
        {"Net1 connect port", [](QWidget *host) { return (new RuvSetNet1ConfigDlg(host))->portEdit(); }, 1, 65535},
        {"ping TTL", [](QWidget *host) { return (new RuvPingTabPage(host))->parameterEdit(0); }, 1, 255},
        {"ping count", [](QWidget *host) { return (new RuvPingTabPage(host))->parameterEdit(1); }, 0, 2147483647},
        {"ping size", [](QWidget *host) { return (new RuvPingTabPage(host))->parameterEdit(2); }, 0, 2147483647},
        {"ping interval", [](QWidget *host) { return (new RuvPingTabPage(host))->parameterEdit(3); }, 0, 2147483647},
        {"ping time-out", [](QWidget *host) { return (new RuvPingTabPage(host))->parameterEdit(4); }, 0, 2147483647},
        {"general tab SNTP interval",
         [](QWidget *host) { return RuvSettingGrid::generalBoxes(host).sntpEdits[1]; }, 0, 2147483647},
        {"bulk SNTP interval",
         [](QWidget *host) { return (new RuvSntpSecondipManageModifyParameter(host))->intervalEdit(); }, 0,
         4294967295LL},
        {"route priority", [](QWidget *host) { return (new RuvSS7BrdSignalStackRouteModifyWidget(host))->form.priority; },
         0, 23},
        {"OPC 14 bit, first", stackOpc(0, 0), 0, 7},
        {"OPC 14 bit, middle", stackOpc(0, 1), 0, 255},
        {"OPC 14 bit, last", stackOpc(0, 2), 0, 7},
        {"OPC 16 bit, first", stackOpc(1, 0), 0, 127},
        {"OPC 16 bit, middle", stackOpc(1, 1), 0, 15},
        {"OPC 16 bit, last", stackOpc(1, 2), 0, 31},
        {"OPC 24 bit, last", stackOpc(2, 2), 0, 255},
        {"SIP port", [](QWidget *host) { return RuvSipFormFields::portEdit(host); }, 1, 65535},
        {"SIP timer", [](QWidget *host) { return RuvSipFormFields::int32Edit(host); }, 0, 2147483647},
        {"SIP MinSE", [](QWidget *host) { return RuvSipFormFields::int32Edit(host, -1); }, -1, 2147483647},
        {"Max MSU",
         [](QWidget *host) { return (new RuvSS7BrdSignalStackLinkModifyWidget(host))->generalTab()->form()->maxMsuEdit; },
         0, 255},
        {"Max MSU octets",
         [](QWidget *host) {
             return (new RuvSS7BrdSignalStackLinkModifyWidget(host))->generalTab()->form()->maxMsuOctetsEdit;
         },
         0, 65535},
        {"board statistics interval", [](QWidget *host) { return (new StatinfoTabPage(host))->intervalEdit(); }, 0,
         StatinfoTabPage::kMaxRefreshIntervalSec},
        {"SIP trunk statistics interval",
         [](QWidget *host) { return (new RuvSipTrunkStatinfoTabpage(host))->intervalEdit(); }, 0,
         RuvSipTrunkStatinfoTabpage::kMaxRefreshIntervalSec},
    };
    for (const Field &f : fields) {
        SCOPED_TRACE(f.what);
        // A new host for each field frees the widgets of the one before and keeps text or
        // selections from carrying over.
        QWidget host;
        QLineEdit *edit = f.make(&host);
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(edit->validator(), nullptr);
        EXPECT_EQ(check(edit, QString::number(f.low)), QValidator::Acceptable);
        EXPECT_EQ(check(edit, QString::number(f.high)), QValidator::Acceptable);
        // Invalid, not Intermediate: no further key could bring 65536 back into a port's range, so
        // it must be refused as it is typed. The same holds below the range, where a port starting
        // at 1 refuses 0 and a field starting at 0 refuses -1.
        EXPECT_EQ(check(edit, QString::number(f.high + 1)), QValidator::Invalid);
        EXPECT_EQ(check(edit, QString::number(f.low - 1)), QValidator::Invalid);
        EXPECT_EQ(check(edit, QStringLiteral("abc")), QValidator::Invalid);
        EXPECT_EQ(check(edit, QStringLiteral("1x")), QValidator::Invalid);
        // An empty field has to stay possible, or the operator could not clear it to type another
        // number; it is unfinished rather than wrong.
        EXPECT_EQ(check(edit, QString()), QValidator::Intermediate);

        // Typed key by key: a digit that would leave the range is refused,
        // not cut later; what the field shows is what is read.
        edit->clear();
        // For a port the keys are 655359: each prefix up to 65535 is let through, and the 9 is
        // dropped because 655359 is out of range. This also shows that the upper bound can be
        // reached one digit at a time.
        QTest::keyClicks(edit, QString::number(f.high) + QLatin1Char('9'));
        EXPECT_EQ(edit->text(), QString::number(f.high));
        EXPECT_EQ(RuvNumberEdit::value(edit), std::optional<qint64>(f.high));
        edit->clear();
        // Empty reads as no value and not as 0, which is itself a legal entry in many of these
        // fields.
        EXPECT_EQ(RuvNumberEdit::value(edit), std::nullopt);
    }
}

// The range belongs to the selected DPC length and not to the edit, so a new selection has to
// replace the limit on fields that are already filled in.
TEST(NumberEdits, ChangingTheDpcLengthChangesWhatTheOpcTakes)
{
    QWidget host;
    auto *pane = new RuvSS7BrdSignalStackModifyWidget(&host);
    pane->form.dpcLengthList->selectCode(2);
    // 200 fits here because code 2 gives the first part more than 7 as its maximum; setText() does
    // not consult the validator, so complete() is what confirms the fit.
    pane->form.opc[0]->setText(QStringLiteral("200"));
    EXPECT_TRUE(RuvNumberEdit::complete(pane->form.opc[0]));
    pane->form.dpcLengthList->selectCode(0);  // 3 bits: 200 no longer fits
    EXPECT_FALSE(RuvNumberEdit::complete(pane->form.opc[0]));
    EXPECT_EQ(check(pane->form.opc[0], QStringLiteral("7")), QValidator::Acceptable);
}

// Uses a bare QLineEdit, so the rules of the helper are tested apart from any dialog: first a
// range that crosses zero, then one that starts above it, then the value read back and the button
// that depends on it.
TEST(NumberEdits, RangesBelowZeroAndTheReadBack)
{
    QWidget host;
    auto *edit = new QLineEdit(&host);
    RuvNumberEdit::limit(edit, -20, 300);
    // A lone minus is unfinished because -2 or -20 may follow, while -21 is past the lower bound
    // and no digit can repair it. The 19-digit text still fits a 64-bit integer, so it is refused
    // for its range. A plus sign, a space and leading zeros are refused even where the number
    // itself would fit.
    const std::vector<std::pair<const char *, QValidator::State>> cases = {
        {"-", QValidator::Intermediate}, {"-20", QValidator::Acceptable}, {"-21", QValidator::Invalid},
        {"-3", QValidator::Acceptable},  {"300", QValidator::Acceptable}, {"301", QValidator::Invalid},
        {"+5", QValidator::Invalid},     {" 5", QValidator::Invalid},     {"1234567890123456789", QValidator::Invalid},
        {"0", QValidator::Acceptable},   {"007", QValidator::Invalid},    {"-05", QValidator::Invalid}};
    for (const auto &[text, state] : cases)
        EXPECT_EQ(check(edit, QLatin1String(text)), state) << text;

    // 5..300: "2" may still become 25, "9" may become 99.
    RuvNumberEdit::limit(edit, 5, 300);
    EXPECT_EQ(check(edit, QStringLiteral("2")), QValidator::Intermediate);
    // No leading zero: a 0 begins no number of the range (a port's 0 is refused as typed).
    EXPECT_EQ(check(edit, QStringLiteral("0")), QValidator::Invalid);
    EXPECT_EQ(check(edit, QStringLiteral("05")), QValidator::Invalid);
    // setText() bypasses the validator, which puts the half-typed 2 into the field. It parses as a
    // number but lies below 5, so value() must report nothing instead of 2.
    edit->setText(QStringLiteral("2"));
    EXPECT_EQ(RuvNumberEdit::value(edit), std::nullopt);
    edit->setText(QStringLiteral("25"));
    EXPECT_EQ(RuvNumberEdit::value(edit), std::optional<qint64>(25));

    // A Set follows its fields as they are typed.
    auto *set = new QPushButton(&host);
    // The edit holds 25 at this point, so the button starts enabled. Clearing the field disables
    // it, a typed 4 leaves it disabled because 4 is below 5, and the 0 that makes it 40 enables
    // it.
    RuvNumberEdit::requireComplete(new RuvSetGate(set, {}, &host), {edit});
    EXPECT_TRUE(set->isEnabled());
    edit->clear();
    EXPECT_FALSE(set->isEnabled());
    QTest::keyClicks(edit, QStringLiteral("4"));
    EXPECT_FALSE(set->isEnabled());
    QTest::keyClicks(edit, QStringLiteral("0"));
    EXPECT_TRUE(set->isEnabled());
}

// The limit is 31 characters. Of the 33 keys typed the last two are dropped, and a 32-character
// text offered in one piece is Invalid too, so an overlong name is not silently shortened by the
// validator.
TEST(NumberEdits, PingDestinationsLongerThanTheRequestHoldsAreRefusedWhole)
{
    RuvPingTabPage page;
    QLineEdit *edit = page.destinationEdit();
    const QString fits(31, QLatin1Char('a'));
    edit->clear();
    QTest::keyClicks(edit, fits + QStringLiteral("bc"));
    EXPECT_EQ(edit->text(), fits);
    EXPECT_EQ(check(edit, fits + QLatin1Char('b')), QValidator::Invalid);
    EXPECT_EQ(check(edit, QStringLiteral("host.example")), QValidator::Acceptable);
}

TEST(NumberEdits, McIpConfigsOkWaitsForAWholePort)
{
    McIpSetDlg dlg(nullptr);
    auto *port = dlg.findChild<QLineEdit *>("portEdit");
    QPushButton *ok = nullptr;
    // The OK button is recognised by being the dialog's default button, so the test does not
    // depend on its caption or object name.
    for (QPushButton *b : dlg.findChildren<QPushButton *>())
        if (b->isDefault())
            ok = b;
    ASSERT_NE(ok, nullptr);
    port->clear();
    EXPECT_FALSE(ok->isEnabled());
    // 7, 70, 700 and 7000 are within the range; the last 0 would make 70000, above 65535, and is
    // dropped. That leaves a whole port, so OK opens and port() reads 7000.
    QTest::keyClicks(port, QStringLiteral("70000"));
    EXPECT_EQ(port->text(), QStringLiteral("7000"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dlg.port(), 7000);
}

// ---- A walk over the dialogs ---------------------------------------------------------

// Every edit the operator can type into in the dialogs whose fields carry
// numbers is a number with its range (its validator refuses a letter)
// unless it is one of the dialog's known text fields; the table cells that
// carry numbers open editors that do the same.
namespace {

// True for Invalid alone: a missing validator or an Intermediate verdict counts as not refusing,
// since either would let the text stand in the field.
bool walkRefuses(const QValidator *validator, const QString &text)
{
    QString input = text;
    int pos = 0;
    return validator && validator->validate(input, pos) == QValidator::Invalid;
}

// Edits of top that take typing, show what is typed and are no known text
// field, yet take a letter: each a number field without its range.
QStringList unlimitedEdits(QWidget *top, const std::set<const QLineEdit *> &texts)
{
    // Returns descriptions instead of a count, so a failed comparison with the empty list prints
    // where each offending edit sits and what it holds.
    QStringList out;
    // findChildren() searches the whole tree, so edits on tab pages and in nested widgets are
    // covered, including ones that are not showing.
    for (QLineEdit *edit : top->findChildren<QLineEdit *>()) {
        // The parent check leaves out the line edit inside an editable combo box, which belongs to
        // the combo and is not a field of its own.
        if (edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal || texts.count(edit) ||
            qobject_cast<QComboBox *>(edit->parentWidget()))
            continue;
        // One letter is enough to tell a number field from a free one; the exact bounds are not
        // measured here.
        if (!walkRefuses(edit->validator(), QStringLiteral("x")))
            out << QStringLiteral("%1 at (%2, %3) holding \"%4\"")
                       .arg(QString::fromLatin1(edit->parentWidget()->metaObject()->className()))
                       .arg(edit->x())
                       .arg(edit->y())
                       .arg(edit->text());
    }
    return out;
}

struct WalkedDialog {
    const char *name;
    // Makes the dialog and names its text fields.
    std::function<std::unique_ptr<QWidget>(std::set<const QLineEdit *> *texts)> make;
};

// A new edit in one of these dialogs fails the walk until it either gets a range or is added to
// that dialog's text fields.
TEST(NumberFieldsWalk, EveryFieldTheOperatorTypesIsANumberWithItsRangeOrAKnownText)
{
    const WalkedDialog dialogs[] = {
        {"MC property",
         [](std::set<const QLineEdit *> *texts) {
             // Moving the unique_ptr hands over ownership but leaves the dialog at its address, so
             // the edit pointers stored in texts stay valid for the walk.
             auto d = std::make_unique<McPropertyDlg>(QStringLiteral("."), nullptr);
             texts->insert(d->advancedTab()->versionEdit());  // shown, never sent
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"PRD property",
         [](std::set<const QLineEdit *> *texts) {
             auto d = std::make_unique<PrdPropertyDlg>(QStringLiteral("."), nullptr);
             texts->insert(d->advancedTab()->versionEdit());
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"M3GC property", [](std::set<const QLineEdit *> *) { return std::make_unique<M3gcPropertyDlg>(QStringLiteral("."), nullptr); }},
        {"firmware upgrade",
         [](std::set<const QLineEdit *> *texts) {
             auto d = std::make_unique<RuvUpdateFirmwarteDlg>(nullptr);
             // These fields take letters by nature, so they must be listed or the walk would
             // report them.
             texts->insert({d->ipEdit(), d->userEdit(), d->imageEdit()});
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"firmware manager",
         [](std::set<const QLineEdit *> *texts) {
             auto d = std::make_unique<RuvUpdateFirmwareManageDlg>(nullptr);
             texts->insert({d->ipEdit(), d->userEdit()});
             return std::unique_ptr<QWidget>(std::move(d));
         }},
        {"LED test", [](std::set<const QLineEdit *> *) { return std::make_unique<Ruv1000LedTestDlg>(nullptr); }},
        {"alarm value", [](std::set<const QLineEdit *> *) { return std::make_unique<Ruv6000FanTempAlarmcfgSetDlg>(nullptr); }},
        {"CIC group watch",
         [](std::set<const QLineEdit *> *) { return std::make_unique<RuvSS7BrdSignalStackWatchAllCICGroupWidget>(nullptr); }},
        {"SNTP parameters",
         [](std::set<const QLineEdit *> *) { return std::make_unique<RuvSntpSecondipManageModifyParameter>(nullptr); }},
        {"SS7 scheme",
         [](std::set<const QLineEdit *> *) { return std::make_unique<RuvSS7BrdSignalStackSchemeConfigWidget>(nullptr); }},
        {"SS7 loop-back scheme",
         [](std::set<const QLineEdit *> *) {
             return std::make_unique<RuvSS7BrdSignalStackLoopBackSchemeConfigWidget>(nullptr);
         }},
    };
    for (const WalkedDialog &d : dialogs) {
        SCOPED_TRACE(d.name);
        // Filled anew for each dialog, because the pointers in it mean nothing once that dialog
        // has been destroyed.
        std::set<const QLineEdit *> texts;
        std::unique_ptr<QWidget> top = d.make(&texts);
        EXPECT_EQ(unlimitedEdits(top.get(), texts), QStringList());
    }
}

// Cells that carry numbers open editors with their range.
TEST(NumberFieldsWalk, NumberCellsOpenEditorsWithTheirRange)
{
    // The refused texts must come back as Invalid; an Intermediate verdict would fail the case.
    struct Cell {
        const char *name;
        QTableWidget *table;
        int column;
        const char *inRange;
        std::vector<const char *> refused;
    };
    RuvSntpSecondipManageTableWidget sntp;
    sntp.setRowCount(1);
    // The test gives this table its row and cell by hand so that the SNTP case has a cell in row 0
    // to edit.
    sntp.setItem(0, RuvSntpSecondipManageTableWidget::ColSntpInterval, new QTableWidgetItem);
    TempalarmcfgItemWidget thresholds;
    ASSERT_EQ(thresholds.showNode(0), 0);
    RuvFiberBrdMappingConfigureTableWidget map;
    using Map = RuvFiberBrdMappingConfigureTableWidget;
    // The bounds lie close to the samples where it matters: 4294967295 passes and 4294967296 does
    // not, and the threshold takes -2147483647 but refuses -2147483648, one below it. "6o" ends in
    // a letter, not a zero.
    const Cell cells[] = {
        {"SNTP interval", &sntp, RuvSntpSecondipManageTableWidget::ColSntpInterval, "4294967295",
         {"6o", "4294967296", "-1"}},
        {"over-heat threshold 1", &thresholds, 1, "-2147483647", {"-2147483648", "2147483648", "x"}},
        {"over-heat threshold 4", &thresholds, 4, "85", {"8x"}},
        {"fibre map fibre", &map, Map::ColFiber, "1", {"256", "-1", "x"}},
        {"fibre map fibre board", &map, Map::ColFiberBoard, "15", {"-8", "x", "82000"}},
        {"fibre map fibre span", &map, Map::ColFiberSpan, "7", {"8"}},
        {"fibre map virtual board", &map, Map::ColBoard, "26", {"300"}},
        {"fibre map virtual span", &map, Map::ColSpan, "0", {"256", "6o"}},
    };
    for (const Cell &c : cells) {
        SCOPED_TRACE(c.name);
        const QModelIndex index = c.table->model()->index(0, c.column);
        // Qt returns null here when a column has no delegate of its own, so the assertion also
        // proves that the column does not rely on the table's general editor.
        QAbstractItemDelegate *delegate = c.table->itemDelegateForColumn(c.column);
        ASSERT_NE(delegate, nullptr);
        // Makes the editor the way the view would, without starting an edit. The caller owns it,
        // and the unique_ptr deletes it at the end of the pass while the table, its parent's
        // owner, is still alive.
        std::unique_ptr<QWidget> editor(delegate->createEditor(c.table->viewport(), QStyleOptionViewItem(), index));
        auto *line = qobject_cast<QLineEdit *>(editor.get());
        ASSERT_NE(line, nullptr);
        QString accepted = QString::fromLatin1(c.inRange);
        int pos = 0;
        ASSERT_NE(line->validator(), nullptr);
        EXPECT_EQ(line->validator()->validate(accepted, pos), QValidator::Acceptable);
        for (const char *bad : c.refused)
            EXPECT_TRUE(walkRefuses(line->validator(), QString::fromLatin1(bad))) << bad;
    }
    // The node a row's thresholds go to is the row's, never typed.
    EXPECT_FALSE(thresholds.cell(0, 0)->flags().testFlag(Qt::ItemIsEditable));
}

}  // namespace
