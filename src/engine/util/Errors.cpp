/*
 * Counts each report, then passes it to a replaceable sink that starts out as stderr.
 */
#include "engine/util/Errors.h"

#include <cstdio>

namespace ember {
namespace {
int count = 0;
// Built on first use, so a report during static initialisation still finds a sink.
Errors::Sink& CurrentSink() {
  static Errors::Sink sink = [](const std::string& message) {
    std::fprintf(stderr, "engine error: %s\n", message.c_str());
  };
  return sink;
}
}  // namespace

void Errors::Report(const std::string& message) {
  ++count;
  // An empty sink mutes the output, but the count has already gone up.
  if (CurrentSink()) CurrentSink()(message);
}
int Errors::Count() { return count; }
void Errors::Reset() { count = 0; }
void Errors::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace ember
