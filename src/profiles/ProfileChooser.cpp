#include "profiles/ProfileChooser.h"

#include "platform/Guarded.h"
#include "profiles/ProfileCatalogue.h"
#include "skin/PictureBox.h"
#include "skin/SkinObject.h"

#include <QFrame>
#include <QWidget>

namespace {

constexpr QPoint ColumnAt{94, 90};
constexpr QPoint PageAt{247, 90};
constexpr int ColumnWidth = 153;
constexpr int FootHeight = 31;
constexpr int SubPageOffset = 170;
constexpr int EditionTops[] = {-1, 52, 100, 148, 196, 244, 292};

// Executables named after a device or format show only that page.
struct Edition {
    QStringList words;
    const char* page;
    int firstRow; // rows moved to the edition's tops; 0 keeps the page as it is
    int lastRow;
};

const QList<Edition>& editions()
{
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

QList<int> rowsFromTo(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

int openerOfRow(int row)
{
    const ProfilePage* page = pageOfRow(row);
    return page ? openerOfSubPage(page->panel) : 0;
}

} // namespace

ProfileChooser::ProfileChooser(QWidget* window, QString programDir, QString exeFileName, QWidget* previewPanel,
                               Hooks hooks)
    : QObject(window),
      m_window(window),
      m_programDir(std::move(programDir)),
      m_exeFileName(std::move(exeFileName)),
      m_play(previewPanel),
      m_hooks(std::move(hooks))
{
    pl_back = new QWidget(window);
    pl_back->setObjectName(QStringLiteral("pl_back"));
    pl_back->resize(311, PageHeight);
    Image13 = new PictureBox(QStringLiteral("Image13"), pl_back);
    Image13->resize(pl_back->size());
    // The frame's picture answers the pointer like the filler at the foot of
    // the AVI sub-page.
    connect(Image13, &PictureBox::mouseMoved, this, guarded([this] { rowEntered(109); }));
    createCategoryColumn();
    createPages();
    CloseProfileChooser();
}

void ProfileChooser::createCategoryColumn()
{
    pl_main = new QWidget(m_window);
    pl_main->setObjectName(QStringLiteral("pl_main"));
    pl_main->setGeometry(QRect(ColumnAt, QSize(ColumnWidth, PageHeight)));
    int top = 0;
    for (const ProfileCategory& category : profileCategories()) {
        auto* picture = new PictureBox(category.image, pl_main);
        picture->setGeometry(0, top, ColumnWidth, category.height);
        picture->setCursor(Qt::PointingHandCursor);
        top += category.height;
        const int number = category.number;
        connect(picture, &PictureBox::mouseMoved, this, guarded([this, number] { categoryEntered(number); }));
        m_categories.insert(number, picture);
    }
    Image3 = new PictureBox(QStringLiteral("Image3"), pl_main);
    Image3->setGeometry(0, top, ColumnWidth, FootHeight);
}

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
        page->setGeometry(QRect(layout.subPage ? PageAt + QPoint(SubPageOffset, 0) : PageAt,
                                QSize(layout.width, PageHeight)));
        page->setAutoFillBackground(true);
        m_pages.insert(layout.panel, page);
        for (const int number : layout.rows) {
            auto* row = new PictureBox(QStringLiteral("btim_%1").arg(number), page);
            const RowPlace place = rowPlace(number);
            row->setGeometry(0, place.top, layout.width, place.height);
            if (rowPointer(number) != RowPointer::None)
                connect(row, &PictureBox::mouseMoved, this, guarded([this, number] { rowEntered(number); }));
            if (answersClick(number)) {
                row->setCursor(Qt::PointingHandCursor);
                connect(row, &PictureBox::clicked, this, guarded([this, number] { rowClicked(number); }));
            }
            m_rows.insert(number, row);
        }
    }
    const auto strip = QStringLiteral("links/strip.bmp");
    const auto next = QStringLiteral("links/next.bmp");
    const auto back = QStringLiteral("links/back.bmp");
    btim_next = link(QStringLiteral("btim_next"), page("pl_video1"), 0, 240, strip);
    Image94 = link(QStringLiteral("Image94"), page("pl_video1"), 239, 71, next);
    btim_pre = link(QStringLiteral("btim_pre"), page("pl_video2"), 0, 240, strip);
    Image93 = link(QStringLiteral("Image93"), page("pl_video2"), 239, 71, back);
    Image1 = link(QStringLiteral("Image1"), page("pl_audio1"), 0, 240, strip);
    Image2 = link(QStringLiteral("Image2"), page("pl_audio1"), 239, 71, next);
    Image4 = link(QStringLiteral("Image4"), page("pl_audio2"), 0, 240, strip);
    Image5 = link(QStringLiteral("Image5"), page("pl_audio2"), 239, 71, back);
    for (PictureBox* pageLink : {Image94, Image93, Image2, Image5})
        pageLink->setCursor(Qt::PointingHandCursor);
    connect(Image94, &PictureBox::clicked, this, guarded([this] { Image94Click(); }));
    connect(Image93, &PictureBox::clicked, this, guarded([this] { Image93Click(); }));
    connect(Image2, &PictureBox::clicked, this, guarded([this] { Image2Click(); }));
    connect(Image5, &PictureBox::clicked, this, guarded([this] { Image5Click(); }));
}

