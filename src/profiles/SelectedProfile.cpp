#include "profiles/SelectedProfile.h"

#include "profiles/EncodingLists.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileFile.h"

namespace {

const QString Mp4 = QStringLiteral(".mp4");
constexpr int LastSlotWithOriginalSize = 111;

void applySizeLine(int slot, const QString& extension, const QString& line, ChoiceList& sizes)
{
    sizes.clear();
    for (const QString& item : splitProfileItems(line))
        sizes.append(item);
    if (isDiscTarget(slot)) {
        sizes.clear();
        sizes.append(ListText::Pal);
        sizes.append(ListText::Ntsc);
    }
    if (isGeneralVideo(slot) && sizes.count() > 1) {
        if (extension != Mp4 && slot <= LastSlotWithOriginalSize)
            sizes.append(ListText::OriginalSize);
        else if (sizes.lastItem() == ListText::OriginalSize)
            sizes.removeAt(sizes.count() - 1);
    }
    if (sizes.count() == 0) {
        sizes.append(ListText::NoVideo);
        sizes.setIndex(0);
    }
}

// The source-quality item of a quality list follows the output format: every
// general format but ".mp4" offers it. A list may still end with the "No
// Video" of an audio profile, so presence is tested over the whole list;
// testing only the last item would add a second copy at every round trip
// through an audio profile.
void offerSourceItem(ChoiceList& list, const QString& item, bool offer)
{
    if (offer) {
        if (!list.items().contains(item))
            list.append(item);
    } else if (list.lastItem() == item) {
        list.removeAt(list.count() - 1);
    }
}

void applyBitrateLine(int slot, const QString& extension, const QString& line, EncodingLists& lists,
                      std::array<QString, 5>& videoBitrates)
{
    if (isDiscTarget(slot)) {
        lists.cb_videobitrate.setEnabled(false);
        lists.cb_audiobitrate.setEnabled(false);
        lists.cb_channel.setEnabled(false);
        // The user picks PAL or NTSC here, also after an audio profile left
        // the size list disabled.
        lists.cb_size.setEnabled(true);
        return;
    }
    lists.cb_videobitrate.setEnabled(true);
    lists.cb_audiobitrate.setEnabled(true);
    lists.cb_channel.setEnabled(true);
    if (isGeneralVideo(slot)) {
        offerSourceItem(lists.cb_videobitrate, ListText::OriginalVideo, extension != Mp4);
        offerSourceItem(lists.cb_audiobitrate, ListText::OriginalAudio, extension != Mp4);
    }

    if (line == SelectedProfile::NoVideoMarker && lists.cb_size.count() == 1) {
        videoBitrates[0] = SelectedProfile::NoVideoMarker;
        lists.cb_videobitrate.append(ListText::NoVideo);
        lists.cb_videobitrate.setIndex(lists.cb_videobitrate.count() - 1);
        lists.cb_size.setEnabled(false);
        lists.cb_videobitrate.setEnabled(false);
        return;
    }
    lists.cb_size.setEnabled(true);
    lists.cb_videobitrate.setEnabled(true);
    if (lists.cb_videobitrate.text() == ListText::NoVideo)
        lists.cb_videobitrate.removeAt(lists.cb_videobitrate.index());
    const QStringList items = splitProfileItems(line);
    for (int k = 0; k < items.size() && k < int(videoBitrates.size()); ++k)
        videoBitrates[videoBitrates.size() - 1 - k] = items[k];
}

} // namespace

void SelectedProfile::SetProfileName(int slot)
{
    if (hasName(slot))
        ProfileName = catalogueName(slot);
}

QString SelectedProfile::OutputExtension() const
{
    return ::OutputExtension(ProfileName);
}

void SelectedProfile::ApplyProfileBlock(int slot, const QString& programDir, EncodingLists& lists)
{
    const ProfileBlock block = readProfileBlock(programDir + QLatin1String(ProfileFileName), slot);
    const QString extension = OutputExtension();
    if (block.sizes)
        applySizeLine(slot, extension, *block.sizes, lists.cb_size);
    if (block.bitrates)
        applyBitrateLine(slot, extension, *block.bitrates, lists, VideoBitrates);
    if (block.options)
        ProfileOptions = *block.options;
}
