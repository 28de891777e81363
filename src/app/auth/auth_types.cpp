/*
 * Writes an account's owner details as one JSON object, with an entry for each field even when it
 * is empty.
 */
#include "app/auth/auth_types.h"

#include "core/json/json.h"

namespace app {

std::string UserGlobalData::ToString() const {
    const core::JsonMap members{{"email", Email},       {"photo", Photo},     {"gcID", GameCenterID},
                                {"gpID", GooglePlayID}, {"fbID", FacebookID}, {"dob", DateOfBirth}};
    return core::Json(members).Dump();
}

}  // namespace app