QString ProfileChooser::picturePath(const QString& relative) const
{
    return m_programDir + QStringLiteral("images/") + relative;
}

void ProfileChooser::loadRowPicture(int row, bool highlighted)
{
    if (PictureBox* box = m_rows.value(row))
        box->loadPicture(picturePath(QStringLiteral("sub/%1/%2.bmp").arg(highlighted ? "move" : "general").arg(row)));
}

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
    for (int row = FirstSlot; row <= LastRow; ++row)
        loadRowPicture(row, false);
    for (const ProfileCategory& category : profileCategories())
        loadCategoryPicture(category.number, false);
    for (PictureBox* box : {btim_next, Image94, btim_pre, Image93, Image1, Image2, Image4, Image5})
        box->loadPicture(picturePath(QStringLiteral("sub/") + box->property("picture").toString()));
    Image3->loadPicture(picturePath(QStringLiteral("main/foot.bmp")));
    Image13->loadPicture(picturePath(QStringLiteral("sub/frame.bmp")));
}

void ProfileChooser::showSelectedRow(int row)
{
    HighlightedRow = row;
    loadRowPicture(row, true);
}

bool ProfileChooser::isOpen() const
{
    if (pl_main->isVisible())
        return true;
    for (const QFrame* page : m_pages) {
        if (page->isVisible())
            return true;
    }
    return false;
}

void ProfileChooser::showHighlightFrame(const QRect& rect)
{
    if (m_di) {
        m_di->setOn(true);
        m_di->setRect(rect);
        m_di->redraw();
    }
    pl_back->move(rect.topLeft());
    pl_back->show();
}

void ProfileChooser::hideHighlightFrame()
{
    if (m_di)
        m_di->setOn(false);
    pl_back->hide();
}

void ProfileChooser::CloseProfileChooser()
{
    hideHighlightFrame();
    pl_main->hide();
    for (QFrame* page : m_pages)
        page->hide();
}

bool ProfileChooser::exeNameHas(const char* word) const
{
    return m_exeFileName.toLower().contains(QLatin1String(word));
}

int ProfileChooser::editionLeft(int usual) const
{
    return exeNameHas("qolva") ? 88 : usual;
}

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

void ProfileChooser::OpenProfileChooser()
{
    if (m_hooks.converting()) {
        m_hooks.refuseWhileConverting();
        return;
    }
    if (!m_hooks.playing() && exeNameHas("qolva"))
        m_play->hide();

    if (const Edition* edition = editionFor(m_exeFileName)) {
        QFrame* target = page(QString::fromLatin1(edition->page));
        if (target && edition->firstRow)
            layOutEdition(target, rowsFromTo(edition->firstRow, edition->lastRow), editionLeft(94));
        CloseProfileChooser();
        if (target) {
            if (!edition->firstRow)
                target->move(editionLeft(94), target->y());
            target->show();
            target->raise();
        }
        return;
    }

    showHighlightFrame(page("pl_video2")->geometry());
    leaveCategory(m_category);
    pl_main->show();
    pl_main->raise();
    const int loaded = m_hooks.selectedProfile();
    const ProfilePage* holding = pageOfRow(loaded);
    const int category = holding ? categoryOfRow(loaded) : (m_category >= 1 ? m_category : 1);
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
    m_category = category;
}

