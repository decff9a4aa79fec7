#pragma once

#include "core/_app/games/game_random.h"

#include <QList>

namespace velmar::test {

// Chance as a script: below() and unit() hand out the next queued value (0 when the script
// is used up), so a test fixes every draw a model makes.
class ScriptedRandom : public games::GameRandom {
public:
    QList<int> ints;
    QList<double> units;
    int below(int bound) override { return ints.isEmpty() ? 0 : std::min(ints.takeFirst(), bound - 1); }
    double unit() override { return units.isEmpty() ? 0.0 : units.takeFirst(); }
};

}  // namespace velmar::test
