/*
 * Builds the D-channel tab and carries data between its parts. Pressed tree items go to the table
 * by signal, the arrow button starts the table's drop, and a table row whose configuration was
 * read fills the four editor boxes. Saving goes the other way: the box values are written to the
 * selected D-channels, each after a fresh status check. A gate holds the Save button, so whatever
 * changes the boxes or the selection has to let it update. The owning dialog must call
 * forgetSpanTreeItems before it deletes tree items.
 */
#include "ruvsignalbrdpridchannelcfgtabpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "ruv.h"
#include "ruvprid_channeltreewidget.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvpane.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvplacedroom.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"
#include "widgets/ruvviewwidth.h"

namespace {

// A framed panel with the window's background, as both panes are; the
// splitter leaves each the room its rows need.
RuvPane *Pane(QWidget *parent) { return new RuvPane(parent); }

// Replaces the first "%d" by the board number, because the texts mix that mark with Qt's "%1",
// which arg() fills later. With board 3, "[Board#%d]" becomes "[Board#3]"; a text without the mark
// comes back unchanged.
QString WithBoard(QString text, int board)
{
    const int at = text.indexOf(QLatin1String("%d"));
    if (at >= 0)
        text.replace(at, 2, QString::number(board));
    return text;
}

// The macro only marks the texts for translation; retranslateUi looks them up with tr(). The
// context named here must therefore stay the class name, or the lookup finds nothing.
constexpr const char *kColumnHelp[] = {
    QT_TRANSLATE_NOOP("RuvSignalBrdPriDChannelCfgTabPage", "N:DCH.nodeno"),
    QT_TRANSLATE_NOOP("RuvSignalBrdPriDChannelCfgTabPage", "B:DCH.brdno"),
    QT_TRANSLATE_NOOP("RuvSignalBrdPriDChannelCfgTabPage", "S:DCH.prino"),
    QT_TRANSLATE_NOOP("RuvSignalBrdPriDChannelCfgTabPage", "P:for ISDN-PRI board#"),
    QT_TRANSLATE_NOOP("RuvSignalBrdPriDChannelCfgTabPage", "C:DCH up counter")};

// Entry i is shown beside legend_[i], whose text retranslateUi sets, so icons and texts must keep
// the same order.
constexpr const char *kLegendIcons[] = {":/images/stop_.bmp", ":/images/active_fail.PNG",
                                        ":/images/active_link_error_.bmp", ":/images/active_connect-ok_.bmp"};

}  // namespace

