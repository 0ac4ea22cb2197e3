/*
 * Shows the private statistics of one board as labelled rows, the layout depending on the board's
 * statistics type and, for DSP boards, on a sub-type. Re-targeting tears down and rebuilds the
 * rows when the layout changes and drops remembered channels in either case. Records arrive from
 * the event processor, are filtered by board and type, and are written into the rows. Boards with
 * channels keep their last record, so that picking another channel redraws from it without waiting
 * for new data. The same records go on by signal to the "Watch All" dialogs.
 */
#include "ruvstatinfotabpage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>

#include "oameventprocessor.h"
#include "ruv.h"
#include "ruvcapwatchallchannelstatinfodlg.h"
#include "ruvpriwatchalldchannelstatinfodlg.h"
#include "ruvss7watchallchannelstatinfodlg.h"
#include "statinfogeneralview.h"

// Describes one row layout. Label positions are the row numbers passed to setValues, so the order
// of the labels must match the order of the counters in the record structs.
struct RuvStatinfoTabPage::ViewDef {
    QVector<const char *> labels;
    int selectorRow;  // row of the channel drop-down and "Watch All"; -1 none
};

namespace {

constexpr int kDspType = DEV_TYPE_DSP;
constexpr int kSignalRows = 7;  // rows of the seven signal counters
// In the PRI and SS7 layouts rows 0 to 6 hold the signal counters, row 7 the channel selector, and
// rows 8 to 10 the counters of the selected link.
constexpr int kLinkFirstRow = 8;

// Collects one id field from the first count items, chosen by a member pointer so that capture
// channels and signalling links share the code. The count must already be clamped to the array.
template <class T>
QVector<int32_t> ids(int count, const T *items, int32_t T::*id)
{
    QVector<int32_t> out;
    for (int i = 0; i < count; ++i)
        out.append(items[i].*id);
    return out;
}

// Bounds a count taken from a record before it drives loops and array indexes: with a capacity of
// 32, -3 becomes 0 and 500 becomes 32.
int clampCount(int32_t count, int capacity) { return std::max(0, std::min<int32_t>(count, capacity)); }

}  // namespace

// The labels are only marked for translation here. The tables are built once, and retranslateView
// looks the texts up again on each language change.
const RuvStatinfoTabPage::ViewDef &RuvStatinfoTabPage::viewDef(View view)
{
    static const ViewDef kNone{{}, -1};
    static const ViewDef kDsp{{QT_TR_NOOP("Conference Number "), QT_TR_NOOP("Playing Number "),
                               QT_TR_NOOP("Recording Number "), QT_TR_NOOP("ToneDet Number "),
                               QT_TR_NOOP("Fsk Number ")},
                              -1};
    static const ViewDef kCap{{QT_TR_NOOP("Channel No "), QT_TR_NOOP("Decode Bytes "), QT_TR_NOOP("Hdlc Number "),
                               QT_TR_NOOP("Frame Error Number "), QT_TR_NOOP("Filtered Number "),
                               QT_TR_NOOP("Send To Prd Number ")},
                              0};
    static const ViewDef kChip{{QT_TR_NOOP("Chip Reset Count ")}, -1};
    static const ViewDef kAlarm{{QT_TR_NOOP("Alarmed Number ")}, -1};
    static const ViewDef kPri{{QT_TR_NOOP("Setup Out "), QT_TR_NOOP("Setup In "), QT_TR_NOOP("Alerting out "),
                               QT_TR_NOOP("Alerting In "), QT_TR_NOOP("Connect Out "), QT_TR_NOOP("Connect In "),
                               QT_TR_NOOP("DropCall "), QT_TR_NOOP("D-Channel Id "), QT_TR_NOOP("Frame Sent "),
                               QT_TR_NOOP("Frame Receive"), QT_TR_NOOP("Error ")},
                              7};
    static const ViewDef kSs7{{QT_TR_NOOP("IAM Out "), QT_TR_NOOP("IAM In "), QT_TR_NOOP("ACM Out "),
                               QT_TR_NOOP("ACM In "), QT_TR_NOOP("ANM Out "), QT_TR_NOOP("ANM In "),
                               QT_TR_NOOP("DropCall "), QT_TR_NOOP("Channel Id "), QT_TR_NOOP("Frame Sent "),
                               QT_TR_NOOP("Frame Receive "), QT_TR_NOOP("Error ")},
                              7};
    static const ViewDef kSip{
        {QT_TR_NOOP("Invite Out "), QT_TR_NOOP("Invite In "), QT_TR_NOOP("Informational Out "),
         QT_TR_NOOP("Informational In "), QT_TR_NOOP("Answer Out "), QT_TR_NOOP("Answer In "),
         QT_TR_NOOP("DropCall "), QT_TR_NOOP("Redirection Out "), QT_TR_NOOP("Redirection In "),
         QT_TR_NOOP("Redirection Fail Out "), QT_TR_NOOP("Redirection Fail In "), QT_TR_NOOP("Server Fail Out "),
         QT_TR_NOOP("Server Fail In "), QT_TR_NOOP("Global Fail Out "), QT_TR_NOOP("Global Fail In "),
         QT_TR_NOOP("Register Out "), QT_TR_NOOP("Register In ")},
        -1};
    switch (view) {
    case DspView:
        return kDsp;
    case CapView:
        return kCap;
    case ChipView:
        return kChip;
    case AlarmView:
        return kAlarm;
    case PriView:
        return kPri;
    case Ss7View:
        return kSs7;
    case SipView:
        return kSip;
    case NoView:
        break;
    }
    return kNone;
}

