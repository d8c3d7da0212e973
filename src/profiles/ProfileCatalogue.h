#pragma once

#include <QList>
#include <QString>

// The fixed catalogue of output profiles. A profile slot (1..131) is the one
// identity of a profile: its row pictures, its settings section, its block of
// "profiles.pop" and the saved selection. Row 132 is only a filler picture.

constexpr int FirstSlot = 1;
constexpr int LastSlot = 131;
constexpr int LastRow = 132;

enum class SlotKind {
    Video,      // a name, a block and all four settings
    AudioOnly,  // a name and a block; only audio quality and channels are settings
    PageOpener, // rows 2..5: open a sub-page under the pointer, never clicked
    BlankRow,   // rows 13, 14: answer neither pointer nor click
    Filler,     // a picture at the foot of a page: no name, no settings
};

SlotKind slotKind(int row);
bool hasName(int row);
bool isAudioOnly(int slot);

// The display name of a slot, exactly as the catalogue spells it; empty for
// fillers and numbers outside the catalogue.
QString catalogueName(int row);

// The extension a profile name carries: the text after its first "*" less the
// name's last character. The letter case stays as written (".MP4").
QString OutputExtension(const QString& profileName);

// Slot groups that several rules test the slot number against.
bool isGeneralVideo(int slot);   // 1..14 and 102..131
bool isDiscTarget(int slot);     // 112 Video CD, 113 Super Video CD, 114 DVD
bool isDeviceOrAudio(int slot);  // 15..101
bool isMp4Preset(int slot);      // 118..123

// How a row answers the pointer in the chooser.
enum class RowPointer {
    None,           // 13, 14, 98, 101, 117, 132
    Plain,          // 8..12, 15..97, 99, 100
    FirstVideoPage, // 1, 6, 7
    PageOpener,     // 2..5
    SubPageRow,     // 102..109, 110..116, 118..124, 125..131
};
RowPointer rowPointer(int row);

// Whether a click on the row selects its slot. Fillers never do: their slots
// have no name, no settings and no meaningful block.
bool answersClick(int row);

// A page (panel) of profile rows.
struct ProfilePage {
    QString panel;    // component name, "pl_video1"
    QList<int> rows;  // in display order, top to bottom
    bool subPage;     // one of the four sub-pages beside the first video page
    int width;        // 310 for pages, 311 for sub-pages
};

// Where a row sits on its page, in page coordinates.
struct RowPlace {
    int top;
    int height;
};

constexpr int PageHeight = 358;
// A sub-page opens this far to the right of the first video page's left
// edge, over the rest of that page.
constexpr int SubPageOffset = 170;
constexpr int LinkStripTop = 341;
constexpr int LinkStripHeight = 17;

// A category of the chooser's left column.
struct ProfileCategory {
    int number;          // 1..13, the value of CurrentCategory
    QString title;       // what its picture says, "General Video"
    QString image;       // component name, "img_gvideo1"
    QString pictureName; // file name of its pictures, "img_video1.bmp"
    QList<QString> pages;
    int height;          // 27 for the first picture, 25 for the others
};

const QList<ProfileCategory>& profileCategories();
const QList<ProfilePage>& profilePages();

// The page that shows a row, and the category that holds it; nullptr or 0
// for numbers outside 1..132.
const ProfilePage* pageOfRow(int row);
int categoryOfRow(int row);
RowPlace rowPlace(int row);
// The opener row (2..5) of a sub-page, 0 for other pages.
int openerOfSubPage(const QString& panel);
