#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The device's key-value store as the game needs it: integers and texts under string keys. A key never written
/// reads 0 or the empty text. The platform supplies the store; this is all the game asks of it.
class Preferences {
public:
  virtual ~Preferences() = default;
  virtual int GetInt(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void Save() = 0;
};

}  // namespace ember
