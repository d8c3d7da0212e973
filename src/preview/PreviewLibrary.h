#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

struct MpvLibrary;
struct mpv_handle;
class QWidget;

// A part of a file to play, in milliseconds from its start; an end of 0 is
// the file's end.
struct PreviewPart {
    qint64 beginMs = 0;
    qint64 endMs = 0;
};

// The preview library: plays one file at a time into a video window of its
// own that it puts inside a panel of the program, and reports the play
// position. libmpv does the playing. Everything happens on the GUI thread:
// libmpv's wake-up only queues a call that reads its events here, so no
// call blocks until a file has ended and no other thread touches a window.
class PreviewLibrary final : public QObject {
    Q_OBJECT
public:
    explicit PreviewLibrary(QObject* parent = nullptr);
    ~PreviewLibrary() override;
    Q_DISABLE_COPY_MOVE(PreviewLibrary)

    // Opens a video window filling the panel and starts the file's part
    // there; the playback ends by itself at the part's end. False, with the
    // reason in errorText(), when no player can be made.
    bool play(QWidget& panel, const QString& path, const PreviewPart& part = {});
    // Each call toggles between playing and paused.
    void togglePause();
    void seek(int seconds);
    // Ends the playback. The player has let go of the video window, and the
    // window is gone, when this returns; no signal follows.
    void close();
    bool isOpen() const { return m_mpv != nullptr; }

    const QString& errorText() const { return m_error; }

signals:
    // Seconds from the file's start, whatever time its container starts at.
    void positionChanged(double seconds);
    // The file has ended by itself, or could not be played.
    void ended();
    // The user clicked the picture.
    void videoClicked();

private:
    static void wakeUp(void* self);
    void readEvents();
    void command(std::initializer_list<QByteArray> words);
    void setOption(const char* name, const char* value);

    const MpvLibrary* m_library = nullptr;
    mpv_handle* m_mpv = nullptr;
    QPointer<QWidget> m_video;
    QString m_error;
};
