#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A packed server list or table row that does not read as its table needs. It ends the handling of the reply
/// that carried it, and nothing else.
class PackedListError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// The server sends its tables and several player lists as packed texts: "|" between the fields of a row, "_"
/// inside a pair or a number list, "@" in a list of codes. These helpers read them the one way every parser
/// does: empty parts are kept, integers are strict, decimals use a point whatever the device's locale.
namespace packed {

std::vector<std::string> Split(std::string_view text, char separator);
/// Split without the empty parts, in order.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

/// Field `index` of `fields`; a row that is too short is an error naming the field.
const std::string& Field(const std::vector<std::string>& fields, size_t index);

/// An optional sign and decimal digits, nothing else.
int Int(std::string_view text);
/// A decimal number with a point, read as a single-precision float.
float Float(std::string_view text);
bool IsInt(std::string_view text);

/// Locale-free text of a number at 7 significant digits, without trailing zeros ("1.5", "2", "15").
std::string Number(float value);

std::string_view Trim(std::string_view text);

}  // namespace packed
}  // namespace ember
