#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace host {

/// Ends a driver command. Its text becomes the answer's "error", and the run goes on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of the driver's input: a command and its words. Double quotes hold blanks together; inside them a
/// backslash escapes the next character, and \n is a line break. Every reader throws `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    /// Empty for a blank line.
    const std::string& command() const { return _command; }
    size_t size() const { return _words.size(); }

    const std::string& word(size_t index) const { return _words.at(index); }
    /// All the words, with a blank between each two.
    std::string text() const;
    double number(size_t index, double least, double most) const;
    double seconds(size_t index) const;
    engine::Vec2 point(size_t firstIndex) const;

private:
    std::string _command;
    std::vector<std::string> _words;
};

}  // namespace host
