/*
 * Builds and drives the profile chooser: a column of category pictures, one frame of row pictures
 * for each page layout in the catalogue, and paging links between the two video pages and the two
 * audio pages. The constructor creates every widget and leaves them hidden, and loadPictures then
 * fills them from files under the program directory. Pointer and focus signals from each picture
 * pass through guarded lambdas into categoryEntered, rowEntered and rowClicked. These swap normal
 * and highlighted pictures and track the current row and category in m_highlightedRow and
 * m_category. open() either shows one edition page chosen from the executable name, or the
 * category column with the page that holds the selected profile.
 */
#include "profiles/ProfileChooser.h"

#include "platform/Guarded.h"
#include "profiles/ProfileCatalogue.h"
#include "skin/PictureBox.h"
#include "skin/Pictures.h"
#include "skin/SkinObject.h"

#include <QApplication>
#include <QFrame>
#include <QWidget>

namespace {

// Window positions of the category column's top-left corner and of the main pages' top-left
// corner; sub-pages sit SubPageOffset to the right of PageAt.
constexpr QPoint ColumnAt{94, 90};
constexpr QPoint PageAt{247, 90};
constexpr int ColumnWidth = 153;
constexpr int FootHeight = 31;
// The y positions given, in order, to the rows of an edition page: the first row goes to -1 and
// each later one sits 48 lower; rows past the seventh keep their place.
constexpr int EditionTops[] = {-1, 52, 100, 148, 196, 244, 292};

// Executables named after a device or format show only that page.
struct Edition {
    // Lowercase pieces looked for in the lowercased executable name.
    QStringList words;
    // Panel name looked up in m_pages; open() copes with a name that finds no page.
    const char* page;
    int firstRow; // rows moved to the edition's tops; 0 keeps the page as it is
    // Inclusive, so 27 to 33 gives seven rows, one for each entry of EditionTops.
    int lastRow;
};

const QList<Edition>& editions()
{
    // The first entry with a matching word wins, so the order matters: a name holding both "psp"
    // and "mp4" gets pl_psp.
    static const QList<Edition> list = {
        {{"ipod"}, "pl_ipod", 27, 33},
        {{"psp"}, "pl_psp", 53, 59},
        {{"iphone"}, "pl_iphone", 34, 40},
        {{"3gp"}, "pl_phone", 68, 74},
        {{"gphone"}, "pl_gphone", 41, 45},
        {{"mp3", "audio"}, "pl_audio1", 15, 21},
        {{"avi"}, "pl_avi", 0, 0},
        {{"mpeg"}, "pl_mpeg", 0, 0},
        {{"mp4"}, "pl_mp4", 0, 0},
        {{"mkv"}, "pl_mkv", 0, 0},
        {{"wmv", "rm", "flv"}, "", 0, 0},
    };
    return list;
}

// Returns a pointer into the static list, which stays valid for the rest of the run, or null when
// no word matches.
const Edition* editionFor(const QString& exeFileName)
{
    const QString name = exeFileName.toLower();
    for (const Edition& edition : editions()) {
        for (const QString& word : edition.words) {
            if (name.contains(word))
                return &edition;
        }
    }
    return nullptr;
}

// Inclusive of both ends; first greater than last gives an empty list.
QList<int> rowsFromTo(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

} // namespace

// Zero when the row is on no page or its page is not a sub-page.
int ProfileChooser::openerOfRow(int row)
{
    const ProfilePage* page = pageOfRow(row);
    return page ? openerOfSubPage(page->panel) : 0;
}

ProfileChooser::ProfileChooser(QWidget* window, QString programDir, QString exeFileName, QWidget* previewPanel,
                               Hooks hooks)
    : QObject(window),
      m_window(window),
      m_programDir(std::move(programDir)),
      m_exeFileName(std::move(exeFileName)),
      m_play(previewPanel),
      m_hooks(std::move(hooks))
{
    // pageFrame backs the highlight frame: it is moved onto the open page's rectangle and its
    // picture fills all of it.
    pageFrame = new QWidget(window);
    pageFrame->setObjectName(QStringLiteral("pl_back"));
    pageFrame->resize(311, PageHeight);
    pageFramePicture = new PictureBox(QStringLiteral("Image13"), pageFrame);
    pageFramePicture->resize(pageFrame->size());
    // The frame's picture answers the pointer like the filler at the foot of
    // the AVI sub-page.
    connect(pageFramePicture, &PictureBox::mouseMoved, this, guarded([this] { rowEntered(109); }));
    // Column and pages must exist before close(), because holdsFocus walks both; at this point
    // m_focusReturn is still null, so close() only hides.
    createCategoryColumn();
    createPages();
    close();
}

void ProfileChooser::createCategoryColumn()
{
    categoryColumn = new QWidget(m_window);
    categoryColumn->setObjectName(QStringLiteral("pl_main"));
    categoryColumn->setGeometry(QRect(ColumnAt, QSize(ColumnWidth, PageHeight)));
    // Each picture starts where the previous one ended, so the column stacks the categories by
    // their heights and the foot goes under the last one.
    int top = 0;
    for (const ProfileCategory& category : profileCategories()) {
        auto* picture = new PictureBox(category.image, categoryColumn);
        picture->setGeometry(0, top, ColumnWidth, category.height);
        picture->setCursor(Qt::PointingHandCursor);
        picture->setFocusPolicy(Qt::TabFocus);
        top += category.height;
        // Copied so that each lambda keeps its own category number.
        const int number = category.number;
        connect(picture, &PictureBox::mouseMoved, this, guarded([this, number] { categoryEntered(number); }));
        connect(picture, &PictureBox::focused, this, guarded([this, number] { categoryEntered(number); }));
        // Makes this object the picture's event filter, so its key presses reach keyPressed.
        watchKeys(picture);
        // Keyed by category number; keyPressed maps a picture back to its number through this
        // hash.
        m_categories.insert(number, picture);
    }
    categoryFoot = new PictureBox(QStringLiteral("Image3"), categoryColumn);
    categoryFoot->setGeometry(0, top, ColumnWidth, FootHeight);
}

// Puts a link picture in the page's link strip and stores its picture file in the dynamic property
// "picture", which loadPictures reads back.
PictureBox* ProfileChooser::link(const QString& name, QWidget* page, int left, int width, const QString& picture)
{
    auto* box = new PictureBox(name, page);
    box->setGeometry(left, LinkStripTop, width, LinkStripHeight);
    box->setProperty("picture", picture);
    return box;
}

void ProfileChooser::createPages()
{
    for (const ProfilePage& layout : profilePages()) {
        auto* page = new QFrame(m_window);
        page->setObjectName(layout.panel);
        // Sub-pages start SubPageOffset right of the main pages; placeSubPage later sets their
        // position relative to pl_video1.
        page->setGeometry(QRect(layout.subPage ? PageAt + QPoint(SubPageOffset, 0) : PageAt,
                                QSize(layout.width, PageHeight)));
        // Fills the page's background so that it covers what lies beneath.
        page->setAutoFillBackground(true);
        m_pages.insert(layout.panel, page);
        for (const int number : layout.rows) {
            auto* row = new PictureBox(QStringLiteral("btim_%1").arg(number), page);
            const RowPlace place = rowPlace(number);
            row->setGeometry(0, place.top, layout.width, place.height);
            // Only rows with a pointer role get focus and hover; reachableRows and appendPageOrder
            // use the focus policy to decide which rows the keyboard reaches.
            if (rowPointer(number) != RowPointer::None) {
                row->setFocusPolicy(Qt::TabFocus);
                connect(row, &PictureBox::mouseMoved, this, guarded([this, number] { rowEntered(number); }));
                connect(row, &PictureBox::focused, this, guarded([this, number] { rowEntered(number); }));
                watchKeys(row);
            }
            // The row's picture may cut a long name short.
            if (hasName(number))
                row->setToolTip(catalogueName(number));
            // rowClicked checks answersClick again, so a row without this connection never selects
            // a profile.
            if (answersClick(number)) {
                row->setCursor(Qt::PointingHandCursor);
                connect(row, &PictureBox::clicked, this, guarded([this, number] { rowClicked(number); }));
            }
            m_rows.insert(number, row);
        }
    }
    // Paths are relative to "sub/"; loadPictures adds that prefix.
    const auto strip = QStringLiteral("links/strip.bmp");
    const auto next = QStringLiteral("links/next.bmp");
    const auto back = QStringLiteral("links/back.bmp");
    videoLinkStrip = link(QStringLiteral("btim_next"), page("pl_video1"), 0, 240, strip);
    nextVideoPageLink = link(QStringLiteral("Image94"), page("pl_video1"), 239, 71, next);
    videoBackStrip = link(QStringLiteral("btim_pre"), page("pl_video2"), 0, 240, strip);
    previousVideoPageLink = link(QStringLiteral("Image93"), page("pl_video2"), 239, 71, back);
    audioLinkStrip = link(QStringLiteral("Image1"), page("pl_audio1"), 0, 240, strip);
    nextAudioPageLink = link(QStringLiteral("Image2"), page("pl_audio1"), 239, 71, next);
    audioBackStrip = link(QStringLiteral("Image4"), page("pl_audio2"), 0, 240, strip);
    previousAudioPageLink = link(QStringLiteral("Image5"), page("pl_audio2"), 239, 71, back);
    // Only these four links take clicks and focus; the strips under them are pictures only.
    for (PictureBox* pageLink : {nextVideoPageLink, previousVideoPageLink, nextAudioPageLink, previousAudioPageLink}) {
        pageLink->setCursor(Qt::PointingHandCursor);
        pageLink->setFocusPolicy(Qt::TabFocus);
    }
    connect(nextVideoPageLink, &PictureBox::clicked, this, guarded([this] { nextVideoPageClicked(); }));
    connect(previousVideoPageLink, &PictureBox::clicked, this, guarded([this] { previousVideoPageClicked(); }));
    connect(nextAudioPageLink, &PictureBox::clicked, this, guarded([this] { nextAudioPageClicked(); }));
    connect(previousAudioPageLink, &PictureBox::clicked, this, guarded([this] { previousAudioPageClicked(); }));
}

QString ProfileChooser::picturePath(const QString& relative) const
{
    // The :: reaches the free function, which the member's own name would otherwise hide inside
    // this class.
    return ::picturePath(m_programDir, relative);
}

// Row 27 highlighted loads "sub/move/27.bmp", and unhighlighted loads "sub/general/27.bmp"; a
// number that has no row loads nothing.
void ProfileChooser::loadRowPicture(int row, bool highlighted)
{
    if (PictureBox* box = m_rows.value(row))
        box->loadPicture(picturePath(QStringLiteral("sub/%1/%2.bmp").arg(highlighted ? "move" : "general").arg(row)));
}

// Builds "main/move/" or "main/general/" plus the category's pictureName.
void ProfileChooser::loadCategoryPicture(int category, bool highlighted)
{
    for (const ProfileCategory& layout : profileCategories()) {
        if (layout.number == category)
            m_categories.value(category)->loadPicture(
                picturePath(QStringLiteral("main/%1/").arg(highlighted ? "move" : "general") + layout.pictureName));
    }
}

void ProfileChooser::loadPictures()
{
    // Tries every number in the range; loadRowPicture skips numbers that have no row.
    for (int row = FirstSlot; row <= LastRow; ++row)
        loadRowPicture(row, false);
    for (const ProfileCategory& category : profileCategories())
        loadCategoryPicture(category.number, false);
    for (PictureBox* box : {videoLinkStrip, nextVideoPageLink, videoBackStrip, previousVideoPageLink, audioLinkStrip, nextAudioPageLink, audioBackStrip, previousAudioPageLink})
        box->loadPicture(picturePath(QStringLiteral("sub/") + box->property("picture").toString()));
    categoryFoot->loadPicture(picturePath(QStringLiteral("main/foot.bmp")));
    pageFramePicture->loadPicture(picturePath(QStringLiteral("sub/frame.bmp")));
}

// Records the row and draws it highlighted, without restoring any row highlighted before it.
void ProfileChooser::showSelectedRow(int row)
{
    m_highlightedRow = row;
    loadRowPicture(row, true);
}

// Counts as open when the column or any page shows; edition pages show without the column.
bool ProfileChooser::isOpen() const
{
    if (categoryColumn->isVisible())
        return true;
    for (const QFrame* page : m_pages) {
        if (page->isVisible())
            return true;
    }
    return false;
}

void ProfileChooser::showHighlightFrame(const QRect& rect)
{
    // m_di stays null until setHighlightFrame; until then only pageFrame moves.
    if (m_di) {
        m_di->setOn(true);
        m_di->setRect(rect);
        m_di->redraw();
    }
    pageFrame->move(rect.topLeft());
    pageFrame->show();
}

void ProfileChooser::hideHighlightFrame()
{
    if (m_di)
        m_di->setOn(false);
    pageFrame->hide();
}

void ProfileChooser::close()
{
    // The focus leaves first: hidden one by one, the pictures holding it
    // would pass it on among themselves, opening sub-pages on the way.
    if (m_focusReturn && holdsFocus())
        m_focusReturn->setFocus(Qt::OtherFocusReason);
    hideHighlightFrame();
    categoryColumn->hide();
    for (QFrame* page : m_pages)
        page->hide();
}

// True when the focused widget sits inside the column or inside any page, sub-pages included.
bool ProfileChooser::holdsFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (categoryColumn->isAncestorOf(focus))
        return true;
    for (const QFrame* page : m_pages) {
        if (page->isAncestorOf(focus))
            return true;
    }
    return false;
}

