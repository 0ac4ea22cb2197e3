#include "ruvgetallboardandseconportipdlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>

#include <telvord.h>

#include "boards/ruvboardreader.h"
#include "ruv.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvrefreshpassguard.h"

namespace {

// How long closing the owner waits for a run to end.
constexpr int kJoinBoundMs = 2000;

QString reportText(const char *source)
{
    return QCoreApplication::translate("RuvGetAllBoardAndSecondPortIpThread", source);
}

// Head of a block by board type; the mother board's has no board number.
const char *headFormat(int boardType)
{
    switch (boardType) {
    case 0: return QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "[%1:*:BT_MB]\n");
    case 1: return QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "[%1:%2:BT_DSP]\n");
    case 2: return QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "[%1:%2:BT_XOIP]\n");
    case 3: return QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "[%1:%2:BT_PRI]\n");
    case 4: return QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "[%1:%2:BT_SS7]\n");
    case 6: return QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "[%1:%2:BT_SIP]\n");
    case 14: return QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "[%1:%2:BT_M3G]\n");
    default: return nullptr;
    }
}

// A board of a type the report names, in whichever slot group: the RUV1000
// and RUV300 carry their SIP, PRI and SS7 boards in C-slots.
bool reported(uint8_t type) { return type != 0 && headFormat(type) != nullptr; }

}  // namespace

// ---- the report thread ------------------------------------------------------------

RuvGetAllBoardAndSecondPortIpThread::RuvGetAllBoardAndSecondPortIpThread(QObject *parent) : QThread(parent) {}

void RuvGetAllBoardAndSecondPortIpThread::startRun()
{
    if (isRunning())
        return;
    stop_.store(false);
    logFlag_ = static_cast<unsigned char>(log2FileFlag);
    start(QThread::InheritPriority);
}

QString RuvGetAllBoardAndSecondPortIpThread::headLine(int node, int board, int boardType)
{
    const char *head = headFormat(boardType);
    if (boardType == 0)
        return reportText(head).arg(node);
    return head ? reportText(head).arg(node).arg(board) : QString();
}

// Each value on its own, so nothing in a value is taken for a marker.
QString RuvGetAllBoardAndSecondPortIpThread::valueLines(const std::vector<std::pair<const char *, QString>> &lines)
{
    QString text;
    for (const auto &[format, value] : lines)
        text += reportText(format).arg(value);
    return text;
}

QString RuvGetAllBoardAndSecondPortIpThread::versionLines(const QString &hardware, const QString &branch,
                                                          const QString &firmware, const QString &serial)
{
    return valueLines({
        {QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "Hardware Version: %1\n"), hardware},
        {QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "Branch Version: %1\n"), branch},
        {QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "Firmware Version: %1\n"), firmware},
        {QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "Serial Number: %1\n"), serial},
    });
}

QString RuvGetAllBoardAndSecondPortIpThread::secondPortLines(const QString &ip, const QString &netmask)
{
    return valueLines({
        {QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "Second Port IP: %1\n"), ip},
        {QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "Second Port Netmask: %1\n"), netmask},
    });
}

QString RuvGetAllBoardAndSecondPortIpThread::boardBlock(int node, int board, int boardType, const QString &hardware,
                                                        const QString &branch, const QString &firmware,
                                                        const QString &serial, const QString &ip,
                                                        const QString &netmask)
{
    return headLine(node, board, boardType) + versionLines(hardware, branch, firmware, serial) +
           secondPortLines(ip, netmask);
}

void RuvGetAllBoardAndSecondPortIpThread::reportBoard(int node, int board, int boardType)
{
    // Each board asks both while the run's pass lasts; a read that fails
    // shows its reason (one the pass left out: not asked), not empty values.
    RuvRefreshPassGuard guard;
    QString block = headLine(node, board, boardType);
    COM_BOARD_INFO info{};
    if (RuvBoardReader::readVersions(guard, node & 0xFF, board & 0xFF, boardType & 0xFF, &info)) {
        const auto field = [](const char *text, size_t size) { return RuvBoardReader::fieldText(text, size); };
        block += versionLines(field(info.HDVer, sizeof info.HDVer), field(info.BRVer, sizeof info.BRVer),
                              field(info.FWVer, sizeof info.FWVer), field(info.SerialNo, sizeof info.SerialNo));
    } else {
        // errorText's text belongs to this thread.
        block += reportText(QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread",
                                              "Error: get board information failure [%1]!\n"))
                     .arg(errorText(RuvRefreshPassGuard::failureReason()));
    }
    // A closed window asks nothing more: the board is told as far as read.
    if (!stop_.load()) {
        QString ip;
        QString netmask;
        // A board the library serves no second port for shows it empty.
        if (RuvBoardReader::readSecondPort(guard, node & 0xFF, board & 0xFF, boardType & 0xFF, &ip, &netmask) ||
            OAM_sr_lasterr() == OAM_ERR_NOTSUPPORT)
            block += secondPortLines(ip, netmask);
        else
            block += reportText(QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread",
                                                  "Error: get second port failure [%1]!\n"))
                         .arg(errorText(RuvRefreshPassGuard::failureReason()));
    }
    emit sendCurrentMessage(block);
}

