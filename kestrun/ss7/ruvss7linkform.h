// The SS7 link form that the link pane's General tab and the "Add Link"
// dialog both carry: its widgets, the record it fills, the handle block the
// SS7 page writes through, the rebuilding of its dependent lists, the
// reading of the form into the record and the check that a borrowed SS7
// link is not borrowed already. The owners keep the slots and signals and
// call in here; what differs between them is the Variant.
#ifndef KESTRUN_RUVSS7LINKFORM_H
#define KESTRUN_RUVSS7LINKFORM_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <QLineEdit>
#include <QPushButton>

#include <telvord.h>

#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsetgate.h"

class CRuvDevManager;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class RuvRefreshPassGuard;

#pragma pack(push, 1)
// The form's entity record: where the link lives and the link itself.
struct SS7_LINK_EDIT_INFO {
    uint8_t stackId;
    uint8_t linkSetId;
    uint8_t ss7BrdNode;
    uint8_t ss7BrdNo;
    SS7_LINK link;
};
#pragma pack(pop)

// Indexes into fieldWidgets.
enum Ss7LinkField {
    kLinkFieldLinkId = 0,
    kLinkFieldStackId,
    kLinkFieldLinkSetId,
    kLinkFieldLssuLen,
    kLinkFieldSlc,
    kLinkFieldPriority,
    kLinkFieldNode,
    kLinkFieldBoard,
    kLinkFieldSpan,
    kLinkFieldCh,
    kLinkFieldErrorType,
    kLinkFieldEmergAerm,
    kLinkFieldNormalAerm,
    kLinkFieldSuerm,
    kLinkFieldSs7Board,
    kLinkFieldSs7LinkId,
    kLinkFieldMaxMsu,
    kLinkFieldMaxMsuOctets,
    kLinkFieldCount
};

class RuvSS7LinkForm {
    Q_DECLARE_TR_FUNCTIONS(RuvSS7LinkForm)

public:
    enum class Variant { Pane, AddDialog };
    enum LinkType { kSs7 = 0, kHost = 1 };

    // Builds the widgets as children of owner; the owner lays out topRow
    // and secondRow and adds its own items to rightColumn.
    RuvSS7LinkForm(QWidget *owner, Variant variant);
    ~RuvSS7LinkForm();
    RuvSS7LinkForm(const RuvSS7LinkForm &) = delete;
    RuvSS7LinkForm &operator=(const RuvSS7LinkForm &) = delete;

    // Texts; the first run also sets the variant's starting entries, later
    // runs (language changes) keep every list's and field's value.
    void retranslate();

    // Shows the rows of link type flg (no list rebuild).
    void showLinkType(int flg);
    // Rebuilds "Board#" for node nodeno (showAll: the fixed 24 boards).
    void rebuildSpanBoards(int nodeno, bool showAll);
    // Rebuilds "SS7 board#" for node nodeno; keepChoice selects the shown
    // number when it is still listed. Returns the chosen board (0 if none).
    int rebuildSs7Boards(int nodeno, bool keepChoice);
    // Rebuilds "SS7 Link ID" from the SS7 board (nodeno, brdno).
    void rebuildSs7LinkIds(int nodeno, int brdno);

    // Reads the form into entityInfo; false (after "Error: Invalid
    // Parameter!") on an incomplete host choice.
    bool readInto(int linkType);
    // True when no host link on any SS7 board of any present node borrows
    // the link that link's PhyLink names.
    bool ss7LinkUnused(const SS7_LINK &link);
    // The borrowed link shown equals the one entityInfo holds.
    bool borrowedLinkUnchanged() const;
    // Every list the link type needs has a choice (host lists excepted:
    // those are refused with their message).
    bool complete(int linkType) const;

    int linkType() const;
    int nodeNumber() const;
    bool crcChosen() const;
    // The "Error: add link[...] failure [Reason: ...]" text of a refused borrow.
    QString borrowedText() const;
    // text with %1, %2, %3 the entity record's stack id, link set id and
    // link id (and %4 the reason when given).
    QString withEntity(const QString &text, const QString &reason = QString()) const;
    BRD_VALUE ss7Brd() const;

    static int number(const QString &text);
    // A field's whole number; read only once complete() holds.
    static qint64 wholeNumber(const QLineEdit *edit);
    // The link type list's entries, translated by the list itself.
    static QVector<RuvCodeCombo::SourceItem> linkTypeItems();

