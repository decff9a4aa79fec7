#pragma once

#include "core/_app/games/game_random.h"

#include <QList>

namespace velmar::test {

// Chance as a script: below() and unit() hand out the next queued value (0 when the script
// is used up, unless thenSystem), so a test fixes the draws a model makes.
class ScriptedRandom : public games::GameRandom {
public:
    QList<int> ints;
    QList<double> units;
    // With the script used up: real chance instead of zeros.
    bool thenSystem = false;
    int below(int bound) override {
        if (ints.isEmpty()) return thenSystem ? GameRandom::below(bound) : 0;
        return std::min(ints.takeFirst(), bound - 1);
    }
    double unit() override { return units.isEmpty() ? 0.0 : units.takeFirst(); }
};

}  // namespace velmar::test
