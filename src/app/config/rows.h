#pragma once

#include <memory>
#include <vector>

namespace app {

/// A table of the configuration; no row is null. An update replaces the whole list, so whoever keeps a row beyond a
/// call keeps the pointer.
template <class Row>
using Rows = std::vector<std::shared_ptr<Row>>;

/// A row with an id, or an object made from one.
class IDatabaseEntry {
public:
    virtual ~IDatabaseEntry() = default;
    virtual int GetID() const = 0;
};

}  // namespace app
