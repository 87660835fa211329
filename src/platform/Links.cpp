/*
 * Checks an address, then starts the opener with it as a single argument and returns without
 * waiting for it. The process ids of started openers are kept so that Reap can collect those that
 * ended, on the next Open and on destruction.
 */
#include "platform/Links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>

#include "platform/Log.h"

namespace ember::platform {
namespace {

constexpr std::size_t kLongestUrl = 8192;

// Lowers the case of `text` alone, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

Links::Links(std::string opener) : opener_(std::move(opener)) {}

Links::~Links() { Reap(); }

bool Links::IsAllowed(std::string_view url) {
  if (url.size() > kLongestUrl) return false;
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  for (std::string_view web : {"http://", "https://"}) {
    // A web address needs a host right after the slashes.
    if (StartsWithNoCase(url, web)) return url.size() > web.size() && url[web.size()] != '/';
  }
  return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

std::string Links::Escape(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Works byte by byte: a space becomes %20, and a UTF-8 character of three bytes becomes
      // three escapes.
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

bool Links::Open(std::string_view url) {
  Reap();
  if (!IsAllowed(url)) {
    Log::Warning("refused to open the address {:?}", std::string(url.substr(0, 200)));
    return false;
  }
  // The argument list needs writable, zero-terminated text, which a string_view does not promise;
  // the copy must live until the spawn returns.
  std::string address(url);
  std::vector<char*> arguments{opener_.data(), address.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener's chatter does not belong in the game's terminal.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int error = posix_spawnp(&child, opener_.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Warning("cannot start {} to open an address: {}", opener_, std::strerror(error));
    return false;
  }
  children_.push_back(child);
  return true;
}

void Links::Reap() {
  // With WNOHANG, 0 means still running, so that child stays listed. Its id means it has ended and
  // is now collected, and -1 that there is nothing to wait for; both leave the list. Without this,
  // ended openers would remain as zombies while the game runs.
  std::erase_if(children_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace ember::platform
