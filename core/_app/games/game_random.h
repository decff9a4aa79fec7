#pragma once

#include <QRandomGenerator>

#include <memory>

namespace velmar::games {

// The games' source of chance; tests hand a model a scripted one.
class GameRandom {
public:
    virtual ~GameRandom() = default;
    // Uniform in [0, bound); bound > 0.
    virtual int below(int bound) { return int(QRandomGenerator::global()->bounded(quint32(bound))); }
    // Uniform in [0, 1).
    virtual double unit() { return QRandomGenerator::global()->generateDouble(); }

    // Fisher–Yates with this source.
    template <typename List>
    void shuffle(List& list) {
        for (int i = int(list.size()) - 1; i > 0; --i) list.swapItemsAt(i, below(i + 1));
    }

    static std::shared_ptr<GameRandom> system() { return std::make_shared<GameRandom>(); }
};

}  // namespace velmar::games