// The kind matters for DSP boards only: 0 gives the conference and playing counters, 1 the capture
// channels, and other values no rows at all.
RuvStatinfoTabPage::View RuvStatinfoTabPage::viewFor(int statType, int kind) const
{
    switch (statType) {
    case DEV_TYPE_DSP:
        return kind == 0 ? DspView : kind == 1 ? CapView : NoView;
    case DEV_TYPE_VOIP:
    case DEV_TYPE_M3G:
        return ChipView;
    case DEV_TYPE_TRUNK:
        return AlarmView;
    case DEV_TYPE_PRI:
        return PriView;
    case DEV_TYPE_SS7:
        return Ss7View;
    case DEV_TYPE_SIP:
        return SipView;
    default:
        return NoView;
    }
}

RuvStatinfoTabPage::RuvStatinfoTabPage(QWidget *parent) : StatinfoTabPage(parent)
{
    capDlg_ = new RuvCapWatchallChannelStatinfoDlg(nullptr);
    priDlg_ = new RuvPriWatchallDChannelStatinfoDlg(nullptr);
    ss7Dlg_ = new RuvSS7WatchallChannelStatinfoDlg(nullptr);

    OamEventProcessor *events = eventProcessor();
    // The emitting thread waits until the slot has returned, so the record pointer stays valid
    // throughout the slot. The signals must come from a thread other than this page's, since a
    // blocking connection within one thread deadlocks.
    const auto blocking = Qt::BlockingQueuedConnection;
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_DSP, this, &RuvStatinfoTabPage::updateDspStatinfo,
            blocking);
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_M3G, this, &RuvStatinfoTabPage::updateM3gStatinfo,
            blocking);
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_XOIP, this, &RuvStatinfoTabPage::updateVoipStatinfo,
            blocking);
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_TRUNK, this, &RuvStatinfoTabPage::updateTrunkStatinfo,
            blocking);
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_PRI, this, &RuvStatinfoTabPage::updatePriStatinfo,
            blocking);
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_SIP, this, &RuvStatinfoTabPage::updateSipStatinfo,
            blocking);
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_SS7, this, &RuvStatinfoTabPage::updateSS7Statinfo,
            blocking);
    // These signals carry a pointer to a local copy, so the receivers must run directly within the
    // emit and may not keep the pointer.
    connect(this, &RuvStatinfoTabPage::sentPriStatinfo, priDlg_, &RuvPriWatchallDChannelStatinfoDlg::updateCurrentInfo);
    connect(this, &RuvStatinfoTabPage::sentSS7Statinfo, ss7Dlg_, &RuvSS7WatchallChannelStatinfoDlg::updateCurrentInfo);
    connect(this, &RuvStatinfoTabPage::sentCapStatinfo, capDlg_, &RuvCapWatchallChannelStatinfoDlg::updateCurrentInfo);
    connect(this, &StatinfoTabPage::resetStatinfoSignal, this, &RuvStatinfoTabPage::resetSubStatinfo);
}

// ---- re-targeting and views ----------------------------------------------------------

