// Hands the push stand-in a reply of its messaging poll, as the back end's messaging route would send it; the first
// byte says whether the game was away, when a message becomes a notification in the tray.

#include "engine/net/web_request.h"
#include "max_length.h"
#include "platform/android_host.h"
#include "running_game.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::MaxLength(argc, argv, engine::WebRequest::MaxReplyBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    wrigglehall::Game& game = fuzz::RunningGameWithHost();
    if (size < 1) return 0;
    game.Android().push.Receive(std::string(data + 1, size - 1), data[0] & 1);
    game.Engine().RunFrame();
    return 0;
}
