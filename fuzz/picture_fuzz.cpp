// Makes a sprite of the bytes as a downloaded player picture is made. The loader may refuse them, but must never fail,
// and a sprite that it makes must draw.

#include "engine/net/web_request.h"
#include "engine/render/picture_sprite.h"
#include "engine/render/sprite_images.h"
#include "max_length.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::MaxLength(argc, argv, engine::WebRequest::MaxReplyBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (const engine::SpritePtr sprite = engine::SpriteFromPicture("picture", {data, size})) {
        engine::SpriteImages::Rasterize(*sprite, 0.25f);
    }
    return 0;
}
