#pragma once

namespace devtools {

void RegisterClasses();

}  // namespace devtools
