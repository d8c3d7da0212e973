#include "preview/PreviewLibrary.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <mpv/client.h>

#include <condition_variable>
#include <mutex>

namespace {

constexpr uint64_t TimePosReply = 1;

// One player for the program. The video window and the mpv instance live from
// InitPreviewWindow to DestroyPreviewWindow; what Play() waits on lives as long
// as the program, so a late wake-up never meets a destroyed player.
class Player : public QObject {
public:
    void init(QWidget* panel, int width, int height)
    {
        destroy();
        m_video = new QWidget(panel);
        m_video->setAttribute(Qt::WA_NativeWindow);
        m_video->setAttribute(Qt::WA_DontCreateNativeAncestors);
        m_video->setStyleSheet(QStringLiteral("background: black;"));
        m_video->setGeometry(0, 0, width, height);
        m_video->show();

        m_mpv = mpv_create();
        if (!m_mpv)
            return;
        // Without a real screen (tests, a headless session) nothing is drawn
        // or heard, but the file still plays and reports its position.
        const bool headless = QGuiApplication::platformName() == QLatin1String("offscreen");
        if (headless) {
            mpv_set_option_string(m_mpv, "vo", "null");
            mpv_set_option_string(m_mpv, "ao", "null");
        } else {
            const int64_t window = int64_t(m_video->winId());
            mpv_set_option(m_mpv, "wid", MPV_FORMAT_INT64, const_cast<int64_t*>(&window));
        }
        mpv_set_option_string(m_mpv, "idle", "yes");
        mpv_set_option_string(m_mpv, "keep-open", "no");
        mpv_set_option_string(m_mpv, "input-default-bindings", "no");
        mpv_set_option_string(m_mpv, "input-vo-keyboard", "no");
        mpv_set_option_string(m_mpv, "osc", "no");
        mpv_set_option_string(m_mpv, "terminal", "no");
        mpv_set_option_string(m_mpv, "audio-display", "no");
        if (mpv_initialize(m_mpv) < 0) {
            mpv_terminate_destroy(m_mpv);
            m_mpv = nullptr;
            return;
        }
        mpv_observe_property(m_mpv, TimePosReply, "time-pos", MPV_FORMAT_DOUBLE);
        mpv_set_wakeup_callback(m_mpv, &Player::wakeUp, this);
    }

    void destroy()
    {
        if (m_mpv) {
            mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
            mpv_terminate_destroy(m_mpv);
            m_mpv = nullptr;
        }
        endPlayback();
        delete m_video.data();
    }

    void setCallback(std::function<void(double)> callback) { m_callback = std::move(callback); }

    void play(const QString& path)
    {
        {
            std::lock_guard lock(m_mutex);
            m_playing = true;
        }
        if (!m_mpv) {
            endPlayback();
            return;
        }
        command({"loadfile", path.toUtf8(), "replace"});
        if (QThread::currentThread() == qApp->thread()) {
            QEventLoop loop;
            m_loop = &loop;
            if (isPlaying())
                loop.exec();
            m_loop = nullptr;
            return;
        }
        std::unique_lock lock(m_mutex);
        m_ended.wait(lock, [this] { return !m_playing; });
    }

    void pause() { command({"cycle", "pause"}); }
    void stop() { command({"stop"}); }
    void seek(int seconds) { command({"seek", QByteArray::number(seconds), "absolute"}); }

private:
    static void wakeUp(void* self)
    {
        // Any thread: the events are read on the GUI thread.
        QMetaObject::invokeMethod(static_cast<Player*>(self), [self] { static_cast<Player*>(self)->drain(); },
                                  Qt::QueuedConnection);
    }

    void drain()
    {
        while (m_mpv) {
            mpv_event* event = mpv_wait_event(m_mpv, 0);
            if (event->event_id == MPV_EVENT_NONE)
                return;
            if (event->event_id == MPV_EVENT_PROPERTY_CHANGE && event->reply_userdata == TimePosReply) {
                const auto* property = static_cast<mpv_event_property*>(event->data);
                if (property->format == MPV_FORMAT_DOUBLE && m_callback)
                    m_callback(*static_cast<double*>(property->data));
            } else if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_SHUTDOWN) {
                endPlayback();
            }
        }
    }

    void endPlayback()
    {
        {
            std::lock_guard lock(m_mutex);
            m_playing = false;
        }
        m_ended.notify_all();
        if (m_loop)
            m_loop->quit();
    }

    bool isPlaying()
    {
        std::lock_guard lock(m_mutex);
        return m_playing;
    }

    void command(std::initializer_list<QByteArray> words)
    {
        if (!m_mpv)
            return;
        std::vector<const char*> args;
        for (const QByteArray& word : words)
            args.push_back(word.constData());
        args.push_back(nullptr);
        mpv_command_async(m_mpv, 0, args.data());
    }

    mpv_handle* m_mpv = nullptr;
    QPointer<QWidget> m_video;
    std::function<void(double)> m_callback;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_playing = false;
    QEventLoop* m_loop = nullptr;
};

Player& player()
{
    static Player instance;
    return instance;
}

} // namespace

namespace PreviewLibrary {

void InitPreviewWindow(QWidget* panel, int width, int height) { player().init(panel, width, height); }
void DestroyPreviewWindow() { player().destroy(); }
void SetEventFuntion(std::function<void(double)> callback) { player().setCallback(std::move(callback)); }
void Play(const QString& path) { player().play(path); }
void Pause() { player().pause(); }
void Stop() { player().stop(); }
void Seek(int seconds) { player().seek(seconds); }

} // namespace PreviewLibrary
