/*
 * Turns an item id into a picture. DesignOf reads the id and describes the piece as a Design: a
 * blank, its colours, and what is stamped on it. PaintFace draws that design into any rectangle.
 * PieceSprite uses it with a darker edge showing below, and PieceTexture uses it slightly
 * oversized on a filled ground. An id that no rule matches yields no design, and then an empty
 * sprite.
 */
#include "content/looks/piece_sprites.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "content/board/table_layout.h"

namespace pellora::looks {
namespace {

namespace table = content::table;

const Vec2 kDiscSize{128, 128};
const Vec2 kNoteSize{176, 96};

/// Three shades of one material.
struct Shades {
  uint32_t light;
  uint32_t base;
  uint32_t dark;
};

constexpr Shades kGold{0xfff3a6, 0xffc21f, 0xa85a06};
constexpr Shades kSilver{0xffffff, 0xc9d6e6, 0x55657f};
constexpr Shades kRuby{0xff8a7a, 0xe82238, 0x70081c};
constexpr Shades kSapphire{0x7fd8ff, 0x1a78f0, 0x0a2a80};
constexpr Shades kAmethyst{0xe09aff, 0x9a2ee8, 0x3c0a78};
constexpr Shades kEmerald{0xa0f59a, 0x1fb04c, 0x07502a};
constexpr Shades kOnyx{0x6a6488, 0x2a2540, 0x0c0a18};
constexpr Shades kAmber{0xffd28a, 0xff8a14, 0x8f3a04};
constexpr Shades kRose{0xffb8e2, 0xf545a8, 0x840f56};
constexpr Shades kTeal{0x9cf5ea, 0x12bdb4, 0x055a66};
constexpr Shades kLime{0xe4ff94, 0x8fd41a, 0x3c6e08};
constexpr Shades kIvory{0xffffff, 0xfff8e6, 0xe0c9a0};

struct Fruits {
  Shades token;
  std::array<std::string_view, 4> emoji;
};
// The order is part of the ids: the first digit picks the group and the second the emoji. "4_2" is
// group index 3, the amethyst one, and emoji index 1, the mango.
constexpr Fruits kFruitGroups[] = {
    {kEmerald, {"🍎", "🍌", "🍇", "🍊"}},     {kSapphire, {"🍓", "🍍", "🥝", "🍑"}},
    {kRose, {"🍒", "🍋", "🍉", "🫐"}},     {kAmethyst, {"🍐", "🥭", "🥥", "🍈"}},
    {kTeal, {"🍅", "🌽", "🥦", "🍆"}},     {kRuby, {"🥕", "🥑", "🌶", "🧄"}},
    {kAmber, {"🍏", "🧅", "🫑", "🍄"}}, {kLime, {"🥒", "🥔", "🎃", "🫒"}},
    {kOnyx, {"🥬", "🍠", "🌰", "🥜"}},
};

/// How a piece is drawn: a blank from assets/art/pieces in two materials, and what is stamped on it.
struct Design {
  // Also steers PaintFace and the sprite sizes, which compare it with "note", "token" and
  // "casino_chip". The views here point at literals and constants; `text` owns its characters
  // because it is put together at run time.
  std::string_view blank;
  Shades rim;
  Shades field;
  std::string text;
  float textSize = 0;
  Shades letters = kIvory;
  std::string_view emblem;
  std::string_view emoji;
};

/// The digit at the end of `id` after `prefix`, counted from 0, if it is one of 1 to `count`.
std::optional<int> Ordinal(std::string_view id, std::string_view prefix, int count) {
  // The length test leaves exactly one character after the prefix, so back() is that character
  // even when the prefix is empty. "chip03" gives 2, while "chip00" gives -1 and is refused. One
  // digit also means that no more than nine entries can be reached.
  if (id.size() != prefix.size() + 1 || !id.starts_with(prefix)) return {};
  const int ordinal = id.back() - '1';
  return ordinal >= 0 && ordinal < count ? std::optional(ordinal) : std::nullopt;
}

Design Coin(int index, CoinSkin skin) {
  // `index` is bounded by the size of table::kCoinValues alone, so these arrays need an entry for
  // each value there. The same holds for the inks in Note.
  constexpr Shades kRims[] = {kGold, kSilver, kGold, kSilver, kGold};
  constexpr Shades kFields[] = {kGold, kSilver, kRuby, kSapphire, kAmethyst};
  constexpr Shades kClays[] = {kRuby, kEmerald, kSapphire, kOnyx, kAmethyst};
  const std::string value = std::to_string(table::kCoinValues[index]);
  const float size = value.size() > 2 ? 45 : 60;
  if (skin == CoinSkin::LasVegas) {
    const Shades clay = kClays[index];
    // The chip's text goes without an outline, so its letters use the clay's darker shades to
    // stand out from the ivory field.
    return {"casino_chip", clay, kIvory, value, size * 0.82f, {clay.base, clay.dark, clay.dark}};
  }
  return {"coin", kRims[index], kFields[index], value, size, {0xffffff, kRims[index].light, kFields[index].dark}};
}

Design Note(int index) {
  constexpr Shades kInks[] = {kEmerald, kTeal, kSapphire, kAmethyst, kRuby};
  const Shades ink = kInks[index];
  return {"note", kIvory, ink, fmt::format("${}", table::kNoteValues[index]), 44, {0xffffff, 0xffffff, ink.dark}};
}

std::optional<Design> Fruit(std::string_view name) {
  // Must come before substr(1), which throws on an empty name. "4_2" is then read as "4" with no
  // prefix and "2" after "_".
  if (name.size() != 3) return {};
  const auto group = Ordinal(name.substr(0, 1), "", std::size(kFruitGroups));
  const auto place = Ordinal(name.substr(1), "_", 4);
  if (!group || !place) return {};
  return Design{"token", kFruitGroups[*group].token, kIvory, {}, 0, {}, {}, kFruitGroups[*group].emoji[*place]};
}

// Only coins take the skin into account. The fixed names are compared whole, so "Big" and "Big1"
// do not get in each other's way, and whatever is left over must pass as a fruit or gets no
// design.
std::optional<Design> DesignOf(std::string_view id, CoinSkin skin) {
  const auto jewel = [](Shades field, std::string_view emblem) {
    return Design{.blank = "medal", .rim = kGold, .field = field, .emblem = emblem};
  };
  const auto lettered = [](Shades field, std::string text, float size) {
    return Design{"medal", kGold, field, std::move(text), size, {0xffffff, kGold.base, field.dark}};
  };
  if (const auto coin = Ordinal(id, "chip0", std::size(table::kCoinValues))) return Coin(*coin, skin);
  if (const auto note = Ordinal(id, "Dollar", std::size(table::kNoteValues))) return Note(*note);
  if (id == "Spade") return jewel(kOnyx, "spade");
  if (id == "Heart") return jewel(kRuby, "heart");
  if (id == "Club") return jewel(kEmerald, "club");
  if (id == "Diamond") return jewel(kSapphire, "diamond");
  if (id == "Gift") return Design{.blank = "medal", .rim = kGold, .field = kTeal, .emoji = "🎁"};
  if (id == "Jackpot") {
    Design design = lettered(kAmethyst, "JACKPOT", 23);
    design.emblem = "crown";
    return design;
  }
  if (id == "Big") return lettered(kAmber, std::to_string(table::kBigChipValue), 36);
  if (id == "Big1") return lettered(kEmerald, fmt::format("${}", table::kBigNoteValue), 60);
  return Fruit(id);
}

/// The blanks are drawn in gold and ruby.
Substitutions Materials(Shades rim, Shades field) {
  Substitutions swaps;
  for (const auto& [from, to] : {std::pair(kGold, rim), std::pair(kRuby, field)}) {
    for (const auto shade : {&Shades::light, &Shades::base, &Shades::dark}) {
      // The search strings are built from kGold and kRuby themselves, so changing either constant
      // without redrawing the blanks would leave their colours unswapped. Padding to six digits
      // keeps leading zeros, as in "#0a2a80".
      swaps.emplace_back(fmt::format("#{:06x}", from.*shade), fmt::format("#{:06x}", to.*shade));
    }
  }
  return swaps;
}

void PaintFace(Painter& painter, const Design& design, Rect area) {
  // Text and emoji sizes are given for a face of full size. A disc's face in PieceSprite runs from
  // x 5 to 123, so they shrink by 118 / 128, about 0.92.
  const float scale = area.Size().x / (design.blank == "note" ? kNoteSize : kDiscSize).x;
  painter.Svg(fmt::format("pieces/{}", design.blank), area, Materials(design.rim, design.field));
  if (!design.emblem.empty()) painter.Svg(fmt::format("pieces/{}", design.emblem), area);
  if (!design.emoji.empty()) painter.Emoji(design.emoji, area.Centre(), (design.blank == "token" ? 94 : 76) * scale);
  if (design.text.empty()) return;
  // Outline and shadow are set relative to the text size, so small lettering gets a larger share:
  // 2.6 / 23 is about 0.11 for "JACKPOT", 2.6 / 60 about 0.04 for a large coin value.
  const bool outlined = design.blank != "casino_chip";
  const Vec2 belowEmblem(0, design.emblem.empty() ? -1 : 20);
  painter.Text(design.text, area.Centre() + belowEmblem * scale,
               {.size = design.textSize * scale,
                .color = Color::Hex(design.letters.light),
                .outline = outlined ? 2.6f / design.textSize : 0,
                .outlineColor = Color::Hex(design.letters.dark),
                .shadow = outlined ? 2.2f / design.textSize : 0,
                .footColor = Color::Hex(design.letters.base)});
}

}  // namespace

Sprite PieceSprite(std::string_view id, CoinSkin skin) {
  const std::optional<Design> design = DesignOf(id, skin);
  if (!design) return {};
  const bool note = design->blank == "note";
  // The blank is part of the name, which keeps a coin's two skins apart: "pieces/coin/chip01" and
  // "pieces/casino_chip/chip01".
  const std::string name = fmt::format("pieces/{}/{}", design->blank, id);
  return sprite::Painted(name, note ? kNoteSize : kDiscSize, [design = *design, note](Painter& painter) {
    // The piece's edge shows below its face.
    const std::string_view edge =
        note ? R"(<rect x="3" y="2" width="170" height="94" rx="6")" : R"(<ellipse cx="64" cy="64" rx="61" ry="64")";
    // A note's rim is ivory, so its edge takes the dark shade of its ink instead.
    painter.Shapes(fmt::format(R"({} fill="#{:06x}"/>)", edge, (note ? design.field : design.rim).dark));
    PaintFace(painter, design, {{5, note ? 4 : 2}, painter.Size() - Vec2(5, note ? 6 : 8)});
  });
}

Sprite FruitSprite(std::string_view name) {
  const std::optional<Design> design = Fruit(name);
  return design ? sprite::Emoji(design->emoji) : nullptr;
}

Sprite PieceTexture(std::string_view id, CoinSkin skin) {
  const std::optional<Design> design = DesignOf(id, skin);
  if (!design) return {};
  // Ids that start with "Big" are painted at twice the size, 256 by 256. PaintFace scales with its
  // area, so the design needs no change.
  const float sharpness = id.starts_with("Big") ? 2 : 1;
  const Vec2 size = (design->blank == "note" ? kNoteSize : kDiscSize) * sharpness;
  const std::string name = fmt::format("pieces/{}/{}/texture", design->blank, id);
  return sprite::Painted(name, size, [design = *design](Painter& painter) {
    painter.Shade([&design](Vec2) { return Color::Hex(design.rim.base); });
    // A little too large, so that the mesh's side takes the colours of the face's edge.
    PaintFace(painter, design, {Vec2(-1), painter.Size() + 1.0f});
  });
}

}  // namespace pellora::looks
