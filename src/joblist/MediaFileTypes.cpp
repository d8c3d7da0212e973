/*
 * Holds the video and audio extension lists and turns them into the add-files dialog's type list
 * and the folder scan's test. mediaFileTypes joins both lists once, addFilesFilters writes
 * patterns separated by ";", and addFilesDialogFilters rewrites each entry into the "Description
 * (p1 p2)" form the file dialog reads.
 */
#include "joblist/MediaFileTypes.h"

#include "platform/FixedTexts.h"

namespace {

// The video types every earlier version offered, in their order.
const QStringList VideoTypes{".avi", ".mpg", ".mpeg", ".wmv", ".asf", ".asx", ".mov",  ".dat", ".qt",
                             ".vob", ".3gp", ".3g2",  ".mp4", ".m4v", ".rm",  ".rmvb", ".ram", ".mkv",
                             ".flv", ".mjpg", ".mjpeg", ".ts", ".m2ts", ".h264", ".xwmv", ".yuv"};
// The songs and recordings people keep, which the audio profiles convert.
const QStringList AudioTypes{".mp3", ".m4a", ".wav", ".wma", ".aac", ".ac3", ".flac", ".ogg",
                             ".oga", ".opus", ".amr", ".aiff", ".aif", ".mp2", ".mka"};

// "*.mp3;*.wav;" from {".mp3", ".wav"}.
QString patternsOf(const QStringList& types)
{
    QString patterns;
    for (const QString& type : types)
        patterns += QLatin1Char('*') + type + QLatin1Char(';');
    return patterns;
}

} // namespace

const QStringList& mediaFileTypes()
{
    // A function-local static, built on first call: video types first, then audio.
    static const QStringList types = VideoTypes + AudioTypes;
    return types;
}

QList<FileTypeFilter> addFilesFilters()
{
    return {
        {translated("All Support Format"), patternsOf(mediaFileTypes())},
        {"WMV Format(*.wmv;*.asf;*.asx;)", "*.wmv;*.asf;*.asx;"},
        {"MPEG Format(*.mpg;*.mpeg;)", "*.mpg;*.mpeg;"},
        {"AVI Format(*.avi;)", "*.avi;"},
        {"Quick Time Format(*.qt;*.mov;)", "*.qt;*.mov;"},
        {"VCD Format(*.dat;)", "*.dat;"},
        {"MP4 Format(*.mp4;*.m4v;*.m4a)", "*.mp4;*.m4v;*m4a;"},
        {"DVD Format(*.vob)", "*.vob;"},
        {"3GP Format(*.3gp)", "*.3gp;"},
        {"RM Format(*.rm;*.rmvb;*.ram;)", "*.rm;*.rmvb;*.ram;"},
        {"FLV Format(*.flv;)", "*.flv;"},
        {translated("Audio Format"), patternsOf(AudioTypes)},
        {translated("All File(*.*)"), "*.*;"},
    };
}

QStringList addFilesDialogFilters()
{
    QStringList filters;
    for (const FileTypeFilter& filter : addFilesFilters()) {
        QStringList patterns;
        // Splitting skips the empty part after the trailing ";", and "*.*" becomes "*":
        // "*.wmv;*.asf;" gives "*.wmv *.asf".
        for (const QString& pattern : filter.patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        filters.append(QStringLiteral("%1 (%2)").arg(filter.description, patterns.join(' ')));
    }
    return filters;
}

bool folderScanAccepts(const QString& entryName)
{
    const qsizetype dot = entryName.lastIndexOf(QLatin1Char('.'));
    // "Clip.MP4" gives ".mp4" and is accepted; "README" has no dot (-1) and is not; for ".mkv" the
    // dot is at 0, so the whole name is the extension.
    return dot >= 0 && mediaFileTypes().contains(entryName.mid(dot).toLower());
}