void RuvStatinfoTabPage::updateBrdInfo(int nodeNo, int brdNo, int statType, int subType)
{
    // A DSP board's view also follows its sub-type, known only once its
    // serial number was read: a second call for the same board may change it.
    const bool sameView = statType == this->statType() && (statType != kDspType || subType == boardKind_);
    if (nodeNo == this->nodeNo() && brdNo == this->brdNo() && sameView)
        return;
    // The base is pointed at no board while the old rows go away, and gets the real target before
    // the new rows are built.
    if (!sameView) {
        StatinfoTabPage::updateBrdInfo(-1, -1, -1);
        destroyView();
        boardKind_ = subType;
        StatinfoTabPage::updateBrdInfo(nodeNo, brdNo, statType);
        buildView(viewFor(statType, boardKind_));
    } else {
        StatinfoTabPage::updateBrdInfo(nodeNo, brdNo, statType);
    }
    // Must follow buildView, because forgetChannels clears the kept record of the current view. A
    // PRI record left over from an earlier visit is thus dropped on return, before a new record is
    // compared with it.
    showNoCounters();
}

void RuvStatinfoTabPage::buildView(View view)
{
    view_ = view;
    const ViewDef &def = viewDef(view);
    QWidget *selector = nullptr;
    if (def.selectorRow >= 0) {
        selector = new QWidget;
        auto *line = new QHBoxLayout(selector);
        line->setContentsMargins(0, 0, 0, 0);
        combo_ = new QComboBox(selector);
        watchAll_ = new QPushButton(selector);
        line->addWidget(combo_);
        line->addWidget(watchAll_);
        using Select = void (RuvStatinfoTabPage::*)(int);
        using Show = void (RuvStatinfoTabPage::*)();
        // Only the capture, PRI and SS7 layouts have a selector row, so the last branch means SS7.
        // Another layout with a selector would need its own branch here and for the button below.
        const Select select = view == CapView   ? &RuvStatinfoTabPage::updateCurrentCapInfo
                              : view == PriView ? &RuvStatinfoTabPage::updateCurrentPriInfo
                                                : &RuvStatinfoTabPage::updateCurrentSS7Info;
        const Show show = view == CapView   ? &RuvStatinfoTabPage::showWatchCapChannenlDlg
                          : view == PriView ? &RuvStatinfoTabPage::showWatchPriDChannelDlg
                                            : &RuvStatinfoTabPage::showWatchSS7ChannelDlg;
        connect(combo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, select);
        connect(watchAll_, &QPushButton::clicked, this, show);
    }
    rows().build(def.labels, def.selectorRow, selector);
    retranslateView();
}

// Nulling the pointers matters: forgetChannels, retranslateView and showLink test them to tell
// whether the current view has a selector.
void RuvStatinfoTabPage::destroyView()
{
    rows().clear();
    combo_ = nullptr;
    watchAll_ = nullptr;
    view_ = NoView;
}

void RuvStatinfoTabPage::retranslateView()
{
    rows().retranslate("RuvStatinfoTabPage");
    if (watchAll_)
        watchAll_->setText(tr("Watch All"));
}

void RuvStatinfoTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateView();
    StatinfoTabPage::changeEvent(event);
}

// Empties the rows but keeps the layout. It serves both the base's reset signal and records that
// report no channels.
void RuvStatinfoTabPage::resetSubStatinfo()
{
    rows().reset();
    forgetChannels();
}

void RuvStatinfoTabPage::showNoCounters()
{
    StatinfoTabPage::showNoCounters();
    forgetChannels();
}

void RuvStatinfoTabPage::forgetChannels()
{
    if (combo_) {
        // Clearing changes the current index, which would otherwise call the selection slot in the
        // middle of the reset.
        const QSignalBlocker quiet(combo_);
        combo_->clear();
    }
    switch (view_) {
    case CapView:
        keptCap_ = CAP_BRD_STATISTICS{};
        break;
    case PriView:
        keptPri_ = PRI_PRIVATE_STATISTICS{};
        break;
    case Ss7View:
        keptSs7_ = SS7_PRIVATE_STATISTICS{};
        break;
    default:
        break;
    }
}

// ---- records ----------------------------------------------------------------------------

bool RuvStatinfoTabPage::accepts(const RUVDEV_STATINFO *statinfo, int ownType) const
{
    return isOwnRecord(statinfo) && statinfo->dt == ownType;
}

