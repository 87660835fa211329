#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ember {

/// The names of the 32 object layers, which pairs of layers meet, and which of those meet in silence. Layer 0 is
/// "Default"; the game names the others. Every pair meets, and reports its contacts, until told otherwise.
class PhysicsLayers {
public:
  static constexpr int kCount = 32;
  static constexpr uint32_t kAll = 0xffffffffu;

  PhysicsLayers();
  void Name(int layer, std::string name);
  /// The layer of a name; throws for a name nobody gave.
  int Index(std::string_view name) const;
  const std::string& NameOf(int layer) const;
  /// The mask of these named layers, for queries.
  uint32_t Mask(std::initializer_list<std::string_view> names) const;
  void SetCollide(int a, int b, bool collide);
  bool Collide(int a, int b) const { return (meets_[Checked(a)] >> Checked(b)) & 1u; }
  /// The mask of the layers that this one meets.
  uint32_t Meets(int layer) const { return meets_[Checked(layer)]; }
  /// Solids of two silent layers still push each other apart but send no contact calls: for a crowd that
  /// shoves itself about while no one acts on its members touching. A trigger's contacts are always sent.
  void SetSilent(int a, int b, bool silent);
  bool Silent(int a, int b) const { return (silent_[Checked(a)] >> Checked(b)) & 1u; }
  /// Grows at every change of the matrix, so that the physics knows to filter again.
  uint64_t Version() const { return version_; }

private:
  static int Checked(int layer);
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> meets_;
  std::array<uint32_t, kCount> silent_{};
  uint64_t version_ = 0;
};

}  // namespace ember
