#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace pellora {

/// The sum, or the type's nearest limit when the sum is beyond it.
template <std::signed_integral T>
constexpr T SaturatingAdd(T value, std::type_identity_t<T> amount) {
  using Limits = std::numeric_limits<T>;
  if (amount > 0 && value > Limits::max() - amount) return Limits::max();
  if (amount < 0 && value < Limits::min() - amount) return Limits::min();
  return value + amount;
}

}  // namespace pellora