// Refills the drop-down if the channel list changed and returns the index at which the previously
// selected channel now stands. With kept ids 3, 5, 9 and 9 selected, new ids 5, 9 give index 1; if
// 9 is gone, or nothing was kept, the result is 0. Call it before the kept record is overwritten.
int RuvStatinfoTabPage::followChannels(const QVector<int32_t> &keptIds, const QVector<int32_t> &newIds)
{
    // Read before the refill, since clearing and adding items moves the current index. It indexes
    // keptIds, which the drop-down still mirrors at this point.
    const int remembered = combo_->currentIndex();
    if (keptIds != newIds) {
        const QSignalBlocker quiet(combo_);
        combo_->clear();
        for (int32_t id : newIds) {
            char text[32];
            // The cast shows ids as unsigned, so -1 is passed on as 4294967295.
            combo_->addItem(QString::fromLatin1(ulongToStr(static_cast<uint32_t>(id), text, sizeof text)));
        }
    }
    if (keptIds.isEmpty() || remembered < 0 || remembered >= keptIds.size())
        return 0;
    return std::max(0, int(newIds.indexOf(keptIds[remembered])));
}

void RuvStatinfoTabPage::updateDspStatinfo(const RUVDEV_STATINFO *statinfo)
{
    if (!accepts(statinfo, kDspType))
        return;
    const DSP_PRIVATE_STATISTICS &dsp = statinfo->Statistics.Private.Dsp;
    // The record itself tells the sub-type. If it differs from the one the view was built for, the
    // view is rebuilt first, so the rows below match the part of the record being read.
    if (dsp.BoardType != boardKind_) {
        StatinfoTabPage::updateBrdInfo(-1, -1, -1);
        destroyView();
        updateBrdInfo(statinfo->n, statinfo->b, kDspType, dsp.BoardType);
    }
    if (boardKind_ == 0) {
        rows().setValues(0, &dsp.Brd.Dsp, 5);
    } else if (boardKind_ == 1) {
        // A copy is needed because the count is clamped in place and the incoming record is const.
        CAP_BRD_STATISTICS copy;
        std::memcpy(&copy, &dsp.Brd.Cap, sizeof copy);
        copy.ChanNum = clampCount(copy.ChanNum, OAM_STAT_CAP_CHAN_MAX);
        if (copy.ChanNum == 0) {
            resetSubStatinfo();
        } else {
            // The order matters: the selection is worked out against the old keptCap_, then the
            // record is replaced, and updateCurrentCapInfo reads the new one.
            const int index = followChannels(ids(keptCap_.ChanNum, keptCap_.Chan, &CAP_CHAN_STATISTICS::ChanNo),
                                             ids(copy.ChanNum, copy.Chan, &CAP_CHAN_STATISTICS::ChanNo));
            keptCap_ = copy;
            updateCurrentCapInfo(index);
        }
        emit sentCapStatinfo(statinfo->n, statinfo->b, &copy);
    } else {
        return;
    }
    showGeneral(statinfo);
}

// Common path for boards without channels: n consecutive 32-bit words starting at words fill the
// rows from 0 on.
void RuvStatinfoTabPage::showCounters(const RUVDEV_STATINFO *statinfo, int ownType, const void *words, int n)
{
    if (!accepts(statinfo, ownType))
        return;
    rows().setValues(0, words, n);
    showGeneral(statinfo);
}

void RuvStatinfoTabPage::updateVoipStatinfo(const RUVDEV_STATINFO *statinfo)
{
    showCounters(statinfo, DEV_TYPE_VOIP, &statinfo->Statistics.Private.Voip.ChipResetCount, 1);
}

void RuvStatinfoTabPage::updateM3gStatinfo(const RUVDEV_STATINFO *statinfo)
{
    showCounters(statinfo, DEV_TYPE_M3G, &statinfo->Statistics.Private.Voip.ChipResetCount, 1);
}

void RuvStatinfoTabPage::updateTrunkStatinfo(const RUVDEV_STATINFO *statinfo)
{
    showCounters(statinfo, DEV_TYPE_TRUNK, &statinfo->Statistics.Private.Span.AlarmedNum, 1);
}

void RuvStatinfoTabPage::updateSipStatinfo(const RUVDEV_STATINFO *statinfo)
{
    // The number of rows written follows the struct size, so a counter added to the struct also
    // needs a label at the same position in the SIP layout.
    showCounters(statinfo, DEV_TYPE_SIP, &statinfo->Statistics.Private.Sip.Signal,
                 int(sizeof(SIP_SIGNAL_STATISTICS) / 4));
}

