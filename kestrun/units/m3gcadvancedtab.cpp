/*
 * Shows the 3G boards found in the nodes beside the boards assigned to one M3GC unit, and lets the
 * user drag boards or nodes from the tree to the table. updateM3gcNo() must come before a load: it
 * stores the unit number and passes it to the table. loadM3gcResourceBoardInfo(), also run by the
 * refresh button, has the table load its boards and then rebuilds the tree from device-model
 * snapshots. The tree hands dragged cards to the table by signal as raw pointers, so the page
 * makes the table drop them before it deletes the cards.
 */
#include "m3gcadvancedtab.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "m3gtablewidget.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvtreeitemdrag.h"

namespace {

constexpr int kNodes = 8;
constexpr int kCSlots = 16;
constexpr unsigned char kM3gBoardType = 14;
constexpr unsigned char kMotherBoardWorking = 4;
const char kNonexist[] = ":/images/nonexist.bmp";

// A present node's picture and card kind by its MC node type.
struct NodeModel {
    unsigned char type;
    const char *picture;
    int kind;
};
// Looked up by type, not by position: type 3 gets the RUV300 picture and kind 4. A type missing
// here leaves a present node with kind 0, which cannot be dragged.
constexpr NodeModel kModels[] = {
    {2, ":/images/ruv6000_active.bmp", 1},
    {1, ":/images/ruv4000_active.bmp", 2},
    {0, ":/images/ruv1000_active.bmp", 3},
    {3, ":/images/ruv300_active.bmp", 4},
};

struct HeaderColumn {
    const char *text;
    int width;
};
// The constructor indexes this by table column, so it needs at least M3gTableWidget::kColumns
// entries. The widths add up to 265, within the table's minimum width of 270.
const HeaderColumn kHeader[] = {
    {"", 30},
    {QT_TRANSLATE_NOOP("M3gcAdvancedTab", "N"), 50},
    {QT_TRANSLATE_NOOP("M3gcAdvancedTab", "B"), 50},
    {QT_TRANSLATE_NOOP("M3gcAdvancedTab", "Cnt"), 135},
};

// The legend: three column explanations, then a picture per state.
const char *const kColumnTexts[] = {
    QT_TRANSLATE_NOOP("M3gcAdvancedTab", " N:   RUV Node#"),
    QT_TRANSLATE_NOOP("M3gcAdvancedTab", " B:   Board#"),
    QT_TRANSLATE_NOOP("M3gcAdvancedTab", " Cnt: StatusCnt"),
};
struct StateLegend {
    unsigned char st;
    const char *text;
};
// The order here fixes the legend rows; the constructor and retranslateUi() walk it the same way,
// so texts and pictures stay paired.
const StateLegend kStates[] = {
    {0, QT_TRANSLATE_NOOP("M3gcAdvancedTab", "Deactive")},
    {1, QT_TRANSLATE_NOOP("M3gcAdvancedTab", "Active But Link Fail")},
    {2, QT_TRANSLATE_NOOP("M3gcAdvancedTab", "Active And Link Success")},
};

}  // namespace

// ---- tree items and tree ------------------------------------------------------------

RuvM3gBoardCard::RuvM3gBoardCard(QTreeWidget *view, const QStringList &strings, int kind, int type)
    : QTreeWidgetItem(view, strings, type), cardKind(kind)
{
}

M3gTreeWidget::M3gTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setAcceptDrops(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QList<RuvM3gBoardCard *> M3gTreeWidget::dragCards() const
{
    QList<RuvM3gBoardCard *> cards;
    // Kind 0 is filtered out, so a selection that mixes present and absent nodes drags without the
    // absent ones.
    for (QTreeWidgetItem *item : selectedItems())
        if (auto *card = dynamic_cast<RuvM3gBoardCard *>(item); card && card->cardKind != 0)
            cards.append(card);
    return cards;
}

void M3gTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first so that the selection already reflects this press when dragCards()
    // reads it.
    QTreeWidget::mousePressEvent(event);
    QTreeWidgetItem *pressed = itemAt(event->pos());
    const QList<RuvM3gBoardCard *> cards = dragCards();
    if (!pressed || cards.isEmpty())
        return;
    // Before the drag: the table knows the cards while it runs; a drop on
    // the table takes them during execDrag. Once the drag ended (dropped
    // elsewhere, cancelled or a plain click) they are forgotten, so no later
    // drop of anything else assigns them.
    emit draggingTreeWidgetItems(cards);
    execDrag(ruvtreedrag::makeDrag(this, pressed, event->pos()));
    emit draggingTreeWidgetItems({});
}

