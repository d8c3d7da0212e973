/*
 * Builds a selected profile and its settings lists from the program's own profiles file, then lets
 * a test pick list items by their visible text. Each setter returns the helper so calls chain, and
 * select must come first because it replaces both the profile and the lists.
 */
#include "JobSetup.h"

#include "profiles/ProfileFile.h"

#include <gtest/gtest.h>

namespace {
// The index becomes -1 when the text is missing, and the expectation then lists the texts that
// were there.
void pick(ChoiceState& list, const QString& item)
{
    QStringList texts;
    for (const Choice& choice : list.choices)
        texts.append(choice.text);
    list.index = int(texts.indexOf(item));
    EXPECT_GE(list.index, 0) << item.toStdString() << " is not in " << texts.join(", ").toStdString();
}
} // namespace

JobSetup& JobSetup::select(int slot)
{
    const ProfileChoices built =
        profileFromBlock(slot, readProfileBlock(QStringLiteral(VC_PROGRAM_DIR "profiles.pop"), slot));
    profile = built.profile;
    lists = built.lists;
    // The channel list is put on its second item whatever the block chose.
    lists.channel.index = 1;
    return *this;
}

JobSetup& JobSetup::renumber(int slot)
{
    profile.slot = slot;
    return *this;
}

JobSetup& JobSetup::size(const QString& item) { pick(lists.size, item); return *this; }
JobSetup& JobSetup::video(const QString& item) { pick(lists.video, item); return *this; }
JobSetup& JobSetup::audio(const QString& item) { pick(lists.audio, item); return *this; }
JobSetup& JobSetup::channel(const QString& item) { pick(lists.channel, item); return *this; }

JobSetup& JobSetup::sizes(const QStringList& items, const QString& picked)
{
    // The old size list is cleared first, so only the test's items, all with the FrameSize role,
    // can be picked.
    lists.size = {};
    for (const QString& item : items)
        lists.size.choices.append({ChoiceRole::FrameSize, item});
    return size(picked);
}

SourceFacts exampleFacts(const QString& sourcePath)
{
    SourceFacts info;
    info.SourcePath = sourcePath;
    info.FrameSize = QStringLiteral("640x480");
    info.Duration = QStringLiteral("00:01:30");
    info.VideoBitrate = QStringLiteral("1072");
    info.AudioBitrate = QStringLiteral("96");
    return info;
}
