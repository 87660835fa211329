/*
 * Runs the Http client against a real server inside the same process, with pages that echo, fail,
 * lie about their encoding or answer late. Replies surface through Poll, either taken by id, as
 * Await does, or handed to the callback given to Send. The loops that wait for them have an upper
 * bound, so a lost reply fails the test instead of hanging it. The last two tests count polls to
 * pin down when a delayed reply may arrive.
 */
#include "platform/Http.h"

#include <gtest/gtest.h>

// As the packaged server library was built, so that its classes match.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace ember::platform {
namespace {

/// A server on the loopback, on a port of its own, for the length of one test.
class LoopbackServer {
public:
  LoopbackServer() {
    server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Authorization") + "|" + request.body, "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server_.Get("/undecodable", [](const httplib::Request&, httplib::Response& response) {
      // The header promises gzip and the body is plain text, so connection and status are fine and
      // only the decoding fails.
      response.set_header("Content-Encoding", "gzip");
      response.set_content("this is not gzip", "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      ++slowServed_;
      response.set_content("late", "text/plain");
    });
    // Binding before the thread starts fixes the port first, and connections are accepted only
    // after all pages are registered.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // Stopping makes the listening call return, which the join then waits for. Destroying the
    // thread unjoined would end the process.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int SlowServed() const { return slowServed_; }

private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  // Raised on the server's threads and read on the test's, hence atomic.
  std::atomic<int> slowServed_ = 0;
};

// Drives the client until the reply is there, for at most 500 rounds. A reply that never comes is
// recorded as a failure and replaced by an empty one, so the caller can go on to its next case.
HttpReply Await(Http& http, Http::Id id) {
  for (int i = 0; i < 500 && !http.IsDone(id); ++i) {
    http.Wait(20);
    http.Poll();
  }
  auto reply = http.Take(id);
  if (!reply) ADD_FAILURE() << "no reply in time to request " << id;
  return reply.value_or(HttpReply{});
}

int ClosedPort() {
  // A port that was just free: bind it without listening, and let it go.
  int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), length);
  // The port was left at 0, which lets the system choose a free one; only this call tells which.
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

TEST(Http, TellsTheOutcomeKindsApart) {
  LoopbackServer server;
  Http http;
  struct Case {
    HttpRequest request;
    HttpOutcome outcome;
    int status;
    std::string text;
  };
  // A 404 is still a complete reply and keeps its status and body. An undecodable one keeps its
  // status 200, while a refused or timed-out connection has none and reports 0. The last case
  // allows 0.05 seconds against a page that takes 200 ms.
  const Case cases[] = {
      {{HttpRequest::Method::Post, server.Url("/echo"), R"({"nickname":"용사"})", {{"Authorization", "token-1"}}},
       HttpOutcome::Success,
       200,
       R"(token-1|{"nickname":"용사"})"},
      {{HttpRequest::Method::Get, server.Url("/missing")}, HttpOutcome::ProtocolError, 404, "no such page"},
      {{HttpRequest::Method::Get, server.Url("/undecodable")}, HttpOutcome::DataProcessingError, 200, ""},
      {{HttpRequest::Method::Get, "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"},
       HttpOutcome::ConnectionError,
       0,
       ""},
      {{HttpRequest::Method::Get, server.Url("/slow"), "", {}, 0.05}, HttpOutcome::ConnectionError, 0, ""},
  };
  for (const Case& c : cases) {
    HttpReply reply = Await(http, http.Send(c.request));
    EXPECT_EQ(reply.outcome, c.outcome) << c.request.url << ": " << reply.error;
    EXPECT_EQ(reply.status, c.status) << c.request.url;
    // An empty expected text means that the body is not compared, not that it has to be empty.
    if (!c.text.empty()) {
      EXPECT_EQ(reply.text, c.text);
    }
  }
}

TEST(Http, ARequestWhoseSenderWentAwayStillGoesOut) {
  LoopbackServer server;
  Http http;
  // Forgetting gives up the reply, not the request: the server has to count two visits while only
  // the second reply is delivered.
  http.Forget(http.Send({HttpRequest::Method::Get, server.Url("/slow")}));
  std::vector<std::string> delivered;
  http.Send({HttpRequest::Method::Get, server.Url("/slow")},
            [&](const HttpReply& reply) { delivered.push_back(reply.text); });
  for (int i = 0; i < 500 && http.Running() > 0; ++i) {
    http.Wait(20);
    http.Poll();
  }
  EXPECT_EQ(server.SlowServed(), 2);
  EXPECT_EQ(delivered, std::vector<std::string>{"late"});
}

TEST(Http, HeldBackRepliesComeOnlyAfterTheGivenPolls) {
  LoopbackServer server;
  Http http;
  http.DelayReplies(12);
  bool delivered = false;
  http.Send({HttpRequest::Method::Post, server.Url("/echo"), "x"}, [&](const HttpReply&) { delivered = true; });
  int polls = 0;
  while (!delivered && polls < 500) {
    http.Wait(5);
    http.Poll();
    ++polls;
  }
  EXPECT_TRUE(delivered);
  // Only a lower bound holds here, because the time the reply takes on the way can add polls of
  // its own.
  EXPECT_GE(polls, 12);
}

TEST(Http, InLockstepRepliesComeAtExactlyTheGivenPoll) {
  LoopbackServer server;
  Http http;
  http.SetLockstep(true);
  http.DelayReplies(3);
  for (int run = 0; run < 3; ++run) {
    int deliveredAt = -1;
    http.Send({HttpRequest::Method::Post, server.Url("/echo"), "x"}, [&](const HttpReply& reply) {
      EXPECT_EQ(reply.outcome, HttpOutcome::Success);
      // Serves as a flag only: any value from 0 up ends the loop, and the poll number is taken
      // from the counter.
      deliveredAt = 0;
    });
    int polls = 0;
    while (deliveredAt < 0 && polls < 10) {
      http.Poll();  // no waiting: the reply was fetched when it was sent
      ++polls;
    }
    EXPECT_EQ(polls, 3) << "run " << run;  // the same poll every time
  }
}

}  // namespace
}  // namespace ember::platform
