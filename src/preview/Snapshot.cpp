/*
 * Builds the encoder run that writes one frame as a picture, and runs it on a ConversionRunner of
 * its own. The record starts at the preview position, lasts 0.01 seconds and writes an image2
 * file. take launches it only when no run is going, and the runner's end callback emits saved or
 * failed.
 */
#include "preview/Snapshot.h"

#include "conversion/ArgumentPieces.h"
#include "joblist/FileListModel.h"
#include "preview/SnapshotName.h"
#include "probe/TimeText.h"

JobRecord snapshotRecord(const JobSettings& settings, const ListedFile& file, const QString& folder,
                         qint64 positionMs, const EncoderPlace& encoder)
{
    JobRecord r;
    r.input_file = file.facts.SourcePath;
    r.encoder_path = encoder.encoderPath;
    r.work_dir = encoder.workDir;
    r.size_arg = sizeArgument(settings, file.facts);
    r.start_arg = QStringLiteral(" -ss ") + MillisecondsToClock(positionMs);
    r.length_arg = QStringLiteral(" -t 0.01");
    r.profile_args = QStringLiteral(" -f image2 ");
    // Reserved last: a record that cannot be made leaves no file behind.
    r.output_file = SnapshotPath(folder, file.caption);
    return r;
}

Snapshot::Snapshot(QObject* parent)
    : QObject(parent),
      m_runner({[](int) {}, [](int) {},
                [this](const JobEnd& end) {
                    if (end.succeeded)
                        emit saved(end.record.output_file);
                    else
                        emit failed(end.record.output_file, end.messages.isEmpty() ? QString() : end.messages.last());
                }},
               this)
{
}

bool Snapshot::take(const JobRecord& record)
{
    if (isWriting())
        return false;
    m_runner.launch(record);
    return true;
}
