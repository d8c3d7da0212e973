#include "profiles/ComboBoxBinding.h"

#include "profiles/ChoiceList.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {
void show(QComboBox& box, const ChoiceList& list)
{
    const QSignalBlocker blocker(box);
    box.clear();
    box.addItems(list.texts());
    box.setCurrentIndex(list.index());
    box.setEnabled(list.enabled());
}
} // namespace

void bindComboBox(QComboBox& box, ChoiceList& list)
{
    show(box, list);
    QObject::connect(&list, &ChoiceList::changed, &box, [&box, &list] { show(box, list); });
    QObject::connect(&box, &QComboBox::currentIndexChanged, &list, [&list](int index) { list.setIndex(index); });
}
