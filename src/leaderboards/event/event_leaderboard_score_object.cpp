/*
 * Converts between a board entry as the server sends it and the record the boards work with. The
 * player's details travel as JSON text inside the entry's "metaData": UserDataJson writes that
 * text for a submission, and the constructor parses it again from a reply. A bad score throws,
 * while missing details only leave `userData` empty.
 */
#include "leaderboards/event/event_leaderboard_score_object.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/context/application_info.h"
#include "engine/base/strings.h"
#include "game/names/name_script.h"
#include "skins/catalogue/skin_controller.h"

namespace leaderboards {
namespace {

/// A text member of a reply; null reads as missing, and any other kind breaks the reply.
std::optional<std::string> TextMember(const core::JsonMap& map, std::string_view key) {
    const core::Json* value = map.Find(key);
    if (!value || value->IsNull()) return std::nullopt;
    if (!value->IsText()) throw std::runtime_error(fmt::format("\"{}\" is no text", key));
    return value->AsText();
}

}  // namespace

EventLeaderboardScoreObject::EventLeaderboardScoreObject(const core::JsonMap& entry, int rank) {
    if (entry.Contains("score")) {
        const auto text = TextMember(entry, "score");
        // The score has to be text holding an integer: "120" is read as 120, while a bare JSON
        // number, null or "12a" throws. An entry with no "score" at all keeps the member's initial
        // value.
        const auto number = text ? engine::ParseNumber<int>(*text) : std::nullopt;
        if (!number) throw std::runtime_error("\"score\" is no integer");
        score = *number;
    }
    const auto metaText = TextMember(entry, "metaData");
    // The score is already set, so an entry without details still counts.
    if (!metaText || engine::Trim(*metaText).empty()) return;
    const core::Json meta = core::Json::Parse(*metaText);
    if (!meta.IsMap()) return;

    auto& data = userData.emplace();
    data["skinID"] = TextMember(meta.AsMap(), "skinID").value_or("4");
    data["playerName"] = TextMember(meta.AsMap(), "playerName").value_or("");
    data["uid"] = TextMember(meta.AsMap(), "uid").value_or("");
    // Taken from the entry itself, unlike the three before it, which come from the metadata.
    data["ovUserId"] = TextMember(entry, "ovUserId").value_or("");
    data["rank"] = std::to_string(rank);
}

EventLeaderboardScoreObject EventLeaderboardScoreObject::UserLeaderboardScoreObject(int score) {
    EventLeaderboardScoreObject record;
    record.score = score;
    // Either controller may not exist yet; the skin then falls back to 4, as in the constructor,
    // and the name to empty text.
    const auto& skins = skins::SkinController::Current;
    const auto& names = game::nameScript::Current;
    record.userData = std::map<std::string, std::string>{
        {"skinID", std::to_string(skins ? skins->EquippedSkinID : 4)},
        {"playerName", names ? names->GetName(true, false) : std::string()},
        {"uid", app::ApplicationInfo::Udid()}};
    return record;
}

std::string EventLeaderboardScoreObject::UserDataJson() const {
    core::JsonMap map;
    // Without details this gives an empty object, so the field sent is still valid JSON.
    if (userData) {
        for (const auto& [key, value] : *userData) map.Set(key, value);
    }
    return core::Json(std::move(map)).Dump();
}

std::string EventLeaderboardScoreObject::ToString() const {
    const auto field = [&](const char* key) -> std::string {
        // `at` throws on a missing key, and records made by UserLeaderboardScoreObject have
        // neither "rank" nor "ovUserId".
        if (!userData || !userData->contains(key)) return "";
        return userData->at(key);
    };
    return fmt::format("rank : {} skin : {} name : {} uid : {} ovUserId : {} score : {}",
                       userData && userData->contains("rank") ? field("rank") : "-1", field("skinID"),
                       field("playerName"), field("uid"), field("ovUserId"), score);
}

}  // namespace leaderboards
