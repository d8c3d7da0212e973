/*
 * Reads an ffmpeg argument list as options and their values. wordsOf pairs each option that is not
 * a known flag with the argument after it, and the other functions walk those words. They always
 * stop before the last argument, which is taken as the output file. Lookups keep the last match,
 * and removal repeats the lookup until nothing is found.
 */
#include "encoder/CommandWords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

bool isFlag(std::string_view option)
{
    // Any option not listed here is read as taking a value.
    static constexpr std::string_view flags[] = {
        "-y", "-n", "-vn", "-an", "-sn", "-dn", "-re", "-nostdin", "-hide_banner", "-stats", "-nostats",
        "-shortest", "-copyts", "-accurate_seek", "-noaccurate_seek",
    };
    return std::find(std::begin(flags), std::end(flags), option) != std::end(flags);
}

bool named(std::string_view option, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), option) != names.end();
}

// The output file is the last word; options stand before it.
size_t optionEnd(const std::vector<std::string>& command) { return command.empty() ? 0 : command.size() - 1; }

} // namespace

bool hasWord(const std::vector<std::string>& command, std::string_view word)
{
    const auto end = command.begin() + std::ptrdiff_t(optionEnd(command));
    return std::find(command.begin(), end, word) != end;
}

std::vector<Word> wordsOf(const std::vector<std::string>& command, size_t begin, size_t end)
{
    std::vector<Word> words;
    for (size_t i = begin; i < end;) {
        const std::string& arg = command[i];
        // A lone "-" is a plain word; an option in the last place before `end` has no value to
        // take and counts as one word.
        const bool withValue = arg.size() > 1 && arg[0] == '-' && !isFlag(arg) && i + 1 < end;
        words.push_back({i, withValue ? size_t(2) : size_t(1)});
        i += words.back().count;
    }
    return words;
}

size_t outputOptionsStart(const std::vector<std::string>& command)
{
    size_t start = 0;
    for (const Word& word : wordsOf(command, 0, optionEnd(command))) {
        // Each "-i FILE" moves the start, so the last input decides: for "-i a -i b -c:v x out"
        // the start is 4.
        if (command[word.at] == "-i" && word.count == 2)
            start = word.at + 2;
    }
    return start;
}

size_t findOption(const std::vector<std::string>& command, size_t begin, std::initializer_list<std::string_view> names)
{
    size_t found = std::string::npos;
    for (const Word& word : wordsOf(command, begin, optionEnd(command))) {
        // Options without a value are passed over, and a later match replaces an earlier one.
        if (word.count == 2 && named(command[word.at], names))
            found = word.at;
    }
    return found;
}

std::string optionValue(const std::vector<std::string>& command, size_t begin,
                        std::initializer_list<std::string_view> names)
{
    const size_t at = findOption(command, begin, names);
    return at == std::string::npos ? std::string() : command[at + 1];
}

void removeOptions(std::vector<std::string>& command, size_t begin, std::initializer_list<std::string_view> names)
{
    // Erasing shifts the words after it, so the search starts again from `begin` each time until
    // no named option is left.
    for (size_t at; (at = findOption(command, begin, names)) != std::string::npos;)
        command.erase(command.begin() + std::ptrdiff_t(at), command.begin() + std::ptrdiff_t(at + 2));
}

long long bitsPerSecond(const std::string& text, long long fallback)
{
    char* end = nullptr;
    // For "6.4M", strtod reads 6.4 and stops at 'M', giving 6400000; only the first character
    // after the number is looked at, and only "M" and "G" upper case count, with "k" or "K" for
    // thousands.
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || value < 0)
        return fallback;
    const double scale = *end == 'k' || *end == 'K' ? 1e3 : *end == 'M' ? 1e6 : *end == 'G' ? 1e9 : 1;
    return std::llround(value * scale);
}

FirstInput firstInputOf(const std::vector<std::string>& command)
{
    FirstInput input;
    for (const Word& word : wordsOf(command, 0, optionEnd(command))) {
        const std::string& arg = command[word.at];
        if (word.count != 2)
            continue;
        // A later "-f" before the first input replaces an earlier one.
        if (arg == "-f")
            input.format = command[word.at + 1];
        if (arg == "-i") {
            input.name = command[word.at + 1];
            return input;
        }
    }
    // Without any "-i", both fields are empty even if a "-f" was seen.
    return {};
}
