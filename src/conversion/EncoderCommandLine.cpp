/*
 * Joins a job record's pieces into the encoder's single command line, in a fixed order with its
 * own flags between them and the encoder, input and output paths quoted.
 */
#include "conversion/EncoderCommandLine.h"

#include "conversion/JobRecord.h"
#include "platform/CommandLine.h"

QString EncoderCommandLine(const JobRecord& r)
{
    return QuotePath(r.encoder_path) + r.start_arg + QStringLiteral(" -y ") + QStringLiteral(" -i ")
           + QuotePath(r.input_file) + r.video_bitrate_arg + r.audio_bitrate_arg + r.channels_arg + r.aspect_arg
           + r.length_arg + r.size_arg + QStringLiteral(" ") + r.sample_rate_arg + r.profile_args
           + QStringLiteral(" -sn ") + QuotePath(r.output_file);
}
