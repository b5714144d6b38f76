// What the front end offers the dialogs: showing the character wheel for a line editor and
// hiding it again. The front-end application implements it; the dialogs find it through the
// kit's application instance and do nothing while no such front end runs.
#pragma once

namespace edit {

class AbstractLineEditor;

class KeyboardHost {
public:
    virtual ~KeyboardHost() {}
    virtual void ActivateKeyboard(AbstractLineEditor* pEditor) = 0;
    virtual void DeactivateKeyboard() = 0;

    // The running application as keyboard host, or null.
    static KeyboardHost* Get();
};

}  // namespace edit
