// The window in another language than English: its words, its pictures, its
// messages, and menus that open under their captions however long the words.

#include "conversion/ConversionTexts.h"
#include "joblist/AddingSummary.h"
#include "joblist/FileListView.h"
#include "profiles/SettingsDialog.h"
#include "shell/MainWindow.h"
#include "shell/QtTranslations.h"
#include "skin/ImageButton.h"
#include "skin/Pictures.h"
#include "skin/SkinSurface.h"
#include "support/StandInEncoder.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// start() can be called again within one test. Assigning the unique_ptr then destroys the previous
// window before the new one is used.
struct LanguageWindowTest : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<MainWindow> window;

    // Shows the window so the skin is laid out and can be grabbed and clicked.
    MainWindow& start(const ProgramLocation& location = testProgram())
    {
        window = std::make_unique<MainWindow>(location);
        window->show();
        return *window;
    }

    // Looks an object up by name in the skin form of the current window's canvas, so start() must
    // have been called first.
    SkinObject* object(const QString& name)
    {
        return SkinControl::findObject(window->skin().skinForm(&window->canvas()), name);
    }
};

TEST_F(LanguageWindowTest, TheWindowSpeaksGerman)
{
    UiLanguageScope speaking(UiLanguage::German);
    MainWindow& main = start();
    ASSERT_TRUE(main.startedUp());

    // Translated captions carry a mnemonic of their own, on their first letter.
    EXPECT_EQ(main.menus().fileMenu->actions().first()->text(), "&Dateien hinzufügen...");
    EXPECT_EQ(main.menus().aboutUs->text(), "&Über Vel VideoConverter");
    EXPECT_EQ(object("file")->text(), "&Datei");
    EXPECT_EQ(object("emptytitle")->text(), "Noch keine Dateien");
    EXPECT_EQ(main.fileList().model()->headerData(0, Qt::Horizontal).toString(), "Titel");
    EXPECT_EQ(main.findChild<ImageButton*>("bt_set")->toolTip(), "Einstellungen");

    // Pointing at an object shows its hint, and pointing at nothing (null) restores the greeting.
    main.skinPointerMoved(object("browse"));
    EXPECT_EQ(object("hint")->text(), "Den Ausgabeordner wählen.") << "hints come from language.de.info";
    main.skinPointerMoved(nullptr);
    EXPECT_EQ(object("hint")->text(), "Willkommen bei VideoConverter.");

    // The buttons with words show the pictures drawn in German.
    EXPECT_EQ(picturePath(VC_PROGRAM_DIR, "buttons/bt_dvdopen.png"), VC_PROGRAM_DIR "images/de/buttons/bt_dvdopen.png");
    EXPECT_EQ(picturePath(VC_PROGRAM_DIR, "buttons/bt_play.png"), VC_PROGRAM_DIR "images/buttons/bt_play.png")
        << "a picture without words is the same in every language";
    const QImage germanButton = main.findChild<ImageButton*>("bt_dvdopen")->grab().toImage();
    // The German image was already copied out, so replacing the window with an English one keeps
    // it for comparison. Equal sizes show that only the drawing differs.
    setUiLanguage(UiLanguage::English);
    const QImage englishButton = start().findChild<ImageButton*>("bt_dvdopen")->grab().toImage();
    EXPECT_EQ(germanButton.size(), englishButton.size());
    EXPECT_NE(germanButton, englishButton);
}

