#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/describe/describe.h"

namespace skins {

/// The world that a skin comes from; banners pick their background by it.
enum class SkinBiomeType { NoCategory, Dorizurevi, Cosmos, Terra, Mythos, Anima, Cursed };
DESCRIBE_ENUM(SkinBiomeType, NoCategory, Dorizurevi, Cosmos, Terra, Mythos, Anima, Cursed)

/// What screens may know of a skin.
class ISkinItem {
public:
    virtual ~ISkinItem() = default;

    virtual int SkinID() const = 0;
    virtual std::string SkinName() const = 0;
    virtual int SkinUseCount() const = 0;

    /// 0 for a skin that is free from the start.
    virtual int UnlockConditionId() const = 0;
    /// The stem of the condition's text keys.
    virtual std::string UnlockConditionTypeTextFormat() const = 0;
    /// The condition in English, with "{0}" for the required value.
    virtual std::string UnlockConditionTextFormat() const = 0;
    virtual int ProgressCurrentValue() const = 0;
    virtual int ProgressRequiredValue() const = 0;
    /// 1 is done; it can go beyond.
    virtual float ProgressPercentage() const = 0;
    /// By its condition alone. SkinHelper::IsSkinUnlocked tells whether the player may wear it.
    virtual bool IsLocked() const = 0;

    virtual bool IsEventSkin() const = 0;
    virtual bool IsPremiumEventSkin() const = 0;
    virtual bool IsQuestSkin() const = 0;
    virtual bool IsLimitedQuestSkin() const = 0;
    virtual bool IsBossSkin() const = 0;
    /// Its art is there.
    virtual bool IsReady() const = 0;

    virtual std::string Intro() const = 0;
    virtual std::string Bio() const = 0;
    virtual Color NameColor() const = 0;
    virtual skins::SkinBiomeType SkinBiomeType() const = 0;
};

}  // namespace skins
