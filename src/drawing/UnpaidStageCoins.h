// The coins of solved stages that have not landed in the wallet yet, kept in the settings
// store so that a game closed before Next, or during the coin flight, loses none of them:
// the stage manager adds a stage's coins with its success, takes them off as the diamonds
// land, and pays what is left with the flight at the next start.
#pragma once

#include <cstdint>

namespace pn {

class UnpaidStageCoins {
public:
    // More than a flight at start-up and one solved stage can owe together; a stored value
    // above it (or below 0) is no reward the game kept.
    static constexpr int32_t kMax = 100;

    // The coins owed; a stored value outside 0..kMax is reported, cleared and read as 0.
    static int32_t Value();
    static void Add(int32_t coins);
    // Takes COINS off what is owed, never below 0.
    static void Take(int32_t coins);
};

}  // namespace pn
