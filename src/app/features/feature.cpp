/*
 * Names a feature by its most derived class, in readable form.
 */
#include "app/features/feature.h"

#include <boost/core/demangle.hpp>

namespace app {

std::string Feature::ToString() const {
    return boost::core::demangle(typeid(*this).name());
}

}  // namespace app
