#include "encoder/ProgressRewriter.h"

#include <cctype>
#include <optional>

namespace {

// A line longer than any message ffmpeg writes is passed on unfinished rather
// than held without bound.
constexpr size_t kLongestHeldLine = 64 * 1024;

bool isProgressLine(std::string_view line)
{
    const size_t time = line.find("time=");
    return time != std::string_view::npos && line.find("bitrate=", time) != std::string_view::npos;
}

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
    return std::string(negative ? "-" : "") + std::to_string(*hours * 3600 + *minutes * 60 + *seconds) + "."
           + std::string(text.substr(fractionStart, pos - fractionStart));
}

} // namespace

std::string classicProgressLine(std::string_view line)
{
    if (!isProgressLine(line))
        return std::string(line);
    const size_t value = line.find("time=") + 5;
    size_t length = 0;
    const auto seconds = clockAsSeconds(line.substr(value), length);
    if (!seconds)
        return std::string(line);
    return std::string(line.substr(0, value)) + *seconds + std::string(line.substr(value + length));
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
            out += classicProgressLine(line);
            out += m_pending[end] == '\n' ? "\r\n" : "\r";
        } else {
            out.append(line);
            out += m_pending[end];
        }
        start = end + 1;
    }
    m_pending.erase(0, start);
    if (m_pending.size() > kLongestHeldLine)
        out += finish();
    return out;
}

std::string ProgressRewriter::finish()
{
    std::string rest = classicProgressLine(m_pending);
    m_pending.clear();
    return rest;
}
