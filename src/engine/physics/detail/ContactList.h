#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace ember {

class Collider;

/// The pairs of colliders in contact, kept from one step to the next, and the events their changes
/// make. Events wait until the step is over and then go out in a fixed order: exits, enters, stays,
/// each by the pair's ids. A pair that ends before its enter went out ends quietly.
class ContactList {
public:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    uint64_t key;  // the two colliders' ids, lower one first
    Collider* a;
    Collider* b;
    bool trigger;
  };
  /// Sends one event about a pair to both sides.
  using Send = std::function<void(Kind, Collider& a, Collider& b, bool trigger)>;
  /// Whether a collider may still get enters and stays in this step.
  using Awake = bool (*)(const Collider&);

  static uint64_t Key(uint32_t idA, uint32_t idB) {
    return idA < idB ? (uint64_t(idA) << 32) | idB : (uint64_t(idB) << 32) | idA;
  }

  /// Takes the pairs touching after a step, sorted by key without repeats, and queues what changed.
  void Update(const std::vector<Pair>& touching);
  void Dispatch(const Send& send, Awake awake);
  /// Ends every contact of this collider now, sending exits for those that were entered.
  void End(const Collider& collider, const Send& send);
  /// Drops the collider's contacts without a word (the world is going away).
  void Forget(const Collider& collider);
  size_t Count() const;

private:
  struct Record {
    Pair pair;
    bool live = true;
    bool entered = false;
    bool isNew = true;  // entering in this step, else staying
  };
  std::vector<Record> records_, spare_;
  std::vector<Pair> exits_;
};

}  // namespace ember
