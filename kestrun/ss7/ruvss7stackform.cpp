/*
 * Builds and runs the form for one SS7 stack: ID, DPC length, OPC, SSF and a table of modules,
 * each a type with a variant. Static tables tie every code to its name, and the lists, the table
 * rows and the record all work with the codes, so a language change touches text alone. The
 * constructor makes empty lists, so retranslate() has to run once before anything can be chosen.
 * After that typeChanged() refills the variants, add(), remove(), removeAll() and setDefault()
 * edit the rows, and toRecord() copies everything out, with complete() telling beforehand whether
 * the lists and OPC fields can be read.
 */
#include "ss7/ruvss7stackform.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "ruv.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"

namespace {

// Has to equal the context spelled out in each QT_TRANSLATE_NOOP below. The macro needs a literal
// for the extraction tool, so the name can't be shared, and a mismatch would leave the texts
// untranslated.
const char *const kCtx = "RuvSS7StackForm";

// Looks the text up at call time, so the result follows the language installed at that moment; a
// text without a translation comes back as it is.
QString tx(const char *text) { return QCoreApplication::translate(kCtx, text); }

// The code is stored with the name because a position in a table is not always the code; kMtp3 has
// a gap.
struct Named {
    int code;
    const char *name;
};

const Named kMtp2[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP2_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP2_VARI_ITU88")},
    {2, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP2_VARI_ANSI88")},
    {3, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP2_VARI_ANSI92")},
    {4, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP2_VARI_ITU92")},
    {5, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP2_VARI_TTC")},
    {6, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP2_VARI_NTT")},
};
// Code 3 is not listed, so code 4 sits at position 3. Search by code, as findVariant() does, and
// don't index this table with one.
const Named kMtp3[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3_VARI_ANS")},
    {2, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3_VARI_ITU")},
    {4, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3_VARI_CHINA")},
    {5, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3_VARI_BICI")},
    {6, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3_VARI_ANS96")},
    {7, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3_VARI_TTC")},
    {8, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3_VARI_NTT")},
};
const Named kMtp3p[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_ITU")},
    {2, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_ANS88")},
    {3, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_SCCP")},
    {4, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_TUP")},
    {5, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_ISUP")},
    {6, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_DUP")},
    {7, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_DUPF")},
    {8, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_MTUP")},
    {9, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_B_ISUP")},
    {10, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_S_ISUP")},
    {11, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_AAL2")},
    {12, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_BICC")},
    {13, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_GCP")},
    {14, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_MTP3P_VARI_TTC")},
};
const Named kIsup[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_ITU")},
    {2, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_ANS88")},
    {3, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_ANS92")},
    {4, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_SINGTEL")},
    {5, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_Q767")},
    {6, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_ETSI")},
    {7, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_FTZ")},
    {8, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_RUSSIA")},
    {9, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_BELL")},
    {10, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_NTT")},
    {11, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_ANS95")},
    {12, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_ITU97")},
    {13, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_ETSIV3")},
    {14, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_VARI_TTC")},
};
const Named kIsupCc[] = {
    {0, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_NO")},
    {1, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_ITU")},
    {2, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_ANS88")},
    {3, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_ANS92")},
    {4, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_SINGTEL")},
    {5, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_Q767")},
    {6, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_ETSI")},
    {7, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_FTZ")},
    {8, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_RUSSIA")},
    {9, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_BELL")},
    {10, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_NTT")},
    {11, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_ANS95")},
    {12, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_ITU97")},
    {13, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_ETSIV3")},
    {14, QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_ISUP_CC_VARI_TTC")},
};

// One module type with its variant table. The variants pointer refers to a static array and owns
// nothing. defaultVariant has to be a code found in that array, not a position: for kMtp2 the 4
// means SS7_MTP2_VARI_ITU92.
struct TypeRow {
    const char *name;
    const Named *variants;
    int count;
    int defaultVariant;  // code
};

// Takes the table by reference so that its length is deduced and the count can't drift when a
// variant is added; kMtp3, for instance, gives 8.
template <std::size_t N>
constexpr TypeRow Type(const char *name, const Named (&v)[N], int defaultVariant)
{
    // The name is kept as source text; it is translated when shown, since these tables are built
    // before a language is loaded.
    return {name, v, static_cast<int>(N), defaultVariant};
}

// Position = type code.
const TypeRow kTypes[] = {
    Type(QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_STACK_MOD_MTP2"), kMtp2, 4),
    Type(QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_STACK_MOD_MTP3"), kMtp3, 2),
    Type(QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_STACK_MOD_PROXY"), kMtp3p, 12),
    Type(QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_STACK_MOD_ISUP"), kIsup, 12),
    Type(QT_TRANSLATE_NOOP("RuvSS7StackForm", "SS7_STACK_MOD_ISUP_CC"), kIsupCc, 12),
};
constexpr int kTypeCount = static_cast<int>(std::size(kTypes));

// The "Default" module set: {type, variant}.
const ModType kDefaultModules[] = {{0, 4}, {1, 2}, {3, 12}, {4, 12}};

// The code, not the number of bits, goes into the record's dpcLen: "16 bit" is stored as 1.
const QVector<RuvCodeCombo::SourceItem> kDpcLengths = {{0, QT_TRANSLATE_NOOP("RuvSS7StackForm", "14 bit")},
                                                       {1, QT_TRANSLATE_NOOP("RuvSS7StackForm", "16 bit")},
                                                       {2, QT_TRANSLATE_NOOP("RuvSS7StackForm", "24 bit")}};
const QVector<RuvCodeCombo::SourceItem> kSsfs = {{0, QT_TRANSLATE_NOOP("RuvSS7StackForm", "International")},
                                                 {1, QT_TRANSLATE_NOOP("RuvSS7StackForm", "Spare")},
                                                 {2, QT_TRANSLATE_NOOP("RuvSS7StackForm", "National")},
                                                 {3, QT_TRANSLATE_NOOP("RuvSS7StackForm", "Reserved")}};

// Each row keeps its type code on the first item and its variant code on the second, apart from
// the visible text. retranslate() can therefore rewrite the text, and toRecord() never has to
// parse a name.
constexpr int kTypeRole = Qt::UserRole + 1;
constexpr int kVariantRole = Qt::UserRole + 2;

// Returns the table entry for a type and variant pair, or nullptr when the type is outside 0 to 4
// or the type doesn't list the code. Type 1 with code 3 gives nullptr, while type 0 with code 3
// gives SS7_MTP2_VARI_ANSI92.
const Named *findVariant(int type, int code)
{
    if (type < 0 || type >= kTypeCount)
        return nullptr;
    const TypeRow &t = kTypes[type];
    const Named *end = t.variants + t.count;
    const Named *it = std::find_if(t.variants, end, [code](const Named &n) { return n.code == code; });
    return it == end ? nullptr : it;
}

// The items of a name table, by code.
QVector<RuvCodeCombo::SourceItem> items(const Named *names, int count)
{
    // Hands over the untranslated names: the list gets kCtx along with them and translates for
    // itself.
    QVector<RuvCodeCombo::SourceItem> out;
    for (int i = 0; i < count; ++i)
        out.push_back({names[i].code, names[i].name});
    return out;
}

QVector<RuvCodeCombo::SourceItem> typeItems()
{
    // The position in kTypes becomes the code, so reordering that table would change what is
    // stored in the rows and the record.
    QVector<RuvCodeCombo::SourceItem> out;
    for (int code = 0; code < kTypeCount; ++code)
        out.push_back({code, kTypes[code].name});
    return out;
}

// The button has no image yet; retranslate() sets the icons.
QPushButton *iconButton(QWidget *owner, bool enabled)
{
    auto *b = new QPushButton(owner);
    b->setFixedSize(32, 32);
    b->setEnabled(enabled);
    return b;
}

}  // namespace

// The widgets inside the group take it as their parent in the initializer list, so group has to be
// declared before them in the class: members are initialized in declaration order. The grid has no
// parent and the group is in no layout here, so the owner has to place both.
RuvSS7StackForm::RuvSS7StackForm(QWidget *owner, Owner kind)
    : grid(new QGridLayout),
      group(new QGroupBox(owner)),
      dpcLengthList(new RuvCodeCombo(owner)),
      opc{new QLineEdit(owner), new QLineEdit(owner), new QLineEdit(owner)},
      ssfList(new RuvCodeCombo(owner)),
      typeList(new RuvCodeCombo(group)),
      variantList(new RuvCodeCombo(group)),
      moduleView(new QTreeView(group)),
      moduleModel(new QStandardItemModel(0, 2, group)),
      moduleNumber(new QLineEdit(group)),
      addBnt(iconButton(group, true)),
      deleteBnt(iconButton(group, false)),
      deleteAllBnt(iconButton(group, true)),
      defaultBnt(new QPushButton(group)),
      kind_(kind)
{
    for (QLabel *&l : labels_)
        l = new QLabel(owner);
    // Just one of stackIdList and stackIdEdit is created, depending on kind. stackId stands for
    // whichever it is, so the layout and the handle block need no second branch. Whoever reads
    // that handle has to know the kind to cast it to the right widget.
    QWidget *stackId = nullptr;
    if (kind == AddDialog)
        stackId = stackIdList = new RuvCodeCombo(owner);
    else {
        stackId = stackIdEdit = new QLineEdit(owner);
        stackIdEdit->setReadOnly(true);
    }
    stackId->setMaximumWidth(132);
    // The OPC's fields take what the chosen DPC length gives them.
    QObject::connect(dpcLengthList, &RuvCodeCombo::choiceChanged, dpcLengthList,
                     [this] { RuvNumberEdit::limitPointCode(opc, dpcLengthList->codeOr(0)); });
    // The DPC list is still empty and has announced no choice, so the limits for code 0 are
    // applied by hand. It is the same code the connection above falls back to without a choice.
    RuvNumberEdit::limitPointCode(opc, 0);
    for (QLineEdit *e : opc) {
        e->setMaximumWidth(40);
        e->setText(QStringLiteral("0"));
    }
    // The count sent is the rows present: the field shows it and takes no
    // typing, so what it shows is what is sent.
    moduleNumber->setReadOnly(true);
    // In the dialog the count starts at 0, matching the empty table. For the other kind no number
    // is written here; showModuleCount() fills it in.
    RuvNumberEdit::limit(moduleNumber, 0, OAM_SS7_MODULE_MAX);
    if (kind == AddDialog)
        moduleNumber->setText(QStringLiteral("0"));
    moduleNumber->setMaximumWidth(100);
    // As wide as the longest name they list, whichever type is chosen.
    typeList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    variantList->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    for (int i = 0; i < 4; ++i)
        labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(labels_[0], 0, 0);
    grid->addWidget(stackId, 0, 1);
    grid->addWidget(labels_[1], 0, 2);
    grid->addWidget(dpcLengthList, 0, 3);
    grid->addWidget(labels_[2], 1, 0);
    auto *opcRow = new QHBoxLayout;
    for (QLineEdit *e : opc)
        opcRow->addWidget(e);
    grid->addLayout(opcRow, 1, 1);
    grid->addWidget(labels_[3], 1, 2);
    grid->addWidget(ssfList, 1, 3);
    // Column 4 holds no widget and takes four of the six shares of spare width, which keeps the
    // fields from stretching across a wide pane.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(4, 4);

    // The model goes in first, already with its two columns; without them the header would have no
    // column 0 for setColumnWidth() to size.
    moduleView->setModel(moduleModel);
    moduleView->setRootIsDecorated(false);
    moduleView->setAlternatingRowColors(true);
    moduleView->setColumnWidth(0, 300);
    moduleView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Room for the header and every module type's row.
    moduleView->setMinimumHeight((kTypeCount + 2) * (moduleView->fontMetrics().height() + 6));

    auto *typeGrid = new QGridLayout;
    labels_[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels_[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // These three labels were created as children of owner with the rest, but they belong to the
    // layouts inside the group.
    labels_[4]->setParent(group);
    labels_[5]->setParent(group);
    labels_[6]->setParent(group);
    // The variant under the type: side by side the two long lists do not
    // fit the narrower panes (the RUV1000 board dialog's).
    typeGrid->addWidget(labels_[4], 0, 0);
    typeGrid->addWidget(typeList, 0, 1);
    typeGrid->addWidget(labels_[5], 1, 0);
    typeGrid->addWidget(variantList, 1, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addLayout(typeGrid);
    buttonRow->addWidget(addBnt);
    buttonRow->addWidget(deleteBnt);
    buttonRow->addWidget(deleteAllBnt);
    buttonRow->addStretch();
    auto *numberRow = new QHBoxLayout;
    numberRow->addStretch();
    numberRow->addWidget(labels_[6]);
    numberRow->addWidget(moduleNumber);
    numberRow->addWidget(defaultBnt);
    auto *box = new QVBoxLayout(group);
    box->addLayout(buttonRow);
    box->addWidget(moduleView);
    box->addLayout(numberRow);

    // The order has to match the form's field indexes, since code using the block finds a widget
    // by position: stack ID at 0, the OPC at 2 to 4, the model at 9. The elements are QObject
    // pointers because the model is not a widget. The block only refers to the objects; their Qt
    // parents own them.
    QObject *const handles[FieldCount] = {stackId,  dpcLengthList, opc[0],     opc[1],      opc[2],      ssfList,
                                          typeList, variantList,   moduleView, moduleModel, moduleNumber};
    std::copy(std::begin(handles), std::end(handles), fieldWidgets);
}

// Runs at the start and again on each language change. Choices, OPC values and module rows survive
// the later runs.
void RuvSS7StackForm::retranslate()
{
    labels_[0]->setText(tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "Stack ID")));
    labels_[1]->setText(tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "DPC Length")));
    labels_[2]->setText(tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "OPC")));
    labels_[3]->setText(tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "SSF")));
    labels_[4]->setText(tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "Stack Module Type")));
    // Filled once, with the owner's defaults; later the lists translate
    // their own entries and keep what they show.
    if (!filled_) {
        filled_ = true;
        // Code 2 starts the dialog at "24 bit" and "National"; otherwise code 0 gives "14 bit" and
        // "International".
        const int fallback = kind_ == AddDialog ? 2 : 0;
        dpcLengthList->setSourceItems(kCtx, kDpcLengths);
        dpcLengthList->selectCode(fallback);
        ssfList->setSourceItems(kCtx, kSsfs);
        ssfList->selectCode(fallback);
        typeList->setSourceItems(kCtx, typeItems());
        typeList->setCurrentIndex(0);  // the owner's slot lists its variants
    }
    labels_[5]->setText(tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "Stack Module Variant")));
    addBnt->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/downstack.bmp"))));
    deleteBnt->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/upstack.bmp"))));
    deleteAllBnt->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/clearstack.bmp"))));
    moduleModel->setHorizontalHeaderLabels({tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "Stack Module Type")),
                                            tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "Stack Module Variant"))});
    // Names are looked up again from the stored codes. Both items of a row have to exist and carry
    // their role, which appendModule() sees to; a row added some other way would have to do the
    // same.
    for (int row = 0; row < moduleModel->rowCount(); ++row) {
        QStandardItem *type = moduleModel->item(row, 0);
        QStandardItem *variant = moduleModel->item(row, 1);
        const int code = type->data(kTypeRole).toInt();
        type->setText(typeName(code));
        variant->setText(variantName(code, variant->data(kVariantRole).toInt()));
    }
    labels_[6]->setText(tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "Stack Module Number")));
    defaultBnt->setText(tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "Default")));
}

QString RuvSS7StackForm::typeName(int code) const
{
    return code >= 0 && code < kTypeCount ? tx(kTypes[code].name) : QString();
}

// The type is needed because variant codes repeat between types: 2 is SS7_MTP2_VARI_ANSI88 under
// type 0 but SS7_MTP3_VARI_ITU under type 1. An unlisted pair gives an empty string.
QString RuvSS7StackForm::variantName(int type, int code) const
{
    const Named *v = findVariant(type, code);
    return v ? tx(v->name) : QString();
}

void RuvSS7StackForm::typeChanged(int index)
{
    // The index is a position in the list, so the code is read from the item's data. With no item
    // there, as for index -1, the type becomes -1 and the variant list is emptied.
    const int type = typeList->itemData(index).isValid() ? typeList->itemData(index).toInt() : -1;
    if (type < 0 || type >= kTypeCount) {
        variantList->clearItems();
        return;
    }
    const TypeRow &t = kTypes[type];
    variantList->setSourceItems(kCtx, items(t.variants, t.count));
    // The variant chosen before is not carried over, as its code may mean something else under the
    // new type. Picking type 3, for example, selects code 12, SS7_ISUP_VARI_ITU97.
    variantList->selectCode(t.defaultVariant);
}

// Only remembers the row for remove(), which acts on it when the delete button is pressed.
void RuvSS7StackForm::rowClicked(int row)
{
    selectedRow = row;
    deleteBnt->setEnabled(true);
}

int RuvSS7StackForm::moduleRows() const { return moduleModel->rowCount(); }

// Nothing ties the count field to the model, so whoever changes rows has to call this afterwards,
// including callers of appendModule().
void RuvSS7StackForm::showModuleCount() { moduleNumber->setText(QString::number(moduleRows())); }

// Adds the row without looking for duplicates or the maximum; add() does both first. A code
// without a name shows as a blank cell but is still stored, and toRecord() writes it out
// unchanged. The model takes ownership of the two items.
void RuvSS7StackForm::appendModule(uint8_t type, uint8_t variant)
{
    auto *t = new QStandardItem(typeName(type));
    t->setData(type, kTypeRole);
    t->setEditable(false);
    auto *v = new QStandardItem(variantName(type, variant));
    v->setData(variant, kVariantRole);
    v->setEditable(false);
    moduleModel->appendRow({t, v});
}

void RuvSS7StackForm::add()
{
    const std::optional<int> typeCode = typeList->code();
    const std::optional<int> variantCode = variantList->code();
    // Beyond a missing choice, this refuses a variant the type doesn't list. Past this point the
    // type is 0 to 4 and the variant at most 14, so the casts to uint8_t below lose nothing.
    if (!typeCode || !variantCode || !findVariant(*typeCode, *variantCode))
        return;
    const int type = *typeCode;
    for (int row = 0; row < moduleRows(); ++row) {
        // Only the type is compared: with type 1 variant 2 in the table, type 1 variant 4 is
        // refused too. To change a variant, the row has to be deleted first.
        if (moduleModel->item(row, 0)->data(kTypeRole).toInt() == type) {
            errorMsgBoxText(tx(QT_TRANSLATE_NOOP("RuvSS7StackForm", "Error: Module has existed now !")));
            return;
        }
    }
    // The record holds OAM_SS7_MODULE_MAX entries; five types never fill it.
    if (moduleRows() >= OAM_SS7_MODULE_MAX)
        return;
    appendModule(static_cast<uint8_t>(type), static_cast<uint8_t>(*variantCode));
    showModuleCount();
}

void RuvSS7StackForm::remove()
{
    moduleModel->removeRow(selectedRow);
    showModuleCount();
    // The rows below have moved up, so selectedRow now names the module after the removed one.
    // Disabling the button asks for a new click before the next deletion.
    deleteBnt->setEnabled(false);
}

void RuvSS7StackForm::removeAll()
{
    moduleModel->removeRows(0, moduleRows());
    deleteBnt->setEnabled(false);
    showModuleCount();
}

void RuvSS7StackForm::setDefault()
{
    // Clearing first makes the duplicate check of add() unnecessary: the four default types 0, 1,
    // 3 and 4 differ from one another, and the count ends at 4.
    moduleModel->removeRows(0, moduleRows());
    for (const ModType &m : kDefaultModules)
        appendModule(m.Type, m.Vari);
    showModuleCount();
}

void RuvSS7StackForm::selectDpcLength(int code) { dpcLengthList->selectCode(code); }

void RuvSS7StackForm::selectSsf(int code) { ssfList->selectCode(code); }

// Looks at the OPC fields and the two lists only; an empty module table still counts as complete.
bool RuvSS7StackForm::complete() const
{
    // An OPC field the chosen DPC length no longer fits is never cut to fit.
    for (const QLineEdit *e : opc)
        if (!e->hasAcceptableInput())
            return false;
    return dpcLengthList->hasChoice() && ssfList->hasChoice();
}

// Only the OPC fields are added here. The DPC length and SSF lists take part in the gate if the
// caller names them in lists.
void RuvSS7StackForm::gate(QPushButton *button, const QVector<RuvCodeCombo *> &lists, QObject *parent)
{
    // The DPC length's change re-checks the OPC fields against their new
    // validators (swapped first: that connection came earlier).
    RuvNumberEdit::requireComplete(new RuvSetGate(button, lists, parent), {opc[0], opc[1], opc[2]});
}

// Call this once complete() holds: a list without a choice is written as 0, which can't be told
// from a real choice of code 0. The stack ID is not filled in here and is left to the caller.
void RuvSS7StackForm::toRecord(SS7_STACK_EDIT_INFO &rec) const
{
    rec.opc = 0;
    rec.dpcLen = static_cast<uint8_t>(dpcLengthList->codeOr(0));
    // Reads rec.dpcLen, so the length has to be stored before the OPC is put together.
    rec.opc = ss7PointCode(opc, rec.dpcLen);
    rec.ssf = static_cast<uint8_t>(ssfList->codeOr(0));
    // Capped so the loop stays inside the record's array. Entries past the last row keep what rec
    // held before, so readers have to go by moduleNum; after setDefault() that is 4, with modules
    // 0 to 3 written in table order.
    const int rows = std::min(moduleRows(), OAM_SS7_MODULE_MAX);
    for (int row = 0; row < rows; ++row) {
        rec.modules[row].Type = static_cast<uint8_t>(moduleModel->item(row, 0)->data(kTypeRole).toInt());
        rec.modules[row].Vari = static_cast<uint8_t>(moduleModel->item(row, 1)->data(kVariantRole).toInt());
    }
    rec.moduleNum = rows;
}
