/*
 * Turns leaderboard records into rows ready to show. A row of the global board goes through
 * GlobalRowReader::Read, which refuses it when the score or the tag is unusable, while
 * FromEventRecord fills missing fields with defaults. Both write the score as grouped text, and
 * SortAndSetRank turns that text back into numbers to order the rows.
 */
#include "leaderboards/global_leaderboard_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/context/log.h"
#include "core/text/grouped_numbers.h"
#include "engine/app/settings.h"
#include "engine/base/strings.h"
#include "game/names/name_script.h"
#include "leaderboards/event/event_leaderboard_score_object.h"
#include "player/profile/local_user.h"
#include "player/stats/encrypted_prefs.h"
#include "skins/catalogue/skin_controller.h"

namespace leaderboards {
namespace {

/// The key the game ships with, for a settings file that names none.
constexpr std::string_view ShippedIntegrityKey = "5d1f7c3a9e04b86f2a71c9d3e5b08f4a6c2d917e";

}  // namespace

GlobalLeaderboardObject GlobalLeaderboardObject::FromEventRecord(const EventLeaderboardScoreObject& record,
                                                                 std::string_view udid) {
    GlobalLeaderboardObject row;
    row.score = FormatScore(record.score);
    // Without user data the row has its score and the defaults: skin 3, no name, no rank.
    if (!record.userData) return row;
    const auto& data = *record.userData;
    const auto field = [&](const char* key) { return data.contains(key) ? data.at(key) : std::string(); };
    row.skin = engine::ParseNumber<int>(field("skinID")).value_or(3);
    row.facebookName = field("playerName");
    row.rank = field("rank");
    // A record without "uid" gives an empty text here, so an empty udid would otherwise match it
    // and mark a stranger's row as the player's.
    row.isPlayer = !udid.empty() && field("uid") == udid;
    return row;
}

GlobalLeaderboardObject GlobalLeaderboardObject::UserDefaultLeaderboardObject() {
    GlobalLeaderboardObject row;
    row.score = FormatScore(player::LocalUser::EventLeaderboardScoreTotal());
    if (const auto& skins = skins::SkinController::Current) row.skin = skins->EquippedSkinID;
    if (const auto& names = game::nameScript::Current) row.facebookName = names->GetName(true, false);
    row.rank = DefaultRank;
    row.isPlayer = true;
    // Set directly, since this row carries no "entryID" to compare with.
    row.isValid = true;
    return row;
}

std::string GlobalLeaderboardObject::FormatScore(std::int64_t score) {
    return core::GroupedNumbers::Write(score);
}

std::optional<std::int64_t> GlobalLeaderboardObject::ParseScore(std::string_view text) {
    return core::GroupedNumbers::Read(text);
}

std::optional<int> GlobalLeaderboardObject::RankValue() const {
    return engine::ParseNumber<int>(rank);
}

std::string GlobalLeaderboardObject::ToString() const {
    return fmt::format("rank : {} name : {} score : {} skin : {}", rank, facebookName, score, skin);
}

std::optional<GlobalLeaderboardObject> GlobalRowReader::Read(const core::JsonMap& row, int position) const {
    using Keys = GlobalLeaderboardConstants;
    // Gives null both for a missing key and for a value that is not text, so a score sent as the
    // number 500 is refused while "500" is read.
    const auto text = [&](std::string_view key) -> const std::string* {
        const core::Json* value = row.Find(key);
        return value ? value->If<std::string>() : nullptr;
    };
    const std::string* scoreText = text(Keys::SCORE_DATA_KEY);
    const auto scoreValue = scoreText ? engine::ParseNumber<std::int32_t>(*scoreText) : std::nullopt;
    if (!scoreValue) return std::nullopt;

    GlobalLeaderboardObject result;
    if (const std::string* id = text(Keys::FACEBOOK_ID_KEY)) result.facebookId = *id;
    // The plain name is used only when the first key has no text at all; an empty facebookName
    // still wins.
    if (const std::string* name = text(Keys::FACEBOOK_NAME_KEY)) {
        result.facebookName = *name;
    } else if (const std::string* plain = text(Keys::NAME_DATA_KEY)) {
        result.facebookName = *plain;
    }
    result.score = GlobalLeaderboardObject::FormatScore(*scoreValue);
    // At least two digits: position 7 gives "07" and 100 gives "100".
    result.rank = fmt::format("{:02}", position);

    const std::string* tagText = text(Keys::TAG_DATA_KEY);
    // A row without a tag is still shown, with skin 3 and with isPlayer and isValid false.
    if (!tagText) return result;
    // The tag is JSON written inside a text field, so it needs a parse of its own.
    const core::Json tag = core::Json::Parse(*tagText);
    if (!tag.IsMap()) return std::nullopt;
    if (const core::Json* skin = tag.AsMap().Find(Keys::SKIN_ID_KEY)) {
        const auto id = skin->ToInt();
        // A missing skin keeps the default, but one that is present and not a number in int's
        // range refuses the row. The range is checked before the cast, which could otherwise
        // change the value.
        if (!id || !std::in_range<int>(*id)) return std::nullopt;
        result.skin = static_cast<int>(*id);
    }
    if (const core::Json* uid = tag.AsMap().Find(Keys::USER_ID_KEY)) {
        if (uid->IsNull()) return std::nullopt;
        // The same guard as for event rows: an empty udid must not match an empty "uid".
        result.isPlayer = !udid.empty() && uid->ToText() == udid;
    }
    if (const core::Json* entry = tag.AsMap().Find(Keys::ENTRY_ID_KEY); entry && entry->IsText()) {
        const auto vouched = GlobalLeaderboardUtils::EncryptedScore(entry->AsText(), integrityKey);
        if (!vouched) return std::nullopt;
        // An entry that decodes to 500 beside a score of 600 still gives a row, with isValid
        // false; only one that does not decode refuses it.
        result.isValid = *vouched == *scoreValue;
    }
    return result;
}

std::string GlobalLeaderboardUtils::IntegrityKey() {
    return engine::Settings::Get(IntegrityKeySetting, ShippedIntegrityKey);
}

std::optional<int> GlobalLeaderboardUtils::EncryptedScore(std::string_view entryID, std::string_view key) {
    return player::EncryptionUtils::DecodeJsonData(entryID, key);
}

std::string GlobalLeaderboardUtils::EncryptedScoreData(int score, std::string_view key) {
    return player::EncryptionUtils::TryEncrypt(score, key);
}

void GlobalLeaderboardObjectExtensions::SortAndSetRank(std::vector<GlobalLeaderboardObject>& rows) {
    if (rows.empty()) {
        app::Log::Verbose("SortAndSetRank", "list is either null or empty");
        return;
    }
    // Compares numbers, not texts, by which "999" would come before "1 000". The sort is stable,
    // so equal scores keep their incoming order.
    std::ranges::stable_sort(rows, std::greater(), &GlobalLeaderboardObject::ScoreValue);
    // Replaces earlier ranks and shares none: two rows at 500 on top become "1" and "2", without
    // the leading zero that Read writes.
    for (std::size_t index = 0; index < rows.size(); ++index) rows[index].rank = std::to_string(index + 1);
}

}  // namespace leaderboards