// The order of construction matters: the combos come before fields_, fields_ before the gate, and
// the gate before clickedRecordUnreadProc, which updates it. All labels must exist before
// retranslateUi runs at the end.
RuvSignalBrdPriDChannelCfgTabPage::RuvSignalBrdPriDChannelCfgTabPage(QWidget *parent)
    : QWidget(parent),
      topLine_(new QFrame(this)),
      container_(new QWidget(this)),
      splitter_(new QSplitter(container_)),
      fields_(nullptr, nullptr, nullptr, nullptr)
{
    topLine_->setFrameShape(QFrame::Panel);
    topLine_->setFrameShadow(QFrame::Raised);
    topLine_->setMaximumHeight(5);

    RuvPane *left = Pane(splitter_);
    // Room for "[0] Trunk interface board" and its like beside the tree's indent and icon.
    left->setLeastWidth(300);
    spanListLabel_ = new QLabel(left);
    showAll_ = new QCheckBox(left);
    tree_ = new RuvPriD_ChannelTreeWidget(left);
    arrow_ = new QPushButton(left);
    auto *leftLayout = new QVBoxLayout(left);
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(spanListLabel_);
    listRow->addWidget(showAll_);
    leftLayout->addLayout(listRow);
    leftLayout->addWidget(tree_);
    leftLayout->addWidget(arrow_);

    RuvPane *right = Pane(splitter_);
    right->setLeastWidth(300);
    dchListLabel_ = new QLabel(right);
    table_ = new RuvPri_D_ChannelTableWidget(right);
    description_ = new QGroupBox(right);
    description_->setMinimumWidth(180);
    // Laid out, not placed: each line as long and as high as its text in either language.
    auto *describeRows = new QVBoxLayout(description_);
    describeRows->setSpacing(2);
    for (QLabel *&help : columnHelp_) {
        help = new QLabel(description_);
        describeRows->addWidget(help);
    }
    statusLabel_ = new QLabel(description_);
    describeRows->addWidget(statusLabel_);
    for (int i = 0; i < kLegendLines; ++i) {
        auto *icon = new QLabel(description_);
        icon->setPixmap(RuvPixmap::whiteMasked(QString::fromLatin1(kLegendIcons[i])));
        legend_[i] = new QLabel(description_);
        auto *row = new QHBoxLayout;
        row->addWidget(icon);
        row->addWidget(legend_[i], 1);
        describeRows->addLayout(row);
    }
    describeRows->addStretch();

    auto *editor = new QGridLayout;
    timeSlot_ = new RuvCodeCombo(right);
    layer_ = new RuvCodeCombo(right);
    networkFlag_ = new RuvCodeCombo(right);
    switchTypeBox_ = new RuvCodeCombo(right);
    // The order gives the grid rows and has to match the editorLabels_ texts: row 0 is the time
    // slot, row 3 the switch type.
    RuvCodeCombo *const combos[kEditorRows] = {timeSlot_, layer_, networkFlag_, switchTypeBox_};
    for (int i = 0; i < kEditorRows; ++i) {
        editorLabels_[i] = new QLabel(right);
        editor->addWidget(editorLabels_[i], i, 0);
        editor->addWidget(combos[i], i, 1);
    }
    save_ = new QPushButton(right);
    editor->addWidget(save_, kEditorRows, 1);
    // Takes the place of the set of null boxes made in the initialiser list; fields_ must not be
    // used before this.
    fields_ = DchParamFields(timeSlot_, layer_, networkFlag_, switchTypeBox_);
    // Filled once: the boxes translate themselves again at a language
    // change and keep what the operator chose.
    fields_.fillDefaults();
    fillSwitchTypeCombo(switchType_);
    // Save waits for a choice in every box, and never writes a selected
    // D-channel whose read failed.
    saveGate_ = new RuvSetGate(save_, fields_.boxes(), this);
    // Nothing shows until a D-channel's configuration is read.
    clickedRecordUnreadProc();

    auto *describe = new QVBoxLayout;
    describe->addWidget(description_, 1);
    describe->addLayout(editor);
    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(table_, 1);
    tableRow->addLayout(describe);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(dchListLabel_);
    rightLayout->addLayout(tableRow);

    splitter_->setMinimumSize(750, 485);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(topLine_);
    layout->addWidget(container_, 1);

    table_->setColumnCount(RuvPri_D_ChannelTableWidget::kColumns);
    // Comes before the labels and widths below, because section widths are kept in the header
    // view: widths set earlier would go with the header replaced here.
    table_->setHorizontalHeader(new QHeaderView(Qt::Horizontal, table_));
    // Disabled, so the mouse can neither resize columns nor select through the header.
    table_->horizontalHeader()->setEnabled(false);
    static constexpr const char *kHeaders[RuvPri_D_ChannelTableWidget::kColumns] = {"", "", "ID", "N",
                                                                                     "B", "S", "P", "C"};
    static constexpr int kWidths[RuvPri_D_ChannelTableWidget::kColumns] = {30, 20, 40, 40, 40, 40, 40, 60};
    for (int c = 0; c < RuvPri_D_ChannelTableWidget::kColumns; ++c) {
        headers_[c] = new QTableWidgetItem(QString::fromLatin1(kHeaders[c]));
        table_->setHorizontalHeaderItem(c, headers_[c]);
        table_->setColumnWidth(c, kWidths[c]);
    }
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // Every column whole: only the rows scroll. The pane, the page and the
    // window widen for it.
    RuvViewWidth::holdColumns(table_);
    new RuvPlacedRoom(this, splitter_, QSize(24, 75));

    connect(tree_, &RuvPriD_ChannelTreeWidget::draged_D_ChannelItem, table_,
            &RuvPri_D_ChannelTableWidget::draged_D_ChannelItemProc);
    connect(table_, &RuvPri_D_ChannelTableWidget::clickedTableRecordInfo, this,
            &RuvSignalBrdPriDChannelCfgTabPage::clickedTableRecordInfoProc);
    connect(table_, &RuvPri_D_ChannelTableWidget::clickedRecordUnread, this,
            &RuvSignalBrdPriDChannelCfgTabPage::clickedRecordUnreadProc);
    // The condition depends on the table's selection, not on a box. That is why selectionTaken is
    // wired to the gate's update: choosing other rows can open or close Save while the boxes stay
    // as they are.
    saveGate_->setCondition([this] { return table_->selectionWritable(); });
    connect(table_, &RuvPri_D_ChannelTableWidget::selectionTaken, saveGate_, &RuvSetGate::update);
    connect(arrow_, &QPushButton::clicked, table_, &RuvPri_D_ChannelTableWidget::myDropEvent);
    // Spans go only to a D-channel list that was read; a list not read
    // leaves nothing of it in the editor.
    arrow_->setEnabled(false);
    connect(table_, &RuvPri_D_ChannelTableWidget::boardReadTaken, this, [this] {
        arrow_->setEnabled(table_->boardRead());
        if (!table_->boardRead())
            clickedRecordUnreadProc();
    });
    connect(save_, &QPushButton::clicked, this, &RuvSignalBrdPriDChannelCfgTabPage::saveSpan_D_Channel_CfgInfo);
    connect(showAll_, &QCheckBox::stateChanged, this, &RuvSignalBrdPriDChannelCfgTabPage::showAllSpanStateChangedSlots);

    // The labels, the check box and the buttons were created without text and get their first one
    // here.
    retranslateUi();
}

