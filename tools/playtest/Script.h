#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ember::playtest {

/// One line of a play script: a verb and its words, with quoted texts kept whole.
struct Command {
  int line = 0;
  std::string verb;
  std::vector<std::string> words;
  std::vector<bool> quoted;  // per word: was it written in double quotes
  std::string source;        // the line as written, for messages
};

/// A whole play script. Blank lines and lines starting with '#' are skipped.
struct Script {
  std::vector<Command> commands;

  /// Parses a script; a malformed line (an unclosed quote, an unknown verb, wrong word counts) throws
  /// std::invalid_argument naming the line.
  static Script Parse(std::string_view text);
};

}  // namespace ember::playtest
