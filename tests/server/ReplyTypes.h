#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ember::server {

/// Checks a reply against the record the client reads it into: fields the client declares as integers must be
/// JSON integers, lists must be arrays of such records, and every other field a JSON string (the client's reader
/// refuses anything else). Returns the first mismatch, or the empty text.
std::string ReplyTypeFault(const std::string& operation, const nlohmann::json& reply);

}  // namespace ember::server
