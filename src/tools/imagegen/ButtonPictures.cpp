/*
 * Draws the skin's button pictures, the program icon and a few small pictures, handing each to a
 * PictureWriter with a size and a painting function. Buttons come from a fixed table. For a
 * language and each of three states, writeButtonPictures has drawButton paint one file, with
 * shapes and palette colours chosen by the button's look and state. Labels are translated first,
 * and their width is checked in labelFont against labelRoom, the same font and room that
 * drawButton uses. The arrow picture written here is the one the widget style sheet names.
 */
#include "ButtonPictures.h"

#include "Glyphs.h"

#include "platform/FixedTexts.h"
#include "skin/Pictures.h"

#include <QLinearGradient>
#include <QList>

namespace {

// Danger and Secondary share a place with each other: their glyph stands
// above their word, Secondary in an outline.
enum class Look { Tool, Round, Primary, Danger, Secondary, TitleLink };
// Each state becomes its own file, told apart by the suffix below.
enum class State { Normal, Over, Disabled };

// name is the file name without a suffix; label is empty for buttons that show only a glyph, and
// glyph is empty for the title link.
struct Button {
    const char* name;
    QSize size;
    Look look;
    const char* glyph;
    const char* label;
};

const QList<Button>& buttons()
{
    // Built once on the first call; its order is the order in which pictures are written.
    static const QList<Button> list = {
        {"bt_dvdopen", {66, 46}, Look::Tool, "addfile", UI_TEXT("Add Files")},
        {"bt_ifo", {66, 46}, Look::Tool, "addfolder", UI_TEXT("Add Folder")},
        {"bt_remove", {66, 46}, Look::Tool, "remove", UI_TEXT("Remove")},
        {"bt_clear", {66, 46}, Look::Tool, "clear", UI_TEXT("Clear")},
        {"bt_chapte", {66, 46}, Look::Tool, "info", UI_TEXT("Properties")},
        {"bt_set", {66, 46}, Look::Tool, "settings", UI_TEXT("Settings")},
        {"bt_back", {38, 38}, Look::Round, "back", ""},
        {"bt_play", {38, 38}, Look::Round, "play", ""},
        {"bt_next", {38, 38}, Look::Round, "next", ""},
        {"bt_playstop", {38, 38}, Look::Round, "stop", ""},
        {"bt_cut", {38, 38}, Look::Round, "cut", ""},
        {"bt_images", {38, 38}, Look::Round, "camera", ""},
        {"bt_start", {215, 58}, Look::Primary, "convert", UI_TEXT("Convert")},
        // While a batch runs, Pause or Continue and Stop share the place
        // of Convert.
        {"Bt_Convertstop", {111, 58}, Look::Danger, "stop", UI_TEXT("Stop")},
        {"bt_convertpause", {96, 58}, Look::Secondary, "pause", UI_TEXT("Pause")},
        {"bt_convertcontinue", {96, 58}, Look::Secondary, "play", UI_TEXT("Continue")},
        {"bt_web", {80, 18}, Look::TitleLink, "", UI_TEXT("About us")},
    };
    return list;
}

QString suffix(State state)
{
    switch (state) {
    // Normal has no suffix, giving bt_play.png, bt_play_over.png and bt_play_disabled.png.
    case State::Normal: return QString();
    case State::Over: return QStringLiteral("_over");
    case State::Disabled: return QStringLiteral("_disabled");
    }
    return {};
}

QFont labelFont(Look look)
{
    switch (look) {
    case Look::Tool:
    case Look::TitleLink: return pictureFont(11);
    case Look::Primary: return pictureFont(18, true);
    case Look::Danger:
    case Look::Secondary: return pictureFont(13, true);
    // Round buttons have no label, so they get a default font that is never used for text.
    case Look::Round: break;
    }
    return {};
}

// The width a label may take: the primary button puts its glyph beside it.
qreal labelRoom(const Button& b)
{
    switch (b.look) {
    case Look::Tool: return b.size.width() - 4;
    case Look::TitleLink: return b.size.width() - 8;
    // Primary takes off the 30 pixels of glyph and gap that drawButton puts before the text, plus
    // 24 of margin: a width of 215 leaves 161.
    case Look::Primary: return b.size.width() - 30 - 24;
    case Look::Danger:
    case Look::Secondary: return b.size.width() - 8;
    case Look::Round: break;
    }
    return 0;
}

void drawButton(QPainter& p, const Button& b, const QString& label, State state, const QHash<QString, QColor>& c)
{
    const QRectF area(QPointF(0, 0), QSizeF(b.size));
    const bool over = state == State::Over;
    const bool off = state == State::Disabled;
    switch (b.look) {
    case Look::Tool: {
        if (over) {
            p.setPen(Qt::NoPen);
            // c is const, so a name missing from the palette yields an invalid colour rather than
            // adding an entry.
            p.setBrush(c["fieldhover"]);
            p.drawRoundedRect(area.adjusted(1, 1, -1, -1), 6, 6);
            p.setPen(QPen(c["line"], 1));
            p.setBrush(Qt::NoBrush);
            // The outline is inset by 1.5 so its 1-pixel pen lies on whole pixels just inside the
            // hover fill.
            p.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
        }
        // The 20-pixel glyph at x 23 is centred in the 66-pixel width, above a 15-pixel label row
        // at y 28.
        drawGlyph(p, b.glyph, QRectF(23, 5, 20, 20), off ? c["faint"] : over ? c["accenthover"] : c["accent"]);
        p.setFont(labelFont(b.look));
        p.setPen(off ? c["faint"] : c["text"]);
        p.drawText(QRectF(0, 28, b.size.width(), 15), Qt::AlignCenter, label);
        break;
    }
    case Look::Round: {
        const QRectF circle = area.adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(QPen(off ? c["track"] : over ? c["accent"] : c["line"], 1.2));
        p.setBrush(off ? c["body"] : over ? c["accent"] : c["card"]);
        p.drawEllipse(circle);
        // The 18-pixel glyph from 10 to 28 centres on 19, the middle of a 38-pixel circle; hover
        // fills the circle with the accent and turns the glyph to the card colour.
        drawGlyph(p, b.glyph, QRectF(10, 10, 18, 18), off ? c["faint"] : over ? c["card"] : c["text"]);
        break;
    }
    case Look::Primary: {
        p.setPen(off ? QPen(c["line"], 1) : Qt::NoPen);
        p.setBrush(off ? c["track"] : over ? c["accenthover"] : c["accent"]);
        p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        const QColor ink = off ? c["faint"] : c["card"];
        p.setFont(labelFont(b.look));
        const qreal textWidth = p.fontMetrics().horizontalAdvance(label);
        // Glyph, 10-pixel gap and text are centred together: with a 71-pixel text on 215, left is
        // 57, the glyph spans 57 to 77 and the text starts at 87.
        const qreal left = (b.size.width() - textWidth - 30) / 2.0;
        drawGlyph(p, b.glyph, QRectF(left, 19, 20, 20), ink);
        p.setPen(ink);
        // Two pixels of slack keep the measured text from being clipped.
        p.drawText(QRectF(left + 30, 0, textWidth + 2, b.size.height()), Qt::AlignVCenter | Qt::AlignLeft, label);
        break;
    }
    case Look::Danger:
    case Look::Secondary: {
        const bool danger = b.look == Look::Danger;
        if (danger) {
            p.setPen(off ? QPen(c["line"], 1) : Qt::NoPen);
            // Danger darkens its fill on hover; Secondary is an accent outline on the card colour.
            p.setBrush(off ? c["track"] : over ? c["danger"].darker(112) : c["danger"]);
        } else {
            p.setPen(QPen(off ? c["line"] : c["accent"], 1.5));
            p.setBrush(off ? c["track"] : over ? c["fieldhover"] : c["card"]);
        }
        p.drawRoundedRect(area.adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
        const QColor ink = off ? c["faint"] : danger ? c["card"] : over ? c["accenthover"] : c["accent"];
        // The 22-pixel glyph is centred across the top, from y 7 to 29, and the label is centred
        // in the 20-pixel row at y 32 below it.
        drawGlyph(p, b.glyph, QRectF((b.size.width() - 22) / 2.0, 7, 22, 22), ink);
        p.setFont(labelFont(b.look));
        p.setPen(ink);
        p.drawText(QRectF(0, 32, b.size.width(), 20), Qt::AlignCenter, label);
        break;
    }
    case Look::TitleLink: {
        if (over) {
            p.setPen(Qt::NoPen);
            p.setBrush(c["titlehover"]);
            p.drawRoundedRect(area, 3, 3);
        }
        p.setFont(labelFont(b.look));
        p.setPen(off ? c["faint"] : over ? c["titletext"] : c["menutext"]);
        p.drawText(area, Qt::AlignCenter, label);
        break;
    }
    }
}

} // namespace

void writeButtonPictures(const PictureWriter& writer, const QHash<QString, QColor>& palette, UiLanguage language)
{
    const QString tag = languageTag(language);
    // A language without a tag writes to images/buttons/; the others write to
    // images/<tag>/buttons/.
    const QString folder = tag.isEmpty() ? QStringLiteral("images/buttons/") : "images/" + tag + "/buttons/";
    for (const Button& button : buttons()) {
        const QString label = translatedShort(language, QString::fromUtf8(button.label));
        // Buttons without words are the same in every language.
        if (label.isEmpty() && !tag.isEmpty())
            continue;
        if (!label.isEmpty())
            writer.checkFits(folder + button.name, label, labelFont(button.look), labelRoom(button));
        for (const State state : {State::Normal, State::Over, State::Disabled}) {
            // Three files per button, one for each state.
            writer.write(folder + button.name + suffix(state) + ".png", button.size,
                         [&](QPainter& p) { drawButton(p, button, label, state, palette); });
        }
    }
}

void writeProgramIcon(const PictureWriter& writer, const QHash<QString, QColor>& palette)
{
    for (const int size : ProgramIconSizes) {
        writer.writeOnce(QStringLiteral("images/icon/%1.png").arg(size), {size, size}, [&](QPainter& p) {
            // Drawn on a grid of 64; small sizes keep a margin of whole pixels.
            p.scale(size / 64.0, size / 64.0);
            // The gradient runs top to bottom over the rounded square, from a lightened accent to
            // the pressed accent.
            QLinearGradient fill(0, 4, 0, 60);
            fill.setColorAt(0, palette["accent"].lighter(115));
            fill.setColorAt(1, palette["accentpressed"]);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawRoundedRect(QRectF(4, 4, 56, 56), 13, 13);
            // A film strip's holes along the top and bottom edges.
            p.setBrush(QColor(255, 255, 255, 90));
            for (int hole = 0; hole < 5; ++hole) {
                // Five holes at x 11, 20.5, 30, 39.5 and 49 units, with the top and bottom rows
                // mirrored about the centre line at 32.
                p.drawRoundedRect(QRectF(11 + hole * 9.5, 9, 5, 4), 1, 1);
                p.drawRoundedRect(QRectF(11 + hole * 9.5, 51, 5, 4), 1, 1);
            }
            // The play glyph's 34-unit box, from 15 to 49, is centred on 32.
            drawGlyph(p, "play", QRectF(15, 15, 34, 34), palette["card"]);
        });
    }
}

void writeNamePictures(const PictureWriter& writer, const QHash<QString, QColor>& palette)
{
    writer.write(QStringLiteral("images/skin/logo.png"), {22, 22}, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette["accent"]);
        p.drawRoundedRect(QRectF(0, 0, 22, 22), 5, 5);
        // The same play glyph on a 22-pixel accent square, 2 pixels in from each edge.
        drawGlyph(p, "play", QRectF(2, 2, 18, 18), palette["card"]);
    });
    // The arrow of the drop-down lists.
    writer.write(QStringLiteral("images/skin/arrow.png"), {12, 12}, [&](QPainter& p) {
        p.setPen(QPen(palette["muted"], 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The style sheet shows this picture at 12 by 12 pixels as the combo box arrow.
        p.drawPolyline(QPolygonF({QPointF(2.5, 4.5), QPointF(6, 8), QPointF(9.5, 4.5)}));
    });
    // Named after the executable: a renamed program shows no name picture.
    writer.write(QStringLiteral("images/main/VideoConverter.bmp"), {180, 28}, [&](QPainter& p) {
        p.setFont(pictureFont(14, true));
        p.setPen(palette["titletext"]);
        // The text is left-aligned and vertically centred in the 180 by 28 picture in the title
        // text colour; the title colour goes to the writer as a further argument.
        p.drawText(QRectF(0, 0, 180, 28), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Video Converter"));
    }, palette["title"]);
}
