// Edits that stand for a number take only the numbers of their field: each
// field of the console against its range, and what the helper reads back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boards/ruvpingtabpage.h"
#include "boards/ruvsettinggrid.h"
#include "boards/statinfotabpage.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "maintenance/ruvsntpsecondipmanagedlg.h"
#include "mcipsetdlg.h"
#include "signalling/ruvsipformfields.h"
#include "signalling/ruvsiptrunkstatinfotabpage.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidgetgeneraltabpage.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutemodifywidget.h"
#include "ss7/ruvss7linkform.h"
#include "ss7/ruvss7stackform.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"

namespace {

QValidator::State check(const QLineEdit *edit, const QString &text)
{
    QString copy = text;
    int pos = copy.size();
    return edit->validator()->validate(copy, pos);
}

struct Field {
    const char *what;
    std::function<QLineEdit *(QWidget *host)> make;  // built as children of host
    qint64 low, high;
};

}  // namespace

TEST(NumberEdits, EveryFieldTakesItsRangeAndNothingElse)
{
    const auto stackOpc = [](int dpcLength, int part) {
        return [dpcLength, part](QWidget *host) {
            auto *pane = new RuvSS7BrdSignalStackModifyWidget(host);
            pane->form.dpcLengthList->selectCode(dpcLength);
            return pane->form.opc[part];
        };
    };
    const std::vector<Field> fields = {
        {"MC IP Config port", [](QWidget *host) { return (new McIpSetDlg(host))->findChild<QLineEdit *>("portEdit"); },
         0, 65535},
        {"Net1 connect port", [](QWidget *host) { return (new RuvSetNet1ConfigDlg(host))->portEdit(); }, 0, 65535},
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
        {"SIP port", [](QWidget *host) { return RuvSipFormFields::portEdit(host); }, 0, 65535},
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
        QWidget host;
        QLineEdit *edit = f.make(&host);
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(edit->validator(), nullptr);
        EXPECT_EQ(check(edit, QString::number(f.low)), QValidator::Acceptable);
        EXPECT_EQ(check(edit, QString::number(f.high)), QValidator::Acceptable);
        EXPECT_EQ(check(edit, QString::number(f.high + 1)), QValidator::Invalid);
        EXPECT_EQ(check(edit, QString::number(f.low - 1)), QValidator::Invalid);
        EXPECT_EQ(check(edit, QStringLiteral("abc")), QValidator::Invalid);
        EXPECT_EQ(check(edit, QStringLiteral("1x")), QValidator::Invalid);
        EXPECT_EQ(check(edit, QString()), QValidator::Intermediate);

        // Typed key by key: a digit that would leave the range is refused,
        // not cut later; what the field shows is what is read.
        edit->clear();
        QTest::keyClicks(edit, QString::number(f.high) + QLatin1Char('9'));
        EXPECT_EQ(edit->text(), QString::number(f.high));
        EXPECT_EQ(RuvNumberEdit::value(edit), std::optional<qint64>(f.high));
        edit->clear();
        EXPECT_EQ(RuvNumberEdit::value(edit), std::nullopt);
    }
}

TEST(NumberEdits, ChangingTheDpcLengthChangesWhatTheOpcTakes)
{
    QWidget host;
    auto *pane = new RuvSS7BrdSignalStackModifyWidget(&host);
    pane->form.dpcLengthList->selectCode(2);
    pane->form.opc[0]->setText(QStringLiteral("200"));
    EXPECT_TRUE(RuvNumberEdit::complete(pane->form.opc[0]));
    pane->form.dpcLengthList->selectCode(0);  // 3 bits: 200 no longer fits
    EXPECT_FALSE(RuvNumberEdit::complete(pane->form.opc[0]));
    EXPECT_EQ(check(pane->form.opc[0], QStringLiteral("7")), QValidator::Acceptable);
}

TEST(NumberEdits, RangesBelowZeroAndTheReadBack)
{
    QWidget host;
    auto *edit = new QLineEdit(&host);
    RuvNumberEdit::limit(edit, -20, 300);
    const std::vector<std::pair<const char *, QValidator::State>> cases = {
        {"-", QValidator::Intermediate}, {"-20", QValidator::Acceptable}, {"-21", QValidator::Invalid},
        {"-3", QValidator::Acceptable},  {"300", QValidator::Acceptable}, {"301", QValidator::Invalid},
        {"+5", QValidator::Invalid},     {" 5", QValidator::Invalid},     {"1234567890123456789", QValidator::Invalid}};
    for (const auto &[text, state] : cases)
        EXPECT_EQ(check(edit, QLatin1String(text)), state) << text;

    // 5..300: "2" may still become 25, "9" may become 99.
    RuvNumberEdit::limit(edit, 5, 300);
    EXPECT_EQ(check(edit, QStringLiteral("2")), QValidator::Intermediate);
    edit->setText(QStringLiteral("2"));
    EXPECT_EQ(RuvNumberEdit::value(edit), std::nullopt);
    edit->setText(QStringLiteral("25"));
    EXPECT_EQ(RuvNumberEdit::value(edit), std::optional<qint64>(25));

    // A Set follows its fields as they are typed.
    auto *set = new QPushButton(&host);
    RuvNumberEdit::requireComplete(new RuvSetGate(set, {}, &host), {edit});
    EXPECT_TRUE(set->isEnabled());
    edit->clear();
    EXPECT_FALSE(set->isEnabled());
    QTest::keyClicks(edit, QStringLiteral("4"));
    EXPECT_FALSE(set->isEnabled());
    QTest::keyClicks(edit, QStringLiteral("0"));
    EXPECT_TRUE(set->isEnabled());
}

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
    for (QPushButton *b : dlg.findChildren<QPushButton *>())
        if (b->isDefault())
            ok = b;
    ASSERT_NE(ok, nullptr);
    port->clear();
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(port, QStringLiteral("70000"));
    EXPECT_EQ(port->text(), QStringLiteral("7000"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dlg.port(), 7000);
}
