/*
 * Compares the pairs touching after a step with those of the step before and turns the differences
 * into events. Update queues exits and marks records as new or staying, Dispatch sends them, and
 * End or Forget cuts a collider's contacts in between. A record cut that way is only marked dead,
 * since a loop over the list may be running; the next Update drops it.
 */
#include "engine/physics/detail/ContactList.h"

namespace ember {

void ContactList::Update(const std::vector<Pair>& touching) {
  std::vector<Record>& next = spare_;  // kept between steps, with its room
  next.clear();
  exits_.clear();
  size_t old = 0;
  auto exitOld = [&](const Record& record) {
    if (record.live && record.entered) exits_.push_back(record.pair);
  };
  // Both lists are sorted by key, so one pass merges them: old keys 1, 3, 5 against touching 3, 4
  // give exits for 1 and 5, a stay for 3 and a new 4.
  for (const Pair& pair : touching) {
    while (old < records_.size() && records_[old].pair.key < pair.key) exitOld(records_[old++]);
    Record record{pair};
    if (old < records_.size() && records_[old].pair.key == pair.key) {
      const Record& before = records_[old++];
      if (before.live && before.pair.trigger == pair.trigger) {
        record.entered = before.entered;
        record.isNew = false;
      } else {
        exitOld(before);  // a trigger flag changed: the old kind of contact ends
      }
    }
    next.push_back(record);
  }
  while (old < records_.size()) exitOld(records_[old++]);
  records_.swap(next);
}

void ContactList::Dispatch(const Send& send, Awake awake) {
  for (const Pair& pair : exits_) send(Kind::Exit, *pair.a, *pair.b, pair.trigger);
  exits_.clear();
  // Index loops: a callback may end contacts, which only marks them.
  for (const bool entering : {true, false})
    for (size_t i = 0; i < records_.size(); ++i) {
      Record& record = records_[i];
      if (record.isNew != entering || !record.live || !awake(*record.pair.a) || !awake(*record.pair.b)) continue;
      if (!entering && !record.entered) continue;  // its enter was skipped
      // Set before the send, so that a callback which ends the contact still causes its exit.
      record.entered = true;
      send(entering ? Kind::Enter : Kind::Stay, *record.pair.a, *record.pair.b, record.pair.trigger);
    }
}

void ContactList::End(const Collider& collider, const Send& send) {
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& record = records_[i];
    if (!record.live || (record.pair.a != &collider && record.pair.b != &collider)) continue;
    // Marked first: a callback that ends the same contact again finds it dead and sends no second
    // exit.
    record.live = false;
    if (record.entered) send(Kind::Exit, *record.pair.a, *record.pair.b, record.pair.trigger);
  }
}

void ContactList::Forget(const Collider& collider) {
  for (Record& record : records_)
    if (record.pair.a == &collider || record.pair.b == &collider) record.live = false;
  std::erase_if(exits_, [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
}

size_t ContactList::Count() const {
  size_t count = 0;
  for (const Record& record : records_) count += record.live;
  return count;
}

}  // namespace ember
