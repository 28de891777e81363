#pragma once

namespace app {

/// Apart from the other classes, because the tables' descriptions are slow to compile.
void RegisterConfigClasses();

}  // namespace app
