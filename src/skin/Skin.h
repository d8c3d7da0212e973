#pragma once

#include "skin/SkinFile.h"
#include "skin/SkinForm.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class SkinSurface;
class QWidget;

// The skin control: loads a skin file, draws windows with its forms and
// reports what the mouse does to their named objects.
class SkinControl final : public QObject {
    Q_OBJECT
public:
    explicit SkinControl(QObject* parent = nullptr);
    ~SkinControl() override;

    // Throws AppError when the file cannot be read or holds a fault.
    void loadSkin(const QString& path);
    // Draws the window with the skin's default form, or with a named one.
    void applySkin(QWidget* window);
    void applySkin(QWidget* window, const QString& formName);
    // The form a window is drawn with; none for a window without skin.
    SkinForm* skinForm(QWidget* window) const;
    // The object of that name in a form, or none.
    static SkinObject* findObject(SkinForm* form, const QString& name);

    // The drawing of a skinned window; none for a window without skin.
    SkinSurface* surface(QWidget* window) const;
    // The colours of the loaded skin, by name.
    const QHash<QString, QColor>& palette() const { return m_document.palette; }

signals:
    // `source` is none when the mouse is over the bare background.
    void objectClicked(SkinObject* source);
    void objectPressed(SkinObject* source);
    void objectReleased(SkinObject* source);
    void pointerMoved(SkinObject* source);
    void scrollTracked(SkinObject* source, int position);

private:
    void apply(QWidget* window, const SkinFormLayout& layout);

    SkinDocument m_document;
    QString m_folder;
    bool m_loaded = false;
    QHash<QWidget*, QPointer<SkinSurface>> m_surfaces;
};
