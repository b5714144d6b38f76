/*
 * A function-local static holds the one container that all callers share.
 */
#include "Common/Gui/editor/EditorContainer.h"

namespace edit {

EditorContainer& EditorContainer::GetInstance() {
    static EditorContainer s_instance;
    return s_instance;
}

}  // namespace edit