// Appends, depth first, each focusable row of the panel, the rows of any sub-page that row opens
// right after it, and then the page's own paging links.
void ProfileChooser::appendPageOrder(QList<QWidget*>& order, const QString& panel) const
{
    const ProfilePage* layout = nullptr;
    for (const ProfilePage& candidate : profilePages()) {
        if (candidate.panel == panel)
            layout = &candidate;
    }
    if (!layout)
        return;
    for (const int number : layout->rows) {
        if (PictureBox* row = m_rows.value(number); row && row->focusPolicy() != Qt::NoFocus)
            order.append(row);
        for (const ProfilePage& subPage : profilePages()) {
            if (openerOfSubPage(subPage.panel) == number)
                appendPageOrder(order, subPage.panel);
        }
    }
    for (PictureBox* pageLink : {nextVideoPageLink, previousVideoPageLink, nextAudioPageLink, previousAudioPageLink}) {
        if (pageLink->parentWidget() == page(panel))
            order.append(pageLink);
    }
}

// Sub-pages are skipped at this level because appendPageOrder already adds them after their
// opener, so each one appears once.
QList<QWidget*> ProfileChooser::keyboardOrder() const
{
    QList<QWidget*> order;
    for (const ProfileCategory& category : profileCategories()) {
        order.append(m_categories.value(category.number));
        for (const QString& panel : category.pages) {
            if (!openerOfSubPage(panel))
                appendPageOrder(order, panel);
        }
    }
    return order;
}

