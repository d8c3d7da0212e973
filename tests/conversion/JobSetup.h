#pragma once

#include "support/QtPrinters.h"

#include "conversion/JobSettings.h"
#include "joblist/FileRecords.h"
#include "profiles/EncodingLists.h"
#include "profiles/SelectedProfile.h"

// The selected profile as the program holds it, built from the program's own
// "profiles.pop", with the settings lists picked by item text.
struct JobSetup {
    EncodingLists lists;
    SelectedProfile profile;
    int slot = 0;

    // Applies the slot's block over whatever the lists hold.
    JobSetup& select(int newSlot);
    JobSetup& size(const QString& item);
    // A size list of the test's own, enabled, with one of its items picked.
    JobSetup& sizes(const QStringList& items, const QString& picked);
    JobSetup& video(const QString& item);
    JobSetup& audio(const QString& item);
    JobSetup& channel(const QString& item);
    JobSettings settings() const { return {slot, profile, lists}; }
};

// The facts the examples use: a 640x480 file of 90 seconds with 1072 kbit/s
// of video and 96 of audio.
Toriginalinfo exampleFacts(const QString& sourcePath = QStringLiteral("/media/clip.avi"));
