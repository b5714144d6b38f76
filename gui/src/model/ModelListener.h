// What a presenter needs to hear from the kit-side model.
#pragma once

class Model;

class ModelListener {
public:
    ModelListener() : model(nullptr) {}
    virtual ~ModelListener() {}

    void bind(Model* m) { model = m; }

protected:
    Model* model;
};