// PRI and SS7 records differ only in the names of their count and link array, which are passed as
// member pointers; the capacity is deduced from the array type. The caller must have accepted the
// record already.
template <class Part, int Capacity>
void RuvStatinfoTabPage::showSignalRecord(const RUVDEV_STATINFO *statinfo, const Part &fresh, Part &kept,
                                          int32_t Part::*count, SS7_LINK_STATISTICS (Part::*items)[Capacity],
                                          void (RuvStatinfoTabPage::*sent)(int, int, const Part *))
{
    Part copy;
    std::memcpy(&copy, &fresh, sizeof copy);
    copy.*count = clampCount(copy.*count, Capacity);
    // Sent before the empty case is handled, so the dialog also learns that no links are left.
    emit(this->*sent)(statinfo->n, statinfo->b, &copy);
    if (copy.*count == 0) {
        // With no links the seven signal counters are blanked too, even though the record carries
        // them; only the general part is still shown.
        resetSubStatinfo();
    } else {
        const int index = followChannels(ids(kept.*count, kept.*items, &SS7_LINK_STATISTICS::ChId),
                                         ids(copy.*count, copy.*items, &SS7_LINK_STATISTICS::ChId));
        kept = copy;
        rows().setValues(0, &kept.Signal, kSignalRows);
        showLink(index, kept.*count, kept.*items);
    }
    showGeneral(statinfo);
}

void RuvStatinfoTabPage::updatePriStatinfo(const RUVDEV_STATINFO *statinfo)
{
    if (!accepts(statinfo, DEV_TYPE_PRI))
        return;
    showSignalRecord(statinfo, statinfo->Statistics.Private.Pri, keptPri_, &PRI_PRIVATE_STATISTICS::DchNum,
                     &PRI_PRIVATE_STATISTICS::Dch, &RuvStatinfoTabPage::sentPriStatinfo);
}

void RuvStatinfoTabPage::updateSS7Statinfo(const RUVDEV_STATINFO *statinfo)
{
    if (!accepts(statinfo, DEV_TYPE_SS7))
        return;
    showSignalRecord(statinfo, statinfo->Statistics.Private.Ss7, keptSs7_, &SS7_PRIVATE_STATISTICS::LinkNum,
                     &SS7_PRIVATE_STATISTICS::Link, &RuvStatinfoTabPage::sentSS7Statinfo);
}

// ---- channel selection ------------------------------------------------------------------

void RuvStatinfoTabPage::updateCurrentCapInfo(int index)
{
    // The kept count is the limit, so an index of -1 from an emptied drop-down or one beyond the
    // last record is ignored.
    if (view_ != CapView || index < 0 || index >= keptCap_.ChanNum)
        return;
    {
        // Called both by the user's choice and after a new record. Blocking the signal keeps the
        // second case from re-entering this slot.
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index);
    }
    // Row 0 holds the selector, so the five words starting at Decode go to rows 1 to 5. They must
    // stay adjacent and in label order in the struct.
    rows().setValues(1, &keptCap_.Chan[index].Decode, 5);
}

void RuvStatinfoTabPage::showLink(int index, int count, const SS7_LINK_STATISTICS *items)
{
    if (!combo_ || index < 0 || index >= count)
        return;
    {
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index);
    }
    // Writes three adjacent words starting at FrameSent, in the order of the labels below the
    // selector.
    rows().setValues(kLinkFirstRow, &items[index].FrameSent, 3);
}

void RuvStatinfoTabPage::updateCurrentPriInfo(int index)
{
    if (view_ == PriView)
        showLink(index, keptPri_.DchNum, keptPri_.Dch);
}

void RuvStatinfoTabPage::updateCurrentSS7Info(int index)
{
    if (view_ == Ss7View)
        showLink(index, keptSs7_.LinkNum, keptSs7_.Link);
}

// Opens with what the tab already holds, not empty until its next refresh.
void RuvStatinfoTabPage::showWatchCapChannenlDlg()
{
    capDlg_->show();
    if (view_ == CapView)
        capDlg_->updateCurrentInfo(nodeNo(), brdNo(), &keptCap_);
}

// Unlike the capture dialog, this one is not given the kept record; its data comes with the next
// sentPriStatinfo.
void RuvStatinfoTabPage::showWatchPriDChannelDlg() { priDlg_->show(); }

void RuvStatinfoTabPage::showWatchSS7ChannelDlg() { ss7Dlg_->show(); }
