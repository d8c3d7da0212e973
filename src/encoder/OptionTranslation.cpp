#include "encoder/OptionTranslation.h"

#include <string_view>

namespace {

// An option with its value, as the classic encoder took it, and what the
// current ffmpeg needs instead: the new option name, the same value, and any
// options that must follow.
struct Translation {
    std::string_view option;
    std::string_view value; // empty: any value
    std::string_view current;
    std::vector<std::string_view> following;
};

const std::vector<Translation>& translations()
{
    static const std::vector<Translation> table = {
        {"-b", "", "-b:v", {}},
        {"-ab", "", "-b:a", {}},
        {"-f", "image2", "-f", {"-update", "1"}},
    };
    return table;
}

const Translation* translationFor(std::string_view option, std::string_view value)
{
    for (const Translation& t : translations()) {
        if (t.option == option && (t.value.empty() || t.value == value))
            return &t;
    }
    return nullptr;
}

} // namespace

std::vector<std::string> currentFfmpegOptions(const std::vector<std::string>& classic)
{
    std::vector<std::string> current;
    // The last argument is the output file; only arguments before it can be
    // options with a value.
    const size_t optionEnd = classic.empty() ? 0 : classic.size() - 1;
    size_t i = 0;
    while (i < optionEnd) {
        const std::string& arg = classic[i];
        if (arg == "-i") {
            current.push_back(arg);
            current.push_back(classic[i + 1]);
            i += 2;
            continue;
        }
        const Translation* t = i + 1 < optionEnd ? translationFor(arg, classic[i + 1]) : nullptr;
        if (!t) {
            current.push_back(arg);
            ++i;
            continue;
        }
        current.emplace_back(t->current);
        current.push_back(classic[i + 1]);
        for (std::string_view extra : t->following)
            current.emplace_back(extra);
        i += 2;
    }
    for (; i < classic.size(); ++i)
        current.push_back(classic[i]);
    return current;
}

std::vector<std::string> ffmpegCommand(const std::vector<std::string>& classic)
{
    std::vector<std::string> argv{"ffmpeg", "-nostdin"};
    for (std::string& option : currentFfmpegOptions(classic))
        argv.push_back(std::move(option));
    return argv;
}
