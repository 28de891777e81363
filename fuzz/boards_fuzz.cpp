// Feeds the replies of the boards to what reads them, by the first byte: 0 a global board's text rows, 1 and 2 an
// event board's bracket (after a submission, and as read), 3 the events with their rewards. The bracket is read on a
// worker, as in the game, and must answer exactly once.

#include <cstdlib>

#include "engine/net/web_request.h"
#include "leaderboards/event/event_leaderboard_requests.h"
#include "leaderboards/event/server_event_manager.h"
#include "leaderboards/global/leaderboard_requests.h"
#include "max_length.h"
#include "running_game.h"

namespace {

using namespace leaderboards;

/// The board's calls read their brackets through this.
struct BracketReader : EventBoardRequest {
    using EventBoardRequest::ReadBracket;
};

void ReadBracket(engine::Engine& game, std::string reply, bool underResult) {
    int answers = 0;
    BracketReader::ReadBracket(nullptr, std::move(reply), underResult, [&](const BracketReply&) { ++answers; });
    // Each frame first waits for the workers that the last one started.
    for (int frame = 0; frame < 4 && !answers; ++frame) game.RunFrame();
    if (answers != 1) std::abort();
}

void ReadEvents(const std::string& reply) {
    const core::Json json = core::Json::Parse(reply);
    ServerEventManager::UpdateServerEventsData(json.IsMap() && json.AsMap().Contains("result") ? json["result"] : json);
    if (json.IsMap()) {
        for (const auto& [key, unused] : json.AsMap()) {
            ServerEventManager::RankPositionForRewardForKey(key);
            ServerEventManager::ServerEventWithEventKey(key);
        }
    }
    ServerEventManager::OngoingServerEvent();
    ServerEventManager::ServerEventDurationString();
    ServerEventManager::Clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::MaxLength(argc, argv, engine::WebRequest::MaxReplyBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    engine::Engine& game = fuzz::RunningGame();
    if (size < 1) return 0;
    std::string reply(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0: LeaderboardServerResponseParser::GetParsedData(reply); break;
        case 1: ReadBracket(game, std::move(reply), true); break;
        case 2: ReadBracket(game, std::move(reply), false); break;
        default: ReadEvents(reply); break;
    }
    return 0;
}
