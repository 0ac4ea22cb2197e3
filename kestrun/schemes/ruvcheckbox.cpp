/*
 * Re-emits the box's own state change with the box and its current index added.
 */
#include "ruvcheckbox.h"

RuvCheckBox::RuvCheckBox(QWidget *parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::stateChanged, this, &RuvCheckBox::stateChangedProc);
}

RuvCheckBox::~RuvCheckBox() = default;

void RuvCheckBox::stateChangedProc(int state) { emit checkStateChanged(this, index, state); }
