// A source of the higher layer, which may use the lower one.
#include "High.h"
#include "Low.h"
