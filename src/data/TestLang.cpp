/*
 * Loads a small list of texts per language from a JSON asset into one shared instance. OnCreate
 * claims the instance and keeps its object across scene loads, and OnFirstFrame reads the file and
 * hands its text to Read.
 */
#include "data/TestLang.h"

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace ember {

void TestLang::OnCreate() {
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(Owner());
    return;
  }
  instance = this;
  GetWorld().KeepAcrossLoads(Owner().Root());
}

void TestLang::OnFirstFrame() {
  const platform::Files* files = Services::Get().files;
  if (!files) return;
  // Without the file the list stays as it is and nothing is logged.
  if (std::optional<std::string> text = platform::Files::Read(files->Asset("text/testLang.json"))) Read(*text);
}

void TestLang::Read(const std::string& text) {
  jsonLangTest.test.clear();
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  // A syntax error yields a discarded value, which is no object, so this test catches it too.
  if (!root.is_object() || !root.contains("test") || !root["test"].is_array()) {
    platform::Log::Error("text/testLang.json: expected an object with the list \"test\"");
    return;
  }
  for (const nlohmann::json& entry : root["test"]) {
    LocalStringArray strings;
    if (entry.is_object() && entry.contains("text") && entry["text"].is_array())
      for (const nlohmann::json& line : entry["text"])
        if (line.is_string()) strings.text.push_back(line.get<std::string>());
    // Added even when the entry was malformed, so that the positions of later entries do not
    // shift.
    jsonLangTest.test.push_back(std::move(strings));
  }
}

}  // namespace ember
