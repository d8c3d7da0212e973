/*
 * Keeps a list's state as a value and emits changed only when an assignment really alters it.
 */
#include "profiles/ChoiceList.h"

int ChoiceState::indexOf(ChoiceRole role, int level) const
{
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i].role == role && choices[i].level == level)
            return i;
    }
    return -1;
}

ChoiceList::ChoiceList(ChoiceState state, QObject* parent) : QObject(parent)
{
    assign(state);
}

QStringList ChoiceList::texts() const
{
    QStringList texts;
    for (const Choice& choice : m_state.choices)
        texts.append(choice.text);
    return texts;
}

void ChoiceList::assign(const ChoiceState& state)
{
    ChoiceState next = state;
    // An out-of-range index becomes -1, so the stored state never selects past the items.
    if (next.index < -1 || next.index >= next.choices.size())
        next.index = -1;
    // Skipping equal states means a setIndex that repeats the current index emits nothing.
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit changed();
}

void ChoiceList::setIndex(int index)
{
    ChoiceState next = m_state;
    next.index = index;
    assign(next);
}
