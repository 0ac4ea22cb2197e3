// The fan and temperature view of a node's main or extend board against the
// stand-in MC: statuses and their log lines, icons that take their own
// detector's values, a view that reads only while shown, the threshold
// dialogs and sets, and the mother-board icons that open the view.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QValidator>

#include <string>
#include <vector>

#include "base/ruvnetworkchanges.h"
#include "chassis_rig.h"
#include "families.h"
#include "maintenance/ruv6000fantempalarmcfgsetdlg.h"
#include "maintenance/ruv6000fantemperaturedlg.h"
#include "nodes/ruv4000nodepropertydlg.h"
#include "nodes/ruv6000nodepropertydlg.h"
#include "nodes/ruvboardcard.h"
#include "nodes/ruvfrontstatelight.h"
#include "nodes/ruvmainboardicon.h"
#include "ss7_rig.h"

namespace {

using DetectorIcon = Ruv6000DetectorIcon;
using Panel = Ruv6000FanTemperatureDetailedInfoWidget;

class FanTemperatureTest : public krig::ChassisWindowTest {
protected:
    FanTemperatureTest() : krig::ChassisWindowTest("fantemperature") {}

    // Node 0's sixteen sensors and fans with the view's own default
    // thresholds; each a value of its own.
    void prepareDetectors(bool reversed = false)
    {
        // Clearing first leaves exactly these sixteen of each kind. Sensors read 10 to 25, under
        // their normal 60, and fans 8100 to 8250, over their normal 8000, so every detector starts
        // out as working and a test moves just the ones it cares about.
        rig.mc.network().updateNode(0, [&](mcsim::Node &n) {
            n.tempDets.clear();
            n.fanDets.clear();
            for (uint8_t no = 0; no < 16; ++no) {
                n.tempDets.push_back({no, 100, 60, 0, 10 + no});
                n.fanDets.push_back({no, 5000, 8000, 0, 8100 + 10 * no});
            }
            // Only the order of the records turns round; each keeps its own number. An icon that
            // went by position would then show 25 for sensor 0 instead of 10.
            if (reversed) {
                std::reverse(n.tempDets.begin(), n.tempDets.end());
                std::reverse(n.fanDets.begin(), n.fanDets.end());
            }
        });
    }

    // Looks up what the MC itself holds, by number since the list may be reversed. A missing
    // number fails the test but still returns an empty record, so the remaining checks run.
    mcsim::Detector detector(bool fan, uint8_t no)
    {
        // Taken as a copy, so the loop's references stay good whatever happens to the network's
        // own record. Node 0 must exist, as the result is dereferenced unchecked.
        const mcsim::Node n = *rig.mc.network().node(0);
        for (const mcsim::Detector &d : fan ? n.fanDets : n.tempDets)
            if (d.no == no)
                return d;
        ADD_FAILURE() << "no detector " << int(no);
        return {};
    }

    // The view of node 0's main (or extend) board, as the icon opens it.
    std::unique_ptr<Ruv6000FanTemperatureDlg> openView(int extend)
    {
        // The board is chosen before the node is given, because it decides which detector numbers
        // the icons stand for: 0 to 7 on the main board, 8 to 15 on the extend board. execute()
        // comes last, as it shows the view and selects the first sensor.
        auto view = std::make_unique<Ruv6000FanTemperatureDlg>(&hiddenParent);
        view->setExtendBoard(extend);
        view->updateNodeNo(0);
        view->execute();
        return view;
    }

    int logSize() const { return window->moduleStateMsgList.size(); }
    // Message-log lines written since `since` lines were there, oldest
    // first, each as "colour|text".
    std::vector<std::string> linesSince(int since) const
    {
        // The log keeps its newest line at index 0. With 40 lines before and 43 now, i runs 2, 1,
        // 0, which gives the three new lines in the order they were written.
        std::vector<std::string> out;
        const QStringList &log = window->moduleStateMsgList;
        for (int i = log.size() - since - 1; i >= 0; --i) {
            const QString &line = log.at(i);
            const int colourEnd = line.indexOf(QLatin1Char('>'));
            const int textStart = line.indexOf(QLatin1Char(']')) + 1;
            // A stored line starts with the twelve characters of "<font color=", so the colour
            // runs from position 12 to the first '>'. The text starts after the first ']', which
            // closes a prefix; the later bracket in "Temperature [0]" stays part of the text.
            out.push_back((line.mid(12, colourEnd - 12) + QLatin1Char('|') +
                           line.mid(textStart, line.lastIndexOf(QLatin1String("</font>")) - textStart))
                              .toStdString());
        }
        return out;
    }

