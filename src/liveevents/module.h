#pragma once

namespace liveevents {

void RegisterClasses();

}  // namespace liveevents
