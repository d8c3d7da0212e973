#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

// What an item of a settings list stands for. The rules read an item's role,
// never its text or its place in the list.
enum class ChoiceRole {
    Quality,     // one of the five quality levels, `level` 0 "Higher Quality" .. 4 "Lower Quality"
    SourceValue, // the source's own bitrate: "The Original Video Quliay", "The Original Audio Quliay"
    NoVideo,     // the profile makes no video
    FrameSize,   // a frame size of the profile, `text` as the profile gives it
    SourceSize,  // the source's own frame size: "The original width and height"
    TvStandard,  // "PAL" or "NTSC" of a disc target
    Channels,    // `level` channels: 1 "Mono", 2 "Stereo"
};

struct Choice {
    ChoiceRole role;
    QString text; // as the list shows it
    int level = 0;
    bool operator==(const Choice&) const = default;
};

// A list's items, the selected one (-1 for none) and whether the user may
// change it, as a plain value.
struct ChoiceState {
    QList<Choice> choices;
    int index = -1;
    bool enabled = true;

    const Choice* selected() const { return index >= 0 && index < choices.size() ? &choices[index] : nullptr; }
    bool selects(ChoiceRole role) const { return selected() && selected()->role == role; }
    int indexOf(ChoiceRole role, int level = 0) const;
    bool operator==(const ChoiceState&) const = default;
};

// One drop-down list of the Settings dialog as data. The dialog's combo box is
// only a view of it, so the rules that build and load the lists need no
// window. An index outside the items selects nothing.
class ChoiceList final : public QObject {
    Q_OBJECT
public:
    explicit ChoiceList(ChoiceState state = {}, QObject* parent = nullptr);

    const ChoiceState& state() const { return m_state; }
    QStringList texts() const;
    int count() const { return int(m_state.choices.size()); }
    int index() const { return m_state.index; }
    bool enabled() const { return m_state.enabled; }
    const Choice* selected() const { return m_state.selected(); }

    // Items, selection and enabled state at once.
    void assign(const ChoiceState& state);
    void setIndex(int index);

signals:
    void changed();

private:
    ChoiceState m_state;
};