// Qt's own dialogs (the file dialog of Add files) speak the language of the
// run, from Debian's Qt translations; an English run loads none.
TEST(QtTranslations, QtsOwnDialogsSpeakTheLanguageOfTheRun)
{
    // The lookup runs only when the German Qt catalogue is installed in Qt's translations folder.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    struct Case {
        UiLanguage language;
        QString lookIn; // QFileDialog's "Look in:"
    };
    const Case cases[] = {
        {UiLanguage::English, "Look in:"},
        {UiLanguage::German, "Suchen in:"},
        {UiLanguage::French, "Voir dans :"},
        {UiLanguage::Spanish, "Ver en:"},
        {UiLanguage::Chinese, "查找范围："},
    };
    // The test runs under a QApplication, which installQtTranslations() needs.
    auto& app = static_cast<QApplication&>(*QCoreApplication::instance());
    for (const Case& c : cases) {
        UiLanguageScope speaking(c.language);
        installQtTranslations(app);
        // For English the source text comes back unchanged, which shows that no translator
        // answered.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), c.lookIn) << languageTag(c.language).toStdString();
        // Removing and deleting the translators the call parented to the application keeps one
        // language's catalogues from answering for the next.
        for (QTranslator* translator : app.findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// A running batch tells where it stands in the user's language, in the
// status beside the bar and in the hint line, paused or not.
TEST_F(LanguageWindowTest, ARunningBatchSpeaksGerman)
{
    UiLanguageScope speaking(UiLanguage::German);
    // One file at a time: the single file's words, on every machine.
    session.writeFile("config/VideoConverter.ini", "[output]\njobs=1\n");
    // The slow encoder keeps the batch running long enough to read its progress and to pause it.
    MainWindow& main = start({slowEncoderProgram(session), "VideoConverter"});
    const auto status = [this] { return object("convertstatus")->text(); };
    const auto hint = [this] { return object("hint")->text(); };
    main.findChild<QLineEdit*>("ed_output")->setText(session.path("out/"));
    // The scripted desktop answers the next file dialog with these two files.
    desktop->fileChoices.push_back({session.writeFile("clip.avi", "x"), session.writeFile("two.avi", "x")});
    main.addFiles();
    // Files are added asynchronously, so the test waits for the adder to finish before reading the
    // summary hint.
    ASSERT_TRUE(waitUntil([&] { return !main.adder().isAdding(); }));
    EXPECT_EQ(hint(), "2 Dateien hinzugefügt.");

    main.startBatch();
    // A percentage in the hint means the encoder has reported progress, so the status words are in
    // place.
    ASSERT_TRUE(waitUntil([&] { return hint().contains(" %"); }));
    EXPECT_TRUE(status().startsWith("Datei 1/2 · ")) << status().toStdString();
    EXPECT_TRUE(hint().startsWith("clip.avi wird konvertiert: ")) << hint().toStdString();
    main.menus().pause->trigger();
    EXPECT_EQ(status(), "Angehalten · Datei 1/2");
    EXPECT_TRUE(hint().startsWith("clip.avi bei ")) << hint().toStdString();
    EXPECT_TRUE(hint().endsWith(" % angehalten. Weiter mit „Konvertieren“ oder der Eingabetaste.")) << hint().toStdString();
    main.stopBatch();
    // After stopping, the hint names the batch log that lastBatchLog() reports.
    EXPECT_EQ(hint(), "Angehalten. Das Protokoll der Reihe: " + main.lastBatchLog());
}

// The words about a batch have room in the status beside the bar and in the
// hint line in every language, with numbers as long as batches have them.
TEST_F(LanguageWindowTest, TheBatchWordsHaveRoomInEveryLanguage)
{
    struct Row {
        const char* object;
        std::function<QString()> text;
    };
    // Each row builds its text with the conversion and adding text functions, using wide counts
    // and a long file name, and names the skin object that shows it.
    const Row rows[] = {
        {"convertstatus", [] { return batchStatusText({12, 34, {4000, 5025}, false}); }},
        {"convertstatus", [] { return batchStatusText({34, 34, {4000, 4000}, false}); }},
        {"convertstatus", [] { return batchStatusText({12, 34, {-1, -1}, false}); }},
        {"convertstatus", [] { return batchStatusText({12, 34, {4000, 5025}, true}); }},
        {"hint", [] { return conversionHint("Summer holiday 2024.mp4", 4200, "speed=12.5x", 5025); }},
        {"hint", [] { return pausedHint("Summer holiday 2024.mp4", 4200); }},
        {"convertstatus", [] { return batchStatusText({12, 34, {4000, 5025}, false, 0, true, 15, 4}); }},
        {"convertstatus", [] { return batchStatusText({12, 34, {-1, -1}, false, 0, true, 15, 4}); }},
        {"convertstatus", [] { return batchStatusText({12, 34, {4000, 5025}, true, 0, true, 15, 4}); }},
        {"hint", [] { return wholeBatchHint({12, 34, {4000, 5025}, false, 4200, true, 15, 4}); }},
        {"hint", [] { return wholeBatchHint({12, 34, {4000, 5025}, true, 4200, true, 15, 4}); }},
        {"hint", [] { return addingSummaryText({25, 12}, {}); }},
        {"hint", [] { return addingSummaryText({25, 0}, {"a.mov", "b.txt"}); }},
    };
    for (const UiLanguage language : AllUiLanguages) {
        SCOPED_TRACE(languageTag(language).toStdString());
        UiLanguageScope speaking(language);
        MainWindow& main = start();
        // The width is measured with the surface font adjusted by each object's style, the same
        // font SkinSurface uses for that object.
        const QFont base = main.skin().surface(&main.canvas())->font();
        for (const Row& row : rows) {
            const SkinObject& shownIn = *object(row.object);
            const QString text = row.text();
            // The text's advance must not exceed the width of the object's text area in any
            // language.
            EXPECT_LE(QFontMetricsF(SkinSurface::textFont(base, shownIn.style())).horizontalAdvance(text),
                      SkinSurface::textArea(shownIn).width())
                << row.object << ": " << text.toStdString();
        }
    }
}

// The classic buttons fit the English words; a language that needs more
// room gets wider buttons, the English ones keep their size.
TEST_F(LanguageWindowTest, DialogButtonsMakeRoomForTheirWords)
{
    for (const UiLanguage language : {UiLanguage::English, UiLanguage::German}) {
        UiLanguageScope speaking(language);
        // Each language gets a new window. main refers to it while the modal settings dialog runs.
        MainWindow& main = start();
        QSize cancel;
        int needed = 0;
        // The dialog step runs while the dialog is open and records the Cancel button's size and
        // size hint, then returns 0.
        desktop->dialogSteps.push_back([&](QDialog&) {
            cancel = main.settingsDialog().cancelButton->size();
            needed = main.settingsDialog().cancelButton->sizeHint().width();
            return 0;
        });
        main.showSettings();
        if (language == UiLanguage::English) {
            // English keeps the classic 81×27 button.
            EXPECT_EQ(cancel, QSize(81, 27));
        } else {
            EXPECT_GT(cancel.width(), 81) << "\"Abbrechen\" is longer than \"Cancel\"";
            // The German button grows at least to its size hint, while its height stays 27.
            EXPECT_GE(cancel.width(), needed);
            EXPECT_EQ(cancel.height(), 27);
        }
    }
}

// Captions pushed along by longer words take their menus with them; the
// first caption, which nothing pushes, opens its menu where it always does.
TEST_F(LanguageWindowTest, MenusOpenUnderTheirCaptionsInEveryLanguage)
{
    struct Popup {
        const char* caption;
        QPoint offset;
    };
    // Popup offsets are measured from the window's position with the captions where the skin
    // places them. A caption pushed along adds its shift, so a 12-pixel push of "settings" expects
    // the popup at pos + (78, 50).
    const Popup popups[] = {{"dvdfile", {76, 54}}, {"file", {33, 50}}, {"settings", {66, 50}},
                            {"purchase", {106, 50}}, {"register", {158, 50}}, {"help", {198, 50}}};
    for (const UiLanguage language : AllUiLanguages) {
        SCOPED_TRACE(languageTag(language).toStdString());
        UiLanguageScope speaking(language);
        MainWindow& main = start();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        int shifted = 0;
        QList<QKeySequence> keys;
        for (const Popup& popup : popups) {
            // Cleared per caption, so the click's popup is always at index 0 and the key's popup
            // at index 1.
            desktop->popups.clear();
            SkinObject* caption = object(popup.caption);
            // The shift is how far the caption's laid-out rectangle moved from its place in the
            // skin.
            const int shift = caption->rect().left() - caption->skinRect().left();
            shifted += shift != 0;
            main.skinClicked(caption);
            ASSERT_EQ(desktop->popups.size(), 1) << popup.caption;
            EXPECT_EQ(desktop->popups[0].globalPos, main.pos() + popup.offset + QPoint(shift, 0)) << popup.caption;
            // Alt and the caption's underlined letter open the same menu.
            const QKeySequence key = QKeySequence::mnemonic(caption->text());
            if (key.isEmpty())
                continue;
            keys.append(key);
            QTest::keySequence(&main, key);
            ASSERT_EQ(desktop->popups.size(), 2) << popup.caption << " " << key.toString().toStdString();
            EXPECT_EQ(desktop->popups[1].menu, desktop->popups[0].menu) << popup.caption;
        }
        EXPECT_EQ(keys.size(), 5) << "every caption with words has its key";
        // Building a set from the keys and comparing sizes shows that no two captions share a key.
        EXPECT_EQ(QSet<QKeySequence>(keys.begin(), keys.end()).size(), keys.size()) << "no key is shared";
        // Only English, German and Spanish have a known outcome; the other languages are checked
        // only for popup positions and keys.
        if (language == UiLanguage::English) {
            EXPECT_EQ(shifted, 0) << "the skin has room for the English words";
        } else if (language == UiLanguage::German || language == UiLanguage::Spanish) {
            EXPECT_GT(shifted, 0) << "the longer words push the captions along";
        }
    }
}

} // namespace
