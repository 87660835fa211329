/*
 * Turns a JSON table of texts into one column per language and looks the texts up by position.
 * FromJson takes the column count from the first row and holds every later row to it, so all
 * columns end up equally long. The language index is one value shared by the whole program:
 * SetCurrentLanguage changes it, and GetText without an index reads it at each call.
 */
#include "data/LanguageData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/DataFileError.h"

namespace ember {

namespace {
int currentLanguage = 0;
// GetText returns a reference, so the empty text needs storage that outlives the call.
const std::string kNoText;
}  // namespace

int CurrentLanguage() { return currentLanguage; }
void SetCurrentLanguage(int langIdx) { currentLanguage = langIdx; }

const std::string& LanguageData::GetText(int keyValue, int langIdx) const {
  if (lang.empty()) return kNoText;
  // With two columns, index 5 or -1 falls back to column 0.
  const Lang& column = langIdx >= 0 && langIdx < static_cast<int>(lang.size()) ? lang[langIdx] : lang[0];
  if (keyValue < 0 || keyValue >= static_cast<int>(column.key.size())) return kNoText;
  return column.key[keyValue];
}

LanguageData LanguageData::FromJson(std::string_view text, std::string_view fileName) {
  // Parsing without exceptions yields a discarded value on bad syntax, which the next test reports
  // as a DataFileError.
  nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  if (file.is_discarded() || !file.is_object() || !file.contains("texts") || !file["texts"].is_array()) {
    throw DataFileError(fmt::format("{}: expected an object with the array \"texts\"", fileName));
  }
  LanguageData table;
  const nlohmann::json& rows = file["texts"];
  for (size_t row = 0; row < rows.size(); ++row) {
    const nlohmann::json& texts = rows[row];
    if (!texts.is_array() || texts.empty()) {
      throw DataFileError(fmt::format("{}: text {} must be a list with one text per language", fileName, row));
    }
    if (table.lang.empty()) table.lang.resize(texts.size());
    if (texts.size() != table.lang.size()) {
      throw DataFileError(fmt::format("{}: text {} has {} languages, the first has {}", fileName, row, texts.size(),
                                      table.lang.size()));
    }
    for (size_t language = 0; language < texts.size(); ++language) {
      if (!texts[language].is_string()) {
        throw DataFileError(fmt::format("{}: text {} language {} is not a text", fileName, row, language));
      }
      table.lang[language].key.push_back(texts[language].get<std::string>());
    }
  }
  return table;
}

}  // namespace ember
