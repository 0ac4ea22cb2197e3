// A board window's share of the refresh hold of its RUV1000 or RUV300
// node's main-board view (the view of the node's model): taken when the
// window is shown, given back when it closes, never taken twice.
#ifndef KESTRUN_RUV1000VIEWHOLDSHARE_H
#define KESTRUN_RUV1000VIEWHOLDSHARE_H

#include <QPointer>

#include "ruv1000frontview.h"
#include "ruv1000nodepropertydlg.h"

class Ruv1000ViewHoldShare {
public:
    explicit Ruv1000ViewHoldShare(Ruv1000NodePropertyDlg *node) : node_(node) {}

    bool held() const { return view_ != nullptr; }

    void take(int intervalMs = 1000)
    {
        if (view_ || !node_)
            return;
        view_ = node_->mainBoardView();
        view_->acquireRefreshTimer(intervalMs);
    }
    void giveBack()
    {
        if (Ruv1000FrontView *view = view_)
            view->releaseRefreshTimer();
        view_ = nullptr;
    }
    // Forgets the hold (the window goes with the node dialog and its view).
    void drop() { view_ = nullptr; }

private:
    QPointer<Ruv1000NodePropertyDlg> node_;
    QPointer<Ruv1000FrontView> view_;
};

#endif
