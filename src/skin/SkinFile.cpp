/*
 * Reads skin text line by line into a SkinDocument. Each line is trimmed and split into words,
 * then dispatched on its first word to a handler that checks it and either adds a colour, opens or
 * closes a form, or appends an object to the open form. The palette grows as lines are read, so a
 * colour name can be used only after its colour line. Every fault goes through fail, which throws
 * AppError naming the file and a line, so parsing stops at the first fault.
 */
#include "skin/SkinFile.h"

#include "platform/AppError.h"
#include "platform/FixedTexts.h"

#include <QFile>

#include <optional>

namespace {

class Parser {
public:
    // Splitting on '\n' alone leaves a '\r' at Windows line ends; the trim in run removes it.
    Parser(const QByteArray& text, QString fileName) : m_lines(text.split('\n')), m_file(std::move(fileName)) {}

    SkinDocument run()
    {
        // m_line is 1-based and is the line that fail reports by default. After the loop it is one
        // past the end, so the checks below pass their line explicitly.
        for (m_line = 1; m_line <= m_lines.size(); ++m_line) {
            const QString line = QString::fromUtf8(m_lines[m_line - 1]).trimmed();
            // Only a '#' at the start of a trimmed line makes a comment, so a #rrggbb value later
            // in a line is kept.
            if (line.startsWith('#'))
                continue;
            const QStringList words = tokenize(line);
            if (words.isEmpty())
                continue;
            const QString& keyword = words[0];
            if (keyword == "colour")
                colour(words);
            else if (keyword == "form")
                form(words);
            else if (keyword == "object")
                object(words);
            else if (keyword == "end")
                end(words);
            else
                fail(QStringLiteral("unknown keyword \"%1\"").arg(keyword));
        }
        // A form still open at the end is reported at its own form line, not at the end of the
        // file.
        if (m_form)
            fail(QStringLiteral("form \"%1\" has no end").arg(m_form->name), m_formLine);
        if (m_document.forms.isEmpty())
            fail(QStringLiteral("no form"), int(m_lines.size()));
        return m_document;
    }

private:
    // A line of 0 means the line being parsed.
    [[noreturn]] void fail(const QString& problem, int line = 0) const
    {
        throw AppError(QStringLiteral("Skin file %1, line %2: %3").arg(m_file).arg(line ? line : m_line).arg(problem));
    }

