#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace artgen {

/// An sRGB colour with helpers to derive the one shade and one highlight that every shape gets.
struct Colour {
  int r = 0, g = 0, b = 0;

  static Colour Hex(std::string_view hex);
  std::string Str() const;
  Colour Mix(Colour other, double t) const;
  Colour Shade(double t = 0.28) const;  // towards ink, not black, so shadows stay in the palette's mood
  Colour Light(double t = 0.45) const;  // towards paper
};

namespace ink {
inline const Colour kInk = Colour::Hex("#221a33");
inline const Colour kPanel = Colour::Hex("#2f2750");
inline const Colour kPaper = Colour::Hex("#fff6e3");
inline const Colour kGold = Colour::Hex("#ffc93c");
inline const Colour kBlue = Colour::Hex("#3f7fe0");
inline const Colour kGreen = Colour::Hex("#3fae62");
inline const Colour kPurple = Colour::Hex("#9b4fd6");
inline const Colour kRed = Colour::Hex("#d9453d");
inline const Colour kGem = Colour::Hex("#35c8f0");
inline const Colour kWhite = Colour::Hex("#ffffff");
inline const Colour kSteel = Colour::Hex("#cfd8ec");
inline const Colour kGrey = Colour::Hex("#9a94ab");
}  // namespace ink

/// How a shape is painted: a fill (colour or gradient url), an optional ink outline and an opacity.
struct Paint {
  std::string fill = "none";
  std::string stroke;  // empty: no outline
  double width = 0;
  double opacity = 1;

  static Paint Inked(Colour fill, double width = 4);
  static Paint Inked(std::string fill, double width = 4);
  static Paint Flat(Colour fill, double opacity = 1);
  static Paint Line(Colour stroke, double width, double opacity = 1);
};

/// Builds one SVG document from the subset that the game's loader draws: paths, basic shapes,
/// groups, transforms and linear or radial gradients. No text, filters or <use>, by construction.
class Svg {
public:
  Svg(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  Svg& Path(std::string_view d, const Paint& paint);
  Svg& Circle(double cx, double cy, double r, const Paint& paint);
  Svg& Ellipse(double cx, double cy, double rx, double ry, const Paint& paint);
  Svg& Rect(double x, double y, double w, double h, double rx, const Paint& paint);
  /// The soft ground shadow under an actor.
  Svg& Shadow(double cx, double cy, double rx, double ry, double opacity = 0.25);

  Svg& Open(std::string_view transform);  // a group with a transform
  Svg& Close();
  /// Draws all of `other` here under `transform`, so that scenes can show the actors themselves.
  Svg& Embed(const Svg& other, std::string_view transform);

  /// Declares a vertical gradient in user space; returns the fill reference.
  std::string Vertical(double y1, double y2, Colour top, Colour bottom, double opacityTop = 1,
                       double opacityBottom = 1);
  /// Declares a radial gradient in user space; returns the fill reference.
  std::string Radial(double cx, double cy, double r, Colour inner, Colour outer, double opacityInner = 1,
                     double opacityOuter = 1);

  std::string Str() const;

private:
  void Element(const std::string& text);

  int width_, height_;
  std::vector<std::string> defs_;
  std::string body_;
  int depth_ = 1;
};

}  // namespace artgen
