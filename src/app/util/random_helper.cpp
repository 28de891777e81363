/*
 * Sums the weights once at construction, then draws by walking them and subtracting each from a
 * random share of that sum.
 */
#include "app/util/random_helper.h"

#include <numeric>

namespace app {

RandomWeightedDistribution::RandomWeightedDistribution(std::span<const float> weights)
    : _weights(weights), _totalWeight(std::accumulate(weights.begin(), weights.end(), 0.0)) {}

int RandomWeightedDistribution::RandomIndex() const {
    if (_weights.empty()) return -1;
    const int last = static_cast<int>(_weights.size()) - 1;
    double rest = _totalWeight * engine::Random::Value();
    for (int index = 0; index < last; ++index) {
        // With weights 1, 3, 4 and a rest of 2, index 0 leaves 1, which is below 3, so index 1 is
        // returned.
        if (rest < _weights[index]) return index;
        rest -= _weights[index];
    }
    // Reached without testing the last weight, so a rest left over by rounding still gives a valid
    // index.
    return last;
}

std::string RandomWeightedDistribution::ToString() const {
    return fmt::to_string(fmt::join(_weights, ";"));
}

}  // namespace app
