#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/ResultPolicy.h"

namespace ember {

/// One HTTP request in flight. The transport fills it in from the main loop; `done` is set last.
struct HttpExchange {
  bool done = false;
  api::HttpOutcome outcome = api::HttpOutcome::Success;
  std::string text;
};

/// The HTTP client the server client needs: a POST with a raw JSON body and the session token, and a plain GET.
/// A request goes out and completes even when nobody waits for it any more.
class ApiTransport {
public:
  virtual ~ApiTransport() = default;
  virtual std::shared_ptr<HttpExchange> PostJson(const std::string& url, const std::string& body,
                                                 const std::string& authorization) = 0;
  virtual std::shared_ptr<HttpExchange> Get(const std::string& url) = 0;
};

}  // namespace ember
