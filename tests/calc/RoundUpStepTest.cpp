// The rounding step read from the text of the step list's item.
#include <gtest/gtest.h>

#include <string>

#include "Exception.h"
#include "RoundUpStep.h"

namespace {

TEST(RoundUpStepTest, EachItemOfTheListIsItsWholeNumber) {
    const std::pair<const char*, std::int32_t> items[] = {{"5", 5},   {"10", 10}, {"25", 25},
                                                          {"50", 50}, {"75", 75}, {"100", 100}};
    for (const auto& [text, step] : items)
        EXPECT_EQ(RoundUpStepOf(text), step) << text;
}

TEST(RoundUpStepTest, TextThatIsNoWholeNumberIsAnError) {
    // The empty text is what the list gives when no item is selected.
    for (const std::string text : {"", "2x", "7.5"}) {
        try {
            RoundUpStepOf(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        }
    }
}

} // namespace
