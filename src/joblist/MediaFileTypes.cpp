#include "joblist/MediaFileTypes.h"

#include "platform/FixedTexts.h"

const std::array<FileTypeFilter, 12> AddFilesFilters{{
    {UI_TEXT("All Support Format"),
     "*.avi;*.mpg;*.mpeg;*.wmv;*.asf;*.asx;*.mov;*.dat;*.qt;*.vob;*.3gp;*.3g2;*.mp4;*.m4v;*.rm;*.rmvb;*.ram;*.mkv;"
     "*.flv;*.mjpg;*.mjpeg;*.ts;*.m2ts;*.h264;*.xwmv;*.yuv;"},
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
    {UI_TEXT("All File(*.*)"), "*.*;"},
}};

QStringList addFilesDialogFilters()
{
    QStringList filters;
    for (const FileTypeFilter& filter : AddFilesFilters) {
        QStringList patterns;
        for (const QString& pattern : QString::fromLatin1(filter.patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        filters.append(QStringLiteral("%1 (%2)").arg(translated(filter.description), patterns.join(' ')));
    }
    return filters;
}

bool folderScanAccepts(const QString& entryName)
{
    static const QStringList scanned{".avi", ".mpg", ".vob", ".mpeg", ".3gp", ".mp4", ".flv",
                                     ".rm",  ".m4v", ".rmvb", ".wmv", ".asf", ".qt",  ".asx"};
    const qsizetype dot = entryName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && scanned.contains(entryName.mid(dot).toLower());
}
