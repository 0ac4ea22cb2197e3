// The small shared widgets: the fixed table header, the square status panels,
// the node address dialog (its checks and its request to the stand-in MC) and
// the keyboard's way to a view's menu.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QValidator>

#include <functional>
#include <vector>

#include "mc_model.h"
#include "mc_rig.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvmodifynodeipdlg.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvtableheaderview.h"
#include "probe_rig.h"

namespace {

}  // namespace

// Mouse events are sent straight to the header and must leave no trace in signals, widths or
// section order, while the same widths stay adjustable through the API.
TEST(TableHeaderViewTest, IgnoresTheMouseButKeepsWidthsSetInCode)
{
    QTableWidget table(2, 3);
    // The header is replaced before sorting and widths are set, because those calls act on
    // whichever header the table has at that moment.
    table.setHorizontalHeader(new RuvTableHeaderView(Qt::Horizontal, &table));
    table.setSortingEnabled(true);
    table.setColumnWidth(0, 50);
    table.setColumnWidth(1, 70);
    table.resize(400, 200);
    table.show();
    QHeaderView *header = table.horizontalHeader();
    EXPECT_FALSE(header->sectionsClickable());
    EXPECT_EQ(header->sectionSize(1), 70);

    // The two spies cover both halves of a click: Qt reports a press when the button goes down and
    // a click when it comes up.
    QSignalSpy clicked(header, &QHeaderView::sectionClicked);
    QSignalSpy pressed(header, &QHeaderView::sectionPressed);
    // A header is a scroll area, so its mouse events arrive at the viewport, not at the header
    // widget itself.
    QWidget *area = header->viewport();
    // Last pixel of section 1, where a normal header starts a resize. With widths 50 and 70 and no
    // scrolling it is 50 + 70 - 1 = 119.
    const int border = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
    const int y = header->height() / 2;
    // A press on a section, a drag from a section border and a double click.
    krig::sendMouse(area, QEvent::MouseButtonPress, {10, y}, Qt::LeftButton, Qt::LeftButton);
    krig::sendMouse(area, QEvent::MouseButtonRelease, {10, y}, Qt::LeftButton, Qt::NoButton);
    krig::sendMouse(area, QEvent::MouseButtonPress, {border, y}, Qt::LeftButton, Qt::LeftButton);
    // A move carries no button of its own, only the set still held down. Dragging 60 pixels would
    // widen section 1 from 70 to about 130 if it were obeyed.
    krig::sendMouse(area, QEvent::MouseMove, {border + 60, y}, Qt::NoButton, Qt::LeftButton);
    krig::sendMouse(area, QEvent::MouseButtonRelease, {border + 60, y}, Qt::LeftButton, Qt::NoButton);
    krig::sendMouse(area, QEvent::MouseButtonDblClick, {10, y}, Qt::LeftButton, Qt::LeftButton);

    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(header->sectionSize(0), 50);
    EXPECT_EQ(header->sectionSize(1), 70);
    // Logical section 0 is still the first one on screen, so the drag did not reorder the columns
    // either.
    EXPECT_EQ(header->logicalIndex(0), 0);
    // Code still changes what the operator cannot.
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    table.setColumnWidth(2, 90);
    EXPECT_EQ(header->sectionSize(2), 90);
    EXPECT_EQ(header->sectionResizeMode(2), QHeaderView::Fixed);
}