// Case-insensitive only for lowercase words, since only the name is lowered.
bool ProfileChooser::exeNameHas(const char* word) const
{
    return m_exeFileName.toLower().contains(QLatin1String(word));
}

// Gives 88 in place of usual when the executable name holds the word.
int ProfileChooser::editionLeft(int usual) const
{
    return exeNameHas("qolva") ? 88 : usual;
}

// Keeps the page's y, gives it a one-pixel plain box, and moves the rows, keeping their x, onto
// EditionTops in the order given; for example, rows 15 to 21 on pl_audio1 go to y -1 up to 292.
void ProfileChooser::layOutEdition(QFrame* target, const QList<int>& rows, int left)
{
    target->move(left, target->y());
    target->setFrameStyle(QFrame::Box | QFrame::Plain);
    target->setLineWidth(1);
    for (qsizetype i = 0; i < rows.size() && i < qsizetype(std::size(EditionTops)); ++i) {
        if (PictureBox* row = m_rows.value(rows[i]))
            row->move(row->x(), EditionTops[i]);
    }
}

void ProfileChooser::open()
{
    // While converting, the hook is told and nothing is shown.
    if (m_hooks.converting()) {
        m_hooks.refuseWhileConverting();
        return;
    }
    if (!m_hooks.playing() && exeNameHas("qolva"))
        m_play->hide();

    // Edition path: the layout is applied before close(), because close() only hides and moves
    // nothing; the category column stays hidden.
    if (const Edition* edition = editionFor(m_exeFileName)) {
        QFrame* target = page(QString::fromLatin1(edition->page));
        // firstRow 0 keeps the rows where they are, and only the page's left edge moves.
        if (target && edition->firstRow)
            layOutEdition(target, rowsFromTo(edition->firstRow, edition->lastRow), editionLeft(94));
        close();
        if (target) {
            if (!edition->firstRow)
                target->move(editionLeft(94), target->y());
            target->show();
            target->raise();
        }
        takeFocus();
        return;
    }

    // leaveCategory hides the last category's pages and every sub-page; with m_category at -1 it
    // matches no category and only resets the frame and sub-pages.
    showHighlightFrame(page("pl_video2")->geometry());
    leaveCategory(m_category);
    categoryColumn->show();
    categoryColumn->raise();
    const int loaded = m_hooks.selectedProfile();
    const ProfilePage* holding = pageOfRow(loaded);
    // Prefers the category of the selected slot, then the last category, then 1.
    const int category = holding ? categoryOfRow(loaded) : (m_category >= 1 ? m_category : 1);
    // The parent page pl_video1 is shown first, because placeSubPage positions the sub-page from
    // pl_video1's position.
    if (holding && holding->subPage) {
        page("pl_video1")->show();
        page("pl_video1")->raise();
        placeSubPage(page(holding->panel));
    } else if (holding) {
        page(holding->panel)->show();
        page(holding->panel)->raise();
    } else {
        showCategoryPages(category);
    }
    loadCategoryPicture(category, true);
    // Recording the category makes a later hover over the same category return early in
    // categoryEntered.
    m_category = category;
    takeFocus();
}

