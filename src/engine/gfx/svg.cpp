/*
 * Turns SVG text into pixels with SDL_image, after rewriting what its rasteriser would not
 * understand. No document tree is built: the helpers search the text itself and hand out views
 * into it, which hold only until that text changes. Rasterise reads the size through ViewBox, sets
 * the output size on the root tag, respells gradients, replaces each use by a copy, and only then
 * draws. Load supplies text from the assets and draws nothing. Failures surface as exceptions.
 */
#include "engine/gfx/svg.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/gfx/surface.h"

namespace pellora::svg {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

/// The tag around a position, from there up to but without its closing ">" or "/>".
std::string_view RestOfTag(std::string_view document, size_t from) {
  // A failed search can be passed straight in as the position: nothing is found from there either,
  // so a document without the wanted tag throws here.
  const size_t end = document.find('>', from);
  if (end == kNowhere) throw std::runtime_error("not an SVG document");
  return document.substr(from, end - from - (document[end - 1] == '/' ? 1 : 0));
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name, 1); at != kNowhere; at = tag.find(name, at + 1)) {
    const std::string_view rest = tag.substr(at + name.size());
    // The space before and the equals sign after rule out longer names, so a search for width
    // passes over stroke-width. The character after the equals sign is the quote to look for,
    // single or double.
    if (SDL_isspace(tag[at - 1]) && rest.size() > 2 && rest[0] == '=') return rest.substr(2, rest.find(rest[1], 2) - 2);
  }
  return {};
}

/// Reads the next number of a list; 0 when there is none.
float TakeNumber(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(" ,\t\n"), text.size()));
  float value = 0;
  // Parsing stops at the first character that does not fit, so 24px gives 24 and leaves px.
  text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), value).ptr - text.data());
  return value;
}

/// Of two attributes with one name the rasteriser takes the later, so appending one replaces it.
void Append(std::string& document, size_t tagAt, const std::string& attributes) {
  document.insert(tagAt + RestOfTag(document, tagAt).size(), attributes);
}

/// The rasteriser knows positions within a shape's bounds only as percentages, while SVG also allows fractions.
void SpellGradientsInPercent(std::string& document) {
  for (const std::string_view element : {"<linearGradient", "<radialGradient"}) {
    for (size_t at = document.find(element); at != kNowhere; at = document.find(element, at + 1)) {
      const std::string_view tag = RestOfTag(document, at);
      // Such coordinates are in the drawing's own units, not shares of the shape's bounds.
      if (Attribute(tag, "gradientUnits") == "userSpaceOnUse") continue;
      std::string percentages;
      for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        std::string_view value = Attribute(tag, name);
        if (value.empty() || value.ends_with('%')) continue;
        // An x2 of 0.5 gains a later x2 of 50.000%.
        percentages += fmt::format(R"( {}="{:.3f}%")", name, TakeNumber(value) * 100);
      }
      // This ends the life of the tag view, so all values are read before it. The text goes in
      // behind the position, which stays good for the next search.
      Append(document, at, percentages);
    }
  }
}

/// The element of that id, whole. It is a group or has no children.
std::string_view ElementOf(std::string_view document, std::string_view id) {
  const size_t named = document.find(fmt::format(R"( id="{}")", id));
  if (named == kNowhere) throw std::runtime_error(fmt::format("an SVG document uses the unknown element {}", id));
  const size_t start = document.rfind('<', named);
  int depth = 0;
  for (size_t at = start; at != kNowhere; at = document.find('<', at + 1)) {
    const size_t end = at + RestOfTag(document, at).size();
    // A self-closing tag, whose end lands on its slash, and a comment leave the depth alone. A
    // group around one such path counts 1, 1, 0.
    if (document[end] == '>' && document[at + 1] != '!') depth += document[at + 1] == '/' ? -1 : 1;
    if (depth == 0) return document.substr(start, document.find('>', end) + 1 - start);
  }
  throw std::runtime_error("not an SVG document");
}

/// The rasteriser knows no <use>, so each becomes a group with the same attributes around a copy of its element.
std::string SpellUses(std::string_view part, std::string_view document, int depth = 0) {
  constexpr std::string_view kUse = "<use";
  constexpr int kDeepest = 8;
  if (depth > kDeepest) throw std::runtime_error("an SVG element uses itself");
  std::string spelt;
  for (size_t at = part.find(kUse); at != kNowhere; at = part.find(kUse)) {
    const std::string_view attributes = RestOfTag(part, at + kUse.size());
    // The first character of the reference is its hash sign. The search covers the whole document,
    // as the element may lie outside the part being spelt.
    const std::string_view element = ElementOf(document, Attribute(attributes, "href").substr(1));
    spelt += fmt::format("{}<g{}>{}</g>", part.substr(0, at), attributes, SpellUses(element, document, depth + 1));
    part.remove_prefix(part.find('>', at) + 1);
  }
  return spelt.append(part);
}

}  // namespace

std::string Load(std::string_view art, const Substitutions& swaps) {
  const std::optional<std::string> file = assets::Read(fmt::format("art/{}.svg", art));
  if (!file) throw std::runtime_error(fmt::format("the picture art/{}.svg is missing", art));
  // One pass, so that a swap never changes what another one put in.
  std::string document;
  for (std::string_view rest = *file; !rest.empty();) {
    // At each position the first matching pair wins. Swapping a for b and b for a turns ab into
    // ba. An empty text would match without moving on, so it is passed over.
    const auto swap = std::ranges::find_if(
        swaps, [rest](const auto& pair) { return !pair.first.empty() && rest.starts_with(pair.first); });
    document += swap == swaps.end() ? rest.substr(0, 1) : std::string_view(swap->second);
    rest.remove_prefix(swap == swaps.end() ? 1 : swap->first.size());
  }
  return document;
}

Rect ViewBox(std::string_view document) {
  const std::string_view tag = RestOfTag(document, document.find("<svg"));
  std::string numbers(Attribute(tag, "viewBox"));
  if (numbers.empty()) {
    std::string_view width = Attribute(tag, "width"), height = Attribute(tag, "height");
    numbers = fmt::format("0 0 {} {}", TakeNumber(width), TakeNumber(height));
  }
  std::string_view rest = numbers;
  // Braces evaluate from left to right, which the order of the numbers relies on.
  const Vec2 corner{TakeNumber(rest), TakeNumber(rest)};
  const Vec2 size{TakeNumber(rest), TakeNumber(rest)};
  if (size.x <= 0 || size.y <= 0) throw std::runtime_error("an SVG document has no size");
  return {corner, corner + size};
}

Bitmap Rasterise(std::string document, glm::ivec2 pixels) {
  // Read before the root tag is changed, since without a viewBox the size comes from the very
  // width and height that are replaced next.
  const Rect box = ViewBox(document);
  Append(document, document.find("<svg"),
         fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", pixels.x, pixels.y,
                     box.min.x, box.min.y, box.Size().x, box.Size().y));
  SpellGradientsInPercent(document);
  document = SpellUses(document, document);
  const auto lock = LockSurfaces();
  // The stream reads the document's own memory, which therefore stays untouched until the close.
  SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  std::optional<Bitmap> bitmap = TakeSurface(IMG_LoadSVG_RW(stream));
  SDL_RWclose(stream);
  if (!bitmap) throw std::runtime_error(fmt::format("cannot draw an SVG document: {}", SDL_GetError()));
  return std::move(*bitmap);
}

}  // namespace pellora::svg
