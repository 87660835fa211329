#pragma once

#include <string>
#include <string_view>

namespace ember {

/// What the support mail tells about the player and the device. The device's account identifier is its only
/// credential, so the mail carries just enough of it to find the account, never the whole.
struct SupportMailFacts {
  std::string nickname, uuid, version, deviceModel, deviceOs;
};

/// The part of the account identifier that the mail shows.
std::string UuidPrefix(std::string_view uuid);
/// The mail's body: a space to write in, then the facts under a rule.
std::string SupportMailBody(std::string_view prompt, const SupportMailFacts& facts);
/// Escaped for an address: UTF-8 percent-encoding with blanks as "%20".
std::string EscapeURL(std::string_view text);
/// The whole mailto address.
std::string SupportMailAddress(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace ember
