#include "profiles/ChoiceList.h"

ChoiceList::ChoiceList(QStringList items, int index, QObject* parent)
    : QObject(parent), m_items(std::move(items))
{
    m_index = index >= 0 && index < count() ? index : -1;
}

QString ChoiceList::text() const
{
    return m_index >= 0 ? m_items[m_index] : QString();
}

void ChoiceList::setIndex(int index)
{
    const int next = index >= 0 && index < count() ? index : -1;
    if (next == m_index)
        return;
    m_index = next;
    emit changed();
}

void ChoiceList::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

void ChoiceList::clear()
{
    m_items.clear();
    m_index = -1;
    emit changed();
}

void ChoiceList::append(const QString& item)
{
    m_items.append(item);
    emit changed();
}

void ChoiceList::removeAt(int index)
{
    if (index < 0 || index >= count())
        return;
    m_items.removeAt(index);
    if (index == m_index)
        m_index = -1;
    else if (index < m_index)
        --m_index;
    emit changed();
}
