#include "skin/SkinForm.h"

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
