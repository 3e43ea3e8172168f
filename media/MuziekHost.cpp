#include "MuziekHost.h"
