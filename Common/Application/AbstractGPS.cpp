/*
 * Holds the out-of-line definition of the GPS interface's virtual destructor.
 */
#include "Common/Application/AbstractGPS.h"

AbstractGPS::~AbstractGPS() = default;
