/*
 * Draws a board's rivals from a seed: their names, their skins, and the cleaning that names go
 * through. A draw hashes the seed and then the keys in turn, keeping no state, so draws can be
 * asked for in any order. Listed names are cleaned, ordered by one draw per name, then stretched
 * with numbered variants.
 */
#include "backend/boards/rivals.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace backend {
namespace {

std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

/// Used when the game's list of names cannot be read.
constexpr std::string_view SpareNames[] = {"Noodle", "Zigzag", "Pretzel", "Wiggles", "Biscuit", "Pebble", "Sprout"};

}  // namespace

std::uint64_t RivalDraws::KeyOf(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    // Without the cast, bytes above 0x7F would be sign-extended where char is signed, and keys
    // would differ between machines.
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ull;
    return hash;
}

double RivalDraws::Uniform(std::initializer_list<std::uint64_t> keys) const {
    std::uint64_t state = Mix(_seed);
    for (const std::uint64_t key : keys) state = Mix(state ^ key);
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and nothing rounds
    // up to 1.
    return static_cast<double>(state >> 11) * 0x1.0p-53;
}

std::vector<std::string> RivalNames(const std::filesystem::path& assetsPath, const RivalDraws& draws,
                                    std::size_t count) {
    std::vector<std::string> base;
    std::set<std::string> seen;
    const std::string list = engine::ReadFile(assetsPath / "texts" / "snake_names.txt").value_or("");
    for (const std::string_view line : engine::Split(list, '\n')) {
        std::string name = CleanPlayerName(line);
        if (!name.empty() && seen.insert(name).second) base.push_back(std::move(name));
    }
    // The loop below ends only if there is at least one base name.
    if (base.empty()) {
        for (const std::string_view name : SpareNames) base.emplace_back(name);
        seen.insert(base.begin(), base.end());
    }
    // The draw is computed anew for each comparison; the sort holds together because a name always
    // draws the same number.
    std::ranges::sort(base, {}, [&](const std::string& name) { return draws.Uniform({RivalDraws::KeyOf(name)}); });

    std::vector<std::string> names;
    for (std::size_t round = 0; names.size() < count; ++round) {
        for (std::size_t index = 0; index < base.size() && names.size() < count; ++index) {
            if (round == 0) {
                names.push_back(base[index]);
                continue;
            }
            // From 10 to 99: a draw of 0.5 gives 10 + 45 = 55, so "Noodle" becomes "Noodle55". If
            // that name is taken already, an "x" is added until it is new.
            const int number = 10 + static_cast<int>(draws.Uniform({index, round}) * 90);
            std::string variant = fmt::format("{}{}", base[index], number);
            while (!seen.insert(variant).second) variant += 'x';
            names.push_back(std::move(variant));
        }
    }
    return names;
}

int RivalSkin(double draw) {
    constexpr int Skins = 40;
    constexpr int Missing = 8;
    constexpr int Sprout = 4;
    // Rounds down, so the draw must stay below 1: 0.21 gives 8.4, hence 8, which becomes 4, and
    // 0.99 gives 39.
    const int skin = static_cast<int>(draw * Skins);
    return skin == Missing ? Sprout : skin;
}

std::string CleanPlayerName(std::string_view name, std::size_t maxCharacters) {
    std::string clean;
    std::size_t characters = 0;
    for (const char byte : name) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7F || byte == ';' || byte == '=') continue;
        // A byte that starts a character; the bytes that continue it are kept with it.
        if ((code & 0xC0) != 0x80 && ++characters > maxCharacters) break;
        clean += byte;
    }
    // Trimming comes after the cut, so leading blanks use up part of the limit, and a blank left
    // at the end by the cut goes too.
    return std::string(engine::Trim(clean));
}

}  // namespace backend
