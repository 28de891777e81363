#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/events/global_observer.h"
#include "engine/describe/describe.h"

namespace player {

enum class RedeemCreditType { optOut, noAds, skin, score };
DESCRIBE_ENUM(RedeemCreditType, optOut, noAds, skin, score)

/// Something that support has granted a player, as the back end sends it.
struct CreditsInfo {
    std::string appName;
    std::string uid;
    /// The name of a RedeemCreditType.
    std::string type;
    int amount = 0;
    bool claimed = false;
    /// For skins, their ids apart by commas.
    std::string metaData;
    std::int64_t time = 0;
    std::string verifyRedeemHash;

    DESCRIBE(CreditsInfo, (), appName, uid, type, amount, claimed, metaData, time, verifyRedeemHash)
};

struct RedeemCreditsCompleteEvent : app::Observable {
    std::vector<CreditsInfo> Credits;
};

/// A credit has restored the best score.
struct OnRedeemHighScoreEvent : app::Observable {};

}  // namespace player
