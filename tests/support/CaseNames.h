#pragma once

#include <cctype>
#include <string>
#include <string_view>

// A table row's description as the name of its parameterised test, so that
// test lists and failures say which case it is: letters and digits kept, every
// run of anything else one underscore.
inline std::string caseName(std::string_view description)
{
    std::string name;
    bool gap = false;
    for (const char c : description) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !name.empty())
                name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}
