/*
 * Checks that an edit-text item keeps at most 35 characters and that a null input gives an empty
 * text. It also checks that the length limit is clamped to 0..35, and that a text-parameter item
 * has the edit-text kind but no line editor.
 */
#include "Common/Gui/menu/TextParameterItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EditTextItemTest, KeepsAtMostThirtyFiveCharacters) {
    menu::EditTextItem item;
    EXPECT_EQ(35, item.GetMaxLen());
    EXPECT_STREQ("", item.GetValue());

    const std::string s40(40, 'x');
    // A 40-character input keeps only its first 35 characters.
    item.SetValue(s40.c_str());
    EXPECT_EQ(std::string(35, 'x'), item.GetValue());

    item.SetValue("D-1234");
    EXPECT_STREQ("D-1234", item.GetValue());
    item.SetValue(nullptr);
    EXPECT_STREQ("", item.GetValue());
}

TEST(EditTextItemTest, MaximumLengthStaysWithinTheText) {
    menu::EditTextItem item;
    item.SetMaxLen(12);
    EXPECT_EQ(12, item.GetMaxLen());
    // The limit is clamped to 0..35, so 100 gives 35 and -4 gives 0.
    item.SetMaxLen(100);
    EXPECT_EQ(35, item.GetMaxLen());
    item.SetMaxLen(-4);
    EXPECT_EQ(0, item.GetMaxLen());
}

TEST(TextParameterItemTest, IsShownButNeverTyped) {
    menu::TextParameterItem item;
    EXPECT_EQ(menu::mitEditText, item.GetType());
    EXPECT_FALSE(item.HasLineEditor());
    EXPECT_TRUE(item.IsDoubleSize());
    item.SetDoubleSize(false);
    EXPECT_FALSE(item.IsDoubleSize());
    item.SetValue("V 1.2");
    EXPECT_STREQ("V 1.2", item.GetValue());
}

}  // namespace
