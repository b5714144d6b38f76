#include "simulator/FrontendSetup.h"

#include <fonts/ApplicationFontProvider.hpp>
#include <images/BitmapDatabase.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/FontManager.hpp>
#include <touchgfx/Texts.hpp>
#include <touchgfx/TypedText.hpp>
#include <touchgfx/hal/GenericInit.hpp>

#include "gui/src/common/FrontendHeap.h"

namespace simulator {

void RegisterResources() {
    static bool s_bDone = false;
    if (s_bDone) {
        return;
    }
    s_bDone = true;
    // No bitmap cache.
    touchgfx::Bitmap::registerBitmapDatabase(BitmapDatabase::getInstance(), BitmapDatabase::getInstanceSize());
    static touchgfx::Texts s_texts;
    touchgfx::TypedText::registerTexts(&s_texts);
    touchgfx::Texts::setLanguage(0);
    static ApplicationFontProvider s_fontProvider;
    touchgfx::FontManager::setFontProvider(&s_fontProvider);
}

void InstallApplicationObjects() {
    static bool s_bDone = false;
    if (s_bDone) {
        return;
    }
    s_bDone = true;
    core::ApplicationObjects::SetBuilder(&BuildApplicationObjects<model::DeviceModel>);
}

}  // namespace simulator

namespace touchgfx {

// Called by the kit's generic set-up: catalogues first (the front end uses texts and bitmaps
// while it is built), then the front end, whose first page request builds the application
// objects.
void touchgfx_init() {
    simulator::RegisterResources();
    simulator::InstallApplicationObjects();
    FrontendHeap::getInstance();
}

}  // namespace touchgfx
