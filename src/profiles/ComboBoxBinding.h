#pragma once

class ChoiceList;
class QComboBox;

// Makes a combo box a view of a choice list, both ways: the box shows the
// list's items, selection and enabled state whenever they change, and a pick
// in the box selects that item of the list.
void bindComboBox(QComboBox& box, ChoiceList& list);
