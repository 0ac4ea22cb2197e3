// The statistics tab of the daughter-board dialogs (DSP, capture, XOIP,
// M3G, span, PRI, SS7 and SIP boards). Only the private view of the type
// shown exists; the owner re-targets the page whenever another board is
// selected. Capture, PRI and SS7 views list their channels in a drop-down
// that follows the selected channel by identifier, and open a watch-all
// dialog of every channel.
#ifndef KESTRUN_RUVSTATINFOTABPAGE_H
#define KESTRUN_RUVSTATINFOTABPAGE_H

#include <QVector>

#include "statinfotabpage.h"
#include "telvord.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvCapWatchallChannelStatinfoDlg;
class RuvPriWatchallDChannelStatinfoDlg;
class RuvSS7WatchallChannelStatinfoDlg;

class RuvStatinfoTabPage : public StatinfoTabPage {
    Q_OBJECT
public:
    explicit RuvStatinfoTabPage(QWidget *parent = nullptr);

    // For type 21: 0 a DSP board, 1 a capture board; -1 before any.
    int boardKind() const { return boardKind_; }
    // Widgets of the current view (null when it has none at that row).
    QComboBox *channelCombo() const { return combo_; }
    QPushButton *watchAllButton() const { return watchAll_; }
    int viewRows() const { return rows().size(); }

    // Created once, top-level; they live on after the page.
    RuvCapWatchallChannelStatinfoDlg *capWatchDialog() const { return capDlg_; }
    RuvPriWatchallDChannelStatinfoDlg *priWatchDialog() const { return priDlg_; }
    RuvSS7WatchallChannelStatinfoDlg *ss7WatchDialog() const { return ss7Dlg_; }

signals:
    // Pointers valid during the emission only.
    void sentCapStatinfo(int nodeNo, int brdNo, const CAP_BRD_STATISTICS *capInfo);
    void sentPriStatinfo(int nodeNo, int brdNo, const PRI_PRIVATE_STATISTICS *priInfo);
    void sentSS7Statinfo(int nodeNo, int brdNo, const SS7_PRIVATE_STATISTICS *ss7Info);

public slots:
    // Re-targets the page: the same target changes nothing; another board of
    // the same type keeps the view and empties it; another type rebuilds the
    // view (subType is the board kind for type 21). Sends no request.
    void updateBrdInfo(int nodeNo, int brdNo, int statType, int subType);
    void updateDspStatinfo(const RUVDEV_STATINFO *statinfo);
    void updateVoipStatinfo(const RUVDEV_STATINFO *statinfo);
    void updateM3gStatinfo(const RUVDEV_STATINFO *statinfo);
    void updateTrunkStatinfo(const RUVDEV_STATINFO *statinfo);
    void updatePriStatinfo(const RUVDEV_STATINFO *statinfo);
    void updateSS7Statinfo(const RUVDEV_STATINFO *statinfo);
    void updateSipStatinfo(const RUVDEV_STATINFO *statinfo);
    void updateCurrentCapInfo(int index);
    void updateCurrentPriInfo(int index);
    void updateCurrentSS7Info(int index);
    void resetSubStatinfo();
    void showWatchCapChannenlDlg();
    void showWatchPriDChannelDlg();
    void showWatchSS7ChannelDlg();

protected:
    void changeEvent(QEvent *event) override;
    void showNoCounters() override;

private:
    enum View { NoView, DspView, CapView, ChipView, AlarmView, PriView, Ss7View, SipView };
    struct ViewDef;
    static const ViewDef &viewDef(View view);
    View viewFor(int statType, int kind) const;

    bool accepts(const RUVDEV_STATINFO *statinfo, int ownType) const;
    // A record of one of the types with plain counters: n words into rows 0...
    void showCounters(const RUVDEV_STATINFO *statinfo, int ownType, const void *words, int n);
    void buildView(View view);
    void destroyView();
    void retranslateView();
    // Rebuilds the drop-down when the identifiers changed and returns the
    // index of the channel to show (the one selected before, by identifier).
    int followChannels(const QVector<int32_t> &keptIds, const QVector<int32_t> &newIds);
    // PRI and SS7 records alike (their parts differ only in names).
    template <class Part, int Capacity>
    void showSignalRecord(const RUVDEV_STATINFO *statinfo, const Part &fresh, Part &kept, int32_t Part::*count,
                          SS7_LINK_STATISTICS (Part::*items)[Capacity],
                          void (RuvStatinfoTabPage::*sent)(int, int, const Part *));
    void showLink(int index, int count, const SS7_LINK_STATISTICS *items);
    // The channel drop-down and the records kept for it emptied.
    void forgetChannels();

    int boardKind_ = -1;
    View view_ = NoView;
    QComboBox *combo_ = nullptr;
    QPushButton *watchAll_ = nullptr;
    CAP_BRD_STATISTICS keptCap_{};
    PRI_PRIVATE_STATISTICS keptPri_{};
    SS7_PRIVATE_STATISTICS keptSs7_{};
    RuvCapWatchallChannelStatinfoDlg *capDlg_;
    RuvPriWatchallDChannelStatinfoDlg *priDlg_;
    RuvSS7WatchallChannelStatinfoDlg *ss7Dlg_;
};

#endif
