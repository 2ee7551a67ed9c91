#pragma once
namespace app {
extern const char* kAppName;
extern const char* kAppVersion;
}  // namespace app
