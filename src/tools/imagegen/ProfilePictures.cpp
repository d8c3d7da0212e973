/*
 * Draws the profile chooser's pictures from the profile catalogue: one picture for each row in
 * normal and highlighted form, one for each category, the paging links and a few plain fills.
 * writeProfilePictures makes the pictures without words once; writeProfileWordPictures makes those
 * with words for one language and checks each label against its room through the writer before
 * drawing it. slotKind decides how a row is drawn: a plain filler, a page opener naming the
 * sub-page it opens, or a catalogue entry with its title and extension.
 */
#include "ProfilePictures.h"

#include "Glyphs.h"

#include "platform/FixedTexts.h"
#include "profiles/ProfileCatalogue.h"

#include <QFontMetrics>

namespace {

// The glyph of a category, by its number 1..13.
const char* categoryGlyph(int number)
{
    // Index 0 is unused, so category numbers index the array directly; any number past 13 reads
    // outside it.
    static const char* const glyphs[] = {"",     "film",    "note", "ipod",    "iphone", "gphone", "appletv",
                                         "psp",  "xbox",    "phone", "windows", "pmp",    "hd",     "animation"};
    return glyphs[number];
}

// The sub-page a page opener (rows 2..5) opens, named as its formats are:
// "pl_avi" gives "AVI".
QString openedFormats(int opener)
{
    for (const ProfilePage& page : profilePages()) {
        // The first page whose opener is this row wins; when no page matches, the text is empty.
        if (openerOfSubPage(page.panel) == opener)
            return page.panel.mid(3).toUpper();
    }
    return {};
}

void drawRow(QPainter& p, int row, QSize size, bool highlighted, const QHash<QString, QColor>& c)
{
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // Background first, then a 1-pixel separator along the bottom in the body colour; filler and
    // blank rows stop after these two.
    p.fillRect(area, highlighted ? c["fieldhover"] : c["card"]);
    p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), c["body"]);
    const SlotKind kind = slotKind(row);
    if (kind == SlotKind::Filler || kind == SlotKind::BlankRow)
        return;
    if (highlighted)
        p.fillRect(QRectF(0, 0, 3, size.height()), c["accent"]);

    const int category = categoryOfRow(row);
    drawGlyph(p, categoryGlyph(category), QRectF(14, size.height() / 2.0 - 8, 16, 16),
              highlighted ? c["accent"] : c["faint"]);
    const QColor ink = highlighted ? c["accentpressed"] : c["text"];

    // A page opener shows what it opens, its arrow pointing at the sub-page.
    if (kind == SlotKind::PageOpener) {
        p.setFont(pictureFont(12, true));
        p.setPen(ink);
        // The label ends 30 pixels before the sub-page offset, clear of the chevron that starts at
        // SubPageOffset - 24.
        p.drawText(QRectF(40, 0, SubPageOffset - 70, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   openedFormats(row));
        drawGlyph(p, "chevron-right", QRectF(SubPageOffset - 24, size.height() / 2.0 - 7, 14, 14),
                  highlighted ? c["accent"] : c["muted"]);
        return;
    }

    const QString name = catalogueName(row);
    const QString extension = OutputExtension(name);
    // The title is the name up to its last "(*": "Name(*.ext)" gives "Name"; with no "(*",
    // lastIndexOf gives -1 and left() keeps the whole name.
    const QString title = name.left(name.lastIndexOf(QStringLiteral("(*")));

    // The extension as a badge on the right.
    const qreal right = size.width() - 10;
    // The font is set before fontMetrics() is read, so the badge is measured in the 10-pixel bold
    // font it is drawn in.
    p.setFont(pictureFont(10, true));
    const qreal badgeWidth = p.fontMetrics().horizontalAdvance(extension) + 12;
    // Being 18 pixels high with a radius of 9 gives the badge round ends; its width is the
    // extension's advance plus 6 pixels on each side, and it sits 10 pixels from the right edge.
    const QRectF badge(right - badgeWidth, size.height() / 2.0 - 9, badgeWidth, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(highlighted ? c["accent"] : c["body"]);
    p.drawRoundedRect(badge, 9, 9);
    p.setPen(highlighted ? c["card"] : c["muted"]);
    p.drawText(badge, Qt::AlignCenter, extension);

    p.setFont(pictureFont(12));
    p.setPen(ink);
    // On the first video page a sub-page may open over everything right of
    // its offset: the name keeps left of it, on two lines where it needs them.
    const bool besideSubPages = pageOfRow(row) && pageOfRow(row)->panel == QLatin1String("pl_video1");
    const QRectF text(40, 0, (besideSubPages ? SubPageOffset - 6 : badge.left() - 8) - 40, size.height());
    const QFontMetrics metrics = p.fontMetrics();
    // Rows on other pages, and titles that fit, stay on one line, with an ellipsis where they are
    // too long.
    if (besideSubPages && metrics.horizontalAdvance(title) > text.width())
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, title);
    else
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, metrics.elidedText(title, Qt::ElideRight, int(text.width())));
}

// The label sits between the glyph and, on the highlighted picture, the
// chevron.
constexpr qreal CategoryLabelLeft = 36;
// The room ends at x 133, where the highlighted chevron starts: 133 - 36 = 97 pixels.
constexpr qreal CategoryLabelRoom = 133 - CategoryLabelLeft;
constexpr qreal LinkMargin = 4;

