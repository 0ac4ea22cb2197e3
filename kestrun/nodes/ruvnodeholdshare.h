// One window's share of its node dialog's refresh hold: taken when the
// window is shown, given back when it closes, never taken twice. Board
// dialogs, cards and board windows each keep one.
#ifndef KESTRUN_RUVNODEHOLDSHARE_H
#define KESTRUN_RUVNODEHOLDSHARE_H

class RuvNodeDialogContext;

class RuvNodeHoldShare {
public:
    explicit RuvNodeHoldShare(RuvNodeDialogContext *context = nullptr) : context_(context) {}

    RuvNodeDialogContext *context() const { return context_; }
    bool held() const { return held_; }

    // Takes one hold unless this share already holds one; nothing without a
    // context.
    void take(int intervalMs = 1000);
    // Gives the hold back if this share holds one.
    void giveBack();
    // Forgets the hold without telling the node dialog (for a window
    // destroyed together with its node dialog).
    void drop() { held_ = false; }

private:
    RuvNodeDialogContext *context_;
    bool held_ = false;
};

#endif
