#include "preview/PreviewLibrary.h"

#include "platform/FixedTexts.h"
#include "preview/MpvLibrary.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <malloc.h>
#include <vector>

namespace {

constexpr uint64_t TimePosReply = 1;

// The window the player draws into. It has a native window of its own, so
// that the player can be handed its id, and it tells the preview about
// clicks: the player leaves the pointer to the program.
class VideoWindow final : public QWidget {
    Q_OBJECT
public:
    explicit VideoWindow(QWidget& panel) : QWidget(&panel)
    {
        setObjectName(QStringLiteral("video"));
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setStyleSheet(QStringLiteral("background: black;"));
        setCursor(Qt::PointingHandCursor);
        setGeometry(panel.rect());
        show();
    }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            emit clicked();
    }
};

// Only the X11 platform gives windows the player can draw into. Elsewhere
// (a headless session, the tests' offscreen platform) the file still plays
// and reports its position, without picture or sound.
bool drawsIntoWindows()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Each preview's player runs threads of its own, and glibc gives new threads
// arenas of their own (up to eight per core) that keep what they freed, so
// every preview left its decoded frames and demuxed packets behind: 18 MB a
// preview over the first ten, 5 MB each after. Two arenas, trimmed when a
// preview ends, keep the program at the size of its first preview
// (bench/preview_memory.sh).
constexpr int PlayerArenas = 2;

} // namespace

PreviewLibrary::PreviewLibrary(QObject* parent) : QObject(parent) {}

PreviewLibrary::~PreviewLibrary() { close(); }

void PreviewLibrary::setOption(const char* name, const char* value)
{
    m_library->setOptionString(m_mpv, name, value);
}

bool PreviewLibrary::play(QWidget& panel, const QString& path, const PreviewPart& part)
{
    close();
    m_error.clear();
    if (!m_library && !(m_library = MpvLibrary::load(m_error)))
        return false;
    mallopt(M_ARENA_MAX, PlayerArenas);
    m_mpv = m_library->create();
    if (!m_mpv) {
        m_error = translated("The preview player could not be created.");
        return false;
    }
    auto* video = new VideoWindow(panel);
    connect(video, &VideoWindow::clicked, this, &PreviewLibrary::videoClicked);
    m_video = video;

    if (drawsIntoWindows()) {
        // Only outputs that draw into the given window, and only X11 ways of
        // drawing: probing the others (Wayland, Vulkan) closes a descriptor
        // that is not theirs on some systems, and the program's own X
        // connection can be the one that goes.
        setOption("vo", "gpu,xv,x11");
        setOption("gpu-api", "opengl");
        setOption("gpu-context", "x11egl");
        const int64_t window = int64_t(video->winId());
        m_library->setOption(m_mpv, "wid", MPV_FORMAT_INT64, const_cast<int64_t*>(&window));
    } else {
        setOption("vo", "null");
        setOption("ao", "null");
    }
    setOption("hwdec", "no");
    setOption("idle", "yes");
    setOption("keep-open", "no");
    setOption("input-default-bindings", "no");
    setOption("input-vo-keyboard", "no");
    setOption("input-cursor", "no"); // clicks on the picture are the program's
    setOption("osc", "no");
    setOption("terminal", "no");
    setOption("audio-display", "no");
    // Positions count from the file's start, as the encoder's start does, so
    // that a snapshot or a cut finds the frame shown in any container.
    setOption("rebase-start-time", "yes");
    if (part.beginMs > 0)
        setOption("start", QByteArray::number(double(part.beginMs) / 1000, 'f', 3).constData());
    if (part.endMs > 0)
        setOption("end", QByteArray::number(double(part.endMs) / 1000, 'f', 3).constData());
    if (const int status = m_library->initialize(m_mpv); status < 0) {
        m_error = translated("The preview player could not start: %1")
                      .arg(QString::fromUtf8(m_library->errorString(status)));
        close();
        return false;
    }
    m_library->observeProperty(m_mpv, TimePosReply, "time-pos", MPV_FORMAT_DOUBLE);
    m_library->setWakeupCallback(m_mpv, &PreviewLibrary::wakeUp, this);
    command({"loadfile", path.toUtf8(), "replace"});
    return true;
}

void PreviewLibrary::close()
{
    if (m_mpv) {
        // No wake-up runs once this returns, and the player has left the
        // video window before the window goes.
        m_library->setWakeupCallback(m_mpv, nullptr, nullptr);
        m_library->terminateDestroy(m_mpv);
        m_mpv = nullptr;
        malloc_trim(0);
    }
    delete m_video.data();
}

void PreviewLibrary::togglePause() { command({"cycle", "pause"}); }

void PreviewLibrary::seek(int seconds) { command({"seek", QByteArray::number(seconds), "absolute"}); }

void PreviewLibrary::wakeUp(void* self)
{
    // Any thread of the player: the events are read on the GUI thread.
    QMetaObject::invokeMethod(static_cast<PreviewLibrary*>(self), &PreviewLibrary::readEvents, Qt::QueuedConnection);
}

void PreviewLibrary::readEvents()
{
    while (m_mpv) {
        const mpv_event* event = m_library->waitEvent(m_mpv, 0);
        switch (event->event_id) {
        case MPV_EVENT_NONE:
            return;
        case MPV_EVENT_PROPERTY_CHANGE:
            if (event->reply_userdata == TimePosReply) {
                const auto* property = static_cast<const mpv_event_property*>(event->data);
                if (property->format == MPV_FORMAT_DOUBLE)
                    emit positionChanged(*static_cast<const double*>(property->data));
            }
            break;
        case MPV_EVENT_END_FILE:
        case MPV_EVENT_SHUTDOWN:
            // The receiver may close the player; nothing of it is read after.
            emit ended();
            return;
        default:
            break;
        }
    }
}

void PreviewLibrary::command(std::initializer_list<QByteArray> words)
{
    if (!m_mpv)
        return;
    std::vector<const char*> args;
    for (const QByteArray& word : words)
        args.push_back(word.constData());
    args.push_back(nullptr);
    m_library->commandAsync(m_mpv, 0, args.data());
}

#include "PreviewLibrary.moc"
