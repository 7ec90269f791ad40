#pragma once

#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace pellora {
class Driver;
}

namespace pellora::monkey {

/// The moments at which a quit or a kill is hardest on the promise that what falls is the player's, by the names that
/// the tools print. "… leaves" is the frame in which the host has taken in a cash-out application, or has marked an
/// offerwall reward or an arena prize paid, before its answer is back; "… answer" the frame in which that answer
/// lands.
inline constexpr std::string_view kMoments[] = {
    "loading page", "flight",       "spin",          "long push",       "tower",
    "celebration",  "fever",        "fever summary", "cash-out leaves", "cash-out answer",
    "offer leaves", "offer answer", "arena leaves",  "arena answer",
};

/// Those under way in the frame that just ended, in the order of kMoments. The host's are seen only after Watch().
std::vector<std::string_view> MomentsNow();
/// The first of them, or empty.
std::string_view WorstMoment();
/// Whether it is one that lasts a single frame.
bool IsHostMoment(std::string_view moment);

/// Watches the local host's file from now on, in this process and in those that it forks.
void WatchHost();
/// Called on the host's thread just after it committed one of the host's "… leaves" moments, before the answer goes.
void OnHostLeaves(void (*handler)(std::string_view moment));
/// Call it at the end of every frame, before MomentsNow.
void NoteFrameEnd();

/// Makes the game come to a moment: a spin that wins a tower, a fever, a cash-out application, an offerwall reward, …
/// Returns when the moment has been set going; it may come frames later. Throws when the way there is covered.
void Approach(Driver& driver, std::string_view moment, RandomSource& random);

}  // namespace pellora::monkey
