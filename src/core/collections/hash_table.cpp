/*
 * Builds the messages for the hash table's failures, most of which throw, while a refused resize
 * is only reported.
 */
#include "core/collections/hash_table.h"

#include "core/logging/konsole.h"
#include "engine/base/strings.h"

namespace core::hash_errors {

// A rebuild can end here too, through PlaceIn, once a probe has made as many jumps as there are
// buckets.
void ThrowTooManyCollisions(int hash31, int jumps, const std::string& key) {
    throw UnanticipatedException(engine::Format(
        "HashMap.TryInsert: Too many consecutive collisions! hash31={0}, jumps={1}, key={2}", hash31, jumps, key));
}

void ThrowComparatorChanged() {
    throw InvalidOperationException(
        "Changing the key comparator of a non-empty HashMap will result in undefined behavior.");
}

void ThrowModified() {
    throw InvalidOperationException("HashMap was modified elsewhere while iterating through it.");
}

// Returns to Rehash, which then leaves the table as it was.
void ReportFixedResize(int oldSize, int newSize) {
    Konsole::ErrorOnce(engine::Format("Oh no! A fixed HashMap is trying to change its size! oldSize={0},newSize={1}",
                                      oldSize, newSize));
}

}  // namespace core::hash_errors
