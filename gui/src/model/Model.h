// The kit-side model of the front end: a time of day and the presenter listening to it.
// The instrument's flight values live in the model hub, not here.
#pragma once

#include <cstdint>

class ModelListener;

struct Time {
    uint8_t hours = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    uint16_t milliseconds = 0;

    // hours * 3600 + minutes * 60 + seconds.
    uint32_t getValueInSeconds() const;
};

class Model {
public:
    Model();

    void bind(ModelListener* listener) { modelListener = listener; }
    // Nothing to do per tick.
    void tick();
    const Time& getCurrentTime() const { return currentTime; }

    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

protected:
    ModelListener* modelListener;
    Time currentTime;
};