RuvSignalBrdPriDChannelCfgTabPage::~RuvSignalBrdPriDChannelCfgTabPage() = default;

bool RuvSignalBrdPriDChannelCfgTabPage::isShowAllSpanChecked() const
{
    return showAll_->isChecked();
}

unsigned char RuvSignalBrdPriDChannelCfgTabPage::switchTypeCode() const
{
    return fields_.switchTypeCode();
}

void RuvSignalBrdPriDChannelCfgTabPage::fillSwitchTypeCombo(unsigned char code)
{
    // Keeps the code last passed in, even after the operator picks another type or the box is
    // emptied; switchTypeCode() asks the box instead. The list of the code's family is filled
    // before the code is shown, since a code can only be chosen from a list that holds it.
    switchType_ = code;
    fields_.fillSwitchTypes(DchParamFields::isT1SwitchCode(code));
    fields_.showSwitchType(code);
}

void RuvSignalBrdPriDChannelCfgTabPage::forgetSpanTreeItems(const QList<QTreeWidgetItem *> &items)
{
    // Both widgets keep bare item pointers, the tree its pressed item and the table the dragged
    // ones. The items must still be alive here, as the tree's check climbs through their parents.
    tree_->forgetItems(items);
    table_->removeDraggedItems(items);
}

void RuvSignalBrdPriDChannelCfgTabPage::updatePriBoardInfoProc(const RUVBOARD *brdinfo)
{
    // A copy, because board() returns a reference to the table's own record, which the refresh may
    // overwrite; the comparison below would then see no change. Going from board 2 to board 3 of a
    // node empties the editor, while loading board 2 again keeps what it shows.
    const RUVBOARD before = table_->board();
    table_->refreshD_ChannelTable(brdinfo);
    // Another board's D-channel is not one of this board's.
    if (brdinfo && (brdinfo->nodeNo != before.nodeNo || brdinfo->brdNo != before.brdNo))
        clickedRecordUnreadProc();
}

