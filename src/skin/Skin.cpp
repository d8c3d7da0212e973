/*
 * Holds one parsed skin and the surface drawn on each skinned window. loadSkin must succeed before
 * either applySkin, which gives a fresh SkinForm to a new SkinSurface. The QPointer entries read
 * as null once a surface is gone.
 */
#include "skin/Skin.h"

#include "platform/AppError.h"
#include "skin/SkinSurface.h"

#include <QFileInfo>
#include <QWidget>

SkinControl::SkinControl(QObject* parent) : QObject(parent) {}

SkinControl::~SkinControl() = default;

void SkinControl::loadSkin(const QString& path)
{
    m_document = loadSkinFile(path);
    m_folder = QFileInfo(path).absolutePath() + '/';
    // A failed parse throws before any member changes, so a skin loaded earlier stays in use.
    m_loaded = true;
}

void SkinControl::applySkin(QWidget* window)
{
    if (!m_loaded)
        throw AppError(QStringLiteral("No skin is loaded"));
    // The parser rejects a skin without forms, so first() has a form here.
    apply(window, m_document.forms.first());
}

void SkinControl::applySkin(QWidget* window, const QString& formName)
{
    if (!m_loaded)
        throw AppError(QStringLiteral("No skin is loaded"));
    const SkinFormLayout* layout = m_document.form(formName);
    if (!layout)
        throw AppError(QStringLiteral("The skin has no form \"%1\"").arg(formName));
    apply(window, *layout);
}

void SkinControl::apply(QWidget* window, const SkinFormLayout& layout)
{
    // operator[] adds an empty entry for a new window. The old surface is deleted first (deleting
    // null is harmless), so each window keeps one surface.
    QPointer<SkinSurface>& surface = m_surfaces[window];
    delete surface.data();
    surface = new SkinSurface(window, std::make_unique<SkinForm>(layout), m_folder, this);
}

SkinForm* SkinControl::skinForm(QWidget* window) const
{
    const SkinSurface* surface = m_surfaces.value(window);
    return surface ? &surface->form() : nullptr;
}

SkinObject* SkinControl::findObject(SkinForm* form, const QString& name)
{
    return form ? form->find(name) : nullptr;
}

SkinSurface* SkinControl::surface(QWidget* window) const
{
    return m_surfaces.value(window);
}
