#pragma once

#include <string>
#include <string_view>

#include "net/ApiCallData.h"

namespace ember::api {

/// Who the device is, for the login body: the stored account id and push id, and the platform's name.
struct LoginIdentity {
  std::string uuid;
  std::string pushid;
  std::string platform;
};

/// Whether the body of `apiType` is one the client knows; an unknown one is sent empty and not handled.
bool IsKnownOperation(std::string_view apiType);

/// The JSON body of the request the record describes, without spaces, its keys in the server's order. Numbers
/// are written bare; a field that is not an integer is sent as 0, so that the body stays valid JSON.
std::string BuildRequestBody(const ApiCallData& record, const LoginIdentity& login);

/// Bodies that are written to the debug log once built; all others may carry what must not be logged.
bool IsBodyLogged(std::string_view apiType);

/// `text` as a JSON string, quotes included.
std::string JsonQuoted(std::string_view text);

}  // namespace ember::api