// The keyboard goes on where the chooser opens: on the selected profile's
// row, else on the first row shown.
void ProfileChooser::takeFocus()
{
    // A highlighted row hidden with its page falls back to the first row shown.
    const PictureBox* selected = m_rows.value(m_highlightedRow);
    focusRow(selected && selected->isVisible() ? m_highlightedRow : firstShownRow());
}

void ProfileChooser::showCategoryPages(int category)
{
    QString panel;
    // Categories 1 and 2 reopen whichever of their two pages was last shown; every other category
    // opens its first page.
    if (category == 1)
        panel = m_videoPanelFirst ? "pl_video1" : "pl_video2";
    else if (category == 2)
        panel = m_audioPanelFirst ? "pl_audio1" : "pl_audio2";
    else {
        for (const ProfileCategory& layout : profileCategories()) {
            if (layout.number == category)
                panel = layout.pages.first();
        }
    }
    if (QFrame* target = page(panel)) {
        target->show();
        target->raise();
    }
}

// Unhighlights the category and hides its pages; a number that no layout has only resets the frame
// and hides the sub-pages.
void ProfileChooser::leaveCategory(int category)
{
    for (const ProfileCategory& layout : profileCategories()) {
        if (layout.number != category)
            continue;
        loadCategoryPicture(category, false);
        for (const QString& panel : layout.pages)
            page(panel)->hide();
    }
    showHighlightFrame(page("pl_video2")->geometry());
    for (const ProfilePage& layout : profilePages()) {
        if (layout.subPage)
            page(layout.panel)->hide();
    }
}

