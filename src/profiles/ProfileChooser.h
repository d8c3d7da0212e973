#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QRect>

#include <functional>

class PictureBox;
class QFrame;
class QKeyEvent;
class QWidget;
class SkinObject;

// The profile chooser drawn over the main window: the column of categories
// and, beside it, the page of profile rows of the category under the pointer.
// Every category and row is a picture that is swapped for a highlighted one
// while the pointer rests on it; a click on a row selects that profile. The
// keyboard walks it too: arrows, page keys, Enter, and typing a name.
class ProfileChooser final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(int slot)> selectProfile;
        std::function<void()> refuseWhileConverting;
        // The selected slot, 0 before any selection.
        std::function<int()> selectedProfile;
        std::function<bool()> converting;
        std::function<bool()> playing;
    };

    // `exeFileName` chooses the single-page editions; `previewPanel` is hidden
    // while a sub-page opens over it.
    ProfileChooser(QWidget* window, QString programDir, QString exeFileName, QWidget* previewPanel, Hooks hooks);

    // The chooser's own state, which the settings file keeps between runs:
    // the category whose page opens (1..13, -1 before any) and which of the
    // two video and audio pages open first.
    void restore(int category, bool videoPanelFirst, bool audioPanelFirst);
    int category() const { return m_category; }
    bool videoPanelFirst() const { return m_videoPanelFirst; }
    bool audioPanelFirst() const { return m_audioPanelFirst; }

    // The skin object that frames the open page, bound at start-up.
    void setHighlightFrame(SkinObject* di) { m_di = di; }
    // The normal pictures of every row, category and link.
    void loadPictures();

    // After the start-up selection: the selected profile's row is the
    // highlighted one.
    void showSelectedRow(int row);

    void open();
    void close();
    void hideHighlightFrame();

    // What the pointer does, as the pictures report it.
    void categoryEntered(int category);
    void rowEntered(int row);
    void rowClicked(int row);
    void nextVideoPageClicked();
    void previousVideoPageClicked();
    void nextAudioPageClicked();
    void previousAudioPageClicked();

    // The row whose picture shows highlighted.
    int highlightedRow() const { return m_highlightedRow; }

    // The chooser's pictures in the order the Tab key takes them: each
    // category followed by the rows of its pages (a page opener by the rows
    // of its sub-page) and its paging links. Only the open ones are reached.
    QList<QWidget*> keyboardOrder() const;
    // Takes the focus back when the chooser closes while it holds it.
    void setFocusReturn(QWidget* widget) { m_focusReturn = widget; }

    QWidget* categoryColumn;
    QWidget* pageFrame;
    PictureBox* pageFramePicture;
    PictureBox* categoryFoot;
    PictureBox* videoLinkStrip;
    PictureBox* nextVideoPageLink;
    PictureBox* videoBackStrip;
    PictureBox* previousVideoPageLink;
    PictureBox* audioLinkStrip;
    PictureBox* nextAudioPageLink;
    PictureBox* audioBackStrip;
    PictureBox* previousAudioPageLink;

    QFrame* page(const QString& panel) const { return m_pages.value(panel); }
    PictureBox* row(int number) const { return m_rows.value(number); }
    PictureBox* categoryPicture(int category) const { return m_categories.value(category); }
    bool isOpen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCategoryColumn();
    void createPages();
    PictureBox* link(const QString& name, QWidget* page, int left, int width, const QString& picture);
    void appendPageOrder(QList<QWidget*>& order, const QString& panel) const;
    bool holdsFocus() const;
    void placeSubPage(QFrame* subPage);
    QString picturePath(const QString& relative) const;
    void loadRowPicture(int row, bool highlighted);
    void loadCategoryPicture(int category, bool highlighted);
    void leaveCategory(int category);
    void restoreRow(int row);
    void foldSubPageRows();
    void showCategoryPages(int category);
    void showHighlightFrame(const QRect& rect);
    void layOutEdition(QFrame* target, const QList<int>& rows, int left);
    bool exeNameHas(const char* word) const;
    void takeFocus();

    // By keyboard (ProfileChooserKeys.cpp).
    void watchKeys(PictureBox* picture);
    bool keyPressed(QObject* watched, const QKeyEvent& key);
    bool stepRow(int row, int step);
    bool stepCategory(int category, int step);
    QString turnPage(int step);
    void parkFocus();
    bool findTyped(const QString& text);
    void revealRow(int row);
    void focusRow(int row);
    int firstShownRow() const;
    QList<int> reachableRows(const QString& panel) const;
    QString subPageOf(int opener) const;
    static int openerOfRow(int row);
    int editionLeft(int usual) const;

    QWidget* m_window;
    const QString m_programDir;
    const QString m_exeFileName;
    QWidget* m_play;
    Hooks m_hooks;
    SkinObject* m_di = nullptr;
    QWidget* m_focusReturn = nullptr;
    QHash<QString, QFrame*> m_pages;
    QHash<int, PictureBox*> m_rows;
    QHash<int, PictureBox*> m_categories;
    int m_highlightedRow = 0;
    int m_category = -1;
    bool m_videoPanelFirst = true;
    bool m_audioPanelFirst = true;
    QString m_typed; // the name typed so far
    QElapsedTimer m_lastTyped;
};