    static void press(QWidget *w, Qt::MouseButton button = Qt::LeftButton)
    {
        // sendEvent delivers at once, without an event loop, so selection and menu can be checked
        // as soon as press() returns.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    // Answers the alarm value dialog with these texts (accepted), or
    // cancels it.
    static int answer(QDialog *dialog, const char *normal, const char *alarm, bool accept = true)
    {
        // Runs inside a ModalCatcher while the dialog is open, and its return value becomes the
        // dialog's result. If another dialog turns up, the test fails and that dialog is rejected,
        // so nothing is written by mistake.
        auto *values = qobject_cast<Ruv6000FanTempAlarmcfgSetDlg *>(dialog);
        EXPECT_NE(values, nullptr);
        if (!values)
            return QDialog::Rejected;
        // The texts are typed even when the dialog is to be cancelled, so a cancel test shows that
        // filled-in values are dropped too.
        values->normalEdit()->setText(QString::fromLatin1(normal));
        values->alarmEdit()->setText(QString::fromLatin1(alarm));
        return accept ? QDialog::Accepted : QDialog::Rejected;
    }
};

// Walks one sensor and one fan over the edges of their thresholds. Each step builds on the status
// the step before left behind, since a line is logged only when the status changes; reordering the
// steps changes the lines expected.
TEST_F(FanTemperatureTest, SensorAndFanStatusesTheirPicturesAndTheLinesOfTheirChanges)
{
    prepareDetectors();
    link();
    const auto view = openView(0);
    Ruv6000TemperatureWidget *sensor = view->sensors().at(0);  // selected by execute()
    Ruv6000FanWidget *fan = view->fans().at(0);
    // The first read replaces every placeholder; fan 0 stands.
    ASSERT_EQ(rig.control("fan 0 0 -1").rfind("ok", 0), 0u);
    view->refreshValues();
    // The starting points of the walk: the sensor works at 10 and the fan stands at -1. The first
    // step of each kind is therefore a change and has to log a line.
    ASSERT_EQ(sensor->status(), 0);
    ASSERT_EQ(fan->status(), 3);
    // With thresholds 100 and 60 a sensor is red above 100 (101), yellow from there down to 61,
    // and working at 60. With 5000 and 8000 a fan works at 8000, is yellow at 5000, red at 4999
    // and out of service at 0 or below. 61 and -5 keep the status before them, so they expect no
    // line.
    const struct {
        bool fan;
        int value;
        int status;
        const char *picture;  // sensors: the picture shown
        int period;           // fans: ticks per frame
        const char *line;     // "" when the status stays
    } steps[] = {
        {false, 101, 2, ":/images/temperature_2_down.bmp", 0, "red|Temperature [0] Value: 101 Status:Red warning!"},
        {false, 100, 1, ":/images/temperature_1_down.bmp", 0,
         "goldenrod|Temperature [0] Value: 100 Status:Yellow warning!"},
        {false, 61, 1, ":/images/temperature_1_down.bmp", 0, ""},
        {false, 60, 0, ":/images/temperature_0_down.bmp", 0, "blue|Temperature [0] Value: 60 Status:Working!"},
        {true, 8000, 0, nullptr, 1, "blue|Fan [0] Value: 8000 Status:Working!"},
        {true, 5000, 1, nullptr, 2, "goldenrod|Fan [0] Value: 5000 Status:Yellow warning!"},
        {true, 4999, 2, nullptr, 8, "red|Fan [0] Value: 4999 Status:Red warning!"},
        {true, 0, 3, nullptr, -1, "red|Fan [0] Value: 0 Status:Out of service!"},
        {true, -5, 3, nullptr, -1, ""},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE((s.fan ? "fan " : "sensor ") + std::to_string(s.value));
        ASSERT_EQ(rig.control((s.fan ? "fan 0 0 " : "temp 0 0 ") + std::to_string(s.value)).rfind("ok", 0), 0u);
        // Counted after the MC has the new value and just before the refresh, so the lines
        // compared are those this one reading caused.
        const int before = logSize();
        view->refreshValues();
        const std::vector<std::string> lines = linesSince(before);
        EXPECT_EQ(lines, s.line[0] ? std::vector<std::string>{s.line} : std::vector<std::string>{});
        // The number shown follows each reading even where the status stays: at -5 the fan's label
        // changes from 0 to -5 although no line is logged.
        if (s.fan) {
            EXPECT_EQ(fan->currentSpeed(), s.value);
            EXPECT_EQ(fan->status(), s.status);
            EXPECT_EQ(fan->framePeriod(), s.period);
            EXPECT_EQ(fan->speedLabel()->text(), QString::number(s.value));
        } else {
            EXPECT_EQ(sensor->currentTemperature(), s.value);
            EXPECT_EQ(sensor->status(), s.status);
            EXPECT_TRUE(samePicture(sensor->picture(), s.picture));
            EXPECT_EQ(sensor->valueLabel()->text(), QString::number(s.value));
        }
    }
    // A stopped fan shows its still picture and never turns.
    for (int tick = 0; tick < 20; ++tick)
        fan->myTimerProc();
    // Twenty ticks are more than two turns of the slowest period in the table, 8 ticks per frame,
    // so a fan still turning slowly would have left its still picture by now.
    EXPECT_TRUE(fan->pictureLabel()->pixmap(Qt::ReturnByValue).toImage() == fan->stillPicture().toImage());
    // A working one turns a frame a tick.
    ASSERT_EQ(rig.control("fan 0 0 9000").rfind("ok", 0), 0u);
    view->refreshValues();
    // 9000 is over the normal 8000, so the period is one tick per frame and the green frames come
    // in order, starting with frame 0.
    for (int frame = 0; frame < 3; ++frame) {
        fan->myTimerProc();
        EXPECT_TRUE(fan->pictureLabel()->pixmap(Qt::ReturnByValue).toImage() ==
                    fan->frame(Ruv6000FanWidget::Green, frame).toImage())
            << "frame " << frame;
    }
    // The panel follows the selected sensor.
    EXPECT_EQ(view->detailPanel()->rowEdit(Panel::CurrentRow)->text(), QStringLiteral("60"));
}

// A new view shows at once what the MC holds, judged by the thresholds the
// MC holds: no placeholder is ever shown or logged.
TEST_F(FanTemperatureTest, ANewViewShowsAndLogsWhatTheMcHoldsJudgedByItsThresholds)
{
    prepareDetectors();
    // One reading of each kind is made unusual before the view exists: 80 lies between 60 and 100,
    // so sensor 3 is yellow, and fan 1 stands at 0. Both must show in the very first lines.
    rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        for (mcsim::Detector &d : n.tempDets)
            if (d.no == 3)
                d.value = 80;
        for (mcsim::Detector &d : n.fanDets)
            if (d.no == 1)
                d.value = 0;
    });
    link();
    // Taken before the view is made, so the lines that opening it writes are counted.
    const int before = logSize();
    const auto view = openView(0);
    // An icon without a status logs its first one, so each of the sixteen icons writes one line,
    // sensors before fans and in number order. Detectors 8 to 15 belong to the extend board and
    // must not appear.
    const std::vector<std::string> expected = {
        "blue|Temperature [0] Value: 10 Status:Working!",
        "blue|Temperature [1] Value: 11 Status:Working!",
        "blue|Temperature [2] Value: 12 Status:Working!",
        "goldenrod|Temperature [3] Value: 80 Status:Yellow warning!",
        "blue|Temperature [4] Value: 14 Status:Working!",
        "blue|Temperature [5] Value: 15 Status:Working!",
        "blue|Temperature [6] Value: 16 Status:Working!",
        "blue|Temperature [7] Value: 17 Status:Working!",
        "blue|Fan [0] Value: 8100 Status:Working!",
        "red|Fan [1] Value: 0 Status:Out of service!",
        "blue|Fan [2] Value: 8120 Status:Working!",
        "blue|Fan [3] Value: 8130 Status:Working!",
        "blue|Fan [4] Value: 8140 Status:Working!",
        "blue|Fan [5] Value: 8150 Status:Working!",
        "blue|Fan [6] Value: 8160 Status:Working!",
        "blue|Fan [7] Value: 8170 Status:Working!",
    };
    EXPECT_EQ(linesSince(before), expected);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("RUV6000 Main Board"));
    EXPECT_EQ(view->pos(), QPoint(200, 125));
    EXPECT_TRUE(view->sensors().at(0)->isSelected());
    EXPECT_EQ(view->detailPanel()->titleLabel()->text(), QStringLiteral("Temperature"));
    EXPECT_EQ(view->detailPanel()->rowEdit(Panel::CurrentRow)->text(), QStringLiteral("10"));

    // Thresholds of the MC's own: a sensor judges by its detector's.
    view->close();
    // Changed while the view is closed; the updateNodeNo() below is what has to fetch the new
    // thresholds, without the view being shown again.
    rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        for (mcsim::Detector &d : n.tempDets)
            if (d.no == 3) {
                d.alarmAt = 85;
                d.normalAt = 79;
            }
    });
    view->updateNodeNo(0);
    // The value is handed to the icon directly, so what is judged here does not depend on a
    // reading from the MC.
    view->sensors().at(3)->setCurrentTemperature(80);
    EXPECT_EQ(view->sensors().at(3)->overHeat(), 85);
    EXPECT_EQ(view->sensors().at(3)->normalTemp(), 79);
    // 80 is over the new normal 79 but not over the new alarm 85, hence yellow.
    EXPECT_EQ(view->sensors().at(3)->status(), 1);  // 80
    // Its neighbour still has the threshold it had before, so the change reached only the icon of
    // detector 3.
    EXPECT_EQ(view->sensors().at(2)->overHeat(), 100);
}