void ProfileChooser::categoryEntered(int category)
{
    // Repeated hovers over the open category reload nothing.
    if (m_category == category)
        return;
    leaveCategory(m_category);
    loadCategoryPicture(category, true);
    m_category = category;
    showCategoryPages(category);
}

void ProfileChooser::placeSubPage(QFrame* subPage)
{
    const QFrame* first = page("pl_video1");
    // Placed relative to pl_video1's current position, so the sub-page follows wherever that page
    // stands.
    subPage->move(first->x() + SubPageOffset, first->y());
    subPage->show();
    subPage->raise();
}

void ProfileChooser::foldSubPageRows()
{
    // A highlighted row on a sub-page is replaced by its opener, so the next restoreRow hides that
    // sub-page; for example, a row on the sub-page of opener 3 becomes 3.
    if (const int opener = openerOfRow(m_highlightedRow))
        m_highlightedRow = opener;
}

void ProfileChooser::restoreRow(int row)
{
    // Rows 2 to 5 count as openers here: with the column shown, the frame goes to pl_mpeg's
    // rectangle, and their sub-pages are hidden.
    const bool opener = row >= 2 && row <= 5;
    if (categoryColumn->isVisible())
        showHighlightFrame(page(opener ? "pl_mpeg" : "pl_video2")->geometry());
    if (opener) {
        for (const ProfilePage& layout : profilePages()) {
            if (openerOfSubPage(layout.panel) == row)
                page(layout.panel)->hide();
        }
    }
    // Numbers outside FirstSlot to LastRow load no picture.
    if (row >= FirstSlot && row <= LastRow)
        loadRowPicture(row, false);
}