TEST(SquarePanelTest, ColourLampSizes)
{
    struct Case {
        int width, height, wantW, wantH;
    };
    // A zero in either dimension brings back the whole default size, not just the missing half: 0
    // x 30 gives 40 x 20, not 40 x 30.
    const Case cases[] = {{0, 0, 40, 20}, {0, 30, 40, 20}, {50, 0, 40, 20}, {50, 30, 50, 30}};
    RuvSquareColorPanel panel(QColor(255, 0, 0));
    // The constructor already paints a lamp of the default size, before any setColor call.
    EXPECT_EQ(panel.pixmap(Qt::ReturnByValue).size(), QSize(40, 20));
    // One panel serves all cases, so each call must replace the size left by the one before.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        panel.setColor(QColor(0, 255, 0), c.width, c.height);
        const QImage image = panel.pixmap(Qt::ReturnByValue).toImage();
        EXPECT_EQ(image.size(), QSize(c.wantW, c.wantH));
        // The middle pixel shows the fill: for 50 x 30 it is read at (25, 15), well away from the
        // edge.
        EXPECT_EQ(QColor(image.pixel(c.wantW / 2, c.wantH / 2)), QColor(0, 255, 0));
        // A black edge on all four sides.
        EXPECT_EQ(QColor(image.pixel(0, c.wantH / 2)), QColor(0, 0, 0));
        // Pixels count from zero, so the right edge is at width - 1; reading at width would fall
        // outside the image.
        EXPECT_EQ(QColor(image.pixel(c.wantW - 1, c.wantH / 2)), QColor(0, 0, 0));
        EXPECT_EQ(QColor(image.pixel(c.wantW / 2, c.wantH - 1)), QColor(0, 0, 0));
        EXPECT_TRUE(panel.text().isEmpty());
    }
}

// Pixels are sampled at fixed places, so these checks depend on the frame's inset and on the
// caption staying left of x = 250.
TEST(SquarePanelTest, FramedCaptionHasFillFrameAndAnyText)
{
    const QColor grey(201, 201, 201);
    const QColor green(0, 255, 0);
    RuvSquareColorPanel panel;
    for (const QString &text : {QStringLiteral(""), QStringLiteral("Alarm")}) {
        SCOPED_TRACE(text.toStdString());
        // A QRect made from two points includes both corners, so (0, 0) to (301, 19) is 302 wide
        // and 20 high. The first colour draws the frame, the second fills the area.
        panel.setColorText(QRect(QPoint(0, 0), QPoint(301, 19)), green, grey, text);
        const QImage image = panel.pixmap(Qt::ReturnByValue).toImage();
        EXPECT_EQ(image.size(), QSize(302, 20));
        // The fill reaches the image's edge; the frame lies a little inside it, at y = 1 on top
        // and x = 2 on the left.
        EXPECT_EQ(QColor(image.pixel(0, 10)), grey);  // outside the frame
        EXPECT_EQ(QColor(image.pixel(150, 1)), green);  // top of the frame
        EXPECT_EQ(QColor(image.pixel(2, 10)), green);   // left of the frame
        EXPECT_EQ(QColor(image.pixel(250, 12)), grey);  // inside, past the text
    }
}