// A node whose reads fail (a removed node): nothing is shown and nothing is
// logged, and a reading that fails later takes its value away.
TEST_F(FanTemperatureTest, AReadingThatWasNotReadIsNeitherShownNorWarnedAbout)
{
    prepareDetectors();
    link();
    const int before = logSize();
    // Opened by hand because openView() is fixed to node 0, but in the same order: board, node,
    // execute.
    auto view = std::make_unique<Ruv6000FanTemperatureDlg>(&hiddenParent);
    view->setExtendBoard(0);
    view->updateNodeNo(6);  // no such node
    view->execute();
    view->refreshValues();
    EXPECT_EQ(linesSince(before), std::vector<std::string>{});
    for (Ruv6000TemperatureWidget *s : view->sensors()) {
        // No status is a state of its own, apart from out of service: a fan that could not be read
        // must not be reported as standing still.
        EXPECT_EQ(s->status(), DetectorIcon::kNoStatus);
        EXPECT_EQ(s->valueLabel()->text(), QString());
        EXPECT_FALSE(s->thresholdsRead());
    }
    for (Ruv6000FanWidget *f : view->fans()) {
        EXPECT_EQ(f->status(), DetectorIcon::kNoStatus);
        EXPECT_EQ(f->speedLabel()->text(), QString());
        EXPECT_EQ(f->framePeriod(), -1);
    }
    for (Panel::Row row : {Panel::NormalRow, Panel::AlarmRow, Panel::CurrentRow})
        EXPECT_EQ(view->detailPanel()->rowEdit(row)->text(), QString()) << row;

    // Read, then refused: the values go, the thresholds read stay, no line.
    view->updateNodeNo(0);
    // The same view now gets a node that answers, so there are values on show for the refusals
    // below to take away.
    view->refreshValues();
    ASSERT_EQ(view->sensors().at(2)->valueLabel()->text(), QStringLiteral("12"));
    const int read = logSize();
    // Both kinds of value reading are refused from here on. The thresholds were read before, so
    // the view still has them and only the readings go missing.
    ASSERT_EQ(rig.control("refuse 1542 -533").rfind("ok", 0), 0u);
    ASSERT_EQ(rig.control("refuse 1546 -533").rfind("ok", 0), 0u);
    view->refreshValues();
    EXPECT_EQ(linesSince(read), std::vector<std::string>{});
    EXPECT_EQ(view->sensors().at(2)->valueLabel()->text(), QString());
    EXPECT_EQ(view->fans().at(2)->speedLabel()->text(), QString());
    EXPECT_EQ(view->fans().at(2)->framePeriod(), -1);
    EXPECT_TRUE(view->sensors().at(2)->thresholdsRead());
    // For the selected sensor the panel keeps apart what was read and what was not: the current
    // value empties while the alarm threshold of 100 stays.
    EXPECT_EQ(view->detailPanel()->rowEdit(Panel::CurrentRow)->text(), QString());
    EXPECT_EQ(view->detailPanel()->rowEdit(Panel::AlarmRow)->text(), QStringLiteral("100"));
}

