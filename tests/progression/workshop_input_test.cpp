// The research workshop's input: keys, presses and pad buttons driving the economy's purchases,
// tabs, fighter switches, closing and the two-press respec.
#include <string>

#include "progression/meta_tables.h"
#include "scenes/hangar_showcase.h"
#include "tests/progression/workshop_fixture.h"

namespace {

using engine::GamepadButton;
using W = MetaWorkshop;

// Opening resets tab, focus and keyboard mode and turns on the showcase's workshop framing;
// closing turns the framing off. In the Play and Won set-ups below the call is refused and the
// panel stays closed.
TEST_F(WorkshopTest, OpensOnlyInTheHangarViewOnTheProtocolsTab) {
  EXPECT_TRUE(game().workshop_open);
  EXPECT_TRUE(game().hangar_showcase->workshop_framing);
  // Three values away from their defaults, so that the reset is visible.
  ui().workshop_tab = 2;
  ui().workshop_focus = 2;
  ui().workshop_kb_nav = true;
  game().open_workshop();  // a second call resets the focus
  EXPECT_EQ(ui().workshop_tab, 0);
  EXPECT_EQ(ui().workshop_focus, 0);
  EXPECT_FALSE(ui().workshop_kb_nav);
  game().close_workshop();
  EXPECT_FALSE(game().hangar_showcase->workshop_framing);

  game().mode = GameMode::Play;
  game().open_workshop();
  EXPECT_FALSE(game().workshop_open);
  game().mode = GameMode::Won;
  game().clear_active = true;
  game().open_workshop();
  EXPECT_FALSE(game().workshop_open);
}

// Six cards in two columns: left and right move by 1, up and down by 2, and the result is clamped
// to 0..5. Up from card 1 gives -1 and lands on 0; down from card 4 gives 6 and lands on 5.
TEST_F(WorkshopTest, KeysStepTheProtocolGridInReadingOrder) {
  struct Step {
    int32_t keycode;
    int focus;
  };
  // From card 0: right along the row, down a row, left across the row break, clamps at the ends.
  const Step steps[] = {{SDLK_RIGHT, 1}, {SDLK_DOWN, 3}, {SDLK_LEFT, 2}, {SDLK_LEFT, 1}, {SDLK_UP, 0},
                        {SDLK_w, 0},     {SDLK_s, 2},    {SDLK_s, 4},    {SDLK_DOWN, 5}, {SDLK_d, 5},
                        {SDLK_a, 4},     {SDLK_UP, 2}};
  for (const Step& step : steps) {
    key(step.keycode);
    EXPECT_EQ(ui().workshop_focus, step.focus) << "key " << step.keycode;
    EXPECT_TRUE(ui().workshop_kb_nav);
  }
  // The last step left the focus on card 2, so both confirm keys buy protocol 2: 70 for the first
  // level and 150 for the second, leaving 280.
  game().orbital_chips = 500;
  key(SDLK_RETURN);
  EXPECT_EQ(game().meta_protocol_level(2), 1);
  key(SDLK_SPACE);
  EXPECT_EQ(game().meta_protocol_level(2), 2);
  EXPECT_EQ(game().orbital_chips, 500 - 70 - 150);
}

// Walks one panel through its three tabs in sequence, so each block depends on the tab and fighter
// the previous one left.
TEST_F(WorkshopTest, KeysSwitchTabsAndFightersAndCloseThePanel) {
  key(SDLK_TAB);
  EXPECT_EQ(ui().workshop_tab, 1);
  key(SDLK_UP);  // the mastery tab has nothing to move
  key(SDLK_RIGHT);
  EXPECT_EQ(game().selected_fighter, fighter_at(1));
  // Fighter switching wraps, unlike the card focus: from fighter 1 two steps left go to 0 and then
  // round to 2.
  key(SDLK_a);
  key(SDLK_LEFT);
  EXPECT_EQ(game().selected_fighter, fighter_at(2));
  // Mastery starts at level 1, and 180 is the exact price of level 2.
  game().orbital_chips = 180;
  key(SDLK_KP_ENTER);
  EXPECT_EQ(game().fighter_mastery_level(fighter_at(2)), 2);

  key(SDLK_TAB);
  EXPECT_EQ(ui().workshop_tab, 2);
  // One press more than needed to reach the last of the three liveries from the first: the focus
  // stops at 2 and does not wrap.
  key(SDLK_DOWN);
  key(SDLK_DOWN);
  key(SDLK_DOWN);
  EXPECT_EQ(ui().workshop_focus, 2);
  key(SDLK_TAB);
  EXPECT_EQ(ui().workshop_tab, 0);

  // Repeats are left alone; every fresh press is the panel's.
  key(SDLK_u, true);
  EXPECT_TRUE(game().workshop_open);
  key(SDLK_F1);
  EXPECT_FALSE(game().mobile_settings_open);
  // The showcase's exploded view still toggles while the panel is open. The old value is kept
  // because the check is for a change, not for a fixed state.
  const bool exploded = game().hangar_showcase->exploded;
  key(SDLK_x);
  EXPECT_NE(game().hangar_showcase->exploded, exploded);
  EXPECT_TRUE(game().workshop_open);
  key(SDLK_u);
  EXPECT_FALSE(game().workshop_open);
  game().open_workshop();
  key(SDLK_ESCAPE);
  EXPECT_FALSE(game().workshop_open);
}

// The protocols tab has six cards and the liveries tab three, so a focus carried across must be
// brought back into range before Enter acts on it.
TEST_F(WorkshopTest, EnterBuysOnlyWhatTheOpenTabCanShowFocused) {
  // Owned beforehand, so Enter equips livery 2 without a purchase.
  game().unlocked_liveries = {"0_1", "0_2"};
  ui().workshop_focus = 5;
  ui().workshop_kb_nav = true;
  key(SDLK_TAB);
  key(SDLK_TAB);
  ASSERT_EQ(ui().workshop_tab, 2);
  EXPECT_EQ(ui().workshop_focus, 2);  // the last livery, where the outline now shows
  key(SDLK_RETURN);
  EXPECT_EQ(game().equipped_livery(), 2);
}

TEST_F(WorkshopTest, PressesBuyAnywhereOnACardAndCloseOutsideTheDeckButNotToItsRight) {
  // Exactly two levels of protocol 0: 60 for the first and 140 for the second. The balance of 0
  // shows that both presses bought, though neither was on the buy key.
  game().orbital_chips = 200;
  const engine::Rect2 card = W::protocol_card_rect(0);
  press(card.position() + glm::vec2{20, 20});  // on the icon
  press(card.position() + glm::vec2{150, 30});  // on the name
  EXPECT_EQ(game().meta_protocol_level(0), 2);
  EXPECT_EQ(game().orbital_chips, 0);

  // Set by hand so that the press on a tab can be seen to switch back to pointer mode.
  ui().workshop_kb_nav = true;
  press_on(W::tab_rect(2));
  EXPECT_EQ(ui().workshop_tab, 2);
  EXPECT_FALSE(ui().workshop_kb_nav);
  press_on(W::fighter_pill_rect(1));
  EXPECT_EQ(game().selected_fighter, fighter_at(1));
  // The exact price of livery 1. One press both unlocks and equips it.
  game().orbital_chips = 260;
  press(W::livery_card_rect(1).position() + glm::vec2{30, 30});  // the swatch, not the button
  EXPECT_EQ(game().equipped_livery(fighter_at(1)), 1);
  EXPECT_EQ(game().orbital_chips, 0);

  press_on(W::tab_rect(1));
  game().orbital_chips = 180;
  press_on(W::MASTERY_BUY_RECT);
  EXPECT_EQ(game().fighter_mastery_level(fighter_at(1)), 2);

  press(glm::vec2{790, 400});  // right of the deck: left to the showcase
  EXPECT_TRUE(game().workshop_open);
  press(glm::vec2{30, 400});
  EXPECT_FALSE(game().workshop_open);
  for (const glm::vec2 outside : {glm::vec2{400, 30}, glm::vec2{400, 860}}) {
    // The press before closed the panel, so each point needs it opened again; the two points lie
    // above and below the deck.
    game().open_workshop();
    press(outside);
    EXPECT_FALSE(game().workshop_open) << outside.x << "," << outside.y;
  }
  game().open_workshop();
  press_on(W::CLOSE_RECT);
  EXPECT_FALSE(game().workshop_open);
}

// The price of protocol 5's first level is the whole balance, so the second boot must bring back
// both sides of the purchase: the level gained and the chips spent.
TEST_F(WorkshopTest, PurchasesOutliveARestart) {
  game().orbital_chips = 100;
  press_on(W::protocol_card_rect(5));
  ASSERT_EQ(game().meta_protocol_level(5), 1);
  Flight& again = boot();
  EXPECT_EQ(again.meta_protocol_level(5), 1);
  EXPECT_EQ(again.orbital_chips, 0);
}

// The shoulders wrap round the three tabs: left from tab 0 goes to 2, and right from 2 returns to
// 0.
TEST_F(WorkshopTest, PadShouldersTurnTabsAndAButtonsBuyOrClose) {
  pad(GamepadButton::LeftShoulder);
  EXPECT_EQ(ui().workshop_tab, 2);
  EXPECT_TRUE(ui().workshop_kb_nav);
  pad(GamepadButton::DpadDown);
  pad(GamepadButton::RightShoulder);
  EXPECT_EQ(ui().workshop_tab, 0);
  EXPECT_EQ(ui().workshop_focus, 0);
  pad(GamepadButton::DpadRight);
  game().orbital_chips = 80;
  pad(GamepadButton::A);
  EXPECT_EQ(game().meta_protocol_level(1), 1);
  pad(GamepadButton::Start);  // not one of the panel's buttons
  pad(GamepadButton::Y);
  EXPECT_TRUE(game().workshop_open);
  for (const GamepadButton leave : {GamepadButton::B, GamepadButton::Back, GamepadButton::X}) {
    // Reopened on each pass because the button before closed the panel.
    game().open_workshop();
    pad(leave);
    EXPECT_FALSE(game().workshop_open) << int(leave);
  }
}

TEST_F(WorkshopTest, RespecNeedsTwoPressesOnItsKey) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture anything; the running fixture is
    // handed in as the argument.
    void (*between)(WorkshopTest&);
    bool refunded;
  };
  const Case cases[] = {
      {"second press", [](WorkshopTest&) {}, true},
      {"empty deck press disarms", [](WorkshopTest& t) { t.press(glm::vec2{420, 800}); }, false},
      {"tab key disarms", [](WorkshopTest& t) { t.key(SDLK_TAB); }, false},
      {"tab press disarms", [](WorkshopTest& t) { t.press_on(W::tab_rect(1)); }, false},
      {"reopening disarms", [](WorkshopTest& t) { t.game().open_workshop(); }, false},
      {"arrows keep it armed", [](WorkshopTest& t) { t.key(SDLK_RIGHT); }, true},
      {"pad shoulder keeps it armed", [](WorkshopTest& t) { t.pad(GamepadButton::RightShoulder); }, true},
  };
  for (const Case& c : cases) {
    // Opening also drops the armed state a previous row left, and the next two lines restore the
    // one level that row may have refunded.
    game().open_workshop();
    game().meta_protocols = {1, 0, 0, 0, 0, 0};
    game().orbital_chips = 0;
    press_on(W::RESPEC_RECT);
    ASSERT_TRUE(ui().workshop_respec_confirm) << c.name;
    c.between(*this);
    press_on(W::RESPEC_RECT);
    // The level of protocol 0 cost 60 and comes back in full. In a disarmed row the last press
    // counts as a first one again: nothing is refunded and the key ends up armed, which is why the
    // flag is expected to be the opposite of refunded.
    EXPECT_EQ(game().orbital_chips, c.refunded ? 60 : 0) << c.name;
    EXPECT_EQ(game().meta_protocol_level(0), c.refunded ? 0 : 1) << c.name;
    EXPECT_EQ(ui().workshop_respec_confirm, !c.refunded) << c.name;
  }
  // With nothing invested the key is inert: the press falls through to the deck and arms nothing.
  game().meta_protocols = {};
  // Mastery level 1 is the free starting level, so three ones count as nothing invested.
  game().fighter_mastery = {1, 1, 1};
  ui().workshop_respec_confirm = false;
  press_on(W::RESPEC_RECT);
  EXPECT_FALSE(ui().workshop_respec_confirm);
  EXPECT_TRUE(game().workshop_open);
}

}  // namespace
