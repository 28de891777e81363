#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Grows like a vector, but appending is a comparison and a write: painting appends for every shape of every frame.
/// With a vector resized for each, Painter/shapes (bench/painter_bench.cpp) takes 18.7% more of the painter's
/// instructions.
template <class T>
class AppendBuffer {
public:
    /// Room for `count` more at the end, for the caller to fill.
    T* Append(std::size_t count) {
        if (_size + count > _capacity) {
            _storage.resize(std::max(2 * _capacity, _size + count));
            _capacity = _storage.size();
        }
        T* const end = _storage.data() + _size;
        _size += count;
        return end;
    }
    std::size_t Size() const { return _size; }
    void Clear() { _size = 0; }
    /// Lets go of what was appended after the first `size`.
    void Shrink(std::size_t size) { _size = std::min(size, _size); }
    std::span<const T> Items() const { return {_storage.data(), _size}; }

private:
    std::vector<T> _storage;
    std::size_t _size = 0;
    std::size_t _capacity = 0;
};

}  // namespace engine
