#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ember {

/// The names of the 32 object layers and which pairs of layers meet. Layer 0 is "Default";
/// the game names the others. Every pair meets until told otherwise.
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
  /// Grows at every change of the matrix, so that the physics knows to filter again.
  uint64_t Version() const { return version_; }

private:
  static int Checked(int layer);
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> meets_;
  uint64_t version_ = 0;
};

}  // namespace ember