void RuvSignalBrdPriDChannelCfgTabPage::forgetBoard()
{
    // The table clears only what it holds; the editor boxes belong to the page and are emptied
    // separately.
    table_->forgetBoard();
    clickedRecordUnreadProc();
}

void RuvSignalBrdPriDChannelCfgTabPage::clickedTableRecordInfoProc(const PRI_SPAN_D_CHANNEL_CFG_INFO *info)
{
    if (!info)
        return;
    fields_.showTimeSlot(info->cfg.ts);
    fields_.showLayer(info->cfg.l2);
    fields_.showNetworkFlag(info->cfg.nf);
    // Refills the list instead of only choosing an entry, because this D-channel's switch type may
    // be of another family than the one shown before.
    fillSwitchTypeCombo(info->cfg.swt);
}

void RuvSignalBrdPriDChannelCfgTabPage::clickedRecordUnreadProc()
{
    for (RuvCodeCombo *box : fields_.boxes())
        box->selectNone();
    // Asked once the boxes are empty, so Save closes together with the editor.
    saveGate_->update();
}

// Writes the editor's four values to the selected D-channels, one after the other. Each one is
// first asked for its state and is written only if that read succeeds and gives 0. The first
// failure ends the writing, and the remaining D-channels are merely named in the report.
void RuvSignalBrdPriDChannelCfgTabPage::saveSpan_D_Channel_CfgInfo(bool)
{
    if (!saveGate_->open())
        return;  // never write 255 for a box that shows nothing, nor an unread D-channel
    if (warningMsgBoxText(tr("Warning: confirm to do this ?")) != QMessageBox::Ok)
        return;
    // The list belongs to the table and outlives a save, so it is emptied before being filled. It
    // takes copies: the changes made to them below leave the records of the rows as they are.
    QList<PRI_SPAN_D_CHANNEL_CFG_INFO> &records = table_->editedRecordList();
    records.clear();
    const QList<TABLE_D_CHANNEL_INFO *> &rows = table_->rowList();
    for (int r : table_->selectedRowList())
        if (r < rows.size())
            records.append(rows[r]->info);
    // Besides telling the operator, this return guarantees that records.first() at the end has an
    // element.
    if (records.isEmpty()) {
        errorMsgBoxText(tr("Error: Modify D-Channel failure,for have no choice channel!"));
        return;
    }
    // Taken once, after the confirmation, so all D-channels of this run get the same values.
    const DCH_PARAM chosen = fields_.values();
    // Held to the list's fill: the row's read on its click renews nothing.
    RuvWriteHold hold(table_->formReads());
    // The first failure stops the run; the box names what was written before it.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    // Stays empty while the writes succeed; otherwise it holds the text of the failure that ended
    // the run.
    QString stoppedBy;
    for (PRI_SPAN_D_CHANNEL_CFG_INFO &record : records) {
        const QString name = tr("[Board#%1] D-Channel(%2.%3.%4)")
                                 .arg(record.priBrdNo)
                                 .arg(record.cfg.ch.nodeno)
                                 .arg(record.cfg.ch.brdno)
                                 .arg(record.cfg.ch.spanno);
        // With three D-channels selected and the second failing, the first stays written, the
        // second is reported as failed and the third is only listed as not tried.
        if (report.stopped()) {
            report.notTried(name);
            continue;
        }
        BRD_VALUE pri{};
        pri.nodeno = record.priNodeNo;
        pri.brdno = record.priBrdNo;
        DCH_VALUE dch{};
        dch.nodeno = record.cfg.ch.nodeno;
        dch.brdno = record.cfg.ch.brdno;
        dch.spanno = record.cfg.ch.spanno;
        // Fetches the last error at the moment it is called, so it has to run right after the
        // failing call, before another OAM call.
        const auto failure = [&] {
            return WithBoard(tr("Error: [Board#%d] Modify D-Channel is failure [%1]!"), record.priBrdNo)
                .arg(nodeErrorText(record.priNodeNo, OAM_sr_lasterr()));
        };
        const auto reason = [&record](int code) { return nodeErrorText(record.priNodeNo, code); };
        uint8_t state = 0;
        int32_t counter = 0;
        // The state is asked anew instead of being taken from the table, because the D-channel may
        // have been activated since the list was read.
        const int read = OAM_pri_getdchstatus(pri, dch, &state, &counter, static_cast<unsigned char>(log2FileFlag));
        if (read != 0) {
            // Not written: the read's reason, never a success.
            stoppedBy = failure();
            report.made(name, read, reason);
            continue;
        }
        // Any state but 0 counts as active and ends the run. No call failed here, so the report
        // gets a finished text through failed() instead of an error code through made().
        if (state != 0) {
            stoppedBy = WithBoard(tr("Error: [Board#%d] Modify D-Channel failure, for D-Channel is active now !"),
                                  record.priBrdNo);
            report.failed(name, stoppedBy);
            continue;
        }
        // Only these four fields change; the D-channel's node, board, span and the rest of its
        // configuration go back as the row held them.
        record.cfg.ts = chosen.ts;
        record.cfg.l2 = chosen.l2;
        record.cfg.nf = chosen.nf;
        record.cfg.swt = chosen.swt;
        // The write runs first, as an argument of made(); a false result is taken as a failed
        // write, and its error is then fetched for the closing message.
        if (!report.made(name, OAM_pri_modifydch(pri, record.cfg), reason))
            stoppedBy = failure();
    }
    // Both texts are handed over: the success text, with the board of the first record, and the
    // failure text, which is empty if nothing went wrong.
    report.tell(WithBoard(tr("Info: [Board#%d] Modify D-Channel Success !"), records.first().priBrdNo), stoppedBy);
}

