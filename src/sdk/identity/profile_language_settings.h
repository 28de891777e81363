#pragma once

#include <optional>
#include <string>

#include "engine/base/object.h"

namespace sdk {

/// Switches the game's texts to the current profile's language.
class IProfileLanguageSettings {
public:
    virtual ~IProfileLanguageSettings() = default;

    virtual std::optional<std::string> GetPreferredLanguage() const = 0;
    virtual void SetPreferredLanguage(std::optional<std::string> languageCode) = 0;
    /// Reloads the texts now, or once when the player's data is next set.
    virtual void ChangeGameLanguage(bool immediately) = 0;
};

class ProfileLanguageSettings : public engine::Object, public IProfileLanguageSettings {
public:
    std::optional<std::string> GetPreferredLanguage() const override { return _preferredLanguageCode; }
    void SetPreferredLanguage(std::optional<std::string> languageCode) override {
        _preferredLanguageCode = std::move(languageCode);
    }
    void ChangeGameLanguage(bool immediately) override;

    /// Does nothing before the texts were first loaded.
    void SetGameLanguage();
    void QueueGameLanguageChange();

private:
    std::optional<std::string> _preferredLanguageCode;
};

}  // namespace sdk
