#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ember::platform {

/// The small key-value store the game keeps on the device between runs (language, sound switches,
/// tutorial progress, the device's account id). Every server address has a file of its own, so that
/// trying another server never loses the account made on the first.
///
/// Saving replaces the file atomically, readable by its owner only. A file that cannot be read back is
/// set aside as "<name>.damaged" with a warning and the store starts empty, so that a later save never
/// overwrites what may still be rescued. The destructor saves unsaved changes.
class Preferences {
public:
  /// The store's file for a server address, under the data folder.
  static std::filesystem::path FileFor(const std::filesystem::path& dataFolder, std::string_view serverAddress);

  explicit Preferences(std::filesystem::path file);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  /// A value missing or of another type reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the file if anything changed since the last save; without a change it costs nothing, so the
  /// game may call it every frame and lose nothing to a crash. False when it could not be written; a run of
  /// failed saves logs one warning, and the save that works again one line.
  bool Save();

  const std::filesystem::path& File() const { return file_; }

private:
  using Value = std::variant<int, float, std::string>;

  void Load();
  bool Parse(std::string_view text);
  std::string Serialize() const;
  bool SetAside() const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  bool frozen_ = false;   // a damaged file that could not be moved away is never written over
  bool failing_ = false;  // the last save failed, and said so
};

}  // namespace ember::platform
