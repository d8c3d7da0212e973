/*
 * Fills one job's run record from the settings, the file's facts and cut, and the encoder's place,
 * then makes the output folder and reserves the output name as the naming asks.
 */
#include "conversion/JobPreparation.h"

#include "conversion/ArgumentPieces.h"
#include "conversion/OutputName.h"
#include "joblist/FileRecords.h"
#include "profiles/SelectedProfile.h"

PreparedJob PrepareJob(const JobSettings& settings, const JobSource& source, const QString& outputFolderText,
                       const EncoderPlace& encoder, OutputNaming naming)
{
    PreparedJob job;
    JobRecord& r = job.record;
    r.input_file = source.info.SourcePath;
    r.size_arg = sizeArgument(settings, source.info);
    // The aspect piece is read from the size piece, so the size must be set first; likewise the
    // sample rate below reads the audio bitrate piece.
    r.aspect_arg = aspectArgument(settings, r.size_arg);
    r.video_bitrate_arg = videoBitrateArgument(settings, source.info);
    r.audio_bitrate_arg = audioBitrateArgument(settings, source.info);
    r.duration_ms = source.times.lengthMs();
    r.sample_rate_arg = sampleRateArgument(settings, r.audio_bitrate_arg);
    r.channels_arg = channelsArgument(settings);
    r.start_arg = startArgument(source.times);
    r.length_arg = lengthArgument(source.times);
    r.profile_args = profileArguments(settings);
    r.encoder_path = encoder.encoderPath;
    r.work_dir = encoder.workDir;
    // The folder and the name come last: a job that cannot be prepared
    // leaves nothing behind.
    job.outputFolder = PrepareOutputFolder(outputFolderText);
    const QString extension = settings.profile.OutputExtension();
    // Replace reserves the caption's own name and throws when its partial file exists; FreeName
    // takes the first name not in use.
    r.output_file = naming == OutputNaming::Replace
                        ? ReserveReplacingOutputPath(job.outputFolder, source.caption, extension)
                        : ReserveOutputPath(job.outputFolder, source.caption, extension);
    return job;
}