// Blocks until the drag ends, which lets mousePressEvent() clear the table's cards right after it.
// The resulting action is ignored, so even a move removes no item here.
void M3gTreeWidget::execDrag(QDrag *drag) { drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction); }

void M3gTreeWidget::dragEnterEvent(QDragEnterEvent *event) { ruvtreedrag::acceptItemDrag(event, this); }
void M3gTreeWidget::dragMoveEvent(QDragMoveEvent *event) { ruvtreedrag::acceptItemDrag(event, this); }
// A drop on the tree itself changes nothing.
void M3gTreeWidget::dropEvent(QDropEvent *event) { ruvtreedrag::acceptItemDrag(event, this); }

// ---- the page -----------------------------------------------------------------------

M3gcAdvancedTab::M3gcAdvancedTab(const QFileInfo &, QWidget *parent) : QWidget(parent)
{
    tree_ = new M3gTreeWidget(this);
    tree_->setMaximumWidth(180);
    tree_->setColumnCount(1);
    tree_->setHeaderHidden(true);

    table_ = new M3gTableWidget(this);
    table_->setMinimumWidth(270);
    table_->setMaximumWidth(275);
    auto *header = new QHeaderView(Qt::Horizontal, this);
    header->setEnabled(false);
    table_->setHorizontalHeader(header);
    for (int column = 0; column < M3gTableWidget::kColumns; ++column) {
        auto *item = new QTableWidgetItem;
        headerItems_.push_back(item);
        table_->setHorizontalHeaderItem(column, item);
        table_->setColumnWidth(column, kHeader[column].width);
    }
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();

    legend_ = new QGroupBox(this);
    auto *legendColumn = new QVBoxLayout(legend_);
    // One label per entry of kColumnTexts. retranslateUi() expects these at 0 to 2 in legendTexts_
    // and the states at 3 to 5, so the order of creation matters.
    for (int i = 0; i < 3; ++i) {
        legendTexts_.push_back(new QLabel(legend_));
        legendColumn->addWidget(legendTexts_.back());
    }
    legendColumn->addWidget(new QLabel(legend_));
    auto *pictures = new QGridLayout;
    int row = 0;
    for (const StateLegend &state : kStates) {
        auto *picture = new QLabel(legend_);
        picture->setPixmap(RuvPixmap::whiteMasked(M3gTableWidget::statePicture(state.st)));
        pictures->addWidget(picture, row, 0);
        legendTexts_.push_back(new QLabel(legend_));
        pictures->addWidget(legendTexts_.back(), row, 1);
        ++row;
    }
    legendColumn->addLayout(pictures);
    refresh_ = new QPushButton(this);
    refresh_->setMaximumWidth(60);
    auto *right = new QVBoxLayout;
    right->addWidget(legend_);
    right->addStretch();
    right->addWidget(refresh_);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(tree_);
    layout->addWidget(table_);
    layout->addLayout(right);

    connect(tree_, &M3gTreeWidget::draggingTreeWidgetItems, table_, &M3gTableWidget::storeDraggedTreeWidgetItems);
    connect(this, &M3gcAdvancedTab::loadConnectedM3gBrd, table_, &M3gTableWidget::loadConnectedM3gBrd);
    connect(this, &M3gcAdvancedTab::sendM3gcNo, table_, &M3gTableWidget::updateM3gcNo);
    connect(refresh_, &QPushButton::clicked, this, &M3gcAdvancedTab::loadM3gcResourceBoardInfo);
    table_->holdTo(&reads_);
    retranslateUi();
}

M3gcAdvancedTab::~M3gcAdvancedTab()
{
    // The table is a child widget, destroyed later by the QWidget base, so it is still alive here.
    // Deleting a node card also deletes its board cards, so the table must forget both first.
    table_->storeDraggedTreeWidgetItems({});
    qDeleteAll(nodeCards_);
}

