/*
 * Words the body of a support mail and packs address, subject and body into one mailto link,
 * escaping the last two.
 */
#include "ui/lobby/community/SupportMail.h"

#include <fmt/format.h>

#include "platform/Links.h"

namespace ember {

namespace {
constexpr size_t kUuidShown = 8;
}

std::string UuidPrefix(std::string_view uuid) {
  // Counts bytes: 8 or fewer are shown whole, while 9 give the first 8 and an ellipsis.
  return uuid.size() <= kUuidShown ? std::string(uuid) : fmt::format("{}…", uuid.substr(0, kUuidShown));
}

std::string SupportMailBody(std::string_view prompt, const SupportMailFacts& facts) {
  return fmt::format(
      "{}\n\n\n\n\n\n_____________________\nNickname: {}\nUUID: {}\nVer: {}\nDevice Model: {}\nDevice OS: {}\n"
      "_____________________",
      prompt, facts.nickname, UuidPrefix(facts.uuid), facts.version, facts.deviceModel, facts.deviceOs);
}

std::string EscapeURL(std::string_view text) {
  std::string escaped = platform::Links::Escape(text);
  // Each '+' left by Escape becomes "%20", so "a+b" ends as "a%20b".
  for (size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at)) {
    escaped.replace(at, 1, "%20");
  }
  return escaped;
}

std::string SupportMailAddress(std::string_view address, std::string_view subject, std::string_view body) {
  return fmt::format("mailto:{}?subject={}&body={}", address, EscapeURL(subject), EscapeURL(body));
}

}  // namespace ember
