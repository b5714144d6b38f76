// What the program sets up before the front end runs: the kit's catalogues of bitmaps, texts
// and fonts, and the application objects (device model, dialog frame, FLARM warning overlay).
#pragma once

#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/dialog/Dialog.h"
#include "gui/src/widget/WidgetFlarmWarning.h"
#include "simulator/DemoModel.h"

namespace simulator {

// Registers the bitmap table, the texts (language 0, English) and the font provider with the
// kit. Runs once; later calls do nothing.
void RegisterResources();

// The long-lived objects of the front end, in the order they are built (and destroyed in
// reverse): the model hub, the dialog frame, the FLARM warning overlay (set invisible).
template <class ModelT>
struct ApplicationObjectSet {
    ApplicationObjectSet() : m_model(), m_dialog(), m_flarmWarning() { m_flarmWarning.setVisible(false); }

    ModelT m_model;
    dialog::Dialog m_dialog;
    widget::WidgetFlarmWarning m_flarmWarning;
};

// Builder of the application objects with a device model of type ModelT: the objects are
// built on the first call and live until the program ends.
template <class ModelT>
core::ApplicationObjects::Objects BuildApplicationObjects() {
    static ApplicationObjectSet<ModelT> s_objects;
    return core::ApplicationObjects::Objects{&s_objects.m_model, &s_objects.m_dialog, &s_objects.m_flarmWarning};
}

// Names the builder of the program's application objects (with model::DeviceModel). Must run
// before anything asks for them; later calls do nothing.
void InstallApplicationObjects();

}  // namespace simulator
