// The extend-board view of an RUV1000 node: 22 analogue positions (ports
// 8..29) with their modules and links, refreshed each second while shown,
// and an arrow back to the main-board view. While shown it holds one share
// of its node dialog's refresh.
#ifndef KESTRUN_RUV1000EXTENDBOARDDIALOG_H
#define KESTRUN_RUV1000EXTENDBOARDDIALOG_H

#include <QList>
#include <QTimer>

#include <vector>

#include "ruv1000boardview.h"

class QCloseEvent;
class Ruv1000IconButton;

class Ruv1000ExtendBoardDialog : public Ruv1000BoardView {
    Q_OBJECT
public:
    static constexpr int kFirstPort = 8;
    static constexpr int kPositions = 22;
    static constexpr int kRefreshMs = 1000;

    explicit Ruv1000ExtendBoardDialog(QWidget *parent = nullptr);

    // Icon i shows analogue port i + 8.
    QList<RuvBoardTagIcon *> positionIcons;
    Ruv1000IconButton *mainBoardButton() const { return mainBoardButton_; }
    QTimer *refreshTimer() { return &refreshTimer_; }
    // The node dialog's analogue list as the last refresh took it.
    const std::vector<RUVBOARD> &analogCopy() const { return analogs_; }

    void acquireRefreshTimer(int msec);
    void releaseRefreshTimer();

public slots:
    void show();
    void updateContext(Ruv1000NodePropertyDlg *context) override;
    void updateAGFXBoardStateIcon();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ruv1000IconButton *mainBoardButton_ = nullptr;
    QTimer refreshTimer_;
    std::vector<RUVBOARD> analogs_;
};

#endif
