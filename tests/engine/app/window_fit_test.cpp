/*
 * Checks how fit_window() chooses the first window from a wanted size, the usable screen area and
 * the window frame's borders. The table compares exact rectangles, then tests the 16:10 shape and
 * the fit separately, so a wrong row in the table shows too. A second test covers areas too small
 * for a window, where the result is empty.
 */
#include "engine/app/window_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::fit_window;
using engine::ScreenRect;
using engine::WindowFrame;

// x and y belong to the content, so the borders are added outside it before comparing with the
// area.
bool inside(const ScreenRect& window, const WindowFrame& frame, const ScreenRect& area) {
  return window.x - frame.left >= area.x && window.y - frame.top >= area.y &&
         window.x + window.width + frame.right <= area.x + area.width &&
         window.y + window.height + frame.bottom <= area.y + area.height;
}

TEST(WindowFit, TheFirstWindowIsTheLargest16By10ThatFitsTheUsableArea) {
  struct Case {
    std::string display;
    ScreenRect usable;
    WindowFrame frame;
    ScreenRect expected;
  };
  // Sizes go in steps of 8 by 5. For 1366x768, 153 steps fit the height: 1224 by 765, centred at
  // (1366 - 1224) / 2 = 71 and 3 / 2 = 1, rounded down.
  const Case cases[] = {
      {"1280x720", {0, 0, 1280, 720}, {}, {64, 0, 1152, 720}},
      {"1366x768", {0, 0, 1366, 768}, {}, {71, 1, 1224, 765}},
      {"1440x900", {0, 0, 1440, 900}, {}, {0, 0, 1440, 900}},
      {"1920x1080", {0, 0, 1920, 1080}, {}, {240, 90, 1440, 900}},
      {"2560x1080", {0, 0, 2560, 1080}, {}, {560, 90, 1440, 900}},
      {"portrait 900x1440", {0, 0, 900, 1440}, {}, {2, 440, 896, 560}},
      // A 32-unit panel along the top of a 1280x720 display and a title bar of 30: the frame
      // stays below the panel and inside the screen.
      {"1280x720 with a panel and a title bar", {0, 32, 1280, 688}, {30, 1, 1, 1}, {116, 63, 1048, 655}},
      // The display's second screen, to the right of the first.
      {"1366x768 beside a 1920 screen", {1920, 0, 1366, 768}, {}, {1991, 1, 1224, 765}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    const auto window = fit_window(1440, 900, c.usable, c.frame);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(*window, c.expected);
    // Multiplying crosswise tests the ratio exactly in integers.
    EXPECT_EQ(window->width * 10, window->height * 16);
    EXPECT_TRUE(inside(*window, c.frame, c.usable));
  }
}

TEST(WindowFit, AnAreaWithNoRoomForTheSmallestWindowFitsNone) {
  EXPECT_FALSE(fit_window(1440, 900, {0, 0, 0, 0}).has_value());
  EXPECT_FALSE(fit_window(1440, 900, {0, 0, 7, 900}).has_value());
  // A title bar of 900 uses up the whole height.
  EXPECT_FALSE(fit_window(1440, 900, {0, 0, 1440, 900}, {.top = 900}).has_value());
  EXPECT_EQ(fit_window(1440, 900, {0, 0, 8, 5}), (ScreenRect{0, 0, 8, 5}));
}

}  // namespace
