// Bookkeeping of the windows a context menu keeps per node: at most one per
// node number, raised again instead of duplicated, and forgotten (or only
// paused) when the window announces that it has closed.
#ifndef KESTRUN_RUVMENUDIALOGKEEPER_H
#define KESTRUN_RUVMENUDIALOGKEEPER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

enum class RuvKeepPolicy {
    // The close signal drops the window from the list at once and deletes it
    // later: deleting it inside its own signal would pull the object out from
    // under the code that is still emitting.
    DeleteOnClose,
    // The window stays for the menu's lifetime; the close signal only runs the
    // onClosed hook (a node property dialog stops its tick thread there) and
    // the next use runs onReuse (which starts it again).
    KeepOnClose,
};

template <class Dlg>
class RuvMenuDialogKeeper {
public:
    using NodeOf = std::function<int(const Dlg &)>;
    using Create = std::function<Dlg *(int node)>;
    using Hook = std::function<void(Dlg *)>;

    // context: the menu; connections made here end with it. nodeOf reads the
    // node number a window serves; create makes (and wires) a new window for
    // a node, or returns null when it cannot.
    RuvMenuDialogKeeper(QObject *context, NodeOf nodeOf, Create create,
                        RuvKeepPolicy policy = RuvKeepPolicy::DeleteOnClose)
        : context_(context), nodeOf_(std::move(nodeOf)), create_(std::move(create)), policy_(policy)
    {
    }

    // Windows that nothing else owns go with the keeper; the others belong
    // to their parent (the hidden main-window parent in the console).
    ~RuvMenuDialogKeeper()
    {
        for (const QPointer<Dlg> &dlg : std::as_const(dialogs_))
            if (dlg && !dlg->parent()) {
                QObject::disconnect(dlg.data(), nullptr, context_, nullptr);
                delete dlg.data();
            }
    }

    RuvMenuDialogKeeper(const RuvMenuDialogKeeper &) = delete;
    RuvMenuDialogKeeper &operator=(const RuvMenuDialogKeeper &) = delete;

    // The signal (of Dlg, carrying the window) by which a new window announces
    // that it has closed. Windows that never emit it stay in the list.
    template <class Signal>
    void setCloseSignal(Signal signal)
    {
        connectClose_ = [this, signal](Dlg *dlg) {
            QObject::connect(dlg, signal, context_, [this, dlg] { closed(dlg); });
        };
    }
    void setOnClosed(Hook hook) { onClosed_ = std::move(hook); }
    void setOnReuse(Hook hook) { onReuse_ = std::move(hook); }

    // The first window kept for node, or null.
    Dlg *find(int node) const
    {
        for (const QPointer<Dlg> &dlg : dialogs_)
            if (dlg && nodeOf_(*dlg) == node)
                return dlg.data();
        return nullptr;
    }

    // The window of node: the kept one (after onReuse) or a new one, which
    // is wired to the close signal and appended. *created tells which.
    Dlg *obtain(int node, bool *created = nullptr)
    {
        if (created)
            *created = false;
        if (Dlg *dlg = find(node)) {
            if (onReuse_)
                onReuse_(dlg);
            return dlg;
        }
        Dlg *dlg = create_ ? create_(node) : nullptr;
        if (!dlg)
            return nullptr;
        if (connectClose_)
            connectClose_(dlg);
        dialogs_.append(dlg);
        if (created)
            *created = true;
        return dlg;
    }

    // Obtains the window of node, lets prepare hand it what it needs (told
    // whether it is new), then shows it and brings it to the front.
    Dlg *raiseFor(int node, const std::function<void(Dlg *, bool created)> &prepare = {})
    {
        bool created = false;
        Dlg *dlg = obtain(node, &created);
        if (!dlg)
            return nullptr;
        if (prepare)
            prepare(dlg, created);
        dlg->show();  // the window's own show() when it has one
        dlg->raise();
        dlg->activateWindow();
        return dlg;
    }

    // The close notification of dlg.
    void closed(Dlg *dlg)
    {
        if (!dlg)
            return;
        const int index = indexOf(dlg);
        if (index >= 0 && policy_ == RuvKeepPolicy::KeepOnClose) {
            if (onClosed_)
                onClosed_(dlg);
            return;
        }
        if (index >= 0)
            dialogs_.removeAt(index);
        // A window the keeper does not know is not wanted either.
        dlg->deleteLater();
    }

    // Closes every kept window (the console's "Close All").
    void closeAll()
    {
        const QList<QPointer<Dlg>> open = dialogs_;  // close() may change the list
        for (const QPointer<Dlg> &dlg : open)
            if (dlg)
                dlg->close();
    }

    // Has closeAll run when sender emits signal (the main window's
    // closeAllWindows()).
    template <class Sender, class Signal>
    void closeAllOn(const Sender *sender, Signal signal)
    {
        if (sender)
            QObject::connect(sender, signal, context_, [this] { closeAll(); });
    }

    // The kept windows in the order of creation (deleted ones left out).
    QList<Dlg *> dialogs() const
    {
        QList<Dlg *> out;
        for (const QPointer<Dlg> &dlg : dialogs_)
            if (dlg)
                out.append(dlg.data());
        return out;
    }
    int count() const { return dialogs().size(); }

private:
    int indexOf(const Dlg *dlg) const
    {
        for (int i = 0; i < dialogs_.size(); ++i)
            if (dialogs_.at(i).data() == dlg)
                return i;
        return -1;
    }

    QObject *context_;
    NodeOf nodeOf_;
    Create create_;
    RuvKeepPolicy policy_;
    std::function<void(Dlg *)> connectClose_;
    Hook onClosed_;
    Hook onReuse_;
    // Guarded: a window can also go with its parent.
    QList<QPointer<Dlg>> dialogs_;
};

#endif
