#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Language indexes of the text tables: one column each.
enum class Language { Korean = 0, English = 1 };

/// The language every text lookup reads at the moment of the call; the root manager owns it.
int CurrentLanguage();
void SetCurrentLanguage(int langIdx);

/// One designer-made text table: a column per language, the texts addressed by position. Screens and content
/// tables ask it for text i in the current language.
class LanguageData {
public:
  struct Lang {
    std::vector<std::string> key;
  };

  std::vector<Lang> lang;

  /// Text `keyValue` in the current language. A language the table has no column for reads column 0; a
  /// position past the column's end reads the empty text.
  const std::string& GetText(int keyValue) const { return GetText(keyValue, CurrentLanguage()); }
  const std::string& GetText(int keyValue, int langIdx) const;

  /// Reads a table file: {"texts": [["한국어", "English"], ...]}, one row per text, one entry per language.
  /// A fault throws DataFileError naming the file and the row.
  static LanguageData FromJson(std::string_view text, std::string_view fileName);
};

}  // namespace ember
