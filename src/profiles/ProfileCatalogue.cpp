/*
 * Answers every question about the fixed profile catalogue from a row number. It uses a name table
 * indexed by slot, fixed range tests for kinds, groups and pointer behaviour, and two lists of
 * pages and categories built once on first call. A hash built lazily from those lists maps each
 * row to its page, its position there and its category. The page and placement queries read only
 * that hash. Nothing changes after first use, so the functions may be called in any order and any
 * number of times.
 */
#include "profiles/ProfileCatalogue.h"

#include "platform/FixedTexts.h"

#include <QHash>

#include <array>

namespace {

// Names by slot; an empty entry is a filler row. The source is UTF-8, so the
// "×" of the device names is U+00D7 once decoded.
constexpr std::array<const char*, LastRow + 1> Names = {
    "",
    // General video, first page
    "ASF-Advanced Streaming Format(*.asf)",
    "AVI-DivX Movie(*.avi)",
    "AVI-XviD Movie(*.avi)",
    "MP4-MPEG-4 Video(*.mp4)",
    "MP4-MPEG-4 AVC Video(*.mp4)",
    "RM-Real Video(*.rm)",
    "WMV-Windows Media Video(*.wmv)",
    // General video, second page
    "3GPP-3rd Generation Partnership Project(*.3gp)",
    "3GPP2-3rd Generation Partnership Project2(*.3g2)",
    "MOV-Quick Time(*.mov)",
    "FLV - Flash Video Format(*.flv)",
    "SWF - SWF Format(*.swf)",
    "RM-Real Video(*.rm)",
    "WMV-Windows Media Video(*.wmv)",
    // Audio
    "AAC-Advanced Audio Coding(*.aac)",
    "AC3-Dolby Dingtal AC-3(*.ac3)",
    "MP3-MPEG Layer-3Audio(*.mp3)",
    "OGG-Ogg Vorbis Audio(*.ogg)",
    "RA-Real Auido(*.ra)",
    "WAV-Waveform Auido(*.wav)",
    "WMA-Windows Media Audio(*.wma)",
    "AIFF-Audio Interchange File Format(*.aiff)",
    "M4A-MPEG-4 Auido(*.m4a)",
    "MP2-MPEG Layer-2 Audio(*.mp2)",
    "SUN AU Format(*.au)",
    "",
    // iPod
    "iPod(320×240)MPEG-4 Codec(*.mp4)",
    "iPod(320×240)MPEG-4 AVC Codec(*.mp4)",
    "iPod(480×320)MPEG-4 Codec(*.mp4)",
    "iPod(480×320)MPEG-4 AVC Codec(*.mp4)",
    "iPod(640×480)MPEG-4 Codec(*.mp4)",
    "iPod(640×480)MPEG-4 AVC Codec(*.mp4)",
    "iPod Audio Format(*.mp3)",
    // iPhone
    "iPhone(320×240)MPEG-4 Codec(*.mp4)",
    "iPhone(320×240)MPEG-4 AVC Codec(*.mp4)",
    "iPhone(480×320)MPEG-4 Codec(*.mp4)",
    "iPhone(480×320)MPEG-4 AVC Codec(*.mp4)",
    "iPhone(640×480)MPEG-4 Codec(*.mp4)",
    "iPhone(640×480)MPEG-4 AVC Codec(*.mp4)",
    "iPhone Audio Format(*.mp3)",
    // GPhone
    "GPhone(320×240)MPEG-4 Codec(*.mp4)",
    "GPhone(320×240)H.264 Codec(*.mp4)",
    "GPhone(640×480)MPEG-4 Codec(*.mp4)",
    "GPhone(640×480)H.264 Codec(*.mp4)",
    "GPhone Audio Format(*.mp3)",
    // Apple TV
    "Apple TV MPEG-4 480P(640×480)(*.mp4)",
    "Apple TV MPEG-4 720P(1280×720)(*.mp4)",
    "Apple TV MPEG-4 (320×240)(*.mp4)",
    "Apple TV h264 480P(640×480)(*.mp4)",
    "Apple TV h264 720P(1280×720)(*.mp4)",
    "Apple TV h264(320×240)(*.mp4)",
    "",
    // PSP and PS3
    "PS3 Video(1080P)MPEG-4(*.MP4)",
    "PS3 Video(720P)MPEG-4(*.MP4)",
    "PS3 Video(480P)MPEG-4(*.MP4)",
    "PSP-PSP MPEG-4 Video(*.mp4)",
    "PSP AVC Video Format(*.mp4)",
    "PSP Video(480P)MPEG-4(*.mp4)",
    "PSP Audio Format(*.mp4)",
    // Xbox 360
    "Xbox360 WMV Movie(*.wmv)",
    "Xbox360 WMV HDTV Video(*.wmv)",
    "Xbox360 MPEG-4 AVC Video(*.mp4)",
    "Xbox360 HD MPEG-4 AVC Video(*.mp4)",
    "Xbox360 MPEG4 Video(*.mp4)",
    "Xbox360 HD MPEG-4 Video(*.mp4)",
    "Xbox360 MCE HD MPEG2 Video(*.mpeg)",
    "",
    // Phones
    "3GPP-3rd Generation Partnership Project(*.3gp)",
    "3GPP2-3rd Generation Partnership Project2(*.3g2)",
    "BlackBerry 3GP Video(*.3gp)",
    "BlackBerry AMR Audio(*.amr)",
    "BlackBerry AVI Audio(*.avi)",
    "BlackBerry MPEG-4 Video(*.mp4)",
    "",
    // Windows Mobile and Pocket PC
    "Dell Axim X51 Video(*.wmv)",
    "General Pocket PC Video(*.wmv)",
    "HP iPAQ hw6500 series Video(*.wmv)",
    "HP iPAQ hx2000/rx3000/rx1900 series Video(*.wmv)",
    "HP iPAQ hx4700 series Video(*.wmv)",
    "WMA-Windows Media Audio(*.wma)",
    "WMV-Windows Media Video(*.wmv)",
    "",
    // Portable players
    "Archos AV500/GMini402 Video(*.avi)",
    "Archos AV700 Video(*.avi)",
    "Creative Zen Vision Video(*.avi)",
    "Zune MPEG-4 AVC Video Format(*.mp4)",
    "Zune MPEG-4 Video(*.mp4)",
    "Zune WMV-Windows Media Video(*.wmv)",
    "iRiver PMP-100 Video(*.avi)",
    "",
    // HD
    "HD AVI Video(*.avi)",
    "HD MPEG-4 Video(*.mp4)",
    "HD MPEG-4 AVC Video(*.mp4)",
    "HD MOV Video(*.mov)",
    "HD MPEG-2 TS Video(*.ts)",
    "HD MPEG2 Video(*.mpg)",
    "HD WMV Video(*.wmv)",
    "",
    // Animation
    "FLV - Flash Video Format(*.flv)",
    "SWF - SWF Format(*.swf)",
    "",
    // General video, AVI sub-page
    "AVI - H264 Movie(*.avi)",
    "AVI - DivX Movie(*.avi)",
    "AVI - XviD Movie(*.avi)",
    "AVI - MPEG-4 Movie(*.avi)",
    "AVI - MSMPEG4 Movie(*.avi)",
    "AVI - MPEG Movie(*.avi)",
    "AVI - WMV Movie(*.avi)",
    "",
    // General video, MPEG sub-page
    "MPEG-1 Movie(*.mpg)",
    "MPEG-2 Movie(*.mpg)",
    "Video CD - MPEG PS Format(*.mpg)",
    "Super Video CD - MPEG2 PS Format(*.mpg)",
    "DVD - MPEG2 PS Format(*.vob)",
    "HD MPEG-2 Video(*.mpeg)",
    "HD MPEG-2 TS Video(*.ts)",
    "",
    // General video, MP4 sub-page
    "MP4 - MPEG4 Video Mini(*.mp4)",
    "MP4 - MPEG4 Video Normal(*.mp4)",
    "MP4 - MPEG4 Video Excellent(*.mp4)",
    "MP4 - H.264 Video Mini(*.mp4)",
    "MP4 - H.264 Video Normal(*.mp4)",
    "MP4 - H.264 Video Excellent(*.MP4)",
    "",
    // General video, MKV sub-page
    "MKV - H264 Movie(*.mkv)",
    "MKV - DivX Movie(*.mkv)",
    "MKV - XviD Movie(*.mkv)",
    "MKV - MPEG-4 Movie(*.mkv)",
    "MKV - MSMPEG4 Movie(*.mkv)",
    "MKV - MPEG Movie(*.mkv)",
    "MKV - WMV Movie(*.mkv)",
    "",
};

// Inclusive at both ends, as are all the slot ranges in this file.
bool inRange(int value, int first, int last) { return value >= first && value <= last; }

// Lists first through last inclusive; the list is empty when first exceeds last.
QList<int> span(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

constexpr int PageWidth = 310;
constexpr int SubPageWidth = 311;

// A page's rows include the filler at its foot where it has one, for example 109 at the end of
// pl_avi. Together the pages cover rows 1..132, each exactly once.
QList<ProfilePage> makePages()
{
    return {
        {"pl_video1", span(1, 7), false, PageWidth},
        {"pl_video2", span(8, 14), false, PageWidth},
        {"pl_avi", span(102, 109), true, SubPageWidth},
        {"pl_mpeg", span(110, 117), true, SubPageWidth},
        {"pl_mp4", span(118, 124), true, SubPageWidth},
        // The MKV sub-page shows 128 above 127.
        {"pl_mkv", {125, 126, 128, 127, 129, 130, 131, 132}, true, SubPageWidth},
        {"pl_audio1", span(15, 21), false, PageWidth},
        {"pl_audio2", span(22, 26), false, PageWidth},
        {"pl_ipod", span(27, 33), false, PageWidth},
        {"pl_iphone", span(34, 40), false, PageWidth},
        {"pl_gphone", span(41, 45), false, PageWidth},
        {"pl_appletv", span(46, 52), false, PageWidth},
        {"pl_psp", span(53, 59), false, PageWidth},
        {"pl_xbox", span(60, 67), false, PageWidth},
        {"pl_phone", span(68, 74), false, PageWidth},
        {"pl_win", span(75, 82), false, PageWidth},
        {"pl_pmp", span(83, 90), false, PageWidth},
        {"pl_hd", span(91, 98), false, PageWidth},
        {"pl_animation", span(99, 101), false, PageWidth},
    };
}

// Category 1 holds the two first video pages and the four sub-pages. Each category names its pages
// by panel, and rowIndex resolves those names.
QList<ProfileCategory> makeCategories()
{
    // The first picture in the column is two pixels taller than the rest.
    constexpr int FirstHeight = 27;
    constexpr int Height = 25;
    return {
        {1, UI_TEXT("General Video"), "img_gvideo1", "img_video1.bmp", {"pl_video1", "pl_video2", "pl_avi", "pl_mpeg", "pl_mp4", "pl_mkv"},
         FirstHeight},
        {2, UI_TEXT("Audio"), "img_audio1", "img_audio1.bmp", {"pl_audio1", "pl_audio2"}, Height},
        {3, "iPod", "img_ipod", "img_ipod.bmp", {"pl_ipod"}, Height},
        {4, "iPhone", "img_iphone", "img_iphone.bmp", {"pl_iphone"}, Height},
        {5, "GPhone", "img_gphone", "img_gphone.bmp", {"pl_gphone"}, Height},
        {6, "Apple TV", "img_appletv", "img_appletv.bmp", {"pl_appletv"}, Height},
        {7, "PSP / PS3", "img_psp", "img_psp.bmp", {"pl_psp"}, Height},
        {8, "Xbox 360", "img_xbox", "img_xbox.bmp", {"pl_xbox"}, Height},
        {9, UI_TEXT("Mobile Phone"), "img_phone", "img_phone.bmp", {"pl_phone"}, Height},
        {10, "Pocket PC", "img_win", "img_win.bmp", {"pl_win"}, Height},
        {11, UI_TEXT("Media Player"), "img_pmp", "img_pmp.bmp", {"pl_pmp"}, Height},
        {12, UI_TEXT("HD Video"), "img_hd", "img_hd.bmp", {"pl_hd"}, Height},
        {13, UI_TEXT("Animation"), "img_animation", "img_animation.bmp", {"pl_animation"}, Height},
    };
}

// One row's place in the chooser: its page, its zero-based position from the top and its category
// number. The default, with no page and category 0, stands for rows that no page lists.
struct RowIndex {
    const ProfilePage* page = nullptr;
    int position = 0;
    int category = 0;
};

const QHash<int, RowIndex>& rowIndex()
{
    // Built once on first use by walking the categories in order, then each category's panel
    // names, then the matching pages. The stored pointers point into the static list of
    // profilePages(), which is never changed after it is made, so they stay valid. A row listed on
    // two pages would keep the later one, since insert replaces.
    static const QHash<int, RowIndex> index = [] {
        QHash<int, RowIndex> result;
        for (const ProfileCategory& category : profileCategories()) {
            for (const QString& panel : category.pages) {
                for (const ProfilePage& page : profilePages()) {
                    if (page.panel != panel)
                        continue;
                    for (int i = 0; i < page.rows.size(); ++i)
                        result.insert(page.rows[i], RowIndex{&page, i, category.number});
                }
            }
        }
        return result;
    }();
    return index;
}

} // namespace

SlotKind slotKind(int row)
{
    // The range test comes first, so Names is never indexed outside its bounds. An empty name
    // (rows 26, 109, 132 and the like) marks a filler.
    if (!inRange(row, FirstSlot, LastRow) || *Names[row] == '\0')
        return SlotKind::Filler;
    // Rows 2..5, 13 and 14 have names but get their own kinds here, which keeps them from
    // answering clicks in answersClick.
    if (inRange(row, 2, 5))
        return SlotKind::PageOpener;
    if (row == 13 || row == 14)
        return SlotKind::BlankRow;
    if (isAudioOnly(row))
        return SlotKind::AudioOnly;
    return SlotKind::Video;
}

bool hasName(int row) { return slotKind(row) != SlotKind::Filler; }

// Audio-only slots are the general audio block 15..25 plus the single audio entry of several
// device pages.
bool isAudioOnly(int slot)
{
    return inRange(slot, 15, 25) || slot == 33 || slot == 40 || slot == 45 || slot == 59 || slot == 71 || slot == 80;
}

QString catalogueName(int row)
{
    if (!inRange(row, FirstSlot, LastRow))
        return {};
    return QString::fromUtf8(Names[row]);
}

QString OutputExtension(const QString& profileName)
{
    // Takes everything after the first "*" and drops the last character, which is the closing
    // parenthesis in every catalogue name: "AVI-DivX Movie(*.avi)" gives ".avi". Without a "*",
    // the result is empty.
    const qsizetype star = profileName.indexOf('*');
    if (star < 0)
        return {};
    return profileName.mid(star + 1, profileName.size() - star - 2);
}

// The range 102..131 also takes in the sub-page fillers 109 and 124.
bool isGeneralVideo(int slot) { return inRange(slot, 1, 14) || inRange(slot, 102, 131); }
bool isDiscTarget(int slot) { return inRange(slot, 112, 114); }
bool isDeviceOrAudio(int slot) { return inRange(slot, 15, 101); }
bool isMp4Preset(int slot) { return inRange(slot, 118, 123); }

RowPointer rowPointer(int row)
{
    // The checks run in this order, and the first matching range decides. Rows in no range,
    // including 0 and fillers such as 98 and 117, fall through to None.
    if (row == 1 || row == 6 || row == 7)
        return RowPointer::FirstVideoPage;
    if (inRange(row, 2, 5))
        return RowPointer::PageOpener;
    if (inRange(row, 8, 12) || inRange(row, 15, 97) || row == 99 || row == 100)
        return RowPointer::Plain;
    if (inRange(row, 102, 116) || inRange(row, 118, 131))
        return RowPointer::SubPageRow;
    return RowPointer::None;
}

bool answersClick(int row)
{
    // Only named, selectable rows count: page openers and blank rows have names but never select
    // on a click.
    const SlotKind kind = slotKind(row);
    return kind == SlotKind::Video || kind == SlotKind::AudioOnly;
}

const QList<ProfileCategory>& profileCategories()
{
    // Function-local statics build each list once on first call and return the same object
    // afterwards, which rowIndex relies on for its page pointers.
    static const QList<ProfileCategory> categories = makeCategories();
    return categories;
}

const QList<ProfilePage>& profilePages()
{
    static const QList<ProfilePage> pages = makePages();
    return pages;
}

// value() returns a default RowIndex for unknown rows, giving nullptr and 0 without inserting
// anything.
const ProfilePage* pageOfRow(int row) { return rowIndex().value(row).page; }
int categoryOfRow(int row) { return rowIndex().value(row).category; }

RowPlace rowPlace(int row)
{
    // Example: a row at position 2 has top 53 + 48 = 101 and height 48; on pl_hd its top is 102.
    constexpr int FirstRowHeight = 53;
    constexpr int RowHeight = 48;
    const RowIndex at = rowIndex().value(row);
    // A row on no page gets an empty place at the top.
    if (!at.page)
        return {0, 0};
    // The HD page is the one page whose rows start one pixel down.
    const int offset = at.page->panel == QLatin1String("pl_hd") ? 1 : 0;
    const int top = offset + (at.position == 0 ? 0 : FirstRowHeight + (at.position - 1) * RowHeight);
    // A filler stretches from its top to the page foot: row 26, fifth on pl_audio2, has top 53 +
    // 3*48 = 197 and height 358 - 197 = 161.
    if (slotKind(row) == SlotKind::Filler)
        return {top, PageHeight - top};
    return {top, at.position == 0 ? FirstRowHeight : RowHeight};
}

int openerOfSubPage(const QString& panel)
{
    // Maps each sub-page to the opener row whose pointer opens it; any other panel, or an unknown
    // name, gives 0.
    static const QHash<QString, int> openers = {{"pl_avi", 2}, {"pl_mpeg", 3}, {"pl_mp4", 4}, {"pl_mkv", 5}};
    return openers.value(panel, 0);
}