void ProfileChooser::rowEntered(int row)
{
    // Repeated hovers over the highlighted row are ignored.
    if (m_highlightedRow == row)
        return;
    switch (rowPointer(row)) {
    case RowPointer::None:
        return;
    case RowPointer::Plain:
        restoreRow(m_highlightedRow);
        break;
    case RowPointer::FirstVideoPage:
        foldSubPageRows();
        restoreRow(m_highlightedRow);
        showHighlightFrame(page("pl_video2")->geometry());
        break;
    // Opens this opener's sub-page and restores the previous row; the opener keeps its highlight
    // and m_play is shown.
    case RowPointer::PageOpener:
        foldSubPageRows();
        for (const ProfilePage& layout : profilePages()) {
            if (openerOfSubPage(layout.panel) == row)
                placeSubPage(page(layout.panel));
        }
        restoreRow(m_highlightedRow);
        loadRowPicture(row, true);
        m_highlightedRow = row;
        m_play->show();
        return;
    // Moving from an opener onto its own sub-page retargets the highlight to that sub-page's first
    // row, so restoreRow unhighlights that row instead of hiding the sub-page; the opener's
    // picture stays highlighted.
    case RowPointer::SubPageRow:
        if (const int opener = openerOfRow(row); opener && m_highlightedRow == opener)
            m_highlightedRow = pageOfRow(row)->rows.first();
        restoreRow(m_highlightedRow);
        break;
    }
    loadRowPicture(row, true);
    m_highlightedRow = row;
}

void ProfileChooser::rowClicked(int row)
{
    if (!answersClick(row))
        return;
    // The chooser is hidden before the selectProfile hook runs.
    close();
    m_hooks.selectProfile(row);
}

void ProfileChooser::nextVideoPageClicked()
{
    page("pl_video1")->hide();
    page("pl_video2")->show();
    // The flag makes showCategoryPages and the saved settings reopen this same page.
    m_videoPanelFirst = false;
}

void ProfileChooser::previousVideoPageClicked()
{
    page("pl_video2")->hide();
    page("pl_video1")->show();
    m_videoPanelFirst = true;
}

void ProfileChooser::nextAudioPageClicked()
{
    const Edition* edition = editionFor(m_exeFileName);
    // An edition on pl_audio1 lays out pl_audio2's rows 22 to 26, hides everything and shows only
    // pl_audio2; the flag stays unchanged.
    if (edition && QLatin1String(edition->page) == QLatin1String("pl_audio1")) {
        layOutEdition(page("pl_audio2"), rowsFromTo(22, 26), editionLeft(53));
        close();
        page("pl_audio2")->show();
        page("pl_audio2")->raise();
        return;
    }
    page("pl_audio1")->hide();
    page("pl_audio2")->show();
    m_audioPanelFirst = false;
}

void ProfileChooser::previousAudioPageClicked()
{
    const Edition* edition = editionFor(m_exeFileName);
    if (edition && QLatin1String(edition->page) == QLatin1String("pl_audio1")) {
        // The reverse of the edition branch in nextAudioPageClicked: rows 15 to 21 are laid out
        // again and only pl_audio1 is shown.
        layOutEdition(page("pl_audio1"), rowsFromTo(15, 21), editionLeft(53));
        close();
        page("pl_audio1")->show();
        page("pl_audio1")->raise();
        return;
    }
    page("pl_audio2")->hide();
    page("pl_audio1")->show();
    m_audioPanelFirst = true;
}

// Sets state only; the widgets change on the next open() or category hover.
void ProfileChooser::restore(int category, bool videoPanelFirst, bool audioPanelFirst)
{
    m_category = category;
    m_videoPanelFirst = videoPanelFirst;
    m_audioPanelFirst = audioPanelFirst;
}
