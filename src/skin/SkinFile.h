#pragma once

#include "skin/SkinObject.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

// The skin file: a readable text of colours and forms. A form is the look of
// one window: its size, its background and its named objects, drawn in file
// order (later objects on top).
//
//   # a comment line
//   colour accent #2f7de1
//   form zevadirararuvidir 781 558 fill=body
//     object hint text 33 526 715 24 colour=muted
//   end
//
// Rectangles are left, top, width, height in window pixels. Colours are
// palette names or #rrggbb / #rrggbbaa. "focus=1" makes an object a stop of
// the Tab key.
struct SkinObjectLayout {
    QString name;
    SkinKind kind = SkinKind::Panel;
    QRect rect;
    SkinStyle style;
    SkinAction action = SkinAction::None;
    bool on = true;
    QString text;
};

struct SkinFormLayout {
    QString name;
    QSize size;
    QColor fill;
    QList<SkinObjectLayout> objects;
};

struct SkinDocument {
    QHash<QString, QColor> palette;
    QList<SkinFormLayout> forms; // the first is the default form

    const SkinFormLayout* form(const QString& name) const;
};

// Throws AppError naming the file and line of the first fault.
SkinDocument parseSkin(const QByteArray& text, const QString& fileName);
SkinDocument loadSkinFile(const QString& path);
