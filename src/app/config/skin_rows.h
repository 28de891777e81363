/*
 * Defines the rows of the skin, pack, unlock, category and rotation tables. Rows refer to one
 * another by number, not by pointer, and nothing here checks that a number exists. Skins, packs
 * and unlock conditions also implement IDatabaseEntry, so code can ask for their id without
 * knowing the type.
 */
#pragma once

#include <string>

#include "app/config/rows.h"
#include "engine/describe/describe.h"

namespace app {

/// A row of "Skins".
struct SkinConfig : IDatabaseEntry {
    int ID = 0;
    std::string Name;
    int UnlockConditionID = 0;
    int OrderInUI = 0;
    int Type = 0;
    // Disabled rows stay in the table after loading, unlike those of AchievementsConfig, so
    // readers have to test this themselves.
    bool Enabled = false;
    int SkinPackID = 0;
    int CategoryID = 0;
    std::string AssetName;
    std::string NameHexColor;
    int LiveEventID = 0;
    int BiomeType = 0;

    int GetID() const override { return ID; }

    // The base list is empty although the struct has a base, because IDatabaseEntry holds no
    // fields to describe.
    DESCRIBE(SkinConfig, (), ID, Name, UnlockConditionID, OrderInUI, Type, Enabled, SkinPackID, CategoryID, AssetName,
             NameHexColor, LiveEventID, BiomeType)
};

/// A row of "SkinPacks".
struct SkinPackConfig : IDatabaseEntry {
    int ID = 0;
    /// The name of its bundle.
    std::string Name;
    bool Enabled = false;

    int GetID() const override { return ID; }

    DESCRIBE(SkinPackConfig, (), ID, Name, Enabled)
};

/// A row of "UnlockConditions".
struct UnlockConditionConfig : IDatabaseEntry {
    int ID = 0;
    std::string Name;
    std::string UnlockTextFormat;
    int Type = 0;
    bool UseExistingValue = false;
    int RequiredValue = 0;
    std::string LocalizationKey;
    int SkinQuestType = 0;

    int GetID() const override { return ID; }

    DESCRIBE(UnlockConditionConfig, (), ID, Name, UnlockTextFormat, Type, UseExistingValue, RequiredValue,
             LocalizationKey, SkinQuestType)
};

/// A row of "SkinCategories".
struct SkinCategoryConfig {
    int CategoryID = 0;
    std::string Name;
    std::string LocalizationKey;
    int OrderInUI = 0;

    DESCRIBE(SkinCategoryConfig, (), CategoryID, Name, LocalizationKey, OrderInUI)
};

/// A row of "SkinChallengeRotation": one day of the daily challenge.
struct SkinChallengeRotationConfig {
    // The row has no id of its own; it names a skin and its place in the rotation.
    int SkinID = 0;
    int Order = 0;
    bool Enabled = false;
    int CenterBannerBackgroundImageID = 0;
    std::string CenterBannerOverlayColor;
    std::string BundleName;
    int TotalScoreToUnlock = 0;

    DESCRIBE(SkinChallengeRotationConfig, (), SkinID, Order, Enabled, CenterBannerBackgroundImageID,
             CenterBannerOverlayColor, BundleName, TotalScoreToUnlock)
};

/// A row of "LimitedQuestRotation" or "NormalQuestRotation".
struct QuestRotationConfig {
    int Order = 0;
    int SkinID = 0;
    // Spelt "Enable", while skins, packs and challenge rows have "Enabled".
    bool Enable = false;

    DESCRIBE(QuestRotationConfig, (), Order, SkinID, Enable)
};

}  // namespace app
