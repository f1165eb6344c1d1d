#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/front_window.h"
#include "platform/window_fixture.h"
#include "term/screen.h"

namespace {

class DrawingTest : public FrontEndWindows {
protected:
    void TearDown() override {
        FrontEndWindows::TearDown();
        bigtile_active = false;
    }

    std::vector<std::string> drawn_texts() const {
        std::vector<std::string> texts;
        for (const FakeHost::TextCall& call : host_.texts) texts.push_back(call.text);
        return texts;
    }
    std::vector<int> drawn_columns() const {
        std::vector<int> columns;
        for (const FakeHost::TextCall& call : host_.texts) columns.push_back(call.x);
        return columns;
    }
};

TEST_F(DrawingTest, CellByCellTextCentresEachCharacterAndPatternsTheDoubledBlock) {
    // Cells of 8 pixels, after a border of 2.
    draw_text_hook(0, 0, Colour::white, "AB■C");
    EXPECT_EQ(drawn_texts(), (std::vector<std::string>{"A", "B", "■", "C"}));
    EXPECT_EQ(drawn_columns(), (std::vector<int>{2, 10, 18, 34}));
    EXPECT_EQ(host_.texts[2].clip.width, 16) << "a double-byte character takes two cells";

    host_.texts.clear();
    host_.image_targets.clear();
    bigtile_active = true;
    draw_text_hook(0, 0, Colour::white, "AB■C");
    EXPECT_EQ(drawn_texts(), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_EQ(host_.image_targets.size(), 4U) << "the block is 16 x 16 pixels of the 8 x 8 pattern";
    EXPECT_EQ(host_.image_targets[0].x, 18);
    EXPECT_EQ(host_.image_targets[3].x + host_.image_targets[3].width, 34);
}

TEST_F(DrawingTest, AWholeRunIsOneCallWhenTheFontFillsTheCell) {
    window_record(main_window).bizarre = false;
    draw_text_hook(1, 1, Colour::white,
                   "a\x7F"
                   "b");
    ASSERT_EQ(host_.texts.size(), 1U);
    EXPECT_EQ(host_.texts[0].text, "a\x7F"
                                   "b")
        << "the font draws character 127 itself";
    EXPECT_FALSE(host_.texts[0].transparent);
    EXPECT_TRUE(host_.image_targets.empty());
}

TEST_F(DrawingTest, AFontLargerThanItsCellStartsBeforeTheCell) {
    front_window& record = window_record(main_window);
    record.tile_width = 4;
    record.tile_height = 8;
    draw_text_hook(5, 1, Colour::white, "A");
    ASSERT_EQ(host_.texts.size(), 1U);
    EXPECT_EQ(host_.texts[0].x, 2 + 5 * 4 - 2);
    EXPECT_EQ(host_.texts[0].y, 2 + 8 - 4);
}

} // namespace
