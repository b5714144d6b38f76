// The application objects of a test program: one settings object and one hub, built on
// first use and installed as the objects the screens, widgets and dialogs reach, with a
// dialog frame of type FrameT and a FLARM warning overlay of type WarningT where the
// program asks for them (void: none).
#pragma once

#include <type_traits>

#include "gui/src/common/ApplicationObjects.h"
#include "support/KitResources.h"

namespace testsupport {

template <class SettingsT, class HubT, class FrameT = void, class WarningT = void>
class TestObjects {
public:
    static SettingsT& Settings() {
        static SettingsT s_settings;
        return s_settings;
    }

    static HubT& Hub() {
        static HubT s_hub(&Settings());
        static const bool s_bInstalled = [] {
            core::ApplicationObjects::SetBuilder(&Build);
            return true;
        }();
        (void)s_bInstalled;
        return s_hub;
    }

    // The dialog frame as the application objects hold it.
    template <class F = FrameT>
    static F& Frame() {
        Hub();
        return *static_cast<F*>(core::ApplicationObjects::GetInstance().GetDialog());
    }

private:
    template <class T, class BaseT>
    static BaseT* Instance() {
        if constexpr (std::is_void_v<T>) {
            return nullptr;
        } else {
            static T s_object;
            return &s_object;
        }
    }

    static core::ApplicationObjects::Objects Build() {
        RegisterKitResources();
        return core::ApplicationObjects::Objects{&Hub(), Instance<FrameT, dialog::AbstractDialog>(),
                                                 Instance<WarningT, widget::WidgetFlarmWarning>()};
    }
};

}  // namespace testsupport