TEST_F(FanTemperatureTest, EachIconTakesItsOwnDetectorsValueAndAClickShowsItsNumber)
{
    // The MC lists the detectors backwards: positions in the answer say nothing.
    prepareDetectors(true);
    link();
    const auto mainView = openView(0);
    const auto extendView = openView(1);
    EXPECT_EQ(extendView->windowTitle(), QStringLiteral("RUV6000 Extend Board"));
    mainView->refreshValues();
    extendView->refreshValues();
    // An extend-board icon stands for detector 8 + i. Its temperature is therefore 10 + 8 + i, and
    // its speed 8100 + 10 * (8 + i), which is 8180 + 10 * i.
    for (int i = 0; i < Ruv6000FanTemperatureDlg::kIcons; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mainView->sensors().at(i)->number(), i);
        EXPECT_EQ(mainView->sensors().at(i)->currentTemperature(), 10 + i);
        EXPECT_EQ(mainView->fans().at(i)->currentSpeed(), 8100 + 10 * i);
        EXPECT_EQ(extendView->sensors().at(i)->number(), 8 + i);
        EXPECT_EQ(extendView->sensors().at(i)->currentTemperature(), 18 + i);
        EXPECT_EQ(extendView->fans().at(i)->number(), 8 + i);
        EXPECT_EQ(extendView->fans().at(i)->currentSpeed(), 8180 + 10 * i);
    }
    // The sensor numbered 10 is the extend board's third.
    Ruv6000TemperatureWidget *third = extendView->sensors().at(2);
    // Until now the selected icon was the first sensor, so the click has to move the selection as
    // well as set it.
    press(third);
    EXPECT_TRUE(third->isSelected());
    EXPECT_FALSE(extendView->sensors().at(0)->isSelected());
    Panel *panel = extendView->detailPanel();
    EXPECT_EQ(panel->rowEdit(Panel::NumberRow)->text(), QStringLiteral("10"));
    EXPECT_EQ(panel->rowEdit(Panel::CurrentRow)->text(), QStringLiteral("20"));
    // A right click on a fan selects it and opens its menu.
    Ruv6000FanWidget *fan = extendView->fans().at(4);
    // Index 4 on the extend board is fan 12. Sensors and fans share one selection, so choosing
    // this fan must also release the sensor selected above.
    press(fan, Qt::RightButton);
    EXPECT_EQ(panel->mode(), Panel::FanMode);
    EXPECT_EQ(panel->rowEdit(Panel::NumberRow)->text(), QStringLiteral("12"));
    EXPECT_EQ(panel->rowLabel(Panel::AlarmRow)->text(), QStringLiteral("Under Speed:"));
    EXPECT_FALSE(third->isSelected());
    EXPECT_TRUE(fan->menu()->isVisible());
    // A popup left open would outlast the checks, so it is closed before the view goes.
    fan->menu()->close();
}

