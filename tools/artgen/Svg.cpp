/*
 * Builds an SVG document as text, one element per line. Shape calls append to the body, while
 * gradient calls append to a separate list of definitions and return a "url(#gN)" string for use
 * as a fill; the final string puts the definitions ahead of the body. Groups move a shared depth
 * counter that sets the indentation, and each opened group has to be closed before the document
 * can be written out.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>

namespace artgen {

namespace {
// The fixed two decimals guarantee a point, so trimming zeros stops there and never eats into the
// whole part: 100.00 becomes "100" and 2.50 becomes "2.5". A tiny negative such as -0.001 ends up
// as "-0" and is written as "0".
std::string Num(double v) {
  std::string s = fmt::format("{:.2f}", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// The result starts with a space because callers place it straight after a closing quote. An
// opacity of 1 is left out, as that is SVG's default.
std::string Attributes(const Paint& p) {
  std::string out = fmt::format(" fill=\"{}\"", p.fill);
  if (!p.stroke.empty()) {
    out += fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\" stroke-linecap=\"round\"",
                       p.stroke, Num(p.width));
  }
  if (p.opacity < 1) out += fmt::format(" opacity=\"{}\"", Num(p.opacity));
  return out;
}
}  // namespace

Colour Colour::Hex(std::string_view hex) {
  if (hex.size() != 7 || hex[0] != '#') throw std::invalid_argument(fmt::format("bad colour {}", hex));
  // Reads two hex digits from the given offset, so "#ff8a2a" gives 255, 138 and 42. The length
  // check above keeps all three offsets inside the string.
  auto part = [&](int at) { return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16); };
  return {part(1), part(3), part(5)};
}

std::string Colour::Str() const { return fmt::format("#{:02x}{:02x}{:02x}", r, g, b); }

Colour Colour::Mix(Colour o, double t) const {
  // At t = 0 the channel stays a, at 1 it becomes b; the clamp holds results in 0..255 when t lies
  // outside that range. Shading white by 0.28 takes red from 255 towards 34: 255 - 61.88 rounds to
  // 193.
  auto lerp = [t](int a, int b) { return std::clamp(static_cast<int>(std::lround(a + (b - a) * t)), 0, 255); };
  return {lerp(r, o.r), lerp(g, o.g), lerp(b, o.b)};
}

Colour Colour::Shade(double t) const { return Mix(ink::kInk, t); }
Colour Colour::Light(double t) const { return Mix(ink::kWhite, t); }

Paint Paint::Inked(Colour fill, double width) { return Inked(fill.Str(), width); }
Paint Paint::Inked(std::string fill, double width) { return {std::move(fill), ink::kInk.Str(), width, 1}; }
Paint Paint::Flat(Colour fill, double opacity) { return {fill.Str(), "", 0, opacity}; }
Paint Paint::Line(Colour stroke, double width, double opacity) { return {"none", stroke.Str(), width, opacity}; }

Svg::Svg(int width, int height) : width_(width), height_(height) {}

void Svg::Element(const std::string& text) {
  body_.append(static_cast<size_t>(depth_) * 2, ' ');
  body_ += text;
  body_ += '\n';
}

Svg& Svg::Path(std::string_view d, const Paint& paint) {
  Element(fmt::format("<path d=\"{}\"{}/>", d, Attributes(paint)));
  return *this;
}

Svg& Svg::Circle(double cx, double cy, double r, const Paint& paint) {
  Element(fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\"{}/>", Num(cx), Num(cy), Num(r), Attributes(paint)));
  return *this;
}

Svg& Svg::Ellipse(double cx, double cy, double rx, double ry, const Paint& paint) {
  Element(fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\"{}/>", Num(cx), Num(cy), Num(rx), Num(ry),
                      Attributes(paint)));
  return *this;
}

Svg& Svg::Rect(double x, double y, double w, double h, double rx, const Paint& paint) {
  Element(fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\"{}/>", Num(x), Num(y), Num(w),
                      Num(h), Num(rx), Attributes(paint)));
  return *this;
}

Svg& Svg::Shadow(double cx, double cy, double rx, double ry, double opacity) {
  return Ellipse(cx, cy, rx, ry, Paint::Flat(ink::kInk, opacity));
}

Svg& Svg::Open(std::string_view transform) {
  Element(fmt::format("<g transform=\"{}\">", transform));
  // Raised after the tag is written, and lowered before the closing tag, so both tags line up and
  // the contents sit one step deeper.
  ++depth_;
  return *this;
}

Svg& Svg::Close() {
  // Depth 1 is the svg root itself, which Str closes, so only deeper levels are groups that can be
  // closed here.
  if (depth_ <= 1) throw std::logic_error("Svg::Close without Open");
  --depth_;
  Element("</g>");
  return *this;
}

Svg& Svg::Embed(const Svg& other, std::string_view transform) {
  // Gradient ids are numbered per document; shift the other's past ours.
  const size_t base = defs_.size();
  // Shifts definitions and references by the same base, so they still match. With two gradients
  // already here, the other's id="g0" becomes id="g2" and its url(#g0) becomes url(#g2).
  auto renumber = [base](const std::string& text) {
    static const std::regex id(R"re((id="|url\(#)g(\d+))re");
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it) {
      out.append(last, (*it)[0].first);
      out += (*it)[1].str() + "g" + std::to_string(base + std::stoul((*it)[2].str()));
      last = (*it)[0].second;
    }
    out.append(last, text.cend());
    return out;
  };
  for (const auto& d : other.defs_) defs_.push_back(renumber(d));
  Open(transform);
  std::string body = renumber(other.body_);
  // Lines are added one at a time so each gets the indentation of the new group. Element ends
  // every line with a newline, so the search finds one each time.
  for (size_t at = 0; at < body.size();) {
    size_t end = body.find('\n', at);
    Element(body.substr(at, end - at));
    at = end + 1;
  }
  return Close();
}

std::string Svg::Vertical(double y1, double y2, Colour top, Colour bottom, double opacityTop, double opacityBottom) {
  // The id is the index the definition is about to take, so it must be formed before the push.
  std::string id = fmt::format("g{}", defs_.size());
  defs_.push_back(
      fmt::format("<linearGradient id=\"{}\" x1=\"0\" y1=\"{}\" x2=\"0\" y2=\"{}\" gradientUnits=\"userSpaceOnUse\">"
                  "<stop offset=\"0\" stop-color=\"{}\" stop-opacity=\"{}\"/><stop offset=\"1\" stop-color=\"{}\" "
                  "stop-opacity=\"{}\"/></linearGradient>",
                  id, Num(y1), Num(y2), top.Str(), Num(opacityTop), bottom.Str(), Num(opacityBottom)));
  return fmt::format("url(#{})", id);
}

std::string Svg::Radial(double cx, double cy, double r, Colour inner, Colour outer, double opacityInner,
                        double opacityOuter) {
  std::string id = fmt::format("g{}", defs_.size());
  defs_.push_back(
      fmt::format("<radialGradient id=\"{}\" cx=\"{}\" cy=\"{}\" r=\"{}\" gradientUnits=\"userSpaceOnUse\">"
                  "<stop offset=\"0\" stop-color=\"{}\" stop-opacity=\"{}\"/><stop offset=\"1\" stop-color=\"{}\" "
                  "stop-opacity=\"{}\"/></radialGradient>",
                  id, Num(cx), Num(cy), Num(r), inner.Str(), Num(opacityInner), outer.Str(), Num(opacityOuter)));
  return fmt::format("url(#{})", id);
}

std::string Svg::Str() const {
  // An open group would leave its tag unclosed inside the root element.
  if (depth_ != 1) throw std::logic_error("Svg has an open group");
  std::string out =
      fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n",
                  width_, height_);
  if (!defs_.empty()) {
    out += "  <defs>";
    for (const auto& d : defs_) out += d;
    out += "</defs>\n";
  }
  return out + body_ + "</svg>\n";
}

}  // namespace artgen
