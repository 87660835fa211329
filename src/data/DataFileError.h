#pragma once

#include <stdexcept>
#include <string>

namespace ember {

/// A designer-made data or text file that does not read as it must. The message names the file and the entry.
class DataFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace ember
