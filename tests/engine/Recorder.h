#pragma once
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace ember::test {

/// A component that writes each callback it gets into a shared log, as "name:Callback".
class Recorder : public Behaviour<Recorder> {
public:
  std::vector<std::string>* log = nullptr;
  std::string label;
  int priority = 0;

  int Priority() const override { return priority; }
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnDisable() override { Note("Disable"); }
  void OnFirstFrame() override { Note("First"); }
  void OnFrame() override { Note("Frame"); }
  void OnDestroy() override { Note("Destroy"); }

private:
  void Note(const char* what) {
    if (log) log->push_back(label + ":" + what);
  }
};

}  // namespace ember::test
