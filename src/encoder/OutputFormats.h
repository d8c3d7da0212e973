#pragma once

#include <string_view>

// What an output's name promises: the container a file of its extension
// holds, and whether it holds sound alone.
struct OutputFormat {
    std::string_view extension; // lower case, with its dot
    // libavformat's name for the container when it reads such a file
    // ("mov,mp4,m4a,3gp,3g2,mj2" for every file of the MP4 family).
    std::string_view container;
    bool soundOnly;
};

// The format that the extension of the path's file name names, its letter
// case aside; none for an extension that names no container of the table
// (pictures, raw streams, none at all).
const OutputFormat* outputFormatOf(std::string_view path);

// The extension of the path's file name as it is written (".MP4"), with its
// dot; empty when it has none (a leading dot starts none).
std::string_view extensionOf(std::string_view path);
