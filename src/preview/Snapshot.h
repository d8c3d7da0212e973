#pragma once

#include "conversion/ConversionRunner.h"
#include "conversion/JobPreparation.h"
#include "conversion/JobSettings.h"

#include <QObject>

struct ListedFile;

// The run record of a snapshot: the frame of the file at the preview's
// position (milliseconds from the file's start), scaled like the profile's
// frame size, as a BMP under a name reserved in the folder (absolute, with
// its separator, and existing).
JobRecord snapshotRecord(const JobSettings& settings, const ListedFile& file, const QString& folder,
                         qint64 positionMs, const EncoderPlace& encoder);

// Saving the frame at the preview's position as a picture. It has a run of
// its own, apart from any batch: a batch started meanwhile neither waits for
// it nor takes it for one of its jobs.
class Snapshot final : public QObject {
    Q_OBJECT
public:
    explicit Snapshot(QObject* parent = nullptr);

    // Starts writing the picture; false, doing nothing, while the last one
    // is still being written.
    bool take(const JobRecord& record);
    bool isWriting() const { return m_runner.isRunning(); }

signals:
    void saved(const QString& path);
    void failed(const QString& path, const QString& reason);

private:
    ConversionRunner m_runner;
};
