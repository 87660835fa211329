#include "engine/physics/detail/ContactList.h"

namespace ember {

void ContactList::Update(const std::vector<Pair>& touching) {
  std::vector<Record>& next = spare_;  // kept between steps, with its room
  next.clear();
  exits_.clear();
  enters_.clear();
  stays_.clear();
  size_t old = 0;
  auto exitOld = [&](const Record& record) {
    if (record.live && record.entered) exits_.push_back({Kind::Exit, 0, record.pair});
  };
  for (const Pair& pair : touching) {
    while (old < records_.size() && records_[old].pair.key < pair.key) exitOld(records_[old++]);
    const bool known = old < records_.size() && records_[old].pair.key == pair.key && records_[old].live &&
                       records_[old].pair.trigger == pair.trigger;
    if (old < records_.size() && records_[old].pair.key == pair.key) {
      if (!known) exitOld(records_[old]);  // a trigger flag changed: the old kind of contact ends
      ++old;
    }
    Record record{pair};
    if (known) {
      record.entered = records_[old - 1].entered;
      stays_.push_back({Kind::Stay, next.size(), pair});
    } else {
      enters_.push_back({Kind::Enter, next.size(), pair});
    }
    next.push_back(record);
  }
  while (old < records_.size()) exitOld(records_[old++]);
  records_.swap(next);
}

void ContactList::Dispatch(const Send& send, Awake awake) {
  for (const Event& event : exits_) send(Kind::Exit, *event.pair.a, *event.pair.b, event.pair.trigger);
  for (const auto* queue : {&enters_, &stays_})
    for (const Event& event : *queue) {
      Record& record = records_[event.record];
      if (!record.live || !awake(*record.pair.a) || !awake(*record.pair.b)) continue;
      if (event.kind == Kind::Stay && !record.entered) continue;  // its enter was skipped
      record.entered = true;
      send(event.kind, *record.pair.a, *record.pair.b, record.pair.trigger);
    }
  exits_.clear();
  enters_.clear();
  stays_.clear();
}

void ContactList::End(const Collider& collider, const Send& send) {
  for (size_t i = 0; i < records_.size(); ++i) {
    Record& record = records_[i];
    if (!record.live || (record.pair.a != &collider && record.pair.b != &collider)) continue;
    record.live = false;
    if (record.entered) send(Kind::Exit, *record.pair.a, *record.pair.b, record.pair.trigger);
  }
}

void ContactList::Forget(const Collider& collider) {
  for (Record& record : records_)
    if (record.pair.a == &collider || record.pair.b == &collider) record.live = false;
  auto forget = [&](std::vector<Event>& queue) {
    std::erase_if(queue, [&](const Event& event) { return event.pair.a == &collider || event.pair.b == &collider; });
  };
  forget(exits_);
  forget(enters_);
  forget(stays_);
}

size_t ContactList::Count() const {
  size_t count = 0;
  for (const Record& record : records_) count += record.live;
  return count;
}

}  // namespace ember
