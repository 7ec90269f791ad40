#pragma once

#include <string_view>

namespace pellora::monkey {

/// The moments at which a quit or a kill is hardest on the promise that what falls is the player's: money in flight, a
/// spin, a long push, a tower rising, a celebration, the fever summary, the loading page. Empty when none is under way.
std::string_view WorstMoment();

}  // namespace pellora::monkey
