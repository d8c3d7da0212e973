#include "skin/SkinForm.h"

SkinForm::SkinForm(const SkinFormSpec& spec) : m_name(spec.name), m_size(spec.size), m_fill(spec.fill)
{
    for (const SkinObjectSpec& object : spec.objects)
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
