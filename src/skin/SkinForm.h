#pragma once

#include "skin/SkinFile.h"
#include "skin/SkinObject.h"

#include <functional>
#include <memory>
#include <vector>

// The live form of one skinned window: its objects in drawing order.
class SkinForm {
public:
    explicit SkinForm(const SkinFormLayout& layout);

    const QString& name() const { return m_name; }
    QSize size() const { return m_size; }
    QColor fill() const { return m_fill; }
    const std::vector<std::unique_ptr<SkinObject>>& objects() const { return m_objects; }

    // The object of that exact name, or none.
    SkinObject* find(const QString& name) const;

    // The object under a point: the topmost one that answers the mouse, else
    // the topmost one that is shown; none over the bare background.
    SkinObject* objectAt(const QPoint& point) const;

    // Widens every menu caption whose words need more room than the skin
    // gave it (a language's words are often longer than the English ones);
    // the captions after it on the same strip move right as far.
    // `neededWidth` measures the room an object's words take.
    void fitMenuCaptions(const std::function<int(const SkinObject&)>& neededWidth);

    // Moves and grows every object as its skin line says for a window of
    // that size; a window smaller than the form is laid out as the form.
    void followWindow(QSize windowSize);

private:
    QString m_name;
    QSize m_size;
    QColor m_fill;
    QSize m_growth{0, 0}; // followed so far
    std::vector<std::unique_ptr<SkinObject>> m_objects;
};
