#pragma once

#include <QString>

// The run record of one encoder run. The text pieces carry their own leading
// blanks; the command line joins them in a fixed order.
struct JobRecord {
    QString input_file;
    QString output_file;
    QString encoder_path;
    QString work_dir; // the program folder, with its trailing separator
    QString video_bitrate_arg;
    QString audio_bitrate_arg;
    qint64 duration_ms = 0; // the length to convert, the base of the progress; not on the command line
    QString profile_args;
    QString size_arg;
    QString sample_rate_arg;
    QString channels_arg;
    QString aspect_arg;
    QString start_arg;
    QString length_arg;
};
