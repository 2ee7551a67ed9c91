// The other half of the planted folder cycle.
#pragma once
#include "content/Catalogue.h"
