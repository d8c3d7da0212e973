#include "profiles/ComboBoxBinding.h"

#include "platform/FixedTexts.h"
#include "profiles/ChoiceList.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {
void show(QComboBox& box, const ChoiceList& list)
{
    const QSignalBlocker blocker(box);
    box.clear();
    // Sizes and bitrates show as they are; the words among the items in
    // the user's language.
    for (const QString& text : list.texts())
        box.addItem(translated(text));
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
