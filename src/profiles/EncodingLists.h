#pragma once

#include "profiles/ChoiceList.h"

// Fixed item texts of the four lists, spelt as the program shows them.
namespace ListText {
inline const QString HigherQuality = QStringLiteral("Higher Quality");
inline const QString HighQuality = QStringLiteral("High Quality");
inline const QString Normal = QStringLiteral("Normal");
inline const QString LowQuality = QStringLiteral("Low Quality");
inline const QString LowerQuality = QStringLiteral("Lower Quality");
inline const QString OriginalVideo = QStringLiteral("The Original Video Quliay");
inline const QString OriginalAudio = QStringLiteral("The Original Audio Quliay");
inline const QString OriginalSize = QStringLiteral("The original width and height");
inline const QString NoVideo = QStringLiteral("No Video");
inline const QString Pal = QStringLiteral("PAL");
inline const QString Ntsc = QStringLiteral("NTSC");
inline const QString Mono = QStringLiteral("Mono");
inline const QString Stereo = QStringLiteral("Stereo");
} // namespace ListText

// The four lists of the Settings dialog. They are the encoding settings of the
// selected profile: the profile block builds their items, the per-profile
// store loads and saves their selections, the command line reads them, and the
// dialog shows them. There is no other copy.
struct EncodingLists {
    EncodingLists();
    Q_DISABLE_COPY_MOVE(EncodingLists)

    ChoiceList cb_size;
    ChoiceList cb_videobitrate;
    ChoiceList cb_audiobitrate;
    ChoiceList cb_channel;
};
