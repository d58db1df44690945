/*
 * Drives the deal viewer through its handlers: typed text goes to the two edit handlers, which
 * clamp it and write the number back to the field, and the button then logs the line of the entry
 * those numbers pick.
 */
#include "deals/tool/BoardToolGame.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "deals/Board.h"

namespace tripeaks::Pelorin::Tool {
namespace {

TEST(BoardToolGame, FieldsClampWhatIsTyped) {
    struct Case { const char* typed; int index; int layer; };
    const Case cases[] = {
        {"12", 12, 3},  {"abc", 0, 0},   {"2500", 1999, 3}, {"7", 7, 3},   {"-2", 0, 0},
        {"", 0, 0},     {" 5 ", 5, 3},   {"1e3", 0, 0},     {"99999999999999999999", 1999, 3},
        {"2", 2, 2},    {"1999", 1999, 3},
    };
    BoardToolGame viewer;
    for (const Case& c : cases) {
        viewer.OnIndexEditEnd(c.typed);
        viewer.OnLayerEditEnd(c.typed);
        EXPECT_EQ(viewer.index, c.index) << '"' << c.typed << '"';
        EXPECT_EQ(viewer.inputField, std::to_string(c.index));
        EXPECT_EQ(viewer.layer, c.layer) << '"' << c.typed << '"';
        EXPECT_EQ(viewer.inputField0, std::to_string(c.layer));
    }
}

TEST(BoardToolGame, ButtonLogsTheChosenLine) {
    BoardInfos infos;
    BoardInfo info;
    info.layout = 1;
    info.board = Board::GetRandomBoard(3);
    info.actions = {-1, 13};
    infos.board1 = {info, info};
    // Id 26 is 2 * 13 + 0, the Ace of the third suit, so ♥1 shows that entry 1 was picked; entry 0
    // starts with a draw.
    infos.board1[1].actions = {26};
    BoardToolGame viewer;
    viewer.text = infos.ToJson();
    viewer.Awake();
    testsupport::LogCapture log;
    viewer.OnLayerEditEnd("1");
    viewer.OnIndexEditEnd("1");
    viewer.OnButton();
    EXPECT_TRUE(log.HasInfo("♥1\n"));
    viewer.OnIndexEditEnd("5");  // beyond the list
    // The field accepts 5, since its own limit is 1999, so the length of the list is checked when
    // the button is pressed.
    viewer.OnButton();
    EXPECT_TRUE(log.HasError("BoardToolGame index erro: 1 5"));
}

}  // namespace
}  // namespace tripeaks::Pelorin::Tool
