// The keyboard and the mouse habits of the main window: its shortcuts, the
// order the Tab key takes its controls in, Enter and Esc, and files dropped
// on it from a file manager.

#include "shell/MainWindow.h"
#include "shell/Mnemonics.h"

#include "joblist/FileListView.h"
#include "platform/Guarded.h"
#include "profiles/ProfileChooser.h"
#include "skin/ImageButton.h"
#include "skin/SkinFocusStop.h"
#include "skin/SkinSurface.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

QStringList localPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data)
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

void MainWindow::createShortcuts()
{
    // The commands' own actions carry their keys, so a key does what its
    // menu item does, and only while that item is enabled.
    const std::pair<QAction*, QKeySequence> keys[] = {
        {m_menus.addFiles, QKeySequence::Open},
        {m_menus.addFolder, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        {m_menus.remove, QKeySequence::Delete},
        {m_menus.rename, QKeySequence(Qt::Key_F2)},
    };
    for (const auto& [action, key] : keys) {
        action->setShortcut(key);
        addAction(action);
    }

    auto shortcut = [this](const QKeySequence& key, std::function<void()> command) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, guarded(std::move(command)));
        addAction(action);
    };
    shortcut(QKeySequence::SelectAll, [this] {
        if (!m_fileList->isVisible())
            return;
        m_fileList->selectAll();
        m_fileList->setFocus(Qt::ShortcutFocusReason);
    });
}

// The menu strip's Alt+letter keys, from its captions in the user's language;
// where two translated captions start alike, the later one takes another letter.
void MainWindow::bindMenuStripKeys()
{
    std::vector<SkinObject*> strip;
    QStringList captions;
    for (const char* name : {"dvdfile", "file", "settings", "purchase", "register", "help"}) {
        SkinObject* caption = SkinControl::findObject(m_skin.skinForm(m_canvas), QLatin1String(name));
        if (caption && caption->isOn() && !caption->text().isEmpty()) {
            strip.push_back(caption);
            captions.append(caption->text());
        }
    }
    captions = distinctMnemonics(captions);
    for (size_t i = 0; i < strip.size(); ++i) {
        SkinObject* caption = strip[i];
        caption->setText(captions[qsizetype(i)]);
        const QKeySequence key = QKeySequence::mnemonic(caption->text());
        if (key.isEmpty())
            continue;
        auto* action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, guarded([this, caption] { skinClicked(caption); }));
        addAction(action);
    }
}

// Left to right and top to bottom: the tool bar, the list (or the card that
// invites files), the preview, the profile and its chooser, the output
// folder, Convert or Pause (Continue) and Stop, and the maker's page.
void MainWindow::orderKeyboardStops()
{
    const SkinSurface* surface = m_skin.surface(m_canvas);
    auto stop = [&](const char* name) -> QWidget* {
        return surface->focusStop(SkinControl::findObject(&surface->form(), QLatin1String(name)));
    };
    QList<QWidget*> order{m_addFilesButton, m_addFolderButton, m_removeButton,  m_clearButton,
                          m_propertiesButton, m_settingsButton, stop("openfiles"), stop("openfolder"),
                          m_fileList,       m_previousButton, m_playButton,   stop("pause"),
                          m_nextButton,     m_stopPreviewButton, m_cutButton, m_snapshotButton,
                          stop("profiles")};
    order += m_chooser->keyboardOrder();
    order += QList<QWidget*>{m_outputFolderEdit, stop("browse"), stop("open"), m_convertButton,
                             m_pauseConversionButton, m_continueConversionButton, m_stopConversionButton,
                             m_aboutUsButton};
    order.removeAll(nullptr);
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    m_chooser->setFocusReturn(stop("profiles"));
    // The list is hidden until files are added: the keyboard starts on the
    // card's invitation to add them.
    if (!m_fileList->isVisible())
        stop("openfiles")->setFocus(Qt::OtherFocusReason);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    runGuarded([&] {
        switch (event->key()) {
        case Qt::Key_Escape:
            if (m_chooser->isOpen()) {
                m_chooser->close();
                event->accept();
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter in the output folder's box or on a title being renamed
            // only ends the typing.
            if (focusWidget() != m_outputFolderEdit && !m_fileList->isRenaming()) {
                startBatch();
                event->accept();
                return;
            }
            break;
        default:
            break;
        }
        event->ignore();
    });
}

// Files and folders dropped from a file manager are added as the two add
// commands add them; an add of files alone ends as a click would.
void MainWindow::addDropped(const QStringList& paths)
{
    if (!mayAdd())
        return;
    FileAdder::Scan dropped = FileAdder::droppedEntries(paths);
    const bool filesAlone = std::none_of(paths.cbegin(), paths.cend(),
                                         [](const QString& path) { return QFileInfo(path).isDir(); });
    showList();
    addEntries(std::move(dropped.entries), filesAlone, std::move(dropped.skipped));
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList paths = localPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    runGuarded([&] { addDropped(paths); });
}
