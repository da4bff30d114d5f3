#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "RadioGroup.h"
#include "TestSupport.h"

namespace {

class RadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        group.SetItems({"Gross", "Nett"});
        group.SetColumns(2);
        group.resize(173, 49);
    }
    TRadioGroup group;
};

struct SetCase {
    int from;
    int set;
    int expected;
    int clicks;
};

class RadioGroupSetTest : public RadioGroupTest, public ::testing::WithParamInterface<SetCase> {};

// Setting an item from code raises the click event as a user's choice does, but only when the
// choice changes; clearing never does; values outside the items are clamped.
TEST_P(RadioGroupSetTest, ClampsAndClicksOnlyOnANewChoice) {
    const SetCase& c = GetParam();
    group.SetItemIndex(c.from);
    QSignalSpy clicks(&group, &TRadioGroup::clicked);
    group.SetItemIndex(c.set);
    EXPECT_EQ(group.ItemIndex(), c.expected);
    EXPECT_EQ(clicks.count(), c.clicks);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(group.Button(i)->isChecked(), i == c.expected) << i;
}

INSTANTIATE_TEST_SUITE_P(Table, RadioGroupSetTest,
                         ::testing::Values(SetCase{-1, 0, 0, 1}, SetCase{0, 1, 1, 1},
                                           SetCase{0, 0, 0, 0}, SetCase{1, 5, 1, 0},
                                           SetCase{0, 5, 1, 1}, SetCase{0, -7, -1, 0},
                                           SetCase{1, -1, -1, 0}, SetCase{-1, -1, -1, 0}));

TEST_F(RadioGroupTest, AUsersClickChoosesTheItem) {
    ASSERT_TRUE(ShowActive(group));
    QSignalSpy clicks(&group, &TRadioGroup::clicked);
    QTest::mouseClick(group.Button(1), Qt::LeftButton);
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    // Clicking the chosen item again changes nothing.
    QTest::mouseClick(group.Button(1), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // After a clear, the buttons are still exclusive.
    group.SetItemIndex(-1);
    QTest::mouseClick(group.Button(0), Qt::LeftButton);
    QTest::mouseClick(group.Button(1), Qt::LeftButton);
    EXPECT_FALSE(group.Button(0)->isChecked());
    EXPECT_EQ(group.ItemIndex(), 1);
}

} // namespace
