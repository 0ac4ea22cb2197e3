// The stack form that the stack pane and the "Add Stack" dialog both carry:
// stack id, DPC length, OPC, SSF and the protocol module list with its
// Add, Delete, Delete All and "Default", and the module count: the rows
// present, shown read-only. Lists and module rows carry their
// codes and cannot be edited in place, so a language change only re-labels
// them and what is sent never depends on a displayed text. A DPC length or
// SSF the lists do not hold shows no entry.
#ifndef KESTRUN_RUVSS7STACKFORM_H
#define KESTRUN_RUVSS7STACKFORM_H

#include <QString>
#include <QVector>

#include <cstdint>

#include "ss7/ss7entityeditor.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QStandardItemModel;
class QTreeView;
class QWidget;
class RuvCodeCombo;

class RuvSS7StackForm {
public:
    enum Owner { Pane, AddDialog };
    // Handles of fieldWidgets, in this order.
    enum Field {
        StackId, DpcLength, Opc1, Opc2, Opc3, Ssf, ModuleTypeList, ModuleVariantList, ModuleList, ModuleModel, ModuleNumber,
        FieldCount
    };

    RuvSS7StackForm(QWidget *owner, Owner kind);

    // Texts, list contents and name tables; keeps every current value
    // (the first run sets the owner's defaults).
    void retranslate();

    // Module list actions.
    void typeChanged(int index);
    void rowClicked(int row);
    void add();
    void remove();
    void removeAll();
    void setDefault();

    // Appends a row for the codes (as the page does when it shows a stack).
    void appendModule(uint8_t type, uint8_t variant);
    // The module number field shows the rows present: the count sent.
    void showModuleCount();
    void selectDpcLength(int code);
    void selectSsf(int code);

    // Form to record: DPC length, OPC, SSF, modules and their count.
    void toRecord(SS7_STACK_EDIT_INFO &rec) const;
    // DPC length and SSF both show an entry (what the Set sends).
    // The lists hold a choice and each OPC field a whole value of its range.
    bool complete() const;
    // Keeps button disabled while lists show nothing or an OPC field is not whole.
    void gate(QPushButton *button, const QVector<RuvCodeCombo *> &lists, QObject *parent);

    int moduleRows() const;
    QString typeName(int code) const;
    QString variantName(int type, int code) const;

    QGridLayout *grid;
    QGroupBox *group;
    QObject *fieldWidgets[FieldCount];  // the list's model is no widget
    RuvCodeCombo *stackIdList = nullptr;  // add dialog
    QLineEdit *stackIdEdit = nullptr;  // pane
    RuvCodeCombo *dpcLengthList;
    QLineEdit *opc[3];
    RuvCodeCombo *ssfList;
    RuvCodeCombo *typeList;
    RuvCodeCombo *variantList;
    QTreeView *moduleView;
    QStandardItemModel *moduleModel;
    QLineEdit *moduleNumber;
    QPushButton *addBnt;
    QPushButton *deleteBnt;
    QPushButton *deleteAllBnt;
    QPushButton *defaultBnt;
    int selectedRow = -1;

private:
    Owner kind_;
    QLabel *labels_[7];
    bool filled_ = false;
};

#endif