    // What the owners' slots do, once; the owner's signals go out through
    // the two emitters that connectTo sets.
    void updateSpanBrdNo(int nodeno);
    void updateSS7BrdNo(int nodeno);
    void updateSS7LinkId(int nodeno, int brdno);
    void nodeChanged(const QString &str);
    void ss7BoardChanged(const QString &str);
    // Shows link type flg; rebuildHost false leaves the host lists as they are.
    void changeLinkType(int flg, bool rebuildHost);

    // Wires the form's lists to the owner's slots and signals (the node
    // and SS7 board go out as the numbers their items carry), and keeps
    // action enabled only while complete() holds.
    template <class Owner>
    void connectTo(Owner *owner, QPushButton *action)
    {
        emitChannelChanged = [owner] { emit owner->isChangeChannelSig(); };
        emitLinkIdsRebuilt = [owner] { emit owner->removeLinkSS7LinkId(); };
        QObject::connect(linkTypeCombo, QOverload<int>::of(&QComboBox::activated), owner,
                         [this, owner] { owner->changeLinkType(linkType()); });
        QObject::connect(nodeCombo, QOverload<int>::of(&QComboBox::activated), owner,
                         [this, owner] { owner->RuvNodeChangeProc(QString::number(nodeNumber())); });
        QObject::connect(ss7BoardCombo, QOverload<int>::of(&QComboBox::activated), owner,
                         [this, owner] { owner->ss7brdChangeProc(QString::number(ss7BoardCombo->codeOr(0))); });
        QObject::connect(errorTypeCombo, QOverload<int>::of(&QComboBox::activated), owner,
                         [this, owner] { owner->changeErrorTypeComboProc(errorTypeCombo->codeOr(0)); });
        for (RuvCodeCombo *c : {boardCombo, spanCombo})
            QObject::connect(c, QOverload<int>::of(&QComboBox::activated), owner, &Owner::changeChannelProc);
        auto *gate = new RuvSetGate(action, {}, owner);
        gate->setCondition([this] { return complete(linkType()); });
        for (RuvCodeCombo *c : allCombos())
            QObject::connect(c, &RuvCodeCombo::choiceChanged, gate, &RuvSetGate::update);
        for (QLineEdit *e : {priorityEdit, emergAermEdit, normalAermEdit, suermEdit, maxMsuEdit, maxMsuOctetsEdit})
            QObject::connect(e, &QLineEdit::textChanged, gate, &RuvSetGate::update);
    }

    // Every link of an SS7 board that reads (or is refused with -527, whose
    // answer still counts): visit(record, stack, link set, listed id);
    // stops, answering false, when visit says false.
    using LinkVisitor = std::function<bool(const SS7_LINK_ITEM &, uint8_t stack, uint8_t linkSet, uint8_t id)>;
    static bool visitBoardLinks(BRD_VALUE brd, RuvRefreshPassGuard &guard, const LinkVisitor &visit);

    const Variant variant;
    CRuvDevManager *devManager = nullptr;  // tests hand one in; else the main window's

    QWidget *linkIdField;  // QLineEdit (pane) or RuvCodeCombo (dialog)
    QLineEdit *stackIdEdit, *linkSetIdEdit;
    RuvCodeCombo *linkTypeCombo, *nodeCombo, *ss7BoardCombo, *ss7LinkIdCombo, *boardCombo, *spanCombo, *chCombo,
        *lssuCombo, *slcCombo, *errorTypeCombo;
    QLineEdit *priorityEdit, *emergAermEdit, *normalAermEdit, *suermEdit, *maxMsuEdit, *maxMsuOctetsEdit;
    QGroupBox *typeGroup, *thresholdGroup, *retransmitGroup;
    QHBoxLayout *topRow, *secondRow;
    QVBoxLayout *rightColumn;

    QWidget **fieldWidgets;
    SS7_LINK_EDIT_INFO *entityInfo;

private:
    struct Row {
        QLabel *label;
        QWidget *field;
    };
    enum RowIndex { kRowNode, kRowSs7Board, kRowSs7LinkId, kRowBoard, kRowSpan, kRowCh, kRowLssu, kRowSlc,
                    kRowPriority, kRowErrorType, kRowCount };
    void setRowVisible(int row, bool visible);
    void fillStartingEntries();
    std::vector<RuvCodeCombo *> allCombos() const;

    std::function<void()> emitChannelChanged, emitLinkIdsRebuilt;

public:
    bool showAllSpan = false;  // the dialog's "Show All Span"

private:

    std::array<Row, kRowCount> rows_;
    QLabel *stackIdLabel_, *linkSetIdLabel_, *linkIdLabel_, *linkTypeLabel_, *emergLabel_, *normalLabel_, *suermLabel_,
        *maxMsuLabel_, *maxOctetsLabel_;
    bool translated_ = false;
};

#endif
