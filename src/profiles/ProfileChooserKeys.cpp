// The chooser by keyboard: the arrows walk the rows, the pages and the
// categories, the page keys turn pages, and typing finds a profile by the
// start of its name.

#include "profiles/ProfileChooser.h"

#include "platform/Guarded.h"
#include "profiles/ProfileCatalogue.h"
#include "skin/PictureBox.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>

namespace {

// The two pages a category turns between, first and second.
struct PagePair {
    const char* first;
    const char* second;
};
constexpr PagePair TurningPages[] = {{"pl_video1", "pl_video2"}, {"pl_audio1", "pl_audio2"}};

} // namespace

void ProfileChooser::watchKeys(PictureBox* picture)
{
    picture->installEventFilter(this);
}

bool ProfileChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    bool handled = false;
    runGuarded([&] { handled = keyPressed(watched, *static_cast<QKeyEvent*>(event)); });
    return handled;
}

bool ProfileChooser::keyPressed(QObject* watched, const QKeyEvent& key)
{
    auto* picture = static_cast<PictureBox*>(watched);
    const int row = m_rows.key(picture, 0);
    const int category = m_categories.key(picture, 0);
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = key.key() == Qt::Key_Down ? 1 : -1;
        return row ? stepRow(row, step) : stepCategory(category, step);
    }
    case Qt::Key_Left:
        if (const int opener = openerOfRow(row))
            focusRow(opener);
        else if (row && categoryColumn->isVisible())
            m_categories.value(m_category)->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Right:
        if (category)
            focusRow(m_rows.value(m_highlightedRow) && m_rows.value(m_highlightedRow)->isVisible() ? m_highlightedRow
                                                                                               : firstShownRow());
        else if (rowPointer(row) == RowPointer::PageOpener) {
            placeSubPage(page(subPageOf(row)));
            focusRow(reachableRows(subPageOf(row)).value(0));
        }
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (const QString shown = turnPage(key.key() == Qt::Key_PageDown ? 1 : -1); !shown.isEmpty())
            focusRow(reachableRows(shown).value(0));
        return true;
    default:
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        return findTyped(key.text());
    }
}

QList<int> ProfileChooser::reachableRows(const QString& panel) const
{
    QList<int> rows;
    for (const ProfilePage& layout : profilePages()) {
        if (layout.panel != panel)
            continue;
        for (const int number : layout.rows) {
            if (m_rows.value(number)->focusPolicy() != Qt::NoFocus)
                rows.append(number);
        }
    }
    return rows;
}

QString ProfileChooser::subPageOf(int opener) const
{
    for (const ProfilePage& layout : profilePages()) {
        if (openerOfSubPage(layout.panel) == opener && opener)
            return layout.panel;
    }
    return {};
}

// Past a page's last row the next page of its category follows, before its
// first the previous one.
bool ProfileChooser::stepRow(int row, int step)
{
    const QString panel = pageOfRow(row)->panel;
    const QList<int> rows = reachableRows(panel);
    const qsizetype next = rows.indexOf(row) + step;
    if (next >= 0 && next < rows.size()) {
        focusRow(rows[next]);
        return true;
    }
    if (openerOfSubPage(panel))
        return true;
    if (const QString shown = turnPage(step); !shown.isEmpty()) {
        const QList<int> turned = reachableRows(shown);
        focusRow(step > 0 ? turned.value(0) : turned.value(turned.size() - 1));
    }
    return true;
}

bool ProfileChooser::stepCategory(int category, int step)
{
    const QList<ProfileCategory>& categories = profileCategories();
    for (qsizetype i = 0; i < categories.size(); ++i) {
        if (categories[i].number == category && i + step >= 0 && i + step < categories.size())
            m_categories.value(categories[i + step].number)->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// Hidden with the focus, a row would pass it on along the Tab order,
// opening whatever category comes next: the focus waits on the open
// category (or where the chooser was opened) while pages change.
void ProfileChooser::parkFocus()
{
    if (categoryColumn->isVisible() && m_categories.contains(m_category))
        m_categories.value(m_category)->setFocus(Qt::OtherFocusReason);
    else if (m_focusReturn)
        m_focusReturn->setFocus(Qt::OtherFocusReason);
}

// Shows the other page of a category that has two; the page now shown, or
// none when there is no page that way.
QString ProfileChooser::turnPage(int step)
{
    for (const PagePair& pair : TurningPages) {
        const bool onFirst = page(pair.first)->isVisible();
        const bool onSecond = page(pair.second)->isVisible();
        if (step > 0 && onFirst) {
            parkFocus();
            if (pair.first == QLatin1String("pl_video1"))
                nextVideoPageClicked();
            else
                nextAudioPageClicked();
            return pair.second;
        }
        if (step < 0 && onSecond) {
            parkFocus();
            if (pair.first == QLatin1String("pl_video1"))
                previousVideoPageClicked();
            else
                previousAudioPageClicked();
            return pair.first;
        }
    }
    return {};
}

int ProfileChooser::firstShownRow() const
{
    for (const ProfilePage& layout : profilePages()) {
        if (!layout.subPage && page(layout.panel)->isVisible())
            return reachableRows(layout.panel).value(0);
    }
    return 0;
}

void ProfileChooser::focusRow(int row)
{
    if (PictureBox* box = m_rows.value(row); box && box->isVisible())
        box->setFocus(Qt::OtherFocusReason);
}

// Letters typed in quick succession make one name; after a pause they start
// a new search. A lone letter typed again goes on to the next name with it.
bool ProfileChooser::findTyped(const QString& text)
{
    const bool typing = m_lastTyped.isValid() && m_lastTyped.elapsed() <= QApplication::keyboardInputInterval();
    if (text.isEmpty() || !text.at(0).isPrint() || (text == QLatin1String(" ") && !typing))
        return false;
    m_typed = typing ? m_typed + text : text;
    QList<int> candidates;
    for (const ProfileCategory& category : profileCategories()) {
        for (const QString& panel : category.pages) {
            // A single-page edition offers only what it shows.
            if (!categoryColumn->isVisible() && !page(panel)->isVisible())
                continue;
            for (const int row : reachableRows(panel)) {
                if (answersClick(row))
                    candidates.append(row);
            }
        }
    }
    const qsizetype current = candidates.indexOf(m_highlightedRow);
    const qsizetype from = m_typed.size() == 1 ? current + 1 : std::max<qsizetype>(current, 0);
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const int row = candidates[(from + i) % candidates.size()];
        if (catalogueName(row).startsWith(m_typed, Qt::CaseInsensitive)) {
            revealRow(row);
            break;
        }
    }
    // The pause is counted from when the row is shown: opening its page may
    // take a while on a busy machine, and that is no pause of the typist's.
    m_lastTyped.start();
    return true;
}

// Opens the row's category and page (and sub-page) and gives it the focus.
void ProfileChooser::revealRow(int row)
{
    parkFocus();
    if (categoryColumn->isVisible())
        categoryEntered(categoryOfRow(row));
    const int opener = openerOfRow(row);
    const QString panel = pageOfRow(opener ? opener : row)->panel;
    if (!page(panel)->isVisible()) {
        for (const PagePair& pair : TurningPages) {
            if (panel == QLatin1String(pair.first) || panel == QLatin1String(pair.second))
                turnPage(panel == QLatin1String(pair.second) ? 1 : -1);
        }
    }
    if (opener && !page(subPageOf(opener))->isVisible())
        focusRow(opener);
    focusRow(row);
}
