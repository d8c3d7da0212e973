#include "encoder/StartPlacement.h"

#include "encoder/CommandWords.h"

#include <algorithm>
#include <cctype>

namespace {

bool seeksBadly(const std::string& containerFormat) { return containerFormat == "flv" || containerFormat == "rm"; }

// Where the input's start stands, before the first input; npos when it has none.
size_t startBeforeInput(const std::vector<std::string>& command)
{
    const size_t end = command.empty() ? 0 : command.size() - 1;
    for (const Word& word : wordsOf(command, 0, end)) {
        if (command[word.at] == "-i")
            break;
        if (command[word.at] == "-ss" && word.count == 2)
            return word.at;
    }
    return std::string::npos;
}

} // namespace

bool isZeroTime(const std::string& time)
{
    // ffmpeg's times: [-][HH:]MM:SS[.m...] or seconds with an optional unit.
    std::string digits = time;
    for (const char* unit : {"ms", "us", "s"}) {
        if (digits.ends_with(unit)) {
            digits.resize(digits.size() - std::string(unit).size());
            break;
        }
    }
    if (digits.starts_with('-') || digits.starts_with('+'))
        digits.erase(0, 1);
    const bool hasDigit = std::any_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(uint8_t(c)); });
    return hasDigit && std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == ':' || c == '.'; });
}

bool startNeedsContainer(const std::vector<std::string>& command)
{
    const size_t start = startBeforeInput(command);
    return start != std::string::npos && !isZeroTime(command[start + 1]);
}

std::vector<std::string> withStartPlaced(std::vector<std::string> command, const std::string& containerFormat)
{
    const size_t start = startBeforeInput(command);
    if (start == std::string::npos)
        return command;
    const std::string time = command[start + 1];
    const bool zero = isZeroTime(time);
    if (!zero && !seeksBadly(containerFormat))
        return command;
    command.erase(command.begin() + std::ptrdiff_t(start), command.begin() + std::ptrdiff_t(start + 2));
    if (!zero)
        command.insert(command.begin() + std::ptrdiff_t(outputOptionsStart(command)), {"-ss", time});
    return command;
}
