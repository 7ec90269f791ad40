#pragma once

#include "engine/core/math.h"

/// Where the parts of the main screen stand. They keep clear of the reels and of the table's front edge.
namespace pellora::content::layout {

// From the middle of the top edge.
constexpr float kCounterRow = -50;
constexpr float kMarqueeRow = -109;
inline const Vec2 kPiggyBank{-296, -186};
inline const Vec2 kArena{-296, -314};
inline const Vec2 kRedeem{296, -186};
inline const Vec2 kOfferwall{296, -314};

// From the middle of the bottom edge.
constexpr float kBannerHeight = 50;
constexpr float kButtonRow = 112;
inline const Vec2 kWallSkill{-296, kButtonRow};
inline const Vec2 kShakeSkill{296, kButtonRow};

}  // namespace pellora::content::layout