void ProfileChooser::showCategoryPages(int category)
{
    QString panel;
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
    subPage->move(first->x() + SubPageOffset, first->y());
    subPage->show();
    subPage->raise();
}

void ProfileChooser::foldSubPageRows()
{
    if (const int opener = openerOfRow(HighlightedRow))
        HighlightedRow = opener;
}

void ProfileChooser::restoreRow(int row)
{
    const bool opener = row >= 2 && row <= 5;
    if (pl_main->isVisible())
        showHighlightFrame(page(opener ? "pl_mpeg" : "pl_video2")->geometry());
    if (opener) {
        for (const ProfilePage& layout : profilePages()) {
            if (openerOfSubPage(layout.panel) == row)
                page(layout.panel)->hide();
        }
    }
    if (row >= FirstSlot && row <= LastRow)
        loadRowPicture(row, false);
}

void ProfileChooser::rowEntered(int row)
{
    if (HighlightedRow == row)
        return;
    switch (rowPointer(row)) {
    case RowPointer::None:
        return;
    case RowPointer::Plain:
        restoreRow(HighlightedRow);
        break;
    case RowPointer::FirstVideoPage:
        foldSubPageRows();
        restoreRow(HighlightedRow);
        showHighlightFrame(page("pl_video2")->geometry());
        break;
    case RowPointer::PageOpener:
        foldSubPageRows();
        for (const ProfilePage& layout : profilePages()) {
            if (openerOfSubPage(layout.panel) == row)
                placeSubPage(page(layout.panel));
        }
        restoreRow(HighlightedRow);
        loadRowPicture(row, true);
        HighlightedRow = row;
        m_play->show();
        return;
    case RowPointer::SubPageRow:
        if (const int opener = openerOfRow(row); opener && HighlightedRow == opener)
            HighlightedRow = pageOfRow(row)->rows.first();
        restoreRow(HighlightedRow);
        break;
    }
    loadRowPicture(row, true);
    HighlightedRow = row;
}

void ProfileChooser::rowClicked(int row)
{
    if (!answersClick(row))
        return;
    CloseProfileChooser();
    m_hooks.selectProfile(row);
}

void ProfileChooser::Image94Click()
{
    page("pl_video1")->hide();
    page("pl_video2")->show();
    m_videoPanelFirst = false;
}

void ProfileChooser::Image93Click()
{
    page("pl_video2")->hide();
    page("pl_video1")->show();
    m_videoPanelFirst = true;
}

void ProfileChooser::Image2Click()
{
    const Edition* edition = editionFor(m_exeFileName);
    if (edition && QLatin1String(edition->page) == QLatin1String("pl_audio1")) {
        layOutEdition(page("pl_audio2"), rowsFromTo(22, 26), editionLeft(53));
        CloseProfileChooser();
        page("pl_audio2")->show();
        page("pl_audio2")->raise();
        return;
    }
    page("pl_audio1")->hide();
    page("pl_audio2")->show();
    m_audioPanelFirst = false;
}

void ProfileChooser::Image5Click()
{
    const Edition* edition = editionFor(m_exeFileName);
    if (edition && QLatin1String(edition->page) == QLatin1String("pl_audio1")) {
        layOutEdition(page("pl_audio1"), rowsFromTo(15, 21), editionLeft(53));
        CloseProfileChooser();
        page("pl_audio1")->show();
        page("pl_audio1")->raise();
        return;
    }
    page("pl_audio2")->hide();
    page("pl_audio1")->show();
    m_audioPanelFirst = true;
}

void ProfileChooser::restore(int category, bool videoPanelFirst, bool audioPanelFirst)
{
    m_category = category;
    m_videoPanelFirst = videoPanelFirst;
    m_audioPanelFirst = audioPanelFirst;
}
