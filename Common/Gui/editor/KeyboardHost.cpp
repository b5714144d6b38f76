/*
 * dynamic_cast gives null when the running application does not implement KeyboardHost.
 */
#include "Common/Gui/editor/KeyboardHost.h"

#include <touchgfx/Application.hpp>

namespace edit {

KeyboardHost* KeyboardHost::Get() {
    return dynamic_cast<KeyboardHost*>(touchgfx::Application::getInstance());
}

}  // namespace edit