void RuvSignalBrdPriDChannelCfgTabPage::showAllSpanStateChangedSlots(int)
{
    emit showAllSpanStateChangedSignals(true);
}

void RuvSignalBrdPriDChannelCfgTabPage::resizeEvent(QResizeEvent *event)
{
    // The splitter lies in no layout, so it is sized by hand: a page of 1000 by 700 gives 976 by
    // 625. Its minimum of 750 by 485 still holds, so a narrower page does not shrink it further.
    // The margins 24 and 75 are also given to RuvPlacedRoom in the constructor and have to be
    // changed in both places.
    splitter_->resize(width() - 24, height() - 75);
    QWidget::resizeEvent(event);
}

void RuvSignalBrdPriDChannelCfgTabPage::changeEvent(QEvent *event)
{
    // A text set with tr() stays in the old language until it is set again. The event still goes
    // on to the base class.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Must set every translated text of the page except those of the combo boxes, which translate
// themselves. It runs at construction and at each language change, so it may only set texts, not
// create widgets.
void RuvSignalBrdPriDChannelCfgTabPage::retranslateUi()
{
    arrow_->setText(tr("——>"));
    spanListLabel_->setText(tr("Span List"));
    showAll_->setText(tr("Show All Span"));
    dchListLabel_->setText(tr("D-Channel List"));
    description_->setTitle(tr("Description"));
    for (int i = 0; i < 5; ++i)
        columnHelp_[i]->setText(tr(kColumnHelp[i]));
    statusLabel_->setText(tr("D-Channel Status:"));
    // In the order of kLegendIcons: the first text belongs to the stop icon, the last to the icon
    // of a working link.
    legend_[0]->setText(tr("Dactive"));
    legend_[1]->setText(tr("Activation Failed"));
    legend_[2]->setText(tr("Active but link failed"));
    legend_[3]->setText(tr("Active and link success"));
    editorLabels_[0]->setText(tr("Time Slot"));
    editorLabels_[1]->setText(tr("Layer to access"));
    editorLabels_[2]->setText(tr("Network flag"));
    editorLabels_[3]->setText(tr("Switch type"));
    save_->setText(tr("Save Setting"));
}
