/*
 * Rewrites ffmpeg's messages into the classic progress form as they arrive. feed keeps the bytes
 * in m_pending and splits them at CR or LF. Progress lines get their clock rewritten as seconds,
 * and their size and bitrate recomputed when a size function is set; they end with CR, or with CR
 * LF where ffmpeg wrote LF. Every other line is noted for the failure reason and trailer errors,
 * then passed on with its own terminator. finish flushes the unterminated rest and belongs after
 * the last feed.
 */
#include "encoder/ProgressRewriter.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

// A line longer than any message ffmpeg writes is passed on unfinished rather
// than held without bound.
constexpr size_t kLongestHeldLine = 64 * 1024;

// "bitrate=" must follow "time=", so a message that merely mentions one of them is not taken for
// progress.
bool isProgressLine(std::string_view line)
{
    const size_t time = line.find("time=");
    return time != std::string_view::npos && line.find("bitrate=", time) != std::string_view::npos;
}

// Reads minCount to maxCount digits at pos and moves pos past them; it stops at maxCount even if
// more digits follow. Nine digits at most keep the value within long long.
std::optional<long long> digits(std::string_view text, size_t& pos, size_t minCount, size_t maxCount)
{
    long long value = 0;
    size_t count = 0;
    while (pos < text.size() && count < maxCount && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minCount)
        return std::nullopt;
    return value;
}

// Reads "[-]H:MM:SS.ff" at the start of the text; gives "[-]seconds.ff" and
// the length read.
std::optional<std::string> clockAsSeconds(std::string_view text, size_t& length)
{
    size_t pos = 0;
    const bool negative = text.starts_with('-');
    if (negative)
        ++pos;
    const auto hours = digits(text, pos, 1, 9);
    if (!hours || pos >= text.size() || text[pos++] != ':')
        return std::nullopt;
    const auto minutes = digits(text, pos, 2, 2);
    if (!minutes || pos >= text.size() || text[pos++] != ':')
        return std::nullopt;
    const auto seconds = digits(text, pos, 2, 2);
    if (!seconds || pos >= text.size() || text[pos++] != '.')
        return std::nullopt;
    const size_t fractionStart = pos;
    if (!digits(text, pos, 1, 9))
        return std::nullopt;
    length = pos;
    // "00:01:23.40" gives hours 0, minutes 1 and seconds 23, so 83, then "." and "40". The
    // fraction is copied as written, keeping its precision.
    return std::string(negative ? "-" : "") + std::to_string(*hours * 3600 + *minutes * 60 + *seconds) + "."
           + std::string(text.substr(fractionStart, pos - fractionStart));
}

} // namespace

std::string classicProgressLine(std::string_view line)
{
    if (!isProgressLine(line))
        return std::string(line);
    // Skips "time=" itself, which isProgressLine has already found.
    const size_t value = line.find("time=") + 5;
    size_t length = 0;
    const auto seconds = clockAsSeconds(line.substr(value), length);
    if (!seconds)
        return std::string(line);
    // Whatever followed the clock, such as " bitrate=...", is kept as it was.
    return std::string(line.substr(0, value)) + *seconds + std::string(line.substr(value + length));
}

std::string withOutputSize(std::string_view classicLine, const ProgressRewriter::OutputSize& outputSize)
{
    std::string line(classicLine);
    const size_t time = line.find("time=");
    double seconds = 0;
    if (time == std::string::npos
        || std::from_chars(line.data() + time + 5, line.data() + line.size(), seconds).ec != std::errc())
        return line;
    // Reads the seconds that classicProgressLine wrote.
    const long long bytes = outputSize(seconds);
    char value[32];

    // The bitrate first: it stands after the time, so the size's place before
    // it stays where it was found.
    const size_t bitrate = line.find("bitrate=", time);
    if (bitrate != std::string::npos) {
        const size_t start = bitrate + 8;
        size_t end = line.find("kbits/s", start);
        if (end != std::string::npos)
            end += 7;
        else if (line.compare(start, 3, "N/A") == 0)
            end = start + 3;
        if (end != std::string::npos) {
            // No rate can be drawn at time 0, hence N/A. 125000 bytes at 10 s give
            // 125000*8/10/1000 = 100.0 kbits/s.
            if (seconds > 0)
                std::snprintf(value, sizeof value, "%6.1fkbits/s", double(bytes) * 8 / seconds / 1000);
            else
                std::snprintf(value, sizeof value, "N/A");
            line.replace(start, end - start, value);
        }
    }
    // The size field is sought backward from "time=", and its "kB" must also stand before it;
    // otherwise the size is left as it was.
    const size_t size = line.rfind("size=", time);
    const size_t kilobytes = size == std::string::npos ? size : line.find("kB", size);
    if (kilobytes != std::string::npos && kilobytes < time) {
        // Written in kB, eight wide: 2048000 bytes give 2000.
        std::snprintf(value, sizeof value, "%8.0f", double(bytes) / 1024);
        line.replace(size + 5, kilobytes - size - 5, value);
    }
    return line;
}

ProgressRewriter::ProgressRewriter(OutputSize outputSize)
    : m_outputSize(std::move(outputSize))
{
}

std::string ProgressRewriter::rewritten(std::string_view progressLine) const
{
    const std::string classic = classicProgressLine(progressLine);
    // With no size function set, only the clock is rewritten.
    return m_outputSize ? withOutputSize(classic, m_outputSize) : classic;
}

void ProgressRewriter::note(std::string_view messageLine)
{
    m_failure.note(messageLine);
    // Either message means the output file was left incomplete, whatever status ffmpeg exits with.
    if (messageLine.starts_with("Error writing trailer of ") || messageLine.starts_with("Error closing file "))
        m_outputCutShort = true;
}

std::string ProgressRewriter::feed(std::string_view piece)
{
    m_pending.append(piece);
    std::string out;
    size_t start = 0;
    for (size_t end = m_pending.find_first_of("\r\n"); end != std::string::npos;
         end = m_pending.find_first_of("\r\n", start)) {
        const std::string_view line(m_pending.data() + start, end - start);
        if (isProgressLine(line)) {
            out += rewritten(line);
            // A progress line that ended with LF keeps LF after CR, so the last line still breaks
            // the terminal line.
            out += m_pending[end] == '\n' ? "\r\n" : "\r";
        } else {
            note(line);
            out.append(line);
            // Other lines keep their own terminator, CR or LF.
            out += m_pending[end];
        }
        start = end + 1;
    }
    // Only the unterminated tail is held for the next piece.
    m_pending.erase(0, start);
    // Past 64 KiB, the held text is flushed through finish as if the messages had ended, and
    // collecting starts again from empty.
    if (m_pending.size() > kLongestHeldLine)
        out += finish();
    return out;
}

std::string ProgressRewriter::finish()
{
    // The rest goes out without a terminator; a progress rest is still rewritten.
    const bool progress = isProgressLine(m_pending);
    if (!progress)
        note(m_pending);
    std::string rest = progress ? rewritten(m_pending) : m_pending;
    m_pending.clear();
    return rest;
}
