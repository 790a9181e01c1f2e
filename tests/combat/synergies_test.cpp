// Resonance pairs: completion by a pick, the banner, and the queries of the
// draft screen.
#include "combat_fixture.h"

namespace {

// Makes picks through choose_upgrade and reads back the pair state, the banner and the draft
// queries. The route is set beforehand because with an empty one a route card would also settle
// the evolution route.
struct SynergyTest : CombatTest {
  void SetUp() override {
    CombatTest::SetUp();
    game->mode = GameMode::Upgrade;
    game->evolution_route = "general";
  }
  // Pending count and mode are set again for every pick: a finished draft returns the game to
  // Play, where choose_upgrade ignores picks.
  void take(Card card) {
    game->upgrades_pending = 1;
    game->mode = GameMode::Upgrade;
    game->upgrade_options = {card, Card::FirepowerBoost, Card::FirepowerBoost};
    game->choose_upgrade(0);
  }
};

TEST_F(SynergyTest, SecondCardOfAPairCompletesItWithTheBanner) {
  take(Card::ShieldPlating);
  EXPECT_TRUE(game->resonance_banner_title.empty());
  EXPECT_FALSE(game->has_synergy("aegis_fortress"));
  // This query looks ahead: it names the pair that picking the card would finish, without adding a
  // stack.
  EXPECT_EQ(game->synergy_completed_by(Card::ReinforcedHull)->id, "aegis_fortress");

  take(Card::ReinforcedHull);
  EXPECT_TRUE(game->has_synergy("aegis_fortress"));
  EXPECT_EQ(game->resonance_banner_title, "共振进化激活 // 反应堡垒");
  EXPECT_EQ(game->resonance_banner_sub, "每18秒自动生成可抵挡1击的能量壁垒");
  EXPECT_DOUBLE_EQ(game->resonance_banner_time, 4.0);
  EXPECT_TRUE(game->fortress_shield_ready);
  EXPECT_DOUBLE_EQ(game->pickup_flash, 0.65);

  // Clearing the clock makes a repeated banner visible, since it would set the time back to 4.0.
  game->resonance_banner_time = 0.0;
  take(Card::ShieldPlating);  // the pair is already whole
  EXPECT_DOUBLE_EQ(game->resonance_banner_time, 0.0);
  EXPECT_EQ(game->synergy_completed_by(Card::ShieldPlating), nullptr);
}

TEST_F(SynergyTest, QueriesFollowTheTableOrder) {
  EXPECT_FALSE(game->has_synergy("no_such_pair"));
  EXPECT_TRUE(game->active_synergy_list().empty());
  EXPECT_FALSE(game->synergy_partner_info(Card::FirepowerBoost).has_value());

  game->upgrade_stacks[size_t(Card::FanCannons)] = 1;
  std::optional<SynergyPartnerRecord> info = game->synergy_partner_info(Card::LinkedCannon);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->syn.id, "full_salvo");
  EXPECT_EQ(info->partner_id, Card::FanCannons);
  EXPECT_EQ(info->partner_name, "扇形副炮");
  EXPECT_TRUE(info->ready_now);
  EXPECT_FALSE(info->active);

  for (int card : {25, 26, 28}) game->upgrade_stacks[size_t(card)] = 1;
  info = game->synergy_partner_info(Card::LinkedCannon);
  EXPECT_FALSE(info->ready_now);
  EXPECT_TRUE(info->active);
  std::vector<std::string_view> active;
  for (const SynergyDef& synergy : game->active_synergy_list()) active.push_back(synergy.id);
  // ric_storm comes first although a card of full_salvo was stacked earlier, so the list does not
  // follow the order of taking.
  EXPECT_EQ(active, (std::vector<std::string_view>{"ric_storm", "full_salvo"}));
}

}  // namespace
