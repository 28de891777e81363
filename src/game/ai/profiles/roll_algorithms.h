#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "app/util/random_helper.h"

namespace game {

class IRollable {
public:
    virtual float RollChance() const = 0;

protected:
    ~IRollable() = default;
};

/// Picks one of some items by chance. It does not own them.
template <std::derived_from<IRollable> T>
class IRollAlgorithm {
public:
    virtual ~IRollAlgorithm() = default;

    virtual void Add(T& rollable) = 0;
    virtual void Clear() = 0;
    /// Null when nothing wins.
    virtual T* Roll() const = 0;
};

/// Offers the items in turn, each with its present chance as a probability. Earlier ones are favoured.
template <class T>
class OrderBiasedRollAlgorithm : public IRollAlgorithm<T> {
public:
    void Add(T& rollable) override { _rollables.push_back(&rollable); }
    void Clear() override { _rollables.clear(); }
    T* Roll() const override {
        for (T* rollable : _rollables) {
            if (engine::Random::Value() < rollable->RollChance()) return rollable;
        }
        return nullptr;
    }

private:
    std::vector<T*> _rollables;
};

/// Picks in proportion to the chances that the items had when they were added.
template <class T>
class FairWeightedRollAlgorithm : public IRollAlgorithm<T> {
public:
    void Add(T& rollable) override {
        _rollableList.push_back(&rollable);
        _rollableChances.push_back(rollable.RollChance());
    }
    void Clear() override {
        _rollableList.clear();
        _rollableChances.clear();
    }
    T* Roll() const override {
        const int index = app::RandomWeightedDistribution(_rollableChances).RandomIndex();
        return index < 0 ? nullptr : _rollableList[index];
    }

private:
    std::vector<T*> _rollableList;
    std::vector<float> _rollableChances;
};

class FisherYatesShuffle {
public:
    template <class T>
    static std::vector<T> Shuffle(std::vector<T> list) {
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::swap(list[engine::Random::Range(0, count)], list[count - 1]);
        }
        return list;
    }
};

}  // namespace game
