/*
 * Chooses the one line that says why an encoder run failed, trying in turn a line reporting a
 * signal, an exit status above 128 read as a signal, the last line with the program's own prefix,
 * and the last line tellsNoReason does not match; the exit status is the last resort.
 * tellsNoReason recognises ffmpeg's closing lines with one anchored pattern.
 */
#include "conversion/FailureReason.h"

#include <QRegularExpression>

#include <csignal>
#include <cstring>

namespace {

// Lines that begin with this prefix are the program's own; withoutOwnPrefix strips it and the
// blanks after it.
const QString OwnPrefix = QStringLiteral("register.dat: ");

QString withoutOwnPrefix(const QString& line)
{
    return line.startsWith(OwnPrefix) ? line.mid(OwnPrefix.size()).trimmed() : line;
}

} // namespace

bool tellsNoReason(const QString& line)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:"
                       "(?:frame|size)=.*"
                       "|.*\\btime=.*\\bbitrate=.*"
                       "|video:\\S+ audio:\\S+ .*"
                       "|\\[[^\\]]+ @ 0x[0-9a-fA-F]+\\] (?:"
                       "Qavg: .*"
                       "|frame [IPB]:.*|mb [IPB] .*|consecutive B-frames:.*|8x8 transform intra:.*"
                       "|coded y,.*|i16 v,h,dc,p:.*|i8 v,h,dc.*|i4 v,h,dc.*|i8c dc,h,v,p:.*"
                       "|Weighted P-Frames:.*|ref [PB] L[01]:.*|kb/s:.*|final ratefactor:.*"
                       "|Starting second pass: moving the moov atom.*)"
                       "|Last message repeated \\d+ times?"
                       "|Conversion failed!"
                       ")$"));
    // The pattern is anchored at both ends, so only a whole trimmed line of one of these shapes
    // counts.
    return pattern.match(line.trimmed()).hasMatch();
}

QString failureReason(const QStringList& messages, int exitCode)
{
    QStringList lines;
    for (const QString& message : messages) {
        if (const QString line = message.trimmed(); !line.isEmpty())
            lines.append(line);
    }
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->contains(QLatin1String(" was ended by signal ")))
            return withoutOwnPrefix(*it);
    }
    // Exit status 137 gives signal 9 and its system name; statuses of 128 or less, or at or past
    // NSIG, are not read as signals.
    if (const int signal = exitCode - 128; signal > 0 && signal < NSIG)
        return QStringLiteral("register.dat was ended by signal %1 (%2)")
            .arg(signal)
            .arg(QString::fromLocal8Bit(::strsignal(signal)));
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->startsWith(OwnPrefix))
            return withoutOwnPrefix(*it);
    }
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (!tellsNoReason(*it))
            return *it;
    }
    return QStringLiteral("the encoder failed with exit status %1").arg(exitCode);
}