TEST_F(FanTemperatureTest, AHiddenViewReadsNothingAndAShownOneReadsAboutOnceASecond)
{
    prepareDetectors();
    link();
    const auto view = openView(0);
    EXPECT_TRUE(view->refreshTimer().isActive());
    // Ticks of its own timer read within a second or so.
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtGetTempValue) >= 1; }));
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtGetFanValue) >= 1; }));

    // Escape closes it as its close button does: hidden, the timer stopped.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &escape);
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(view->refreshTimer().isActive());
    // Kept once the view is hidden. The ticks that follow are called by hand, enough for three
    // readings, and both counts must stay where they are.
    const size_t temps = received(mcsim::kMtGetTempValue);
    const size_t fans = received(mcsim::kMtGetFanValue);
    for (int tick = 0; tick < 3 * Ruv6000FanTemperatureDlg::kRefreshTicks; ++tick)
        view->myTimerOut();
    EXPECT_EQ(received(mcsim::kMtGetTempValue), temps);
    EXPECT_EQ(received(mcsim::kMtGetFanValue), fans);

    // Shown again, the same view reads again; its hundredth tick reads.
    view->execute();
    EXPECT_TRUE(view->refreshTimer().isActive());
    // Calling the ticks directly makes a reading due without waiting a real second. The counts run
    // on over the whole test, so one more than before is enough.
    for (int tick = 0; tick < Ruv6000FanTemperatureDlg::kRefreshTicks; ++tick)
        view->myTimerOut();
    EXPECT_GT(received(mcsim::kMtGetTempValue), temps);
}

