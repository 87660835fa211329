/*
 * Runs HTTP requests side by side on one curl multi handle, without a thread of its own. Send
 * registers a transfer and gives it a first push; Collect moves the transfers on and sets finished
 * replies aside, stamped with the poll at which they fall due. Poll then hands each due reply to
 * its callback, or keeps it for Take when there is none. Nothing here takes a lock, so the calls
 * belong on one thread.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "platform/Log.h"

namespace ember::platform {
namespace {

// Replies are small JSON texts; anything this large is not one.
constexpr std::size_t kReplyLimit = 16 * 1024 * 1024;

// One request from Send until its reply is handed over or dropped. While it is on the wire `easy`
// is set; then `arrived` holds the reply until it is due, and `reply` holds it for Take if there
// is no callback.
struct Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string received;
  Http::Done done;
  bool wanted = true;                // false once the sender forgot it
  std::optional<HttpReply> arrived;  // finished on the wire, held back until `dueAt`
  std::uint64_t dueAt = 0;
  std::optional<HttpReply> reply;  // delivered, waiting for Take
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& received = static_cast<Transfer*>(user)->received;
  std::size_t bytes = size * count;
  // Taking fewer bytes than offered makes curl abort with CURLE_WRITE_ERROR, which Finish reports
  // as DataProcessingError.
  if (received.size() + bytes > kReplyLimit) return 0;  // curl reports a write error
  received.append(data, bytes);
  return bytes;
}

// Must run before the easy handle is cleaned up, as the status is read from it. It moves the
// received text out of the transfer.
HttpReply Finish(Transfer& transfer, CURLcode code) {
  HttpReply reply;
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  reply.status = static_cast<int>(status);
  reply.text = std::move(transfer.received);
  switch (code) {
    case CURLE_OK:
      // curl counts a 404 as a completed transfer, so the status decides here: 404 becomes
      // ProtocolError with its text kept, 204 is Success.
      reply.outcome = status >= 400 ? HttpOutcome::ProtocolError : HttpOutcome::Success;
      if (status >= 400) reply.error = fmt::format("HTTP status {}", status);
      break;
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_FILESIZE_EXCEEDED:
      reply.outcome = HttpOutcome::DataProcessingError;
      reply.error = curl_easy_strerror(code);
      break;
    default:
      reply.outcome = HttpOutcome::ConnectionError;
      reply.error = curl_easy_strerror(code);
      // A connection cut midway may have left part of a text, which must not pass for an answer.
      reply.text.clear();
      break;
  }
  return reply;
}

}  // namespace

// `byId` owns the transfers. `ids` leads from a curl handle back to its id and has an entry just
// while that handle is on the wire.
struct Http::Transfers {
  CURLM* multi = nullptr;
  std::map<Id, std::unique_ptr<Transfer>> byId;
  std::map<CURL*, Id> ids;
  Id last = 0;
  std::uint64_t polls = 0;
  int delay = 0;
  bool lockstep = false;
};

Http::Http() : transfers_(std::make_unique<Transfers>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  transfers_->multi = curl_multi_init();
}

Http::~Http() {
  // Unfinished requests are dropped without calling their callbacks. Each easy handle leaves the
  // multi handle before either is cleaned up.
  for (auto& [id, transfer] : transfers_->byId) {
    if (transfer->easy) {
      curl_multi_remove_handle(transfers_->multi, transfer->easy);
      curl_easy_cleanup(transfer->easy);
    }
    curl_slist_free_all(transfer->headers);
  }
  curl_multi_cleanup(transfers_->multi);
  curl_global_cleanup();
}

Http::Id Http::Send(const HttpRequest& request, Done done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  CURL* easy = transfer->easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  // Connecting gets at most 10 seconds of the whole allowance: a timeout of 30 gives 10000 ms
  // here, a timeout of 4 gives 4000 ms.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(request.timeoutSeconds, 10.0) * 1000));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  // curl keeps this raw pointer. It stays good when the unique_ptr moves into the map, since the
  // Transfer itself does not move.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  if (request.method == HttpRequest::Method::Post) {
    // The size must be set before the copy is made; without it curl would measure the body as a C
    // string and stop at a zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }
  // No "Expect: 100-continue" pause before larger bodies.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  for (const auto& [name, value] : request.headers) {
    transfer->headers = curl_slist_append(transfer->headers, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_multi_add_handle(transfers_->multi, easy);
  Id id = ++transfers_->last;
  transfers_->ids.emplace(easy, id);
  Transfer& sent = *transfer;
  transfers_->byId.emplace(id, std::move(transfer));
  if (!transfers_->lockstep) {
    // Starts the transfer now rather than at the next poll: a chain of requests, each sent from the last
    // one's reply, then costs one frame a link instead of two or three.
    int running = 0;
    curl_multi_perform(transfers_->multi, &running);
  } else {
    // The reply is fetched now, while the game stands still, and handed over a fixed number of polls
    // later: the same script then sees the same replies at the same frames, however fast the machine.
    for (int tries = 0; !sent.arrived && tries < 6000; ++tries) {
      // 6000 waits of up to 5 ms bound the standstill to about 30 seconds of waiting. A reply that
      // is still missing is picked up by a later Poll.
      Collect();
      if (!sent.arrived) Wait(5);
    }
  }
  return id;
}

void Http::Collect() {
  int running = 0;
  curl_multi_perform(transfers_->multi, &running);
  int waiting = 0;
  while (CURLMsg* message = curl_multi_info_read(transfers_->multi, &waiting)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    Id id = transfers_->ids.at(easy);
    Transfer& transfer = *transfers_->byId.at(id);
    transfer.arrived = Finish(transfer, message->data.result);
    // With a delay of 3, a reply collected during poll 10 is due at poll 13; with 0 it is due in
    // the same poll.
    transfer.dueAt = transfers_->polls + static_cast<std::uint64_t>(transfers_->delay);
    if (transfer.arrived->outcome != HttpOutcome::Success) {
      Log::Debug("HTTP request {} ended: {}", id, transfer.arrived->error);
    }
    curl_multi_remove_handle(transfers_->multi, easy);
    curl_easy_cleanup(easy);
    // curl does not copy the header list, so it is freed after the handle that uses it. The null
    // `easy` then tells Forget and the destructor that curl is done with this transfer.
    curl_slist_free_all(transfer.headers);
    transfer.easy = nullptr;
    transfer.headers = nullptr;
    transfers_->ids.erase(easy);
  }
}

void Http::Poll() {
  ++transfers_->polls;
  Collect();
  // Callbacks may send new requests, so the due ones are listed before any is delivered.
  std::vector<Id> due;
  // The map is ordered by id, so replies due in the same poll are delivered in the order they were
  // sent.
  for (const auto& [id, transfer] : transfers_->byId) {
    if (transfer->arrived && transfer->dueAt <= transfers_->polls) due.push_back(id);
  }
  for (Id id : due) {
    auto found = transfers_->byId.find(id);
    // An earlier callback in this loop may have forgotten this request.
    if (found == transfers_->byId.end()) continue;
    Transfer& transfer = *found->second;
    if (transfer.done) {
      // Callback and reply are moved out and the entry erased before the call, so the callback can
      // send or forget requests without touching a transfer in use.
      Done done = std::move(transfer.done);
      HttpReply reply = std::move(*transfer.arrived);
      transfers_->byId.erase(found);
      done(reply);
    } else if (!transfer.wanted) {
      transfers_->byId.erase(found);
    } else {
      transfer.reply = std::move(transfer.arrived);
      // A moved-from optional still counts as filled; without the reset the next Poll would
      // deliver again and overwrite the reply with an emptied one.
      transfer.arrived.reset();
    }
  }
}

void Http::DelayReplies(int polls) { transfers_->delay = std::max(0, polls); }

void Http::SetLockstep(bool lockstep) { transfers_->lockstep = lockstep; }

void Http::Wait(int milliseconds) { curl_multi_poll(transfers_->multi, nullptr, 0, milliseconds, nullptr); }

bool Http::IsDone(Id id) const {
  auto found = transfers_->byId.find(id);
  // An unknown id counts as done, which covers replies already taken, forgotten or given to a
  // callback. One held back by the delay does not.
  return found == transfers_->byId.end() || found->second->reply.has_value();
}

std::optional<HttpReply> Http::Take(Id id) {
  auto found = transfers_->byId.find(id);
  if (found == transfers_->byId.end() || !found->second->reply) return std::nullopt;
  std::optional<HttpReply> reply = std::move(found->second->reply);
  transfers_->byId.erase(found);
  return reply;
}

void Http::Forget(Id id) {
  auto found = transfers_->byId.find(id);
  if (found == transfers_->byId.end()) return;
  // While on the wire, curl still writes into the Transfer, so it is only marked and Poll erases
  // it once its reply is due. After that it can go at once.
  if (found->second->easy) {
    found->second->wanted = false;
    found->second->done = nullptr;
  } else {
    transfers_->byId.erase(found);
  }
}

std::size_t Http::Running() const {
  // Includes forgotten requests still on the wire and replies held back by the delay, but not
  // replies waiting for Take.
  return static_cast<std::size_t>(std::count_if(transfers_->byId.begin(), transfers_->byId.end(),
                                                [](const auto& item) { return !item.second->reply; }));
}

}  // namespace ember::platform
