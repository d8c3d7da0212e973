#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// What ffprobe reports of one input: the container's fields and each stream's,
// as the key=value texts of its default output form. InputProbe gives the
// same texts for the fields the input's description shows.
struct MediaFacts {
    using Fields = std::map<std::string, std::string, std::less<>>;
    Fields format;
    std::vector<Fields> streams;
};

// Reads the "[STREAM] ... [/STREAM]" and "[FORMAT] ... [/FORMAT]" sections of
// ffprobe's default output form. The fields of a section inside a stream, such
// as its side data ("rotation"), count as the stream's own.
MediaFacts parseFfprobeReport(std::string_view report);