TEST_F(FanTemperatureTest, TheValueDialogNeedsBothValuesAndThePanelShowsWhatItIsGiven)
{
    Ruv6000FanTempAlarmcfgSetDlg dialog(&hiddenParent);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Temperatrue Alarm Config"));
    dialog.setAlarmcfgType(Ruv6000FanTempAlarmcfgSetDlg::FanForm);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fan Alarm Config"));
    EXPECT_TRUE(dialog.okButton()->isDefault());
    dialog.show();
    // Only one of the two fields is filled. OK must then show the error box and leave the dialog
    // open with its result still 0, so that no half-filled setting is taken.
    dialog.normalEdit()->setText(QStringLiteral("5"));
    dialog.okButtonProc();
    EXPECT_EQ(boxes.count(QStringLiteral("Error: Configuration error!!")), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);

    // How typed text becomes a number. 999999999999 does not fit an int and gives 0, and "007"
    // gives 0 although "7" gives 7. The last pair stays in the fields for the OK that follows, so
    // it must be a valid one.
    const struct {
        const char *normal;
        const char *alarm;
        int normalValue;
        int alarmValue;
    } values[] = {{"0", "0", 0, 0}, {"999999999999", "7", 0, 7}, {"8000", "007", 8000, 0}, {"8000", "5000", 8000, 5000}};
    for (const auto &v : values) {
        dialog.normalEdit()->setText(QString::fromLatin1(v.normal));
        dialog.alarmEdit()->setText(QString::fromLatin1(v.alarm));
        EXPECT_EQ(dialog.normalValue(), v.normalValue) << v.normal;
        EXPECT_EQ(dialog.alarmValue(), v.alarmValue) << v.alarm;
    }
    dialog.okButtonProc();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Neither sign nor blank can be typed.
    int pos = 0;
    // validate() takes its text and position by non-const reference, so these need to be named
    // variables rather than literals.
    QString minus = QStringLiteral("-5");
    QString blank = QStringLiteral("5 ");
    EXPECT_EQ(dialog.alarmEdit()->validator()->validate(minus, pos), QValidator::Invalid);
    EXPECT_EQ(dialog.alarmEdit()->validator()->validate(blank, pos), QValidator::Invalid);

    Panel panel(&hiddenParent);
    EXPECT_EQ(panel.size(), QSize(200, 160));
    // The arguments run node, number, normal, alarm, current; each value here differs from the
    // rest, so two rows swapped by mistake would show.
    panel.showFanInfo(3, 9, 8000, 5000, 7200);
    const std::vector<std::pair<Panel::Row, const char *>> shown = {
        {Panel::NodeRow, "Nodeno:|3"},         {Panel::NumberRow, "No:|9"},     {Panel::NormalRow, "Normal Speed:|8000"},
        {Panel::AlarmRow, "Under Speed:|5000"}, {Panel::CurrentRow, "Speed:|7200"}};
    EXPECT_EQ(panel.titleLabel()->text(), QStringLiteral("Fan"));
    for (const auto &[row, text] : shown)
        EXPECT_EQ((panel.rowLabel(row)->text() + QLatin1Char('|') + panel.rowEdit(row)->text()).toStdString(), text);
    // The same panel is turned from fan to temperature, so its row labels must be rewritten and
    // not only its values.
    panel.showTemperatureInfo(1, 2, 60, 100, 45);
    EXPECT_EQ(panel.rowLabel(Panel::NormalRow)->text(), QStringLiteral("Normal Temp:"));
    EXPECT_EQ(panel.rowLabel(Panel::AlarmRow)->text(), QStringLiteral("Over Heat:"));
    EXPECT_EQ(panel.rowLabel(Panel::CurrentRow)->text(), QStringLiteral("Temperature:"));
}

