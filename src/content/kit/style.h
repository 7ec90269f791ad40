#pragma once

#include "engine/gfx/sprite.h"

namespace pellora::kit {

/// The shades of one glossy material, from its lit top to its outline.
struct Palette {
  uint32_t light;
  uint32_t base;
  uint32_t dark;
  uint32_t edge;
};

constexpr Palette kGreen{0xb4f850, 0x3fc41c, 0x1f8a12, 0x0c4a0a};
constexpr Palette kBlue{0x7fe3ff, 0x1e9bf5, 0x1260c4, 0x0a2a6b};
constexpr Palette kOrange{0xffe066, 0xff9d1a, 0xd1600a, 0x6b2a04};
constexpr Palette kRed{0xff9a8f, 0xf5334a, 0xb3142f, 0x5c0718};
constexpr Palette kPink{0xffa6dc, 0xf545a8, 0xb81a78, 0x5c0a40};
constexpr Palette kViolet{0xc9a0ff, 0x8b4bf0, 0x5a24b8, 0x250a5c};
constexpr Palette kGrey{0xdcd8ea, 0x9d96b8, 0x6b6488, 0x2e2945};

/// The outline of all type that stands on no button.
constexpr Color kInk = Color::Hex(0x240a4a);
constexpr Color kGold = Color::Hex(0xffd23c);
constexpr Color kLilac = Color::Hex(0xdccbff);
constexpr Color kMint = Color::Hex(0x9dff8a);

/// Bold white type with a dark outline.
TextStyle Bold(float size, Color color = kWhite, Color outline = kInk);
/// Bold type in shining gold, for amounts and headlines.
TextStyle Golden(float size);
/// Plain type for sentences.
TextStyle Prose(float size = 30, Color color = kWhite);

enum class Icon {
  // In their own colours.
  Chip,
  Cash,
  Energy,
  Video,
  Star,
  Lock,
  Wall,
  Shake,
  // White signs, for buttons.
  Back,
  Check,
  Close,
  Help,
  Info,
  Menu,
  Plus,
  Settings,
};
Sprite IconSprite(Icon icon);

/// An SVG file of the kit that is drawn in green, in another palette.
Sprite Recolored(std::string_view art, const Palette& palette, Border border = {});

// White shapes, to be tinted.
Sprite RoundedSprite();
Sprite GlowSprite();
Sprite RaysSprite();
Sprite SparkleSprite();

}  // namespace pellora::kit
