// A source of the lower layer that reaches up into the higher one.
#include "High.h"