TEST_F(FanTemperatureTest, OneIconOrAllEightSetTheirOwnDetectorsAndTakeTheNewThresholds)
{
    prepareDetectors();
    link();
    const auto view = openView(1);
    Ruv6000TemperatureWidget *sensor = view->sensors().at(2);  // detector 10

    {
        // The catcher has to live while trigger() runs, because the modal dialog opens inside that
        // call and is answered there. 70 is the normal value and 90 the alarm.
        ks7::ModalCatcher catcher([](QDialog *d) { return answer(d, "70", "90"); });
        sensor->alarmCfgAction()->trigger();
        EXPECT_EQ(catcher.seen, 1);
    }
    EXPECT_EQ(detector(false, 10).alarmAt, 90);
    EXPECT_EQ(detector(false, 10).normalAt, 70);
    // The neighbouring detector keeps its 100: setting from one icon writes that icon's detector
    // alone.
    EXPECT_EQ(detector(false, 9).alarmAt, 100);
    // The icon must show the new thresholds right after the set, without the view being opened
    // again.
    EXPECT_EQ(sensor->overHeat(), 90);
    EXPECT_EQ(sensor->normalTemp(), 70);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info:Set success!"));

    // All eight fans of the extend board: detectors 8 to 15 only; told as one icon's is.
    boxes.shown.clear();
    {
        ks7::ModalCatcher catcher([](QDialog *d) { return answer(d, "7000", "3000"); });
        view->setAllFansAction()->trigger();
        EXPECT_EQ(catcher.seen, 1);
    }
    // All sixteen are looked at, so that a set reaching past its own board shows: 0 to 7 keep 5000
    // and 8000, 8 to 15 take 3000 and 7000.
    for (uint8_t no = 0; no < 16; ++no) {
        EXPECT_EQ(detector(true, no).alarmAt, no < 8 ? 5000 : 3000) << int(no);
        EXPECT_EQ(detector(true, no).normalAt, no < 8 ? 8000 : 7000) << int(no);
    }
    EXPECT_EQ(view->fans().at(7)->underSpeed(), 3000);
    // Eight fans are set but the user is told once.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Info);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info:Set success!"));

    // Cancelled: nothing sent.
    const size_t sets = received(mcsim::kMtSetTempCfg);
    {
        ks7::ModalCatcher catcher([](QDialog *d) { return answer(d, "1", "2", false); });
        view->setAllTemperaturesAction()->trigger();
        sensor->alarmCfgAction()->trigger();
        // Both ways into the dialog were cancelled, the one for all eight and the one for a single
        // icon, so two dialogs were seen and the number of sets at the MC must not move.
        EXPECT_EQ(catcher.seen, 2);
    }
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets);

    // Refused: one icon or all eight, the error box names what failed and
    // why, and the message log keeps it.
    boxes.shown.clear();
    // The MC answers temperature sets with -1 from here on. Both sets below run into it, first the
    // single icon and then all eight.
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtSetTempCfg;
    refuse.ret = -1;
    rig.mc.script(refuse);
    {
        ks7::ModalCatcher catcher([](QDialog *d) { return answer(d, "50", "60"); });
        sensor->alarmCfgAction()->trigger();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Error: OAM_mb_settempalarmcfg fail!")));
        EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Node[0] TempDet[10]"))) << boxes.shown[0].text.toStdString();
        const int before = logSize();
        view->setAllTemperaturesAction()->trigger();
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[1].text.startsWith(QStringLiteral("Error: OAM_mb_settempalarmcfg fail!")));
        // The eight detectors fail as one set, so a single box names them all by detector number,
        // 8 to 15, not by their place on the board.
        EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("Node[0] TempDet[8,9,10,11,12,13,14,15]")))
            << boxes.shown[1].text.toStdString();
        // The view's own refresh may log readings meanwhile: count the Set's lines.
        std::vector<std::string> lines;
        for (const std::string &line : linesSince(before))
            if (line.find("settempalarmcfg") != std::string::npos)
                lines.push_back(line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("red|Error: OAM_mb_settempalarmcfg fail!", 0), 0u) << lines[0];
    }
    // Still the 90 set successfully at the start of the test: neither refused set may put its 60
    // on the icon.
    EXPECT_EQ(sensor->overHeat(), 90);
}

// Each view is titled by its own node's model and board, and draws that
// board as its card does.
TEST_F(FanTemperatureTest, TheMotherBoardIconsListTheViewAndKeepOnePerIconForBothModels)
{
    prepareDetectors();
    link();
    Ruv6000NodePropertyDlg ruv6000;
    ruv6000.updateNodeNo(0);
    Ruv4000NodePropertyDlg ruv4000;
    ruv4000.updateNodeNo(1);
    // One row for each board that can open the view. Node 0 gives the RUV6000 cards and node 1 the
    // RUV4000 one, so title, picture and detector numbers must come from the icon's own node and
    // board.
    const struct {
        RuvBoardCard *card;
        int node;
        bool extend;
        const char *title;
        const char *picture;
    } cards[] = {
        {ruv6000.mainBoardLight()->mainBoardCard(), 0, false, "RUV6000 Main Board",
         ":/images/ruv6000_main_board_card.bmp"},
        {ruv6000.extendBoardLight()->extendBoardCard(), 0, true, "RUV6000 Extend Board",
         ":/images/RUV6000_EXTEND_BRD.bmp"},
        {ruv4000.mainBoardLight()->mainBoardCard(), 1, false, "RUV4000 Main Board",
         ":/images/ruv4000_main_board_card.bmp"},
    };
    for (const auto &c : cards) {
        RuvMainBoardIcon *icon = c.card->mainBoardIcon();
        SCOPED_TRACE(icon->metaObject()->className());
        EXPECT_TRUE(icon->boardMenu()->actions().contains(icon->fanAction()));
        EXPECT_EQ(icon->fanAction()->text(), QStringLiteral("Show &Fand And Temperature"));
        icon->fanAction()->trigger();
        Ruv6000FanTemperatureDlg *view = icon->fanTemperatureDlg();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->nodeNo(), c.node);
        EXPECT_EQ(view->isExtendBoard(), c.extend);
        EXPECT_EQ(view->windowTitle().toStdString(), c.title);
        const QImage picture(QString::fromLatin1(c.picture));
        ASSERT_FALSE(picture.isNull());
        // A pixmap's image may have another pixel format than the file just loaded, and images of
        // different formats do not compare equal, so it is converted first.
        EXPECT_TRUE(view->boardPicture().toImage().convertToFormat(picture.format()) == picture) << c.picture;
        EXPECT_EQ(view->sensors().at(0)->number(), c.extend ? 8 : 0);
        view->close();
        icon->fanAction()->trigger();
        // Closing only hides the view. The second trigger must bring back the same object, so the
        // pointer taken above is still the icon's view.
        EXPECT_EQ(icon->fanTemperatureDlg(), view);
        EXPECT_TRUE(view->isVisible());
        view->close();
    }
}

