// Plants an upward include: the rules may not use the engine.
#pragma once
#include "engine/Node.h"
