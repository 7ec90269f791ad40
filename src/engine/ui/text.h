#pragma once

#include <memory>
#include <string>

#include "engine/gfx/font.h"
#include "engine/ui/canvas.h"

namespace pellora {

/// A UTF-8 text in its object's rectangle.
class Text final : public Graphic {
 public:
  enum class Align { Start, Centre, End };

  /// Canvas units: a text that shrinks to fit stops here, the smallest size that a phone held at arm's length shows
  /// legibly. One that is still too long breaks into lines, where its rectangle has room for them.
  static constexpr float kLegibleSize = 22;

  /// Has these letters painted in that style on the painting threads, so that a text that first shows them later
  /// shows them whole.
  static void Warm(std::u32string_view characters, const TextStyle& style);

  Text();
  Text(std::string content, TextStyle look);
  ~Text() override;

  /// The width of its longest line at the style's size, unwrapped.
  float PreferredWidth() const;
  /// The height of its lines at the style's size.
  float PreferredHeight() const;
  /// Whether it leaves its rectangle even at the smallest size it may shrink to.
  bool Overflows() const;
  /// The size that it is laid out at, once shrunk to fit; 0 when it is empty.
  float ShownSize() const;
  /// The characters it shows, without markup.
  std::string Plain() const;
  void Emit(CanvasList& quads) const override;

  std::string text;
  TextStyle style;
  Align horizontal = Align::Centre;
  /// Start is the top.
  Align vertical = Align::Centre;
  /// The distance between baselines, as a multiple of the size.
  float lineSpacing = 1.15f;
  bool wrap = false;
  /// It shrinks to fit its rectangle, down to this fraction of the style's size, but never below a legible size; 1
  /// never shrinks.
  float minScale = 0.5f;
  /// Reads <color=#RRGGBB> and </color>. Leave it off for any text that comes from outside.
  bool markup = false;

 private:
  struct Layout;
  const Layout& Laid() const;

  mutable std::unique_ptr<Layout> mLayout;
};

}  // namespace pellora
