#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// ffmpeg's command line as options and their values.

// One option with its value, or a lone word: `count` words from `at`. The
// options of ffmpeg's that take no value ("-y", "-vn", ...) are known; every
// other option takes one.
struct Word {
    size_t at;
    size_t count;
};

// The words between `begin` and `end`, cut into options.
std::vector<Word> wordsOf(const std::vector<std::string>& command, size_t begin, size_t end);

// Whether the word stands in the command before its output file.
bool hasWord(const std::vector<std::string>& command, std::string_view word);

// Where the output's options begin: after the last "-i FILE", or 0 when the
// command names no input.
size_t outputOptionsStart(const std::vector<std::string>& command);

// Where in the command, between `begin` and its output file, the last of the
// named options with a value stands; npos when none does.
size_t findOption(const std::vector<std::string>& command, size_t begin,
                  std::initializer_list<std::string_view> names);

// The value of the last of the named options after `begin`; empty when none.
std::string optionValue(const std::vector<std::string>& command, size_t begin,
                        std::initializer_list<std::string_view> names);

// Takes every one of the named options, with its value, out of the command
// between `begin` and the output file.
void removeOptions(std::vector<std::string>& command, size_t begin, std::initializer_list<std::string_view> names);

// "6406000", "6406k", "6.4M": a rate in bits per second; `fallback` for a
// text that is none.
long long bitsPerSecond(const std::string& text, long long fallback);

// The command's first input and the format named for it ("-f" before it),
// empty when it names none.
struct FirstInput {
    std::string name;
    std::string format;
};
FirstInput firstInputOf(const std::vector<std::string>& command);
