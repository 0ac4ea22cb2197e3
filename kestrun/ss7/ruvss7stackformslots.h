// The module-list slots the stack pane and the "Add Stack" dialog both
// declare: one connection routine and one set of bodies for the two.
#ifndef KESTRUN_RUVSS7STACKFORMSLOTS_H
#define KESTRUN_RUVSS7STACKFORMSLOTS_H

#include <QComboBox>
#include <QPushButton>
#include <QTreeView>

#include "ss7/ruvss7stackform.h"
#include "widgets/ruvcodecombo.h"

// The class passed as Owner must declare these slots by exactly these names, and the form's
// widgets must exist before the call because their pointers are used at once. Run it once per
// form: a second run would connect everything twice, and one click on Add would then call
// form.add() twice.
template <class Owner>
void connectStackFormSlots(Owner *owner, RuvSS7StackForm &form)
{
    QObject::connect(form.moduleView, &QTreeView::clicked, owner, &Owner::protocolModeTreeViewItemClickedProc);
    // Qt also emits this when code changes the selection, with -1 once nothing is selected, so
    // typeChanged() has to cope with that index.
    QObject::connect(form.typeList, QOverload<int>::of(&QComboBox::currentIndexChanged), owner,
                     &Owner::currentIndexChangedProc);
    // Each button slot exists with and without a bool, so the overload must be named or the member
    // pointer is ambiguous.
    QObject::connect(form.addBnt, &QPushButton::clicked, owner, QOverload<bool>::of(&Owner::addBntProc));
    QObject::connect(form.deleteBnt, &QPushButton::clicked, owner, QOverload<bool>::of(&Owner::deleteBntProc));
    QObject::connect(form.deleteAllBnt, &QPushButton::clicked, owner, QOverload<bool>::of(&Owner::deleteAllBntProc));
    QObject::connect(form.defaultBnt, &QPushButton::clicked, owner, QOverload<bool>::of(&Owner::defaultBntProc));
}

// Defines the slots as ordinary members, so expand it at namespace scope in one source file per
// class; the class needs a member object called form.
#define KESTRUN_STACK_FORM_SLOTS(Owner)                                                                   \
    void Owner::protocolModeTreeViewItemClickedProc(QModelIndex index) { form.rowClicked(index.row()); } \
    void Owner::currentIndexChangedProc(int index) { form.typeChanged(index); }                          \
    void Owner::addBntProc(bool) { form.add(); }                                                         \
    void Owner::addBntProc() { form.add(); }                                                             \
    void Owner::deleteBntProc(bool) { form.remove(); }                                                   \
    void Owner::deleteBntProc() { form.remove(); }                                                       \
    void Owner::deleteAllBntProc(bool) { form.removeAll(); }                                             \
    void Owner::deleteAllBntProc() { form.removeAll(); }                                                 \
    void Owner::defaultBntProc(bool) { form.setDefault(); }                                              \
    void Owner::defaultBntProc() { form.setDefault(); }

#endif
