/*
 * Owns the SkinObjects built from a layout, kept in file order, which is also drawing order.
 * Lookup, hit testing, menu fitting and window following all walk that list, and the last two
 * change the objects' rects in place.
 */
#include "skin/SkinForm.h"

#include <algorithm>

SkinForm::SkinForm(const SkinFormLayout& layout) : m_name(layout.name), m_size(layout.size), m_fill(layout.fill)
{
    for (const SkinObjectLayout& object : layout.objects)
        m_objects.push_back(std::make_unique<SkinObject>(object.name, object.kind, object.rect, object.style,
                                                         object.action, object.on, object.text));
}

SkinObject* SkinForm::find(const QString& name) const
{
    for (const auto& object : m_objects) {
        if (object->name() == name)
            return object.get();
    }
    return nullptr;
}

SkinObject* SkinForm::objectAt(const QPoint& point) const
{
    SkinObject* shown = nullptr;
    // Walks from back to front so the topmost object is seen first. A shown but passive object is
    // kept only in case no interactive one lies under the point.
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) {
        SkinObject* object = it->get();
        if (!object->isOn() || !object->rect().contains(point))
            continue;
        if (object->isInteractive())
            return object;
        if (!shown)
            shown = object;
    }
    return shown;
}

void SkinForm::fitMenuCaptions(const std::function<int(const SkinObject&)>& neededWidth)
{
    std::vector<SkinObject*> captions;
    for (const auto& object : m_objects) {
        if (object->kind() == SkinKind::Menu)
            captions.push_back(object.get());
    }
    // Sorting by left lets a caption moved by an earlier growth be measured at its new place. For
    // example, with captions at left 0 width 40 and at left 40, if the first needs 60 it grows by
    // 20 and the second moves to 60.
    std::sort(captions.begin(), captions.end(),
              [](const SkinObject* a, const SkinObject* b) { return a->rect().left() < b->rect().left(); });
    for (SkinObject* caption : captions) {
        const int growth = caption->text().isEmpty() ? 0 : neededWidth(*caption) - caption->rect().width();
        if (growth <= 0)
            continue;
        caption->setRect(caption->rect().adjusted(0, 0, growth, 0));
        for (SkinObject* later : captions) {
            if (later->rect().left() > caption->rect().left() && later->rect().top() == caption->rect().top())
                later->setRect(later->rect().translated(growth, 0));
        }
    }
}

void SkinForm::followWindow(QSize windowSize)
{
    // Clamped per axis: a 781×558 form in a 900×500 window gives a growth of 119×0.
    const QSize growth = (windowSize - m_size).expandedTo(QSize(0, 0));
    if (growth == m_growth)
        return;
    for (const auto& object : m_objects)
        object->setRect(followedRect(object->rect(), object->style().follow, m_growth, growth));
    m_growth = growth;
}
