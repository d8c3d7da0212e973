#pragma once

#include <algorithm>
#include <string>
#include <vector>

using Args = std::vector<std::string>;

// A command written as one line, split at its blanks, as the tables of the
// encoder's rules write their commands.
inline Args split(const std::string& text)
{
    Args words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}
