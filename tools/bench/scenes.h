#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pellora::bench {

/// Each scene adds its figures to the line that is printed for it. docs/performance.md says what they mean.
using Figures = nlohmann::ordered_json;

/// Both piles, the game's and the yardstick's, are fed the same coins at the same frames; at that rate the game's pile
/// holds about that many pieces.
void MeasurePile(int pieces, int coinsPerSecond, Figures& figures);
void MeasureDraw(Figures& figures);
void MeasureStart(Figures& figures);
void MeasureSave(Figures& figures);
void MeasureMemory(Figures& figures);
void MeasureBackground(Figures& figures);
/// The game's requests to the local host, first alone, then among slow and idle connections.
void MeasureHost(Figures& figures);

}  // namespace pellora::bench
