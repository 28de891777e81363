#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// Chance for the boards' rivals that hangs only on the back end's seed and on what it is for, so that a rival's day
/// or event plays out alike whenever it is asked, and a seeded run repeats.
class RivalDraws {
public:
    explicit RivalDraws(std::uint64_t seed) : _seed(seed) {}

    /// From 0 (included) to 1 (excluded); the same keys give the same number.
    double Uniform(std::initializer_list<std::uint64_t> keys) const;
    /// A key for a text, the same on every machine.
    static std::uint64_t KeyOf(std::string_view text);

private:
    std::uint64_t _seed;
};

/// `count` different names: the game's snake names in an order drawn from the seed, then numbered variants of them.
std::vector<std::string> RivalNames(const std::filesystem::path& assetsPath, const RivalDraws& draws,
                                    std::size_t count);

/// The skin that a rival wears, from a draw of `RivalDraws::Uniform`: one of the first forty of the catalogue, which
/// has no skin 8, so that draw wears Sprout.
int RivalSkin(double draw);

/// The name as a board may show it: no control characters, no ";" or "=" (which separate a board's fields), trimmed,
/// at most `maxCharacters` long. May come back empty.
std::string CleanPlayerName(std::string_view name, std::size_t maxCharacters = 20);

}  // namespace backend
