#pragma once

#include "app/net/hash_calculator.h"

namespace player {

/// The cloud save's calls to the back end.
class OVCloudsave {
public:
    static void Init(app::HashCalculator* hashCalculator) { _hashCalculator = hashCalculator; }

private:
    static inline Ref<app::HashCalculator> _hashCalculator;
};

}  // namespace player
