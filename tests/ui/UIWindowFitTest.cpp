// Where a panel's window stands beside the bars: as designed when it reaches under no
// bar, else moved into the room between them (12 layer units from every bar and edge)
// and shrunk only as far as the room asks.

#include <gtest/gtest.h>

#include "ui/UIWindowFit.h"

namespace tripeaks {
namespace {

struct FitCase {
    const char* what;
    engine::Vec2 canvas, size, designed;
    UIWindowFit::Bars bars;
    engine::Vec2 position;
    float scale;
};

TEST(UIWindowFit, AWindowUnderABarMovesIntoTheRoomAndShrinksOnlyAsFarAsItMust) {
    const FitCase cases[] = {
        // 1080 - 90 - 2 * 12 = 966 of 1040 units high; the top 12 below the bar.
        {"landscape results under the top bar", {1920, 1080}, {960, 1040}, {0, 0}, {90, 0, 0, 200}, {0, -45}, 966.0f / 1040},
        {"a small question stays", {1920, 1080}, {800, 430}, {0, 0}, {90, 0, 0, 200}, {0, 0}, 1},
        {"a tall portrait window 7.5 clear of the bar stays", {1080, 1440}, {960, 1245}, {0, 0}, {90, 0, 0, 0}, {0, 0}, 1},
        // Room 1696 wide between the left edge and the menu, its centre 100 to the left.
        {"a wide window under the side menu", {1920, 1080}, {1780, 900}, {0, -60}, {90, 0, 0, 200}, {-100, -60},
         1696.0f / 1780},
        {"left-handed, the menu on the left", {1920, 1080}, {1780, 900}, {0, -60}, {90, 0, 200, 0}, {100, -60},
         1696.0f / 1780},
        // A tablet in portrait: 1440 - 90 - 300 - 2 * 12 = 1026 of 1260 units high, the
        // bottom 12 above the mode tag (-720 + 300 + 12 + 513 = 105).
        {"portrait settings over the mode tag", {1080, 1440}, {860, 1260}, {0, 0}, {90, 300, 0, 0}, {0, 105},
         1026.0f / 1260},
        {"on a phone the same window clears the tag", {1080, 1920}, {860, 1260}, {0, 0}, {90, 300, 0, 0}, {0, 0}, 1},
        // Fits once moved down: its top 12 under the bar (438 - 450), no shrinking.
        {"a window set high moves down whole", {1920, 1080}, {800, 900}, {0, 100}, {90, 0, 0, 0}, {0, -12}, 1},
    };
    for (const FitCase& c : cases) {
        const UIWindowFit::Placement placed = UIWindowFit::Fit(c.canvas, c.size, c.designed, c.bars);
        EXPECT_NEAR(placed.position.x, c.position.x, 0.01f) << c.what;
        EXPECT_NEAR(placed.position.y, c.position.y, 0.01f) << c.what;
        EXPECT_NEAR(placed.scale, c.scale, 1e-4f) << c.what;
    }
}

}  // namespace
}  // namespace tripeaks