// ---- writes held to the thresholds' read -------------------------------------------------

class FanTemperatureGuardTest : public krig::GatedChassisTest {
protected:
    FanTemperatureGuardTest() : krig::GatedChassisTest("fantemperatureguard") {}

    // Takes just the dialog, so that its address can be given to the catcher. The alarm value 90
    // doubles as the marker the test looks for: an icon showing 90 has had its set carried out.
    static int answer(QDialog *dialog)
    {
        auto *values = qobject_cast<Ruv6000FanTempAlarmcfgSetDlg *>(dialog);
        EXPECT_NE(values, nullptr);
        if (!values)
            return QDialog::Rejected;
        values->normalEdit()->setText(QStringLiteral("60"));
        values->alarmEdit()->setText(QStringLiteral("90"));
        return QDialog::Accepted;
    }
};

// The view of node 1's RUV4000 main board read its thresholds; the MC puts
// an RUV6000 in node 1's place. However often the view reads the values
// since, Set All Temperatures writes no RUV4000 detectors to the new node
// and says why; opened again (as its icon opens it), the view writes them.
TEST_F(FanTemperatureGuardTest, SetAllTemperaturesWritesOnlyToTheNodeTheViewWasOpenedFor)
{
    // The view must be opened on a node already known to be working; otherwise node 1 first
    // appearing could pass for the change this test is about.
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).exist && boards(1).mbStatus == mcsim::kBrdWorking; }));
    Ruv6000FanTemperatureDlg view(&hiddenParent);
    view.setModelName(QStringLiteral("RUV4000"));
    view.setExtendBoard(0);
    // The node number is given again on each opening, and the second use is what ties the view to
    // the node now in place 1.
    const auto open = [&] {
        view.updateNodeNo(1);
        view.execute();
    };
    open();
    // Has to be read before the removal, as the wait below looks for a later mark than this one.
    const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
    ASSERT_NO_FATAL_FAILURE(control("node remove 1"));
    ASSERT_NO_FATAL_FAILURE(control("node add 1 RUV6000 192.168.10.81"));
    // The removal may already count as a change, so a later mark alone is not enough. The type
    // shows that the new node has taken the place, and the board's presence that it is there to be
    // read.
    ASSERT_TRUE(krig::waitFor([&] {
        return RuvNetworkChanges::changedAt({RuvUnit::Node, 1}) > before &&
               window->devManager->nodeInfo->nodeSnapshot(1).type == mcsim::kRuv6000 && boards(1).exist;
    }));
    EXPECT_TRUE(krig::waitFor([&] { return view.windowTitle().contains(QStringLiteral("node 1 changed")); }))
        << view.windowTitle().toStdString();
    // The view's own once-a-second read of the new node's values.
    const size_t valueReads = received(mcsim::kMtGetTempValue);
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtGetTempValue) > valueReads; }));

    const size_t sets = received(mcsim::kMtSetTempCfg);
    boxes.shown.clear();
    {
        ks7::ModalCatcher catcher(&FanTemperatureGuardTest::answer);
        view.setAllTemperaturesAction()->trigger();
        EXPECT_EQ(catcher.seen, 1);
    }
    // The dialog was opened and accepted, yet the MC got no set: the write is stopped on this
    // side, after the user's answer.
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("node 1 changed since this window read it")))
        << boxes.shown[0].text.toStdString();
    EXPECT_NE(view.sensors().at(0)->overHeat(), 90);

    open();
    // The mark in the title must go once the view has been opened again; only then is the same
    // command expected to write.
    EXPECT_TRUE(krig::waitFor([&] { return !view.windowTitle().contains(QStringLiteral("changed")); }))
        << view.windowTitle().toStdString();
    boxes.shown.clear();
    {
        ks7::ModalCatcher catcher(&FanTemperatureGuardTest::answer);
        view.setAllTemperaturesAction()->trigger();
        EXPECT_EQ(catcher.seen, 1);
    }
    // One message carries the set for all eight sensors, so the count rises by one.
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets + 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info:Set success!"));
    EXPECT_EQ(view.sensors().at(0)->overHeat(), 90);
    view.close();
}

}  // namespace
