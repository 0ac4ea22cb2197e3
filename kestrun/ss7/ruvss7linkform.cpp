/*
 * Builds the form for one SS7 or host link, refills its dependent lists and packs its fields into
 * entityInfo. A node change runs down a chain: for a host link the SS7 boards are rebuilt, then
 * the link ids of the chosen board; for an SS7 link only the span boards. An emit call then
 * announces the change. Both kinds share one SS7_LINK record, used by its members for SS7 and by
 * raw bytes 2 to 6 for host. The first retranslate() also fills the starting entries.
 */
#include "ruvss7linkform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>
#include <utility>

#include "ruv.h"
#include "ruvdevmanager.h"
#include "signallingboards.h"
#include "ss7/ss7stackmodel.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvrefreshpassguard.h"
#include "widgets/ruvnumberedit.h"

namespace {

constexpr int kFormNodes = 8;
constexpr int kLinkTrunkSlots = 8;
constexpr uint8_t kFiberTrunkBoard = 7;
constexpr int kLinkMaxFibers = 2;
constexpr int kConfigFail = -527;
constexpr int kEntityRoom = OAM_SS7_ENTITYID_MAX;

// A host link keeps the borrowed link's node, board and id in bytes 2-4,
// its SLC and priority in bytes 5 and 6.
enum HostByte { kHostNode = 2, kHostBoard = 3, kHostLinkId = 4, kHostSlc = 5, kHostPriority = 6 };

uint8_t *bytesOf(SS7_LINK &link) { return reinterpret_cast<uint8_t *>(&link); }
const uint8_t *bytesOf(const SS7_LINK &link) { return reinterpret_cast<const uint8_t *>(&link); }

QVector<int> numbers(int from, int to)
{
    QVector<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// Refills combo with the numbers, the entry at index selected current.
void fill(RuvCodeCombo *combo, const QVector<int> &entries, int selected = 0)
{
    combo->setNumbers(entries);
    // selected is a position, not a code. The two agree in a list counted up from 0, as in
    // fill(chCombo, numbers(0, 31), 16).
    combo->setCurrentIndex(entries.isEmpty() ? -1 : selected);
}

QLabel *linkRightLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The number a field shows: a list's code, an edit's text read as a number.
int fieldNumber(const QWidget *field)
{
    if (const auto *combo = qobject_cast<const RuvCodeCombo *>(field))
        return combo->codeOr(0);
    return RuvSS7LinkForm::number(static_cast<const QLineEdit *>(field)->text());
}

// The SS7 boards of node n as the device model holds it.
std::vector<int> ss7BoardsOf(CRuvDevManager *manager, int n)
{
    const QVector<int> boards = signallingBoardsOf(manager, n, BRD_TYPE_SS7);
    return std::vector<int>(boards.begin(), boards.end());
}

// Lists the ids under owner through the pass's guard; none on failure.
std::vector<uint8_t> entityIds(BRD_VALUE brd, uint8_t type, SS7_ENTITY_ID owner, RuvRefreshPassGuard &guard)
{
    int32_t count = 0;
    uint16_t ids[kEntityRoom] = {};
    if (guard.call([&] { return OAM_ss7_getentityids(brd, type, owner, &count, ids, uint8_t(log2FileFlag)); }) != 0)
        return {};
    std::vector<uint8_t> out;
    // count comes from the call, so it is held between 0 and the size of ids before it bounds the
    // loop.
    for (int i = 0; i < std::clamp(count, 0, kEntityRoom); ++i)
        out.push_back(static_cast<uint8_t>(ids[i]));
    return out;
}

}  // namespace

// Creates the fields first, then places them, because the rows, groups and fieldWidgets all take
// the finished pointers. topRow and secondRow have no parent here; the user of the form must add
// them to a layout. Labels and titles stay empty until retranslate().
RuvSS7LinkForm::RuvSS7LinkForm(QWidget *owner, Variant v) : variant(v)
{
    auto lineEdit = [owner](int width = 0) {
        auto *edit = new QLineEdit(owner);
        if (width > 0)
            edit->setFixedWidth(width);
        return edit;
    };
    auto combo = [owner] { return new RuvCodeCombo(owner); };

    stackIdEdit = lineEdit(120);
    stackIdEdit->setReadOnly(true);
    linkSetIdEdit = lineEdit(120);
    linkSetIdEdit->setReadOnly(true);
    // The pane shows the link id read-only, the add dialog offers it as a list. Code that casts
    // linkIdField must look at variant first.
    if (variant == Variant::Pane) {
        auto *edit = lineEdit(120);
        edit->setReadOnly(true);
        linkIdField = edit;
    } else {
        linkIdField = combo();
        linkIdField->setFixedWidth(120);
    }
    linkTypeCombo = combo();
    nodeCombo = combo();
    nodeCombo->setMinimumWidth(100);
    ss7BoardCombo = combo();
    ss7LinkIdCombo = combo();
    boardCombo = combo();
    spanCombo = combo();
    chCombo = combo();
    lssuCombo = combo();
    slcCombo = combo();
    priorityEdit = lineEdit();
    errorTypeCombo = combo();
    emergAermEdit = lineEdit();
    normalAermEdit = lineEdit();
    suermEdit = lineEdit();
    maxMsuEdit = lineEdit();
    maxMsuOctetsEdit = lineEdit();
    // The limits match the record: readInto() casts the fields limited to 255 to uint8_t and those
    // limited to 65535 to uint16_t, so no typed number is cut.
    const std::pair<QLineEdit *, int> ranges[] = {{priorityEdit, 255}, {emergAermEdit, 255}, {normalAermEdit, 255},
                                                  {suermEdit, 65535}, {maxMsuEdit, 255}, {maxMsuOctetsEdit, 65535}};
    for (const auto &[field, high] : ranges) {
        RuvNumberEdit::limit(field, 0, high);
        RuvNumberEdit::fitRange(field);  // the widest number shows whole
    }
    maxMsuEdit->setText(QStringLiteral("0"));
    maxMsuOctetsEdit->setText(QStringLiteral("0"));

    stackIdLabel_ = new QLabel(owner);
    linkSetIdLabel_ = new QLabel(owner);
    linkIdLabel_ = new QLabel(owner);
    linkTypeLabel_ = new QLabel(owner);
    topRow = new QHBoxLayout;
    for (auto [label, field] : {std::pair<QLabel *, QWidget *>{stackIdLabel_, stackIdEdit},
                                {linkSetIdLabel_, linkSetIdEdit},
                                {linkIdLabel_, linkIdField}}) {
        topRow->addWidget(label);
        topRow->addWidget(field);
    }
    topRow->addStretch();

    typeGroup = new QGroupBox(owner);
    auto *grid = new QGridLayout;
    // This order must match the kRow constants used by setRowVisible() and the texts in
    // retranslate().
    QWidget *const rowFields[kRowCount] = {nodeCombo, ss7BoardCombo, ss7LinkIdCombo, boardCombo, spanCombo,
                                           chCombo,   lssuCombo,     slcCombo,       priorityEdit, errorTypeCombo};
    for (int r = 0; r < kRowCount; ++r) {
        rows_[r] = {linkRightLabel(typeGroup), rowFields[r]};
        grid->addWidget(rows_[r].label, r, 0);
        grid->addWidget(rows_[r].field, r, 1);
    }

    thresholdGroup = new QGroupBox(typeGroup);
    auto *thresholdGrid = new QGridLayout(thresholdGroup);
    emergLabel_ = linkRightLabel(thresholdGroup);
    normalLabel_ = linkRightLabel(thresholdGroup);
    suermLabel_ = linkRightLabel(thresholdGroup);
    int r = 0;
    for (auto [label, field] : {std::pair<QLabel *, QLineEdit *>{emergLabel_, emergAermEdit},
                                {normalLabel_, normalAermEdit},
                                {suermLabel_, suermEdit}}) {
        thresholdGrid->addWidget(label, r, 0);
        thresholdGrid->addWidget(field, r++, 1);
    }
    retransmitGroup = new QGroupBox(typeGroup);
    auto *retransmitGrid = new QGridLayout(retransmitGroup);
    maxMsuLabel_ = new QLabel(retransmitGroup);
    maxOctetsLabel_ = new QLabel(retransmitGroup);
    retransmitGrid->addWidget(maxMsuLabel_, 0, 0);
    retransmitGrid->addWidget(maxMsuEdit, 0, 1);
    retransmitGrid->addWidget(maxOctetsLabel_, 1, 0);
    retransmitGrid->addWidget(maxMsuOctetsEdit, 1, 1);

    rightColumn = new QVBoxLayout;
    rightColumn->addWidget(thresholdGroup);
    rightColumn->addStretch();
    rightColumn->addWidget(retransmitGroup);
    // Installed on typeGroup, so grid and rightColumn become its children and the fields made
    // under owner move into the group.
    auto *groupRow = new QHBoxLayout(typeGroup);
    groupRow->addLayout(grid);
    groupRow->addLayout(rightColumn);

    secondRow = new QHBoxLayout;
    secondRow->addWidget(linkTypeLabel_, 0, Qt::AlignTop);
    secondRow->addWidget(linkTypeCombo, 0, Qt::AlignTop);
    auto *groupColumn = new QVBoxLayout;
    groupColumn->addWidget(typeGroup);
    groupColumn->addStretch();
    secondRow->addLayout(groupColumn);

    // Holds kLinkFieldCount entries by position. linkTypeCombo is not among them, so allCombos()
    // has to add it.
    fieldWidgets = new QWidget *[kLinkFieldCount] {
        linkIdField, stackIdEdit, linkSetIdEdit, lssuCombo, slcCombo, priorityEdit, nodeCombo, boardCombo, spanCombo,
            chCombo, errorTypeCombo, emergAermEdit, normalAermEdit, suermEdit, ss7BoardCombo, ss7LinkIdCombo,
            maxMsuEdit, maxMsuOctetsEdit
    };
    // Zeroed, so a new host link never carries leftover bytes 7-15.
    entityInfo = new SS7_LINK_EDIT_INFO{};
}

// Frees the array itself and the record; the widgets it points to are deleted by their Qt parents.
RuvSS7LinkForm::~RuvSS7LinkForm()
{
    delete[] fieldWidgets;
    delete entityInfo;
}

// Fills only entries that need no device, so the node and board lists are not touched. The pane
// stops early, with LSSU length 2 chosen; the add dialog starts with length 1, the lowest link id
// and SLC, time slot 16, and thresholds of 64, 64 and 255.
void RuvSS7LinkForm::fillStartingEntries()
{
    fill(spanCombo, numbers(0, 7));
    // Translated again by the list itself at a language change.
    errorTypeCombo->setSourceItems("RuvSS7LinkForm", {{0, QT_TR_NOOP("Error Correction Normal")},
                                                      {1, QT_TR_NOOP("Error Correction CRC")}});
    errorTypeCombo->setCurrentIndex(0);
    if (variant == Variant::Pane) {
        fill(lssuCombo, {2, 1});
        return;
    }
    fill(static_cast<RuvCodeCombo *>(linkIdField), numbers(0, 63));
    fill(lssuCombo, {1, 2});
    fill(slcCombo, numbers(0, 15));
    priorityEdit->setText(QStringLiteral("0"));
    fill(chCombo, numbers(0, 31), 16);
    emergAermEdit->setText(QStringLiteral("64"));
    normalAermEdit->setText(QStringLiteral("64"));
    suermEdit->setText(QStringLiteral("255"));
}

void RuvSS7LinkForm::retranslate()
{
    stackIdLabel_->setText(tr("Stack ID"));
    linkSetIdLabel_->setText(tr("Link Set ID"));
    linkIdLabel_->setText(tr("Link ID"));
    linkTypeLabel_->setText(tr("Link Type"));
    const char *const rowTexts[kRowCount] = {
        QT_TR_NOOP("RUV Node#"), QT_TR_NOOP("SS7 board#"),  QT_TR_NOOP("SS7 Link ID"), QT_TR_NOOP("Board#"),
        QT_TR_NOOP("Span#"),     QT_TR_NOOP("CH"),          QT_TR_NOOP("LSSU Length"), QT_TR_NOOP("SLC"),
        QT_TR_NOOP("Link Prioroty"), QT_TR_NOOP("Error Type")};
    for (int r = 0; r < kRowCount; ++r)
        rows_[r].label->setText(tr(rowTexts[r]));
    thresholdGroup->setTitle(tr("Error Rate Threshold setting"));
    emergLabel_->setText(tr("Emerg AERM Threshold"));
    normalLabel_->setText(tr("Normal AERM Threshold"));
    suermLabel_->setText(tr("SUERM Threshold"));
    retransmitGroup->setTitle(tr("Max Retransmit times"));
    maxMsuLabel_->setText(tr("Max MSU"));
    maxOctetsLabel_->setText(tr("Max MSU octets"));
    typeGroup->setTitle(linkType() == kHost ? tr("Host") : tr("SS7"));
    // A language change keeps the operator's choices: the lists translate
    // their own items.
    if (!translated_) {
        translated_ = true;
        fillStartingEntries();
    }
}

void RuvSS7LinkForm::setRowVisible(int row, bool visible)
{
    rows_[row].label->setVisible(visible);
    rows_[row].field->setVisible(visible);
}

// Changes only what is shown and rebuilds no list; changeLinkType() does both. Node, SLC and
// priority rows stay for either type, and the retransmit group needs an SS7 link with CRC chosen.
void RuvSS7LinkForm::showLinkType(int flg)
{
    linkTypeCombo->selectCode(flg);
    const bool host = flg == kHost;
    typeGroup->setTitle(host ? tr("Host") : tr("SS7"));
    for (int row : {kRowBoard, kRowSpan, kRowCh, kRowLssu, kRowErrorType})
        setRowVisible(row, !host);
    setRowVisible(kRowSs7Board, host);
    setRowVisible(kRowSs7LinkId, host);
    thresholdGroup->setVisible(!host);
    retransmitGroup->setVisible(!host && crcChosen());
    if (host || variant != Variant::Pane)
        return;
    const std::pair<QLineEdit *, const char *> defaults[] = {
        {emergAermEdit, "64"}, {normalAermEdit, "64"}, {suermEdit, "255"}};
    // Only empty fields get a default, so numbers already shown stay.
    for (const auto &[edit, text] : defaults)
        if (edit->text().isEmpty())
            edit->setText(QString::fromLatin1(text));
}

// With showAll the list is the fixed set 0 to 15 and 19 to 26. Otherwise it joins the T-slot
// boards the device model holds with the virtual boards of a fibre board, and either part may be
// empty.
void RuvSS7LinkForm::rebuildSpanBoards(int nodeno, bool showAll)
{
    const int remembered = boardCombo->codeOr(0);
    QVector<int> entries;
    if (showAll) {
        entries = numbers(0, 15) + numbers(19, 26);
    } else {
        CRuvDevManager *manager = RuvConsoleWindow::devManager(devManager);
        if (manager && manager->nodeInfo && nodeno >= 0 && nodeno < kFormNodes) {
            const auto node = static_cast<unsigned char>(nodeno);
            const NODE_BOARD_INFO table = manager->nodeInfo->boardSnapshot(node);
            if (manager->nodeInfo->nodeSnapshot(node).exist && table.exist)
                for (int s = 0; s < kLinkTrunkSlots; ++s)
                    if (table.tSlotType[s] != 255)
                        entries << s;
        }
        RuvRefreshPassGuard guard;
        uint8_t fiber = 255;
        FIBER_BRD_INFO info{};
        if (guard.call([&] { return OAM_com_chkbrdexistEx(nodeno, &fiber, uint8_t(log2FileFlag)); }) == 0 &&
            guard.call([&] {
                return OAM_opt_getfiberbrdinfo(static_cast<unsigned char>(nodeno), &info, uint8_t(log2FileFlag));
            }) == 0 &&
            fiber == kFiberTrunkBoard && info.FiberNum > 0) {
            // Virtual span boards: 8 per fibre, numbered 8-15 then 19 on.
            const int fibers = std::min<int>(info.FiberNum, kLinkMaxFibers);
            // One fibre gives k = 8 to 15. Two give 8 to 23, where 16 becomes board 19 and 23
            // becomes board 26.
            for (int k = 8; k <= 8 * fibers + 7; ++k)
                entries << (k <= 15 ? k : k + 3);
        }
    }
    boardCombo->setNumbers(entries);
    boardCombo->selectCode(remembered);
}

// Returns the board now chosen, or 0 for an empty list, so updateSS7BrdNo() can build the link ids
// from it.
int RuvSS7LinkForm::rebuildSs7Boards(int nodeno, bool keepChoice)
{
    const std::optional<int> remembered = ss7BoardCombo->code();
    QVector<int> entries;
    for (int board : ss7BoardsOf(RuvConsoleWindow::devManager(devManager), nodeno))
        entries << board;
    // indexOf() gives -1 for a board that is gone, which the next line turns into the first entry.
    // With boards 2, 5 and 9, a remembered 5 gives position 1, and a remembered 4 falls back to
    // board 2.
    const int kept = keepChoice && remembered ? entries.indexOf(*remembered) : -1;
    fill(ss7BoardCombo, entries, std::max(kept, 0));
    return ss7BoardCombo->codeOr(0);
}

// Walks stacks, their link sets and their links, and stops as soon as visit returns false, which
// is then also the result. A failed id list counts as empty and an unreadable link is passed over,
// so true means that no visited link stopped the walk.
bool RuvSS7LinkForm::visitBoardLinks(BRD_VALUE brd, RuvRefreshPassGuard &guard, const LinkVisitor &visit)
{
    for (uint8_t s : entityIds(brd, SS7_ENTITY_STACK, Ss7Entity(0), guard))
        for (uint8_t l : entityIds(brd, SS7_ENTITY_LINKSET, Ss7Entity(s), guard))
            for (uint8_t i : entityIds(brd, SS7_ENTITY_LINK, Ss7Entity(s, l), guard)) {
                SS7_LINK_ITEM item{};
                // A link the MC refuses as "Config fail" still answers with its record.
                if (guard.call([&] { return OAM_ss7_getlink(brd, s, l, i, &item, uint8_t(log2FileFlag)); }) != 0 &&
                    guard.lastError() != kConfigFail)
                    continue;
                if (!visit(item, s, l, i))
                    return false;
            }
    return true;
}

// Offers the ids of the board's links that are not host links themselves.
void RuvSS7LinkForm::rebuildSs7LinkIds(int nodeno, int brdno)
{
    ss7LinkIdCombo->clearItems();
    const BRD_VALUE brd{static_cast<uint8_t>(nodeno), static_cast<uint8_t>(brdno), {0, 0}};
    // In the pane the edited link may itself be on this board; it is left out so that it is not
    // offered as its own borrowed link.
    const bool leaveOutEdited = variant == Variant::Pane && brd.nodeno == entityInfo->ss7BrdNode &&
                                brd.brdno == entityInfo->ss7BrdNo;
    QVector<int> entries;
    RuvRefreshPassGuard guard;
    visitBoardLinks(brd, guard, [&](const SS7_LINK_ITEM &item, uint8_t s, uint8_t l, uint8_t i) {
        const bool edited = leaveOutEdited && s == entityInfo->stackId && l == entityInfo->linkSetId &&
                            i == entityInfo->link.LinkId;
        if (item.link.LssuLen != SS7_LSSU_HOST_LINK && !edited)
            entries << i;
        return true;
    });
    fill(ss7LinkIdCombo, entries);
}

// The link id is stored before the checks, so it is in the record even when false is returned. The
// host part checks its lists itself, because complete(kHost) does not cover node, board and
// borrowed link, and tells the operator in a box; the SS7 part refuses silently.
bool RuvSS7LinkForm::readInto(int type)
{
    SS7_LINK &link = entityInfo->link;
    link.LinkId = static_cast<uint8_t>(fieldNumber(linkIdField));
    if (type == kHost) {
        link.LssuLen = SS7_LSSU_HOST_LINK;
        if (!nodeCombo->hasChoice() || !ss7BoardCombo->hasChoice() || !ss7LinkIdCombo->hasChoice() ||
            !RuvNumberEdit::complete(priorityEdit)) {
            errorMsgBoxText(tr("Error: Invalid Parameter!"));
            return false;
        }
        uint8_t *b = bytesOf(link);
        b[kHostNode] = static_cast<uint8_t>(nodeNumber());
        b[kHostBoard] = static_cast<uint8_t>(ss7BoardCombo->codeOr(0));
        b[kHostLinkId] = static_cast<uint8_t>(ss7LinkIdCombo->codeOr(0));
        b[kHostSlc] = static_cast<uint8_t>(slcCombo->codeOr(0));
        b[kHostPriority] = static_cast<uint8_t>(wholeNumber(priorityEdit));
        return true;
    }
    if (!complete(kSs7))
        return false;  // the gate keeps OK shut; never a number nobody typed
    // Without CRC both retransmit limits are stored as 0, whatever the hidden fields still hold.
    const bool crc = crcChosen();
    link.LssuLen = static_cast<uint8_t>(lssuCombo->codeOr(0));
    link.ErrorType = crc ? 1 : 0;
    link.sdN1 = crc ? static_cast<uint8_t>(wholeNumber(maxMsuEdit)) : 0;
    link.sdN2 = crc ? static_cast<uint16_t>(wholeNumber(maxMsuOctetsEdit)) : 0;
    link.LinkSLC = static_cast<uint8_t>(slcCombo->codeOr(0));
    link.LinkProri = static_cast<uint8_t>(wholeNumber(priorityEdit));
    link.sdTie = static_cast<uint8_t>(wholeNumber(emergAermEdit));
    link.sdTin = static_cast<uint8_t>(wholeNumber(normalAermEdit));
    link.sdT = static_cast<uint16_t>(wholeNumber(suermEdit));
    const RuvCodeCombo *channel[4] = {nodeCombo, boardCombo, spanCombo, chCombo};
    for (int i = 0; i < 4; ++i)
        link.SignalCh[i] = static_cast<uint8_t>(channel[i]->codeOr(0));
    return true;
}

// link must already be in the host layout, since its bytes 2 to 4 name the link looked for. Goes
// through the SS7 boards the model holds for nodes 0 to 7 and ends at the first host link that
// borrows the same one.
bool RuvSS7LinkForm::ss7LinkUnused(const SS7_LINK &link)
{
    const uint8_t *wanted = bytesOf(link);
    CRuvDevManager *manager = RuvConsoleWindow::devManager(devManager);
    RuvRefreshPassGuard guard;
    for (int n = 0; n < kFormNodes; ++n)
        for (int board : ss7BoardsOf(manager, n)) {
            const BRD_VALUE brd{static_cast<uint8_t>(n), static_cast<uint8_t>(board), {0, 0}};
            const bool unused = visitBoardLinks(brd, guard, [wanted](const SS7_LINK_ITEM &item, uint8_t, uint8_t, uint8_t) {
                const uint8_t *b = bytesOf(item.link);
                // Negated because a visitor returns false to stop: a hit ends the walk and makes
                // unused false.
                return !(item.link.LssuLen == SS7_LSSU_HOST_LINK && b[kHostNode] == wanted[kHostNode] &&
                         b[kHostBoard] == wanted[kHostBoard] && b[kHostLinkId] == wanted[kHostLinkId]);
            });
            if (!unused)
                return false;
        }
    return true;
}

// Compares the record with the form, so it has to be asked before readInto() writes the form's
// choice into the record; afterwards they would agree. A link that was not a host link counts as
// changed.
bool RuvSS7LinkForm::borrowedLinkUnchanged() const
{
    const uint8_t *b = bytesOf(entityInfo->link);
    return entityInfo->link.LssuLen == SS7_LSSU_HOST_LINK && b[kHostNode] == nodeNumber() &&
           b[kHostBoard] == ss7BoardCombo->codeOr(0) && b[kHostLinkId] == ss7LinkIdCombo->codeOr(0);
}

// For a host link this asks only for SLC, priority and, in the add dialog, the link id; a missing
// node, board or borrowed link is reported by readInto().
bool RuvSS7LinkForm::complete(int type) const
{
    const auto chosen = [](const QWidget *w) { return static_cast<const RuvCodeCombo *>(w)->hasChoice(); };
    // The variant test must come first: in the pane linkIdField is a line edit, and chosen() casts
    // to a combo without a check.
    if (!chosen(slcCombo) || (variant == Variant::AddDialog && !chosen(linkIdField)))
        return false;
    // The numbers the link type sends are whole numbers of their fields.
    if (type == kHost)
        return RuvNumberEdit::complete(priorityEdit);
    const RuvCodeCombo *const ss7Lists[] = {nodeCombo, boardCombo, spanCombo, chCombo, lssuCombo, errorTypeCombo};
    const QLineEdit *const numbers[] = {priorityEdit, emergAermEdit, normalAermEdit, suermEdit};
    const bool crc = errorTypeCombo->code() == 1;
    return std::all_of(std::begin(ss7Lists), std::end(ss7Lists), chosen) &&
           std::all_of(std::begin(numbers), std::end(numbers), RuvNumberEdit::complete) &&
           (!crc || (RuvNumberEdit::complete(maxMsuEdit) && RuvNumberEdit::complete(maxMsuOctetsEdit)));
}

int RuvSS7LinkForm::linkType() const { return linkTypeCombo->code() == kHost ? kHost : kSs7; }

int RuvSS7LinkForm::nodeNumber() const { return nodeCombo->codeOr(0); }

bool RuvSS7LinkForm::crcChosen() const { return errorTypeCombo->code() == 1; }

// A null reason means the text has three places only; an empty but non-null one still fills %4.
// Stack 0, link set 1 and link 5 give "link[0.1.5]" in borrowedText().
QString RuvSS7LinkForm::withEntity(const QString &text, const QString &reason) const
{
    const QString stack = QString::number(entityInfo->stackId);
    const QString linkSet = QString::number(entityInfo->linkSetId);
    const QString link = QString::number(entityInfo->link.LinkId);
    // One pass over the finished text: a reason never gets substituted into.
    return reason.isNull() ? text.arg(stack, linkSet, link) : text.arg(stack, linkSet, link, reason);
}

QString RuvSS7LinkForm::borrowedText() const
{
    return withEntity(tr("Error: add link[%1.%2.%3] failure [Reason: The SS7Link has already been used]!"));
}

// The cast drops the line edits, so the link id counts only in the add dialog, where it is a
// combo.
std::vector<RuvCodeCombo *> RuvSS7LinkForm::allCombos() const
{
    std::vector<RuvCodeCombo *> out;
    for (int i = 0; i < kLinkFieldCount; ++i)
        if (auto *combo = qobject_cast<RuvCodeCombo *>(fieldWidgets[i]))
            out.push_back(combo);
    out.push_back(linkTypeCombo);
    return out;
}

// The list is rebuilt first, so that whoever handles the change reads the new boards.
void RuvSS7LinkForm::updateSpanBrdNo(int nodeno)
{
    rebuildSpanBoards(nodeno, showAllSpan);
    emitChannelChanged();
}

// The inner call runs first and hands over the board it has chosen. The pane keeps the former
// board if it is still there, the add dialog starts at the first.
void RuvSS7LinkForm::updateSS7BrdNo(int nodeno)
{
    updateSS7LinkId(nodeno, rebuildSs7Boards(nodeno, variant == Variant::Pane));
}

void RuvSS7LinkForm::updateSS7LinkId(int nodeno, int brdno)
{
    rebuildSs7LinkIds(nodeno, brdno);
    emitLinkIdsRebuilt();
}

// Refreshes only the lists of the type shown. Those of the other type can be brought up to date by
// changeLinkType() when it is switched to.
void RuvSS7LinkForm::nodeChanged(const QString &str)
{
    if (linkType() == kHost)
        updateSS7BrdNo(number(str));
    else
        updateSpanBrdNo(number(str));
}

void RuvSS7LinkForm::ss7BoardChanged(const QString &str) { updateSS7LinkId(nodeNumber(), number(str)); }

// SS7 span boards are rebuilt every time, host lists only when rebuildHost is set, so a caller can
// show a host link without refilling its board and link id lists.
void RuvSS7LinkForm::changeLinkType(int flg, bool rebuildHost)
{
    showLinkType(flg);
    if (flg != kHost)
        updateSpanBrdNo(nodeNumber());
    else if (rebuildHost)
        updateSS7BrdNo(nodeNumber());
}

BRD_VALUE RuvSS7LinkForm::ss7Brd() const { return BRD_VALUE{entityInfo->ss7BrdNode, entityInfo->ss7BrdNo, {0, 0}}; }

QVector<RuvCodeCombo::SourceItem> RuvSS7LinkForm::linkTypeItems()
{
    return {{kSs7, QT_TR_NOOP("SS7")}, {kHost, QT_TR_NOOP("Host")}};
}

qint64 RuvSS7LinkForm::wholeNumber(const QLineEdit *edit) { return RuvNumberEdit::value(edit).value_or(0); }

// Text that is empty, not a decimal number or too large for an int gives 0.
int RuvSS7LinkForm::number(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}
