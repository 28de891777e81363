#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

/// A binary heap in storage that the caller owns: a whole vector, or the first `n` slots of an array, where the caller
/// keeps `n`. `cmp(a, b)` is positive when `a` ranks above `b`, and the root is an item that none ranks above.
class Heap {
public:
    static void Make(auto& list, auto cmp) {
        for (int node = static_cast<int>(std::size(list)) / 2 - 1; node >= 0; --node) HeapifyDown(list, node, cmp);
    }

    template <class T>
    static void Push(std::vector<T>& list, std::type_identity_t<T> item, auto cmp) {
        list.push_back(std::move(item));
        SiftUp(std::span(list), cmp);
    }
    static void Push(auto& array, int n, auto item, auto cmp) {
        if (n < 0 || n >= std::ssize(array)) throw std::out_of_range("n");
        array[n] = std::move(item);
        SiftUp(std::span(array).first(n + 1), cmp);
    }

    // An empty heap gives the default value.
    template <class T>
    static T Pop(std::vector<T>& list, auto cmp) {
        T top = Pop(list, static_cast<int>(list.size()), cmp);
        if (!list.empty()) list.pop_back();
        return top;
    }
    static auto Pop(auto& array, int n, auto cmp) {
        using T = std::remove_cvref_t<decltype(array[0])>;
        if (n <= 0) return T();
        if (n > std::ssize(array)) throw std::out_of_range("n");
        std::swap(array[0], array[n - 1]);
        T top = std::exchange(array[n - 1], T());
        std::span<T> rest = std::span(array).first(n - 1);
        HeapifyDown(rest, 0, cmp);
        return top;
    }

    static void HeapifyDown(auto& list, int node, auto cmp) {
        while (SinkOneLevel(list, node, cmp)) {
        }
    }
    static void HeapifyDownRecursive(auto& list, int node, auto cmp) {
        if (SinkOneLevel(list, node, cmp)) HeapifyDownRecursive(list, node, cmp);
    }

private:
    /// Exchanges the node with a child that ranks strictly above it, and follows it there. The left child wins a tie.
    static bool SinkOneLevel(auto& list, int& node, auto& cmp) {
        if (node < 0) throw std::out_of_range("node");
        const std::size_t parent = node;
        std::size_t best = parent;
        for (const std::size_t child : {2 * parent + 1, 2 * parent + 2}) {
            if (child < std::size(list) && cmp(list[child], list[best]) > 0) best = child;
        }
        if (best == parent) return false;
        std::swap(list[parent], list[best]);
        node = static_cast<int>(best);
        return true;
    }

    template <class T>
    static void SiftUp(std::span<T> heap, auto& cmp) {
        for (std::size_t i = heap.size() - 1; i > 0 && cmp(heap[i], heap[(i - 1) / 2]) > 0; i = (i - 1) / 2) {
            std::swap(heap[i], heap[(i - 1) / 2]);
        }
    }
};

}  // namespace core
