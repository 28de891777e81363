#include "platform/android_host.h"

#include "platform/android/java_classes.h"

namespace platform {

AndroidHost::AndroidHost() {
    RegisterSystemClasses();
    RegisterPlugins();
}

}  // namespace platform
