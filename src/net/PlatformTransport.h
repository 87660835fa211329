#pragma once

#include "net/ApiTransport.h"
#include "platform/Http.h"

namespace ember {

/// The server client's requests over the platform's HTTP client: JSON posts with the session token, and
/// plain gets. Each reply lands in its exchange when the main loop polls the HTTP client.
class PlatformTransport : public ApiTransport {
public:
  explicit PlatformTransport(platform::Http& http) : http_(http) {}

  std::shared_ptr<HttpExchange> PostJson(const std::string& url, const std::string& body,
                                         const std::string& authorization) override;
  std::shared_ptr<HttpExchange> Get(const std::string& url) override;

private:
  std::shared_ptr<HttpExchange> Send(const platform::HttpRequest& request);
  platform::Http& http_;
};

}  // namespace ember
