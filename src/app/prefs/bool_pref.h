#pragma once

#include <string_view>

#include "engine/storage/preferences.h"

namespace app {

/// A flag in the stored preferences, kept as the integer 1 or 0. An absent one is false.
class BoolPref {
public:
    /// The key's text must outlive this.
    constexpr explicit BoolPref(std::string_view key) : _key(key) {}

    bool Val() const { return engine::Preferences::GetInt(_key) == 1; }
    void SetVal(bool value) const { engine::Preferences::SetInt(_key, value ? 1 : 0); }

    // Whichever reads best beside the flag's name.
    void Yes() const { SetVal(true); }
    void Enable() const { SetVal(true); }
    void SetTrue() const { SetVal(true); }
    void Set() const { SetVal(true); }
    void No() const { SetVal(false); }
    void Disable() const { SetVal(false); }
    void SetFalse() const { SetVal(false); }
    void Reset() const { SetVal(false); }

private:
    std::string_view _key;
};

}  // namespace app