void RuvGetAllBoardAndSecondPortIpThread::run()
{
    // One pass: a silent MC costs the run one time-out, and a closed window
    // stops it before its next call.
    RuvMcPass pass(RuvMcGate::Kind::Operator, [this] { return stop_.load(); });
    I_NODE_INFO_EX nodes[OAM_MAX_NODES] = {};
    int32_t count = 0;
    if (OAM_mc_getallnode(&count, nodes, logFlag_) != 0) {
        // errorText's text belongs to this thread.
        emit sendCurrentMessage(
            reportText(QT_TRANSLATE_NOOP("RuvGetAllBoardAndSecondPortIpThread", "Error: get node information failure [%1]!"))
                .arg(errorText(OAM_sr_lasterr())));
        emit stopMyself();
        return;
    }
    const int listed = std::clamp<int32_t>(count, 0, OAM_MAX_NODES);
    for (int i = 0; i < listed && !stop_.load(); ++i) {
        const int node = nodes[i].n;
        uint8_t cSlots[OAM_CSLOT_NUM];
        uint8_t rSlots[OAM_RSLOT_NUM];
        uint8_t tSlots[OAM_TSLOT_NUM];
        uint8_t slot2 = 255;
        std::fill(std::begin(cSlots), std::end(cSlots), 255);
        std::fill(std::begin(rSlots), std::end(rSlots), 255);
        std::fill(std::begin(tSlots), std::end(tSlots), 255);
        if (OAM_com_chkbrdexist(node, cSlots, rSlots, tSlots, &slot2, logFlag_) != 0)
            continue;
        reportBoard(node, 0, 0);
        for (int s = 0; s < OAM_CSLOT_NUM && !stop_.load(); ++s)
            if (reported(cSlots[s]))
                reportBoard(node, s, cSlots[s]);
        for (int s = 0; s < OAM_RSLOT_NUM && !stop_.load(); ++s)
            if (reported(rSlots[s]))
                reportBoard(node, s, rSlots[s]);
    }
    emit stopMyself();
}

// ---- the report window --------------------------------------------------------------

RuvGetAllBoardAndSeconPortIpDlg::RuvGetAllBoardAndSeconPortIpDlg(QWidget *owner) : RuvDialog(nullptr)
{
    RuvConsoleWindow::adopt(this, owner);
    setMinimumSize(800, 600);
    // The window lives as long as the menu or view that keeps it.
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });

    textView_ = new QTextEdit(this);
    saveButton_ = new QPushButton(this);
    saveButton_->setFixedWidth(100);
    saveButton_->setMinimumHeight(30);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textView_);
    layout->addLayout(buttons);

    thread_ = new RuvGetAllBoardAndSecondPortIpThread(this);
    connect(saveButton_, &QPushButton::clicked, this, &RuvGetAllBoardAndSeconPortIpDlg::saveButtonSlot);
    connect(thread_, &RuvGetAllBoardAndSecondPortIpThread::stopMyself, this,
            &RuvGetAllBoardAndSeconPortIpDlg::GetComplete);
    connect(thread_, &RuvGetAllBoardAndSecondPortIpThread::sendCurrentMessage, this,
            &RuvGetAllBoardAndSeconPortIpDlg::addInfo);
    chooseFile_ = [](QWidget *parent) {
        return QFileDialog::getSaveFileName(parent, tr("Save File"), QStringLiteral("allInfo"), tr("Images (*.*)"));
    };
    retranslateUi();
}

RuvGetAllBoardAndSeconPortIpDlg::~RuvGetAllBoardAndSeconPortIpDlg()
{
    thread_->requestStop();
    if (thread_->wait(kJoinBoundMs))
        return;
    // Still in a call: it must not be destroyed while it runs.
    disconnect(thread_, nullptr, this, nullptr);
    thread_->setParent(nullptr);
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
}

void RuvGetAllBoardAndSeconPortIpDlg::retranslateUi()
{
    setWindowTitle(tr("Getting all board info"));
    saveButton_->setText(tr("Save To File"));
}

void RuvGetAllBoardAndSeconPortIpDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvGetAllBoardAndSeconPortIpDlg::show()
{
    // A new run is a new report: nothing of the network before stays above it.
    if (!thread_->isRunning() && !open_) {
        textView_->clear();
        thread_->startRun();
    }
    open_ = true;
    RuvConsoleWindow::showAt(this, QPoint(200, 125));
}

void RuvGetAllBoardAndSeconPortIpDlg::closeEvent(QCloseEvent *event)
{
    thread_->requestStop();
    open_ = false;
    QDialog::closeEvent(event);
}

void RuvGetAllBoardAndSeconPortIpDlg::GetComplete() {}

void RuvGetAllBoardAndSeconPortIpDlg::addInfo(QString msg)
{
    // A new paragraph of plain text: a board text that looks like markup
    // stays as it came.
    QTextCursor end(textView_->document());
    end.movePosition(QTextCursor::End);
    if (!textView_->document()->isEmpty())
        end.insertBlock();
    end.insertText(msg);
}

void RuvGetAllBoardAndSeconPortIpDlg::saveButtonSlot()
{
    const QString name = chooseFile_ ? chooseFile_(this) : QString();
    if (name.isEmpty())
        return;
    QSaveFile file(name);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (written) {
        QTextStream out(&file);
        out.setCodec(QTextCodec::codecForName("UTF-8"));
        out << textView_->toPlainText();
        out.flush();
        written = out.status() == QTextStream::Ok && file.commit();
    }
    if (!written)
        logFailureText(tr("Error: failed to save the board information to [%1]: %2").arg(name, file.errorString()));
}
