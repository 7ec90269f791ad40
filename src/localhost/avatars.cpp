#include "localhost/avatars.h"

#include <fmt/format.h>

#include "localhost/picture.h"
#include "localhost/text.h"

namespace pellora::localhost {
namespace {

constexpr int kAvatars = 100;
/// Pixels a side.
constexpr int kSize = 128;
constexpr std::string_view kFolder = "/avatars/";
constexpr std::string_view kExtension = ".png";

constexpr Rgb kInk = 0x2b1a33, kWhite = 0xffffff, kCream = 0xfff1dc, kPink = 0xff9db5, kBeak = 0xff9a1f;
constexpr float kShade = 0.2f;
constexpr Ellipse kHead{0, 0.14f, 0.68f, 0.6f};

/// Fur, with a dark line around it.
void Fur(Picture& picture, Ellipse ellipse, Rgb color) {
  constexpr float kLine = 0.035f;
  picture.PaintPair({ellipse.x, ellipse.y, ellipse.width + kLine, ellipse.height + kLine, ellipse.tilt}, kInk);
  picture.PaintPair(ellipse, color, 1, kShade);
}

void Ears(Picture& picture, Ellipse ear, Rgb outside, Rgb inside) {
  Fur(picture, ear, outside);
  picture.PaintPair({ear.x, ear.y, ear.width * 0.55f, ear.height * 0.65f, ear.tilt}, inside);
}

void Head(Picture& picture, Rgb fur, Rgb body) {
  Fur(picture, {0, 1.08f, 0.56f, 0.5f}, body);
  Fur(picture, kHead, fur);
  picture.Paint({-0.24f, -0.28f, 0.2f, 0.08f, -20}, kWhite, 0.3f);
}

void Eyes(Picture& picture, float x = 0.27f, float y = 0.06f) {
  picture.PaintPair({x, y, 0.09f, 0.115f}, kInk);
  for (const float side : {-x, x}) picture.Paint({side - 0.028f, y - 0.045f, 0.036f, 0.04f}, kWhite);
  picture.PaintPair({0.47f, 0.3f, 0.11f, 0.07f}, 0xff5d85, 0.5f);
}

/// A nose over an open smile, on a face of the given colour.
void Muzzle(Picture& picture, Rgb face) {
  picture.Paint({0, 0.41f, 0.1f, 0.11f}, kInk);
  picture.Paint({0, 0.46f, 0.06f, 0.045f}, kPink);
  picture.PaintPair({0.075f, 0.335f, 0.095f, 0.07f}, kInk);
  picture.PaintPair({0.085f, 0.305f, 0.11f, 0.07f}, face);
  picture.Paint({0, 0.255f, 0.075f, 0.052f}, kInk);
}

void LightMuzzle(Picture& picture) {
  picture.Paint({0, 0.36f, 0.28f, 0.22f}, kCream);
  Muzzle(picture, kCream);
}

void Beak(Picture& picture) {
  picture.Paint({0, 0.32f, 0.1f, 0.1f}, 0xd9660f);
  picture.Paint({0, 0.27f, 0.15f, 0.075f}, kBeak, 1, kShade);
}

void Lion(Picture& picture) {
  for (const Ellipse tuft : {Ellipse{0.22f, -0.52f, 0.3f, 0.28f},
                             {0.6f, -0.26f, 0.28f, 0.28f},
                             {0.7f, 0.2f, 0.24f, 0.3f},
                             {0.52f, 0.6f, 0.28f, 0.26f}}) {
    Fur(picture, tuft, 0xd9661f);
  }
  Ears(picture, {0.47f, -0.36f, 0.15f, 0.15f}, 0xffc93c, kCream);
  Head(picture, 0xffc93c, 0xffc93c);
  LightMuzzle(picture);
  Eyes(picture);
}

void Bear(Picture& picture) {
  Ears(picture, {0.5f, -0.4f, 0.22f, 0.22f}, 0xb9784a, kCream);
  Head(picture, 0xb9784a, 0xe5484d);
  LightMuzzle(picture);
  Eyes(picture);
}

void Rabbit(Picture& picture) {
  Ears(picture, {0.3f, -0.56f, 0.16f, 0.37f, 12}, kWhite, kPink);
  Head(picture, kWhite, 0x8f6bff);
  Muzzle(picture, 0xf8f8f8);
  Eyes(picture);
}

void Frog(Picture& picture) {
  constexpr Rgb kGreen = 0x7ed957;
  Fur(picture, {0.36f, -0.36f, 0.25f, 0.25f}, kGreen);
  Head(picture, kGreen, 0xffd23f);
  picture.PaintPair({0.36f, -0.33f, 0.235f, 0.245f}, kGreen);
  picture.PaintPair({0.36f, -0.35f, 0.17f, 0.18f}, kWhite);
  picture.Paint({0, 0.25f, 0.3f, 0.22f}, kInk);
  picture.Paint({0, 0.385f, 0.14f, 0.065f}, kPink);
  picture.Paint({0, 0.11f, 0.38f, 0.16f}, kGreen);
  Eyes(picture, 0.35f, -0.34f);
}

void Panda(Picture& picture) {
  constexpr Rgb kBlack = 0x453a52;
  Fur(picture, {0.5f, -0.4f, 0.22f, 0.22f}, kBlack);
  Head(picture, kWhite, kBlack);
  picture.PaintPair({0.29f, 0.07f, 0.17f, 0.21f, -30}, kBlack);
  picture.PaintPair({0.27f, 0.06f, 0.11f, 0.135f}, kWhite);
  Muzzle(picture, 0xf8f8f8);
  Eyes(picture);
}

void Fox(Picture& picture) {
  Ears(picture, {0.46f, -0.44f, 0.19f, 0.33f, 24}, 0xff8a33, kCream);
  Head(picture, 0xff8a33, 0x2fb8a6);
  picture.PaintPair({0.29f, 0.39f, 0.35f, 0.23f, -28}, kCream);
  picture.Paint({0, 0.5f, 0.3f, 0.22f}, kCream);
  Muzzle(picture, kCream);
  Eyes(picture);
}

void Penguin(Picture& picture) {
  Head(picture, 0x3f4f8f, 0xff5d73);
  picture.PaintPair({0.25f, 0.14f, 0.31f, 0.38f}, kWhite);
  picture.Paint({0, 0.4f, 0.45f, 0.28f}, kWhite);
  Beak(picture);
  Eyes(picture);
}

void Pig(Picture& picture) {
  constexpr Rgb kSkin = 0xffb8c8, kSnout = 0xff86a5;
  Ears(picture, {0.5f, -0.38f, 0.16f, 0.25f, 38}, kSkin, kSnout);
  Head(picture, kSkin, 0x4a9dff);
  picture.Paint({0, 0.35f, 0.23f, 0.165f}, kSnout, 1, kShade);
  picture.PaintPair({0.08f, 0.35f, 0.036f, 0.06f}, 0x9c3557);
  Eyes(picture);
}

void Koala(Picture& picture) {
  constexpr Rgb kGrey = 0xb3bccf;
  Ears(picture, {0.6f, -0.26f, 0.3f, 0.3f}, kGrey, 0xffe3ea);
  Head(picture, kGrey, 0x54c96b);
  picture.Paint({0, 0.28f, 0.125f, 0.18f}, kInk);
  picture.Paint({-0.04f, 0.19f, 0.035f, 0.05f}, kWhite, 0.4f);
  Eyes(picture, 0.3f);
}

void Chick(Picture& picture) {
  constexpr Rgb kYellow = 0xffe14d;
  Fur(picture, {0.15f, -0.52f, 0.07f, 0.17f, 35}, kYellow);
  Fur(picture, {0, -0.58f, 0.08f, 0.2f}, kYellow);
  Head(picture, kYellow, kYellow);
  Beak(picture);
  Eyes(picture);
}

void Puppy(Picture& picture) {
  constexpr Rgb kBrown = 0x94592f;
  Head(picture, 0xf2cf9b, 0x4a9dff);
  picture.Paint({0.28f, 0.02f, 0.19f, 0.22f, -15}, 0xcf9558);
  Fur(picture, {0.66f, -0.04f, 0.17f, 0.38f, -20}, kBrown);
  LightMuzzle(picture);
  Eyes(picture);
}

}  // namespace

std::string AvatarPath(int avatar) { return fmt::format("{}{}{}", kFolder, avatar, kExtension); }

std::optional<int> AvatarAt(std::string_view path) {
  if (!path.starts_with(kFolder) || !path.ends_with(kExtension)) return std::nullopt;
  path.remove_prefix(kFolder.size());
  path.remove_suffix(kExtension.size());
  const auto avatar = ParseNumber<int>(path);
  return avatar && *avatar >= 0 && *avatar < kAvatars ? avatar : std::nullopt;
}

std::string DrawAvatar(int avatar) {
  // The two counts share no factor, so a pairing comes round again only after all the others.
  static constexpr void (*kAnimals[])(Picture&) = {Bear, Rabbit, Frog, Panda, Fox, Penguin, Pig, Koala, Chick, Puppy};
  static constexpr std::pair<Rgb, Rgb> kBackdrops[] = {
      {0xb58cff, 0x6234d6}, {0x6fe3ff, 0x1f7ae0}, {0xff9ecb, 0xe0368c}, {0xffe27a, 0xff8f2b},
      {0x9df58a, 0x1fa867}, {0x8fa8ff, 0x3b3fc4}, {0xffa98a, 0xe5484d},
  };
  const auto [top, bottom] = kBackdrops[avatar % std::size(kBackdrops)];
  Picture picture(kSize, top, bottom);
  picture.Paint({0, 0.05f, 0.92f, 0.92f}, kWhite, 0.18f);
  (avatar == 0 ? Lion : kAnimals[(avatar - 1) % std::size(kAnimals)])(picture);
  return picture.EncodePng();
}

}  // namespace pellora::localhost
