#pragma once

#include <QString>

#include <functional>

class QWidget;

// The preview library: plays one file at a time into a window of its own that
// it puts inside a panel of the program, and reports the play position. Its
// calls mirror the classic preview component the program was written
// against; libmpv does the playing.
namespace PreviewLibrary {

// A video window of the given size inside the panel, ready to play.
void InitPreviewWindow(QWidget* panel, int width, int height);
// Takes the video window away again.
void DestroyPreviewWindow();
// The callback then receives the play position, in seconds, while a file plays.
void SetEventFuntion(std::function<void(double position)> callback);
// Plays the file and returns when it has ended or Stop() was called. On the GUI
// thread the window keeps answering meanwhile; on a worker thread the GUI
// thread must stay free to serve the player.
void Play(const QString& path);
// Each call toggles between playing and paused.
void Pause();
void Stop();
void Seek(int seconds);

} // namespace PreviewLibrary
