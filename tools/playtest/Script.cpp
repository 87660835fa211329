/*
 * Turns the text of a play script into a list of commands, checking form only and running nothing.
 * Parse cuts the text into rows, ParseLine splits a row into words, and the verb table then
 * settles whether the verb exists and has a fitting number of words. The first bad row throws
 * std::invalid_argument with its line number, so a caller gets a whole script or none.
 */
#include "Script.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace ember::playtest {
namespace {

// Both bounds are inclusive and leave out the verb itself; a quoted phrase counts as one word.
struct Arity {
  size_t min;
  size_t max;
};

// Every verb the tool knows, with how many words it takes.
const std::map<std::string, Arity, std::less<>>& Verbs() {
  static const std::map<std::string, Arity, std::less<>> verbs = {
      {"account", {1, 1}},  {"wait", {1, 1}},   {"until", {1, 2}}, {"expect", {1, 1}},   {"tap", {1, 1}},
      {"drag", {3, 3}},     {"type", {1, 99}},  {"back", {0, 0}},  {"stick", {2, 2}},    {"enter", {1, 4}},
      {"autoplay", {1, 2}}, {"monkey", {1, 1}}, {"look", {0, 0}},  {"shot", {1, 1}},     {"restart", {0, 0}},
      {"absent", {1, 1}},   {"stats", {0, 0}},  {"quest", {2, 2}}, {"disabled", {1, 1}}, {"reads", {2, 2}},
      {"home", {0, 1}},     {"census", {0, 0}},
  };
  return verbs;
}

// The text must hold a non-blank character, or there is no front word to take as the verb; Parse
// sees to that.
Command ParseLine(std::string_view text, int line) {
  Command command;
  command.line = line;
  command.source = std::string(text);
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at >= text.size()) break;
    // Quotes have no escapes, and the closing one ends the word even with no space after it: "a"b
    // gives a and b.
    if (text[at] == '"') {
      const size_t end = text.find('"', at + 1);
      if (end == std::string_view::npos) throw std::invalid_argument(fmt::format("line {}: unclosed quote", line));
      command.words.emplace_back(text.substr(at + 1, end - at - 1));
      command.quoted.push_back(true);
      at = end + 1;
    } else {
      size_t end = at;
      while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
      command.words.emplace_back(text.substr(at, end - at));
      command.quoted.push_back(false);
      at = end;
    }
  }
  command.verb = command.words.front();
  command.words.erase(command.words.begin());
  // Erased along with the verb so that quoted[i] still describes words[i].
  command.quoted.erase(command.quoted.begin());
  return command;
}

}  // namespace

Script Script::Parse(std::string_view text) {
  Script script;
  int line = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view row = text.substr(start, end - start);
    ++line;
    // Moved on before the skips below, so that a blank or comment row cannot loop forever.
    start = end + 1;
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    const size_t first = row.find_first_not_of(" \t");
    if (first == std::string_view::npos || row[first] == '#') continue;
    Command command = ParseLine(row.substr(first), line);
    auto verb = Verbs().find(command.verb);
    if (verb == Verbs().end())
      throw std::invalid_argument(fmt::format("line {}: unknown command '{}'", line, command.verb));
    if (command.words.size() < verb->second.min || command.words.size() > verb->second.max)
      throw std::invalid_argument(fmt::format("line {}: wrong number of words for '{}'", line, command.verb));
    if (command.verb == "account" && !script.commands.empty())
      throw std::invalid_argument(fmt::format("line {}: 'account' must be the first command", line));
    script.commands.push_back(std::move(command));
    if (end == text.size()) break;
  }
  return script;
}

}  // namespace ember::playtest
