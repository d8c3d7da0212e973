/*
 * Splits ffprobe's report into lines, dropping a trailing carriage return, and files each
 * key=value line under the section open at that point: the format's fields or the newest stream's.
 */
#include "encoder/MediaFacts.h"

MediaFacts parseFfprobeReport(std::string_view report)
{
    MediaFacts facts;
    MediaFacts::Fields* section = nullptr;
    while (!report.empty()) {
        const size_t end = report.find('\n');
        std::string_view line = report.substr(0, end);
        report = end == std::string_view::npos ? std::string_view() : report.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        if (line == "[STREAM]") {
            section = &facts.streams.emplace_back();
        } else if (line == "[FORMAT]") {
            section = &facts.format;
        } else if (line == "[/STREAM]" || line == "[/FORMAT]") {
            section = nullptr;
        } else if (const size_t eq = line.find('='); section && eq != std::string_view::npos) {
            section->insert_or_assign(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
        }
    }
    return facts;
}
