// Converts one file through the program's conversion runner, the way a batch
// job runs, and reports the highest progress value shown before the job's end.
// Usage: vc_bench_runner [--print] ENCODER INPUT OUTPUT SECONDS
//   --print only prints the job's command line, for running it directly.

#include "conversion/ConversionRunner.h"
#include "conversion/EncoderCommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool printOnly = !args.isEmpty() && args.first() == "--print";
    if (printOnly)
        args.removeFirst();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: vc_bench_runner [--print] ENCODER INPUT OUTPUT SECONDS\n");
        return 2;
    }
    const int seconds = args[3].toInt();
    JobRecord job;
    job.encoder_path = args[0];
    job.work_dir = QFileInfo(args[0]).absolutePath() + '/';
    job.input_file = args[1];
    job.output_file = args[2];
    job.duration_ms = qint64(seconds) * 1000;
    // A general DivX AVI job at 720p, as the program builds one.
    job.start_arg = " -ss 00:00:00";
    job.video_bitrate_arg = " -r 25 -b 2000000";
    job.audio_bitrate_arg = " -ab 128000";
    job.channels_arg = " -ac 2";
    job.aspect_arg = " -aspect 1.7778";
    job.length_arg = QStringLiteral(" -t %1").arg(seconds);
    job.size_arg = " -s 1280x720";
    job.sample_rate_arg = " -ar 44100 ";
    job.profile_args = "-f avi -vcodec mpeg4 -vtag DIVX -acodec libmp3lame";
    if (printOnly) {
        std::printf("%s\n", qPrintable(EncoderCommandLine(job)));
        return 0;
    }

    int highest = -1;
    bool succeeded = false;
    ConversionRunner runner({[&](int value) { highest = std::max(highest, value); }, [](int) {},
                             [&](const JobEnd& end) {
                                 succeeded = end.succeeded;
                                 app.quit();
                             }});
    runner.launch(job);
    app.exec();
    std::printf("%d\n", highest);
    return succeeded ? 0 : 1;
}
