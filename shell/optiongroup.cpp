#include "optiongroup.h"

#include <QAbstractButton>
#include <QButtonGroup>

void numberButtons(QButtonGroup *group, std::initializer_list<QAbstractButton *> buttons)
{
    int id = 1;
    for (QAbstractButton *button : buttons)
        group->setId(button, id++);
}

void uncheckAll(QButtonGroup *group)
{
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    const auto buttons = group->buttons();
    for (QAbstractButton *button : buttons)
        button->setChecked(false);
    group->setExclusive(exclusive);
}
