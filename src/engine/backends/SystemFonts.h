// Font files installed on the system, found through fontconfig. An installed game uses the
// fonts of the distribution's font packages where they are, instead of copies of its own.
#pragma once
#include <string>

namespace engine::backends {

// The file of `family` (e.g. "Noto Sans"): the one named `preferredFile` when fontconfig
// knows it, else the family's regular style; empty when the family is not installed (or
// this build has no fontconfig).
std::string FindSystemFont(const std::string& family, const std::string& preferredFile);
// The file of whatever font the system gives for a sans-serif text; empty when none.
std::string FindAnySystemFont();

}  // namespace engine::backends
