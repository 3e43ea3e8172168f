#include "AppNavigator.h"
