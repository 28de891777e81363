#pragma once

namespace engagement {

void RegisterClasses();

}  // namespace engagement