void M3gcAdvancedTab::retranslateUi()
{
    for (int column = 0; column < headerItems_.size(); ++column)
        headerItems_[column]->setText(*kHeader[column].text ? tr(kHeader[column].text) : QString());
    int i = 0;
    for (const char *text : kColumnTexts)
        legendTexts_[i++]->setText(tr(text));
    for (const StateLegend &state : kStates)
        legendTexts_[i++]->setText(tr(state.text));
    refresh_->setText(tr("Refresh"));
}

void M3gcAdvancedTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void M3gcAdvancedTab::updateM3gcNo(int No)
{
    // Cards already in the tree keep the previous number until the next load, since rebuildTree()
    // is what writes it to them.
    m3gcNo_ = No;
    emit sendM3gcNo(No);
}

void M3gcAdvancedTab::loadM3gcResourceBoardInfo()
{
    RuvFormReads::Filling filling(reads_);
    // The slot runs directly within the same thread, so the table's load has returned before the
    // tree is rebuilt.
    emit loadConnectedM3gBrd(m3gcNo_);
    rebuildTree();
}

void M3gcAdvancedTab::rebuildTree()
{
    // The table lets go of the cards before they go.
    table_->storeDraggedTreeWidgetItems({});
    // Each node takes its board children with it and removes itself from the tree. The list is
    // then left with dangling pointers, so it is cleared next.
    qDeleteAll(nodeCards_);
    nodeCards_.clear();
    tree_->clear();

    const QIcon absent(RuvPixmap::blackMasked(kNonexist));
    const QIcon board(QPixmap(QStringLiteral(":/images/3G.bmp")));
    CRuvDevManager *manager = RuvConsoleWindow::devManager(devManager_);
    CRuvNodeInfo *model = manager ? manager->nodeInfo : nullptr;
    for (int n = 0; n < kNodes; ++n) {
        // Starts as an absent node of kind 0 outside any view; it joins the tree at the end of the
        // pass, once icon and children are set.
        auto *node = new RuvM3gBoardCard(nullptr, {tr("[%1] NODE").arg(n)}, 0);
        nodeCards_.append(node);
        node->setIcon(0, absent);
        // The tree shows the node as the model holds it now; marked before
        // the records are taken, so a change in between still counts.
        if (model && model->nodeSnapshot(static_cast<unsigned char>(n)).exist == 1)
            reads_.markRead({RuvUnit::Node, n});
        // One copied record decides both presence and type, so a change in the model cannot split
        // the two. Without a model each node stays absent.
        const MODULE_INFO record = model ? model->nodeSnapshot(static_cast<unsigned char>(n)) : MODULE_INFO{};
        if (model && record.exist == 1) {
            const NODE_BOARD_INFO boards = model->boardSnapshot(static_cast<unsigned char>(n));
            // With another status the node still gets its picture and kind below, but no board
            // items.
            if (boards.mbStatus == kMotherBoardWorking) {
                for (int s = 0; s < kCSlots; ++s) {
                    if (boards.cSlotType[s] != kM3gBoardType)
                        continue;
                    auto *card = new RuvM3gBoardCard(
                        nullptr, {QStringLiteral("[%1] %2").arg(QString::number(s), m3gSubTypeName(boards.m3gSubType[s]))},
                        RuvM3gBoardCard::kBoardKind);
                    card->setIcon(0, board);
                    node->addChild(card);
                    card->nodeNo = n;
                    card->m3gcNo = m3gcNo_;
                    // The slot index, 0 to 15, serves as the board number and as the bracketed
                    // label: slot 5 shows as [5].
                    card->brdNo = s;
                }
            }
            for (const NodeModel &m : kModels)
                if (m.type == record.type) {
                    node->setIcon(0, QIcon(RuvPixmap::whiteMasked(m.picture)));
                    node->cardKind = m.kind;
                }
            // Absent nodes keep -1 and are still added below, so the tree lists all eight, [0] to
            // [7].
            node->nodeNo = n;
        }
        tree_->addTopLevelItem(node);
    }
}
