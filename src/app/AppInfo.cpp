// Facts about the application shown in logs and the window title.
#include "app/AppInfo.h"

namespace app {
const char* kAppName = "Tessera";
const char* kAppVersion = "0.1.0";
}  // namespace app
