#pragma once

#include <initializer_list>

class QAbstractButton;
class QButtonGroup;

// The option buttons of a window are one QButtonGroup from its design; these
// two helpers give the group what the design cannot.

// Numbers the buttons 1, 2, ... in the order given, so that a button's id is
// the number of the response it stands for.
void numberButtons(QButtonGroup *group, std::initializer_list<QAbstractButton *> buttons);

// Unmarks every button. An exclusive group refuses to unmark its checked
// button, so it lets go for a moment. setChecked() emits no click, so no
// handler runs.
void uncheckAll(QButtonGroup *group);
