#include "Numerals.h"
