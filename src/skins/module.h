#pragma once

namespace skins {

void RegisterClasses();

}  // namespace skins
