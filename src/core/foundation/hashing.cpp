#include "core/foundation/hashing.h"

#include "engine/base/digest.h"

namespace core {

std::string Hashing::MD5(std::string_view input) {
    return engine::ToHex(engine::Md5(input));
}

}  // namespace core
