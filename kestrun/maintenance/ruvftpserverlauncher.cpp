/*
 * Runs the FTP server as a child process and reports in the log when it cannot start or ends
 * unasked. start() keeps the address, port and folder because exitReason() needs them when the
 * process ends later. An end through stop() and an end on its own both arrive in
 * processFinished(), and stopping_ tells them apart.
 */
#include "ruvftpserverlauncher.h"

#include <QDir>

#include "ruv.h"

namespace {

// The launcher's exit codes (kestrun/maintenance/ftpserver.py).
enum : int {
    kBadArguments = 2,
    kCannotListen = 3,
    kBadFolder = 4,
    kNoLibrary = 5,
    kNeedsPrivileges = 6,
    kPortInUse = 7,
    kNotLocalAddress = 8,
};

// Bounds each of the two waits in stop(), so the calling thread can block for about 2 x 3000 =
// 6000 ms.
constexpr int kStopWaitMs = 3000;

}  // namespace

// Follows the current directory at the time of the call, unlike programPath(), which is tied to
// the application directory.
QString firmwareImageFolder() { return QDir::current().absoluteFilePath(QStringLiteral("Image")); }

RuvFtpServerLauncher::RuvFtpServerLauncher(QObject *parent) : QObject(parent), process_(new QProcess(this))
{
    connect(process_, &QProcess::errorOccurred, this, &RuvFtpServerLauncher::processFailed);
    connect(process_, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &RuvFtpServerLauncher::processFinished);
}

RuvFtpServerLauncher::~RuvFtpServerLauncher() { stop(); }

QString RuvFtpServerLauncher::programPath() { return QDir(appDirPath).filePath(QStringLiteral("ftpserver")); }

bool RuvFtpServerLauncher::start(const QString &address, int port, const QString &user, const QString &password,
                                 const QString &folder)
{
    // A process that is still starting also counts as running, so the kept values stay those of
    // the current server.
    if (process_->state() != QProcess::NotRunning)
        return false;
    address_ = address;
    port_ = port;
    folder_ = folder;
    // Clears what an earlier stop() left set; otherwise this server's own end would go unreported.
    stopping_ = false;
    // Beside the application, whatever the current directory; its output is
    // never read, so it goes nowhere rather than into a pipe that fills.
    process_->setWorkingDirectory(appDirPath);
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    // The arguments go as a list without a shell, so a folder with spaces needs no quoting. The
    // process must be opened for writing too, since the password follows on its standard input.
    process_->start(programPath(), {address, QString::number(port), user, folder}, QIODevice::ReadWrite);
    QByteArray secret = password.toUtf8();
    secret.append('\n');
    process_->write(secret);
    secret.fill('\0');
    // The channel closes only once the buffered password is written, and the program then sees the
    // end of its input.
    process_->closeWriteChannel();
    // True means only that a start was requested; a failure arrives later in processFailed().
    return true;
}

bool RuvFtpServerLauncher::isRunning() const { return process_->state() != QProcess::NotRunning; }

qint64 RuvFtpServerLauncher::processId() const { return process_->processId(); }

void RuvFtpServerLauncher::stop()
{
    if (process_->state() == QProcess::NotRunning)
        return;
    // Must be set before the waits, because finished() is emitted from inside waitForFinished().
    stopping_ = true;
    process_->terminate();
    if (!process_->waitForFinished(kStopWaitMs)) {
        process_->kill();
        process_->waitForFinished(kStopWaitMs);
    }
}

void RuvFtpServerLauncher::processFailed(QProcess::ProcessError error)
{
    // A crash or an exit is told by finished(); only a start that failed ends here.
    if (error != QProcess::FailedToStart)
        return;
    logFailureText(tr("Error: failed to start the FTP server %1 [%2]").arg(programPath(), process_->errorString()));
}

void RuvFtpServerLauncher::processFinished(int exitCode, QProcess::ExitStatus status)
{
    if (stopping_)
        return;
    // After a crash the exit code means nothing, so it is not looked up.
    const QString reason =
        status == QProcess::CrashExit ? tr("it was killed") : exitReason(exitCode);
    logFailureText(tr("Error: the FTP server stopped [%1]").arg(reason));
    emit serverEnded();
}

QString RuvFtpServerLauncher::exitReason(int exitCode) const
{
    switch (exitCode) {
    case kBadArguments: return tr("wrong address, port, user or folder, or no password");
    case kCannotListen: return tr("cannot listen on %1:%2").arg(address_, QString::number(port_));
    case kNeedsPrivileges:
        return tr("cannot listen on %1:%2 (ports below 1024 need privileges)").arg(address_, QString::number(port_));
    case kPortInUse:
        return tr("cannot listen on %1:%2 (the port is in use)").arg(address_, QString::number(port_));
    case kNotLocalAddress:
        return tr("cannot listen on %1:%2 (%1 is not an address of this machine)").arg(address_, QString::number(port_));
    case kBadFolder: return tr("the folder %1 cannot be served").arg(folder_);
    case kNoLibrary: return tr("python3-pyftpdlib is not installed");
    // Code 0 lands here too, so a server that ends normally but unasked is logged as "exit code
    // 0".
    default: return tr("exit code %1").arg(exitCode);
    }
}
