#pragma once

#include <stdexcept>
#include <string_view>

namespace ember::api {

/// A reply that does not read as its record: not JSON, not an object, without `result`, or with a value of the
/// wrong type. It ends the handling of that reply: no pop-up, no follow-up request.
class UnreadableReply : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Reads a reply into its record by field names. Unknown keys are ignored and missing ones keep their initial
/// values, but every reply must carry its `result`: an error page without one is not a success.
template <class Record>
Record ReadReply(std::string_view text);

}  // namespace ember::api
