#include "JobSetup.h"

#include <gtest/gtest.h>

namespace {
void pick(ChoiceList& list, const QString& item)
{
    const int index = int(list.items().indexOf(item));
    EXPECT_GE(index, 0) << item.toStdString() << " is not in " << list.items().join(", ").toStdString();
    list.setIndex(index);
}
} // namespace

JobSetup& JobSetup::select(int newSlot)
{
    slot = newSlot;
    profile.SetProfileName(slot);
    profile.ApplyProfileBlock(slot, QStringLiteral(VC_PROGRAM_DIR), lists);
    return *this;
}

JobSetup& JobSetup::size(const QString& item) { pick(lists.cb_size, item); return *this; }
JobSetup& JobSetup::video(const QString& item) { pick(lists.cb_videobitrate, item); return *this; }
JobSetup& JobSetup::audio(const QString& item) { pick(lists.cb_audiobitrate, item); return *this; }
JobSetup& JobSetup::channel(const QString& item) { pick(lists.cb_channel, item); return *this; }

JobSetup& JobSetup::sizes(const QStringList& items, const QString& picked)
{
    lists.cb_size.clear();
    for (const QString& item : items)
        lists.cb_size.append(item);
    lists.cb_size.setEnabled(true);
    return size(picked);
}

Toriginalinfo exampleFacts(const QString& sourcePath)
{
    Toriginalinfo info;
    info.SourcePath = sourcePath;
    info.FrameSize = QStringLiteral("640x480");
    info.Duration = QStringLiteral("00:01:30");
    info.VideoBitrate = QStringLiteral("1072");
    info.AudioBitrate = QStringLiteral("96");
    return info;
}
