/*
 * Maps the extension of a path's file name, compared in lower case, to the container libavformat
 * names when reading such a file and to whether it holds sound alone. The lookup searches a fixed
 * table in order and gives a pointer into it, valid for the whole run.
 */
#include "encoder/OutputFormats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

// Shared by every extension of the family, each read back under this one name.
constexpr std::string_view Mp4Family = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr std::string_view Matroska = "matroska,webm";

// The extensions the profiles write, and their usual kin.
constexpr std::array Formats{
    OutputFormat{".asf", "asf", false},      OutputFormat{".wmv", "asf", false},
    OutputFormat{".wma", "asf", true},       OutputFormat{".avi", "avi", false},
    OutputFormat{".mp4", Mp4Family, false},  OutputFormat{".m4v", Mp4Family, false},
    OutputFormat{".mov", Mp4Family, false},  OutputFormat{".3gp", Mp4Family, false},
    OutputFormat{".3g2", Mp4Family, false},  OutputFormat{".m4a", Mp4Family, true},
    OutputFormat{".rm", "rm", false},        OutputFormat{".rmvb", "rm", false},
    OutputFormat{".ra", "rm", true},         OutputFormat{".flv", "flv", false},
    OutputFormat{".swf", "swf", false},      OutputFormat{".mpg", "mpeg", false},
    OutputFormat{".mpeg", "mpeg", false},    OutputFormat{".vob", "mpeg", false},
    OutputFormat{".ts", "mpegts", false},    OutputFormat{".mkv", Matroska, false},
    OutputFormat{".webm", Matroska, false},  OutputFormat{".mka", Matroska, true},
    // libavformat reads MPEG audio of every layer as "mp3".
    OutputFormat{".mp3", "mp3", true},       OutputFormat{".mp2", "mp3", true},
    OutputFormat{".aac", "aac", true},       OutputFormat{".ac3", "ac3", true},
    OutputFormat{".ogg", "ogg", true},       OutputFormat{".oga", "ogg", true},
    OutputFormat{".wav", "wav", true},       OutputFormat{".aiff", "aiff", true},
    OutputFormat{".aif", "aiff", true},      OutputFormat{".au", "au", true},
    OutputFormat{".amr", "amr", true},
};

} // namespace

std::string_view extensionOf(std::string_view path)
{
    // Only the last path component is searched, so a dot in a folder ('a.b/clip') gives no
    // extension.
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // '.profile' gives none, 'clip.tar.gz' gives '.gz' and 'clip.' gives '.'.
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot);
}

const OutputFormat* outputFormatOf(std::string_view path)
{
    // A lowered copy, so '/x/CLIP.MP4' finds '.mp4'; the unsigned char cast keeps tolower defined
    // for bytes above 127, and an empty extension matches no entry.
    std::string extension(extensionOf(path));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto found = std::find_if(Formats.begin(), Formats.end(),
                                    [&](const OutputFormat& format) { return format.extension == extension; });
    return found == Formats.end() ? nullptr : &*found;
}