// The three steps build on each other: text at construction, then a picture, then text again, with
// the label's position telling which state it came through.
TEST(SquarePanelTest, TextCellSwapsTextAndPicture)
{
    RuvSquarePanelForDisplayText panel(QStringLiteral("7"));
    EXPECT_EQ(panel.state, 255);
    EXPECT_EQ(panel.label()->text(), QStringLiteral("7"));
    EXPECT_EQ(panel.label()->pos(), QPoint(2, 2));
    EXPECT_EQ(panel.maximumSize(), QSize(30, 20));
    EXPECT_EQ(panel.frameShadow(), QFrame::Raised);

    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    panel.setPixmap(picture);
    // A QLabel shows either text or a pixmap, so setting one has to clear the other.
    EXPECT_TRUE(panel.label()->text().isEmpty());
    EXPECT_FALSE(panel.label()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(panel.label()->pos(), QPoint(-1, -1));

    panel.setText(QStringLiteral("12"));
    EXPECT_EQ(panel.label()->text(), QStringLiteral("12"));
    EXPECT_TRUE(panel.label()->pixmap(Qt::ReturnByValue).isNull());
    // Setting text does not move the label back to (2, 2): after a picture it stays at (-1, -1).
    EXPECT_EQ(panel.label()->pos(), QPoint(-1, -1));
    // Wider than the 30 pixels the panel itself may take.
    EXPECT_EQ(panel.label()->minimumWidth(), 80);
}

// The keyboard's way to a view's menu: the Menu key, Shift+F10 and the
// platform's keyboard menu event open it at the current item; other keys
// and the mouse's menu event (the view's own mouse handling opens that
// one) do not.
TEST(KeyboardMenuTest, MenuKeyAndShiftF10OpenTheMenuAtTheCurrentItem)
{
    QTableWidget table(3, 2);
    table.resize(300, 200);
    table.show();
    // The window is waited for so that the cell rectangles read below come from a finished layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    std::vector<QPoint> opened;
    RuvKeyboardMenu::attach(&table, [&](const QPoint &at) { opened.push_back(at); });
    table.setCurrentCell(2, 1);
    // Expected menu position: the centre of the current cell, as visualRect gives it in viewport
    // coordinates.
    const QPoint middle = table.visualRect(table.model()->index(2, 1)).center();
    const auto contextMenu = [&](QContextMenuEvent::Reason reason) {
        // The event carries (1, 1), which is not the cell's centre, so a menu opened at the
        // event's own position would be caught.
        QContextMenuEvent event(reason, QPoint(1, 1), table.mapToGlobal(QPoint(1, 1)));
        // sendEvent delivers at once, which is what allows the event to live on the stack.
        QCoreApplication::sendEvent(&table, &event);
    };
    struct Case {
        const char *what;
        std::function<void()> send;
        bool opens;
    };
    const Case cases[] = {
        {"Menu", [&] { QTest::keyClick(&table, Qt::Key_Menu); }, true},
        {"Shift+F10", [&] { QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier); }, true},
        {"keyboard menu event", [&] { contextMenu(QContextMenuEvent::Keyboard); }, true},
        {"F10", [&] { QTest::keyClick(&table, Qt::Key_F10); }, false},
        {"Ctrl+F10", [&] { QTest::keyClick(&table, Qt::Key_F10, Qt::ControlModifier); }, false},
        {"Ctrl+Menu", [&] { QTest::keyClick(&table, Qt::Key_Menu, Qt::ControlModifier); }, false},
        {"mouse menu event", [&] { contextMenu(QContextMenuEvent::Mouse); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so a menu opened by an earlier key cannot count for this one.
        opened.clear();
        c.send();
        // Comparing whole vectors also catches a key that opens the menu twice.
        EXPECT_EQ(opened, c.opens ? std::vector<QPoint>{middle} : std::vector<QPoint>{});
        // None of the keys may move the current cell; the later cases rely on it still being (2,
        // 1).
        EXPECT_EQ(table.currentIndex(), table.model()->index(2, 1));
    }
    // Without a current item: the viewport's corner.
    table.setCurrentIndex(QModelIndex());
    opened.clear();
    QTest::keyClick(&table, Qt::Key_Menu);
    EXPECT_EQ(opened, std::vector<QPoint>{QPoint(0, 0)});
}

// OK is a running verdict on both address fields: it is checked after every change, and one
// incomplete field is enough to shut it.
TEST(ModifyNodeIpDlgTest, AddressFieldsAndDefaults)
{
    RuvModifyNodeIpDlg dialog;
    QPushButton *ok = dialog.buttons()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog.nodeNoEdit()->isReadOnly());
    // A netmask that was not read is not proposed: the operator types it,
    // and OK waits for it.
    for (const char *mask : {static_cast<const char *>(nullptr), ""}) {
        // A whole netmask is set first, so the empty field below proves that the second call
        // cleared it and did not merely find it empty.
        dialog.setNodeAddress(3, "10.0.0.9", "255.255.0.0");
        dialog.setNodeAddress(3, "10.0.0.9", mask);
        EXPECT_EQ(dialog.netmaskEdit()->text(), QString());
        EXPECT_FALSE(ok->isEnabled());
    }
    dialog.netmaskEdit()->setText(QStringLiteral("255.255.255"));
    EXPECT_FALSE(ok->isEnabled());
    dialog.netmaskEdit()->setText(QStringLiteral("255.255.255.0"));
    EXPECT_TRUE(ok->isEnabled());
    // The reverse case: the netmask is whole, yet the half-typed address shuts OK again.
    dialog.ipAddressEdit()->setText(QStringLiteral("10.0."));
    EXPECT_FALSE(ok->isEnabled());
    // Replaces both the broken address and the typed netmask, which brings OK back without any
    // typing.
    dialog.setNodeAddress(3, "10.0.0.9", "255.255.0.0");
    EXPECT_EQ(dialog.nodeNoEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.ipAddressEdit()->text(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(dialog.netmaskEdit()->text(), QStringLiteral("255.255.0.0"));
    EXPECT_TRUE(ok->isEnabled());

    struct Typed {
        const char *text;
        bool accepted;
    };
    // Accepted means that typing may go on, not that the address is complete: "10.0." passes here
    // although OK stays shut for such a text.
    const Typed typed[] = {{"10.a", false}, {"10.0.", true}, {"x", false}, {"1", true}};
    for (QLineEdit *edit : {dialog.ipAddressEdit(), dialog.netmaskEdit()}) {
        ASSERT_NE(edit->validator(), nullptr);
        for (const Typed &t : typed) {
            QString text = QString::fromLatin1(t.text);
            // validate() takes text and cursor by reference and may change them, so every attempt
            // gets its own copies.
            int pos = text.size();
            EXPECT_EQ(edit->validator()->validate(text, pos) != QValidator::Invalid, t.accepted) << t.text;
        }
    }
}

// The checks and the request, against the stand-in MC.
TEST(ModifyNodeIpDlgTest, ChecksThenAsksTheMc)
{
    krig::McRig rig;
    krig::McRig::useFreshLogDir("widgets");
    CRuvDevManager manager;
    manager.setMcAddress(rig.host(), rig.port());
    ASSERT_EQ(manager.connectToMc(1), 1);
    // The link must be up before the first dialog sends anything, or a failure box could stem from
    // the connection and not from the request.
    ASSERT_TRUE(krig::waitLinkOk());
    ASSERT_TRUE(manager.stopThreads());
    const auto nodes = rig.mc.network().nodes();
    ASSERT_FALSE(nodes.empty());
    const int node = nodes.front().number;
    // Kept as a copy, because the last case changes the address in the model.
    const std::string oldIp = nodes.front().ip;

    struct Case {
        int node;
        const char *ip;
        const char *mask;
        const char *box;  // the whole text, or its start for a failure; null: OK sends nothing
        bool changes;
    };
    const Case cases[] = {
        {node, "192.168.1", "255.255.0.0", nullptr, false},
        {node, "10.9.8.7", "255.255", nullptr, false},
        {node, "10.9.8.7", nullptr, nullptr, false},
        {9, "10.9.8.7", "255.255.0.0", "Error: Modify RUV Node IP failure! for [", false},
        {node, "10.9.8.7", "255.255.0.0", "Info: Modify RUV Node IP Success!", true},
    };
    krig::BoxRecorder boxes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box ? c.box : c.mask ? c.mask : "no netmask");
        RuvModifyNodeIpDlg dialog;
        dialog.setNodeAddress(c.node, c.ip, c.mask);
        dialog.show();
        boxes.shown.clear();
        // Number of modify requests so far. A refused entry must leave it unchanged, which shows
        // that nothing went out at all.
        const size_t asked = rig.received(mcsim::kMtModifyNodeIp);
        QPushButton *ok = dialog.buttons()->button(QDialogButtonBox::Ok);
        EXPECT_EQ(ok->isEnabled(), c.box != nullptr);
        // click() on a disabled button does nothing, so for the refused entries this line has no
        // effect.
        ok->click();
        if (!c.box) {
            // Calling the method directly goes round the button and shows that it checks the
            // fields itself: no box, no request, address unchanged.
            dialog.modifyNodeIp();  // as a press that got past the shut button would
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(rig.received(mcsim::kMtModifyNodeIp), asked);
            EXPECT_EQ(rig.mc.network().node(static_cast<uint8_t>(node))->ip, oldIp);
            continue;
        }
        // Exactly one box per request; the ASSERT also protects the access to element 0 below.
        ASSERT_EQ(boxes.shown.size(), 1u);
        // Only the start is compared, since the expected failure text breaks off at the bracket.
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromLatin1(c.box))) << boxes.shown[0].text.toStdString();
        EXPECT_EQ(boxes.shown[0].kind, c.changes ? MsgBoxKind::Info : MsgBoxKind::Error);
        // OK never closes the dialog and keeps what was entered.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.ipAddressEdit()->text(), QString::fromLatin1(c.ip));
        EXPECT_EQ(rig.mc.network().node(static_cast<uint8_t>(node))->ip, c.changes ? "10.9.8.7" : oldIp);
    }
    manager.disconnectFromMc();
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// A number cell left while its editor holds no whole value is empty: never
// the value it held before, never a half-typed one. Escape alone gives the
// old value back.
TEST(LineEditDelegateTest, ACellLeftWithoutAWholeValueIsEmpty)
{
    struct Case {
        const char *how;
        const char *typed;
        // How the operator leaves the cell; called with the table, the open editor and a second
        // line edit that can take the focus.
        std::function<void(QTableWidget &, QLineEdit &, QLineEdit &elsewhere)> leave;
        // Text the cell must hold afterwards; it held "4" before editing.
        const char *cell;
    };
    const Case cases[] = {
        {"focus elsewhere, emptied", "", [](QTableWidget &, QLineEdit &, QLineEdit &e) { e.setFocus(); }, ""},
        {"focus elsewhere, a lone minus", "-", [](QTableWidget &, QLineEdit &, QLineEdit &e) { e.setFocus(); }, ""},
        {"another cell, a lone minus", "-", [](QTableWidget &t, QLineEdit &, QLineEdit &) { t.setCurrentCell(1, 0); },
         ""},
        {"focus elsewhere, a whole value", "-3", [](QTableWidget &, QLineEdit &, QLineEdit &e) { e.setFocus(); }, "-3"},
        {"escape", "", [](QTableWidget &, QLineEdit &editor, QLineEdit &) { QTest::keyClick(&editor, Qt::Key_Escape); },
         "4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        QWidget window;
        auto *table = new QTableWidget(2, 1, &window);
        auto *elsewhere = new QLineEdit(&window);
        elsewhere->move(0, 200);
        // The limits -5 to 5 make a lone minus the start of a number but not a whole one, while -3
        // is complete. The delegate is parented to the table because a view does not take
        // ownership of it.
        table->setItemDelegateForColumn(
            0, new RuvLineEditDelegate([](QLineEdit *e) { RuvNumberEdit::limit(e, -5, 5); }, table));
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("4")));
        // Row 1 is where the "another cell" case moves to, and also the witness that leaving row 0
        // writes nowhere else.
        table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("1")));
        window.show();
        QApplication::setActiveWindow(&window);
        // Qt moves keyboard focus only within an active window, so without this wait the cases
        // that leave by focus could not work.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        table->setCurrentCell(0, 0);
        table->editItem(table->item(0, 0));
        QLineEdit *editor = RuvLineEditDelegate::openEditor(table);
        // An ASSERT, as the editor is dereferenced right below.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // Removes the selected "4", so an empty typed text really leaves the editor empty.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        // Enter keeps an editor whose text is no whole value open.
        if (!editor->hasAcceptableInput()) {
            QTest::keyClick(editor, Qt::Key_Return);
            // The pointer must be the same one: an editor closed and opened anew would not do.
            ASSERT_EQ(RuvLineEditDelegate::openEditor(table), editor);
        }
        c.leave(*table, *editor, *elsewhere);
        // A view disposes of its editor through the event loop, so the closing is waited for
        // before the cell is read.
        ASSERT_TRUE(krig::waitFor([&] { return RuvLineEditDelegate::openEditor(table) == nullptr; }));
        // For the lone minus this expects an empty cell, neither "-" nor the old "4"; only escape
        // brings "4" back.
        EXPECT_EQ(table->item(0, 0)->text(), QString::fromLatin1(c.cell));
        EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("1"));
    }
}
