#pragma once

#include "platform/FixedTexts.h"
#include "profiles/ChoiceList.h"

// Fixed item texts of the four lists, spelt as the program shows them.
namespace ListText {
inline const QString HigherQuality = QStringLiteral(UI_TEXT("Higher Quality"));
inline const QString HighQuality = QStringLiteral(UI_TEXT("High Quality"));
inline const QString Normal = QStringLiteral(UI_TEXT("Normal"));
inline const QString LowQuality = QStringLiteral(UI_TEXT("Low Quality"));
inline const QString LowerQuality = QStringLiteral(UI_TEXT("Lower Quality"));
inline const QString OriginalVideo = QStringLiteral(UI_TEXT("The Original Video Quliay"));
inline const QString OriginalAudio = QStringLiteral(UI_TEXT("The Original Audio Quliay"));
inline const QString OriginalSize = QStringLiteral(UI_TEXT("The original width and height"));
inline const QString NoVideo = QStringLiteral(UI_TEXT("No Video"));
inline const QString Pal = QStringLiteral("PAL");
inline const QString Ntsc = QStringLiteral("NTSC");
inline const QString Mono = QStringLiteral(UI_TEXT("Mono"));
inline const QString Stereo = QStringLiteral(UI_TEXT("Stereo"));
} // namespace ListText

// The quality levels the five labels stand for.
namespace Quality {
enum Level { Higher = 0, High, Normal, Low, Lower };
}

// The encoding settings of the selected profile as a plain value: frame size,
// video quality, audio quality and channels.
struct EncodingState {
    ChoiceState size;
    ChoiceState video;
    ChoiceState audio;
    ChoiceState channel;
    bool operator==(const EncodingState&) const = default;
};

// The five quality levels, and the source's own value behind them when
// `withSource`.
QList<Choice> qualityChoices(const QString& sourceText, bool withSource);
QList<Choice> channelChoices();

// The four lists of the Settings dialog. They hold the encoding settings of
// the selected profile: a profile selection fills them, the dialog shows and
// changes them, and the command line reads a copy of them when a job starts.
struct EncodingLists {
    EncodingLists();
    Q_DISABLE_COPY_MOVE(EncodingLists)

    EncodingState state() const;
    void assign(const EncodingState& state);

    ChoiceList cb_size;
    ChoiceList cb_videobitrate;
    ChoiceList cb_audiobitrate;
    ChoiceList cb_channel;
};
