#include <nlohmann/json.hpp>

#include "backend/http/signature.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "engine/base/strings.h"

namespace backend {
namespace {

constexpr std::size_t MaxFriends = 100;

/// Each friend's best on the all-time global board, one line each as the boards write them. Friends are named by their
/// ids, which the reply never repeats.
std::string FriendScores(Site& site, const Form& form) {
    const std::int64_t sandbox = form.Optional("isSandbox") == "1" ? 1 : 0;
    std::string text;
    std::size_t asked = 0;
    const std::string ids = form.Required("facebookIds", 64 * 1024);
    for (const std::string_view id : engine::Split(ids, ',')) {
        const std::string friendId(engine::Trim(id));
        if (friendId.empty()) continue;
        if (++asked > MaxFriends) throw ServiceError(BadRequest, "Too many friends");
        // A player's row on the all-time board, period 2 from 0, is their best.
        const auto best = site.database.QueryOne(
            "SELECT name, skin, score FROM global_bests WHERE app = ? AND sandbox = ? AND period = 2 AND start = 0 "
            "AND uid = ?",
            {std::string(GameApp), sandbox, friendId});
        if (!best) continue;
        const Json tag = {{"skinID", std::to_string(best->Integer(1))}};
        text += fmt::format("name={};;;score={};;;tag={}\n", best->Text(0), best->Integer(2), JsonText(tag));
    }
    return text;
}

}  // namespace

void AddFriendScoreService(Site& site) {
    site.router.Post("/orvaneLeaderboard/getFBScores.php", [&site](const Request& request) {
        Reply reply{.contentType = "text/plain; charset=utf-8"};
        try {
            const Form form = Form::Parse(request.body);
            CheckSignature(form, site.keys);
            reply.body = FriendScores(site, form);
        } catch (const ServiceError& error) {
            reply.body = fmt::format("Error::{}::{}", error.Code(), error.what());
        }
        return reply;
    });
}

}  // namespace backend