void drawCategory(QPainter& p, const ProfileCategory& category, const QString& label, bool highlighted,
                  const QHash<QString, QColor>& c)
{
    const QRectF area(0, 0, 153, category.height);
    p.fillRect(area, highlighted ? c["accent"] : c["toolbar"]);
    // When highlighted, the separator takes the accent colour too, so no line shows across the
    // filled block.
    p.fillRect(QRectF(0, category.height - 1, 153, 1), highlighted ? c["accent"] : c["body"]);
    const QColor ink = highlighted ? c["card"] : c["text"];
    // On a highlighted picture the glyph takes the label's colour, because an accent glyph would
    // not show on the accent background.
    drawGlyph(p, categoryGlyph(category.number), QRectF(12, category.height / 2.0 - 8, 16, 16), highlighted ? ink : c["accent"]);
    p.setFont(pictureFont(12, highlighted));
    p.setPen(ink);
    p.drawText(QRectF(CategoryLabelLeft, 0, 110, category.height), Qt::AlignVCenter | Qt::AlignLeft, label);
    if (highlighted)
        drawGlyph(p, "chevron-right", QRectF(133, category.height / 2.0 - 7, 14, 14), ink);
}

void drawLink(QPainter& p, QSize size, const QString& text, bool forward, const QHash<QString, QColor>& c)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), c["toolbar"]);
    // An empty text gives only the toolbar fill; the plain strip picture is drawn this way.
    if (text.isEmpty())
        return;
    p.setFont(pictureFont(11, true));
    p.setPen(c["accent"]);
    p.drawText(QRectF(LinkMargin, 0, size.width() - 2 * LinkMargin, size.height()),
               Qt::AlignVCenter | (forward ? Qt::AlignRight : Qt::AlignLeft), text);
}

} // namespace

void writeProfilePictures(const PictureWriter& writer, const QHash<QString, QColor>& palette)
{
    for (const ProfilePage& page : profilePages()) {
        // Every row gets a normal picture, and only rows up to LastSlot get a highlighted one
        // under move/. The lambdas capture by reference, which is sound because write calls them
        // before it returns.
        for (const int row : page.rows) {
            const QSize size(page.width, rowPlace(row).height);
            writer.write(QStringLiteral("images/sub/general/%1.bmp").arg(row), size,
                         [&](QPainter& p) { drawRow(p, row, size, false, palette); });
            if (row <= LastSlot)
                writer.write(QStringLiteral("images/sub/move/%1.bmp").arg(row), size,
                             [&](QPainter& p) { drawRow(p, row, size, true, palette); });
        }
    }
    for (const ProfileCategory& category : profileCategories()) {
        // Category icons are 16 x 16 bitmaps drawn over the card colour.
        writer.write(QStringLiteral("images/main/%1.bmp").arg(category.number), {16, 16}, [&](QPainter& p) {
            drawGlyph(p, categoryGlyph(category.number), QRectF(0, 0, 16, 16), palette["accent"]);
        }, palette["card"]);
    }
    writer.write(QStringLiteral("images/sub/links/strip.bmp"), {240, LinkStripHeight},
                 [&](QPainter& p) { drawLink(p, {240, LinkStripHeight}, QString(), false, palette); });
    writer.write(QStringLiteral("images/main/foot.bmp"), {153, 31},
                 [&](QPainter& p) { p.fillRect(QRectF(0, 0, 153, 31), palette["toolbar"]); });
    writer.write(QStringLiteral("images/sub/frame.bmp"), {311, PageHeight},
                 [&](QPainter& p) { p.fillRect(QRectF(0, 0, 311, PageHeight), palette["card"]); });
}

void writeProfileWordPictures(const PictureWriter& writer, const QHash<QString, QColor>& palette, UiLanguage language)
{
    const QString tag = languageTag(language);
    // An empty tag writes straight under images/, and any other tag under images/<tag>/.
    const QString images = tag.isEmpty() ? QStringLiteral("images/") : "images/" + tag + '/';
    for (const ProfileCategory& category : profileCategories()) {
        const QSize size(153, category.height);
        const QString label = translated(language, category.title);
        // The fit is checked with the bold font of the highlighted picture; a label that is too
        // wide counts as a failure, but both of its pictures are still written.
        writer.checkFits(images + "main/move/" + category.pictureName, label, pictureFont(12, true), CategoryLabelRoom);
        writer.write(images + "main/general/" + category.pictureName, size,
                     [&](QPainter& p) { drawCategory(p, category, label, false, palette); });
        writer.write(images + "main/move/" + category.pictureName, size,
                     [&](QPainter& p) { drawCategory(p, category, label, true, palette); });
    }
    struct Link {
        const char* file;
        const char* text;
        bool forward;
    };
    const Link links[] = {{"next.bmp", UI_TEXT("More \u203a"), true}, {"back.bmp", UI_TEXT("\u2039 Back"), false}};
    for (const Link& link : links) {
        const QSize size(71, LinkStripHeight);
        const QString text = translated(language, QString::fromUtf8(link.text));
        // The room is the link's 71-pixel width less a 4-pixel margin on each side, which is 63
        // pixels.
        writer.checkFits(images + "sub/links/" + link.file, text, pictureFont(11, true), size.width() - 2 * LinkMargin);
        writer.write(images + "sub/links/" + link.file, size,
                     [&](QPainter& p) { drawLink(p, size, text, link.forward, palette); });
    }
}
