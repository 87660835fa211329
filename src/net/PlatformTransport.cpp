/*
 * Turns the client's calls into platform HTTP requests and returns an exchange at once, before the
 * reply exists. A callback fills that exchange later, and the waiting routine watches its done
 * flag.
 */
#include "net/PlatformTransport.h"

#include "platform/Http.h"

namespace ember {

std::shared_ptr<HttpExchange> PlatformTransport::PostJson(const std::string& url, const std::string& body,
                                                          const std::string& authorization) {
  platform::HttpRequest request;
  request.method = platform::HttpRequest::Method::Post;
  request.url = url;
  request.body = body;
  // The header is present even when the authorization is empty, as in the login and version
  // requests.
  request.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Authorization", authorization}};
  return Send(request);
}

std::shared_ptr<HttpExchange> PlatformTransport::Get(const std::string& url) {
  platform::HttpRequest request;
  request.url = url;
  return Send(request);
}

std::shared_ptr<HttpExchange> PlatformTransport::Send(const platform::HttpRequest& request) {
  auto exchange = std::make_shared<HttpExchange>();
  // The callback holds the exchange itself, so the request may outlive whoever waits for it.
  http_.Send(request, [exchange](const platform::HttpReply& reply) {
    exchange->outcome = reply.outcome;
    exchange->text = reply.text;
    // Set last, because a waiter reads outcome and text once done is true.
    exchange->done = true;
  });
  return exchange;
}

}  // namespace ember
