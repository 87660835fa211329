/*
 * Keeps typed key-value pairs in memory and mirrors them to one text file for each server address.
 * The constructor loads the file, setters and deletions change only the map and mark it dirty, and
 * Save turns the whole map back into text. Parse and Serialize are inverses built on the escaping
 * helpers, so a change to the line format has to be made in both. A file that fails to load is
 * renamed out of the way; if even that fails, the store still works in memory but refuses to
 * write.
 */
#include "platform/Preferences.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"

namespace ember::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "emberguard preferences 1";

// One entry a line: a type letter, the key and the value, separated by tabs; tabs, line breaks and
// backslashes inside keys and values are escaped.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// Strict inverse of Escape: an unknown escape or a lone backslash at the end returns false, which
// makes Parse refuse the whole file. On false, out holds a partial result.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

// The whole text must be the number: "12x", an empty value and an int out of range all fail.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Unsigned arithmetic wraps, and the bytes are read as unsigned char so that the hash does not
// depend on whether char is signed. The result is part of the file name, so a different hash would
// leave existing preferences unfound.
std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace

fs::path Preferences::FileFor(const fs::path& dataFolder, std::string_view serverAddress) {
  // A readable part for whoever looks into the folder, and a hash of the whole address so that two
  // addresses never share a file.
  std::string_view rest = serverAddress;
  if (auto scheme = rest.find("://"); scheme != std::string_view::npos) rest.remove_prefix(scheme + 3);
  // Without a slash, find gives npos and substr keeps everything. A rest of "host:80/a" becomes
  // "host:80" here and "host_80" below.
  rest = rest.substr(0, rest.find('/'));
  std::string readable;
  for (char c : rest.substr(0, 40)) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    readable += plain ? c : '_';
  }
  if (readable.empty()) readable = "local";
  return dataFolder / fmt::format("preferences-{}-{:08x}.txt", readable, Fnv1a(serverAddress));
}

Preferences::Preferences(fs::path file) : file_(std::move(file)) { Load(); }

Preferences::~Preferences() { Save(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<int>(found->second)) return fallback;
  return std::get<int>(found->second);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<float>(found->second)) return fallback;
  return std::get<float>(found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) return std::string(fallback);
  return std::get<std::string>(found->second);
}

// Replaces a value of another type under the same key too. Setting an equal value still marks the
// store dirty, so the next Save writes the file.
void Preferences::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
  if (auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
    dirty_ = true;
  }
}

void Preferences::DeleteAll() {
  // An earlier unsaved change must survive: after DeleteKey removed the last entry the map is
  // empty, yet the file still holds that entry.
  dirty_ = dirty_ || !values_.empty();
  values_.clear();
}

bool Preferences::Save() {
  if (!dirty_) return true;
  // Checked after dirty_, so a frozen store with nothing to save still reports success.
  if (frozen_) return false;
  // The game saves every frame while a change waits: a disk that stays full is told once, and so is its end.
  if (const std::optional<std::string> why = Files::TryWriteAtomically(file_, Serialize())) {
    if (!failing_) Log::Warning("{}; the preferences are kept in memory and saved again once it can be written", *why);
    failing_ = true;
    // dirty_ stays set, so the next call tries again.
    return false;
  }
  if (std::exchange(failing_, false)) Log::Info("{} could be written again", file_.string());
  dirty_ = false;
  return true;
}

void Preferences::Load() {
  std::error_code error;
  // No file yet is an ordinary first run: the store starts empty and may be saved.
  if (!fs::exists(file_, error)) return;
  auto text = Files::Read(file_);
  if (text && Parse(*text)) return;
  // Parse inserts entries as it reads them, so those ahead of the bad line have to be dropped.
  values_.clear();
  frozen_ = !SetAside();
}

bool Preferences::Parse(std::string_view text) {
  if (!text.starts_with(kHeader)) return false;
  text.remove_prefix(kHeader.size());
  if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  std::string key, value;
  while (!text.empty()) {
    auto end = text.find('\n');
    // A save is written whole or not at all, so a missing last line break means the file was damaged.
    if (end == std::string_view::npos) return false;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    auto first = line.find('\t');
    auto second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    // The type is one letter, so the first tab must be at index 1. In "i\tvolume\t7" the second is
    // at 8: the key is the 6 characters from index 2, the value starts at 9.
    if (first != 1 || second == std::string_view::npos) return false;
    if (!Unescape(line.substr(2, second - 2), key) || !Unescape(line.substr(second + 1), value)) return false;
    switch (line[0]) {
      case 'i': {
        int number = 0;
        if (!ParseNumber(value, number)) return false;
        values_.insert_or_assign(key, number);
        break;
      }
      case 'f': {
        float number = 0;
        if (!ParseNumber(value, number)) return false;
        values_.insert_or_assign(key, number);
        break;
      }
      case 's': values_.insert_or_assign(key, value); break;
      default: return false;
    }
  }
  return true;
}

// The letter records which type the variant holds, so that a float of 1, written as "1", comes
// back as a float and not as an int.
std::string Preferences::Serialize() const {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values_) {
    if (auto number = std::get_if<int>(&value)) {
      out += fmt::format("i\t{}\t{}\n", Escape(key), *number);
    } else if (auto real = std::get_if<float>(&value)) {
      // Shortest text that reads back as the same float, free of the locale.
      out += fmt::format("f\t{}\t{}\n", Escape(key), *real);
    } else {
      out += fmt::format("s\t{}\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
    }
  }
  return out;
}

bool Preferences::SetAside() const {
  std::error_code error;
  fs::path aside = file_;
  aside += ".damaged";
  // Looks for a free name, trying ".damaged", then ".damaged.2", ".damaged.3" and so on, because a
  // rename can replace a file that was set aside earlier.
  for (int n = 2; fs::exists(aside, error); ++n) {
    aside = file_;
    aside += fmt::format(".damaged.{}", n);
  }
  fs::rename(file_, aside, error);
  if (error) {
    Log::Warning("preferences in {} are damaged and could not be set aside ({}); nothing will be saved", file_.string(),
                 error.message());
    return false;
  }
  Log::Warning("preferences in {} are damaged; kept them as {} and started afresh", file_.string(), aside.string());
  return true;
}

}  // namespace ember::platform
