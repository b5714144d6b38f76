/*
 * Implements Time's conversion to seconds and a model that starts unbound with a zeroed time.
 */
#include "gui/src/model/Model.h"

uint32_t Time::getValueInSeconds() const {
    return static_cast<uint32_t>(hours) * 3600u + static_cast<uint32_t>(minutes) * 60u + seconds;
}

Model::Model() : modelListener(nullptr), currentTime() {}

void Model::tick() {}
