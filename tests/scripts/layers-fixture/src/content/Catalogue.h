// One half of a planted folder cycle (board/Arena.h is the other).
#pragma once
#include "board/Arena.h"
