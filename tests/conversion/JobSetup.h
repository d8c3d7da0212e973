#pragma once

#include "support/QtPrinters.h"

#include "conversion/JobSettings.h"
#include "joblist/FileRecords.h"

// The selected profile as the program builds it from its own "profiles.pop",
// with the settings lists picked by item text.
struct JobSetup {
    SelectedProfile profile;
    EncodingState lists;

    JobSetup& select(int slot);
    // The same profile's data under another slot number, for the rules that
    // test the slot's range.
    JobSetup& renumber(int slot);
    JobSetup& size(const QString& item);
    // A size list of the test's own, enabled, with one of its items picked.
    JobSetup& sizes(const QStringList& items, const QString& picked);
    JobSetup& video(const QString& item);
    JobSetup& audio(const QString& item);
    JobSetup& channel(const QString& item);
    JobSettings settings() const { return {profile, lists}; }
};

// The facts the examples use: a 640x480 file of 90 seconds with 1072 kbit/s
// of video and 96 of audio.
SourceFacts exampleFacts(const QString& sourcePath = QStringLiteral("/media/clip.avi"));
