// An engine header, for the rules header beside it to include wrongly.
#pragma once
