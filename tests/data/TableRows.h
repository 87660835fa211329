#pragma once
#include <initializer_list>
#include <vector>

#include "net/ReplyRecords.h"

namespace ember::test {

/// A common list as the server sends it: one packed row a text.
inline std::vector<api::CommonList> Rows(std::initializer_list<const char*> rows) {
  std::vector<api::CommonList> list;
  for (const char* row : rows) list.push_back({row});
  return list;
}

}  // namespace ember::test