    // Splits on whitespace outside double quotes and drops the quotes themselves. A quote can sit
    // mid-word, so text="Save as" gives the single word text=Save as. A quote alone starts a word,
    // so "" gives an empty word.
    QStringList tokenize(const QString& line) const
    {
        QStringList words;
        QString word;
        bool quoted = false;
        bool inWord = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == '"') {
                quoted = !quoted;
                inWord = true;
                continue;
            }
            if (!quoted && c.isSpace()) {
                if (inWord)
                    words.append(word);
                word.clear();
                inWord = false;
                continue;
            }
            word += c;
            inWord = true;
        }
        if (quoted)
            fail(QStringLiteral("unclosed quote"));
        if (inWord)
            words.append(word);
        return words;
    }

    // Only decimal whole numbers pass; "12px" or "1.5" fail.
    int number(const QString& text) const
    {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok)
            fail(QStringLiteral("\"%1\" is not a whole number").arg(text));
        return value;
    }

    // Palette names are looked up first, so a name shadows a hex value of the same spelling. A
    // name defined by a later colour line is not known yet at this point.
    QColor colourValue(const QString& text) const
    {
        if (m_document.palette.contains(text))
            return m_document.palette.value(text);
        if (text.startsWith('#') && (text.size() == 7 || text.size() == 9)) {
            // #rrggbbaa: Qt reads eight digits as #aarrggbb, so move the alpha.
            const QString argb = text.size() == 9 ? '#' + text.mid(7, 2) + text.mid(1, 6) : text;
            // For example, #11223344 becomes #44112233 before Qt reads it.
            const QColor colour = QColor::fromString(argb);
            if (colour.isValid())
                return colour;
        }
        fail(QStringLiteral("\"%1\" is no colour of the palette and no #rrggbb value").arg(text));
    }

    void colour(const QStringList& words)
    {
        if (words.size() != 3)
            fail(QStringLiteral("a colour line is: colour NAME #rrggbb"));
        // A repeated name overwrites the colour, but values already resolved from the old colour
        // stay as they were.
        m_document.palette.insert(words[1], colourValue(words[2]));
    }

    void form(const QStringList& words)
    {
        // Forms cannot nest. This also keeps m_form, a pointer into forms, valid, because no form
        // is appended while one is open.
        if (m_form)
            fail(QStringLiteral("form \"%1\" has no end before the next form").arg(m_form->name));
        if (words.size() < 4)
            fail(QStringLiteral("a form line is: form NAME WIDTH HEIGHT [fill=COLOUR]"));
        if (m_document.form(words[1]))
            fail(QStringLiteral("form \"%1\" appears twice").arg(words[1]));
        SkinFormLayout layout;
        layout.name = words[1];
        layout.size = QSize(number(words[2]), number(words[3]));
        // A later fill setting overrides an earlier one.
        for (const QString& setting : words.mid(4)) {
            const auto [key, value] = split(setting);
            if (key != "fill")
                fail(QStringLiteral("unknown key \"%1\" for a form").arg(key));
            layout.fill = colourValue(value);
        }
        m_document.forms.append(layout);
        m_form = &m_document.forms.last();
        // Kept so that an unclosed form is reported where it began.
        m_formLine = m_line;
    }

    void end(const QStringList& words)
    {
        if (words.size() != 1 || !m_form)
            fail(QStringLiteral("\"end\" without a form"));
        m_form = nullptr;
    }

    std::pair<QString, QString> split(const QString& setting) const
    {
        const qsizetype eq = setting.indexOf('=');
        // eq is -1 when there is no '=' and 0 for an empty key such as "=x"; both fail.
        if (eq <= 0)
            fail(QStringLiteral("\"%1\" is not key=value").arg(setting));
        return {setting.left(eq), setting.mid(eq + 1)};
    }

    SkinKind kind(const QString& text) const
    {
        // Built once, on the first call, and shared by every parser after that.
        static const QHash<QString, SkinKind> kinds = {
            {"panel", SkinKind::Panel}, {"picture", SkinKind::Picture},     {"text", SkinKind::Text},
            {"button", SkinKind::Button}, {"menu", SkinKind::Menu},         {"bar", SkinKind::Bar},
            {"scrollbar", SkinKind::ScrollBar}, {"frame", SkinKind::Frame},
        };
        if (!kinds.contains(text))
            fail(QStringLiteral("unknown object kind \"%1\"").arg(text));
        return kinds.value(text);
    }

    void object(const QStringList& words)
    {
        if (!m_form)
            fail(QStringLiteral("an object outside a form"));
        if (words.size() < 7)
            fail(QStringLiteral("an object line is: object NAME KIND LEFT TOP WIDTH HEIGHT [key=value ...]"));
        SkinObjectLayout layout;
        layout.name = words[1];
        // Names need to be unique only within one form; the same name may appear in other forms.
        for (const SkinObjectLayout& other : m_form->objects) {
            if (other.name == layout.name)
                fail(QStringLiteral("object \"%1\" appears twice in form \"%2\"").arg(layout.name, m_form->name));
        }
        layout.kind = kind(words[2]);
        layout.rect = QRect(number(words[3]), number(words[4]), number(words[5]), number(words[6]));
        // Settings apply in order, so a repeated key keeps its last value.
        for (const QString& setting : words.mid(7))
            apply(layout, setting);
        // Checked after all settings, so picture= may come anywhere on the line.
        if (layout.kind == SkinKind::Picture && layout.style.picture.isEmpty())
            fail(QStringLiteral("picture object \"%1\" names no picture").arg(layout.name));
        m_form->objects.append(layout);
    }

    void apply(SkinObjectLayout& layout, const QString& setting) const
    {
        // The key picks one field. Colours go through colourValue and numbers through number, and
        // bold, on and focus count any non-zero number as true.
        const auto [key, value] = split(setting);
        SkinStyle& style = layout.style;
        // The skin's words are the program's: they show in the user's language.
        if (key == "text")
            layout.text = translated(value);
        else if (key == "colour")
            style.colour = colourValue(value);
        else if (key == "fill")
            style.fill = colourValue(value);
        else if (key == "hover")
            style.hover = colourValue(value);
        else if (key == "pressed")
            style.pressed = colourValue(value);
        else if (key == "border")
            style.border = colourValue(value);
        else if (key == "radius")
            style.radius = number(value);
        else if (key == "font")
            style.fontSize = number(value);
        else if (key == "bold")
            style.bold = number(value) != 0;
        else if (key == "on")
            layout.on = number(value) != 0;
        else if (key == "glyph")
            style.glyph = value;
        else if (key == "picture")
            style.picture = value;
        else if (key == "align")
            style.align = alignment(value);
        else if (key == "action")
            layout.action = action(value);
        else if (key == "focus")
            style.takesFocus = number(value) != 0;
        else if (key == "follow")
            style.follow = follow(value);
        else
            fail(QStringLiteral("unknown key \"%1\" for object \"%2\"").arg(key, layout.name));
    }

    Qt::Alignment alignment(const QString& value) const
    {
        // left and right also centre vertically; center centres both ways.
        if (value == "left")
            return Qt::AlignLeft | Qt::AlignVCenter;
        if (value == "center")
            return Qt::AlignCenter;
        if (value == "right")
            return Qt::AlignRight | Qt::AlignVCenter;
        fail(QStringLiteral("align is left, center or right, not \"%1\"").arg(value));
    }

    SkinFollow follow(const QString& value) const
    {
        SkinFollow follow;
        // right, bottom, width and height set 2, while centre and middle set 1. Both kinds write
        // the same fields, so "right,centre" leaves moveX at 1: the last entry for an axis wins.
        for (const QString& edge : value.split(',')) {
            if (edge == "right")
                follow.moveX = 2;
            else if (edge == "bottom")
                follow.moveY = 2;
            else if (edge == "width")
                follow.growX = 2;
            else if (edge == "height")
                follow.growY = 2;
            else if (edge == "centre")
                follow.moveX = 1;
            else if (edge == "middle")
                follow.moveY = 1;
            else
                fail(QStringLiteral("follow is a list of right, bottom, width, height, centre and middle, not \"%1\"")
                         .arg(edge));
        }
        return follow;
    }

    SkinAction action(const QString& value) const
    {
        if (value == "minimize")
            return SkinAction::Minimize;
        if (value == "maximize")
            return SkinAction::Maximize;
        if (value == "close")
            return SkinAction::Close;
        if (value == "drag")
            return SkinAction::Drag;
        fail(QStringLiteral("action is minimize, maximize, close or drag, not \"%1\"").arg(value));
    }

    QList<QByteArray> m_lines;
    QString m_file;
    int m_line = 0;
    SkinDocument m_document;
    // The form being filled, or null between forms. It points into m_document.forms.
    SkinFormLayout* m_form = nullptr;
    int m_formLine = 0;
};

} // namespace

const SkinFormLayout* SkinDocument::form(const QString& name) const
{
    // A linear search that returns the first form of that name.
    for (const SkinFormLayout& layout : forms) {
        if (layout.name == name)
            return &layout;
    }
    return nullptr;
}

SkinDocument parseSkin(const QByteArray& text, const QString& fileName)
{
    return Parser(text, fileName).run();
}

SkinDocument loadSkinFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read skin file %1: %2").arg(path, file.errorString()));
    // Reads the whole file at once. The path serves as the file name in fault messages.
    return parseSkin(file.readAll(), path);
}
