#include "recipes/PancakeStep3.h"

bool PancakeStep3::isplaying = false;
