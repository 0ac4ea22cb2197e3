// Construction, board hand-over, resizing, retranslation and destruction.
#include "ruvss7brdsignalstackcfgtabpage.h"

#include <QEvent>
#include <QHeaderView>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinksetmodifywidget.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutemodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutesetmodifywidget.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"

namespace {

// The wait between picking a board and reading it. Starting a running QTimer begins the interval
// again, so picks at 0 ms and 30 ms give one timeout at 80 ms, for the second board only.
constexpr int kLoadDelayMs = 50;
// Top of the load bar's range, in steps and not in milliseconds; that it equals the delay above
// has no meaning.
constexpr int kProgressMax = 50;
// Used for both x and y, so a waiting pane starts above and to the left of the page's own corner.
constexpr int kOutOfSight = -100;

// Variant names per module type, codes in table order unless given.
struct ModuleVariant {
    // Stored explicitly because a position in the table need not equal the code, as the MTP3 table
    // shows.
    int code;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction; tr() looks it
    // up later, so the context given in each row must stay the name of this class.
    const char *text;
};

// A code has meaning only together with its module: TTC is 5 here, 7 for MTP3 and 14 for MTP3P and
// both ISUP tables.
const ModuleVariant kMtp2Variants[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP2_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP2_VARI_ITU88")},
    {2, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP2_VARI_ANSI88")},
    {3, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP2_VARI_ANSI92")},
    {4, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP2_VARI_ITU92")},
    {5, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP2_VARI_TTC")},
    {6, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP2_VARI_NTT")},
};
// Code 3 is absent, so from there on index and code differ: CHINA stands at index 3 but has code
// 4. Look entries up by code, never by index.
const ModuleVariant kMtp3Variants[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3_VARI_ANS")},
    {2, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3_VARI_ITU")},
    {4, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3_VARI_CHINA")},
    {5, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3_VARI_BICI")},
    {6, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3_VARI_ANS96")},
    {7, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3_VARI_TTC")},
    {8, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3_VARI_NTT")},
};
const ModuleVariant kMtp3pVariants[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_ITU")},
    {2, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_ANS88")},
    {3, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_SCCP")},
    {4, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_TUP")},
    {5, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_ISUP")},
    {6, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_DUP")},
    {7, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_DUPF")},
    {8, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_MTUP")},
    {9, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_B_ISUP")},
    {10, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_S_ISUP")},
    {11, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_AAL2")},
    {12, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_BICC")},
    {13, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_GCP")},
    {14, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_MTP3P_VARI_TTC")},
};
const ModuleVariant kIsupVariants[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_ITU")},
    {2, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_ANS88")},
    {3, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_ANS92")},
    {4, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_SINGTEL")},
    {5, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_Q767")},
    {6, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_ETSI")},
    {7, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_FTZ")},
    {8, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_RUSSIA")},
    {9, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_BELL")},
    {10, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_NTT")},
    {11, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_ANS95")},
    {12, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_ITU97")},
    {13, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_ETSIV3")},
    {14, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_VARI_TTC")},
};
// The codes and suffixes match the ISUP table row by row; only the prefix of the shown names
// differs, which is why the two tables are separate.
const ModuleVariant kIsupCcVariants[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_ITU")},
    {2, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_ANS88")},
    {3, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_ANS92")},
    {4, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_SINGTEL")},
    {5, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_Q767")},
    {6, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_ETSI")},
    {7, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_FTZ")},
    {8, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_RUSSIA")},
    {9, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_BELL")},
    {10, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_NTT")},
    {11, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_ANS95")},
    {12, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_ITU97")},
    {13, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_ETSIV3")},
    {14, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackCfgTabPage", "SS7_ISUP_CC_VARI_TTC")},
};

// Deduces the array length at compile time, so tables of 7, 8 and 15 rows fit into one array of
// pairs and a new row needs no count changed. The pointer stays valid because the tables have
// static storage.
template <std::size_t N>
std::pair<const ModuleVariant *, std::size_t> variantsOf(const ModuleVariant (&t)[N])
{
    return {t, N};
}

}  // namespace

// Builds the widgets once; board data comes only with a later load. The initialisers run in the
// order the members are declared in the class, so container_ must stay declared before splitter_,
// which takes it as parent.
RuvSS7BrdSignalStackCfgTabPage::RuvSS7BrdSignalStackCfgTabPage(QWidget *parent)
    : QWidget(parent),
      mainLayout_(new QVBoxLayout(this)),
      container_(new QWidget(this)),
      splitter_(new QSplitter(Qt::Vertical, container_)),
      treeWidget_(new RuvSS7BrdSignalStackTreeWidget(this)),
      stackPane_(new RuvSS7BrdSignalStackModifyWidget(this)),
      linkSetPane_(new RuvSS7BrdSignalStackLinkSetModifyWidget(this)),
      linkPane_(new RuvSS7BrdSignalStackLinkModifyWidget(this)),
      routeSetPane_(new RuvSS7BrdSignalStackRouteSetModifyWidget(this)),
      routePane_(new RuvSS7BrdSignalStackRouteModifyWidget(this)),
      cicGroupPane_(new RuvSS7BrdSignalStackCICGroupModifyWidget(this)),
      loadProgressBar_(new QProgressBar(this)),
      loadTimer_(new QTimer(this))
{
    treeWidget_->header()->hide();

    // The list type is spelled out because the panes are of different classes and share only their
    // QFrame base.
    for (QFrame *pane : std::initializer_list<QFrame *>{stackPane_, linkSetPane_, linkPane_, routeSetPane_, routePane_,
                                                        cicGroupPane_}) {
        pane->setFrameShape(QFrame::StyledPanel);
        pane->setFrameShadow(QFrame::Sunken);
    }
    // Panes other than the stack pane wait out of sight until an item click puts one into the splitter.
    for (QWidget *pane :
         std::initializer_list<QWidget *>{linkSetPane_, linkPane_, routeSetPane_, routePane_, cicGroupPane_})
        pane->move(kOutOfSight, kOutOfSight);
    stackPane_->setMaximumHeight(RuvSS7BrdSignalStackModifyWidget::kMostHeight);
    // Inside the splitter this pane can be dragged only between 200 and 300 pixels high.
    cicGroupPane_->setMinimumHeight(200);
    cicGroupPane_->setMaximumHeight(300);
    // The editor panes report a successful write by ids, not by record pointers. Each signal goes
    // to the slot for its own kind of entity, so a write does not start the delayed full load.
    connect(stackPane_, &RuvSS7BrdSignalStackModifyWidget::sendModifyStackSucceed, this,
            &RuvSS7BrdSignalStackCfgTabPage::updateSS7SiganlStackStatusProcM);
    connect(linkSetPane_, &RuvSS7BrdSignalStackLinkSetModifyWidget::sendModifyLinkSetSucceed, this,
            &RuvSS7BrdSignalStackCfgTabPage::updateSS7SiganlLinkSetStatusProc);
    // The link pane itself is not the sender here; its general tab is.
    connect(linkPane_->generalTab(), &RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::sendModifyLinkSucceed, this,
            &RuvSS7BrdSignalStackCfgTabPage::updateSS7SiganlLinkStatusProc);
    connect(routeSetPane_, &RuvSS7BrdSignalStackRouteSetModifyWidget::sendModifyStackRouteSetSucceed, this,
            &RuvSS7BrdSignalStackCfgTabPage::updateSS7SignalRouteSetStatusPorc);
    connect(routePane_, &RuvSS7BrdSignalStackRouteModifyWidget::sendModifyStackRouteSucceed, this,
            &RuvSS7BrdSignalStackCfgTabPage::updateSS7SignalRouteStatusProc);
    connect(cicGroupPane_->generalTab(),
            &RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::sendModifySatckCicGroupSucceed, this,
            &RuvSS7BrdSignalStackCfgTabPage::updateSS7SignalCicGroupStatusPorc);
    // Both CIC group tabs end in the same slot, so a changed CLLI refreshes the group just as a
    // change on the general tab does.
    connect(cicGroupPane_->clliTab(), &RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage::sendModifyClliSucceed,
            this, &RuvSS7BrdSignalStackCfgTabPage::updateSS7SignalCicGroupStatusPorc);

    loadProgressBar_->setRange(0, kProgressMax);
    loadProgressBar_->setMaximumHeight(10);
    loadProgressBar_->setTextVisible(false);

    // The order of these calls is the order from top to bottom. addWidget also makes the splitter
    // the parent, so these widgets are no longer direct children of the page, and pageOf has to
    // climb through splitter and container.
    splitter_->addWidget(treeWidget_);
    splitter_->addWidget(loadProgressBar_);
    splitter_->addWidget(stackPane_);
    splitter_->setMinimumSize(600, 485);
    // Only the container is under the layout. The splitter inside it is not, so resizeEvent has to
    // size it.
    mainLayout_->addWidget(container_);

    // The second half of a load: updateSS7SiganlStackStatusProc stores the board and starts the
    // timer, and this slot runs when it fires.
    connect(loadTimer_, &QTimer::timeout, this, &RuvSS7BrdSignalStackCfgTabPage::updateSS7SiganlStackStatusProc2);
    setLayout(mainLayout_);
    fillVariantNames();
    connectPanes();
    // Until a load gives them an entity to show.
    for (QWidget *pane : {static_cast<QWidget *>(stackPane_), static_cast<QWidget *>(linkSetPane_),
                          static_cast<QWidget *>(linkPane_), static_cast<QWidget *>(routeSetPane_),
                          static_cast<QWidget *>(routePane_), static_cast<QWidget *>(cicGroupPane_)}) {
        pane->setEnabled(false);
        blankPane(pane);
    }
}

RuvSS7BrdSignalStackCfgTabPage::~RuvSS7BrdSignalStackCfgTabPage()
{
    // Has to happen in the destructor body, while the tree widget and the page's members still
    // exist. Qt deletes the child widgets only later, in the QWidget base destructor, when
    // stackList_ is already gone.
    clearModel();
}

// Translates the static tables into variantNames_. It runs at construction and again on each
// language change, since the stored strings keep the language they were made in.
void RuvSS7BrdSignalStackCfgTabPage::fillVariantNames()
{
    // The rows must follow the order of the VariantModule enum, because the index is used as the
    // module number below.
    const std::pair<const ModuleVariant *, std::size_t> tables[kVariantModules] = {
        variantsOf(kMtp2Variants), variantsOf(kMtp3Variants), variantsOf(kMtp3pVariants), variantsOf(kIsupVariants),
        variantsOf(kIsupCcVariants)};
    for (int m = 0; m < kVariantModules; ++m) {
        // Without this a language change would append a second set, giving MTP2 14 names instead
        // of 7.
        variantNames_[m].clear();
        for (std::size_t i = 0; i < tables[m].second; ++i)
            variantNames_[m].emplace_back(tables[m].first[i].code, tr(tables[m].first[i].text));
    }
}

// Returns a pointer into the page, which the caller must not keep beyond the page's life. Type 3
// gives the ISUP table; -1 or 5 is out of range and gives null.
const RuvSS7BrdSignalStackCfgTabPage::VariantTable *
RuvSS7BrdSignalStackCfgTabPage::variantTableOfModuleType(int moduleType) const
{
    // Module types 0 MTP2, 1 MTP3, 2 proxy (MTP3P), 3 ISUP, 4 ISUP_CC.
    return moduleType >= 0 && moduleType < kVariantModules ? &variantNames_[moduleType] : nullptr;
}

// A click on the board already shown is not filtered out, so it reads that board again.
void RuvSS7BrdSignalStackCfgTabPage::clickedSS7SignalBoardProc(const RuvSignalBoardTreeWidgetItem *item)
{
    updateSS7SiganlStackStatusProc(item);
}

// Only schedules the load and returns at once; the model and tree still show the earlier board
// until the timer fires.
void RuvSS7BrdSignalStackCfgTabPage::updateSS7SiganlStackStatusProc(const RuvSignalBoardTreeWidgetItem *item)
{
    // Only the pointer is kept, without ownership, and reloadSS7SignalStack uses it again later,
    // so the item has to stay alive as long as the page holds it.
    boardItem_ = item;
    if (!item)
        return;  // stored only: what the page shows stays as it is
    // Closed before the delay starts, because during it the tree still lists the earlier stacks
    // while boardItem_ already names the new board.
    treeWidget_->setWritesOpen(false);  // until the load read the board's stacks
    loadProgressBar_->show();
    loadTimer_->start(kLoadDelayMs);
}

// The search starts with w itself, so a page passed in returns itself; null gives null. A dialog
// is found too, as long as its chain of parent widgets leads to the page.
const RuvSS7BrdSignalStackCfgTabPage *RuvSS7BrdSignalStackCfgTabPage::pageOf(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (const auto *page = qobject_cast<const RuvSS7BrdSignalStackCfgTabPage *>(w))
            return page;
    return nullptr;
}

// Takes the same delayed path as a new pick. With no board held, the null check there ends it and
// nothing is read.
void RuvSS7BrdSignalStackCfgTabPage::reloadSS7SignalStack()
{
    updateSS7SiganlStackStatusProc(boardItem_);
}

void RuvSS7BrdSignalStackCfgTabPage::resizeEvent(QResizeEvent *event)
{
    // Leaves 20 pixels in each direction: a page of 800 x 600 gives a splitter of 780 x 580. Qt
    // does not go below the 600 x 485 minimum set in the constructor, so a smaller page cuts the
    // splitter off.
    splitter_->resize(width() - 20, height() - 20);
    QWidget::resizeEvent(event);
}

void RuvSS7BrdSignalStackCfgTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The names are renewed before the reload is scheduled, so the load that follows already
        // finds them in the new language.
        fillVariantNames();
        reloadSS7SignalStack();
    }
    QWidget::changeEvent(event);
}

// Returns null for an id not in the model. The record still belongs to stackList_, so the pointer
// is dead after clearModel and should not be kept across loads.
SS7_STACK_INFO *RuvSS7BrdSignalStackCfgTabPage::findStack(int stackId) const
{
    for (const auto &s : stackList_)
        if (s->stackId == stackId)
            return s.get();
    return nullptr;
}

// Empties the tree and the model together. The board item is not touched, so a reload remains
// possible afterwards.
void RuvSS7BrdSignalStackCfgTabPage::clearModel()
{
    // Deleting items can move the tree's current item, and the flag keeps the panes from following
    // it. The rollback restores the previous value on leaving, so a caller that had already set
    // the flag keeps it set.
    const QScopedValueRollback<bool> quiet(treeQuiet_, true);
    treeWidget_->clearPressed();
    // Cleared before any record goes, so nothing that runs during the deletions finds a pointer to
    // a freed stack.
    currentStack_ = nullptr;
    // Deleting the items first: each record's item goes with it.
    for (auto &s : stackList_) {
        // Children go before their parent because a QTreeWidgetItem deletes its own children.
        // Deleting the link set's item first would leave each link's item pointer dangling and the
        // delete on it would free it twice.
        for (auto &ls : s->linkSets) {
            for (auto &l : ls->links)
                delete l->item;
            delete ls->item;
        }
        for (auto &rs : s->routeSets) {
            for (auto &r : rs->routes)
                delete r->item;
            delete rs->item;
        }
        for (auto &set : s->cicGroupSets) {
            for (auto &g : set->cicGroups)
                delete g->item;
            delete set->item;
        }
        // Last of its stack, after link sets, route sets and CIC group sets, since their items
        // hang below this one.
        delete s->item;
    }
    // The records go last because the loops above reach the items through them.
    stackList_.clear();
}
