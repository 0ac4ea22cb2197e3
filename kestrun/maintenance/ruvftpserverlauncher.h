// The local FTP server behind "Default FTP": the program "ftpserver" beside
// the console (a small launcher over Debian's python3-pyftpdlib) serving one
// folder read-only to one account, so that boards can fetch firmware images
// from the operator's machine. The password goes to the program on its
// standard input, never on its command line; its output is discarded. A
// program that cannot be started or that ends on its own gives a red
// message-log line.
#ifndef KESTRUN_RUVFTPSERVERLAUNCHER_H
#define KESTRUN_RUVFTPSERVERLAUNCHER_H

#include <QObject>
#include <QProcess>
#include <QString>

// The folder the firmware windows pick images from and serve: "./Image/"
// as an absolute path.
QString firmwareImageFolder();

class RuvFtpServerLauncher : public QObject {
    Q_OBJECT
public:
    explicit RuvFtpServerLauncher(QObject *parent = nullptr);
    // The server started here ends with its launcher.
    ~RuvFtpServerLauncher() override;

    // The program: "ftpserver" in the application directory.
    static QString programPath();

    // Starts the server on address and port for the one account, serving
    // folder; returns at once. False, starting nothing, while the server
    // started here still runs.
    bool start(const QString &address, int port, const QString &user, const QString &password,
               const QString &folder);
    bool isRunning() const;
    qint64 processId() const;
    // Ends the server started here, if it runs (no log line).
    void stop();

signals:
    // The server ended without being asked to (its red line is written).
    void serverEnded();

private:
    void processFailed(QProcess::ProcessError error);
    void processFinished(int exitCode, QProcess::ExitStatus status);
    QString exitReason(int exitCode) const;

    QProcess *process_ = nullptr;
    bool stopping_ = false;
    QString address_;
    int port_ = 0;
    QString folder_;
};

#endif
