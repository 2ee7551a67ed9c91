// Facts about the application shown in logs, the window title and --version.
#include "app/startup/AppInfo.h"

#include "tessera_build.h"  // the version, from the build

namespace app {
const char* kAppName = "Tessera";
const char* kAppVersion = TESSERA_VERSION;
}  // namespace app
