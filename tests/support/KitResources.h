// Registers the generated bitmaps, texts and fonts with the kit and selects English, once
// per test program.
#pragma once

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Texts.hpp>
#include <touchgfx/TypedText.hpp>

namespace testsupport {

inline void RegisterKitResources()
{
    static const bool s_bDone = [] {
        touchgfx::Bitmap::registerBitmapDatabase(BitmapDatabase::getInstance(), BitmapDatabase::getInstanceSize());
        static touchgfx::Texts s_texts;
        touchgfx::TypedText::registerTexts(&s_texts);
        touchgfx::Texts::setLanguage(ENG);
        return true;
    }();
    (void)s_bDone;
}

}  // namespace testsupport
